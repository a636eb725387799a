#pragma once

#include <string>

#include "app/shell/CAboutDlg.h"
#include "platform/ui/DialogDriver.h"
#include "support/ScriptedPrompter.h"

namespace testsupport {

// What a start on an empty data folder shows: the About box, closed with OK,
// the backup's "Return Value : 2" for the missing order file, and one
// "was not found." for each document but the default library, which is
// installed from the program. Header-only, for the
// test programs that link the shell.
inline void expectFirstStart(ScriptedPrompter& prompter, ui::DialogDriver& driver,
                             const std::string& dataFolder) {
    driver.expect("CAboutDlg", [](ui::CDialog& d) { static_cast<CAboutDlg&>(d).m_pOkButton->click(); });
    prompter.expectMessage("Return Value : 2");
    for (const char* f : {"Company/BrelmComp.dat", "Material/BrelmMat.dat", "CustMat/BrelmMatCu.dat",
                          "System/BrelmSys.dat", "Order/BrelmOrd.dat", "Library/BrelmLib.dat"})
        prompter.expectMessage(dataFolder + "/" + f + " was not found.");
}

} // namespace testsupport
