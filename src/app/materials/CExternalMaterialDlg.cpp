/*
 * Edits two item lists in list controls that serve as the working copy. OnInitDialog() fills them
 * from the order's map and the system document's map, the buttons change rows only, and
 * OnBnClickedOk() rebuilds the maps from the cell texts. Typed values reach a row through
 * readFields(), which parses and may refuse them, and writeRow(); a new row must also pass
 * valid(). Both lists share add(), update() and removeSelected(), so the handlers differ only in
 * the list and in whether a category is required.
 */
#include "app/materials/CExternalMaterialDlg.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"
#include "ui_CExternalMaterialDlg.h"

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

// The order must match CExternalMaterialDlg::Column, since cells are read and written by those
// indices: "Qty" stands fourth because kColQty is 3. rowTexts() depends on the same order.
constexpr ColumnDef kColumns[] = {{"Code", 130}, {"Description", 270}, {"Category", 130},
                                  {"Qty", 130},  {"Unit", 130},        {"Price", 130}};

void addColumns(ui::CListCtrl& list) {
    list.setMultipleSelection(true);
    for (const ColumnDef& c : kColumns)
        list.addColumn(c.heading, c.width);
}

std::string text(const QLineEdit& edit) {
    return platform::toAnsi(edit.text());
}

std::vector<std::string> rowTexts(const COrderMaterialObject& m) {
    return {m.m_strCode,     m.m_strDescription,
            m.m_strCategory, platform::Format("%d", m.m_nQtyOrLength),
            m.m_strUnit,     platform::Format("%.2f", m.m_dPrice)};
}

// Appends without clearing, so calling it twice on the same list would double its rows;
// OnInitDialog() calls it once for each.
void fillList(ui::CListCtrl& list, const platform::RecordMap<COrderMaterialObject>& map) {
    records::forEachInKeyOrder(map, [&](const std::string&, const COrderMaterialObject& m) {
        list.insertRow(list.rowCount(), rowTexts(m));
    });
}

// Rebuilds the map from the rows, so deleted rows vanish and the keys have no gaps: if the second
// of three rows was removed, the result is "1" and "2" with the counter at 2. Prices come back as
// the cell shows them, with two decimals, so a record's 12.3456 returns as 12.35.
void storeList(const ui::CListCtrl& list, platform::RecordMap<COrderMaterialObject>& map,
               std::int32_t& counter) {
    map.RemoveAll();
    counter = 0;
    for (int r = 0; r < list.rowCount(); ++r) {
        auto m = std::make_unique<COrderMaterialObject>();
        m->m_strCode = list.itemText(r, CExternalMaterialDlg::kColCode);
        m->m_strDescription = list.itemText(r, CExternalMaterialDlg::kColDescription);
        m->m_strCategory = list.itemText(r, CExternalMaterialDlg::kColCategory);
        // The cells hold what this dialog or the record wrote.
        m->m_nQtyOrLength =
            platform::parseInteger(list.itemText(r, CExternalMaterialDlg::kColQty), INT32_MIN, INT32_MAX)
                .value.value_or(0);
        m->m_strUnit = list.itemText(r, CExternalMaterialDlg::kColUnit);
        m->m_dPrice =
            platform::parseNumber(list.itemText(r, CExternalMaterialDlg::kColPrice), -DBL_MAX, DBL_MAX)
                .value.value_or(0.0);
        // Counted up before use, so the first key is "1" and the counter ends as the last key
        // given out.
        ++counter;
        map.SetAt(platform::Format("%d", counter), std::move(m));
    }
}

// A quantity or price beyond these is a typing slip.
constexpr std::int32_t kMaxQty = 100000;
// Both limits apply to typed fields only. storeList() parses with the full range of the type, so a
// quantity of 250000 already in a record survives opening the dialog and pressing OK.
constexpr double kMaxPrice = 1000000.0;

} // namespace

// setupUi() has to run first, because it creates the widgets that the member pointers are then
// taken from.
CExternalMaterialDlg::CExternalMaterialDlg(DocumentSet& docs, COrderObject& order, QWidget* parent)
    : CDialog("CExternalMaterialDlg", parent), m_ui(std::make_unique<Ui::CExternalMaterialDlg>()),
      m_docs(docs), m_order(order) {
    m_ui->setupUi(this);
    m_pOrderList = m_ui->orderList;
    m_pCommonList = m_ui->commonList;
    m_pCategoryCombo = m_ui->categoryCombo;
    m_pCodeEdit = m_ui->codeEdit;
    m_pDescriptionEdit = m_ui->descriptionEdit;
    m_pCategoryEdit = m_ui->categoryEdit;
    m_pQtyEdit = m_ui->qtyEdit;
    m_pUnitEdit = m_ui->unitEdit;
    m_pPriceEdit = m_ui->priceEdit;
    m_pAddButton = m_ui->addButton;
    m_pUpdateButton = m_ui->updateButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pOkButton = m_ui->okButton;
    m_pDefAddButton = m_ui->defAddButton;
    m_pDefUpdateButton = m_ui->defUpdateButton;
    m_pDefDeleteButton = m_ui->defDeleteButton;
    m_pSortButton = m_ui->sortButton;

    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnBnClickedAddbtn(); });
    connect(m_pUpdateButton, &QPushButton::clicked, this, [this] { OnBnClickedUpdatebtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnBnClickedDeletebtn(); });
    connect(m_pDefAddButton, &QPushButton::clicked, this, [this] { OnBnClickedDefAddBtn(); });
    connect(m_pDefUpdateButton, &QPushButton::clicked, this, [this] { OnBnClickedDefUpdateBtn(); });
    connect(m_pDefDeleteButton, &QPushButton::clicked, this, [this] { OnBnClickedDefDelBtn(); });
    connect(m_pSortButton, &QPushButton::clicked, this, [this] { OnBnClickedSortButton(); });
    connect(m_pOkButton, &QPushButton::clicked, this, [this] { OnBnClickedOk(); });
    // itemClicked comes from mouse clicks, so moving the selection with the keyboard leaves the
    // fields as they were.
    connect(m_pOrderList, &QTreeWidget::itemClicked, this, [this] { OnNMClickOrderList(); });
    connect(m_pCommonList, &QTreeWidget::itemClicked, this, [this] { OnNMClickCommonList(); });
}

