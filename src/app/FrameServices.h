#pragma once

#include <functional>

class DocumentLookups;
class DocumentSet;
class QWidget;

namespace kernel {
class Kernel;
}

// What the main frame offers the folders of dialogs, sheets and reports: their
// menu commands, the documents, the look-ups and the kernel, and a window to
// parent their dialogs and to show their reports in. Nothing outside the shell
// reaches the frame itself.
class FrameServices {
public:
    using CommandHandler = std::function<void()>;

    virtual ~FrameServices() = default;

    // Registering a command's handler enables the command.
    virtual void setCommandHandler(int commandId, CommandHandler handler) = 0;
    virtual void enableCommand(int commandId, bool enabled = true) = 0;
    // As if the user had chosen the command (one command may hand on to
    // another, as the order list does to the merged quotation).
    virtual void triggerCommand(int commandId) = 0;

    virtual DocumentSet& docs() = 0;
    virtual DocumentLookups& lookups() = 0;
    virtual kernel::Kernel& kernel() = 0;

    // The parent of the dialogs the commands open.
    virtual QWidget* window() = 0;
    // Shows `view` (which it takes) in a new report window; the toolbars and
    // the background picture come back when the view is destroyed.
    virtual QWidget* openReportWindow(QWidget* view) = 0;
};
