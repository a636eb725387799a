/*
 * Puts the typed width into m_nWidth when OnOK runs and closes with IDOK; nothing else here writes
 * the field.
 */
#include "designer/dialogs/CBrickWorkWidthDlg.h"

#include <cstdlib>

#include <QLineEdit>
#include <QPushButton>

#include "platform/text/Ansi.h"
#include "ui_CBrickWorkWidthDlg.h"

CBrickWorkWidthDlg::CBrickWorkWidthDlg(QWidget* parent)
    : CDialog("CBrickWorkWidthDlg", parent), m_ui(std::make_unique<Ui::CBrickWorkWidthDlg>()) {
    m_ui->setupUi(this);
    connectOk(m_ui->okButton);
    connectCancel(m_ui->cancelButton);
}

CBrickWorkWidthDlg::~CBrickWorkWidthDlg() = default;

void CBrickWorkWidthDlg::OnOK() {
    // atol stops at the first character that is no digit, so "102.5" gives 102.
    m_nWidth = static_cast<std::int32_t>(std::atol(platform::toAnsi(m_ui->widthEdit->text()).c_str()));
    EndDialog(ui::IDOK);
}
