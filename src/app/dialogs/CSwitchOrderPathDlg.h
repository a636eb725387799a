#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class QLineEdit;
class QPushButton;

namespace Ui {
class CSwitchOrderPathDlg;
}

// The folder of the order file shared with another site. Only "Browse"
// changes the path, and only to a folder that holds an order file other than
// the default one.
class CSwitchOrderPathDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CSwitchOrderPathDlg(QWidget* parent = nullptr);
    ~CSwitchOrderPathDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnBnClickedBrowse();

    // Preset by the caller, read after OK.
    std::string m_strSwitchPath;
    // The data folder's Order folder, ending with the separator.
    std::string m_strDefaultOrderFolder;

    QLineEdit* m_pPathEdit = nullptr;
    QPushButton* m_pBrowseButton = nullptr;

private:
    std::unique_ptr<Ui::CSwitchOrderPathDlg> m_ui;
};
