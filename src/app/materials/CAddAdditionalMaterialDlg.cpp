/*
 * Lets the user build two lists of additional materials, one by length and one by pieces, for a
 * design or an order. OnInitDialog fills the lists from the target's record maps, the add buttons
 * append rows from the picker, and OnOK rebuilds the maps from the rows. The rows are thus the
 * working copy, and the maps stay as they were until OK. The mode and the matching design or order
 * pointer must be set before the dialog is initialised.
 */
#include "app/materials/CAddAdditionalMaterialDlg.h"

#include <cstdint>
#include <optional>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "ui_CAddAdditionalMaterialDlg.h"

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

// The order must agree with the cells appendRow inserts and with the column indices OnOK reads.
// The BMP column has width 0 and is hidden, but it carries the picture name from the picker to the
// stored record.
constexpr ColumnDef kLenColumns[] = {{"Material Name", 90}, {"Length", 45}, {"Desc", 100}, {"BMP", 0},
                                     {"Category", 50},      {"EM", 15}};
constexpr ColumnDef kPieceColumns[] = {{"Material Name", 90}, {"Qty", 45}, {"Desc", 100}, {"BMP", 0},
                                       {"Category", 50},      {"EM", 15}};

template <std::size_t N> void addColumns(ui::CListCtrl& list, const ColumnDef (&columns)[N]) {
    list.setMultipleSelection(true);
    list.setIconSize(QSize(32, 32));
    for (const ColumnDef& c : columns) {
        const int col = list.addColumn(c.heading, c.width);
        if (c.width == 0)
            list.setColumnHidden(col, true);
    }
}

// Beyond these a value is a typing slip: a length over a hundred metres, or a
// press that would append thousands of rows.
constexpr std::int32_t kMaxLength = 100000;
// Each unit of a length quantity becomes a row of its own, so this bounds the rows added per
// picked material. A piece quantity stays in a single row.
constexpr std::int32_t kMaxLengthRows = 1000;
constexpr std::int32_t kMaxPieceQty = 100000;

// A quantity or length field. What is below 1, or no number at all, reads 0
// so that the press adds nothing and says nothing; a value above the field's
// limit is said and gives nullopt.
std::optional<std::int32_t> fieldValue(QLineEdit& edit, std::int32_t max) {
    const platform::NumberEntry<std::int32_t> entry =
        platform::parseInteger(platform::toAnsi(edit.text()), 1, max);
    if (entry)
        return entry.value;
    // Anything but a value above the limit becomes 0: "0" and "abc" both end here, while 100001 as
    // a length goes on to the message.
    if (entry.problem != platform::NumberProblem::AboveRange)
        return 0;
    ui::prompter().message(entry.message);
    edit.setFocus();
    edit.selectAll();
    return std::nullopt;
}

// The lists hold only numbers this dialog wrote.
std::int32_t cellValue(const ui::CListCtrl& list, int row, int column) {
    return platform::parseInteger(list.itemText(row, column), INT32_MIN, INT32_MAX).value.value_or(0);
}

void removeSelected(ui::CListCtrl& list) {
    const std::vector<int> rows = list.selectedRows();
    // Last row first, since removing a row moves the later ones up. With rows 1 and 3 selected,
    // removing 1 first would make index 3 mean the former row 4. This relies on selectedRows
    // returning ascending indices.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        list.removeRow(*it);
}

} // namespace

CAddAdditionalMaterialDlg::CAddAdditionalMaterialDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CAddAdditionalMaterialDlg", parent), m_ui(std::make_unique<Ui::CAddAdditionalMaterialDlg>()),
      m_docs(docs) {
    m_ui->setupUi(this);
    m_pPicker = m_ui->picker;
    m_pLenList = m_ui->lenList;
    m_pPieceList = m_ui->pieceList;
    m_pLenQtyEdit = m_ui->lenQtyEdit;
    m_pLengthEdit = m_ui->lengthEdit;
    m_pPieceQtyEdit = m_ui->pieceQtyEdit;
    m_pExtraCheck = m_ui->extraCheck;
    m_pInLenButton = m_ui->inLenButton;
    m_pLenRemoveButton = m_ui->lenRemoveButton;
    m_pInPieceButton = m_ui->inPieceButton;
    m_pPieceRemoveButton = m_ui->pieceRemoveButton;
    m_pOkButton = m_ui->okButton;
    m_pCancelButton = m_ui->cancelButton;

    // The picker is given a raw pointer, so the material document must stay in place for as long
    // as the picker uses it.
    m_pPicker->setMaterials(docs.m_pMaterialDoc.get(), docs.m_strMaterialPath);
    connectOk(m_pOkButton);
    connectCancel(m_pCancelButton);
    connect(m_pInLenButton, &QPushButton::clicked, this, [this] { OnMatInLenBtn(); });
    connect(m_pInPieceButton, &QPushButton::clicked, this, [this] { OnMatInPieceBtn(); });
    connect(m_pLenRemoveButton, &QPushButton::clicked, this, [this] { OnLenremvbtn(); });
    connect(m_pPieceRemoveButton, &QPushButton::clicked, this, [this] { OnQtyremvbtn(); });
    connect(m_pPicker, &CMaterialListPicker::materialClicked, this, [this](int) { OnClickCompleteList(); });
}

