/*
 * Lists the customers of the company document and lets the user add, edit and delete them. Each
 * button handler works on the customer map by reference key and, after a change, calls
 * InitializeList, which rebuilds the rows from the map. The rows are therefore only a copy, and
 * the first column carries the key that leads back to the record. OnOK has the document set save
 * the company file before the dialog closes.
 */
#include "databases/CViewCustomerDlg.h"

#include <limits>

#include <QPushButton>

#include "databases/CCustDBDlg.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/KeyWalk.h"
#include "ui_CViewCustomerDlg.h"

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

// In the order of the Column enum and of the cells InitializeList inserts; selectedKey depends on
// "Ref No." staying first.
constexpr ColumnDef kColumns[] = {
    {"Ref No.", 50}, {"Name", 135}, {"Address", 200}, {"Tel No.", 125}, {"Notes", 300},
};

} // namespace

CViewCustomerDlg::CViewCustomerDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CViewCustomerDlg", parent), m_ui(std::make_unique<Ui::CViewCustomerDlg>()), m_docs(docs) {
    m_ui->setupUi(this);
    m_pList = m_ui->customerList;
    m_pViewButton = m_ui->viewButton;
    m_pAddButton = m_ui->addButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pCloseButton = m_ui->closeButton;

    connectOk(m_pCloseButton);
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pViewButton, &QPushButton::clicked, this, [this] { OnViewbtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDeletebtn(); });
}

CViewCustomerDlg::~CViewCustomerDlg() = default;

bool CViewCustomerDlg::OnInitDialog() {
    for (const ColumnDef& c : kColumns)
        m_pList->addColumn(c.heading, c.width);
    InitializeList();
    return true;
}

void CViewCustomerDlg::InitializeList() {
    m_pList->removeAllRows();
    // Without a company document the list stays empty.
    if (!m_docs.m_pCompanyDoc)
        return;
    records::forEachInKeyOrder(m_docs.m_pCompanyDoc->m_oCustomerMap, [this](const std::string& key,
                                                                            const CCustomerObject& customer) {
        m_pList->insertRow(m_pList->rowCount(), {key, customer.m_strName, customer.m_strAddress,
                                                 customer.m_strTelephone, customer.m_strNotes});
    });
}

std::int32_t CViewCustomerDlg::NextReferenceNo() const {
    // The caller must have checked that a company document is loaded.
    const CCompanyDoc& company = *m_docs.m_pCompanyDoc;
    // A file whose counter fell behind its keys must not let Add overwrite a
    // customer, and a counter at the top of its range must not wrap.
    std::int64_t next = static_cast<std::int64_t>(company.m_nLastCustomerNo) + 1;
    // A counter of -5 would offer -4; numbering starts at 1 instead.
    if (next < 1)
        next = 1;
    // With counter 7 and keys "8" and "9" in use, the loop returns 10. A counter of 2147483647
    // makes next 2147483648, which the 64-bit type holds, so the loop is skipped and 0 returned.
    while (next <= std::numeric_limits<std::int32_t>::max()) {
        if (!company.m_oCustomerMap.contains(platform::Format("%ld", static_cast<long>(next))))
            return static_cast<std::int32_t>(next);
        ++next;
    }
    return 0;
}

std::string CViewCustomerDlg::selectedKey() const {
    // No selection gives an empty key, which View and Delete pass to the map; finding no record,
    // they return.
    const int row = m_pList->firstSelectedRow();
    return row < 0 ? std::string() : m_pList->itemText(row, kRefNoColumn);
}

void CViewCustomerDlg::OnAddbtn() {
    if (!m_docs.m_pCompanyDoc)
        return;
    CCompanyDoc& company = *m_docs.m_pCompanyDoc;
    const std::int32_t number = NextReferenceNo();
    if (number == 0)
        return;
    const std::string key = platform::Format("%ld", static_cast<long>(number));

    CCustDBDlg dlg(this);
    // The key is fixed before the editor opens, and the counter moves only after OK, so a
    // cancelled Add offers the same number again.
    dlg.m_strRefNo = key;
    if (dlg.DoModal() != ui::IDOK)
        return;

    auto customer = std::make_unique<CCustomerObject>();
    customer->m_strName = dlg.m_strName;
    customer->m_strAddress = dlg.m_strAddress;
    customer->m_strTelephone = dlg.m_strTelephone;
    customer->m_strNotes = dlg.m_strNotes;
    company.m_oCustomerMap.SetAt(key, std::move(customer));
    company.m_nLastCustomerNo = number;
    InitializeList();
}

void CViewCustomerDlg::OnViewbtn() {
    if (!m_docs.m_pCompanyDoc)
        return;
    const std::string key = selectedKey();
    CCustomerObject* customer = m_docs.m_pCompanyDoc->m_oCustomerMap.Lookup(key);
    if (!customer)
        return;

    // The editor gets copies, so Cancel leaves the customer untouched.
    CCustDBDlg dlg(this);
    dlg.m_strName = customer->m_strName;
    dlg.m_strAddress = customer->m_strAddress;
    dlg.m_strTelephone = customer->m_strTelephone;
    dlg.m_strNotes = customer->m_strNotes;
    dlg.m_strRefNo = key;
    if (dlg.DoModal() != ui::IDOK)
        return;

    // The editor runs modally, so the list and the map are as they were.
    customer->m_strName = dlg.m_strName;
    customer->m_strAddress = dlg.m_strAddress;
    customer->m_strTelephone = dlg.m_strTelephone;
    customer->m_strNotes = dlg.m_strNotes;
    InitializeList();
}

void CViewCustomerDlg::OnDeletebtn() {
    if (!m_docs.m_pCompanyDoc)
        return;
    const std::string key = selectedKey();
    if (!m_docs.m_pCompanyDoc->m_oCustomerMap.contains(key))
        return;
    if (!ui::prompter().askYesNo("Are you sure ?"))
        return;
    // The counter stays: after deleting 9 with the counter at 9, Add offers 10.
    m_docs.m_pCompanyDoc->m_oCustomerMap.RemoveKey(key);
    ui::prompter().message("Deleted.!!");
    InitializeList();
}

void CViewCustomerDlg::OnOK() {
    m_docs.SaveCompanyDocument();
    CDialog::OnOK();
}
