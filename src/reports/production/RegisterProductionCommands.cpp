/*
 * Ties the production report commands to the frame: a report command opens a new view, and the
 * save command goes to the front view if that is a work order.
 */
#include "reports/production/RegisterProductionCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "reports/production/CCuttingOrderView.h"
#include "reports/production/CWorkOrderCView.h"
#include "reports/view/ReportCommands.h"

namespace reports {

void registerProductionCommands(FrameServices& frame) {
    for (int id : {ID_REPORTS_WORKORDERCONCISE, ID_REPORTS_WORKORDER_NOMENU})
        frame.setCommandHandler(id, [&frame] { CReportView::open(frame, new CWorkOrderCView(frame)); });
    // The cast gives null for another kind of report or for no view, and the command then does
    // nothing.
    frame.setCommandHandler(ID_PDFSAVE, [&frame] {
        if (auto* view = dynamic_cast<CWorkOrderCView*>(activeReportView(frame)))
            view->OnPdfSave();
    });
    // Served only while a work order is in front.
    frame.enableCommand(ID_PDFSAVE, false);
    frame.setCommandHandler(ID_REPORTS_CUTTINGDETAILS,
                            [&frame] { CReportView::open(frame, new CCuttingOrderView(frame)); });
}

} // namespace reports
