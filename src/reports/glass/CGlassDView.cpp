/*
 * Takes off the glass of the whole order into m_stores and prints it grouped by glass, with areas
 * and a piece count. The count grows while DisplayGlassColumns writes rows, so the total line and
 * the CREF text have to follow DisplayCuttingMaterial. resetReport empties the stores and the
 * count; without that, a second build would add to the first.
 */
#include "reports/glass/CGlassDView.h"

#include <algorithm>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/OrderTakeOff.h"

namespace reports {

namespace {

ReportSettings glassSettings() {
    ReportSettings s;
    s.templateName = "GlassView";
    s.margins = Margins{720, 2160, 720, 720};
    s.header = HeaderSource::PictureScaled;
    s.footer = FooterStyle::Customer;
    return s;
}

} // namespace

CGlassDView::CGlassDView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, glassSettings(), parent) {}

// Placed where CachedLookups and Kernel are complete types, as the unique_ptr members need to
// delete them.
CGlassDView::~CGlassDView() = default;

void CGlassDView::resetReport() {
    m_stores.reset();
    m_dPieces = 0;
    // Released before the lookups it was built on.
    m_kernel.reset();
    m_lookups.reset();
}

void CGlassDView::fillReport(COrderObject& order) {
    ReportText& t = report();
    // CREF is not filled here with the others, since its text includes totals known only at the
    // end.
    t.ReplaceString("CNAME", oneLine(order.m_strCustomer));
    t.ReplaceString("CNOTE", oneLine(order.m_strCustomerNote));
    t.ReplaceString("CADDRESS", oneLine(order.m_strAddress));

    DocumentSet& docs = frame().docs();
    if (!docs.m_pSystemDoc) {
        setFatal();
        return;
    }
    // A design known by no reference is known by its size from now on, in
    // the order as well.
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        CT9Object& d = *order.m_oWindowMap.at(i).value;
        // Must happen before the take-off, whose entries carry a reference into the rows. A design
        // of 1200 by 900 becomes "1200 * 900".
        if (d.m_strReference.empty())
            d.m_strReference = platform::Format("%d * %d", d.m_nWidth, d.m_nHeight);
    }

    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    // Only the glass is taken off here: what the material steps say is not
    // this report's.
    m_kernel->setMessageHook([](const std::string&) {});
    TakeOffOptions options;
    options.glassReportLabels = true;
    const TakeOffContext context{*docs.m_pSystemDoc, *m_lookups, *m_kernel, options};
    // A failure marks the report fatal but does not return, so the glass found so far is still
    // listed and the GlassEnd marker removed.
    if (!OrderTakeOff(context, m_stores).TakeOff(order, orderNumber())) {
        ui::prompter().message("System Not Found..!!! Ignore the Report..!!!");
        setFatal();
    }

    DisplayCuttingMaterial();
    t.appendText(platform::Format("\nTotal number of Glass pieces : %.0f", m_dPieces));
    // Shows the larger of the two order totals: an area of 5.20 with a chargeable area of 6.00
    // prints 6.00.
    t.ReplaceString("CREF",
                    platform::Format("%s : Glass %.0f pcs, %.2f sqmt", order.m_strReference.c_str(),
                                     m_dPieces, std::max(m_stores.area(), m_stores.chargeableArea())));
    if (!m_stores.problemText().empty())
        addProblem(m_stores.problemText());
}

void CGlassDView::DisplayCuttingMaterial() {
    ReportText& t = report();
    for (const auto& [key, store] : m_stores.stores()) {
        // Each group opens with an empty row and its heading and closes with both of its areas.
        t.AddLineAndReplace("GlassEnd", {"", "", "", "", "", ""});
        t.AddLineAndReplace("GlassEnd", {"", "Material: " + key, "", "", "", ""});
        for (const GlassEntry& e : store.entries)
            DisplayGlassColumns(e);
        t.AddLineAndReplace("GlassEnd", {"", "", "Total SqM", platform::Format("%.2f", store.area),
                                         platform::Format("%.2f", store.chargeableArea), ""});
    }
    t.removeMarker("GlassEnd");
}

void CGlassDView::DisplayGlassColumns(const GlassEntry& e) {
    report().AddLineAndReplace("GlassEnd", {platform::Format("%d", e.itemNo), e.reference, e.label,
                                            platform::Format("%d X %d", e.width, e.height),
                                            platform::Format("%.2f", e.chargeableArea()),
                                            platform::Format("%d", e.quantity)});
    // Adds the quantity, not the row: an entry of 4 equal panes counts as 4 pieces.
    m_dPieces += e.quantity;
}

} // namespace reports
