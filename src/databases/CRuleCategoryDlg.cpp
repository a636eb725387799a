/*
 * Moves rule data between a form, a RuleFields value and the rule map of one category. Add and
 * Update read the widgets through readRuleFields, pass the result and the piece rows to AddRule or
 * UpdateRule, then clear the form and refill the list from the map. Select goes the other way,
 * from the map through loadRule into setRuleFields. m_byKind is the working kind: changeKind
 * alters it, Add and Update pass it on, and OnOK writes it to the category. The three preset
 * members must be set before OnInitDialog runs, as that is where they reach the widgets.
 */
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
#include "databases/RuleMaterialLists.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CRuleCategoryObject.h"
#include "records/KeyWalk.h"
#include "ui_CRuleCategoryDlg.h"

using databases::RuleFields;

namespace {

// The largest value the int32 members can hold, so the integer fields get a lower bound of 0 but
// no tighter ceiling.
constexpr std::int32_t kMaxSize = std::numeric_limits<std::int32_t>::max();

std::string number(std::int32_t value) {
    return databases::keyText(value);
}

} // namespace

CRuleCategoryDlg::CRuleCategoryDlg(DocumentSet& docs, CRuleCategoryObject& category, QWidget* parent)
    : CRuleEditorBase("CRuleCategoryDlg", docs, parent), m_ui(std::make_unique<Ui::CRuleCategoryDlg>()),
      m_category(category) {
    // Creates the widgets, so it has to come before the pointers are copied out of m_ui.
    m_ui->setupUi(this);
    bindRuleControls({m_ui->picker, m_ui->ruleList, m_ui->addButton, m_ui->updateButton, m_ui->removeButton,
                      m_ui->selectButton});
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
    m_pQtyEdit = m_ui->qtyEdit;
    m_pInPieceButton = m_ui->inPieceButton;
    m_pPieceRemoveButton = m_ui->pieceRemoveButton;
    m_pPieceList = m_ui->pieceList;
    m_pDoneButton = m_ui->doneButton;

    // Filled in the constructor because clearRule, called from OnInitDialog, already looks up a
    // type in this combo.
    for (const char* type : databases::kHungTypes)
        m_pTypeCombo->addItem(QString::fromLatin1(type));

    connectOk(m_pDoneButton);
    // In Qt, clicked follows a user's press and not setChecked, so code that sets a radio, as
    // changeKind does after a refusal, does not run these handlers again.
    connect(m_pVentRadio, &QRadioButton::clicked, this, [this] { OnVentRadio(); });
    connect(m_pOuterRadio, &QRadioButton::clicked, this, [this] { OnOuterRadio(); });
    connect(m_pWidthRadio, &QRadioButton::clicked, this, [this] { OnWidthRadio(); });
    connect(m_pHeightRadio, &QRadioButton::clicked, this, [this] { OnHeightRadio(); });
    connect(m_pNotesButton, &QPushButton::clicked, this, [this] { OnNotesbtn(); });
    connect(m_pInPieceButton, &QPushButton::clicked, this, [this] { OnMatInPieceBtn(); });
    connect(m_pPieceRemoveButton, &QPushButton::clicked, this, [this] { OnQtyremvbtn(); });
}

CRuleCategoryDlg::~CRuleCategoryDlg() = default;

bool CRuleCategoryDlg::OnInitDialog() {
    databases::addPieceColumns(*m_pPieceList);
    databases::addListColumns(*m_pRuleList, {{"Ref No", 95},
                                             {"Type", 95},
                                             {"Width / Height", 95},
                                             {"Min", 95},
                                             {"Max", 95},
                                             {"Additional Material", 293}});

    m_pNameEdit->setText(platform::fromAnsi(m_strName));
    // Any kind other than kOuterRules is shown as vent.
    const bool outer = m_byKind == databases::kOuterRules;
    (outer ? m_pOuterRadio : m_pVentRadio)->setChecked(true);
    m_pSingleSelectCheck->setChecked(m_bySingleSelect != 0);
    m_pTypeCombo->setEnabled(!outer);
    // Set here because clearFields leaves the quantity alone; later OnMatInPieceBtn puts it back
    // to 1.
    m_pQtyEdit->setText(QStringLiteral("1"));
    // clearRule writes default values into the weight and other-limit fields, so setLimitFields
    // comes after it and has the last word for an outer category.
    clearRule();
    setLimitFields(!outer);
    FillRuleList();
    return true;
}

