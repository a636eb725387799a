#include "app/shell/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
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

struct CommandDef {
    int id;
    const char* text;
    const char* icon; // toolbar label
    QRgb colour;
};

// Every command of the menus, in menu order. The tool tip and status text is
// the menu text.
constexpr CommandDef kDatabase[] = {
    {CMainFrame::ID_MATERIALDATABASE, "Material Database", "MAT", 0x2e7d32},
    {CMainFrame::ID_SYSTEMDATABASE, "System Database", "SYS", 0x1565c0},
    {CMainFrame::ID_CUSTOMERDATABASE, "Customer Database", "CUS", 0x6a1b9a},
    {CMainFrame::ID_DATABASE_SYSTEMINTEGRITYCHECK, "System Integrity Check", "CHK", 0x455a64},
    {CMainFrame::ID_DATABASE_UPDATECHECK, "Update Check", "UPD", 0x455a64},
};
constexpr CommandDef kOrders[] = {
    {CMainFrame::ID_ORDERS_ADDNEWWORKORDER, "Add New Work Order", "NEW", 0xef6c00},
    {CMainFrame::ID_ORDERS_LOADWORKORDER, "Load Work Order", "LD", 0xef6c00},
    {CMainFrame::ID_ORDERS_VIEWWORKORDER, "View Work Order", "VW", 0xef6c00},
    {CMainFrame::ID_ORDERS_DELETEWORKORDER, "Delete Work Order", "DEL", 0xc62828},
    {CMainFrame::ID_ORDERSMANAGEMENT_COPYORDERFROMARCHIVE, "Copy Order from Archive", "CPA", 0x5d4037},
    {CMainFrame::ID_ORDERSMANAGEMENT_ARCHIVESELECTEDORDERS, "Archive Selected Orders", "ARC", 0x5d4037},
    {CMainFrame::ID_ORDERSMANAGEMENT_SETSWITCHORDERFOLDERPATH, "Set Switch Order Folder Path", "SSP",
     0x00838f},
    {CMainFrame::ID_ORDERSMANAGEMENT_SWITCHORDERFOLDER, "Switch Order Folder", "SW", 0x00838f},
    {CMainFrame::ID_ORDERSMANAGEMENT_SELECTDIFFERENTORDERFOLDER, "Select Different Order Folder", "SEL",
     0x00838f},
    {CMainFrame::ID_ORDERSMANAGEMENT_BACKUPFOLDERS, "Backup Folders", "BK", 0x283593},
    {CMainFrame::ID_ORDERSMANAGEMENT_OPENBACKUPFOLDERPATH, "Open Backup Folder Path", "OBK", 0x283593},
    {CMainFrame::ID_ORDERSMANAGEMENT_RESTOREORDERFILE, "Restore Order File", "RST", 0x283593},
};
constexpr CommandDef kReports[] = {
    {CMainFrame::ID_REPORTS_CUTTINGDETAILS, "Cutting Details Report", "CUT", 0x37474f},
    {CMainFrame::ID_REPORTS_GLASS, "Glass Report", "GL", 0x0277bd},
    {CMainFrame::ID_REPORTS_QUOTATION, "Quotation Report", "QT", 0x2e7d32},
    {CMainFrame::ID_REPORTS_SALES, "Sales Report", "SL", 0x558b2f},
    {CMainFrame::ID_REPORTS_INDDETAIL, "Ind Detail Report", "ID", 0x9e9d24},
    {CMainFrame::ID_REPORTS_DELIVERY, "Delivery Report", "DV", 0x6d4c41},
    {CMainFrame::ID_REPORTS_WORKORDERCONCISE, "Work Order Concise", "WO", 0x4e342e},
    {CMainFrame::ID_REPORTS_UVALUE, "UValue Report", "U", 0xad1457},
    {CMainFrame::ID_REPORTS_UVALUEINDV, "UValue Indv Report", "UI", 0xad1457},
    {CMainFrame::ID_REPORTS_UVALUEPIC, "UValue Pic Report", "UP", 0xad1457},
    {CMainFrame::ID_REPORTS_MERGEQUOTATION, "Merge Quotation Report", "MQ", 0x1b5e20},
    {CMainFrame::ID_REPORTS_GGIANGLASS, "Ggian Glass Report", "GG", 0x01579b},
    {CMainFrame::ID_REPORTS_INDGLASS, "Ind Glass Report", "IG", 0x0288d1},
    {CMainFrame::ID_REPORTS_GLASSLABEL, "Glass Label Report", "LB", 0x039be5},
    {CMainFrame::ID_REPORTS_FDEXCEL, "FD Excel Report", "FX", 0x33691e},
};
constexpr CommandDef kLibrary[] = {
    {CMainFrame::ID_LIBRARY_REPORTPARAMETERS, "Customer Type Report Parameters", "CTP", 0x8e24aa},
    {CMainFrame::ID_LIBRARY_VIEWLIBRARY, "View Library", "LIB", 0x00695c},
    {CMainFrame::ID_LIBRARY_RULESDATABASE, "Rules Database", "RU", 0x4527a0},
    {CMainFrame::ID_LIBRARY_LENGTHRULESDATABASE, "Length Rules Database", "LR", 0x4527a0},
    {CMainFrame::ID_LIBRARY_GLASSRULESDATABASE, "Glass Rules Database", "GR", 0x4527a0},
    {CMainFrame::ID_LIBRARY_MATERIALREPLACEMENTRULES, "Material Replacement Rules", "MR", 0x4527a0},
    {CMainFrame::ID_LIBRARY_BALANCERULESDATABASE, "Balance Rules Database", "BR", 0x4527a0},
    {CMainFrame::ID_LIBRARY_STYLELENGTHRULESDATABASE, "Folding Door Style Length Rules Database", "SLR",
     0x4527a0},
    {CMainFrame::ID_LIBRARY_LENGTHADJONLENGTHRULESDATABASE, "Length Adj on Length Rules Database", "LA",
     0x4527a0},
    {CMainFrame::ID_LIBRARY_NOTESLISTDATABASE, "Notes List Database", "NL", 0x4527a0},
};
constexpr CommandDef kTools[] = {
    {CMainFrame::ID_TOOLS_CALCULATOR, "Calculator", "CAL", 0x424242},
    {CMainFrame::ID_TOOLS_NOTEPAD, "NotePad", "NP", 0x424242},
    {CMainFrame::ID_TOOLS_EXCELREPORT, "Excel Report", "XL", 0x33691e},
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

} // namespace

