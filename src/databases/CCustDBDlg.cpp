/*
 * Shows one customer's details and hands them back through the public strings. The caller sets
 * those before the dialog runs, OnInitDialog copies them into the controls, and OnOK checks the
 * entries before copying them back. The multi-line address and notes pass through toEditText and
 * fromEditText, the single-line fields through fromAnsi and toAnsi.
 */
#include "databases/CCustDBDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/text/EditText.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "ui_CCustDBDlg.h"

CCustDBDlg::CCustDBDlg(QWidget* parent)
    : CDialog("CCustDBDlg", parent), m_ui(std::make_unique<Ui::CCustDBDlg>()) {
    m_ui->setupUi(this);
    m_pNameEdit = m_ui->nameEdit;
    m_pAddressEdit = m_ui->addressEdit;
    m_pTelephoneEdit = m_ui->telephoneEdit;
    m_pNotesEdit = m_ui->notesEdit;
    m_pRefNoEdit = m_ui->refNoEdit;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
}

// Needs the complete Ui::CCustDBDlg, which the header only forward-declares.
CCustDBDlg::~CCustDBDlg() = default;

bool CCustDBDlg::OnInitDialog() {
    m_pNameEdit->setText(platform::fromAnsi(m_strName));
    m_pAddressEdit->setPlainText(platform::toEditText(m_strAddress));
    m_pTelephoneEdit->setText(platform::fromAnsi(m_strTelephone));
    m_pNotesEdit->setPlainText(platform::toEditText(m_strNotes));
    m_pRefNoEdit->setText(platform::fromAnsi(m_strRefNo));
    return true;
}

void CCustDBDlg::OnOK() {
    // Everything is read into locals first, so a refused OK leaves the caller's strings untouched.
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    const std::string address = platform::fromEditText(m_pAddressEdit->toPlainText());
    const std::string telephone = platform::toAnsi(m_pTelephoneEdit->text());
    const std::string notes = platform::fromEditText(m_pNotesEdit->toPlainText());
    const std::string refNo = platform::toAnsi(m_pRefNoEdit->text());
    // Only emptiness is tested, so a single blank counts as filled in.
    if (name.empty() || address.empty() || telephone.empty() || refNo.empty()) {
        ui::prompter().message("Fields Incomplete.!!!");
        return;
    }
    m_strName = name;
    m_strAddress = address;
    m_strTelephone = telephone;
    m_strNotes = notes;
    m_strRefNo = refNo;
    CDialog::OnOK();
}