// Defined here because the header only declares Ui::CExternalMaterialDlg, and unique_ptr needs the
// complete type to delete it.
CExternalMaterialDlg::~CExternalMaterialDlg() = default;

bool CExternalMaterialDlg::OnInitDialog() {
    addColumns(*m_pOrderList);
    addColumns(*m_pCommonList);
    fillList(*m_pOrderList, m_order.m_oExtMatMap);
    // Without a system document the common list starts empty, and OnBnClickedOk() does not store
    // it.
    if (m_docs.m_pSystemDoc)
        fillList(*m_pCommonList, m_docs.m_pSystemDoc->m_oStdExtMatMap);

    m_pCategoryCombo->clear();
    m_pCategoryCombo->addItem(QStringLiteral("DEFAULT"));
    for (int r = 0; r < m_pCommonList->rowCount(); ++r) {
        const QString category = platform::fromAnsi(m_pCommonList->itemText(r, kColCategory));
        // MatchFixedString alone ignores case. With MatchCaseSensitive, "Seal" and "seal" become
        // two entries, in line with the exact comparison in OnBnClickedSortButton().
        if (!category.isEmpty() &&
            m_pCategoryCombo->findText(category, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
            m_pCategoryCombo->addItem(category);
    }
    m_pCategoryCombo->setCurrentIndex(0);
    resetFields();
    return CDialog::OnInitDialog();
}

// Quantity is checked before price and the first problem ends the loop, so at most one message
// appears per press. The offending text is focused and selected, ready to be retyped.
std::optional<CExternalMaterialDlg::Fields> CExternalMaterialDlg::readFields(bool overwriting) {
    Fields f;
    f.code = text(*m_pCodeEdit);
    f.description = text(*m_pDescriptionEdit);
    f.category = text(*m_pCategoryEdit);
    f.unit = text(*m_pUnitEdit);
    // For a new entry, below the range or no number reads 0: the entry is
    // then silently incomplete. Above it is a slip worth a word, and so is
    // anything out of range that would overwrite a row.
    const auto qty = platform::parseInteger(text(*m_pQtyEdit), 1, kMaxQty);
    const auto price = platform::parseNumber(text(*m_pPriceEdit), 0.0, kMaxPrice);
    for (const auto& [problem, message, edit] : {std::tuple{qty.problem, qty.message, m_pQtyEdit},
                                                 std::tuple{price.problem, price.message, m_pPriceEdit}}) {
        if (problem == platform::NumberProblem::AboveRange ||
            (overwriting && problem != platform::NumberProblem::None)) {
            ui::prompter().message(message);
            edit->setFocus();
            edit->selectAll();
            return std::nullopt;
        }
    }
    f.qty = qty.value.value_or(0);
    f.price = price.value.value_or(0.0);
    return f;
}

// A price of 0 is within the range readFields() accepts but is not a complete entry here. The
// common list passes needCategory as true; the order's list takes rows without a category.
bool CExternalMaterialDlg::valid(const Fields& f, bool needCategory) {
    return !f.code.empty() && !f.description.empty() && !f.unit.empty() && f.qty > 0 && f.price > 0.0 &&
           (!needCategory || !f.category.empty());
}

// These defaults do not pass valid(), as the description is empty and the price is 0, so pressing
// Add straight after a reset adds no row.
void CExternalMaterialDlg::resetFields() {
    m_pCodeEdit->setText(QStringLiteral("S1"));
    m_pDescriptionEdit->clear();
    m_pCategoryEdit->clear();
    m_pQtyEdit->setText(QStringLiteral("1"));
    m_pUnitEdit->setText(QStringLiteral("No"));
    m_pPriceEdit->setText(QStringLiteral("0.0"));
}

void CExternalMaterialDlg::writeRow(ui::CListCtrl& list, int row, const Fields& f) {
    list.setItemText(row, kColCode, f.code);
    list.setItemText(row, kColDescription, f.description);
    list.setItemText(row, kColCategory, f.category);
    list.setItemText(row, kColQty, platform::Format("%d", f.qty));
    list.setItemText(row, kColUnit, f.unit);
    list.setItemText(row, kColPrice, platform::Format("%.2f", f.price));
}

// Two kinds of bad input end differently. A quantity of 100001 is reported and the fields stay for
// correction; an entry that is merely incomplete, such as one with no description, adds nothing
// and the fields are reset.
void CExternalMaterialDlg::add(ui::CListCtrl& list, bool needCategory) {
    const std::optional<Fields> read = readFields(false);
    if (!read)
        return;
    if (valid(*read, needCategory))
        writeRow(list, list.insertRow(list.rowCount()), *read);
    resetFields();
}

// The row is looked up before the fields are read because it decides how strict readFields() is:
// with a row to overwrite, any number problem stops the update.
void CExternalMaterialDlg::update(ui::CListCtrl& list, bool needCategory) {
    const int row = list.firstSelectedRow();
    const std::optional<Fields> read = readFields(row >= 0);
    if (!read)
        return;
    const Fields& f = *read;
    if (row >= 0) {
        writeRow(list, row, f);
    } else if (valid(f, needCategory)) {
        // Returns before resetFields(), so a complete entry typed without a selected row is kept
        // and can still be added with Add.
        ui::prompter().message("Nothing to Update.!!!");
        return;
    }
    resetFields();
}

void CExternalMaterialDlg::removeSelected(ui::CListCtrl& list) {
    const std::vector<int> rows = list.selectedRows();
    // Goes from the back so that the remaining indices stay right: with rows 1 and 3 selected,
    // removing 1 first would turn row 3 into row 2.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        list.removeRow(*it);
    resetFields();
}

// Takes the first selected row, which with several selected need not be the clicked one. update()
// writes to the same firstSelectedRow(), so the fields shown belong to the row it will overwrite.
void CExternalMaterialDlg::copyRowToFields(const ui::CListCtrl& list) {
    const int row = list.firstSelectedRow();
    if (row < 0)
        return;
    m_pCodeEdit->setText(platform::fromAnsi(list.itemText(row, kColCode)));
    m_pDescriptionEdit->setText(platform::fromAnsi(list.itemText(row, kColDescription)));
    m_pCategoryEdit->setText(platform::fromAnsi(list.itemText(row, kColCategory)));
    m_pQtyEdit->setText(platform::fromAnsi(list.itemText(row, kColQty)));
    m_pUnitEdit->setText(platform::fromAnsi(list.itemText(row, kColUnit)));
    m_pPriceEdit->setText(platform::fromAnsi(list.itemText(row, kColPrice)));
}

void CExternalMaterialDlg::OnBnClickedAddbtn() {
    add(*m_pOrderList, false);
}

void CExternalMaterialDlg::OnBnClickedUpdatebtn() {
    update(*m_pOrderList, false);
}

void CExternalMaterialDlg::OnBnClickedDeletebtn() {
    removeSelected(*m_pOrderList);
}

void CExternalMaterialDlg::OnBnClickedDefAddBtn() {
    add(*m_pCommonList, true);
}

void CExternalMaterialDlg::OnBnClickedDefUpdateBtn() {
    update(*m_pCommonList, true);
}

void CExternalMaterialDlg::OnBnClickedDefDelBtn() {
    removeSelected(*m_pCommonList);
}

void CExternalMaterialDlg::OnBnClickedSortButton() {
    const std::string category = platform::toAnsi(m_pCategoryCombo->currentText());
    if (category.empty())
        return;
    // The rows as they stand, so that entries added since opening are kept.
    std::vector<std::string> categories;
    // The comparator gets row numbers, so it looks them up in this copy of the categories and does
    // not read the list while it is being reordered.
    for (int r = 0; r < m_pCommonList->rowCount(); ++r)
        categories.push_back(m_pCommonList->itemText(r, kColCategory));
    // True only if a is in the category and b is not; two rows of the same group compare as equal,
    // which keeps this a valid ordering. "DEFAULT" has no special treatment: if no row has that
    // text as its category, no row is placed before another.
    m_pCommonList->sortRows([&](int a, int b) {
        return (categories[static_cast<std::size_t>(a)] == category) &&
               (categories[static_cast<std::size_t>(b)] != category);
    });
}

void CExternalMaterialDlg::OnNMClickOrderList() {
    copyRowToFields(*m_pOrderList);
}

void CExternalMaterialDlg::OnNMClickCommonList() {
    copyRowToFields(*m_pCommonList);
}

// Only rows are stored. Text still in the fields that was not put into a list with Add or Update
// is dropped.
void CExternalMaterialDlg::OnBnClickedOk() {
    storeList(*m_pOrderList, m_order.m_oExtMatMap, m_order.m_nExtMatCounter);
    if (m_docs.m_pSystemDoc)
        storeList(*m_pCommonList, m_docs.m_pSystemDoc->m_oStdExtMatMap,
                  m_docs.m_pSystemDoc->m_nStdExtMatCounter);
    EndDialog(ui::IDOK);
}
