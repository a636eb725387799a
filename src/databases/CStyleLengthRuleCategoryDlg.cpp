/*
 * Edits one category of rules that each hold a style, a width and height threshold, and two
 * material lists, one in length and one in piece. Add and Update read the thresholds through
 * readFields and pass them on with the rows of both lists; the result that comes back decides
 * whether the form is cleared or kept. FillRuleList also resets the style combo, so code that sets
 * a style must do so after the refill.
 */
#include "databases/CStyleLengthRuleCategoryDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "databases/NumberField.h"
#include "databases/RuleMaterialLists.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CMatRuleCategoryObject.h"
#include "ui_CStyleLengthRuleCategoryDlg.h"

CStyleLengthRuleCategoryDlg::CStyleLengthRuleCategoryDlg(DocumentSet& docs, CMatRuleCategoryObject& category,
                                                         QWidget* parent)
    : CRuleEditorBase("CStyleLengthRuleCategoryDlg", docs, parent),
      m_ui(std::make_unique<Ui::CStyleLengthRuleCategoryDlg>()), m_category(category) {
    m_ui->setupUi(this);
    bindRuleControls({m_ui->picker, m_ui->ruleList, m_ui->addButton, m_ui->updateButton, m_ui->removeButton,
                      m_ui->selectButton});
    m_pNameText = m_ui->nameText;
    m_pStyleCombo = m_ui->styleCombo;
    m_pWidthEdit = m_ui->widthEdit;
    m_pHeightEdit = m_ui->heightEdit;
    m_pAdjEdit = m_ui->adjEdit;
    m_pInLengthButton = m_ui->inLengthButton;
    m_pLengthRemoveButton = m_ui->lengthRemoveButton;
    m_pLengthList = m_ui->lengthList;
    m_pQtyEdit = m_ui->qtyEdit;
    m_pInPieceButton = m_ui->inPieceButton;
    m_pPieceRemoveButton = m_ui->pieceRemoveButton;
    m_pPieceList = m_ui->pieceList;
    m_pDoneButton = m_ui->doneButton;

    // Filled before OnInitDialog, whose clearRule and FillRuleList both select entry 0.
    for (const std::string& style : databases::StyleLengthChoices())
        m_pStyleCombo->addItem(platform::fromAnsi(style));

    connectOk(m_pDoneButton);
    connect(m_pInLengthButton, &QPushButton::clicked, this, [this] { OnMatInLenBtn(); });
    connect(m_pInPieceButton, &QPushButton::clicked, this, [this] { OnMatInPieceBtn(); });
    connect(m_pLengthRemoveButton, &QPushButton::clicked, this,
            [this] { databases::removeSelectedRow(*m_pLengthList); });
    connect(m_pPieceRemoveButton, &QPushButton::clicked, this,
            [this] { databases::removeSelectedRow(*m_pPieceList); });
}

CStyleLengthRuleCategoryDlg::~CStyleLengthRuleCategoryDlg() = default;

bool CStyleLengthRuleCategoryDlg::OnInitDialog() {
    databases::addLengthColumns(*m_pLengthList);
    databases::addPieceColumns(*m_pPieceList);
    databases::addListColumns(*m_pRuleList, {{"Ref No", 95},
                                             {"Name", 95},
                                             {">Width", 95},
                                             {">Height", 95},
                                             {"Material in Length", 150},
                                             {"Material in Piece", 150}});
    m_pNameText->setText(platform::fromAnsi(m_strName));
    // clearFields does not touch the adjustment and the quantity, so they get their starting
    // values here.
    resetAmounts();
    clearRule();
    FillRuleList();
    return true;
}

void CStyleLengthRuleCategoryDlg::FillRuleList() {
    m_pRuleList->removeAllRows();
    records::forEachInKeyOrder(m_category.m_oRuleList, [this](const std::string& key,
                                                              const CMatRuleObject& rule) {
        // The key stays in column 0, where the base class looks for it on Select and Remove.
        m_pRuleList->insertRow(m_pRuleList->rowCount(),
                               {key, rule.m_strName, databases::keyText(rule.m_nWidth),
                                databases::keyText(rule.m_nHeight), databases::joinedCodes(rule.m_oInLenList),
                                databases::joinedCodes(rule.m_oInPcList)});
    });
    // A side effect to keep in mind: each refill moves the style back to the first entry, whatever
    // the user had chosen.
    m_pStyleCombo->setCurrentIndex(0);
}

// Shared by both add buttons, so adding a material in length also puts a typed quantity of 4 back
// to 1, and adding one in piece puts the adjustment back to 0.
void CStyleLengthRuleCategoryDlg::resetAmounts() {
    m_pAdjEdit->setText(QStringLiteral("0"));
    m_pQtyEdit->setText(QStringLiteral("1"));
}

