/*
 * Binds the two sales menu commands to handlers that build a new view at every invocation and hand
 * it to CReportView::open for its first update.
 */
#include "reports/sales/RegisterSalesCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "reports/sales/CIndDetQuotView.h"
#include "reports/sales/CSalesView.h"

namespace reports {

void registerSalesCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_REPORTS_SALES, [&frame] { CReportView::open(frame, new CSalesView(frame)); });
    frame.setCommandHandler(ID_REPORTS_INDDETAIL,
                            [&frame] { CReportView::open(frame, new CIndDetQuotView(frame)); });
}

} // namespace reports
