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

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

constexpr ColumnDef kColumns[CViewRulesListDlg::kColumnCount] = {
    {"Ref No.", 80},       {"Rule Category", 230}, {"Vent / Outer", 150}, {"No of Rules", 80},
    {"Single Select", 80}, {"SFWin Sys", 150},     {"Door Sys", 150},     {"SG Sys", 150},
    {"VS Sys", 150},       {"Patio Sys", 150},
};

} // namespace

CViewRulesListDlg::CViewRulesListDlg(DocumentSet& docs, const kernel::Lookups& lookups, QWidget* parent)
    : CDialog("CViewRulesListDlg", parent), m_ui(std::make_unique<Ui::CViewRulesListDlg>()), m_docs(docs),
      m_lookups(lookups) {
    m_ui->setupUi(this);
    m_pList = m_ui->categoryList;
    m_pViewButton = m_ui->viewButton;
    m_pAddButton = m_ui->addButton;
    m_pCopyButton = m_ui->copyButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pMaterialCheckButton = m_ui->materialCheckButton;
    m_pUsageCheckButton = m_ui->usageCheckButton;
    m_pCloseButton = m_ui->closeButton;

    connectOk(m_pCloseButton);
    connect(m_pViewButton, &QPushButton::clicked, this, [this] { OnViewbtn(); });
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pCopyButton, &QPushButton::clicked, this, [this] { OnCopybtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDeletebtn(); });
    connect(m_pMaterialCheckButton, &QPushButton::clicked, this, [this] { OnBnClickedCheckMaterialBtn(); });
    connect(m_pUsageCheckButton, &QPushButton::clicked, this, [this] { OnBnClickedSystemUsageCheckBtn(); });
}

CViewRulesListDlg::~CViewRulesListDlg() = default;

bool CViewRulesListDlg::OnInitDialog() {
    for (const ColumnDef& c : kColumns)
        m_pList->addColumn(c.heading, c.width);
    InitializeList();
    return true;
}

void CViewRulesListDlg::InitializeList() {
    m_pList->removeAllRows();
    if (!m_docs.m_pSystemDoc)
        return;
    const CSystemDoc& systems = *m_docs.m_pSystemDoc;
    records::forEachInKeyOrder(
        systems.m_oRuleCatMap, [&](const std::string& key, const CRuleCategoryObject& c) {
            const auto use = databases::SystemsNamingCategory(systems, c.m_strName);
            m_pList->insertRow(m_pList->rowCount(),
                               {key, c.m_strName, c.m_byKind == databases::kOuterRules ? "OUTER" : "VENT",
                                platform::Format("%zu", c.m_oRuleList.size()),
                                c.m_bySingleSelect == 1 ? "Y" : "N", use[databases::kUseShopfront],
                                use[databases::kUseDoor], use[databases::kUseSlider],
                                use[databases::kUseVerticalSlider], use[databases::kUsePatio]});
        });
}

std::string CViewRulesListDlg::selectedKey() const {
    const int row = m_pList->firstSelectedRow();
    return row < 0 ? std::string() : m_pList->itemText(row, kRefNoColumn);
}

void CViewRulesListDlg::OnViewbtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    CRuleCategoryObject* category = m_docs.m_pSystemDoc->m_oRuleCatMap.Lookup(selectedKey());
    if (!category)
        return;
    CRuleCategoryDlg dlg(m_docs, *category, this);
    dlg.m_strName = category->m_strName;
    dlg.m_byKind = category->m_byKind;
    dlg.m_bySingleSelect = category->m_bySingleSelect;
    if (dlg.DoModal() == ui::IDOK) {
        category->m_strName = dlg.m_strName;
        category->m_byKind = dlg.m_byKind;
        category->m_bySingleSelect = dlg.m_bySingleSelect;
    }
    // Rules changed in the editor stay changed after Cancel too.
    InitializeList();
}

void CViewRulesListDlg::OnAddbtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    auto category = std::make_unique<CRuleCategoryObject>();
    CRuleCategoryDlg dlg(m_docs, *category, this);
    // Cancel drops the category with whatever rules were added to it.
    if (dlg.DoModal() != ui::IDOK)
        return;
    category->m_strName = dlg.m_strName;
    category->m_byKind = dlg.m_byKind;
    category->m_bySingleSelect = dlg.m_bySingleSelect;
    databases::StoreNewCategory(*m_docs.m_pSystemDoc, std::move(category));
    InitializeList();
}

void CViewRulesListDlg::OnCopybtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    if (!databases::CopyCategoryAsNew(*m_docs.m_pSystemDoc, selectedKey()).empty())
        InitializeList();
}

void CViewRulesListDlg::OnDeletebtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    const std::string key = selectedKey();
    if (!m_docs.m_pSystemDoc->m_oRuleCatMap.contains(key))
        return;
    if (!ui::prompter().askYesNo("Are you sure ?"))
        return;
    m_docs.m_pSystemDoc->m_oRuleCatMap.RemoveKey(key);
    ui::prompter().message("Deleted.!!");
    InitializeList();
}

void CViewRulesListDlg::OnBnClickedCheckMaterialBtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    const databases::MaterialCheckResult result =
        databases::SystemIntegrityCheckRulesDatabase(m_docs.m_pSystemDoc->m_oRuleCatMap, m_lookups);
    if (result.found)
        ui::prompter().message(result.text);
}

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

void CViewRulesListDlg::OnOK() {
    m_docs.SaveSystemDocument();
    CDialog::OnOK();
}
