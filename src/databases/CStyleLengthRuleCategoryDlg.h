#pragma once

#include <memory>
#include <string>

#include "databases/CRuleEditorBase.h"
#include "databases/StyleLengthRules.h"

class CMatRuleCategoryObject;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class CStyleLengthRuleCategoryDlg;
}

// One category of folding-door style length rules: materials added to a
// door of a style or cut style above a width or height. The category's name
// is shown only; its last rule number is written at every Add.
class CStyleLengthRuleCategoryDlg : public CRuleEditorBase {
    Q_OBJECT
public:
    enum RuleColumn : int {
        kRuleRefColumn,
        kRuleNameColumn,
        kRuleWidthColumn,
        kRuleHeightColumn,
        kRuleLengthColumn,
        kRulePieceColumn
    };

    CStyleLengthRuleCategoryDlg(DocumentSet& docs, CMatRuleCategoryObject& category,
                                QWidget* parent = nullptr);
    ~CStyleLengthRuleCategoryDlg() override;

    // The name shown; the caller presets it.
    std::string m_strName;

    bool OnInitDialog() override;
    // "Done".
    void OnOK() override;

    void OnMatInLenBtn();
    void OnMatInPieceBtn();
    void OnAddbtn() override;
    void FillRuleList() override;

    QLabel* m_pNameText = nullptr;
    QComboBox* m_pStyleCombo = nullptr;
    QLineEdit* m_pWidthEdit = nullptr;
    QLineEdit* m_pHeightEdit = nullptr;
    QLineEdit* m_pAdjEdit = nullptr;
    QPushButton* m_pInLengthButton = nullptr;
    QPushButton* m_pLengthRemoveButton = nullptr;
    ui::CListCtrl* m_pLengthList = nullptr;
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
    // False, with the range message shown, when a threshold is not a number
    // from 0 to 10,000.
    bool readFields(databases::StyleLengthFields& fields);
    void resetAmounts();

    std::unique_ptr<Ui::CStyleLengthRuleCategoryDlg> m_ui;
    CMatRuleCategoryObject& m_category;
};
