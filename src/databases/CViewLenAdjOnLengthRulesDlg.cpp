/*
 * Binds the shared rule list dialog to the length-adjustment categories in m_oLenAdjCatMap. Each
 * override carries out one list action on the system document it is given. A name is set when a
 * category is added or copied, and viewing leaves it alone.
 */
#include "databases/CViewLenAdjOnLengthRulesDlg.h"

#include "databases/CLengthAdjOnLenRuleCategoryDlg.h"
#include "databases/LengthRules.h"
#include "records/CSystemDoc.h"
#include "ui_CViewLenAdjOnLengthRulesDlg.h"

CViewLenAdjOnLengthRulesDlg::CViewLenAdjOnLengthRulesDlg(DocumentSet& docs, const DocumentLookups& lookups,
                                                         QWidget* parent)
    : CRuleListDlgBase("CViewLenAdjOnLengthRulesDlg", docs,
                       {{"Ref No.", 80}, {"Rule Category", 230}, {"No of Rules", 80}}, parent),
      m_ui(std::make_unique<Ui::CViewLenAdjOnLengthRulesDlg>()), m_lookups(lookups) {
    // The base can be given the controls only after this call, since setupUi creates them.
    m_ui->setupUi(this);
    bindListControls({m_ui->categoryList, m_ui->viewButton, m_ui->addButton, m_ui->copyButton,
                      m_ui->deleteButton, m_ui->closeButton});
}

CViewLenAdjOnLengthRulesDlg::~CViewLenAdjOnLengthRulesDlg() = default;

void CViewLenAdjOnLengthRulesDlg::fillRows(const CSystemDoc& systems) {
    fillNameAndCountRows(systems.m_oLenAdjCatMap);
}

bool CViewLenAdjOnLengthRulesDlg::hasCategory(const CSystemDoc& systems, const std::string& key) const {
    return systems.m_oLenAdjCatMap.contains(key);
}

void CViewLenAdjOnLengthRulesDlg::viewCategory(CSystemDoc& systems, const std::string& key) {
    // The reference goes straight to the stored category, so the key must exist.
    CLenAdjRuleCatgObject& category = *systems.m_oLenAdjCatMap.Lookup(key);
    // The name is shown but cannot change here.
    CLengthAdjOnLenRuleCategoryDlg dlg(m_docs, category, false, this);
    dlg.m_strName = category.m_strName;
    dlg.DoModal();
}

bool CViewLenAdjOnLengthRulesDlg::addCategory(CSystemDoc& systems) {
    auto category = std::make_unique<CLenAdjRuleCatgObject>();
    // Passes true where viewCategory passes false, as the name typed here is taken after OK.
    CLengthAdjOnLenRuleCategoryDlg dlg(m_docs, *category, true, this);
    // Cancel drops the category with whatever rules were added to it.
    if (dlg.DoModal() != ui::IDOK)
        return false;
    // The name goes in before the move, after which category is empty.
    category->m_strName = dlg.m_strName;
    return !databases::StoreNewLenAdjCategory(systems, std::move(category)).empty();
}

bool CViewLenAdjOnLengthRulesDlg::copyCategory(CSystemDoc& systems, const std::string& key) {
    // The name dialog checks the name against the style-length categories.
    const std::string name = askStyleLengthCategoryName(m_lookups);
    // An empty name ends the copy before CopyLenAdjCategoryAsNew is called, and the false result
    // says that nothing was added.
    return !name.empty() && !databases::CopyLenAdjCategoryAsNew(systems, key, name).empty();
}

void CViewLenAdjOnLengthRulesDlg::removeCategory(CSystemDoc& systems, const std::string& key) {
    systems.m_oLenAdjCatMap.RemoveKey(key);
}