// Covers a dialog destroyed without OnOK or OnCancel; after either of them this is a repeated
// release.
CAddAdditionalMaterialDlg::~CAddAdditionalMaterialDlg() {
    releaseIcons();
}

void CAddAdditionalMaterialDlg::setReportMaterials(std::vector<std::string> cutCodes,
                                                   std::vector<std::string> pieceKeys) {
    m_pPicker->setReportMaterials(std::move(cutCodes), std::move(pieceKeys));
}

bool CAddAdditionalMaterialDlg::OnInitDialog() {
    addColumns(*m_pLenList, kLenColumns);
    addColumns(*m_pPieceList, kPieceColumns);

    // Both stay null when the pointer that belongs to the mode is not set, and the lists then
    // start empty.
    const platform::RecordMap<COrderMaterialObject>* inLen = nullptr;
    const platform::RecordMap<COrderMaterialObject>* inPieces = nullptr;
    if (m_nMode == Mode::Design && m_pDesign != nullptr) {
        inLen = &m_pDesign->m_oAddInLenList;
        inPieces = &m_pDesign->m_oAddInPieceList;
    } else if (m_nMode != Mode::Design && m_pOrder != nullptr) {
        inLen = &m_pOrder->m_oAddInLenMap;
        inPieces = &m_pOrder->m_oAddInPieceMap;
    }
    const auto fill = [this](const platform::RecordMap<COrderMaterialObject>* map, ui::CListCtrl& list,
                             platform::bitmap::IconHandleList& icons) {
        if (map == nullptr)
            return;
        records::forEachInKeyOrder(*map, [&](const std::string&, const COrderMaterialObject& m) {
            // The icon is loaded through `icons` itself, so the row is appended with `keep` false
            // and the handle is not added there again.
            CMaterialListPicker::Picked p{m.m_strCode, m.m_strDescription, m.m_strPicture, m.m_strCategory,
                                          icons.load(m_docs.m_strMaterialPath, m.m_strPicture)};
            appendRow(list, icons, p, platform::Format("%d", m.m_nQtyOrLength),
                      platform::Format("%d", m.m_nExtFlag), false);
        });
    };
    fill(inLen, *m_pLenList, m_lenIcons);
    fill(inPieces, *m_pPieceList, m_pieceIcons);

    // The flag has no use for a design: OnOK stores it only for orders.
    if (m_nMode == Mode::Design)
        m_pExtraCheck->hide();
    resetFields();
    return CDialog::OnInitDialog();
}

void CAddAdditionalMaterialDlg::appendRow(ui::CListCtrl& list, platform::bitmap::IconHandleList& icons,
                                          const CMaterialListPicker::Picked& m,
                                          const std::string& qtyOrLength, const std::string& extra,
                                          bool keep) {
    const int row =
        list.insertRow(list.rowCount(), {m.code, qtyOrLength, m.description, m.picture, m.category, extra});
    list.setRowIcon(row, m.icon);
    // The row shares the icon; the list of handles is what gets released.
    if (!m.icon.isNull() && keep)
        icons.add(m.icon);
}

// Quantities start at 1 but the length at 0, so the length button adds nothing until a length is
// typed or a click in the picker supplies one.
void CAddAdditionalMaterialDlg::resetFields() {
    m_pLenQtyEdit->setText(QStringLiteral("1"));
    m_pLengthEdit->setText(QStringLiteral("0"));
    m_pPieceQtyEdit->setText(QStringLiteral("1"));
}

void CAddAdditionalMaterialDlg::OnMatInLenBtn() {
    AddSelectedMaterialToList("OnMatInLenBtn");
}

void CAddAdditionalMaterialDlg::OnMatInPieceBtn() {
    AddSelectedMaterialToList("OnMatInPieceBtn");
}

