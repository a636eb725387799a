/*
 * Collects the settings for a cost price update and copies them to public members when OK is
 * accepted. OnInitDialog fills the boxes, OnFileselectbtn may put a path in the file box, and OnOK
 * reads them all, writing members only after the input has passed. The update itself is left to
 * the caller.
 */
#include "databases/CUpdateCPDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "databases/NumberField.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "ui_CUpdateCPDlg.h"

CUpdateCPDlg::CUpdateCPDlg(QWidget* parent)
    : CDialog("CUpdateCPDlg", parent), m_ui(std::make_unique<Ui::CUpdateCPDlg>()) {
    m_ui->setupUi(this);
    m_pUpdateByCombo = m_ui->updateByCombo;
    m_pNumberEdit = m_ui->numberEdit;
    m_pFileEdit = m_ui->fileEdit;
    m_pFileSelectButton = m_ui->fileSelectButton;
    m_pUpdateTypeCombo = m_ui->updateTypeCombo;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
    connect(m_pFileSelectButton, &QPushButton::clicked, this, [this] { OnFileselectbtn(); });
}

CUpdateCPDlg::~CUpdateCPDlg() = default;

bool CUpdateCPDlg::OnInitDialog() {
    // These texts are handed back as they stand: CViewMaterialDlg compares them with "Value" and
    // "Swap" and treats any other as a percentage, so a changed text here needs the same change
    // there.
    for (const char* by : {"Percent", "Value", "Swap"})
        m_pUpdateByCombo->addItem(QString::fromLatin1(by));
    m_pUpdateByCombo->setCurrentIndex(0);
    for (const char* type :
         {"ADD ALL MATERIALS", "UPDATE EXISTING MATERIALS", "SHORT UPDATE (Code,CP,SP,SCode)"})
        m_pUpdateTypeCombo->addItem(QString::fromLatin1(type));
    m_pUpdateTypeCombo->setCurrentIndex(0);
    m_pNumberEdit->setText(platform::fromAnsi(databases::numberText(m_dNumber)));
    m_pFileEdit->setText(platform::fromAnsi(m_strFileName));
    return true;
}

void CUpdateCPDlg::OnFileselectbtn() {
    // A cancelled file choice leaves the path already in the box.
    if (const std::optional<std::string> path =
            ui::prompter().pickOpenFile("Open", "", "CSV Files (*.csv)|*.csv||"))
        m_pFileEdit->setText(platform::fromAnsi(*path));
}

void CUpdateCPDlg::OnOK() {
    double number = 0.0;
    // A percentage or an amount of money; a cost price may also come down.
    if (!databases::readDouble(m_pNumberEdit, number, -databases::kMaxFieldAmount,
                               databases::kMaxFieldAmount))
        return;
    const std::string updateBy = platform::toAnsi(m_pUpdateByCombo->currentText());
    const std::string fileName = platform::toAnsi(m_pFileEdit->text());
    // A 0 passes with "Swap" or with a file; "Percent" with 0 and no file is refused.
    if (number == 0.0 && updateBy != "Swap" && fileName.empty()) {
        ui::prompter().message("Please check your values. !!");
        return;
    }
    m_dNumber = number;
    m_strUpdateBy = updateBy;
    m_strFileName = fileName;
    m_strUpdateType = platform::toAnsi(m_pUpdateTypeCombo->currentText());
    CDialog::OnOK();
}
