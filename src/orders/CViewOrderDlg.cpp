/*
 * Lists the items of the current order, windows and four other product kinds, and lets the user
 * add, open, copy and delete them. Rows hold text only: a handler takes type and number from a
 * selected row and looks the item up again in the order's map for that kind. Changes to items end
 * in FillList, which rebuilds the rows and also remembers the first window, whose parameters seed
 * new windows and doors. Added items take the next number of their kind's counter, which is raised
 * only once the dialogs before it were accepted. Closing goes through OnOK, which writes the order
 * file unless saving is off.
 */
#include "orders/CViewOrderDlg.h"

#include <filesystem>

#include <QPushButton>

#include "app/materials/MaterialDialogs.h"
#include "designer/dialogs/CBasicParamDlg.h"
#include "designer/dialogs/CViewLibraryDlg.h"
#include "designer/dialogs/OpenDesigner.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "orders/CNewOrderDlg.h"
#include "orders/OrderTransfer.h"
#include "orders/sheets/ProductOrderSheet.h"
#include "orders/sheets/ProductStylePicker.h"
#include "platform/files/PathNames.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CSystemObject.h"
#include "records/KeyWalk.h"
#include "records/T9PaneEntry.h"
#include "ui_CViewOrderDlg.h"

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

// FillList builds its cells in this order, so a column added or moved here must be moved there
// too. Type and Ref No matter most: together they are how the handlers find the item behind a row.
constexpr ColumnDef kColumns[] = {
    {"Type", 50},   {"Ref No", 50},    {"Width", 75},        {"Height", 75},
    {"Qty", 45},    {"System", 150},   {"Door System", 150}, {"Cill", 45},
    {"Colour", 60}, {"Reference", 90}, {"Door Type", 90},
};

// Both the text shown in the Type column and the value the handlers compare with. The other kinds
// use the literals "FD", "SG", "VS" and "P", which must stay the same in FillList, openItem,
// addItem, copying and deleting.
constexpr const char* kWindowType = "SF-Win";

// Makes map keys as well as cell texts, so item 5 is stored under "5" and its row shows the same
// text, which can be passed straight to Lookup.
std::string number(std::int64_t n) {
    return platform::Format("%lld", static_cast<long long>(n));
}

std::string cillText(std::int32_t thickness, const std::string& material) {
    // A thickness of 1 or less counts as no cill and shows "N"; from 2 upwards the material is
    // shown.
    return thickness > 1 ? material : std::string("N");
}

// <order folder><name>.bmp, found as written or in another letter case.
std::optional<std::string> orderPicture(const std::string& folder, const std::string& name) {
    // An empty name must not reach the search, where it would stand for a file called just ".bmp".
    if (name.empty())
        return std::nullopt;
    // The name goes through cleanFileName here just as it does when OnAddFromLibrary writes the
    // file; the two must agree or the picture is not found again.
    return platform::files::findFileNoCase(folder, platform::files::cleanFileName(name) + ".bmp");
}

void removeOrderPicture(const std::string& folder, const std::string& name) {
    // A picture that does not exist is simply skipped, and the error code overload keeps a failed
    // removal from throwing, so deleting an item goes on regardless.
    if (const std::optional<std::string> path = orderPicture(folder, name)) {
        std::error_code ec;
        std::filesystem::remove(*path, ec);
    }
}

// A new design's basic parameters from the order's first window.
void takeBasicParameters(CT9Object& d, const CT9Object& first, bool forDoor) {
    d.m_nCillThk = first.m_nCillThk;
    d.m_nLeftAddOn = first.m_nLeftAddOn;
    d.m_nRightAddOn = first.m_nRightAddOn;
    d.m_nTopAddOn = first.m_nTopAddOn;
    d.m_nVentRebateChanger = first.m_nVentRebateChanger;
    // For a door these four values are left as the new design has them.
    if (!forDoor) {
        d.m_nDummyVent = first.m_nDummyVent;
        d.m_nZTransom = first.m_nZTransom;
        d.m_strHandleColour = first.m_strHandleColour;
        d.m_strHingeColour = first.m_strHingeColour;
    }
    d.m_strSystem = first.m_strSystem;
    d.m_strAddOnMaterial = first.m_strAddOnMaterial;
    d.m_strCillMaterial = first.m_strCillMaterial;
    d.m_nAddOnThk = first.m_nAddOnThk;
    d.m_strColour = first.m_strColour;
    d.m_strSpareText = first.m_strSpareText;
    d.m_strSpareText2 = first.m_strSpareText2;
    d.m_dSpare1 = first.m_dSpare1;
    d.m_dSpare2 = first.m_dSpare2;
    d.m_dCillWidthAdd = first.m_dCillWidthAdd;
    d.m_dMinGlassArea = first.m_dMinGlassArea;
    d.m_strOrderNotes = first.m_strOrderNotes;
    d.m_strDefFixedGlass = first.m_strDefFixedGlass;
    d.m_strDefVentGlass = first.m_strDefVentGlass;
    // The quantity is never inherited: a first window with quantity 6 still gives a new design
    // with quantity 1. Width and height are not taken over either; the callers set them.
    d.m_nQuantity = 1;
}

