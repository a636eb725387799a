/*
 * Builds the main window and routes its commands. The constructor wires document, timer and kernel
 * callbacks, then creates the menu actions and lets the shell register handlers; OnCreate must
 * follow, adding the toolbars, taking the instance lock and opening the data folder. Menus and
 * toolbars share one action per command id, and a triggered action reaches onCommand, which
 * prefers a registered handler, then a built-in case, then the commandTriggered signal.
 * ExitSequence ends the session once, whether closing or destruction reaches it first.
 */
#include "app/shell/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/shell/Artwork.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CSplashWnd.h"
#include "app/shell/RegisterShellCommands.h"
#include "app/shell/ReportWindows.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/QtPrompter.h"

namespace {

// Pairs a command id with its menu text. The ampersand marks the keyboard mnemonic, and addCommand
// strips it for the tool tip and status text.
struct CommandDef {
    int id;
    const char* text;
};

// Every command of the menus, in menu order. The tool tip and status text is
// the menu text.
constexpr CommandDef kDatabase[] = {
    {CMainFrame::ID_MATERIALDATABASE, "&Material Database"},
    {CMainFrame::ID_SYSTEMDATABASE, "&System Database"},
    {CMainFrame::ID_CUSTOMERDATABASE, "&Customer Database"},
    {CMainFrame::ID_DATABASE_SYSTEMINTEGRITYCHECK, "System &Integrity Check"},
    {CMainFrame::ID_DATABASE_UPDATECHECK, "&Update Check"},
};
constexpr CommandDef kOrders[] = {
    {CMainFrame::ID_ORDERS_ADDNEWWORKORDER, "&Add New Work Order"},
    {CMainFrame::ID_ORDERS_LOADWORKORDER, "&Load Work Order"},
    {CMainFrame::ID_ORDERS_VIEWWORKORDER, "&View Work Order"},
    {CMainFrame::ID_ORDERS_DELETEWORKORDER, "&Delete Work Order"},
    {CMainFrame::ID_ORDERSMANAGEMENT_COPYORDERFROMARCHIVE, "&Copy Order from Archive"},
    {CMainFrame::ID_ORDERSMANAGEMENT_ARCHIVESELECTEDORDERS, "A&rchive Selected Orders"},
    {CMainFrame::ID_ORDERSMANAGEMENT_SETSWITCHORDERFOLDERPATH, "Se&t Switch Order Folder Path"},
    {CMainFrame::ID_ORDERSMANAGEMENT_SWITCHORDERFOLDER, "&Switch Order Folder"},
    {CMainFrame::ID_ORDERSMANAGEMENT_SELECTDIFFERENTORDERFOLDER, "Select Di&fferent Order Folder"},
    {CMainFrame::ID_ORDERSMANAGEMENT_BACKUPFOLDERS, "&Backup Folders"},
    {CMainFrame::ID_ORDERSMANAGEMENT_OPENBACKUPFOLDERPATH, "&Open Backup Folder Path"},
    {CMainFrame::ID_ORDERSMANAGEMENT_RESTOREORDERFILE, "R&estore Order File"},
};
constexpr CommandDef kReports[] = {
    {CMainFrame::ID_REPORTS_CUTTINGDETAILS, "&Cutting Details Report"},
    {CMainFrame::ID_REPORTS_GLASS, "&Glass Report"},
    {CMainFrame::ID_REPORTS_QUOTATION, "&Quotation Report"},
    {CMainFrame::ID_REPORTS_SALES, "&Sales Report"},
    {CMainFrame::ID_REPORTS_INDDETAIL, "I&nd Detail Report"},
    {CMainFrame::ID_REPORTS_DELIVERY, "&Delivery Report"},
    {CMainFrame::ID_REPORTS_WORKORDERCONCISE, "&Work Order Concise"},
    {CMainFrame::ID_REPORTS_UVALUE, "&UValue Report"},
    {CMainFrame::ID_REPORTS_UVALUEINDV, "UValue Ind&v Report"},
    {CMainFrame::ID_REPORTS_UVALUEPIC, "UValue &Pic Report"},
    {CMainFrame::ID_REPORTS_MERGEQUOTATION, "&Merge Quotation Report"},
    {CMainFrame::ID_REPORTS_GGIANGLASS, "Ggi&an Glass Report"},
    {CMainFrame::ID_REPORTS_INDGLASS, "Ind G&lass Report"},
    {CMainFrame::ID_REPORTS_GLASSLABEL, "Glass La&bel Report"},
    {CMainFrame::ID_REPORTS_FDEXCEL, "&FD Excel Report"},
};
constexpr CommandDef kLibrary[] = {
    {CMainFrame::ID_LIBRARY_REPORTPARAMETERS, "&Customer Type Report Parameters"},
    {CMainFrame::ID_LIBRARY_VIEWLIBRARY, "&View Library"},
    {CMainFrame::ID_LIBRARY_RULESDATABASE, "&Rules Database"},
    {CMainFrame::ID_LIBRARY_LENGTHRULESDATABASE, "&Length Rules Database"},
    {CMainFrame::ID_LIBRARY_GLASSRULESDATABASE, "&Glass Rules Database"},
    {CMainFrame::ID_LIBRARY_MATERIALREPLACEMENTRULES, "Material R&eplacement Rules"},
    {CMainFrame::ID_LIBRARY_BALANCERULESDATABASE, "&Balance Rules Database"},
    {CMainFrame::ID_LIBRARY_STYLELENGTHRULESDATABASE, "&Folding Door Style Length Rules Database"},
    {CMainFrame::ID_LIBRARY_LENGTHADJONLENGTHRULESDATABASE, "Length &Adj on Length Rules Database"},
    {CMainFrame::ID_LIBRARY_NOTESLISTDATABASE, "&Notes List Database"},
};
constexpr CommandDef kTools[] = {
    {CMainFrame::ID_TOOLS_CALCULATOR, "&Calculator"},
    {CMainFrame::ID_TOOLS_NOTEPAD, "&NotePad"},
    {CMainFrame::ID_TOOLS_EXCELREPORT, "&Excel Report"},
};

// Toolbar layouts; 0 is a separator.
constexpr int kTopToolBar[] = {
    CMainFrame::ID_APP_ABOUT,
    0,
    CMainFrame::ID_COMPANYINFORMATION,
    CMainFrame::ID_MATERIALDATABASE,
    CMainFrame::ID_SYSTEMDATABASE,
    CMainFrame::ID_CUSTOMERDATABASE,
    CMainFrame::ID_LIBRARY_RULESDATABASE,
    CMainFrame::ID_LIBRARY_LENGTHRULESDATABASE,
    CMainFrame::ID_LIBRARY_GLASSRULESDATABASE,
    CMainFrame::ID_LIBRARY_REPORTPARAMETERS,
    0,
    CMainFrame::ID_LIBRARY_VIEWLIBRARY,
    0,
    CMainFrame::ID_ORDERS_ADDNEWWORKORDER,
    CMainFrame::ID_ORDERS_DELETEWORKORDER,
    CMainFrame::ID_ORDERS_LOADWORKORDER,
    CMainFrame::ID_ORDERS_VIEWWORKORDER,
    0,
    CMainFrame::ID_ORDERSMANAGEMENT_BACKUPFOLDERS,
    CMainFrame::ID_ORDERSMANAGEMENT_OPENBACKUPFOLDERPATH,
    0,
    CMainFrame::ID_ORDERSMANAGEMENT_ARCHIVESELECTEDORDERS,
    CMainFrame::ID_ORDERSMANAGEMENT_COPYORDERFROMARCHIVE,
    CMainFrame::ID_ORDERSMANAGEMENT_SWITCHORDERFOLDER,
    CMainFrame::ID_ORDERSMANAGEMENT_SELECTDIFFERENTORDERFOLDER,
    0,
    CMainFrame::ID_TOOLS_CALCULATOR,
};
// An id listed here needs an action made in buildMenus; createBars silently leaves out an id that
// has none.
constexpr int kReportToolBar[] = {
    CMainFrame::ID_REPORTS_QUOTATION,
    CMainFrame::ID_REPORTS_SALES,
    0,
    CMainFrame::ID_REPORTS_WORKORDERCONCISE,
    CMainFrame::ID_REPORTS_CUTTINGDETAILS,
    0,
    CMainFrame::ID_REPORTS_GLASS,
    CMainFrame::ID_REPORTS_INDGLASS,
    CMainFrame::ID_REPORTS_GGIANGLASS,
    CMainFrame::ID_REPORTS_INDDETAIL,
    0,
    CMainFrame::ID_REPORTS_DELIVERY,
    CMainFrame::ID_REPORTS_UVALUE,
    CMainFrame::ID_REPORTS_UVALUEINDV,
    CMainFrame::ID_REPORTS_UVALUEPIC,
    CMainFrame::ID_TOOLS_EXCELREPORT,
};

// The status bar's message when no command is highlighted.
const QString kIdleMessage = QStringLiteral("Ready");

} // namespace

