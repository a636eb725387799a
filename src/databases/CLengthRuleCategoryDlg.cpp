#include "databases/CLengthRuleCategoryDlg.h"

#include <limits>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "databases/LengthRules.h"
#include "databases/NumberField.h"
#include "databases/RuleMaterialLists.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CRuleCategoryObject.h"
#include "ui_CLengthRuleCategoryDlg.h"

namespace {

constexpr std::int32_t kMaxSize = std::numeric_limits<std::int32_t>::max();

} // namespace

CLengthRuleCategoryDlg::CLengthRuleCategoryDlg(DocumentSet& docs, CRuleCategoryObject& category,
                                               QWidget* parent)
    : CRuleEditorBase("CLengthRuleCategoryDlg", docs, parent),
      m_ui(std::make_unique<Ui::CLengthRuleCategoryDlg>()), m_category(category) {
    m_ui->setupUi(this);
    bindRuleControls({m_ui->picker, m_ui->ruleList, m_ui->addButton, m_ui->updateButton, m_ui->removeButton,
                      m_ui->selectButton});
    m_pNameEdit = m_ui->nameEdit;
    m_pTypeCombo = m_ui->typeCombo;
    m_pMinEdit = m_ui->minEdit;
    m_pMaxEdit = m_ui->maxEdit;
    m_pQtyEdit = m_ui->qtyEdit;
    m_pInPieceButton = m_ui->inPieceButton;
    m_pPieceRemoveButton = m_ui->pieceRemoveButton;
    m_pPieceList = m_ui->pieceList;
    m_pDoneButton = m_ui->doneButton;

    for (const char* type : databases::kMemberTypes)
        m_pTypeCombo->addItem(QString::fromLatin1(type));

    connectOk(m_pDoneButton);
    connect(m_pInPieceButton, &QPushButton::clicked, this, [this] { OnMatInPieceBtn(); });
    connect(m_pPieceRemoveButton, &QPushButton::clicked, this,
            [this] { databases::removeSelectedRow(*m_pPieceList); });
}

CLengthRuleCategoryDlg::~CLengthRuleCategoryDlg() = default;

bool CLengthRuleCategoryDlg::OnInitDialog() {
    databases::addPieceColumns(*m_pPieceList);
    databases::addListColumns(*m_pRuleList, {{"Ref No", 95},
                                             {"Name", 95},
                                             {"Type", 95},
                                             {"Width / Height", 95},
                                             {"Min", 95},
                                             {"Max", 95},
                                             {"Additional Material", 198}});
    m_pNameEdit->setText(platform::fromAnsi(m_strName));
    m_pQtyEdit->setText(QStringLiteral("1"));
    clearRule();
    FillRuleList();
    return true;
}

void CLengthRuleCategoryDlg::FillRuleList() {
    m_pRuleList->removeAllRows();
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    records::forEachInKeyOrder(m_category.m_oRuleList, [&](const std::string& key, const CRuleObject& rule) {
        m_pRuleList->insertRow(m_pRuleList->rowCount(),
                               {key, name, rule.m_strType, "Length", databases::keyText(rule.m_nRangeMin),
                                databases::keyText(rule.m_nRangeMax),
                                databases::joinedCodes(rule.m_oMatList)});
    });
}

void CLengthRuleCategoryDlg::clearFields() {
    m_pTypeCombo->setCurrentIndex(0);
    m_pMinEdit->setText(QStringLiteral("0"));
    m_pMaxEdit->setText(QStringLiteral("0"));
    m_pPieceList->removeAllRows();
}

bool CLengthRuleCategoryDlg::readFields(std::string& type, std::int32_t& min, std::int32_t& max) {
    type = platform::toAnsi(m_pTypeCombo->currentText());
    return databases::readInteger(m_pMinEdit, min, 0, kMaxSize) &&
           databases::readInteger(m_pMaxEdit, max, 0, kMaxSize);
}

bool CLengthRuleCategoryDlg::hasRule(const std::string& key) const {
    return m_category.m_oRuleList.contains(key);
}

void CLengthRuleCategoryDlg::loadRule(const std::string& key) {
    const CRuleObject& rule = *m_category.m_oRuleList.Lookup(key);
    const int type = m_pTypeCombo->findText(platform::fromAnsi(rule.m_strType));
    if (type >= 0)
        m_pTypeCombo->setCurrentIndex(type);
    m_pMinEdit->setText(platform::fromAnsi(databases::keyText(rule.m_nRangeMin)));
    m_pMaxEdit->setText(platform::fromAnsi(databases::keyText(rule.m_nRangeMax)));
    databases::showPieceLines(*m_pPieceList, rule.m_oMatList, m_lineIcons, m_docs.m_strMaterialPath);
}

void CLengthRuleCategoryDlg::OnMatInPieceBtn() {
    if (databases::addPickedPieces(*m_pPicker, *m_pPieceList, m_pQtyEdit, m_lineIcons))
        m_pQtyEdit->setText(QStringLiteral("1"));
}

void CLengthRuleCategoryDlg::OnAddbtn() {
    std::string type;
    std::int32_t min = 0;
    std::int32_t max = 0;
    if (!readFields(type, min, max))
        return;
    if (!databases::AddRule(m_category, databases::kVentRules, databases::LengthRuleFields(type, min, max),
                            databases::pieceRowsOf(*m_pPieceList)))
        return;
    clearRule();
    FillRuleList();
}

void CLengthRuleCategoryDlg::updateRule(const std::string& key) {
    std::string type;
    std::int32_t min = 0;
    std::int32_t max = 0;
    if (!readFields(type, min, max))
        return;
    databases::UpdateRule(m_category, key, databases::kVentRules, databases::LengthRuleFields(type, min, max),
                          databases::pieceRowsOf(*m_pPieceList));
    clearRule();
    FillRuleList();
}

void CLengthRuleCategoryDlg::removeRule(const std::string& key) {
    m_category.m_oRuleList.RemoveKey(key);
}

void CLengthRuleCategoryDlg::OnOK() {
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    if (name.empty()) {
        ui::prompter().message("Category name not valid.!!");
        return;
    }
    m_strName = name;
    acceptEditor();
}
