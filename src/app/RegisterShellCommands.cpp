/*
 * Binds the shell's menu commands to free functions. The documents or the profile are obtained
 * when a command runs, not at registration. Handlers that capture the frame hold a reference, so
 * the frame must outlive them.
 */
#include "app/RegisterShellCommands.h"

#include "app/CMainFrame.h"
#include "app/ShellCommands.h"
#include "platform/profile/Profile.h"

void registerShellCommands(CMainFrame& frame) {
    using namespace shell;
    frame.setCommandHandler(CMainFrame::ID_COMPANYINFORMATION,
                            [&frame] { OnCompanyinformation(frame.docs(), &frame); });
    frame.setCommandHandler(CMainFrame::ID_HELP_GENERALNOTES,
                            [&frame] { OnHelpGeneralNotes(frame.docs(), &frame); });
    frame.setCommandHandler(CMainFrame::ID_TOOLS_CALCULATOR, [] { OnToolsCalculator(platform::Profile()); });
    frame.setCommandHandler(CMainFrame::ID_TOOLS_NOTEPAD, [] { OnToolsNotepad(platform::Profile()); });
    frame.setCommandHandler(CMainFrame::ID_TOOLS_EXCELREPORT, [] { OnToolsExcelReport(); });
}