// The order matters. The document callbacks are in place before OnCreate opens anything, and the
// menus exist before the shell commands are registered, because setCommandHandler can only enable
// an action that is already in m_actions.
CMainFrame::CMainFrame(MainFrameOptions options, QWidget* parent)
    : QMainWindow(parent), m_options(std::move(options)) {
    setWindowTitle("Brelm2024");
    // Message boxes and pickers are modal to the main window.
    ui::qtPrompter().setParentWidget(this);
    m_docs.m_strDataFolder = m_options.dataFolder;
    m_docs.onTitleChanged = [this] { SetGeneralTitle(); };
    // The checks are put off to a timer instead of running inside the document set's own callback;
    // OnTimer starts them.
    m_docs.onDocumentsOpened = [this] { m_timers.SetTimer(kStartupChecksTimer, 1); };
    m_timers.setHandler([this](int id) { OnTimer(id); });
    m_kernel.setMessageHook([](const std::string& text) { ui::prompter().message(text); });
    m_pMdiArea = new QMdiArea(this);
    setCentralWidget(m_pMdiArea);
    buildMenus();
    registerShellCommands(*this);
}

// Closing the window has usually run the exit sequence already, and the call then does nothing; it
// matters for a frame destroyed without being closed. The prompter's parent is reset only while it
// is still this frame, so another window set since then is kept.
CMainFrame::~CMainFrame() {
    ExitSequence();
    if (ui::qtPrompter().parentWidget() == this)
        ui::qtPrompter().setParentWidget(nullptr);
}

