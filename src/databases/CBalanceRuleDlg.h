#pragma once

#include <memory>
#include <optional>

#include "databases/BalanceRuleRows.h"
#include "platform/ui/CDialog.h"

class DocumentSet;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CBalanceRuleDlg;
}

// The vertical-slider balance rules of the system document. The list holds
// a copy of the rules; OK writes it back keyed "1".."n" in list order (the
// numbers as the list shows them, to two decimals), Cancel leaves the rules
// as they were. No save of the system file is asked for.
class CBalanceRuleDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CBalanceRuleDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CBalanceRuleDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    // A click on a row copies it into the fields.
    void OnClickList();
    void OnAddbtn();
    void OnUpdatebtn();
    void OnDeletebtn();

    ui::CListCtrl* m_pList = nullptr;
    QComboBox* m_pRuleCombo = nullptr;
    QComboBox* m_pMaterialCombo = nullptr;
    QLineEdit* m_pMinLengthEdit = nullptr;
    QLineEdit* m_pMaxLengthEdit = nullptr;
    QLineEdit* m_pMinWeightEdit = nullptr;
    QLineEdit* m_pMaxWeightEdit = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    // The fields, or nothing when a number field holds no number (said).
    std::optional<databases::BalanceFields> readFields() const;
    void clearFields();
    void selectMaterial(const std::string& text);
    // The name box offers every rule name of the list.
    void refillRuleNames();

    std::unique_ptr<Ui::CBalanceRuleDlg> m_ui;
    DocumentSet& m_docs;
};
