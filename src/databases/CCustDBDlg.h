#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class CCustDBDlg;
}

// One customer's details. The caller fills the fields, the reference number
// included, and reads them back after OK. The reference number is shown but
// cannot be edited: the record is stored under the number the caller chose,
// so an edit could never move it onto another customer's number.
class CCustDBDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CCustDBDlg(QWidget* parent = nullptr);
    ~CCustDBDlg() override;

    bool OnInitDialog() override;
    // Stays open with "Fields Incomplete.!!!" unless name, address, telephone
    // and reference number all hold something; the notes may be empty.
    void OnOK() override;

    // Windows-1252 texts; line breaks CR LF.
    std::string m_strName;
    std::string m_strAddress;
    std::string m_strTelephone;
    std::string m_strNotes;
    std::string m_strRefNo;

    QLineEdit* m_pNameEdit = nullptr;
    QPlainTextEdit* m_pAddressEdit = nullptr;
    QLineEdit* m_pTelephoneEdit = nullptr;
    QPlainTextEdit* m_pNotesEdit = nullptr;
    QLineEdit* m_pRefNoEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    std::unique_ptr<Ui::CCustDBDlg> m_ui;
};
