/*
 * Maps six report commands to handlers on the frame; running a command creates a new view and
 * hands it to CReportView::open.
 */
#include "reports/glass/RegisterGlassCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "reports/glass/CDelvView.h"
#include "reports/glass/CFDExcelView.h"
#include "reports/glass/CGgianGlassView.h"
#include "reports/glass/CGlassDView.h"
#include "reports/glass/CGlassLabelView.h"
#include "reports/glass/CIndGlassView.h"

namespace reports {

// The handlers capture the frame by reference and run after this function has returned, so the
// frame must outlive them. The views are created inside the handlers, so registering builds none
// of them.
void registerGlassCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_REPORTS_GLASS, [&frame] { CReportView::open(frame, new CGlassDView(frame)); });
    frame.setCommandHandler(ID_REPORTS_GLASSLABEL,
                            [&frame] { CReportView::open(frame, new CGlassLabelView(frame)); });
    frame.setCommandHandler(ID_REPORTS_INDGLASS,
                            [&frame] { CReportView::open(frame, new CIndGlassView(frame)); });
    frame.setCommandHandler(ID_REPORTS_GGIANGLASS,
                            [&frame] { CReportView::open(frame, new CGgianGlassView(frame)); });
    frame.setCommandHandler(ID_REPORTS_DELIVERY,
                            [&frame] { CReportView::open(frame, new CDelvView(frame)); });
    frame.setCommandHandler(ID_REPORTS_FDEXCEL,
                            [&frame] { CReportView::open(frame, new CFDExcelView(frame)); });
}

} // namespace reports
