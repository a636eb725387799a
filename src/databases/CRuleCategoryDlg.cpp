#include "databases/CRuleCategoryDlg.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/CNotesDlg.h"
#include "app/materials/CMaterialListPicker.h"
#include "databases/NumberField.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CRuleCategoryObject.h"
#include "records/KeyWalk.h"
#include "ui_CRuleCategoryDlg.h"

using databases::RuleFields;
using databases::RuleMaterialRow;

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

constexpr ColumnDef kPieceColumns[] = {
    {"Material Name", 90}, {"Qty", 45}, {"Desc", 105}, {"BMP", 0}, {"Category", 60},
};
constexpr ColumnDef kRuleColumns[] = {
    {"Ref No", 95}, {"Type", 95}, {"Width / Height", 95},
    {"Min", 95},    {"Max", 95},  {"Additional Material", 293},
};

template <std::size_t N> void addColumns(ui::CListCtrl& list, const ColumnDef (&columns)[N]) {
    for (const ColumnDef& c : columns) {
        const int column = list.addColumn(c.heading, c.width);
        if (c.width == 0)
            list.setColumnHidden(column, true);
    }
}

// Beyond this a quantity is a typing slip.
constexpr std::int32_t kMaxPieceQty = 100000;
constexpr std::int32_t kMaxSize = std::numeric_limits<std::int32_t>::max();

std::string number(std::int32_t value) {
    return platform::Format("%ld", static_cast<long>(value));
}

} // namespace

CRuleCategoryDlg::CRuleCategoryDlg(DocumentSet& docs, CRuleCategoryObject& category, QWidget* parent)
    : CDialog("CRuleCategoryDlg", parent), m_ui(std::make_unique<Ui::CRuleCategoryDlg>()), m_docs(docs),
      m_category(category) {
    m_ui->setupUi(this);
    m_pNameEdit = m_ui->nameEdit;
    m_pVentRadio = m_ui->ventRadio;
    m_pOuterRadio = m_ui->outerRadio;
    m_pSingleSelectCheck = m_ui->singleSelectCheck;
    m_pNotesButton = m_ui->notesButton;
    m_pTypeCombo = m_ui->typeCombo;
    m_pWidthRadio = m_ui->widthRadio;
    m_pHeightRadio = m_ui->heightRadio;
    m_pMinEdit = m_ui->minEdit;
    m_pMaxEdit = m_ui->maxEdit;
    m_pWeightEdit = m_ui->weightEdit;
    m_pOtherLabel = m_ui->otherLabel;
    m_pOtherEdit = m_ui->otherEdit;
    m_pPicker = m_ui->picker;
    m_pQtyEdit = m_ui->qtyEdit;
    m_pInPieceButton = m_ui->inPieceButton;
    m_pPieceRemoveButton = m_ui->pieceRemoveButton;
    m_pPieceList = m_ui->pieceList;
    m_pRuleList = m_ui->ruleList;
    m_pAddButton = m_ui->addButton;
    m_pUpdateButton = m_ui->updateButton;
    m_pRemoveButton = m_ui->removeButton;
    m_pSelectButton = m_ui->selectButton;
    m_pDoneButton = m_ui->doneButton;

    m_pPicker->setMaterials(docs.m_pMaterialDoc.get(), docs.m_strMaterialPath);
    for (const char* type : databases::kHungTypes)
        m_pTypeCombo->addItem(QString::fromLatin1(type));

    connectOk(m_pDoneButton);
    connect(m_pVentRadio, &QRadioButton::clicked, this, [this] { OnVentRadio(); });
    connect(m_pOuterRadio, &QRadioButton::clicked, this, [this] { OnOuterRadio(); });
    connect(m_pWidthRadio, &QRadioButton::clicked, this, [this] { OnWidthRadio(); });
    connect(m_pHeightRadio, &QRadioButton::clicked, this, [this] { OnHeightRadio(); });
    connect(m_pNotesButton, &QPushButton::clicked, this, [this] { OnNotesbtn(); });
    connect(m_pSelectButton, &QPushButton::clicked, this, [this] { OnSelectbtn(); });
    connect(m_pInPieceButton, &QPushButton::clicked, this, [this] { OnMatInPieceBtn(); });
    connect(m_pPieceRemoveButton, &QPushButton::clicked, this, [this] { OnQtyremvbtn(); });
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pUpdateButton, &QPushButton::clicked, this, [this] { OnUpdatebtn(); });
    connect(m_pRemoveButton, &QPushButton::clicked, this, [this] { OnRemovebtn(); });
}

CRuleCategoryDlg::~CRuleCategoryDlg() {
    releaseIcons();
}

