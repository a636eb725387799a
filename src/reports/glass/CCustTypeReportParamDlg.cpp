/*
 * Moves customer type records between the system document's map, a list and a row of edit fields.
 * OnInitDialog fills the combo boxes and then the list; a click loads a row into the fields, Add
 * and Update write the fields back into the list, and OnOK rebuilds the map from the rows. One
 * index order ties these together: position 0 is the text field, position i + 1 is combo box i,
 * and the same position is the list column. The combo boxes need their entries before setFields
 * runs, because it finds values by their text.
 */
#include "reports/glass/CCustTypeReportParamDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CColourReportParamObject.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"
#include "ui_CCustTypeReportParamDlg.h"

namespace {

constexpr const char* kNoAdjustment = "+000";
constexpr const char* kNoSetupCharge = "NO";

// A combo box with nothing selected still counts as filled when fields() supplies a kept unlisted
// value for it.
bool allFilled(const CCustTypeReportParamDlg::Fields& values) {
    return std::none_of(values.begin(), values.end(), [](const std::string& v) { return v.empty(); });
}

// The order must match the list columns, which OnOK reads back by number.
CCustTypeReportParamDlg::Fields fieldsOf(const CColourReportParamObject& type) {
    return {type.m_strCustType,   type.m_strSetupCharge, type.m_strLenPriceAdj,
            type.m_strPcPriceAdj, type.m_strLabPriceAdj, type.m_strGlassPriceAdj};
}

} // namespace

CCustTypeReportParamDlg::CCustTypeReportParamDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CCustTypeReportParamDlg", parent), m_ui(std::make_unique<Ui::CCustTypeReportParamDlg>()),
      m_docs(docs) {
    m_ui->setupUi(this);
    m_pCustTypeList = m_ui->custTypeList;
    m_pCustTypeEdit = m_ui->custTypeEdit;
    m_pSetupChargeCombo = m_ui->setupChargeCombo;
    m_pLenPriceAdjCombo = m_ui->lenPriceAdjCombo;
    m_pPcPriceAdjCombo = m_ui->pcPriceAdjCombo;
    m_pLabPriceAdjCombo = m_ui->labPriceAdjCombo;
    m_pGlassPriceAdjCombo = m_ui->glassPriceAdjCombo;
    m_pAddButton = m_ui->addButton;
    m_pUpdateButton = m_ui->updateButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pOkButton = m_ui->okButton;

    m_pCustTypeList->addColumn("Customer Type", 140);
    for (const char* heading : {"Setup Surcharge", "Length Price Adj%", "Piece Price Adj%",
                                "Labour Price Adj%", "Glass Price Adj%"})
        m_pCustTypeList->addColumn(heading, 130);
    m_pCustTypeList->setMultipleSelection(true);

    connectOk(m_pOkButton);
    connect(m_pCustTypeList, &QTreeWidget::itemClicked, this, [this] { OnNMClickCustTypeList(); });
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnBnClickedAddbtn(); });
    connect(m_pUpdateButton, &QPushButton::clicked, this, [this] { OnBnClickedUpdatebtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnBnClickedDeletebtn(); });
}

// Defined here because the header only forward-declares the Ui class, and the unique_ptr needs the
// complete type to delete it.
CCustTypeReportParamDlg::~CCustTypeReportParamDlg() = default;

// Entry i belongs to position i + 1 of Fields and to m_unlisted[i], so a change of order here
// would shift values between columns.
std::array<QComboBox*, 5> CCustTypeReportParamDlg::choices() const {
    return {m_pSetupChargeCombo, m_pLenPriceAdjCombo, m_pPcPriceAdjCombo, m_pLabPriceAdjCombo,
            m_pGlassPriceAdjCombo};
}

bool CCustTypeReportParamDlg::OnInitDialog() {
    m_pSetupChargeCombo->addItem(QStringLiteral("YES"));
    m_pSetupChargeCombo->addItem(QStringLiteral("NO"));
    for (int i = -100; i <= 100; ++i) {
        // The width of four includes the sign: -100 gives "-100", -5 gives "-005" and 5 gives
        // "+005".
        const QString text = platform::fromAnsi(platform::Format("%+04d", i));
        for (QComboBox* list :
             {m_pLenPriceAdjCombo, m_pPcPriceAdjCombo, m_pLabPriceAdjCombo, m_pGlassPriceAdjCombo})
            list->addItem(text);
    }
    // Qt selects the first entry added to an empty combo box, so without this the fields would
    // start at "YES" and "-100".
    ResetFields();

    // Without a system document the list starts empty, and OnOK stores nothing.
    if (m_docs.m_pSystemDoc)
        records::forEachInKeyOrder(
            m_docs.m_pSystemDoc->m_oCustTypeParamMap,
            [this](const std::string&, const CColourReportParamObject& type) {
                const Fields values = fieldsOf(type);
                m_pCustTypeList->insertRow(m_pCustTypeList->rowCount(), {values.begin(), values.end()});
            });
    return CDialog::OnInitDialog();
}

