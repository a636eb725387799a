#include "databases/RegisterDatabaseCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "databases/CViewCustomerDlg.h"
#include "databases/CViewMaterialDlg.h"
#include "databases/RegisterRuleListCommands.h"

namespace databases {

void registerDatabaseCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_CUSTOMERDATABASE, [&frame] {
        CViewCustomerDlg dlg(frame.docs(), frame.window());
        dlg.DoModal();
    });
    frame.setCommandHandler(ID_MATERIALDATABASE, [&frame] {
        CViewMaterialDlg dlg(frame.docs(), frame.window());
        dlg.DoModal();
    });
    registerRuleListCommands(frame);
}

} // namespace databases