// Rebuilds the rows from the map. The key has to stay in column 0, where the Select and Remove
// handlers of the base class read it back to find the rule.
void CRuleCategoryDlg::FillRuleList() {
    m_pRuleList->removeAllRows();
    records::forEachInKeyOrder(
        m_category.m_oRuleList, [this](const std::string& key, const CRuleObject& rule) {
            const std::string codes = databases::joinedCodes(rule.m_oMatList);
            // Inserting at rowCount() appends, which keeps the key order of the walk. A dimension
            // of 1 shows as Height, any other value as Width.
            m_pRuleList->insertRow(m_pRuleList->rowCount(),
                                   {key, rule.m_strType, rule.m_nRangeDim == 1 ? "Height" : "Width",
                                    number(rule.m_nRangeMin), number(rule.m_nRangeMax), codes});
        });
}

// Shutting overwrites what was typed, and opening does not bring it back: a weight of 25 becomes 0
// when outer is pressed and is still 0 after a return to vent.
void CRuleCategoryDlg::setLimitFields(bool open) {
    m_pWeightEdit->setEnabled(open);
    m_pOtherEdit->setEnabled(open);
    if (!open) {
        m_pWeightEdit->setText(QStringLiteral("0"));
        m_pOtherEdit->setText(QStringLiteral("0"));
    }
}

// The label names the dimension the range does not cover. With dim 1 the min and max are for the
// height, so the separate limit is a max width; any other value is treated as a width range.
void CRuleCategoryDlg::setRangeDim(std::int16_t dim) {
    (dim == 1 ? m_pHeightRadio : m_pWidthRadio)->setChecked(true);
    m_pOtherLabel->setText(dim == 1 ? QStringLiteral("Max Width : ") : QStringLiteral("Max Height : "));
}

void CRuleCategoryDlg::setRuleFields(const RuleFields& fields) {
    const int type = m_pTypeCombo->findText(platform::fromAnsi(fields.type));
    // findText gives -1 for a text the combo lacks, and the current entry then stays as it is.
    if (type >= 0)
        m_pTypeCombo->setCurrentIndex(type);
    setRangeDim(fields.rangeDim);
    m_pMinEdit->setText(platform::fromAnsi(number(fields.rangeMin)));
    m_pMaxEdit->setText(platform::fromAnsi(number(fields.rangeMax)));
    m_pWeightEdit->setText(platform::fromAnsi(databases::numberText(fields.maxWeight)));
    m_pOtherEdit->setText(platform::fromAnsi(number(fields.otherDimLimit)));
}

void CRuleCategoryDlg::clearFields() {
    setRuleFields(RuleFields{});
    m_pPieceList->removeAllRows();
}

bool CRuleCategoryDlg::readRuleFields(RuleFields& fields) {
    fields.type = platform::toAnsi(m_pTypeCombo->currentText());
    fields.rangeDim = m_pHeightRadio->isChecked() ? 1 : 0;
    // The chain stops at the first field that fails, so one press leads to one message and the
    // later members stay unread. Callers must not use fields after a false return.
    return databases::readInteger(m_pMinEdit, fields.rangeMin, 0, kMaxSize) &&
           databases::readInteger(m_pMaxEdit, fields.rangeMax, 0, kMaxSize) &&
           databases::readDouble(m_pWeightEdit, fields.maxWeight) &&
           databases::readInteger(m_pOtherEdit, fields.otherDimLimit, 0, kMaxSize);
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
    // The refusal carries the text to show. By now the pressed radio is already checked, so the
    // opposite one is checked again to agree with the unchanged m_byKind.
    if (const auto refusal = databases::KindChangeRefusal(m_category, m_byKind, wanted)) {
        ui::prompter().message(*refusal);
        (vent ? m_pOuterRadio : m_pVentRadio)->setChecked(true);
        return;
    }
    // Reached only without a refusal; from here on Add and Update store rules under the new kind.
    m_byKind = wanted;
    m_pTypeCombo->setEnabled(vent);
}

