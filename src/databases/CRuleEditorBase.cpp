/*
 * Runs the select, update and remove steps shared by the rule editors and leaves the rule data to
 * virtual hooks. A derived constructor hands its widgets to bindRuleControls, which ties the
 * buttons to the handlers here. m_strSelectedRule carries the key from a Select to a later Update,
 * and clearRule empties it.
 */
#include "databases/CRuleEditorBase.h"

#include <QPushButton>

#include "app/materials/CMaterialListPicker.h"
#include "documents/DocumentSet.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"

CRuleEditorBase::CRuleEditorBase(const char* dialogClassName, DocumentSet& docs, QWidget* parent)
    : CDialog(dialogClassName, parent), m_docs(docs) {}

CRuleEditorBase::~CRuleEditorBase() {
    releaseIcons();
}

void CRuleEditorBase::bindRuleControls(const RuleControls& controls) {
    m_pPicker = controls.picker;
    m_pRuleList = controls.rules;
    m_pAddButton = controls.add;
    m_pUpdateButton = controls.update;
    m_pRemoveButton = controls.remove;
    m_pSelectButton = controls.select;
    m_pPicker->setMaterials(m_docs.m_pMaterialDoc.get(), m_docs.m_strMaterialPath);
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pUpdateButton, &QPushButton::clicked, this, [this] { OnUpdatebtn(); });
    connect(m_pRemoveButton, &QPushButton::clicked, this, [this] { OnRemovebtn(); });
    connect(m_pSelectButton, &QPushButton::clicked, this, [this] { OnSelectbtn(); });
}

void CRuleEditorBase::clearRule() {
    // The rows go before the icons they were given, so that no row outlives its icon.
    clearFields();
    platform::bitmap::PictureReleaseMemory(m_lineIcons);
    m_strSelectedRule.clear();
}

void CRuleEditorBase::OnSelectbtn() {
    const int row = m_pRuleList->firstSelectedRow();
    if (row < 0)
        return;
    const std::string key = m_pRuleList->itemText(row, 0);
    if (!hasRule(key))
        return;
    clearRule();
    loadRule(key);
    // Stored last because clearRule above empties the remembered key.
    m_strSelectedRule = key;
}

void CRuleEditorBase::OnUpdatebtn() {
    if (m_strSelectedRule.empty() || !hasRule(m_strSelectedRule)) {
        ui::prompter().message("No Rule selected for Update.!!!");
        return;
    }
    // Passed by reference, so a clearRule inside updateRule empties the argument too.
    updateRule(m_strSelectedRule);
}

void CRuleEditorBase::OnRemovebtn() {
    const int row = m_pRuleList->firstSelectedRow();
    if (row < 0)
        return;
    const std::string key = m_pRuleList->itemText(row, 0);
    removeRule(key);
    // An Update after this must not write into a rule that is gone.
    if (key == m_strSelectedRule)
        m_strSelectedRule.clear();
    FillRuleList();
}

// Can run twice for one dialog, on closing and again in the destructor, so a repeated release has
// to stay harmless. The null test covers an editor whose bindRuleControls has not run.
void CRuleEditorBase::releaseIcons() {
    if (m_pPicker)
        m_pPicker->PictureReleaseMemory();
    platform::bitmap::PictureReleaseMemory(m_lineIcons);
}

void CRuleEditorBase::acceptEditor() {
    releaseIcons();
    EndDialog(ui::IDOK);
}

void CRuleEditorBase::OnCancel() {
    releaseIcons();
    CDialog::OnCancel();
}
