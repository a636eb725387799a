#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class DocumentSet;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}

namespace Ui {
class CCustTypeReportParamDlg;
}

// Edits the customer types of the system document: each one's setup
// surcharge and its four price adjustments, which the report parameters offer
// by customer type. The list is worked on its own; OK replaces the system
// document's customer types by the list, any other way out leaves them alone.
class CCustTypeReportParamDlg : public ui::CDialog {
    Q_OBJECT
public:
    // Customer type, setup charge, length, piece, labour and glass
    // adjustment: the list's columns and the fields, in this order.
    using Fields = std::array<std::string, 6>;

    explicit CCustTypeReportParamDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CCustTypeReportParamDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    void OnNMClickCustTypeList();
    void OnBnClickedAddbtn();
    void OnBnClickedUpdatebtn();
    void OnBnClickedDeletebtn();

    Fields fields() const;
    void setFields(const Fields& values);
    // The fields as a new entry starts them.
    void ResetFields();

    ui::CListCtrl* m_pCustTypeList = nullptr;
    QLineEdit* m_pCustTypeEdit = nullptr;
    QComboBox* m_pSetupChargeCombo = nullptr;
    QComboBox* m_pLenPriceAdjCombo = nullptr;
    QComboBox* m_pPcPriceAdjCombo = nullptr;
    QComboBox* m_pLabPriceAdjCombo = nullptr;
    QComboBox* m_pGlassPriceAdjCombo = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pOkButton = nullptr;

private:
    // The five choice fields, in field order after the customer type.
    std::array<QComboBox*, 5> choices() const;

    std::unique_ptr<Ui::CCustTypeReportParamDlg> m_ui;
    DocumentSet& m_docs;
    // A stored value that is none of its list's entries (an older file's
    // "0", say) is kept as it was, so that updating a row's other fields
    // does not blank it.
    std::array<std::string, 5> m_unlisted;
};