void CRuleCategoryDlg::OnWidthRadio() {
    setRangeDim(0);
}

void CRuleCategoryDlg::OnHeightRadio() {
    setRangeDim(1);
}

// An OK in the notes dialog writes into the category at once, so a later Cancel of this editor
// does not take the new notes back.
void CRuleCategoryDlg::OnNotesbtn() {
    CNotesDlg dlg(this);
    dlg.m_strNotes = m_category.m_strNotes;
    if (dlg.DoModal() == ui::IDOK)
        m_category.m_strNotes = dlg.m_strNotes;
}

bool CRuleCategoryDlg::hasRule(const std::string& key) const {
    return m_category.m_oRuleList.contains(key);
}

// The key must be in the map, as the Lookup result is dereferenced directly. OnSelectbtn makes
// sure of that with hasRule and clears the form first.
void CRuleCategoryDlg::loadRule(const std::string& key) {
    const CRuleObject& rule = *m_category.m_oRuleList.Lookup(key);
    // The values are positional and must follow the member order of RuleFields.
    setRuleFields({rule.m_strType, rule.m_nRangeDim, rule.m_nRangeMin, rule.m_nRangeMax, rule.m_dMaxWeight,
                   rule.m_nOtherDimLimit});
    databases::showPieceLines(*m_pPieceList, rule.m_oMatList, m_lineIcons, m_docs.m_strMaterialPath);
}

void CRuleCategoryDlg::OnMatInPieceBtn() {
    if (databases::addPickedPieces(*m_pPicker, *m_pPieceList, m_pQtyEdit, m_lineIcons))
        m_pQtyEdit->setText(QStringLiteral("1"));
}

void CRuleCategoryDlg::OnQtyremvbtn() {
    databases::removeSelectedRow(*m_pPieceList);
}

void CRuleCategoryDlg::OnAddbtn() {
    RuleFields fields;
    if (!readRuleFields(fields))
        return;
    // When AddRule returns false, the form and the list stay as they are, so the entries are kept
    // for another try.
    if (!databases::AddRule(m_category, m_byKind, fields, databases::pieceRowsOf(*m_pPieceList)))
        return;
    clearRule();
    FillRuleList();
}

void CRuleCategoryDlg::updateRule(const std::string& key) {
    RuleFields fields;
    if (!readRuleFields(fields))
        return;
    databases::UpdateRule(m_category, key, m_byKind, fields, databases::pieceRowsOf(*m_pPieceList));
    // key refers to the selection remembered by the base, which this call empties, so key must not
    // be read afterwards. A further Update needs a new Select.
    clearRule();
    FillRuleList();
}

void CRuleCategoryDlg::removeRule(const std::string& key) {
    m_category.m_oRuleList.RemoveKey(key);
}

void CRuleCategoryDlg::OnOK() {
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    // Leaving before acceptEditor keeps the dialog open, with none of the header values taken over
    // yet.
    if (name.empty()) {
        ui::prompter().message("Category name not valid.!!");
        return;
    }
    m_strName = name;
    m_bySingleSelect = m_pSingleSelectCheck->isChecked() ? 1 : 0;
    // The kind goes straight into the category, while the name and single select are left in
    // members for the caller to store.
    m_category.m_byKind = m_byKind;
    acceptEditor();
}