bool CRuleCategoryDlg::OnInitDialog() {
    m_pPieceList->setIconSize(QSize(32, 32));
    addColumns(*m_pPieceList, kPieceColumns);
    addColumns(*m_pRuleList, kRuleColumns);

    m_pNameEdit->setText(platform::fromAnsi(m_strName));
    const bool outer = m_byKind == databases::kOuterRules;
    (outer ? m_pOuterRadio : m_pVentRadio)->setChecked(true);
    m_pSingleSelectCheck->setChecked(m_bySingleSelect != 0);
    m_pTypeCombo->setEnabled(!outer);
    m_pQtyEdit->setText(QStringLiteral("1"));
    clearRule();
    setLimitFields(!outer);
    FillRuleList();
    return true;
}

void CRuleCategoryDlg::FillRuleList() {
    m_pRuleList->removeAllRows();
    records::forEachInKeyOrder(
        m_category.m_oRuleList, [this](const std::string& key, const CRuleObject& rule) {
            std::string codes;
            records::forEachInKeyOrder(rule.m_oMatList,
                                       [&codes](const std::string&, const COrderMaterialObject& m) {
                                           codes += (codes.empty() ? "" : ", ") + m.m_strCode;
                                       });
            m_pRuleList->insertRow(m_pRuleList->rowCount(),
                                   {key, rule.m_strType, rule.m_nRangeDim == 1 ? "Height" : "Width",
                                    number(rule.m_nRangeMin), number(rule.m_nRangeMax), codes});
        });
}

void CRuleCategoryDlg::setLimitFields(bool open) {
    m_pWeightEdit->setEnabled(open);
    m_pOtherEdit->setEnabled(open);
    if (!open) {
        m_pWeightEdit->setText(QStringLiteral("0"));
        m_pOtherEdit->setText(QStringLiteral("0"));
    }
}

void CRuleCategoryDlg::setRangeDim(std::int16_t dim) {
    (dim == 1 ? m_pHeightRadio : m_pWidthRadio)->setChecked(true);
    m_pOtherLabel->setText(dim == 1 ? QStringLiteral("Max Width : ") : QStringLiteral("Max Height : "));
}

void CRuleCategoryDlg::setRuleFields(const RuleFields& fields) {
    const int type = m_pTypeCombo->findText(platform::fromAnsi(fields.type));
    if (type >= 0)
        m_pTypeCombo->setCurrentIndex(type);
    setRangeDim(fields.rangeDim);
    m_pMinEdit->setText(platform::fromAnsi(number(fields.rangeMin)));
    m_pMaxEdit->setText(platform::fromAnsi(number(fields.rangeMax)));
    m_pWeightEdit->setText(platform::fromAnsi(databases::numberText(fields.maxWeight)));
    m_pOtherEdit->setText(platform::fromAnsi(number(fields.otherDimLimit)));
}

void CRuleCategoryDlg::clearRule() {
    setRuleFields(RuleFields{});
    m_pPieceList->removeAllRows();
    platform::bitmap::PictureReleaseMemory(m_pieceIcons);
    m_strSelectedRule.clear();
}

bool CRuleCategoryDlg::readRuleFields(RuleFields& fields) {
    fields.type = platform::toAnsi(m_pTypeCombo->currentText());
    fields.rangeDim = m_pHeightRadio->isChecked() ? 1 : 0;
    return databases::readInteger(m_pMinEdit, fields.rangeMin, 0, kMaxSize) &&
           databases::readInteger(m_pMaxEdit, fields.rangeMax, 0, kMaxSize) &&
           databases::readDouble(m_pWeightEdit, fields.maxWeight) &&
           databases::readInteger(m_pOtherEdit, fields.otherDimLimit, 0, kMaxSize);
}

std::vector<RuleMaterialRow> CRuleCategoryDlg::pieceRows() const {
    std::vector<RuleMaterialRow> rows;
    for (int r = 0; r < m_pPieceList->rowCount(); ++r) {
        RuleMaterialRow row;
        row.code = m_pPieceList->itemText(r, kPieceCodeColumn);
        // The list holds only quantities this dialog wrote.
        row.quantity =
            platform::parseInteger(m_pPieceList->itemText(r, kPieceQtyColumn), 0, kMaxSize).value.value_or(0);
        row.description = m_pPieceList->itemText(r, kPieceDescColumn);
        row.picture = m_pPieceList->itemText(r, kPiecePictureColumn);
        row.category = m_pPieceList->itemText(r, kPieceCategoryColumn);
        rows.push_back(std::move(row));
    }
    return rows;
}

void CRuleCategoryDlg::OnVentRadio() {
    changeKind(databases::kVentRules);
}

void CRuleCategoryDlg::OnOuterRadio() {
    changeKind(databases::kOuterRules);
}

void CRuleCategoryDlg::changeKind(std::uint8_t wanted) {
    const bool vent = wanted == databases::kVentRules;
    // The limit fields follow the button pressed, even when the change is
    // refused.
    setLimitFields(vent);
    if (const auto refusal = databases::KindChangeRefusal(m_category, m_byKind, wanted)) {
        ui::prompter().message(*refusal);
        (vent ? m_pOuterRadio : m_pVentRadio)->setChecked(true);
        return;
    }
    m_byKind = wanted;
    m_pTypeCombo->setEnabled(vent);
}

