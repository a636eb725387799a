#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class CDialog;

// Lets a test work a modal dialog inside its real modal loop. While a driver
// is installed, every CDialog::DoModal takes the oldest script queued for its
// class and runs it once the dialog is showing; the script works the widgets
// and ends the dialog. A dialog without a script, or one still open after its
// script, is reported to onFailure and ended with IDCANCEL (without OnCancel,
// which might refuse), so that a test can never hang in a modal loop.
class DialogDriver {
public:
    using Script = std::function<void(CDialog&)>;
    using FailureHandler = std::function<void(const std::string& what)>;

    DialogDriver() = default;
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;
    // Uninstalls itself when still installed.
    virtual ~DialogDriver();

    // nullptr uninstalls.
    static void install(DialogDriver* driver);
    static DialogDriver* current();

    // Scripts of one class run in the order they were queued.
    void expect(std::string className, Script script);
    // Class names of the scripts not yet run, in the order they were queued.
    std::vector<std::string> pendingScripts() const;

    // Without a handler, failures go to the Qt warning log.
    void setOnFailure(FailureHandler onFailure) { m_onFailure = std::move(onFailure); }

    // CDialog::DoModal's modal loop under the driver.
    int runModal(CDialog& dialog);

private:
    void fail(const std::string& what);

    struct Entry {
        std::string className;
        Script script;
    };
    std::deque<Entry> m_scripts;
    FailureHandler m_onFailure;
};

} // namespace ui
