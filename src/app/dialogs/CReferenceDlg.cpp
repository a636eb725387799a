/*
 * Shows a prompt and takes one typed line: OnInitDialog copies both strings into the form, and
 * OnOK copies only the answer back.
 */
#include "app/dialogs/CReferenceDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text/Text.h"
#include "ui_CReferenceDlg.h"

CReferenceDlg::CReferenceDlg(QWidget* parent)
    : CDialog("CReferenceDlg", parent), m_ui(std::make_unique<Ui::CReferenceDlg>()) {
    m_ui->setupUi(this);
    m_pPromptLabel = m_ui->promptLabel;
    m_pReferenceEdit = m_ui->referenceEdit;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    connectButtons(m_ui->buttonBox);
}

CReferenceDlg::~CReferenceDlg() = default;

bool CReferenceDlg::OnInitDialog() {
    m_pPromptLabel->setText(platform::fromAnsi(m_strPrompt));
    // Whatever m_strReference holds beforehand appears as the initial answer, so a caller wanting
    // an empty field must leave it empty.
    m_pReferenceEdit->setText(platform::fromAnsi(m_strReference));
    return true;
}

void CReferenceDlg::OnOK() {
    m_strReference = platform::toAnsi(m_pReferenceEdit->text());
    CDialog::OnOK();
}
