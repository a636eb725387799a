/*
 * Installs a menu command handler that holds a reference to the frame, so the frame must outlive
 * every call of the handler.
 */
#include "designer/dialogs/RegisterLibraryCommand.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "designer/dialogs/CViewLibraryDlg.h"

namespace designer {

void registerLibraryCommand(FrameServices& frame) {
    frame.setCommandHandler(ID_LIBRARY_VIEWLIBRARY, [&frame] {
        CViewLibraryDlg dlg(frame.docs(), /*choose=*/false, frame.window());
        dlg.DoModal();
    });
}

} // namespace designer
