/*
 * Drives a list of rule categories over the system document in memory, with the access to the
 * categories left to virtual hooks. A button handler gives up when no document is loaded, takes
 * the key from the selected row where it needs one, calls its hook and rebuilds the rows through
 * InitializeList. A derived constructor must call bindListControls before OnInitDialog, which
 * already uses m_pList.
 */
#include "databases/CRuleListDlgBase.h"

#include <QPushButton>

#include "databases/CSystemNameDlg.h"
#include "documents/DocumentSet.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"

CRuleListDlgBase::CRuleListDlgBase(const char* dialogClassName, DocumentSet& docs,
                                   std::vector<databases::ListColumn> columns, QWidget* parent)
    : CDialog(dialogClassName, parent), m_docs(docs), m_columns(std::move(columns)) {}

CRuleListDlgBase::~CRuleListDlgBase() = default;

void CRuleListDlgBase::bindListControls(const ListControls& controls) {
    m_pList = controls.list;
    m_pViewButton = controls.view;
    m_pAddButton = controls.add;
    m_pCopyButton = controls.copy;
    m_pDeleteButton = controls.remove;
    m_pCloseButton = controls.close;
    connectOk(m_pCloseButton);
    connect(m_pViewButton, &QPushButton::clicked, this, [this] { OnViewbtn(); });
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pCopyButton, &QPushButton::clicked, this, [this] { OnCopybtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDeletebtn(); });
}

bool CRuleListDlgBase::OnInitDialog() {
    // Columns are added once here, apart from the rows, because InitializeList runs again after
    // changes.
    databases::addListColumns(*m_pList, m_columns);
    InitializeList();
    return true;
}

void CRuleListDlgBase::InitializeList() {
    // Rows are removed even when no document is loaded, so the list is then empty instead of
    // showing old rows.
    m_pList->removeAllRows();
    if (m_docs.m_pSystemDoc)
        fillRows(*m_docs.m_pSystemDoc);
}

std::string CRuleListDlgBase::selectedKey() const {
    const int row = m_pList->firstSelectedRow();
    // Relies on fillRows putting the key in column 0.
    return row < 0 ? std::string() : m_pList->itemText(row, 0);
}

void CRuleListDlgBase::OnViewbtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    const std::string key = selectedKey();
    // With no row selected the key is empty, and the press ends here without a message unless a
    // category has that key.
    if (!hasCategory(*m_docs.m_pSystemDoc, key))
        return;
    viewCategory(*m_docs.m_pSystemDoc, key);
    InitializeList();
}

void CRuleListDlgBase::OnAddbtn() {
    // An add that stored nothing skips the refill, which leaves the rows and the selection alone.
    if (m_docs.m_pSystemDoc && addCategory(*m_docs.m_pSystemDoc))
        InitializeList();
}

void CRuleListDlgBase::OnCopybtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    const std::string key = selectedKey();
    if (hasCategory(*m_docs.m_pSystemDoc, key) && copyCategory(*m_docs.m_pSystemDoc, key))
        InitializeList();
}

void CRuleListDlgBase::OnDeletebtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    const std::string key = selectedKey();
    // Tested before the question, so a confirmation is asked only for a category that exists.
    if (!hasCategory(*m_docs.m_pSystemDoc, key))
        return;
    if (!ui::prompter().askYesNo("Are you sure ?"))
        return;
    removeCategory(*m_docs.m_pSystemDoc, key);
    ui::prompter().message("Deleted.!!");
    InitializeList();
}

void CRuleListDlgBase::OnOK() {
    m_docs.SaveSystemDocument();
    CDialog::OnOK();
}

std::string CRuleListDlgBase::askStyleLengthCategoryName(const DocumentLookups& lookups) {
    CSystemNameDlg name(lookups, this);
    name.m_strKind = "SLRC";
    if (name.DoModal() != ui::IDOK)
        return {};
    return name.m_strName;
}
