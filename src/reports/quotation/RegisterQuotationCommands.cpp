/*
 * Connects the quotation menu commands to their view: one opens a new quotation, and the three
 * material commands go through toQuotation to the active report. The handlers hold the frame by
 * reference, so it must outlive them.
 */
#include "reports/quotation/RegisterQuotationCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "reports/quotation/CQuotationView.h"
#include "reports/view/ReportCommands.h"

namespace reports {

namespace {

// Does nothing when the active report is of another kind or there is none, since dynamic_cast then
// gives null.
template <class Action> void toQuotation(FrameServices& frame, Action action) {
    if (auto* view = dynamic_cast<CQuotationView*>(activeReportView(frame)))
        action(*view);
}

} // namespace

void registerQuotationCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_REPORTS_QUOTATION,
                            [&frame] { CReportView::open(frame, new CQuotationView(frame)); });
    frame.setCommandHandler(ID_UPDATEINTMATERIALS, [&frame] {
        toQuotation(frame, [](CQuotationView& v) { v.OnUpdateIntMaterials(); });
    });
    frame.setCommandHandler(ID_ADDINTMATERIALS, [&frame] {
        toQuotation(frame, [](CQuotationView& v) { v.OnAddIntMaterials(); });
    });
    frame.setCommandHandler(ID_ADDEXTMATERIALS, [&frame] {
        toQuotation(frame, [](CQuotationView& v) { v.OnAddExtMaterials(); });
    });
    // Served only while a quotation is in front.
    for (int id : {ID_UPDATEINTMATERIALS, ID_ADDINTMATERIALS, ID_ADDEXTMATERIALS})
        frame.enableCommand(id, false);
}

} // namespace reports