CCustTypeReportParamDlg::Fields CCustTypeReportParamDlg::fields() const {
    Fields values;
    values[0] = platform::toAnsi(m_pCustTypeEdit->text());
    const auto lists = choices();
    // Index -1 means that the loaded value had no entry. A stored length adjustment of "0" sits in
    // m_unlisted[1] and comes back as values[2]; once the user picks an entry, that entry wins.
    for (std::size_t i = 0; i < lists.size(); ++i)
        values[i + 1] =
            lists[i]->currentIndex() >= 0 ? platform::toAnsi(lists[i]->currentText()) : m_unlisted[i];
    return values;
}

void CCustTypeReportParamDlg::setFields(const Fields& values) {
    m_pCustTypeEdit->setText(platform::fromAnsi(values[0]));
    const auto lists = choices();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const int index = lists[i]->findText(platform::fromAnsi(values[i + 1]), Qt::MatchExactly);
        lists[i]->setCurrentIndex(index);
        // A value that is found clears the slot, so nothing stays behind from a row loaded
        // earlier.
        m_unlisted[i] = index < 0 ? values[i + 1] : std::string();
    }
}

void CCustTypeReportParamDlg::ResetFields() {
    // The adjustments start at "+000", the entry the lists hold: a bare "0"
    // would match none of them, and a row stored with it would match none of
    // the report parameters' entries either.
    setFields({"", kNoSetupCharge, kNoAdjustment, kNoAdjustment, kNoAdjustment, kNoAdjustment});
}

void CCustTypeReportParamDlg::OnNMClickCustTypeList() {
    const int row = m_pCustTypeList->firstSelectedRow();
    if (row < 0)
        return;
    Fields values;
    for (std::size_t column = 0; column < values.size(); ++column)
        values[column] = m_pCustTypeList->itemText(row, static_cast<int>(column));
    setFields(values);
}

void CCustTypeReportParamDlg::OnBnClickedAddbtn() {
    const Fields values = fields();
    // An incomplete entry is not added, yet the fields are reset all the same. A customer type
    // already listed gets a further row.
    if (allFilled(values))
        m_pCustTypeList->insertRow(m_pCustTypeList->rowCount(), {values.begin(), values.end()});
    ResetFields();
}

void CCustTypeReportParamDlg::OnBnClickedUpdatebtn() {
    const Fields values = fields();
    // With several rows selected, only the first is updated.
    const int row = m_pCustTypeList->firstSelectedRow();
    if (row < 0) {
        // A complete entry stays in the fields, so that it can still be added.
        if (allFilled(values))
            ui::prompter().message("Nothing to Update.!!!");
        else
            ResetFields();
        return;
    }
    for (std::size_t column = 0; column < values.size(); ++column)
        m_pCustTypeList->setItemText(row, static_cast<int>(column), values[column]);
    ResetFields();
}

void CCustTypeReportParamDlg::OnBnClickedDeletebtn() {
    // The reverse walk runs bottom up only if these rows come in ascending order. With rows 1 and
    // 3, removing 3 first leaves 1 in place. With no selection only the fields are reset.
    const std::vector<int> rows = m_pCustTypeList->selectedRows();
    // Bottom up, so that the rows still to go keep their numbers.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_pCustTypeList->removeRow(*it);
    ResetFields();
}

// Only list rows are stored; an entry still in the fields and not added is dropped.
void CCustTypeReportParamDlg::OnOK() {
    if (CSystemDoc* system = m_docs.m_pSystemDoc.get()) {
        system->m_oCustTypeParamMap.RemoveAll();
        // Keys are numbered afresh in row order. If the middle of three rows was deleted, the
        // remaining two become "1" and "2", and the counter ends at 2, equal to the last key.
        system->m_nCustTypeParamCounter = 0;
        for (int row = 0; row < m_pCustTypeList->rowCount(); ++row) {
            auto type = std::make_unique<CColourReportParamObject>();
            type->m_strCustType = m_pCustTypeList->itemText(row, 0);
            type->m_strSetupCharge = m_pCustTypeList->itemText(row, 1);
            type->m_strLenPriceAdj = m_pCustTypeList->itemText(row, 2);
            type->m_strPcPriceAdj = m_pCustTypeList->itemText(row, 3);
            type->m_strLabPriceAdj = m_pCustTypeList->itemText(row, 4);
            type->m_strGlassPriceAdj = m_pCustTypeList->itemText(row, 5);
            ++system->m_nCustTypeParamCounter;
            system->m_oCustTypeParamMap.SetAt(platform::Format("%d", system->m_nCustTypeParamCounter),
                                              std::move(type));
        }
    }
    CDialog::OnOK();
}
