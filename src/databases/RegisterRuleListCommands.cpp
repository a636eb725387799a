#include "databases/RegisterRuleListCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "databases/CBalanceRuleDlg.h"
#include "databases/CMaterialReplaceDlg.h"
#include "databases/CNotesRuleDlg.h"
#include "documents/DocumentSet.h"

namespace databases {

namespace {

// Each dialog edits the system document in memory and asks for no save: the
// rules reach the file at its next save.
template <class Dialog> void openOnSystemDoc(FrameServices& frame) {
    if (!frame.docs().m_pSystemDoc)
        return;
    Dialog dlg(frame.docs(), frame.window());
    dlg.DoModal();
}

} // namespace

void registerRuleListCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_LIBRARY_MATERIALREPLACEMENTRULES,
                            [&frame] { openOnSystemDoc<CMaterialReplaceDlg>(frame); });
    frame.setCommandHandler(ID_LIBRARY_BALANCERULESDATABASE,
                            [&frame] { openOnSystemDoc<CBalanceRuleDlg>(frame); });
    frame.setCommandHandler(ID_LIBRARY_NOTESLISTDATABASE,
                            [&frame] { openOnSystemDoc<CNotesRuleDlg>(frame); });
}

} // namespace databases