CMainFrame::CMainFrame(MainFrameOptions options, QWidget* parent)
    : QMainWindow(parent), m_options(std::move(options)) {
    setWindowTitle("Brelm2024");
    // Message boxes and pickers are modal to the main window.
    ui::qtPrompter().setParentWidget(this);
    m_docs.m_strDataFolder = m_options.dataFolder;
    m_docs.onTitleChanged = [this] { SetGeneralTitle(); };
    m_docs.onDocumentsOpened = [this] { m_timers.SetTimer(kStartupChecksTimer, 1); };
    m_timers.setHandler([this](int id) { OnTimer(id); });
    m_kernel.setMessageHook([](const std::string& text) { ui::prompter().message(text); });
    m_pMdiArea = new QMdiArea(this);
    setCentralWidget(m_pMdiArea);
    buildMenus();
    registerShellCommands(*this);
}

CMainFrame::~CMainFrame() {
    ExitSequence();
    if (ui::qtPrompter().parentWidget() == this)
        ui::qtPrompter().setParentWidget(nullptr);
}

QAction* CMainFrame::addCommand(QMenu* menu, int id, const QString& text, const QString& iconLabel,
                                QRgb colour) {
    auto* act = new QAction(text, this);
    if (!iconLabel.isEmpty())
        act->setIcon(artwork::commandIcon(iconLabel, colour));
    QString tip = text;
    tip.remove('&');
    act->setToolTip(tip);
    act->setStatusTip(tip);
    // Commands whose dialogs have not arrived stay visible but disabled.
    act->setEnabled(false);
    connect(act, &QAction::triggered, this, [this, id] { onCommand(id); });
    menu->addAction(act);
    m_actions[id] = act;
    return act;
}

