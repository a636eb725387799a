#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "databases/CRuleEditorBase.h"
#include "databases/RuleCategories.h"

class CRuleCategoryObject;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CRuleCategoryDlg;
}

// One category of vent or outer material rules. The header fields (name,
// kind, single select) are the caller's to preset and to take back after OK.
class CRuleCategoryDlg : public CRuleEditorBase {
    Q_OBJECT
public:
    enum RuleColumn : int {
        kRuleRefColumn,
        kRuleTypeColumn,
        kRuleDimColumn,
        kRuleMinColumn,
        kRuleMaxColumn,
        kRuleMaterialColumn
    };

    CRuleCategoryDlg(DocumentSet& docs, CRuleCategoryObject& category, QWidget* parent = nullptr);
    ~CRuleCategoryDlg() override;

    std::string m_strName;
    std::uint8_t m_byKind = databases::kVentRules;
    std::uint8_t m_bySingleSelect = 0;

    bool OnInitDialog() override;
    // "&Done".
    void OnOK() override;

    void OnVentRadio();
    void OnOuterRadio();
    void OnWidthRadio();
    void OnHeightRadio();
    void OnNotesbtn();
    void OnMatInPieceBtn();
    void OnQtyremvbtn();
    void OnAddbtn() override;
    void FillRuleList() override;

    QLineEdit* m_pNameEdit = nullptr;
    QRadioButton* m_pVentRadio = nullptr;
    QRadioButton* m_pOuterRadio = nullptr;
    QCheckBox* m_pSingleSelectCheck = nullptr;
    QPushButton* m_pNotesButton = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QRadioButton* m_pWidthRadio = nullptr;
    QRadioButton* m_pHeightRadio = nullptr;
    QLineEdit* m_pMinEdit = nullptr;
    QLineEdit* m_pMaxEdit = nullptr;
    QLineEdit* m_pWeightEdit = nullptr;
    QLabel* m_pOtherLabel = nullptr;
    QLineEdit* m_pOtherEdit = nullptr;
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
    // The rule fields as numbers; false, with the message shown, when one is
    // not a number the field takes.
    bool readRuleFields(databases::RuleFields& fields);
    void setRuleFields(const databases::RuleFields& fields);
    void setRangeDim(std::int16_t dim);
    // Weight and other-dimension limit: open for vent rules, shut and 0 for
    // outer ones.
    void setLimitFields(bool open);
    // A kind button pressed: the kind changes unless the category's rules
    // forbid it.
    void changeKind(std::uint8_t wanted);

    std::unique_ptr<Ui::CRuleCategoryDlg> m_ui;
    CRuleCategoryObject& m_category;
};
