#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class CUpdateCPDlg;
}

// What "U&pdate CP" is to do: reprice the selected rows ("Percent", "Value"
// or "Swap" with the number), or, when a file is chosen, import it in the
// chosen mode. The caller reads the members after OK.
class CUpdateCPDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CUpdateCPDlg(QWidget* parent = nullptr);
    ~CUpdateCPDlg() override;

    bool OnInitDialog() override;
    // Stays open with "Please check your values. !!" when the number is 0,
    // the update is not "Swap" and no file is chosen.
    void OnOK() override;
    void OnFileselectbtn();

    std::string m_strUpdateBy; // "Percent", "Value" or "Swap"
    double m_dNumber = 0.0;
    std::string m_strFileName;   // empty: update the selected rows
    std::string m_strUpdateType; // the import mode's text

    QComboBox* m_pUpdateByCombo = nullptr;
    QLineEdit* m_pNumberEdit = nullptr;
    QLineEdit* m_pFileEdit = nullptr;
    QPushButton* m_pFileSelectButton = nullptr;
    QComboBox* m_pUpdateTypeCombo = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    std::unique_ptr<Ui::CUpdateCPDlg> m_ui;
};
