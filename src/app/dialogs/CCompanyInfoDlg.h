#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class CCompanyInfoDlg;
}

// The company's details. The caller sets the fields, and after OK reads
// them back (texts are Windows-1252; the address breaks lines with CR LF).
class CCompanyInfoDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CCompanyInfoDlg(QWidget* parent = nullptr);
    ~CCompanyInfoDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    std::string m_strCompanyName;
    std::string m_strAddress;
    std::string m_strTelephone;
    std::string m_strFax;
    std::string m_strEmail;

    QLineEdit* m_pCompanyNameEdit = nullptr;
    QPlainTextEdit* m_pAddressEdit = nullptr;
    QLineEdit* m_pTelephoneEdit = nullptr;
    QLineEdit* m_pFaxEdit = nullptr;
    QLineEdit* m_pEmailEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    std::unique_ptr<Ui::CCompanyInfoDlg> m_ui;
};
