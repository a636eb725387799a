#include "designer/dialogs/CColourSurchargeDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"

CColourSurchargeDlg::CColourSurchargeDlg(QWidget* parent) : CDialog("CColourSurchargeDlg", parent) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pLabel = new QLabel(this);
    m_pValueEdit = new QLineEdit(this);
    m_pValueEdit->setObjectName("valueEdit");
    row->addWidget(m_pLabel);
    row->addWidget(m_pValueEdit);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connectButtons(buttons);
}

bool CColourSurchargeDlg::OnInitDialog() {
    setWindowTitle(platform::fromAnsi(m_strCaption));
    m_pLabel->setText(platform::fromAnsi(m_strLabel));
    m_pValueEdit->setText(QString::number(m_nValue));
    return true;
}

void CColourSurchargeDlg::OnOK() {
    bool ok = false;
    const int value = m_pValueEdit->text().trimmed().toInt(&ok);
    if (!ok || value < -1 || value > m_nLimit) {
        ui::prompter().message(
            platform::Format("Enter a number from -1 to %d.!!", static_cast<int>(m_nLimit)));
        return;
    }
    m_nValue = value;
    EndDialog(ui::IDOK);
}
