/*
 * Fills the order's heading placeholders, loads its item records into m_items and adds one row per
 * record at the WindowEnd marker. fillReport drives this order of steps, and
 * DisplayIndividualWindow relies on m_items being loaded and the marker still being present. An
 * item without its system marks the report fatal, yet the rows are written all the same.
 */
#include "reports/glass/CDelvView.h"

#include <algorithm>
#include <cstdlib>

#include "app/FrameServices.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/ProductPictures.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/CDoorOrderObject.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/COrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSystemDoc.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "records/CVerSldrOrderObject.h"
#include "records/KeyWalk.h"
#include "reports/common/ItemPictureCell.h"

namespace reports {

namespace {

ReportSettings delvSettings() {
    ReportSettings s;
    s.templateName = "DelvView";
    s.margins = Margins{720, 2160, 360, 360};
    s.header = HeaderSource::PictureScaled;
    s.footer = FooterStyle::CustomerVersion;
    s.fontHeight = 12;
    return s;
}

} // namespace

CDelvView::CDelvView(FrameServices& frame, QWidget* parent) : CReportView(frame, delvSettings(), parent) {}

// The first four lines are common to both kinds. Kind 0, a window design, adds three glass lines,
// one each for fixed, vent and door glass; other kinds add a heading and a single glass text, so
// the result has seven or six lines. A 1200 by 1000 item with quantity 2 starts with "1200W *
// 1000H  -  Qty : 2".
std::vector<std::string> CDelvView::pictureLines(const Item& r) {
    std::vector<std::string> lines = {
        platform::Format("%dW * %dH  -  Qty : %.0f", r.width, r.height, r.quantity), "System : " + r.system,
        "Ref : " + r.title, "Cill : " + r.cill};
    if (r.kind == 0) {
        // The VS category changes only the two labels; the values come from the same fields.
        const bool vs = r.category == "VS";
        lines.push_back((vs ? "SL-2 Glass : " : "FGlass : ") + r.fixedGlass);
        lines.push_back((vs ? "SL-1 Glass : " : "VGlass : ") + r.ventGlass);
        lines.push_back("DGlass : " + r.doorGlass);
    } else {
        lines.push_back("Glass Panel's : ");
        lines.push_back(r.glass);
    }
    return lines;
}

void CDelvView::fillReport(COrderObject& order) {
    ReportText& t = report();
    t.ReplaceString("CNAME", oneLine(order.m_strCustomer));
    t.ReplaceString("CREF", oneLine(order.m_strReference));
    t.ReplaceString("CNOTE", oneLine(order.m_strCustomerNote));
    t.ReplaceString("CADDRESS", oneLine(order.m_strAddress));
    std::string items = platform::Format("#Items : %d", frame().kernel().GetOrderNumOfItems(order));
    // A one-character supplier note counts as none. The note "Call first" with three items gives
    // "Call first, #Items : 3".
    if (order.m_strSupplierNote.size() > 1)
        items = order.m_strSupplierNote + ", " + items;
    t.ReplaceString("CSNOTE", oneLine(items));
    t.AddLineAndReplace("WindowEnd", {"", "", "", "", "", ""});
    // Kept in a member because items() hands the records out after the build.
    m_items = OrderItemRecords(order, frame().docs().m_pSystemDoc.get(), frame().docs().m_strOrderPath);
    // Stops at the first item without a system, so the message appears once however many are
    // affected.
    for (const Item& r : m_items)
        if (!r.systemFound) {
            ui::prompter().message("System Not Found..!!! Ignore the Report..!!!");
            setFatal();
            break;
        }
    DisplayIndividualWindow();
    // Rows are placed by this marker, so it can go only after the last one.
    t.removeMarker("WindowEnd");
}

void CDelvView::DisplayIndividualWindow() {
    for (const Item& r : m_items) {
        const bool design = r.kind == 0;
        // A design's picture is read from a bitmap file, a product's is fetched by its picture
        // number from the kernel's set.
        const QImage picture = design ? platform::bitmap::readBitmapFile(r.picturePath)
                                      : kernel::ProductPictures::Picture(r.productPicture);
        // Picture and descriptive lines are merged into one image, which leaves the quantity as
        // the row's only text.
        const QImage cell =
            ItemPictureCell(picture, design ? 1.0 / 6 : 0.5, design ? 0.5 : 1.75, pictureLines(r), 12);
        report().AddLineAndReplace("WindowEnd", {"", platform::Format("%.0f", r.quantity), "", "", "", ""},
                                   &cell);
    }
}

} // namespace reports
