#include "databases/CLengthAdjOnLenRuleCategoryDlg.h"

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
#include "records/CLenAdjRuleCatgObject.h"
#include "ui_CLengthAdjOnLenRuleCategoryDlg.h"

CLengthAdjOnLenRuleCategoryDlg::CLengthAdjOnLenRuleCategoryDlg(DocumentSet& docs,
                                                               CLenAdjRuleCatgObject& category, bool isNew,
                                                               QWidget* parent)
    : CRuleEditorBase("CLengthAdjOnLenRuleCategoryDlg", docs, parent),
      m_ui(std::make_unique<Ui::CLengthAdjOnLenRuleCategoryDlg>()), m_category(category), m_bNew(isNew) {
    m_ui->setupUi(this);
    bindRuleControls({m_ui->picker, m_ui->ruleList, m_ui->addButton, m_ui->updateButton, m_ui->removeButton,
                      m_ui->selectButton});
    m_pNameEdit = m_ui->nameEdit;
    m_pTypeCombo = m_ui->typeCombo;
    m_pFactorEdit = m_ui->factorEdit;
    m_pAdjEdit = m_ui->adjEdit;
    m_pInLengthButton = m_ui->inLengthButton;
    m_pLengthRemoveButton = m_ui->lengthRemoveButton;
    m_pLengthList = m_ui->lengthList;
    m_pDoneButton = m_ui->doneButton;

    for (const char* type : databases::kLengthTypes)
        m_pTypeCombo->addItem(QString::fromLatin1(type));

    connectOk(m_pDoneButton);
    connect(m_pInLengthButton, &QPushButton::clicked, this, [this] { OnMatInLenBtn(); });
    connect(m_pLengthRemoveButton, &QPushButton::clicked, this,
            [this] { databases::removeSelectedRow(*m_pLengthList); });
}

CLengthAdjOnLenRuleCategoryDlg::~CLengthAdjOnLenRuleCategoryDlg() = default;

bool CLengthAdjOnLenRuleCategoryDlg::OnInitDialog() {
    databases::addLengthColumns(*m_pLengthList);
    databases::addListColumns(*m_pRuleList, {{"Ref No", 95},
                                             {"Name", 95},
                                             {"Length Type", 95},
                                             {"Multiply Factor", 95},
                                             {"Additional Material", 198}});
    m_pNameEdit->setText(platform::fromAnsi(m_strName));
    m_pNameEdit->setEnabled(m_bNew);
    m_pAdjEdit->setText(QStringLiteral("0"));
    clearRule();
    FillRuleList();
    return true;
}

void CLengthAdjOnLenRuleCategoryDlg::FillRuleList() {
    m_pRuleList->removeAllRows();
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    records::forEachInKeyOrder(
        m_category.m_oRuleList, [&](const std::string& key, const CLenAdjRuleObject& rule) {
            m_pRuleList->insertRow(m_pRuleList->rowCount(),
                                   {key, name, rule.m_strDimension, platform::Format("%.2f", rule.m_dFactor),
                                    databases::joinedCodes(rule.m_oMatList)});
        });
}

void CLengthAdjOnLenRuleCategoryDlg::clearFields() {
    m_pTypeCombo->setCurrentIndex(0);
    m_pFactorEdit->setText(QStringLiteral("0.00"));
    m_pLengthList->removeAllRows();
}

bool CLengthAdjOnLenRuleCategoryDlg::hasRule(const std::string& key) const {
    return m_category.m_oRuleList.contains(key);
}

void CLengthAdjOnLenRuleCategoryDlg::loadRule(const std::string& key) {
    const CLenAdjRuleObject& rule = *m_category.m_oRuleList.Lookup(key);
    const int type = m_pTypeCombo->findText(platform::fromAnsi(rule.m_strDimension));
    if (type >= 0)
        m_pTypeCombo->setCurrentIndex(type);
    m_pFactorEdit->setText(platform::fromAnsi(platform::Format("%.2f", rule.m_dFactor)));
    databases::showLengthLines(*m_pLengthList, rule.m_oMatList, m_lineIcons, m_docs.m_strMaterialPath);
}

void CLengthAdjOnLenRuleCategoryDlg::OnMatInLenBtn() {
    if (databases::addPickedLengths(*m_pPicker, *m_pLengthList, m_pAdjEdit, m_lineIcons))
        m_pAdjEdit->setText(QStringLiteral("0"));
}

void CLengthAdjOnLenRuleCategoryDlg::OnAddbtn() {
    if (m_pLengthList->rowCount() == 0)
        return;
    double factor = 0.0;
    if (!databases::readDouble(m_pFactorEdit, factor))
        return;
    if (!databases::AddLenAdjRule(m_category, platform::toAnsi(m_pTypeCombo->currentText()), factor,
                                  databases::lengthRowsOf(*m_pLengthList)))
        return;
    if (m_bNew)
        m_category.m_strName = platform::toAnsi(m_pNameEdit->text());
    clearRule();
    FillRuleList();
}

void CLengthAdjOnLenRuleCategoryDlg::updateRule(const std::string& key) {
    double factor = 0.0;
    if (!databases::readDouble(m_pFactorEdit, factor))
        return;
    databases::UpdateLenAdjRule(m_category, key, platform::toAnsi(m_pTypeCombo->currentText()), factor,
                                databases::lengthRowsOf(*m_pLengthList));
    clearRule();
    FillRuleList();
}

void CLengthAdjOnLenRuleCategoryDlg::removeRule(const std::string& key) {
    m_category.m_oRuleList.RemoveKey(key);
}

void CLengthAdjOnLenRuleCategoryDlg::OnOK() {
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    if (name.empty()) {
        ui::prompter().message("Category name not valid.!!");
        return;
    }
    m_strName = name;
    acceptEditor();
}