// Both lists are emptied here because clearRule releases m_lineIcons next, and the two share that
// one icon list.
void CStyleLengthRuleCategoryDlg::clearFields() {
    m_pStyleCombo->setCurrentIndex(0);
    m_pWidthEdit->setText(QStringLiteral("0"));
    m_pHeightEdit->setText(QStringLiteral("0"));
    m_pLengthList->removeAllRows();
    m_pPieceList->removeAllRows();
}

bool CStyleLengthRuleCategoryDlg::readFields(databases::StyleLengthFields& fields) {
    fields.style = platform::toAnsi(m_pStyleCombo->currentText());
    // The height is not read once the width has failed, so one press brings at most one range
    // message. An untouched form reads as 0 and 0, which is within the range and passes.
    return databases::readInteger(m_pWidthEdit, fields.width, 0, databases::kMaxStyleThreshold) &&
           databases::readInteger(m_pHeightEdit, fields.height, 0, databases::kMaxStyleThreshold);
}

void CStyleLengthRuleCategoryDlg::OnMatInLenBtn() {
    // The amounts are reset only when the helper returns true; otherwise the typed adjustment
    // stays for another try.
    if (databases::addPickedLengths(*m_pPicker, *m_pLengthList, m_pAdjEdit, m_lineIcons))
        resetAmounts();
}

void CStyleLengthRuleCategoryDlg::OnMatInPieceBtn() {
    if (databases::addPickedPieces(*m_pPicker, *m_pPieceList, m_pQtyEdit, m_lineIcons))
        resetAmounts();
}

void CStyleLengthRuleCategoryDlg::OnAddbtn() {
    databases::StyleLengthFields fields;
    if (!readFields(fields))
        return;
    const databases::StyleLengthAdd added = databases::AddStyleLengthRule(
        m_category, fields, databases::lengthRowsOf(*m_pLengthList), databases::pieceRowsOf(*m_pPieceList));
    // Shown before the key is looked at, so they appear whether or not a rule was stored.
    for (const std::string& message : added.messages)
        ui::prompter().message(message);
    // The rows on screen follow the result even when no key came back, so a second Add does not
    // send the dropped lengths again.
    if (added.lengthsDropped)
        m_pLengthList->removeAllRows();
    // No key means no rule was added; the remaining entries stay in the form to be corrected.
    if (added.key.empty())
        return;
    clearRule();
    FillRuleList();
}

bool CStyleLengthRuleCategoryDlg::hasRule(const std::string& key) const {
    return m_category.m_oRuleList.contains(key);
}

void CStyleLengthRuleCategoryDlg::loadRule(const std::string& key) {
    // The key must exist, since the Lookup result is dereferenced; OnSelectbtn has checked it with
    // hasRule.
    const CMatRuleObject& rule = *m_category.m_oRuleList.Lookup(key);
    const int style = m_pStyleCombo->findText(platform::fromAnsi(rule.m_strName));
    // A style the combo does not offer gives -1, and the combo then stays on the first entry,
    // where the clearRule in OnSelectbtn has just put it.
    if (style >= 0)
        m_pStyleCombo->setCurrentIndex(style);
    m_pWidthEdit->setText(platform::fromAnsi(databases::keyText(rule.m_nWidth)));
    m_pHeightEdit->setText(platform::fromAnsi(databases::keyText(rule.m_nHeight)));
    databases::showLengthLines(*m_pLengthList, rule.m_oInLenList, m_lineIcons, m_docs.m_strMaterialPath);
    databases::showPieceLines(*m_pPieceList, rule.m_oInPcList, m_lineIcons, m_docs.m_strMaterialPath);
}

void CStyleLengthRuleCategoryDlg::updateRule(const std::string& key) {
    databases::StyleLengthFields fields;
    if (!readFields(fields))
        return;
    // The outcome decides how much of the form is reset: a rewritten rule clears it, the other two
    // results keep it.
    switch (databases::UpdateStyleLengthRule(m_category, key, fields, databases::lengthRowsOf(*m_pLengthList),
                                             databases::pieceRowsOf(*m_pPieceList))) {
    case databases::StyleLengthUpdate::Rewritten:
        // key is the base's remembered selection and is empty after this call, so nothing below
        // may use it.
        clearRule();
        FillRuleList();
        break;
    case databases::StyleLengthUpdate::LinesDeleted: {
        // The fields and the selection stay for a further Update.
        const std::string style = platform::toAnsi(m_pStyleCombo->currentText());
        // The refill moves the combo to entry 0. If the third style was chosen, its text was saved
        // above and is selected again below, so the next Update reads the third style and not the
        // first.
        FillRuleList();
        m_pStyleCombo->setCurrentText(platform::fromAnsi(style));
        break;
    }
    // The map is as before, so there is nothing to redraw, and the form and the selection stay.
    case databases::StyleLengthUpdate::Unchanged:
        break;
    }
}

void CStyleLengthRuleCategoryDlg::removeRule(const std::string& key) {
    m_category.m_oRuleList.RemoveKey(key);
}

// Nothing is left to collect: the rules are already in the category and the name cannot be edited
// here.
void CStyleLengthRuleCategoryDlg::OnOK() {
    acceptEditor();
}
