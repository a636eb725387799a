/*
 * Binds five menu command ids to the functions in shell, each through a small lambda that takes
 * what it needs from the frame when the command runs.
 */
#include "app/shell/RegisterShellCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "app/shell/ShellCommands.h"
#include "platform/profile/Profile.h"

void registerShellCommands(FrameServices& frame) {
    using namespace shell;
    // frame is held by reference and asked for docs() and window() at each call, so it must
    // outlive this handler.
    frame.setCommandHandler(ID_COMPANYINFORMATION,
                            [&frame] { OnCompanyinformation(frame.docs(), frame.window()); });
    frame.setCommandHandler(ID_HELP_GENERALNOTES,
                            [&frame] { OnHelpGeneralNotes(frame.docs(), frame.window()); });
    frame.setCommandHandler(ID_TOOLS_CALCULATOR, [] { OnToolsCalculator(platform::Profile()); });
    frame.setCommandHandler(ID_TOOLS_NOTEPAD, [] { OnToolsNotepad(platform::Profile()); });
    frame.setCommandHandler(ID_TOOLS_EXCELREPORT, [] { OnToolsExcelReport(); });
}
