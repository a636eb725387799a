#include "databases/RegisterDatabaseCommands.h"

#include "app/CMainFrame.h"
#include "databases/CViewCustomerDlg.h"

namespace databases {

void registerDatabaseCommands(CMainFrame& frame) {
    frame.setCommandHandler(CMainFrame::ID_CUSTOMERDATABASE, [&frame] {
        CViewCustomerDlg dlg(frame.docs(), &frame);
        dlg.DoModal();
    });
}

} // namespace databases
