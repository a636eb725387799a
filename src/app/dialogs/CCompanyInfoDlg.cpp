/*
 * Edits the company's texts: OnInitDialog loads the strings into the widgets and OnOK copies them
 * back, the only place here that changes them. The strings must be set before the dialog is
 * initialised.
 */
#include "app/dialogs/CCompanyInfoDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/text/EditText.h"
#include "platform/text/Text.h"
#include "ui_CCompanyInfoDlg.h"

CCompanyInfoDlg::CCompanyInfoDlg(QWidget* parent)
    : CDialog("CCompanyInfoDlg", parent), m_ui(std::make_unique<Ui::CCompanyInfoDlg>()) {
    m_ui->setupUi(this);
    m_pCompanyNameEdit = m_ui->companyNameEdit;
    m_pAddressEdit = m_ui->addressEdit;
    m_pTelephoneEdit = m_ui->telephoneEdit;
    m_pFaxEdit = m_ui->faxEdit;
    m_pEmailEdit = m_ui->emailEdit;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
}

// Defined here because the header only forward-declares the generated form class, and unique_ptr
// needs the complete type to delete it.
CCompanyInfoDlg::~CCompanyInfoDlg() = default;

bool CCompanyInfoDlg::OnInitDialog() {
    m_pCompanyNameEdit->setText(platform::fromAnsi(m_strCompanyName));
    // The address is the one multi-line field, so it takes a different conversion from the others;
    // OnOK has to use the matching reverse one.
    m_pAddressEdit->setPlainText(platform::toEditText(m_strAddress));
    m_pTelephoneEdit->setText(platform::fromAnsi(m_strTelephone));
    m_pFaxEdit->setText(platform::fromAnsi(m_strFax));
    m_pEmailEdit->setText(platform::fromAnsi(m_strEmail));
    return true;
}

void CCompanyInfoDlg::OnOK() {
    m_strCompanyName = platform::toAnsi(m_pCompanyNameEdit->text());
    m_strAddress = platform::fromEditText(m_pAddressEdit->toPlainText());
    m_strTelephone = platform::toAnsi(m_pTelephoneEdit->text());
    m_strFax = platform::toAnsi(m_pFaxEdit->text());
    m_strEmail = platform::toAnsi(m_pEmailEdit->text());
    CDialog::OnOK();
}
