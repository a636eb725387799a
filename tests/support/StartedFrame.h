#pragma once

#include <memory>

#include <QTemporaryDir>

#include "app/shell/CMainFrame.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace testsupport {

// A main frame on a data folder of its own, its first start expected and not
// yet created: the test hooks its commands, then calls OnCreate. Header-only,
// for the test programs that link the shell.
struct StartedFrame {
    StartedFrame() {
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
    }

    QTemporaryDir tmp;
    MainFrameOptions options;
    ScriptedPrompter prompter;
    ScopedPrompter installPrompter{prompter};
    ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace testsupport
