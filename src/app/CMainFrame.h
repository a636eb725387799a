/*
 * Ties the documents, the look-ups over them and the kernel over those to one window with its
 * menus and toolbars. Other code reaches these layers through accessors, or calls their operations
 * directly on the frame, which passes them on. A menu command is an int id that leads to its
 * action and to a handler registered from outside; commands the frame doesn't handle leave through
 * a signal. OnCreate must succeed before the rest is used, and ExitSequence ends the documents'
 * use. The layers refer to each other, so the order of the data members matters.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QMainWindow>

#include "app/DocumentLookups.h"
#include "app/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/instance/SingleInstanceGuard.h"
#include "platform/ui/TimerHost.h"

// Names are enough for a header that just holds or returns pointers; a source file that calls
// their methods must include the Qt headers itself.
class QAction;
class QLabel;
class QMdiArea;
class QToolBar;

// Both fields are empty by default, so a frame built without arguments uses the standard places. A
// test can point both elsewhere and so keep away from the user's own data and lock.
struct MainFrameOptions {
    // Empty: Brelm2024 under the user's data location.
    std::string dataFolder;
    // Empty: the per-user runtime lock.
    std::string lockPath;
};

// The program's only top-level window: menus, the two toolbars, the status
// bar, the start-up and exit sequences. The documents and folders live in
// the document set it owns.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Command ids of the menus and toolbars.
    enum Command : int {
        // A plain enum over int, so an id converts by itself to the int that action, enableCommand
        // and setCommandHandler take. Ids serve as map keys, so each value must be unique; the
        // list isn't in numerical order, so search for a number before adding it.
        ID_FILE_BROWSE = 32798,
        ID_APP_EXIT = 57665,
        ID_COMPANYINFORMATION = 32773,
        ID_MATERIALDATABASE = 32775,
        ID_SYSTEMDATABASE = 32786,
        ID_CUSTOMERDATABASE = 32776,
        ID_DATABASE_SYSTEMINTEGRITYCHECK = 32825,
        ID_DATABASE_UPDATECHECK = 32856,
        ID_ORDERS_ADDNEWWORKORDER = 32769,
        ID_ORDERS_LOADWORKORDER = 32770,
        ID_ORDERS_VIEWWORKORDER = 32771,
        ID_ORDERS_DELETEWORKORDER = 32772,
        ID_ORDERSMANAGEMENT_COPYORDERFROMARCHIVE = 32811,
        ID_ORDERSMANAGEMENT_ARCHIVESELECTEDORDERS = 32816,
        ID_ORDERSMANAGEMENT_SETSWITCHORDERFOLDERPATH = 32836,
        ID_ORDERSMANAGEMENT_SWITCHORDERFOLDER = 32835,
        ID_ORDERSMANAGEMENT_SELECTDIFFERENTORDERFOLDER = 32837,
        ID_ORDERSMANAGEMENT_BACKUPFOLDERS = 32850,
        ID_ORDERSMANAGEMENT_OPENBACKUPFOLDERPATH = 32852,
        ID_ORDERSMANAGEMENT_RESTOREORDERFILE = 32857,
        ID_LIBRARY_REPORTPARAMETERS = 32795,
        ID_LIBRARY_VIEWLIBRARY = 32796,
        ID_LIBRARY_RULESDATABASE = 32797,
        ID_LIBRARY_LENGTHRULESDATABASE = 32799,
        ID_LIBRARY_GLASSRULESDATABASE = 32827,
        ID_LIBRARY_MATERIALREPLACEMENTRULES = 32840,
        ID_LIBRARY_BALANCERULESDATABASE = 32842,
        ID_LIBRARY_STYLELENGTHRULESDATABASE = 32848,
        ID_LIBRARY_LENGTHADJONLENGTHRULESDATABASE = 32854,
        ID_LIBRARY_NOTESLISTDATABASE = 32858,
        ID_TOOLS_CALCULATOR = 32779,
        ID_TOOLS_NOTEPAD = 32780,
        ID_TOOLS_EXCELREPORT = 32829,
        ID_APP_ABOUT = 57664,
        ID_HELP_GENERALNOTES = 32821,
        // The report commands travel as these same numbers in commandTriggered, so a receiver
        // compares against this enum.
        ID_REPORTS_CUTTINGDETAILS = 32781,
        ID_REPORTS_GLASS = 32783,
        ID_REPORTS_QUOTATION = 32803,
        ID_REPORTS_SALES = 32801,
        ID_REPORTS_INDDETAIL = 32804,
        ID_REPORTS_DELIVERY = 32808,
        ID_REPORTS_WORKORDERCONCISE = 32810,
        ID_REPORTS_UVALUE = 32813,
        ID_REPORTS_UVALUEINDV = 32814,
        ID_REPORTS_UVALUEPIC = 32815,
        ID_REPORTS_MERGEQUOTATION = 32817,
        ID_REPORTS_GGIANGLASS = 32818,
        ID_REPORTS_INDGLASS = 32819,
        ID_REPORTS_GLASSLABEL = 32820,
        ID_REPORTS_FDEXCEL = 32826,
    };
    // Distinct values, so that code given just an int, as OnTimer is, can tell the two timers
    // apart.
    enum TimerId : int { kStartupChecksTimer = 55, kTitleTimer = 65 };

    // Taken by value with a default, so the caller's options needn't outlive the call. explicit
    // stops an options object from turning into a window by accident.
    explicit CMainFrame(MainFrameOptions options = {}, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Bars, the single-instance guard, the About box and the data-folder
    // start-up. False when the program must end (nothing more may run).
    bool OnCreate();

    // These three return references to members of the frame, so what they give is valid only while
    // the frame lives. They are not const, unlike the forwarding methods below.
    DocumentSet& docs() { return m_docs; }
    DocumentLookups& lookups() { return m_lookups; }
    kernel::Kernel& kernel() { return m_kernel; }

    // The look-ups and the kernel operations, offered under their own names
    // as other parts of the program expect them on the main frame.
#define BRELM_FORWARD(target, name)                                                                         \
    template <class... A>                                                                                  \
    decltype(auto) name(A&&... a) const {                                                                  \
        return target.name(std::forward<A>(a)...);                                                         \
    }
    // Each line makes a const template of the same name: frame.GetItemDesc(x) becomes
    // m_lookups.GetItemDesc(x). Arguments are forwarded unchanged, and decltype(auto) keeps the
    // exact return type, so a reference stays a reference. Through a const method m_lookups is
    // const, so only its const methods can be forwarded; the kernel is mutable and has no such
    // limit. A braced list can't be passed this way, as its type can't be deduced.
    BRELM_FORWARD(m_lookups, BreakAddressLines)
    BRELM_FORWARD(m_lookups, CopySysObValToT9Ob)
    BRELM_FORWARD(m_lookups, GetCategorySystemCount)
    BRELM_FORWARD(m_lookups, GetColouredMaterial)
    BRELM_FORWARD(m_lookups, GetColouredMaterialCode)
    BRELM_FORWARD(m_lookups, GetColouredMaterialDesc)
    BRELM_FORWARD(m_lookups, GetDefaultMatInPieceAnswer)
    BRELM_FORWARD(m_lookups, GetDoorObject)
    BRELM_FORWARD(m_lookups, GetDoorSystemObject)
    BRELM_FORWARD(m_lookups, GetDoorSystemObjectFromDispName)
    BRELM_FORWARD(m_lookups, GetFDSystemObject)
    BRELM_FORWARD(m_lookups, GetFirstDoorSystemName)
    BRELM_FORWARD(m_lookups, GetGlassCategory)
    BRELM_FORWARD(m_lookups, GetGlassCodeDesc)
    BRELM_FORWARD(m_lookups, GetGlassRuleCategoryObject)
    BRELM_FORWARD(m_lookups, GetGlassRuleObject)
    BRELM_FORWARD(m_lookups, GetGlassUG)
    BRELM_FORWARD(m_lookups, GetItemDesc)
    BRELM_FORWARD(m_lookups, GetLengthObject)
    BRELM_FORWARD(m_lookups, GetMaterialDisplayCategory)
    BRELM_FORWARD(m_lookups, GetMaterialObject)
    BRELM_FORWARD(m_lookups, GetMaterialWeight)
    BRELM_FORWARD(m_lookups, GetNonNotReqdAnswer)
    BRELM_FORWARD(m_lookups, GetPSystemObject)
    BRELM_FORWARD(m_lookups, GetSGSystemObject)
    BRELM_FORWARD(m_lookups, GetSystemCategory)
    BRELM_FORWARD(m_lookups, GetSystemObject)
    BRELM_FORWARD(m_lookups, GetSystemObjectFromDispName)
    BRELM_FORWARD(m_lookups, GetUVObject)
    BRELM_FORWARD(m_lookups, GetVSSystemObject)
    BRELM_FORWARD(m_lookups, ReplaceNewLine)
    BRELM_FORWARD(m_lookups, StyleLengthCategoryExist)
    BRELM_FORWARD(m_kernel, CheckTransomeNeighboursForFG)
    BRELM_FORWARD(m_kernel, GetDoorStyle)
    BRELM_FORWARD(m_kernel, GetFDCutArray)
    BRELM_FORWARD(m_kernel, GetFDGlassBottomHeight)
    BRELM_FORWARD(m_kernel, GetFDGlassHeight)
    BRELM_FORWARD(m_kernel, GetFDGlassTopHeight)
    BRELM_FORWARD(m_kernel, GetFDGlassWidth)
    BRELM_FORWARD(m_kernel, GetFDLenType)
    BRELM_FORWARD(m_kernel, GetFDMRailThicknessOfLenType)
    BRELM_FORWARD(m_kernel, GetFDMidRailWidth)
    BRELM_FORWARD(m_kernel, GetFDPanelHeight)
    BRELM_FORWARD(m_kernel, GetFDPanelWidth)
    BRELM_FORWARD(m_kernel, GetFDStylesArray)
    BRELM_FORWARD(m_kernel, GetFDThicknessOfLenType)
    BRELM_FORWARD(m_kernel, GetFDThicknessOfLenTypeAdj)
    BRELM_FORWARD(m_kernel, GetFDoorBMP)
    BRELM_FORWARD(m_kernel, GetOrderNumOfItems)
    BRELM_FORWARD(m_kernel, GetPCutArray)
    BRELM_FORWARD(m_kernel, GetPDefEqualGlassWidth)
    BRELM_FORWARD(m_kernel, GetPDefMullionWFL)
    BRELM_FORWARD(m_kernel, GetPGlassHeight)
    BRELM_FORWARD(m_kernel, GetPGlassHeightFixed)
    BRELM_FORWARD(m_kernel, GetPLenType)
    BRELM_FORWARD(m_kernel, GetPPanelHeight)
    BRELM_FORWARD(m_kernel, GetPPanelRailWidth)
    BRELM_FORWARD(m_kernel, GetPPanelWidth)
    BRELM_FORWARD(m_kernel, GetPStylesArray)
    BRELM_FORWARD(m_kernel, GetPThicknessOfLenType)
    BRELM_FORWARD(m_kernel, GetPThicknessOfLenTypeAdj)
    BRELM_FORWARD(m_kernel, GetPatioBMP)
    BRELM_FORWARD(m_kernel, GetPicture)
    BRELM_FORWARD(m_kernel, GetSGCutArray)
    BRELM_FORWARD(m_kernel, GetSGDefEqualGlassWidth)
    BRELM_FORWARD(m_kernel, GetSGDefMullionWFL)
    BRELM_FORWARD(m_kernel, GetSGGlassHeight)
    BRELM_FORWARD(m_kernel, GetSGLenType)
    BRELM_FORWARD(m_kernel, GetSGPanelHeight)
    BRELM_FORWARD(m_kernel, GetSGPanelWidth)
    BRELM_FORWARD(m_kernel, GetSGStylesArray)
    BRELM_FORWARD(m_kernel, GetSGThicknessOfLenType)
    BRELM_FORWARD(m_kernel, GetSGThicknessOfLenTypeAdj)
    BRELM_FORWARD(m_kernel, GetSecGlzBMP)
    BRELM_FORWARD(m_kernel, GetVSEqualGlassDropHeight)
    BRELM_FORWARD(m_kernel, GetVSEqualVisibleGlassHeight)
    BRELM_FORWARD(m_kernel, GetVSGlassHeight)
    BRELM_FORWARD(m_kernel, GetVSGlassWidth)
    BRELM_FORWARD(m_kernel, GetVSPanelHeight)
    BRELM_FORWARD(m_kernel, GetVSPanelWeight)
    BRELM_FORWARD(m_kernel, GetVSPanelWidth)
    BRELM_FORWARD(m_kernel, GetVSStylesArray)
    BRELM_FORWARD(m_kernel, GetVerSldrBMP)
    BRELM_FORWARD(m_kernel, Round)
    BRELM_FORWARD(m_kernel, AddFDMatOfLenType)
    BRELM_FORWARD(m_kernel, AddFDMaterialLength)
    BRELM_FORWARD(m_kernel, AddFDMaterialPieces)
    BRELM_FORWARD(m_kernel, AddFDMidRailMaterial)
    BRELM_FORWARD(m_kernel, AddFDPanelMaterial)
    BRELM_FORWARD(m_kernel, AddPIndvMaterialLength)
    BRELM_FORWARD(m_kernel, AddPMatOfLenType)
    BRELM_FORWARD(m_kernel, AddPMaterialLength)
    BRELM_FORWARD(m_kernel, AddPMaterialPieces)
    BRELM_FORWARD(m_kernel, AddPPanelMaterial)
    BRELM_FORWARD(m_kernel, AddSGIndvMaterialLength)
    BRELM_FORWARD(m_kernel, AddSGMatOfLenType)
    BRELM_FORWARD(m_kernel, AddSGMaterialLength)
    BRELM_FORWARD(m_kernel, AddSGMaterialPieces)
    BRELM_FORWARD(m_kernel, AddSGPanelMaterial)
    BRELM_FORWARD(m_kernel, AddVSMaterialLength)
    BRELM_FORWARD(m_kernel, AddVSMaterialPieces)
    BRELM_FORWARD(m_kernel, AddVSPanelMaterial)
    BRELM_FORWARD(m_kernel, AddWMaterialLength)
#undef BRELM_FORWARD

    QMdiArea* mdiArea() const { return m_pMdiArea; }
    // The pointers behind these accessors start as null, so they are of use only once the bars
    // have been created.
    QToolBar* topToolBar() const { return m_pTopToolBar; }
    QToolBar* reportToolBar() const { return m_pReportToolBar; }
    // The action of a command id, for menus, toolbars and tests.
    QAction* action(int commandId) const;
    // Enables a command whose dialog has arrived.
    void enableCommand(int commandId, bool enabled = true);
    // The dialogs of the menu commands live in the folders above the shell,
    // which register their commands here; registering enables the command.
    using CommandHandler = std::function<void()>;
    // The handler is taken by value, so the frame has its own copy of the function. Anything a
    // lambda captures by reference must still live when the user chooses the command.
    void setCommandHandler(int commandId, CommandHandler handler);

    void SetGeneralTitle();
    void OnFileBrowse();
    void GetBrowseFolder();
    void OnTimer(int id);
    // The frame's own timer host, handed out by reference so that other code can use it without
    // owning it.
    ui::TimerHost& timers() { return m_timers; }

    // Runs once: saves unless forbidden, then closes the documents.
    void ExitSequence();

    // The release date and the build stamp give the same day in two formats, so change them
    // together. Being const members, they are fixed for the life of the frame.
    const std::string m_strReleaseDate = "03-Feb-2024";
    const std::string m_strBuildStamp = "20240203";
    // Public state with no accessor: the text starts empty and the flag at 0, and code outside the
    // class can read and change both.
    std::string m_strIntegrityReport;
    std::int32_t m_nIntegrityReportFlag = 0;
    std::string m_strCurrentArchiveFolder;

signals:
    // Emitted when a command the frame does not handle itself is chosen
    // (the report commands go to the application object).
    void commandTriggered(int commandId);

protected:
    // Qt calls this when the window is asked to close, whether by the user or by a call to
    // close(). Accepting or ignoring the event decides whether the window goes.
    void closeEvent(QCloseEvent* event) override;

private:
    bool createBars();
    void buildMenus();
    // Takes the id along with the text and look of the entry, and returns the action so that the
    // caller can go on using it.
    QAction* addCommand(QMenu* menu, int id, const QString& text, const QString& iconLabel, QRgb colour);
    void onCommand(int id);

    MainFrameOptions m_options;
    // Must stay above m_lookups, which is built from it. Members are constructed in the order of
    // declaration and destroyed in reverse, so the kernel goes first, then the look-ups, and the
    // documents outlast both.
    DocumentSet m_docs;
    // Moving this above m_docs would hand the look-ups a document set that hasn't been constructed
    // yet.
    DocumentLookups m_lookups{m_docs};
    // Declared after the look-ups it is built on.
    mutable kernel::Kernel m_kernel{m_lookups};
    // Held as a member, so the guard exists as long as the frame does.
    platform::SingleInstanceGuard m_instance;
    // Declared after the documents, look-ups and kernel, so it is destroyed before them.
    ui::TimerHost m_timers;
    // These three start as null so that the accessors return a testable value before the widgets
    // exist.
    QMdiArea* m_pMdiArea = nullptr;
    QToolBar* m_pTopToolBar = nullptr;
    QToolBar* m_pReportToolBar = nullptr;
    // Both maps use the command id as key. operator[] would add an empty entry for an unknown id,
    // a null action here or an empty function below, and calling an empty std::function throws;
    // look up with find where an id may be missing.
    std::map<int, QAction*> m_actions;
    std::map<int, CommandHandler> m_handlers;
    // Goes with the rule that ExitSequence runs once; it starts false in a new frame.
    bool m_exited = false;
};
