#pragma once

#include <memory>
#include <string>
#include <vector>

#include "databases/ReplacementRuleEdits.h"
#include "platform/bitmap/IconHandleList.h"
#include "platform/ui/CDialog.h"

class CMaterialListPicker;
class DocumentSet;
class QLineEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CMaterialReplaceDlg;
}

// The material replacement rules of the system document. Every edit goes
// into the document at once and the dialog has no OK: closing it keeps
// everything done. No save of the system file is asked for.
class CMaterialReplaceDlg : public ui::CDialog {
    Q_OBJECT
public:
    // Columns of the alternatives list.
    enum AlternativeColumn : int { kAltCode, kAltThickness, kAltDesc, kAltPicture, kAltCategory, kAltAdj };
    // Columns of the rule list.
    enum RuleColumn : int { kRuleRefNo, kRuleName, kRuleAvailable, kRuleInLength, kRuleInPiece };

    explicit CMaterialReplaceDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CMaterialReplaceDlg() override;

    bool OnInitDialog() override;

    void InitializeRuleList();
    void OnMatrulebtn();
    void OnMatInLenBtn();
    void OnLenremvbtn();
    void OnAddbtn();
    void OnSelectbtn();
    void OnUpdatebtn();
    void OnRemovebtn();
    void OnBnClickedAvailableBtn();

    // The key of the rule "&Select" loaded; empty when none.
    const std::string& selectedRuleKey() const { return m_strSelectedKey; }

    CMaterialListPicker* m_pPicker = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pAdjEdit = nullptr;
    ui::CListCtrl* m_pLenList = nullptr;
    ui::CListCtrl* m_pRuleList = nullptr;
    QPushButton* m_pRuleForMaterialButton = nullptr;
    QPushButton* m_pInLenButton = nullptr;
    QPushButton* m_pLenRemoveButton = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pRemoveButton = nullptr;
    QPushButton* m_pSelectButton = nullptr;
    QPushButton* m_pAvailableButton = nullptr;

private:
    std::vector<databases::ReplacementAlternative> alternatives() const;
    void appendAlternative(const databases::ReplacementAlternative& a, const QIcon& icon);
    void clearRuleFields();
    // The key of the lowest selected rule; empty when none.
    std::string selectedListKey() const;
    std::int32_t thicknessOf(const std::string& code) const;

    std::unique_ptr<Ui::CMaterialReplaceDlg> m_ui;
    DocumentSet& m_docs;
    std::string m_strSelectedKey;
    platform::bitmap::IconHandleList m_lenIcons;
};
