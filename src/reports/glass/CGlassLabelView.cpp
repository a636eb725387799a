/*
 * Draws every glass entry as a label image and sets the labels two to a row. fillReport takes off
 * one design at a time, and CopyLineAndReplace paints its entries at once and puts each image at a
 * LABEL marker. The parity of m_nLabels tells which half of a row comes next and when a new marker
 * row is needed. Rows are added ahead of use, so the end of fillReport clears the slot or the row
 * left over.
 */
#include "reports/glass/CGlassLabelView.h"

#include <cstdlib>

#include <QFont>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/WindowTakeOff.h"

namespace reports {

namespace {

constexpr int kLabelWidth = 320;
constexpr int kLineHeight = 15;
// Gives 8 * 15 + 7 = 127 pixels. The seven text lines of a label take 105 of them.
constexpr int kLabelHeight = 8 * kLineHeight + 7;

ReportSettings labelSettings() {
    ReportSettings s;
    s.templateName = "GlassLabelView";
    s.margins = Margins{225, 1350, 225, 0};
    s.pageHeightInches = 10.2;
    s.header = HeaderSource::None;
    s.footer = FooterStyle::None;
    s.fontHeight = 0;
    s.appendReportNote = false;
    return s;
}

} // namespace

CGlassLabelView::CGlassLabelView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, labelSettings(), parent) {}

// The header knows CachedLookups and Kernel only by name; deleting them needs the full types
// included here.
CGlassLabelView::~CGlassLabelView() = default;

void CGlassLabelView::resetReport() {
    m_stores.reset();
    m_nLabels = 0;
    m_labels.clear();
    // Goes before the lookups, on which it was constructed.
    m_kernel.reset();
    m_lookups.reset();
}

void CGlassLabelView::fillReport(COrderObject& order) {
    DocumentSet& docs = frame().docs();
    if (!docs.m_pSystemDoc) {
        setFatal();
        return;
    }
    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    // The empty hook discards what the kernel would report during the take-off.
    m_kernel->setMessageHook([](const std::string&) {});
    TakeOffOptions options;
    options.glassReportLabels = true;
    options.slidingSashLabels = false;
    options.joinedDoorLabels = true;
    options.zTransomFixedGlass = false;
    const TakeOffContext context{*docs.m_pSystemDoc, *m_lookups, *m_kernel, options};
    WindowTakeOff windows(context, m_stores);
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const auto& e = order.m_oWindowMap.at(i);
        const CT9Object& design = *e.value;
        // The previous design's labels are already drawn; entries left in the stores would be
        // printed again with this design's size and picture.
        m_stores.clearStores();
        TakeOffItem item;
        item.orderNo = orderNumber();
        item.itemNo = e.key;
        item.reference = design.m_strReference;
        item.quantity = design.m_nQuantity;
        m_stores.beginItem(item);
        if (!windows.CalculateSFWindow(design, std::atoi(e.key.c_str()))) {
            ui::prompter().message("System Not Found..!!! Ignore the Report..!!!");
            setFatal();
            // Goes on with the next design, so one missing system does not suppress the labels of
            // the others.
            continue;
        }
        for (const auto& [key, store] : m_stores.stores())
            for (const GlassEntry& entry : store.entries)
                CopyLineAndReplace(order, design, key, entry);
    }
    // New rows are placed by this marker, so it stays until all labels are done.
    report().removeMarker("WindowEnd");
    // An odd count leaves one free slot, which is blanked; an even count leaves a whole unused
    // row. Three labels fill a row and a half, four fill two rows with a third waiting, and with
    // none the first row is removed.
    if (m_nLabels % 2 == 1)
        report().ReplaceString("LABEL", "");
    else
        RemoveLine();
}

void CGlassLabelView::CopyLineAndReplace(const COrderObject& order, const CT9Object& design,
                                         const std::string& glass, const GlassEntry& entry) {
    // Tested before the count goes up: while the second label of a row is placed, the following
    // row is added, so the third label finds its slot ready.
    if (m_nLabels % 2 == 1)
        AddNewLine();
    ++m_nLabels;
    // The first line is blank and shifts the text down. Qty is the design's quantity, GlassQty
    // that of this pane. The glass description is cut to 50 characters, and a shorter one passes
    // unchanged.
    const std::vector<std::string> lines = {
        "",
        "Cust : " + order.m_strCustomer,
        "Ord No : " + orderNumber() + " Ord Ref : " + order.m_strReference,
        platform::Format("%dW * %dH - Qty : %.0f", design.m_nWidth, design.m_nHeight,
                         static_cast<double>(design.m_nQuantity)),
        platform::Format("GlassRef : %d-%s", entry.itemNo, entry.label.c_str()) +
            platform::Format(" GlassQty : %d", entry.quantity),
        "Mat : " + glass.substr(0, 50),
        platform::Format("Size : %d X %d", entry.width, entry.height)};
    // The image holds only pixels, so the text is kept separately.
    m_labels.push_back(lines);

    QImage label(kLabelWidth, kLabelHeight, QImage::Format_RGB32);
    // A new QImage has undefined contents, and the text does not cover the whole area.
    label.fill(Qt::white);
    QPainter painter(&label);
    const QImage picture =
        platform::bitmap::readBitmapFile(frame().docs().m_strOrderPath + design.m_strOutlinePicture + ".bmp");
    // The text starts to the right of the outline picture, drawn at a fifth of its size. A picture
    // 500 pixels wide moves the text to 100 and leaves it 220; without a picture it has all 320.
    int x = 0;
    if (!picture.isNull()) {
        const QRect at(0, 0, picture.width() / 5, picture.height() / 5);
        painter.drawImage(at, picture);
        x = at.width();
    }
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(kLineHeight);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(x, static_cast<int>(i) * kLineHeight, kLabelWidth - x, kLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLocal8Bit(lines[i].c_str()));
    // Painting has to be finished before the image is passed on.
    painter.end();
    ReplaceLabelWithPic(label);
}

void CGlassLabelView::AddNewLine() {
    report().AddMarkerLine("WindowEnd", {"LABEL", "LABEL"});
}

void CGlassLabelView::ReplaceLabelWithPic(const QImage& label) {
    report().insertPicture("LABEL", label);
    // The picture does not stand in for the marker text; removing it lets the next label find the
    // following slot.
    report().ReplaceString("LABEL", "");
}

void CGlassLabelView::RemoveLine() {
    // A negative position means no marker is left, so there is nothing to remove.
    const int at = report().markerPosition("LABEL");
    if (at < 0)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(at);
    if (QTextTable* table = cursor.currentTable()) {
        const int row = table->cellAt(cursor).row();
        // Removes the marker's row and all rows after it: with five rows and the marker in row
        // index 4, just the last one goes.
        table->removeRows(row, table->rows() - row);
        return;
    }
    // Outside a table there is no row to delete, so everything from the marker to the document's
    // end is removed.
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace reports
