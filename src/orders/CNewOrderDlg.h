#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class DocumentSet;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class CNewOrderDlg;
}

// The header of an order: a new one (the fields start as the caller set them,
// the date is today's) or, with m_bEdit, the current one. OK takes the fields
// as they stand; nothing is checked.
class CNewOrderDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CNewOrderDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CNewOrderDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    // Fills address and telephone from the first customer of that name.
    void OnCbnSelchangeCustomerName();

    // The fields, shown at the start and read back by OK (texts are
    // Windows-1252; line breaks CR LF).
    std::string m_strCustomerName;
    std::string m_strAddress;
    std::string m_strTelephone;
    std::string m_strReference;
    // One of the four entries of the list; any other status (an archived
    // order's) selects none and is kept as it was.
    std::string m_strStatus = "Quotation";
    std::string m_strCustomerNote;
    std::string m_strSupplierNote;
    std::string m_strOrderNo;
    std::string m_strDate;
    // Shows an existing order: its date is kept.
    bool m_bEdit = false;

    QComboBox* m_pCustomerNameCombo = nullptr;
    QPlainTextEdit* m_pAddressEdit = nullptr;
    QLineEdit* m_pTelephoneEdit = nullptr;
    QLineEdit* m_pReferenceEdit = nullptr;
    QComboBox* m_pStatusCombo = nullptr;
    QPlainTextEdit* m_pCustomerNoteEdit = nullptr;
    QPlainTextEdit* m_pSupplierNoteEdit = nullptr;
    QLineEdit* m_pOrderNoEdit = nullptr;
    QLineEdit* m_pDateEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    std::unique_ptr<Ui::CNewOrderDlg> m_ui;
    DocumentSet& m_docs;
};