// The action belongs to the frame, not to the menu, so toolbars can share it and it outlives the
// menu. "Se&t Switch Order Folder Path" gets the tip "Set Switch Order Folder Path". Adding the
// same id twice would make m_actions point to the later action only.
QAction* CMainFrame::addCommand(QMenu* menu, int id, const QString& text) {
    auto* act = new QAction(text, this);
    act->setIcon(artwork::commandIcon(id));
    QString tip = text;
    tip.remove('&');
    act->setToolTip(tip);
    act->setStatusTip(tip);
    // Commands whose dialogs have not arrived stay visible but disabled.
    act->setEnabled(false);
    // Only the id is captured. The handler is looked up when the action fires, so one installed or
    // replaced later takes effect without reconnecting.
    connect(act, &QAction::triggered, this, [this, id] { onCommand(id); });
    menu->addAction(act);
    m_actions[id] = act;
    return act;
}

void CMainFrame::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("&File");
    addCommand(file, ID_FILE_PRINT, "&Print...")->setShortcut(QKeySequence::Print);
    addCommand(file, ID_FILE_PRINT_PREVIEW, "Print Pre&view");
    addCommand(file, ID_FILE_PRINT_SETUP, "P&rint Setup...");
    file->addSeparator();
    addCommand(file, ID_FILE_BROWSE, "&Browse")->setEnabled(true);
    file->addSeparator();
    QAction* exitAct = addCommand(file, ID_APP_EXIT, "E&xit");
    exitAct->setEnabled(true);
    exitAct->setShortcut(QKeySequence::Quit);

    // A command of its own on the menu bar. The menu bar would show the
    // toolbar's icon in place of the text, so it gets a text-only twin that
    // follows the command's state.
    auto* company = new QMenu("Company &Information", bar);
    // addCommand needs a menu to add to, so a temporary one serves. Deleting it leaves the action
    // alive, because the frame is the action's parent.
    QAction* companyAct = addCommand(company, ID_COMPANYINFORMATION, "Company &Information");
    company->removeAction(companyAct);
    delete company;
    auto* companyBarAct = new QAction(companyAct->text(), this);
    companyBarAct->setEnabled(companyAct->isEnabled());
    companyBarAct->setStatusTip(companyAct->statusTip());
    // The twin has no command logic: it fires the real action, which then goes through onCommand
    // like any other. The changed signal carries later enabling across, for example when
    // setCommandHandler installs the company handler.
    connect(companyBarAct, &QAction::triggered, companyAct, &QAction::trigger);
    connect(companyAct, &QAction::changed, companyBarAct,
            [companyAct, companyBarAct] { companyBarAct->setEnabled(companyAct->isEnabled()); });
    bar->addAction(companyBarAct);

    // Generic in its second parameter because the tables are arrays of different lengths, and so
    // of different types.
    auto addAll = [this](QMenu* menu, const auto& defs) {
        for (const CommandDef& d : defs)
            addCommand(menu, d.id, d.text);
    };
    addAll(bar->addMenu("&Database"), kDatabase);
    addAll(bar->addMenu("&Orders Management"), kOrders);
    addAll(bar->addMenu("&Reports"), kReports);
    // The commands of the report window in front.
    QMenu* report = bar->addMenu("Report &Window");
    addCommand(report, ID_INSERTNOTE, "Insert &Note");
    addCommand(report, ID_SAVETOCSV, "Save to &comma seperated file");
    addCommand(report, ID_UPDATEINTMATERIALS, "&Update Materials");
    addCommand(report, ID_ADDINTMATERIALS, "&Add Materials");
    addCommand(report, ID_ADDEXTMATERIALS, "Add &Ext Materials");
    addCommand(report, ID_PDFSAVE, "&PDF Save");
    addAll(bar->addMenu("&Library"), kLibrary);
    addAll(bar->addMenu("&Tools"), kTools);
    QMenu* help = bar->addMenu("&Help");
    addCommand(help, ID_APP_ABOUT, "&About")->setEnabled(true);
    addCommand(help, ID_HELP_GENERALNOTES, "&General Notes");
}

