/*
 * Asks for one whole number under a caption, label and upper limit that the caller sets before
 * OnInitDialog shows them. m_nValue is both the starting value and the result, and it changes only
 * after OnOK has accepted the text.
 */
#include "designer/dialogs/CColourSurchargeDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "ui_CColourSurchargeDlg.h"

CColourSurchargeDlg::CColourSurchargeDlg(QWidget* parent)
    : CDialog("CColourSurchargeDlg", parent), m_ui(std::make_unique<Ui::CColourSurchargeDlg>()) {
    m_ui->setupUi(this);
    m_pLabel = m_ui->valueLabel;
    m_pValueEdit = m_ui->valueEdit;
    connectOk(m_ui->okButton);
    connectCancel(m_ui->cancelButton);
}

CColourSurchargeDlg::~CColourSurchargeDlg() = default;

bool CColourSurchargeDlg::OnInitDialog() {
    setWindowTitle(platform::fromAnsi(m_strCaption));
    m_pLabel->setText(platform::fromAnsi(m_strLabel));
    m_pValueEdit->setText(QString::number(m_nValue));
    return true;
}

void CColourSurchargeDlg::OnOK() {
    bool ok = false;
    // The whole text must be a number: "", "12%" and "5.5" all fail.
    const int value = m_pValueEdit->text().trimmed().toInt(&ok);
    if (!ok || value < -1 || value > m_nLimit) {
        ui::prompter().message(
            platform::Format("Enter a number from -1 to %d.!!", static_cast<int>(m_nLimit)));
        // Returning without EndDialog keeps the dialog open for another try.
        return;
    }
    m_nValue = value;
    EndDialog(ui::IDOK);
}
