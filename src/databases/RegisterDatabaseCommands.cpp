/*
 * Ties menu command ids to handlers that open the database dialogs. Each handler builds its dialog
 * when the command runs, shows it modally and destroys it on return, so no dialog state carries
 * over from one opening to the next.
 */
#include "databases/RegisterDatabaseCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "databases/CViewCustomerDlg.h"
#include "databases/CViewGlassRulesListDlg.h"
#include "databases/CViewLenAdjOnLengthRulesDlg.h"
#include "databases/CViewLengthRulesDlg.h"
#include "databases/CViewMaterialDlg.h"
#include "databases/CViewRulesListDlg.h"
#include "databases/CViewStyleLengthRulesListDlg.h"
#include "databases/RegisterRuleListCommands.h"
#include "documents/DocumentLookups.h"

namespace databases {

// The handlers keep a reference to `frame`, so it must outlive them. Documents, lookups and window
// are asked for inside each handler and are therefore those current when the command is chosen,
// not those at registration.
void registerDatabaseCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_CUSTOMERDATABASE, [&frame] {
        CViewCustomerDlg dlg(frame.docs(), frame.window());
        dlg.DoModal();
    });
    frame.setCommandHandler(ID_MATERIALDATABASE, [&frame] {
        CViewMaterialDlg dlg(frame.docs(), frame.window());
        dlg.DoModal();
    });
    frame.setCommandHandler(ID_LIBRARY_RULESDATABASE, [&frame] {
        CViewRulesListDlg dlg(frame.docs(), frame.lookups(), frame.window());
        dlg.DoModal();
    });
    // The handlers registered there do nothing while there is no system document; the ones in this
    // function have no such check before their dialog is built.
    registerRuleListCommands(frame);
    frame.setCommandHandler(ID_LIBRARY_LENGTHRULESDATABASE, [&frame] {
        CViewLengthRulesDlg dlg(frame.docs(), frame.window());
        dlg.DoModal();
    });
    frame.setCommandHandler(ID_LIBRARY_LENGTHADJONLENGTHRULESDATABASE, [&frame] {
        CViewLenAdjOnLengthRulesDlg dlg(frame.docs(), frame.lookups(), frame.window());
        dlg.DoModal();
    });
    frame.setCommandHandler(ID_LIBRARY_GLASSRULESDATABASE, [&frame] {
        CViewGlassRulesListDlg dlg(frame.docs(), frame.window());
        dlg.DoModal();
    });
    frame.setCommandHandler(ID_LIBRARY_STYLELENGTHRULESDATABASE, [&frame] {
        CViewStyleLengthRulesListDlg dlg(frame.docs(), frame.lookups(), frame.window());
        dlg.DoModal();
    });
}

} // namespace databases
