#pragma once

#include <memory>
#include <string>

#include "databases/CRuleEditorBase.h"

class CRuleCategoryObject;
class QComboBox;
class QLineEdit;

namespace Ui {
class CLengthRuleCategoryDlg;
}

// One category of length rules: pieces added per stretch of a member's
// length. The name is the caller's to preset and to take back after OK.
class CLengthRuleCategoryDlg : public CRuleEditorBase {
    Q_OBJECT
public:
    enum RuleColumn : int {
        kRuleRefColumn,
        kRuleNameColumn,
        kRuleTypeColumn,
        kRuleDimColumn,
        kRuleMinColumn,
        kRuleMaxColumn,
        kRuleMaterialColumn
    };

    CLengthRuleCategoryDlg(DocumentSet& docs, CRuleCategoryObject& category, QWidget* parent = nullptr);
    ~CLengthRuleCategoryDlg() override;

    std::string m_strName;

    bool OnInitDialog() override;
    // "&Done".
    void OnOK() override;

    void OnMatInPieceBtn();
    void OnAddbtn() override;
    void FillRuleList() override;

    QLineEdit* m_pNameEdit = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QLineEdit* m_pMinEdit = nullptr;
    QLineEdit* m_pMaxEdit = nullptr;
    QLineEdit* m_pQtyEdit = nullptr;
    QPushButton* m_pInPieceButton = nullptr;
    QPushButton* m_pPieceRemoveButton = nullptr;
    ui::CListCtrl* m_pPieceList = nullptr;
    QPushButton* m_pDoneButton = nullptr;

protected:
    bool hasRule(const std::string& key) const override;
    void loadRule(const std::string& key) override;
    void updateRule(const std::string& key) override;
    void removeRule(const std::string& key) override;
    void clearFields() override;

private:
    // Type and range; false, with the message shown, when a field is not a
    // number it takes.
    bool readFields(std::string& type, std::int32_t& min, std::int32_t& max);

    std::unique_ptr<Ui::CLengthRuleCategoryDlg> m_ui;
    CRuleCategoryObject& m_category;
};