// The first window's answers and material questions, for a design of its
// system; a trickle vent is not taken over.
void takeAnswers(CT9Object& d, const CT9Object& first) {
    d.m_oGenAnsList = first.m_oGenAnsList;
    d.m_oVentAnsList = first.m_oVentAnsList;
    d.m_oOuterAnsList = first.m_oOuterAnsList;
    d.m_oInPieceQuestList.RemoveAll();
    d.m_oInPieceQuestList.copyFrom(first.m_oInPieceQuestList);
    d.m_oInLenQuestList.RemoveAll();
    d.m_oInLenQuestList.copyFrom(first.m_oInLenQuestList);
    // Only the entries of the new design's piece list with exactly this question are reset; the
    // other copied answers stay as the first window has them.
    for (const auto& entry : d.m_oInPieceQuestList)
        if (entry.value->m_strQuestion == "Trickle Vent") {
            entry.value->m_strAnswers = "Not Required";
            entry.value->m_nQuantity = 0;
        }
}

} // namespace

CViewOrderDlg::CViewOrderDlg(DocumentSet& docs, DocumentLookups& lookups, kernel::Kernel& kernel,
                             QWidget* parent)
    : CDialog("CViewOrderDlg", parent), m_ui(std::make_unique<Ui::CViewOrderDlg>()), m_docs(docs),
      m_lookups(lookups), m_kernel(kernel) {
    // setupUi must run before the lines below, which only keep shortcuts to the widgets it
    // creates.
    m_ui->setupUi(this);
    m_pList = m_ui->itemList;
    m_pAddFromLibButton = m_ui->addFromLibButton;
    m_pAddDoorButton = m_ui->addDoorButton;
    m_pAddFDoorButton = m_ui->addFDoorButton;
    m_pAddVSliderButton = m_ui->addVSliderButton;
    m_pAddHSliderButton = m_ui->addHSliderButton;
    m_pAddPatioButton = m_ui->addPatioButton;
    m_pViewButton = m_ui->viewButton;
    m_pCopyButton = m_ui->copyButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pSendButton = m_ui->sendButton;
    m_pNotesButton = m_ui->notesButton;
    m_pAddMaterialButton = m_ui->addMaterialButton;
    m_pExtMaterialButton = m_ui->extMaterialButton;
    m_pSaveCloseButton = m_ui->saveCloseButton;
    m_pCloseButton = m_ui->closeButton;
    m_pList->setMultipleSelection(true);

    // Wires a button to a member function without parameters. OnAddFromLibrary takes a category
    // and so is connected through lambdas of its own.
    const auto on = [this](QPushButton* b, auto handler) {
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    connect(m_pAddFromLibButton, &QPushButton::clicked, this, [this] { OnAddFromLibrary(); });
    // Each of these buttons opens the same library dialog; its text travels through
    // OnAddFromLibrary and ends up as the preset category of the basic parameter dialog.
    const std::pair<QPushButton*, const char*> categories[] = {
        {m_ui->curtainWallButton, "Curtain Wall"},
        {m_ui->sgButton, "SG"},
        {m_ui->shopfrontButton, "Shopfront"},
        {m_ui->zSpecialButton, "Z Special case"},
        {m_ui->verdaneButton, "Verdane I"},
        {m_ui->verdaneSlimButton, "Verdane I Slim Outer"},
        {m_ui->rb7Button, "RB7"},
        {m_ui->topSwingButton, "Top Swing"},
    };
    for (const auto& [button, category] : categories) {
        // The lambda outlives this loop, so it captures its own string by value.
        const std::string c = category;
        connect(button, &QPushButton::clicked, this, [this, c] { OnAddFromLibrary(c); });
    }
    on(m_pAddDoorButton, &CViewOrderDlg::OnBnClickedAddDoorBtn);
    on(m_pAddFDoorButton, &CViewOrderDlg::OnBnClickedAddFDoorBtn);
    on(m_pAddVSliderButton, &CViewOrderDlg::OnBnClickedAddVerSldrBtn);
    on(m_pAddHSliderButton, &CViewOrderDlg::OnBnClickedAddSecGlzBtn);
    on(m_pAddPatioButton, &CViewOrderDlg::OnBnClickedAddPatioBtn);
    on(m_pViewButton, &CViewOrderDlg::OnViewbtn);
    on(m_pCopyButton, &CViewOrderDlg::OnClickedCopyBtn);
    on(m_pDeleteButton, &CViewOrderDlg::OnDeletebtn);
    on(m_pSendButton, &CViewOrderDlg::OnBnClickedSendToSwitch);
    on(m_pNotesButton, &CViewOrderDlg::OnBnClickedOrderNotes);
    on(m_pAddMaterialButton, &CViewOrderDlg::OnBnClickedAddMaterial);
    on(m_pExtMaterialButton, &CViewOrderDlg::OnBnClickedExtMaterial);
    connectOk(m_pSaveCloseButton);
    connectCancel(m_pCloseButton);
}

CViewOrderDlg::~CViewOrderDlg() = default;

COrderObject* CViewOrderDlg::currentOrder() const {
    // The result is null when no order file is open, when no order is current, or when the current
    // number is not in the map. The map owns the order, so callers fetch the pointer anew in each
    // handler and do not keep it.
    if (!m_docs.m_pOrderDoc || m_docs.m_pOrderDoc->m_strCurrentOrderNo.empty())
        return nullptr;
    return m_docs.m_pOrderDoc->m_oOrderMap.Lookup(m_docs.m_pOrderDoc->m_strCurrentOrderNo);
}

COrderObject* CViewOrderDlg::orderForAdding() const {
    COrderObject* order = currentOrder();
    // The adding handlers tell the user why nothing happens, while the other handlers return
    // silently when there is no order.
    if (!order)
        ui::prompter().message("Order not found.!!!");
    return order;
}

bool CViewOrderDlg::OnInitDialog() {
    for (const ColumnDef& c : kColumns)
        m_pList->addColumn(c.heading, c.width);
    // Without a current order there is nothing to list, so the dialog closes itself through
    // OnCancel. The return value only belongs to the initialisation and does not report the
    // failure.
    if (!m_docs.m_pOrderDoc || m_docs.m_pOrderDoc->m_strCurrentOrderNo.empty()) {
        ui::prompter().message("Load the Order First.!!!");
        OnCancel();
        return true;
    }
    FillList();
    return true;
}

void CViewOrderDlg::FillList() {
    m_pList->removeAllRows();
    // Cleared together with the rows, so that the key of a deleted window or of another order
    // cannot remain. It stays empty when the order has no windows, and new designs then start
    // without inherited parameters.
    m_strFirstWindow.clear();
    COrderObject* order = currentOrder();
    if (!order) {
        updateTitle();
        return;
    }
    const auto addRow = [this](std::vector<std::string> cells) {
        m_pList->insertRow(m_pList->rowCount(), cells);
    };
    records::forEachInKeyOrder(order->m_oWindowMap, [&](const std::string& key, CT9Object& d) {
        // Only the first call finds the string empty, so it keeps the first window in key order,
        // the same one that heads the list.
        if (m_strFirstWindow.empty())
            m_strFirstWindow = key;
        std::string doorType;
        // A door style is shown only for a design that consists of a single pane which is a door;
        // a door among several panes leaves the cell empty.
        if (d.m_nPaneCount == 1 && d.m_oFrozenPanes[0].paneType() == records::kPaneDoor)
            doorType = m_kernel.GetDoorStyle(static_cast<std::int16_t>(d.m_oFrozenPanes[0].doorStyle()));
        addRow({kWindowType, key, number(d.m_nWidth), number(d.m_nHeight), number(d.m_nQuantity),
                d.m_strSystem, m_lookups.GetFirstDoorSystemName(d),
                cillText(d.m_nCillThk, d.m_strCillMaterial), d.m_strColour, d.m_strReference, doorType});
    });
    // Adds the rows of one product kind, with a "-" row before them if the list already has rows.
    // Two windows and one patio thus give four rows: two windows, "-", and the patio. Row numbers
    // are therefore not item numbers, and the handlers must cope with a "-" type, which matches
    // none of their branches.
    const auto addKind = [&](const auto& map, const char* type) {
        if (map.empty())
            return;
        if (m_pList->rowCount() > 0)
            addRow({"-"});
        records::forEachInKeyOrder(map, [&](const std::string& key, const auto& item) {
            addRow({type, key, number(item.m_nWidth), number(item.m_nHeight), number(item.m_nQuantity),
                    item.m_strSystem, "", cillText(item.m_nCillThk, item.m_strCillMaterial), item.m_strColour,
                    item.m_strReference, ""});
        });
    };
    addKind(order->m_oFoldingDoorMap, "FD");
    addKind(order->m_oSecGlzMap, "SG");
    addKind(order->m_oVerSldrMap, "VS");
    addKind(order->m_oPatioMap, "P");
    updateTitle();
}

void CViewOrderDlg::updateTitle() {
    const COrderObject* order = currentOrder();
    if (!order)
        return;
    // The total adds up quantities, in 64 bits, while the figures in brackets count entries. Two
    // windows with quantities 3 and 2 give "Total Items : 5" and "Window = 2".
    std::int64_t total = 0;
    const auto sum = [&total](const auto& map) {
        for (const auto& entry : map)
            total += entry.value->m_nQuantity;
    };
    sum(order->m_oWindowMap);
    sum(order->m_oFoldingDoorMap);
    sum(order->m_oSecGlzMap);
    sum(order->m_oVerSldrMap);
    sum(order->m_oPatioMap);
    // The casts are needed because the arguments are passed on by format: %lld expects a long long
    // and %d an int, not the size type of the maps.
    setWindowTitle(platform::fromAnsi(platform::Format(
        "View Order Dialog - Order No : %s - Customer : %s, Total Items : %lld (Window = %d, Folding Door = "
        "%d, "
        "Sec Glazing = %d, Ver Slider = %d, Patio = %d)",
        m_docs.m_pOrderDoc->m_strCurrentOrderNo.c_str(), order->m_strCustomer.c_str(),
        static_cast<long long>(total), static_cast<int>(order->m_oWindowMap.size()),
        static_cast<int>(order->m_oFoldingDoorMap.size()), static_cast<int>(order->m_oSecGlzMap.size()),
        static_cast<int>(order->m_oVerSldrMap.size()), static_cast<int>(order->m_oPatioMap.size()))));
}

void CViewOrderDlg::selectLastRow(const std::string& type) {
    // Searches from the end, so it finds the last listed row of the type, and leaves the selection
    // alone if there is none.
    for (int r = m_pList->rowCount() - 1; r >= 0; --r)
        if (m_pList->itemText(r, kTypeColumn) == type) {
            // The list allows several selected rows, so the old ones are released first. View and
            // Copy act on the first selected row and would otherwise take an earlier one.
            for (const int s : m_pList->selectedRows())
                m_pList->selectRow(s, false);
            m_pList->selectRow(r);
            m_pList->ensureRowVisible(r);
            return;
        }
}

void CViewOrderDlg::openDesign(const std::string& key, bool addDoor) {
    COrderObject* order = currentOrder();
    CT9Object* design = order ? order->m_oWindowMap.Lookup(key) : nullptr;
    if (!design)
        return;
    // The designer works on the stored design itself, by reference, so nothing has to be put back
    // into the map. The list is refilled afterwards because size, system or colour may have
    // changed.
    designer::openDesigner(m_docs, m_lookups, *order, *design, key, this, addDoor);
    FillList();
    // The design stays chosen in the refilled list.
    for (int r = 0; r < m_pList->rowCount(); ++r)
        if (m_pList->itemText(r, kTypeColumn) == kWindowType && m_pList->itemText(r, kRefColumn) == key) {
            // Type and number are compared together, because each kind counts for itself: window 1
            // and folding door 1 can be in the same order.
            m_pList->selectRow(r);
            m_pList->ensureRowVisible(r);
        }
}

void CViewOrderDlg::OnAddFromLibrary(const std::string& category) {
    COrderObject* order = orderForAdding();
    if (!order)
        return;
    std::string code;
    {
        CViewLibraryDlg library(m_docs, /*choose=*/true, this);
        if (library.DoModal() != ui::IDOK)
            return;
        code = library.m_strCode;
    }
    // A leading 'D' selects the default library and is not part of the key: "D000012" looks up
    // "000012" there. Any other code is looked up in the user's library by its first six
    // characters, so "000012-A" also becomes "000012". An empty code counts as the second case.
    const bool standard = !code.empty() && code[0] == 'D';
    const CLibraryDoc* doc = standard ? m_docs.m_pDefLibraryDoc.get() : m_docs.m_pLibraryDoc.get();
    const CLibraryObject* source =
        doc ? doc->m_oDesignMap.Lookup(standard ? code.substr(1) : code.substr(0, 6)) : nullptr;
    if (!source)
        return;
    const std::string& libraryFolder = standard ? m_docs.m_strDefLibPath : m_docs.m_strLibraryPath;

    const CT9Object& lib = source->m_oDesign;
    // The design stays outside the order until the end, so each return below drops it and leaves
    // the order unchanged.
    auto design = std::make_unique<CT9Object>();
    CT9Object& d = *design;
    // Only the size, the division into panes and the drawing measures come from the library.
    // System, colours and the like are left to the first window and the parameter dialog.
    d.m_nWidth = lib.m_nWidth;
    d.m_nHeight = lib.m_nHeight;
    d.m_nMullionLines = lib.m_nMullionLines;
    d.m_nTransomLines = lib.m_nTransomLines;
    d.m_nPaneCount = lib.m_nPaneCount;
    d.m_oMullionSegments = lib.m_oMullionSegments;
    d.m_oTransomSegments = lib.m_oTransomSegments;
    d.m_oBoundPanes = lib.m_oBoundPanes;
    d.m_rcLibFrame = lib.m_rcLibFrame;
    d.m_rcLibCill = lib.m_rcLibCill;
    d.m_nDrawWidth = lib.m_nDrawWidth;
    d.m_nDrawHeight = lib.m_nDrawHeight;
    d.m_nDrawHeightNoCill = lib.m_nDrawHeightNoCill;
    d.m_nFrozen = 0;
    // The number is worked out here because the picture names need it, but the counter is raised
    // only later, so cancelling uses up no number. Adding in 64 bits keeps the sum itself from
    // overflowing.
    const std::int64_t item = std::int64_t{order->m_nWindowCounter} + 1;
    const std::string& orderNo = m_docs.m_pOrderDoc->m_strCurrentOrderNo;
    // For order "120" with its counter at 4, the names are "BMP120-5" and "BMPRA120-5". They are
    // stored without folder or extension.
    d.m_strPicture = platform::Format("BMP%s-%lld", orderNo.c_str(), static_cast<long long>(item));
    d.m_strOutlinePicture = platform::Format("BMPRA%s-%lld", orderNo.c_str(), static_cast<long long>(item));
    const CT9Object* first =
        m_strFirstWindow.empty() ? nullptr : order->m_oWindowMap.Lookup(m_strFirstWindow);
    // Must come before the parameter dialog, so that the dialog opens with the inherited values
    // and the user's choices are not overwritten.
    if (first)
        takeBasicParameters(d, *first, /*forDoor=*/false);

    {
        CBasicParamDlg basic(m_docs, m_lookups, d, this);
        basic.m_strPresetCategory = category;
        if (basic.DoModal() != ui::IDOK)
            return;
    }
    // Compared only after the dialog, which is given the design and may leave another system in
    // it. Answers belong to a system, so they are taken over only when both are the same.
    if (first && first->m_strSystem == d.m_strSystem)
        takeAnswers(d, *first);

    // The library picture stands for both work-order pictures until the
    // designer draws them.
    if (const std::optional<std::string> picture = platform::files::findFileNoCase(
            libraryFolder, platform::files::cleanFileName(source->m_strPicture) + ".bmp")) {
        // The library picture is copied twice, once under each name, replacing an older file. A
        // failed copy is ignored and the design is added all the same. The folder is joined
        // without a separator, so m_strOrderPath has to end with one.
        for (const std::string& name : {d.m_strPicture, d.m_strOutlinePicture}) {
            std::error_code ec;
            std::filesystem::copy_file(*picture,
                                       m_docs.m_strOrderPath + platform::files::cleanFileName(name) + ".bmp",
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }

    // Nothing can be cancelled from here on, so the number is now taken and the design handed to
    // the map, which owns it afterwards. The local reference stays valid only as long as the map
    // keeps the entry.
    order->m_nWindowCounter = static_cast<std::int32_t>(item);
    const std::string key = number(item);
    order->m_oWindowMap.SetAt(key, std::move(design));
    FillList();
    selectLastRow(kWindowType);
    openDesign(key);
}

void CViewOrderDlg::OnBnClickedAddDoorBtn() {
    COrderObject* order = orderForAdding();
    if (!order)
        return;
    // Checked before anything is created, since a door cannot be set up without a system of that
    // category.
    if (m_lookups.GetCategorySystemCount("Door") == 0) {
        ui::prompter().message("System not available.");
        return;
    }
    // A door-sized design of one pane, with no members: the designer works
    // its drawing out when it opens.
    auto design = std::make_unique<CT9Object>();
    CT9Object& d = *design;
    d.m_nWidth = 1200;
    d.m_nHeight = 2100;
    d.m_nMullionLines = 1;
    d.m_nTransomLines = 1;
    d.m_nPaneCount = 1;
    auto pane = d.m_oBoundPanes[0];
    pane.firstColumn() = 0;
    pane.columnEnd() = 2;
    pane.firstRow() = 0;
    pane.rowEnd() = 2;
    d.m_nFrozen = 0;
    const std::int64_t item = std::int64_t{order->m_nWindowCounter} + 1;
    const std::string& orderNo = m_docs.m_pOrderDoc->m_strCurrentOrderNo;
    d.m_strPicture = platform::Format("BMP%s-%lld", orderNo.c_str(), static_cast<long long>(item));
    d.m_strOutlinePicture = platform::Format("BMPRA%s-%lld", orderNo.c_str(), static_cast<long long>(item));
    // The pointer is null for an order without windows; the door then keeps its default parameters
    // and the dialog starts from those.
    if (const CT9Object* first =
            m_strFirstWindow.empty() ? nullptr : order->m_oWindowMap.Lookup(m_strFirstWindow))
        takeBasicParameters(d, *first, /*forDoor=*/true);
    {
        CBasicParamDlg basic(m_docs, m_lookups, d, this);
        basic.m_bDoorOnly = true;
        // The counter is untouched and the door not yet stored, so cancelling discards it along
        // with its unique_ptr.
        if (basic.DoModal() != ui::IDOK) {
            FillList();
            return;
        }
    }
    // Done after the dialog, so that the system looked up is the one the user accepted. If the
    // lookup finds none, the design is stored as it is.
    if (const CSystemObject* system = m_lookups.GetSystemObject(d.m_strSystem))
        m_lookups.CopySysObValToT9Ob(*system, d);
    order->m_nWindowCounter = static_cast<std::int32_t>(item);
    const std::string key = number(item);
    order->m_oWindowMap.SetAt(key, std::move(design));
    FillList();
    selectLastRow(kWindowType);
    openDesign(key, /*addDoor=*/true);
}

void CViewOrderDlg::OnViewbtn() {
    const int row = m_pList->firstSelectedRow();
    // Nothing is selected when the row is negative. With several rows selected only the first is
    // opened.
    if (row < 0)
        return;
    const std::string type = m_pList->itemText(row, kTypeColumn);
    if (type == kWindowType)
        openDesign(m_pList->itemText(row, kRefColumn));
    else
        openItem(type, m_pList->itemText(row, kRefColumn));
}

orders::ItemSheetContext CViewOrderDlg::sheetContext() {
    const COrderObject* order = currentOrder();
    // The document pointer is tested here as well, so the title can be built with empty texts when
    // no file or order is there. The number is copied into a string that lives until the title is
    // formatted.
    const std::string orderNo = m_docs.m_pOrderDoc ? m_docs.m_pOrderDoc->m_strCurrentOrderNo : std::string();
    return orders::ItemSheetContext{
        m_docs, m_lookups, m_kernel,
        platform::Format("Design - Order No : %s - Customer : %s - Order Reference : %s", orderNo.c_str(),
                         order ? order->m_strCustomer.c_str() : "",
                         order ? order->m_strReference.c_str() : ""),
        this};
}

namespace {

// Runs the item's sheet; on OK the edited item replaces the stored one.
template <class Map>
void editStored(const orders::ItemSheetContext& context, Map& map, const std::string& key) {
    // The sheet is given the stored item and returns an edited one, or nothing on cancel, so the
    // map is touched only after OK. SetAt then replaces the old item, and the pointer from Lookup
    // must not be used any more.
    if (const auto* item = map.Lookup(key))
        if (auto edited = orders::ProductOrderSheet::Edit(context, *item))
            map.SetAt(key, std::move(edited));
}

// A new item of the style: on OK it is stored under the next number.
template <class Record, class Map>
bool addNew(const orders::ItemSheetContext& context, Map& map, std::int32_t& counter,
            const std::string& style, const std::string& reference) {
    Record item;
    item.m_strStyleCode = style;
    item.m_strReference = reference;
    // A style that begins with a digit sets the starting width, 1000 for each unit: "3L" starts at
    // 3000. Any other style keeps the record's default width.
    if (!style.empty() && style[0] >= '0' && style[0] <= '9')
        item.m_nWidth = 1000 * (style[0] - '0');
    auto stored = orders::ProductOrderSheet::Edit(context, item);
    // A cancelled sheet returns before the counter is raised, so no number is lost.
    if (!stored)
        return false;
    const std::int64_t next = std::int64_t{counter} + 1;
    counter = static_cast<std::int32_t>(next);
    map.SetAt(number(next), std::move(stored));
    return true;
}

} // namespace

void CViewOrderDlg::openItem(const std::string& type, const std::string& key) {
    COrderObject* order = currentOrder();
    if (!order)
        return;
    const orders::ItemSheetContext context = sheetContext();
    // The type decides the map, and through it the record type the sheet is opened for. A "-" row
    // falls to the last branch and returns without refilling the list.
    if (type == "FD")
        editStored(context, order->m_oFoldingDoorMap, key);
    else if (type == "SG")
        editStored(context, order->m_oSecGlzMap, key);
    else if (type == "VS")
        editStored(context, order->m_oVerSldrMap, key);
    else if (type == "P")
        editStored(context, order->m_oPatioMap, key);
    else
        return;
    FillList();
}

void CViewOrderDlg::addItem(orders::ItemProduct product) {
    COrderObject* order = orderForAdding();
    if (!order)
        return;
    // Vertical sliders have no style picker; their one style is fixed here.
    std::string style = "VS";
    if (product != orders::ItemProduct::VerSldr) {
        orders::ProductStylePicker picker(product, m_docs, m_kernel, this);
        if (picker.DoModal() != ui::IDOK)
            return;
        style = picker.m_strCode;
    }
    const orders::ItemSheetContext context = sheetContext();
    bool added = false;
    std::string type;
    // Each case joins a record type with its own map and counter, which must belong together. The
    // reference starts as prefix and style, so "3L" gives "FD:3L" for a folding door; a vertical
    // slider gets plain "VS".
    switch (product) {
    case orders::ItemProduct::FoldingDoor:
        type = "FD";
        added = addNew<CFoldingDoorOrderObject>(context, order->m_oFoldingDoorMap,
                                                order->m_nFoldingDoorCounter, style, "FD:" + style);
        break;
    case orders::ItemProduct::SecGlz:
        type = "SG";
        added = addNew<CSecGlzOrderObject>(context, order->m_oSecGlzMap, order->m_nSecGlzCounter, style,
                                           "SG:" + style);
        break;
    case orders::ItemProduct::Patio:
        type = "P";
        added = addNew<CPatioOrderObject>(context, order->m_oPatioMap, order->m_nPatioCounter, style,
                                          "P:" + style);
        break;
    case orders::ItemProduct::VerSldr:
        type = "VS";
        added =
            addNew<CVerSldrOrderObject>(context, order->m_oVerSldrMap, order->m_nVerSldrCounter, style, "VS");
        break;
    }
    if (!added)
        return;
    FillList();
    selectLastRow(type);
}

void CViewOrderDlg::OnBnClickedAddFDoorBtn() {
    addItem(orders::ItemProduct::FoldingDoor);
}

void CViewOrderDlg::OnBnClickedAddSecGlzBtn() {
    addItem(orders::ItemProduct::SecGlz);
}

void CViewOrderDlg::OnBnClickedAddPatioBtn() {
    addItem(orders::ItemProduct::Patio);
}

void CViewOrderDlg::OnBnClickedAddVerSldrBtn() {
    addItem(orders::ItemProduct::VerSldr);
}

void CViewOrderDlg::OnClickedCopyBtn() {
    COrderObject* order = currentOrder();
    const int row = m_pList->firstSelectedRow();
    if (!order || row < 0)
        return;
    const std::string type = m_pList->itemText(row, kTypeColumn);
    const std::string key = m_pList->itemText(row, kRefColumn);
    // Copies the item under the next number of its kind: with the counter at 7, a copy of item 2
    // becomes "8". An empty result means the key was not in the map, and then the counter stays as
    // it was. The copy is complete before SetAt runs, so changes to the map cannot disturb the
    // source.
    const auto copyInto = [&](auto& map, std::int32_t& counter, auto&& copy) -> std::string {
        const auto* item = map.Lookup(key);
        if (!item)
            return {};
        const std::int64_t next = std::int64_t{counter} + 1;
        counter = static_cast<std::int32_t>(next);
        const std::string newKey = number(next);
        map.SetAt(newKey, copy(*item, static_cast<std::int32_t>(next)));
        return newKey;
    };
    // The parameter is a const reference, so decay_t is needed to get the record type that
    // make_unique creates.
    const auto plain = [](const auto& item, std::int32_t) {
        return std::make_unique<std::decay_t<decltype(item)>>(item);
    };
    std::string newKey;
    if (type == kWindowType)
        newKey = copyInto(order->m_oWindowMap, order->m_nWindowCounter,
                          [this](const CT9Object& d, std::int32_t n) {
                              // A window cannot use the plain copy: its constructor is given the
                              // new number and the order folder as well, since a window's picture
                              // names carry its number.
                              return std::make_unique<CT9Object>(d, n, m_docs.m_strOrderPath,
                                                                 /*itemMode=*/true, std::string());
                          });
    else if (type == "FD")
        newKey = copyInto(order->m_oFoldingDoorMap, order->m_nFoldingDoorCounter, plain);
    else if (type == "SG")
        newKey = copyInto(order->m_oSecGlzMap, order->m_nSecGlzCounter, plain);
    else if (type == "VS")
        newKey = copyInto(order->m_oVerSldrMap, order->m_nVerSldrCounter, plain);
    else if (type == "P")
        newKey = copyInto(order->m_oPatioMap, order->m_nPatioCounter, plain);
    // Also reached with a "-" row, for which no branch above applies.
    if (newKey.empty())
        return;
    FillList();
    selectLastRow(type);
    if (type == kWindowType)
        openDesign(newKey);
    else
        openItem(type, newKey);
}

void CViewOrderDlg::OnDeletebtn() {
    COrderObject* order = currentOrder();
    // The indices are read once and stay valid through the loop, because only the maps change
    // there; the list is refilled after the last row.
    const std::vector<int> rows = m_pList->selectedRows();
    if (!order || rows.empty())
        return;
    if (!ui::prompter().askYesNo("Are you sure ?"))
        return;
    for (const int row : rows) {
        const std::string type = m_pList->itemText(row, kTypeColumn);
        const std::string key = m_pList->itemText(row, kRefColumn);
        if (type == kWindowType) {
            // The pictures go first, because their names are stored in the design and RemoveKey
            // destroys it. The other kinds have no picture files to remove here.
            if (const CT9Object* d = order->m_oWindowMap.Lookup(key)) {
                removeOrderPicture(m_docs.m_strOrderPath, d->m_strPicture);
                removeOrderPicture(m_docs.m_strOrderPath, d->m_strOutlinePicture);
            }
            order->m_oWindowMap.RemoveKey(key);
        } else if (type == "FD") {
            order->m_oFoldingDoorMap.RemoveKey(key);
        } else if (type == "SG") {
            order->m_oSecGlzMap.RemoveKey(key);
        } else if (type == "VS") {
            order->m_oVerSldrMap.RemoveKey(key);
        } else if (type == "P") {
            order->m_oPatioMap.RemoveKey(key);
        }
    }
    ui::prompter().message("Deleted.!!");
    FillList();
}

void CViewOrderDlg::OnBnClickedOrderNotes() {
    COrderObject* order = currentOrder();
    if (!order)
        return;
    CNewOrderDlg dlg(m_docs, this);
    // Makes the dialog keep the order's own date instead of showing today's.
    dlg.m_bEdit = true;
    dlg.m_strCustomerName = order->m_strCustomer;
    dlg.m_strAddress = order->m_strAddress;
    dlg.m_strTelephone = order->m_strTelephone;
    dlg.m_strReference = order->m_strReference;
    dlg.m_strStatus = order->m_strStatus;
    dlg.m_strCustomerNote = order->m_strCustomerNote;
    dlg.m_strSupplierNote = order->m_strSupplierNote;
    dlg.m_strOrderNo = m_docs.m_pOrderDoc->m_strCurrentOrderNo;
    dlg.m_strDate = order->m_strDate;
    if (dlg.DoModal() != ui::IDOK)
        return;
    // Written back only after OK. Number and date are left out, as the dialog does not return
    // edits to them; the order's key in the map thus stays the same.
    order->m_strCustomer = dlg.m_strCustomerName;
    order->m_strAddress = dlg.m_strAddress;
    order->m_strTelephone = dlg.m_strTelephone;
    order->m_strCustomerNote = dlg.m_strCustomerNote;
    order->m_strSupplierNote = dlg.m_strSupplierNote;
    order->m_strReference = dlg.m_strReference;
    order->m_strStatus = dlg.m_strStatus;
    // Refilling also renews the window title, which shows the customer name.
    FillList();
}

void CViewOrderDlg::OnBnClickedAddMaterial() {
    if (COrderObject* order = currentOrder())
        OpenOrderAdditionalMaterials(m_docs, *order, this);
}

void CViewOrderDlg::OnBnClickedExtMaterial() {
    if (COrderObject* order = currentOrder())
        OpenExternalMaterials(m_docs, *order, this);
}

void CViewOrderDlg::OnBnClickedSendToSwitch() {
    if (!currentOrder())
        return;
    // The open file is written first, so that the sent order is also safe
    // where it came from.
    if (!m_docs.WriteOrderDocument())
        return;
    // The dialog closes only when the order was sent; otherwise it stays open with the order still
    // listed.
    if (orders::SendOrderToSwitch(m_docs, m_docs.m_pOrderDoc->m_strCurrentOrderNo, /*withTransferNote=*/false,
                                  this))
        OnOK();
}

void CViewOrderDlg::OnOK() {
    // OnCancel ends here too, so the flag lets only the first call through: a second one arriving
    // while the dialog closes neither writes the file nor closes again.
    if (m_bClosing)
        return;
    m_bClosing = true;
    // With noSave set, the dialog closes without writing, and the changes remain only in the open
    // document.
    if (m_docs.m_pOrderDoc && !m_docs.noSave())
        m_docs.WriteOrderDocument();
    CDialog::OnOK();
}

void CViewOrderDlg::OnCancel() {
    // Every way of leaving writes the order file.
    OnOK();
}
