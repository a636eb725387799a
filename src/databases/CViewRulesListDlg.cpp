/*
 * Shows the vent and outer rule categories as list rows and supplies the steps that view, add,
 * copy and remove one of them. CRuleListDlgBase holds the list and its common buttons; the
 * overrides here work on m_oRuleCatMap and the storing helpers of the databases namespace. A row
 * is keyed by its map key, while the system columns and the usage check look a category up by its
 * name. The two check buttons are wired here, and they only read the document and report through
 * the prompter.
 */
#include "databases/CViewRulesListDlg.h"

#include <QPushButton>

#include "databases/CRuleCategoryDlg.h"
#include "databases/RuleCategories.h"
#include "databases/RuleCategoryUse.h"
#include "databases/RulesMaterialCheck.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/KeyWalk.h"
#include "ui_CViewRulesListDlg.h"

// The headings stand in the order of the Column enum, and fillRows must give its cells in that
// same order. Both docs and lookups are kept by reference, so they must outlive the dialog.
CViewRulesListDlg::CViewRulesListDlg(DocumentSet& docs, const kernel::Lookups& lookups, QWidget* parent)
    : CRuleListDlgBase("CViewRulesListDlg", docs,
                       {
                           {"Ref No.", 80},
                           {"Rule Category", 230},
                           {"Vent / Outer", 150},
                           {"No of Rules", 80},
                           {"Single Select", 80},
                           {"SFWin Sys", 150},
                           {"Door Sys", 150},
                           {"SG Sys", 150},
                           {"VS Sys", 150},
                           {"Patio Sys", 150},
                       },
                       parent),
      m_ui(std::make_unique<Ui::CViewRulesListDlg>()), m_lookups(lookups) {
    m_ui->setupUi(this);
    // The widgets exist only once setupUi has run, so binding and connecting come after it.
    bindListControls({m_ui->categoryList, m_ui->viewButton, m_ui->addButton, m_ui->copyButton,
                      m_ui->deleteButton, m_ui->closeButton});
    m_pMaterialCheckButton = m_ui->materialCheckButton;
    m_pUsageCheckButton = m_ui->usageCheckButton;
    connect(m_pMaterialCheckButton, &QPushButton::clicked, this, [this] { OnBnClickedCheckMaterialBtn(); });
    connect(m_pUsageCheckButton, &QPushButton::clicked, this, [this] { OnBnClickedSystemUsageCheckBtn(); });
}

CViewRulesListDlg::~CViewRulesListDlg() = default;

// Builds one row per category, in key order; the first cell is the map key itself.
void CViewRulesListDlg::fillRows(const CSystemDoc& systems) {
    records::forEachInKeyOrder(
        systems.m_oRuleCatMap, [&](const std::string& key, const CRuleCategoryObject& c) {
            // Systems refer to a category by name, not by key, so a renamed category shows the
            // systems that name the new text.
            const auto use = databases::SystemsNamingCategory(systems, c.m_strName);
            // Inserting at rowCount() appends, which keeps the key order of the walk. A kind other
            // than kOuterRules reads "VENT", and a single-select value other than 1 reads "N".
            m_pList->insertRow(m_pList->rowCount(),
                               {key, c.m_strName, c.m_byKind == databases::kOuterRules ? "OUTER" : "VENT",
                                platform::Format("%zu", c.m_oRuleList.size()),
                                c.m_bySingleSelect == 1 ? "Y" : "N", use[databases::kUseShopfront],
                                use[databases::kUseDoor], use[databases::kUseSlider],
                                use[databases::kUseVerticalSlider], use[databases::kUsePatio]});
        });
}

bool CViewRulesListDlg::hasCategory(const CSystemDoc& systems, const std::string& key) const {
    return systems.m_oRuleCatMap.contains(key);
}

// The key must be in the map, because the result of Lookup is dereferenced unchecked; hasCategory
// answers that question. Name, kind and single-select travel through the dialog's members and
// reach the record only on OK, though the dialog also holds the record itself.
void CViewRulesListDlg::viewCategory(CSystemDoc& systems, const std::string& key) {
    CRuleCategoryObject& category = *systems.m_oRuleCatMap.Lookup(key);
    CRuleCategoryDlg dlg(m_docs, category, this);
    dlg.m_strName = category.m_strName;
    dlg.m_byKind = category.m_byKind;
    dlg.m_bySingleSelect = category.m_bySingleSelect;
    if (dlg.DoModal() == ui::IDOK) {
        category.m_strName = dlg.m_strName;
        category.m_byKind = dlg.m_byKind;
        category.m_bySingleSelect = dlg.m_bySingleSelect;
    }
}

// The new category belongs to this method until it is stored, so each early return destroys it.
// True means that it was stored under a key.
bool CViewRulesListDlg::addCategory(CSystemDoc& systems) {
    auto category = std::make_unique<CRuleCategoryObject>();
    CRuleCategoryDlg dlg(m_docs, *category, this);
    // Cancel drops the category with whatever rules were added to it.
    if (dlg.DoModal() != ui::IDOK)
        return false;
    // The fields are copied before the move below, which leaves the pointer null.
    category->m_strName = dlg.m_strName;
    category->m_byKind = dlg.m_byKind;
    category->m_bySingleSelect = dlg.m_bySingleSelect;
    return !databases::StoreNewCategory(systems, std::move(category)).empty();
}

// An empty key from the helper means that no copy was stored, which is reported as false.
bool CViewRulesListDlg::copyCategory(CSystemDoc& systems, const std::string& key) {
    return !databases::CopyCategoryAsNew(systems, key).empty();
}

void CViewRulesListDlg::removeCategory(CSystemDoc& systems, const std::string& key) {
    systems.m_oRuleCatMap.RemoveKey(key);
}

// Runs over every category, whatever row is selected. It does nothing without a system document
// and shows no message when nothing is found.
void CViewRulesListDlg::OnBnClickedCheckMaterialBtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    const databases::MaterialCheckResult result =
        databases::SystemIntegrityCheckRulesDatabase(m_docs.m_pSystemDoc->m_oRuleCatMap, m_lookups);
    if (result.found)
        ui::prompter().message(result.text);
}

// Works on the selected category only. A selected key that is not in the map ends it quietly, and
// so does an empty usage text.
void CViewRulesListDlg::OnBnClickedSystemUsageCheckBtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    const CRuleCategoryObject* category = m_docs.m_pSystemDoc->m_oRuleCatMap.Lookup(selectedKey());
    if (!category)
        return;
    const std::string text = databases::ShopfrontUsageText(*m_docs.m_pSystemDoc, category->m_strName);
    if (!text.empty())
        ui::prompter().message(text);
}
