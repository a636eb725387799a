/*
 * Asks for a short user id and refuses OK until it is long enough. AskLogonId presets the id, runs
 * the dialog and returns the result; OnOK stores the text only after the length check, so a
 * refused entry leaves m_strLogonId unchanged.
 */
#include "app/dialogs/CLogonIdDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "ui_CLogonIdDlg.h"

CLogonIdDlg::CLogonIdDlg(QWidget* parent)
    : CDialog("CLogonIdDlg", parent), m_ui(std::make_unique<Ui::CLogonIdDlg>()) {
    m_ui->setupUi(this);
    m_pIdEdit = m_ui->idEdit;
    // The limit counts blanks as well: a blank followed by "AB" fills the field, trims to two
    // characters and is refused.
    m_pIdEdit->setMaxLength(kIdLength);
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    connectButtons(m_ui->buttonBox);
}

CLogonIdDlg::~CLogonIdDlg() = default;

bool CLogonIdDlg::OnInitDialog() {
    m_pIdEdit->setText(platform::fromAnsi(m_strLogonId));
    return true;
}

void CLogonIdDlg::OnOK() {
    const std::string id = platform::toAnsi(m_pIdEdit->text().trimmed());
    if (id.size() < static_cast<std::size_t>(kIdLength)) {
        ui::prompter().message("Enter valid Logon Id");
        return;
    }
    m_strLogonId = id;
    CDialog::OnOK();
}

std::optional<std::string> AskLogonId(const std::string& preset, QWidget* parent) {
    CLogonIdDlg dlg(parent);
    dlg.m_strLogonId = preset;
    if (dlg.DoModal() != ui::IDOK)
        return std::nullopt;
    return dlg.m_strLogonId;
}
