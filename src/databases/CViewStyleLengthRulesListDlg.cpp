/*
 * Lists the style length rule categories and carries out view, add, copy and remove on
 * m_oStyleLenRuleCatMap for the common base dialog. Adding and copying both need a name from the
 * user before anything is created, and an empty name ends them. The storing helpers then choose
 * the key, and an empty key from them counts as failure.
 */
#include "databases/CViewStyleLengthRulesListDlg.h"

#include "databases/CStyleLengthRuleCategoryDlg.h"
#include "databases/StyleLengthRules.h"
#include "records/CSystemDoc.h"
#include "ui_CViewStyleLengthRulesListDlg.h"

// Three headings, in the order of the Column enum. The lookups are kept by reference for the name
// prompt and must outlive the dialog.
CViewStyleLengthRulesListDlg::CViewStyleLengthRulesListDlg(DocumentSet& docs, const DocumentLookups& lookups,
                                                           QWidget* parent)
    : CRuleListDlgBase("CViewStyleLengthRulesListDlg", docs,
                       {{"Ref No.", 80}, {"Rule Category", 230}, {"No of Rules", 80}}, parent),
      m_ui(std::make_unique<Ui::CViewStyleLengthRulesListDlg>()), m_lookups(lookups) {
    m_ui->setupUi(this);
    bindListControls({m_ui->categoryList, m_ui->viewButton, m_ui->addButton, m_ui->copyButton,
                      m_ui->deleteButton, m_ui->closeButton});
}

CViewStyleLengthRulesListDlg::~CViewStyleLengthRulesListDlg() = default;

void CViewStyleLengthRulesListDlg::fillRows(const CSystemDoc& systems) {
    fillNameAndCountRows(systems.m_oStyleLenRuleCatMap);
}

bool CViewStyleLengthRulesListDlg::hasCategory(const CSystemDoc& systems, const std::string& key) const {
    return systems.m_oStyleLenRuleCatMap.contains(key);
}

// The key must be present, since the Lookup result is dereferenced unchecked. Nothing is copied
// back after the dialog, whatever it returns, so the category keeps its name here.
void CViewStyleLengthRulesListDlg::viewCategory(CSystemDoc& systems, const std::string& key) {
    CMatRuleCategoryObject& category = *systems.m_oStyleLenRuleCatMap.Lookup(key);
    CStyleLengthRuleCategoryDlg dlg(m_docs, category, this);
    dlg.m_strName = category.m_strName;
    dlg.DoModal();
}

bool CViewStyleLengthRulesListDlg::addCategory(CSystemDoc& systems) {
    const std::string name = askStyleLengthCategoryName(m_lookups);
    if (name.empty())
        return false;
    // The dialog edits this unstored record, which reaches the document only through the store
    // call at the end.
    auto category = std::make_unique<CMatRuleCategoryObject>();
    category->m_strName = name;
    CStyleLengthRuleCategoryDlg dlg(m_docs, *category, this);
    dlg.m_strName = name;
    // Cancel drops the category with whatever rules were added to it.
    if (dlg.DoModal() != ui::IDOK)
        return false;
    return !databases::StoreNewStyleLengthCategory(systems, std::move(category)).empty();
}

bool CViewStyleLengthRulesListDlg::copyCategory(CSystemDoc& systems, const std::string& key) {
    const std::string name = askStyleLengthCategoryName(m_lookups);
    // The && stops at an empty name, so no copy is tried then.
    return !name.empty() && !databases::CopyStyleLengthCategoryAsNew(systems, key, name).empty();
}

void CViewStyleLengthRulesListDlg::removeCategory(CSystemDoc& systems, const std::string& key) {
    systems.m_oStyleLenRuleCatMap.RemoveKey(key);
}
