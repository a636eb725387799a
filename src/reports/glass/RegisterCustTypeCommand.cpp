#include "reports/glass/RegisterCustTypeCommand.h"

#include "app/CMainFrame.h"
#include "reports/glass/CCustTypeReportParamDlg.h"

namespace reports {

void registerCustTypeCommand(CMainFrame& frame) {
    frame.setCommandHandler(CMainFrame::ID_LIBRARY_REPORTPARAMETERS, [&frame] {
        CCustTypeReportParamDlg dlg(frame.docs(), &frame);
        dlg.DoModal();
    });
}

} // namespace reports