// The button's name selects the kind: "OnMatInLenBtn" means lengths and any other text means
// pieces. All checks come before the first append, so a refused press leaves the lists and the
// typed values alone.
void CAddAdditionalMaterialDlg::AddSelectedMaterialToList(const std::string& button) {
    const bool inLength = button == "OnMatInLenBtn";
    const auto kind = inLength ? CMaterialListPicker::Kind::InLength : CMaterialListPicker::Kind::InPieces;
    // A material of the other kind is refused without a trace: the fields
    // keep what the user typed for the next pick.
    if (!m_pPicker->acceptsSelected(kind))
        return;
    std::int32_t length = 0;
    std::int32_t lenQty = 0;
    std::int32_t pieceQty = 0;
    if (inLength) {
        // The length is checked before the quantity, so when both are too large only the length is
        // reported.
        const auto lengthValue = fieldValue(*m_pLengthEdit, kMaxLength);
        if (!lengthValue)
            return;
        const auto qtyValue = fieldValue(*m_pLenQtyEdit, kMaxLengthRows);
        if (!qtyValue)
            return;
        length = *lengthValue;
        lenQty = *qtyValue;
        if (length < 1 || lenQty < 1)
            return;
    } else {
        const auto qtyValue = fieldValue(*m_pPieceQtyEdit, kMaxPieceQty);
        if (!qtyValue || *qtyValue < 1)
            return;
        pieceQty = *qtyValue;
    }

    const auto picked = m_pPicker->pickFor(kind);
    for (const CMaterialListPicker::Picked& m : picked) {
        if (inLength) {
            const std::string extra = platform::Format("%d", m_pExtraCheck->isChecked() ? 1 : 0);
            // A quantity of 3 at length 2500 gives three rows of 2500. They share one icon, so
            // only the first row adds its handle to the release list.
            for (std::int32_t i = 0; i < lenQty; ++i)
                appendRow(*m_pLenList, m_lenIcons, m, platform::Format("%d", length), extra, i == 0);
        } else {
            // Pieces carry the flag "0" whatever the check box says; the box applies to lengths
            // alone.
            appendRow(*m_pPieceList, m_pieceIcons, m, platform::Format("%d", pieceQty), "0", true);
        }
    }
    // The check box is not reset, so its state carries over to the next pick.
    resetFields();
}

void CAddAdditionalMaterialDlg::OnLenremvbtn() {
    removeSelected(*m_pLenList);
}

void CAddAdditionalMaterialDlg::OnQtyremvbtn() {
    removeSelected(*m_pPieceList);
}

void CAddAdditionalMaterialDlg::OnClickCompleteList() {
    // Selecting a material replaces any length already typed; without a selection the field is
    // left alone.
    if (m_pPicker->list()->firstSelectedRow() >= 0)
        m_pLengthEdit->setText(platform::fromAnsi(m_pPicker->selectedBarLength()));
}

void CAddAdditionalMaterialDlg::OnOK() {
    platform::RecordMap<COrderMaterialObject>* inLen = nullptr;
    platform::RecordMap<COrderMaterialObject>* inPieces = nullptr;
    std::int32_t* lenCounter = nullptr;
    std::int32_t* pieceCounter = nullptr;
    const bool forOrder = m_nMode != Mode::Design;
    if (!forOrder && m_pDesign != nullptr) {
        inLen = &m_pDesign->m_oAddInLenList;
        inPieces = &m_pDesign->m_oAddInPieceList;
        lenCounter = &m_pDesign->m_nAddInLenCounter;
        pieceCounter = &m_pDesign->m_nAddInPieceCounter;
    } else if (forOrder && m_pOrder != nullptr) {
        inLen = &m_pOrder->m_oAddInLenMap;
        inPieces = &m_pOrder->m_oAddInPieceMap;
        lenCounter = &m_pOrder->m_nAddInLenCounter;
        pieceCounter = &m_pOrder->m_nAddInPieceCounter;
    }
    const auto store = [forOrder](const ui::CListCtrl& list, platform::RecordMap<COrderMaterialObject>& map,
                                  std::int32_t& counter) {
        // The map is rebuilt from nothing and the counter restarts, so keys run from "1" without
        // gaps. If the first of three rows was removed, the other two are stored as "1" and "2",
        // and the counter ends at 2, the last key used.
        map.RemoveAll();
        counter = 0;
        for (int r = 0; r < list.rowCount(); ++r) {
            auto m = std::make_unique<COrderMaterialObject>();
            m->m_strCode = list.itemText(r, kColCode);
            m->m_nQtyOrLength = cellValue(list, r, kColQtyOrLength);
            m->m_strDescription = list.itemText(r, kColDesc);
            m->m_strPicture = list.itemText(r, kColPicture);
            m->m_strCategory = list.itemText(r, kColCategory);
            // Records of a design keep the flag value they were constructed with, whatever the
            // column shows.
            if (forOrder)
                m->m_nExtFlag = cellValue(list, r, kColExtra);
            ++counter;
            map.SetAt(platform::Format("%d", counter), std::move(m));
        }
    };
    // The two maps and two counters are set together above, so testing one pointer covers all
    // four.
    if (inLen != nullptr) {
        store(*m_pLenList, *inLen, *lenCounter);
        store(*m_pPieceList, *inPieces, *pieceCounter);
    }
    // Released only after the rows have been read. The dialog is then ended directly, without
    // going through the base class's OnOK.
    releaseIcons();
    EndDialog(ui::IDOK);
}

void CAddAdditionalMaterialDlg::OnCancel() {
    releaseIcons();
    EndDialog(ui::IDCANCEL);
}

// Frees the handles of the picker and of both lists. It runs from OnOK, OnCancel and the
// destructor, so it must tolerate being called twice. The rows share these icons, so it belongs
// only where the dialog is closing.
void CAddAdditionalMaterialDlg::releaseIcons() {
    m_pPicker->PictureReleaseMemory();
    platform::bitmap::PictureReleaseMemory(m_lenIcons);
    platform::bitmap::PictureReleaseMemory(m_pieceIcons);
}
