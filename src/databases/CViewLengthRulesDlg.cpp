/*
 * Binds the shared rule list dialog to the length rule categories in m_oLenRuleCatMap. The
 * overrides fill the list and view, add, copy or remove a category by key, leaving the storing of
 * new ones to helper functions. Copying passes no name along, only the key of the source.
 */
#include "databases/CViewLengthRulesDlg.h"

#include "databases/CLengthRuleCategoryDlg.h"
#include "databases/LengthRules.h"
#include "records/CSystemDoc.h"
#include "ui_CViewLengthRulesDlg.h"

CViewLengthRulesDlg::CViewLengthRulesDlg(DocumentSet& docs, QWidget* parent)
    : CRuleListDlgBase("CViewLengthRulesDlg", docs,
                       {{"Ref No.", 80}, {"Rule Category", 230}, {"No of Rules", 80}}, parent),
      m_ui(std::make_unique<Ui::CViewLengthRulesDlg>()) {
    m_ui->setupUi(this);
    // Needs the controls that setupUi has just created.
    bindListControls({m_ui->categoryList, m_ui->viewButton, m_ui->addButton, m_ui->copyButton,
                      m_ui->deleteButton, m_ui->closeButton});
}

CViewLengthRulesDlg::~CViewLengthRulesDlg() = default;

void CViewLengthRulesDlg::fillRows(const CSystemDoc& systems) {
    fillNameAndCountRows(systems.m_oLenRuleCatMap);
}

bool CViewLengthRulesDlg::hasCategory(const CSystemDoc& systems, const std::string& key) const {
    return systems.m_oLenRuleCatMap.contains(key);
}

void CViewLengthRulesDlg::viewCategory(CSystemDoc& systems, const std::string& key) {
    // The key must already be in the map, which hasCategory can tell.
    CRuleCategoryObject& category = *systems.m_oLenRuleCatMap.Lookup(key);
    CLengthRuleCategoryDlg dlg(m_docs, category, this);
    dlg.m_strName = category.m_strName;
    // Only OK writes the name back; after Cancel the category keeps its old one.
    if (dlg.DoModal() == ui::IDOK)
        category.m_strName = dlg.m_strName;
}

bool CViewLengthRulesDlg::addCategory(CSystemDoc& systems) {
    auto category = std::make_unique<CRuleCategoryObject>();
    CLengthRuleCategoryDlg dlg(m_docs, *category, this);
    // Cancel drops the category with whatever rules were added to it.
    if (dlg.DoModal() != ui::IDOK)
        return false;
    // The move below hands over ownership, so the name is set first.
    category->m_strName = dlg.m_strName;
    return !databases::StoreNewLengthCategory(systems, std::move(category)).empty();
}

bool CViewLengthRulesDlg::copyCategory(CSystemDoc& systems, const std::string& key) {
    return !databases::CopyLengthCategoryAsNew(systems, key).empty();
}

void CViewLengthRulesDlg::removeCategory(CSystemDoc& systems, const std::string& key) {
    systems.m_oLenRuleCatMap.RemoveKey(key);
}
