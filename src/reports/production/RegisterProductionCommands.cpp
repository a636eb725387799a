#include "reports/production/RegisterProductionCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "reports/production/CCuttingOrderView.h"
#include "reports/production/CWorkOrderCView.h"

namespace reports {

void registerProductionCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_REPORTS_WORKORDERCONCISE,
                            [&frame] { CReportView::open(frame, new CWorkOrderCView(frame)); });
    frame.setCommandHandler(ID_REPORTS_CUTTINGDETAILS,
                            [&frame] { CReportView::open(frame, new CCuttingOrderView(frame)); });
}

} // namespace reports
