#pragma once

#include <memory>
#include <string>

#include "databases/CRuleEditorBase.h"

class CLenAdjRuleCatgObject;
class QComboBox;
class QLineEdit;

namespace Ui {
class CLengthAdjOnLenRuleCategoryDlg;
}

// One category of length-adjustment rules: materials in length cut to an
// overall dimension times a factor plus an adjustment. Opened on an existing
// category the name cannot be changed; on a new one every Add writes the
// name into the category, and OK hands it back in m_strName.
class CLengthAdjOnLenRuleCategoryDlg : public CRuleEditorBase {
    Q_OBJECT
public:
    enum RuleColumn : int {
        kRuleRefColumn,
        kRuleNameColumn,
        kRuleTypeColumn,
        kRuleFactorColumn,
        kRuleMaterialColumn
    };

    CLengthAdjOnLenRuleCategoryDlg(DocumentSet& docs, CLenAdjRuleCatgObject& category, bool isNew,
                                   QWidget* parent = nullptr);
    ~CLengthAdjOnLenRuleCategoryDlg() override;

    std::string m_strName;

    bool OnInitDialog() override;
    // "&Done".
    void OnOK() override;

    void OnMatInLenBtn();
    void OnAddbtn() override;
    void FillRuleList() override;

    QLineEdit* m_pNameEdit = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QLineEdit* m_pFactorEdit = nullptr;
    QLineEdit* m_pAdjEdit = nullptr;
    QPushButton* m_pInLengthButton = nullptr;
    QPushButton* m_pLengthRemoveButton = nullptr;
    ui::CListCtrl* m_pLengthList = nullptr;
    QPushButton* m_pDoneButton = nullptr;

protected:
    bool hasRule(const std::string& key) const override;
    void loadRule(const std::string& key) override;
    void updateRule(const std::string& key) override;
    void removeRule(const std::string& key) override;
    void clearFields() override;

private:
    std::unique_ptr<Ui::CLengthAdjOnLenRuleCategoryDlg> m_ui;
    CLenAdjRuleCatgObject& m_category;
    bool m_bNew;
};
