/*
 * Replaces a dialog's modal run with a scripted one: expect queues scripts, and runModal takes the
 * first that matches the dialog's class and lets a timer run it inside exec(). The installed
 * driver is a plain pointer that owns nothing, so the driver must live as long as it is in use.
 */
#include "platform/ui/DialogDriver.h"

#include <QTimer>
#include <QtGlobal>
#include <algorithm>

#include "platform/ui/CDialog.h"

namespace ui {

namespace {
DialogDriver* g_current = nullptr;
} // namespace

DialogDriver::~DialogDriver() {
    // Destroying a driver that has since been replaced must not uninstall its successor.
    if (g_current == this)
        g_current = nullptr;
}

void DialogDriver::install(DialogDriver* driver) {
    g_current = driver;
}

DialogDriver* DialogDriver::current() {
    return g_current;
}

void DialogDriver::expect(std::string className, Script script) {
    m_scripts.push_back({std::move(className), std::move(script)});
}

std::vector<std::string> DialogDriver::pendingScripts() const {
    std::vector<std::string> names;
    names.reserve(m_scripts.size());
    for (const Entry& e : m_scripts)
        names.push_back(e.className);
    return names;
}

int DialogDriver::runModal(CDialog& dialog) {
    const std::string& name = dialog.dialogClassName();
    const auto it =
        std::find_if(m_scripts.begin(), m_scripts.end(), [&](const Entry& e) { return e.className == name; });
    if (it == m_scripts.end()) {
        fail("dialog " + name + " opened with no script");
        return IDCANCEL;
    }
    // Taken off the queue before it runs, so a dialog of the same class opened by the script gets
    // the next entry.
    Script script = std::move(it->script);
    m_scripts.erase(it);

    // Queued before exec() so that it runs inside the dialog's own loop,
    // after show().
    QTimer::singleShot(0, &dialog, [this, &dialog, script = std::move(script)] {
        script(dialog);
        if (dialog.isVisible()) {
            fail("dialog " + dialog.dialogClassName() + " still open after its script");
            dialog.QDialog::done(IDCANCEL);
        }
    });
    return dialog.exec();
}

void DialogDriver::fail(const std::string& what) {
    if (m_onFailure)
        m_onFailure(what);
    else
        qWarning("DialogDriver: %s", what.c_str());
}

} // namespace ui
