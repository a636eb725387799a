/*
 * Binds the shared rule list dialog to the glass rule categories of the system document. The
 * constructor passes the columns and controls to CRuleListDlgBase, and the overrides do each list
 * action on m_oGlassRuleCatMap. Add and copy report through their result whether a category was
 * stored.
 */
#include "databases/CViewGlassRulesListDlg.h"

#include "databases/CGlassAttachmentRuleDlg.h"
#include "databases/GlassRules.h"
#include "records/CSystemDoc.h"
#include "ui_CViewGlassRulesListDlg.h"

CViewGlassRulesListDlg::CViewGlassRulesListDlg(DocumentSet& docs, QWidget* parent)
    : CRuleListDlgBase("CViewGlassRulesListDlg", docs,
                       {{"Ref No.", 80}, {"Rule Name", 230}, {"No of Rules", 80}}, parent),
      m_ui(std::make_unique<Ui::CViewGlassRulesListDlg>()) {
    // setupUi creates the controls, so it must run before they are bound.
    m_ui->setupUi(this);
    bindListControls({m_ui->categoryList, m_ui->viewButton, m_ui->addButton, m_ui->copyButton,
                      m_ui->deleteButton, m_ui->closeButton});
}

CViewGlassRulesListDlg::~CViewGlassRulesListDlg() = default;

void CViewGlassRulesListDlg::fillRows(const CSystemDoc& systems) {
    fillNameAndCountRows(systems.m_oGlassRuleCatMap);
}

bool CViewGlassRulesListDlg::hasCategory(const CSystemDoc& systems, const std::string& key) const {
    return systems.m_oGlassRuleCatMap.contains(key);
}

void CViewGlassRulesListDlg::viewCategory(CSystemDoc& systems, const std::string& key) {
    // The key must be in the map, as Lookup's result is dereferenced at once.
    CGlassRuleCategoryObject& category = *systems.m_oGlassRuleCatMap.Lookup(key);
    CGlassAttachmentRuleDlg dlg(m_docs, category, this);
    dlg.m_strName = category.m_strName;
    if (dlg.DoModal() == ui::IDOK)
        databases::RenameGlassCategory(category, dlg.m_strName);
}

bool CViewGlassRulesListDlg::addCategory(CSystemDoc& systems) {
    // Owned here while the editor works on it; it reaches the map only through
    // StoreNewGlassCategory after OK.
    auto category = std::make_unique<CGlassRuleCategoryObject>();
    CGlassAttachmentRuleDlg dlg(m_docs, *category, this);
    // Cancel drops the category with whatever rules were added to it.
    if (dlg.DoModal() != ui::IDOK)
        return false;
    // An empty string back is reported as no category added.
    return !databases::StoreNewGlassCategory(systems, std::move(category), dlg.m_strName).empty();
}

bool CViewGlassRulesListDlg::copyCategory(CSystemDoc& systems, const std::string& key) {
    return !databases::CopyGlassCategoryAsNew(systems, key).empty();
}

void CViewGlassRulesListDlg::removeCategory(CSystemDoc& systems, const std::string& key) {
    systems.m_oGlassRuleCatMap.RemoveKey(key);
}
