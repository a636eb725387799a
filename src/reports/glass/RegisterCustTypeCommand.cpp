/*
 * Connects the ID_LIBRARY_REPORTPARAMETERS command to a modal dialog, which is built afresh on the
 * frame's documents and window whenever the command runs.
 */
#include "reports/glass/RegisterCustTypeCommand.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "reports/glass/CCustTypeReportParamDlg.h"

namespace reports {

void registerCustTypeCommand(FrameServices& frame) {
    frame.setCommandHandler(ID_LIBRARY_REPORTPARAMETERS, [&frame] {
        CCustTypeReportParamDlg dlg(frame.docs(), frame.window());
        dlg.DoModal();
    });
}

} // namespace reports