void CMainFrame::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("&File");
    addCommand(file, ID_FILE_PRINT, "&Print...", "", 0)->setShortcut(QKeySequence::Print);
    addCommand(file, ID_FILE_PRINT_PREVIEW, "Print Pre&view", "", 0);
    addCommand(file, ID_FILE_PRINT_SETUP, "P&rint Setup...", "", 0);
    file->addSeparator();
    addCommand(file, ID_FILE_BROWSE, "&Browse", "", 0)->setEnabled(true);
    file->addSeparator();
    addCommand(file, ID_APP_EXIT, "E&xit", "", 0)->setEnabled(true);

    // A command of its own on the menu bar. The menu bar would show the
    // toolbar's icon in place of the text, so it gets a text-only twin that
    // follows the command's state.
    auto* company = new QMenu("Company &Information", bar);
    QAction* companyAct = addCommand(company, ID_COMPANYINFORMATION, "Company &Information", "CO", 0x0d47a1);
    company->removeAction(companyAct);
    delete company;
    auto* companyBarAct = new QAction(companyAct->text(), this);
    companyBarAct->setEnabled(companyAct->isEnabled());
    companyBarAct->setStatusTip(companyAct->statusTip());
    connect(companyBarAct, &QAction::triggered, companyAct, &QAction::trigger);
    connect(companyAct, &QAction::changed, companyBarAct,
            [companyAct, companyBarAct] { companyBarAct->setEnabled(companyAct->isEnabled()); });
    bar->addAction(companyBarAct);

    auto addAll = [this](QMenu* menu, const auto& defs) {
        for (const CommandDef& d : defs)
            addCommand(menu, d.id, d.text, d.icon, d.colour);
    };
    addAll(bar->addMenu("&Database"), kDatabase);
    addAll(bar->addMenu("&Orders Management"), kOrders);
    addAll(bar->addMenu("&Reports"), kReports);
    // The commands of the report window in front.
    QMenu* report = bar->addMenu("Report &Window");
    addCommand(report, ID_INSERTNOTE, "Insert &Note", "", 0);
    addCommand(report, ID_SAVETOCSV, "Save to comma seperated file", "", 0);
    addCommand(report, ID_UPDATEINTMATERIALS, "&Update Materials", "", 0);
    addCommand(report, ID_ADDINTMATERIALS, "&Add Materials", "", 0);
    addCommand(report, ID_ADDEXTMATERIALS, "Add &Ext Materials", "", 0);
    addAll(bar->addMenu("&Library"), kLibrary);
    addAll(bar->addMenu("&Tools"), kTools);
    QMenu* help = bar->addMenu("&Help");
    addCommand(help, ID_APP_ABOUT, "&About", "?", 0x1976d2)->setEnabled(true);
    addCommand(help, ID_HELP_GENERALNOTES, "&General Notes", "GN", 0x1976d2);
}

QAction* CMainFrame::action(int commandId) const {
    auto it = m_actions.find(commandId);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::enableCommand(int commandId, bool enabled) {
    if (QAction* a = action(commandId))
        a->setEnabled(enabled);
}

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
    sb->showMessage("Ready");
    return true;
}

bool CMainFrame::OnCreate() {
    if (!createBars())
        return false;
    const std::string lockPath =
        m_options.lockPath.empty() ? platform::SingleInstanceGuard::defaultLockPath() : m_options.lockPath;
    if (!m_instance.tryAcquire(lockPath)) {
        ui::prompter().message("Brelm2024 Already Open!!!");
        m_docs.setNoSave();
        return false;
    }
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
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
    m_timers.KillTimer(id);
    switch (id) {
    case kStartupChecksTimer:
        // The update check and the log-on check run here once they exist.
        break;
    case kTitleTimer:
        SetGeneralTitle();
        break;
    default:
        break;
    }
}

void CMainFrame::OnFileBrowse() {
    if (m_docs.m_pOrderDoc)
        m_docs.m_pOrderDoc->m_strLogOnHolder.clear();
    m_docs.SaveOpenDocuments();
    m_docs.CloseOpenDocuments();
    GetBrowseFolder();
}

void CMainFrame::GetBrowseFolder() {
    const auto picked = ui::prompter().pickFolder("Select Data Folder", m_docs.m_strArchivePath);
    if (picked && !picked->empty())
        m_docs.m_strDataFolder = *picked;
    else
        ui::prompter().message("No Data Folder selected, Current path will be used.!!!");
    if (!m_docs.CheckAndCreateFolders())
        close();
}

void CMainFrame::setCommandHandler(int commandId, CommandHandler handler) {
    m_handlers[commandId] = std::move(handler);
    enableCommand(commandId);
}

void CMainFrame::triggerCommand(int commandId) {
    if (QAction* a = action(commandId))
        a->trigger();
}

QWidget* CMainFrame::openReportWindow(QWidget* view) {
    return reportwindows::openReportWindow(*this, view);
}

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

void CMainFrame::ExitSequence() {
    if (m_exited)
        return;
    m_exited = true;
    m_timers.KillTimer(kStartupChecksTimer);
    m_timers.KillTimer(kTitleTimer);
    m_docs.ExitSequence();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    ExitSequence();
    event->accept();
}
