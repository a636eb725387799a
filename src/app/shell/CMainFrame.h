#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QMainWindow>

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/instance/SingleInstanceGuard.h"
#include "platform/ui/TimerHost.h"

class QAction;
class QLabel;
class QMdiArea;
class QToolBar;

struct MainFrameOptions {
    // Empty: Brelm2024 under the user's data location.
    std::string dataFolder;
    // Empty: the per-user runtime lock.
    std::string lockPath;
};

// The program's only top-level window: menus, the two toolbars, the status
// bar, the start-up and exit sequences. The documents and folders live in
// the document set it owns.
class CMainFrame : public QMainWindow, public FrameServices {
    Q_OBJECT
public:
    using Command = ::Command;
    using enum ::Command;
    enum TimerId : int { kStartupChecksTimer = 55, kTitleTimer = 65 };

    explicit CMainFrame(MainFrameOptions options = {}, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Bars, the single-instance guard, the About box and the data-folder
    // start-up. False when the program must end (nothing more may run).
    bool OnCreate();

    DocumentSet& docs() override { return m_docs; }
    DocumentLookups& lookups() override { return m_lookups; }
    kernel::Kernel& kernel() override { return m_kernel; }
    QWidget* window() override { return this; }
    QWidget* openReportWindow(QWidget* view) override;

    QMdiArea* mdiArea() const { return m_pMdiArea; }
    QToolBar* topToolBar() const { return m_pTopToolBar; }
    QToolBar* reportToolBar() const { return m_pReportToolBar; }
    // The action of a command id, for menus, toolbars and tests.
    QAction* action(int commandId) const;
    void enableCommand(int commandId, bool enabled = true) override;
    void setCommandHandler(int commandId, CommandHandler handler) override;
    void triggerCommand(int commandId) override;

    void SetGeneralTitle();
    void OnFileBrowse();
    void GetBrowseFolder();
    void OnTimer(int id);
    // What start-up timer 55 runs once the documents are open (the log-on
    // check); nothing until one is installed.
    void setStartupChecks(std::function<void()> checks) { m_startupChecks = std::move(checks); }
    ui::TimerHost& timers() { return m_timers; }

    // Runs once: saves unless forbidden, then closes the documents.
    void ExitSequence();

    const std::string m_strReleaseDate = "03-Feb-2024";
    const std::string m_strBuildStamp = "20240203";
    std::string m_strIntegrityReport;
    std::int32_t m_nIntegrityReportFlag = 0;

signals:
    // Emitted when a command the frame does not handle itself is chosen
    // (the report commands go to the application object).
    void commandTriggered(int commandId);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool createBars();
    void buildMenus();
    QAction* addCommand(QMenu* menu, int id, const QString& text);
    void onCommand(int id);

    MainFrameOptions m_options;
    DocumentSet m_docs;
    DocumentLookups m_lookups{m_docs};
    // Declared after the look-ups it is built on.
    mutable kernel::Kernel m_kernel{m_lookups};
    platform::SingleInstanceGuard m_instance;
    ui::TimerHost m_timers;
    QMdiArea* m_pMdiArea = nullptr;
    QToolBar* m_pTopToolBar = nullptr;
    QToolBar* m_pReportToolBar = nullptr;
    std::map<int, QAction*> m_actions;
    std::map<int, CommandHandler> m_handlers;
    bool m_exited = false;
    std::function<void()> m_startupChecks;
};