void CRuleCategoryDlg::OnWidthRadio() {
    setRangeDim(0);
}

void CRuleCategoryDlg::OnHeightRadio() {
    setRangeDim(1);
}

void CRuleCategoryDlg::OnNotesbtn() {
    CNotesDlg dlg(this);
    dlg.m_strNotes = m_category.m_strNotes;
    if (dlg.DoModal() == ui::IDOK)
        m_category.m_strNotes = dlg.m_strNotes;
}

void CRuleCategoryDlg::OnSelectbtn() {
    const int row = m_pRuleList->firstSelectedRow();
    if (row < 0)
        return;
    const std::string key = m_pRuleList->itemText(row, kRuleRefColumn);
    const CRuleObject* rule = m_category.m_oRuleList.Lookup(key);
    if (!rule)
        return;
    clearRule();
    setRuleFields({rule->m_strType, rule->m_nRangeDim, rule->m_nRangeMin, rule->m_nRangeMax,
                   rule->m_dMaxWeight, rule->m_nOtherDimLimit});
    records::forEachInKeyOrder(rule->m_oMatList, [this](const std::string&, const COrderMaterialObject& m) {
        const int at = m_pPieceList->insertRow(
            m_pPieceList->rowCount(),
            {m.m_strCode, number(m.m_nQtyOrLength), m.m_strDescription, m.m_strPicture, m.m_strCategory});
        m_pPieceList->setRowIcon(at, m_pieceIcons.load(m_docs.m_strMaterialPath, m.m_strPicture));
    });
    m_strSelectedRule = key;
}

void CRuleCategoryDlg::OnMatInPieceBtn() {
    const auto kind = CMaterialListPicker::Kind::InPieces;
    // A material in length is refused without a trace, the quantity kept.
    if (!m_pPicker->acceptsSelected(kind))
        return;
    const platform::NumberEntry<std::int32_t> qty =
        platform::parseInteger(platform::toAnsi(m_pQtyEdit->text()), 1, kMaxPieceQty);
    if (!qty) {
        // Below 1 or no number adds nothing and says nothing.
        if (qty.problem == platform::NumberProblem::AboveRange) {
            ui::prompter().message(qty.message);
            m_pQtyEdit->setFocus();
            m_pQtyEdit->selectAll();
        }
        return;
    }
    for (const CMaterialListPicker::Picked& m : m_pPicker->pickFor(kind)) {
        const int at = m_pPieceList->insertRow(
            m_pPieceList->rowCount(), {m.code, number(*qty.value), m.description, m.picture, m.category});
        m_pPieceList->setRowIcon(at, m.icon);
        if (!m.icon.isNull())
            m_pieceIcons.add(m.icon);
    }
    m_pQtyEdit->setText(QStringLiteral("1"));
}

void CRuleCategoryDlg::OnQtyremvbtn() {
    const int row = m_pPieceList->firstSelectedRow();
    if (row >= 0)
        m_pPieceList->removeRow(row);
}

void CRuleCategoryDlg::OnAddbtn() {
    RuleFields fields;
    if (!readRuleFields(fields))
        return;
    if (!databases::AddRule(m_category, m_byKind, fields, pieceRows()))
        return;
    clearRule();
    FillRuleList();
}

void CRuleCategoryDlg::OnUpdatebtn() {
    if (m_strSelectedRule.empty() || !m_category.m_oRuleList.contains(m_strSelectedRule)) {
        ui::prompter().message("No Rule selected for Update.!!!");
        return;
    }
    RuleFields fields;
    if (!readRuleFields(fields))
        return;
    databases::UpdateRule(m_category, m_strSelectedRule, m_byKind, fields, pieceRows());
    clearRule();
    FillRuleList();
}

void CRuleCategoryDlg::OnRemovebtn() {
    const int row = m_pRuleList->firstSelectedRow();
    if (row < 0)
        return;
    const std::string key = m_pRuleList->itemText(row, kRuleRefColumn);
    m_category.m_oRuleList.RemoveKey(key);
    // An Update after this must not write into a rule that is gone.
    if (key == m_strSelectedRule)
        m_strSelectedRule.clear();
    FillRuleList();
}

void CRuleCategoryDlg::OnOK() {
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    if (name.empty()) {
        ui::prompter().message("Category name not valid.!!");
        return;
    }
    m_strName = name;
    m_bySingleSelect = m_pSingleSelectCheck->isChecked() ? 1 : 0;
    m_category.m_byKind = m_byKind;
    releaseIcons();
    EndDialog(ui::IDOK);
}

void CRuleCategoryDlg::OnCancel() {
    releaseIcons();
    CDialog::OnCancel();
}

void CRuleCategoryDlg::releaseIcons() {
    m_pPicker->PictureReleaseMemory();
    platform::bitmap::PictureReleaseMemory(m_pieceIcons);
}
