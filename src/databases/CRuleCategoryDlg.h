#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "databases/RuleCategories.h"
#include "platform/bitmap/IconHandleList.h"
#include "platform/ui/CDialog.h"

class CMaterialListPicker;
class CRuleCategoryObject;
class DocumentSet;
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

// One category of vent or outer material rules. The rules are added, updated
// and removed in the category's rule map at once, so Cancel undoes none of
// that; the header fields (name, kind, single select) are the caller's to
// preset and to take back after OK.
class CRuleCategoryDlg : public ui::CDialog {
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
    enum PieceColumn : int {
        kPieceCodeColumn,
        kPieceQtyColumn,
        kPieceDescColumn,
        kPiecePictureColumn,
        kPieceCategoryColumn
    };

    CRuleCategoryDlg(DocumentSet& docs, CRuleCategoryObject& category, QWidget* parent = nullptr);
    ~CRuleCategoryDlg() override;

    std::string m_strName;
    std::uint8_t m_byKind = databases::kVentRules;
    std::uint8_t m_bySingleSelect = 0;

    bool OnInitDialog() override;
    // "&Done".
    void OnOK() override;
    void OnCancel() override;

    void OnVentRadio();
    void OnOuterRadio();
    void OnWidthRadio();
    void OnHeightRadio();
    void OnNotesbtn();
    void OnSelectbtn();
    void OnMatInPieceBtn();
    void OnQtyremvbtn();
    void OnAddbtn();
    void OnUpdatebtn();
    void OnRemovebtn();
    void FillRuleList();

    // The key of the rule "&Select" loaded; empty when none.
    const std::string& selectedRule() const { return m_strSelectedRule; }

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
    CMaterialListPicker* m_pPicker = nullptr;
    QLineEdit* m_pQtyEdit = nullptr;
    QPushButton* m_pInPieceButton = nullptr;
    QPushButton* m_pPieceRemoveButton = nullptr;
    ui::CListCtrl* m_pPieceList = nullptr;
    ui::CListCtrl* m_pRuleList = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pRemoveButton = nullptr;
    QPushButton* m_pSelectButton = nullptr;
    QPushButton* m_pDoneButton = nullptr;

private:
    // The rule fields as numbers; false, with the message shown, when one is
    // not a number the field takes.
    bool readRuleFields(databases::RuleFields& fields);
    std::vector<databases::RuleMaterialRow> pieceRows() const;
    void setRuleFields(const databases::RuleFields& fields);
    void setRangeDim(std::int16_t dim);
    // Weight and other-dimension limit: open for vent rules, shut and 0 for
    // outer ones.
    void setLimitFields(bool open);
    // A kind button pressed: the kind changes unless the category's rules
    // forbid it.
    void changeKind(std::uint8_t wanted);
    void clearRule();
    void releaseIcons();

    std::unique_ptr<Ui::CRuleCategoryDlg> m_ui;
    DocumentSet& m_docs;
    CRuleCategoryObject& m_category;
    std::string m_strSelectedRule;
    platform::bitmap::IconHandleList m_pieceIcons;
};
