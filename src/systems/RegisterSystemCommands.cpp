/*
 * Opens the system browser on its menu command; the sheet is a local of the handler, built anew
 * each time and run modally.
 */
#include "systems/RegisterSystemCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "systems/browser/CViewSystemSheet.h"

namespace systems {

void registerSystemCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_SYSTEMDATABASE, [&frame] {
        // The browser has no parent window.
        CViewSystemSheet sheet(frame.docs(), frame.lookups(), nullptr, 0);
        sheet.DoModal();
    });
}

} // namespace systems
