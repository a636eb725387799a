/*
 * Appends a copy of the block template for each window design and fills it with the design's
 * picture, its glass and the bar positions of each pane. All copies use the same marker names, so
 * the code works on the last occurrence and clears a block's markers before the next is appended.
 * The glass comes from WindowTakeOff, which collects it in stores that are emptied for every
 * design. The lookups and the kernel behind it are members, released by resetReport.
 */
#include "reports/glass/CGgianGlassView.h"

#include <algorithm>
#include <cstdlib>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/CDoorOrderObject.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "reports/common/ReportTemplates.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/WindowTakeOff.h"

namespace reports {

namespace {

ReportSettings ggianSettings() {
    ReportSettings s;
    s.margins = Margins{720, 2160, 720, 720};
    s.header = HeaderSource::PictureScaled;
    s.footer = FooterStyle::Customer;
    s.fontHeight = 13;
    return s;
}

} // namespace

CGgianGlassView::CGgianGlassView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, ggianSettings(), parent) {}

// Defined here because the header only forward-declares CachedLookups and Kernel, and unique_ptr
// needs the complete types to delete them.
CGgianGlassView::~CGgianGlassView() = default;

void CGgianGlassView::resetReport() {
    // The kernel was built on the lookups, so it is released first.
    m_kernel.reset();
    m_lookups.reset();
}

// The blocks are appended one per design.
void CGgianGlassView::loadReportTemplate() {
    installReportTemplates(frame().docs().m_strReportsPath);
    report().clear();
}

// The pane is an index from 0; one outside the table gives an empty text. Offsets 300, 600 and 0
// with a bar count of 3 give "300 ,600".
std::string CGgianGlassView::BarPositions(const CT9Object& design, std::int32_t pane, bool vertical) {
    if (pane < 0 || static_cast<std::size_t>(pane) >= records::T9PaneBarTable::kPanes)
        return {};
    const records::T9PaneBarTable& bars = vertical ? design.m_oPaneGeorgianV : design.m_oPaneGeorgianH;
    // The clamp turns a negative count into 0 and keeps a large one from reading past the pane's
    // entries in the table.
    const auto count =
        static_cast<std::size_t>(std::clamp(vertical ? design.m_nGeorgianVBars : design.m_nGeorgianHBars, 0,
                                            static_cast<std::int32_t>(records::T9PaneBarTable::kBars)));
    std::string text;
    for (std::size_t b = 0; b < count; ++b) {
        const double at = bars.offset(static_cast<std::size_t>(pane), b);
        // Ends the list instead of skipping the entry, so later offsets are not looked at.
        if (at < 1.0)
            break;
        if (!text.empty())
            text += " ,";
        text += platform::Format("%.0f", at);
    }
    return text;
}

void CGgianGlassView::fillReport(COrderObject& order) {
    DocumentSet& docs = frame().docs();
    // The take-off context below dereferences the system document, so nothing can be built without
    // it.
    if (!docs.m_pSystemDoc) {
        setFatal();
        return;
    }
    // Looked up once for all designs. If the file is missing no block is appended, though the
    // take-off still runs.
    const auto block = platform::files::findFileNoCase(reportsFolder(), "GgianView.rtf");
    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    // Drops the kernel's messages, so the take-off does not report through this hook.
    m_kernel->setMessageHook([](const std::string&) {});
    TakeOffOptions options;
    options.glassReportLabels = true;
    const TakeOffContext context{*docs.m_pSystemDoc, *m_lookups, *m_kernel, options};
    GlassStores stores;
    WindowTakeOff windows(context, stores);
    ReportText& t = report();
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const auto& e = order.m_oWindowMap.at(i);
        const CT9Object& design = *e.value;
        if (block)
            t.appendTemplate(*block);
        const QImage picture =
            platform::bitmap::readBitmapFile(docs.m_strOrderPath + design.m_strPicture + ".bmp");
        if (!picture.isNull())
            t.insertPicture("WOPIC", picture, ReportText::Occurrence::Last);
        // Runs with or without a picture; otherwise a design lacking one would show the marker's
        // name.
        t.removeMarker("WOPIC");

        // Doors whose record is gone are left out, said once each.
        const auto panes = static_cast<std::size_t>(std::clamp(design.m_nPaneCount, 0, 900));
        for (std::size_t p = 0; p < panes; ++p) {
            const auto pane = design.m_oFrozenPanes[p];
            if (pane.paneType() != records::kPaneDoor)
                continue;
            // Door numbers are stored as text, so the pane's number is converted before comparing.
            // A door that is not found causes a message but does not stop the block.
            const std::string number = std::to_string(pane.paneNumber());
            const bool found = std::any_of(design.m_oDoorList.begin(), design.m_oDoorList.end(),
                                           [&](const auto& d) { return d.value->m_strDoorNo == number; });
            if (!found)
                ui::prompter().message("Could not find Dooor Object.!!");
        }
        // The stores are shared by all designs; without this the glass of earlier ones would be
        // listed again in this block.
        stores.reset();
        TakeOffItem item;
        item.orderNo = orderNumber();
        item.itemNo = e.key;
        item.reference = design.m_strReference;
        item.quantity = design.m_nQuantity;
        stores.beginItem(item);
        // The item key doubles as the item number: "12" becomes 12, and a key that does not start
        // with a number becomes 0.
        if (!windows.CalculateSFWindow(design, std::atoi(e.key.c_str()))) {
            ui::prompter().message("System Not Found..!!! Ignore the Report..!!!");
            setFatal();
            // The continue bypasses the removal at the loop's end, so the failed block drops its
            // marker here. Later designs are still processed.
            t.removeMarker("GlassEnd");
            continue;
        }
        // One heading row per glass, then its entries. Item 3 with label "A" starts its row with
        // "3-A", followed by quantity, size, vertical bars and horizontal bars.
        for (const auto& [key, store] : stores.stores()) {
            t.AddLineAndReplace("GlassEnd", {"Material: " + key, "", "", "", "", ""}, nullptr,
                                ReportText::Occurrence::Last);
            for (const GlassEntry& g : store.entries)
                t.AddLineAndReplace(
                    "GlassEnd",
                    {platform::Format("%d-%s", g.itemNo, g.label.c_str()), platform::Format("%d", g.quantity),
                     platform::Format("%d X %d", g.width, g.height), BarPositions(design, g.pane, true),
                     BarPositions(design, g.pane, false), ""},
                    nullptr, ReportText::Occurrence::Last);
        }
        t.removeMarker("GlassEnd");
    }
}

} // namespace reports
