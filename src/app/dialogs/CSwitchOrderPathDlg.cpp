/*
 * Lets the user choose another order folder. A browsed folder goes through a chain of checks and
 * then only into the edit field; OnOK is what moves it into m_strSwitchPath.
 */
#include "app/dialogs/CSwitchOrderPathDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/files/Files.h"
#include "platform/files/PathNames.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "ui_CSwitchOrderPathDlg.h"

CSwitchOrderPathDlg::CSwitchOrderPathDlg(QWidget* parent)
    : CDialog("CSwitchOrderPathDlg", parent), m_ui(std::make_unique<Ui::CSwitchOrderPathDlg>()) {
    m_ui->setupUi(this);
    m_pPathEdit = m_ui->pathEdit;
    m_pBrowseButton = m_ui->browseButton;
    connectButtons(m_ui->buttonBox);
    connect(m_pBrowseButton, &QPushButton::clicked, this, [this] { OnBnClickedBrowse(); });
}

CSwitchOrderPathDlg::~CSwitchOrderPathDlg() = default;

bool CSwitchOrderPathDlg::OnInitDialog() {
    m_pPathEdit->setText(platform::fromAnsi(m_strSwitchPath));
    return true;
}

void CSwitchOrderPathDlg::OnBnClickedBrowse() {
    // Browsing starts from m_strSwitchPath, which changes only on OK, so a second browse opens at
    // the preset folder and not at the one just picked.
    const std::optional<std::string> picked = ui::prompter().pickFolder("Switch Order Path", m_strSwitchPath);
    if (!picked)
        return;
    if (picked->empty()) {
        ui::prompter().message("No Data Folder selected, Current path will be used.!!!");
        return;
    }
    const std::string file = platform::files::withTrailingSeparator(*picked) + "BrelmOrd.dat";
    // Compared in upper case, so spellings that differ only in case count as the same file. The
    // default folder is joined as it stands and must already end with a separator.
    if (platform::toUpper(file) == platform::toUpper(m_strDefaultOrderFolder + "BrelmOrd.dat")) {
        ui::prompter().message("Order file same as currently open Orders file.!!");
        return;
    }
    if (!platform::files::fileExists(file)) {
        ui::prompter().message("Order file does not exists.!!");
        return;
    }
    m_pPathEdit->setText(platform::fromAnsi(*picked));
}

void CSwitchOrderPathDlg::OnOK() {
    m_strSwitchPath = platform::toAnsi(m_pPathEdit->text());
    CDialog::OnOK();
}
