/*
 * Shows the header fields of an order, new or existing, and hands them back to the caller through
 * public string members. The caller sets the members first, OnInitDialog copies them into the
 * controls, and OnOK copies the controls back before the base class closes the dialog. Cancelling
 * therefore leaves the members without the user's edits. Choosing a customer overwrites address
 * and telephone from the company document, if one is open.
 */
#include "orders/CNewOrderDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "documents/DocumentSet.h"
#include "platform/text/EditText.h"
#include "platform/text/Text.h"
#include "ui_CNewOrderDlg.h"

CNewOrderDlg::CNewOrderDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CNewOrderDlg", parent), m_ui(std::make_unique<Ui::CNewOrderDlg>()), m_docs(docs) {
    m_ui->setupUi(this);
    m_pCustomerNameCombo = m_ui->customerNameCombo;
    m_pAddressEdit = m_ui->addressEdit;
    m_pTelephoneEdit = m_ui->telephoneEdit;
    m_pReferenceEdit = m_ui->referenceEdit;
    m_pStatusCombo = m_ui->statusCombo;
    m_pCustomerNoteEdit = m_ui->customerNoteEdit;
    m_pSupplierNoteEdit = m_ui->supplierNoteEdit;
    m_pOrderNoEdit = m_ui->orderNoEdit;
    m_pDateEdit = m_ui->dateEdit;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
    // Only a choice from the list fills the customer's details; typing a
    // name does not.
    connect(m_pCustomerNameCombo, &QComboBox::activated, this, [this] { OnCbnSelchangeCustomerName(); });
}

CNewOrderDlg::~CNewOrderDlg() = default;

bool CNewOrderDlg::OnInitDialog() {
    if (m_docs.m_pCompanyDoc)
        for (const auto& entry : m_docs.m_pCompanyDoc->m_oCustomerMap)
            m_pCustomerNameCombo->addItem(platform::fromAnsi(entry.value->m_strName));
    // The date goes into the member, not just into the edit, because OnOK never reads the date
    // edit back; this is how the caller receives it.
    if (!m_bEdit)
        m_strDate = platform::formatNow("%d-%b-%Y");

    // Filling a combo box makes its first entry current, so the index is cleared. This comes
    // before setEditText, since changing the index also changes the text.
    m_pCustomerNameCombo->setCurrentIndex(-1);
    m_pCustomerNameCombo->setEditText(platform::fromAnsi(m_strCustomerName));
    m_pAddressEdit->setPlainText(platform::toEditText(m_strAddress));
    m_pTelephoneEdit->setText(platform::fromAnsi(m_strTelephone));
    m_pReferenceEdit->setText(platform::fromAnsi(m_strReference));
    // findText gives -1 for a status that is not in the list, which leaves nothing selected; OnOK
    // tests for that.
    m_pStatusCombo->setCurrentIndex(
        m_pStatusCombo->findText(platform::fromAnsi(m_strStatus), Qt::MatchExactly));
    m_pCustomerNoteEdit->setPlainText(platform::toEditText(m_strCustomerNote));
    m_pSupplierNoteEdit->setPlainText(platform::toEditText(m_strSupplierNote));
    m_pOrderNoEdit->setText(platform::fromAnsi(m_strOrderNo));
    m_pDateEdit->setText(platform::fromAnsi(m_strDate));
    return true;
}

void CNewOrderDlg::OnCbnSelchangeCustomerName() {
    if (!m_docs.m_pCompanyDoc)
        return;
    const std::string name = platform::toAnsi(m_pCustomerNameCombo->currentText());
    // Without a matching name the loop ends and address and telephone keep what they show.
    for (const auto& entry : m_docs.m_pCompanyDoc->m_oCustomerMap) {
        const CCustomerObject& customer = *entry.value;
        if (customer.m_strName == name) {
            m_pAddressEdit->setPlainText(platform::toEditText(customer.m_strAddress));
            m_pTelephoneEdit->setText(platform::fromAnsi(customer.m_strTelephone));
            return;
        }
    }
}

void CNewOrderDlg::OnOK() {
    // Order number and date are not read back, so edits to those two fields have no effect on the
    // members.
    m_strCustomerName = platform::toAnsi(m_pCustomerNameCombo->currentText());
    m_strAddress = platform::fromEditText(m_pAddressEdit->toPlainText());
    m_strTelephone = platform::toAnsi(m_pTelephoneEdit->text());
    m_strReference = platform::toAnsi(m_pReferenceEdit->text());
    if (m_pStatusCombo->currentIndex() >= 0)
        m_strStatus = platform::toAnsi(m_pStatusCombo->currentText());
    m_strCustomerNote = platform::fromEditText(m_pCustomerNoteEdit->toPlainText());
    m_strSupplierNote = platform::fromEditText(m_pSupplierNoteEdit->toPlainText());
    CDialog::OnOK();
}
