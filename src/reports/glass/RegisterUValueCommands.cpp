/*
 * Registers three U-value report commands, each with a handler that creates its view when the
 * command runs and passes it to CReportView::open. The captured frame reference must stay valid as
 * long as the handlers can run.
 */
#include "reports/glass/RegisterUValueCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "reports/glass/CUValueIndvView.h"
#include "reports/glass/CUValuePicView.h"
#include "reports/glass/CUValueView.h"

namespace reports {

void registerUValueCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_REPORTS_UVALUE,
                            [&frame] { CReportView::open(frame, new CUValueView(frame)); });
    frame.setCommandHandler(ID_REPORTS_UVALUEPIC,
                            [&frame] { CReportView::open(frame, new CUValuePicView(frame)); });
    frame.setCommandHandler(ID_REPORTS_UVALUEINDV,
                            [&frame] { CReportView::open(frame, new CUValueIndvView(frame)); });
}

} // namespace reports
