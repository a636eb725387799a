#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/CDialog.h"

class QLineEdit;
class QPushButton;

namespace Ui {
class CLogonIdDlg;
}

// The three-character id of the user who holds an order file. OK accepts
// only three characters once the blanks around them are trimmed; there is no
// Cancel button, Escape cancels.
class CLogonIdDlg : public ui::CDialog {
    Q_OBJECT
public:
    static constexpr int kIdLength = 3;

    explicit CLogonIdDlg(QWidget* parent = nullptr);
    ~CLogonIdDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnBnClickedOk() { OnOK(); }

    // Preset by the caller; after OK, the trimmed id.
    std::string m_strLogonId;

    QLineEdit* m_pIdEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;

private:
    std::unique_ptr<Ui::CLogonIdDlg> m_ui;
};

// The id typed into the dialog preset with `preset`; nullopt when cancelled.
std::optional<std::string> AskLogonId(const std::string& preset, QWidget* parent = nullptr);