// Null for an id that never went through addCommand; callers test for it.
QAction* CMainFrame::action(int commandId) const {
    auto it = m_actions.find(commandId);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::enableCommand(int commandId, bool enabled) {
    if (QAction* a = action(commandId))
        a->setEnabled(enabled);
}

// Must run after buildMenus, since it places existing actions and creates none. A toolbar button
// therefore shows the same icon, tip and enabled state as its menu entry.
bool CMainFrame::createBars() {
    auto fill = [this](QToolBar* bar, const auto& layout) {
        for (int id : layout) {
            if (id == 0)
                bar->addSeparator();
            else if (QAction* a = action(id))
                bar->addAction(a);
        }
    };
    m_pTopToolBar = new QToolBar("Standard", this);
    m_pTopToolBar->setObjectName("TopToolBar");
    fill(m_pTopToolBar, kTopToolBar);
    m_pReportToolBar = new QToolBar("Reports", this);
    m_pReportToolBar->setObjectName("ReportToolBar");
    fill(m_pReportToolBar, kReportToolBar);
    for (QToolBar* tb : {m_pTopToolBar, m_pReportToolBar}) {
        tb->setMovable(true);
        tb->setAllowedAreas(Qt::AllToolBarAreas);
        tb->setIconSize(QSize(24, 24));
    }
    addToolBar(Qt::TopToolBarArea, m_pTopToolBar);
    addToolBar(Qt::LeftToolBarArea, m_pReportToolBar);

    // The message pane and the three lock-key panes. Qt cannot read the lock
    // keys' state portably, so those panes only name the keys.
    QStatusBar* sb = statusBar();
    for (const char* key : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(key, sb);
        pane->setEnabled(false);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        sb->addPermanentWidget(pane);
    }
    // A highlighted command's prompt replaces the message and clears it when
    // the highlight goes; then the idle message returns, as on Windows.
    connect(sb, &QStatusBar::messageChanged, sb, [sb](const QString& message) {
        // Showing the idle text emits this signal again, but with a message that is not empty, so
        // the nesting stops after one step.
        if (message.isEmpty())
            sb->showMessage(kIdleMessage);
    });
    sb->showMessage(kIdleMessage);
    return true;
}

// The instance lock is taken before the About box and the data folder, so a second copy stops
// before it opens any documents. The About box is modal: the folder check starts only after it
// closes, and its result becomes the result of the whole start-up.
bool CMainFrame::OnCreate() {
    if (!createBars())
        return false;
    const std::string lockPath =
        m_options.lockPath.empty() ? platform::SingleInstanceGuard::defaultLockPath() : m_options.lockPath;
    if (!m_instance.tryAcquire(lockPath)) {
        // Only a lock another copy holds means the program is open already.
        const std::string& failure = m_instance.lastError();
        // An empty error text means the lock is held elsewhere. Otherwise the text itself is shown
        // with a suffix, so "no access" would appear as "no access.!!!".
        ui::prompter().message(failure.empty() ? std::string("Brelm2024 Already Open!!!") : failure + ".!!!");
        // Returning false does not skip the exit sequence, which the destructor still runs; saving
        // has to be forbidden before that happens.
        m_docs.setNoSave();
        return false;
    }
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
    // Needs the MDI area made in the constructor. The splash window re-centres itself when
    // showMaximized resizes that area.
    CSplashWnd::ShowSplashScreen(this);
    showMaximized();

    CAboutDlg about(m_strReleaseDate, this);
    about.DoModal();

    return m_docs.CheckAndCreateFolders();
}

void CMainFrame::SetGeneralTitle() {
    setWindowTitle(platform::fromAnsi(platform::Format(
        "Brelm2024 - %s - Order Path - %s", m_docs.m_strDataFolder.c_str(), m_docs.m_strOrderPath.c_str())));
}

void CMainFrame::OnTimer(int id) {
    // Stopping the timer first makes it fire once. The checks may open a modal dialog with its own
    // event loop, in which a running timer could fire again.
    m_timers.KillTimer(id);
    switch (id) {
    case kStartupChecksTimer:
        // Calling an empty std::function throws, so a frame without installed checks skips the
        // call.
        if (m_startupChecks)
            m_startupChecks();
        break;
    case kTitleTimer:
        SetGeneralTitle();
        break;
    default:
        break;
    }
}

// Saving comes before closing, and both come before the folder changes, so the save still works
// with the old data folder. The log-on holder is cleared first, while the order document, if there
// is one, is still open.
void CMainFrame::OnFileBrowse() {
    if (m_docs.m_pOrderDoc)
        m_docs.m_pOrderDoc->m_strLogOnHolder.clear();
    m_docs.SaveOpenDocuments();
    m_docs.CloseOpenDocuments();
    GetBrowseFolder();
}

// A cancelled picker and an empty path are treated alike: the current data folder stays. The
// folder check runs in either case, because OnFileBrowse has just closed the documents. If it
// fails the window closes, which leads through closeEvent to the exit sequence.
void CMainFrame::GetBrowseFolder() {
    const auto picked = ui::prompter().pickFolder("Select Data Folder", m_docs.m_strArchivePath);
    if (picked && !picked->empty())
        m_docs.m_strDataFolder = *picked;
    else
        ui::prompter().message("No Data Folder selected, Current path will be used.!!!");
    if (!m_docs.CheckAndCreateFolders())
        close();
}

// A second handler for the same id replaces the first. The handler must be callable, because
// onCommand runs whatever it finds without testing it. Installing one also enables the action,
// which addCommand created disabled.
void CMainFrame::setCommandHandler(int commandId, CommandHandler handler) {
    m_handlers[commandId] = std::move(handler);
    enableCommand(commandId);
}

// With an action, Qt's own rule applies and a disabled command does nothing. Without one, a
// registered handler is run directly, and an id with neither is ignored.
void CMainFrame::triggerCommand(int commandId) {
    if (QAction* a = action(commandId))
        a->trigger();
    else if (m_handlers.count(commandId) != 0)
        onCommand(commandId); // a command no menu or button carries
}

QWidget* CMainFrame::openReportWindow(QWidget* view) {
    return reportwindows::openReportWindow(*this, view);
}

// Registered handlers come first, so installing one for ID_APP_EXIT, ID_FILE_BROWSE or
// ID_APP_ABOUT replaces the built-in behaviour below. An id with neither handler nor case is
// passed on through the signal.
void CMainFrame::onCommand(int id) {
    if (auto it = m_handlers.find(id); it != m_handlers.end()) {
        // A handler may replace itself; run a copy.
        const CommandHandler handler = it->second;
        handler();
        return;
    }
    switch (id) {
    case ID_FILE_BROWSE:
        OnFileBrowse();
        break;
    case ID_APP_EXIT:
        close();
        break;
    case ID_APP_ABOUT: {
        CAboutDlg about(m_strReleaseDate, this);
        about.DoModal();
        break;
    }
    default:
        emit commandTriggered(id);
        break;
    }
}

// The flag is set before any work, so a nested or later call returns at once. The timers are
// stopped before the documents go, so that no pending start-up check or title update runs against
// a closed set.
void CMainFrame::ExitSequence() {
    if (m_exited)
        return;
    m_exited = true;
    m_timers.KillTimer(kStartupChecksTimer);
    m_timers.KillTimer(kTitleTimer);
    m_docs.ExitSequence();
}

// The close is accepted every time; nothing in the exit sequence can veto it.
void CMainFrame::closeEvent(QCloseEvent* event) {
    ExitSequence();
    event->accept();
}
