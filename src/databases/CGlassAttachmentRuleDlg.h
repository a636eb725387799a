#pragma once

#include <memory>
#include <string>

#include "databases/CRuleEditorBase.h"
#include "databases/GlassRules.h"

class CGlassRuleCategoryObject;
class QLineEdit;

namespace Ui {
class CGlassAttachmentRuleDlg;
}

// One category of glass attachment rules: for each glass, the materials in
// length and in pieces that go along its width and along its height. The
// name is the caller's to preset and to take back after OK; the category's
// last rule number is written at every Add, so Cancel leaves it consistent.
class CGlassAttachmentRuleDlg : public CRuleEditorBase {
    Q_OBJECT
public:
    enum RuleColumn : int {
        kRuleRefColumn,
        kRuleGlassColumn,
        kRuleWidthLengthColumn,
        kRuleWidthPieceColumn,
        kRuleHeightLengthColumn,
        kRuleHeightPieceColumn
    };

    CGlassAttachmentRuleDlg(DocumentSet& docs, CGlassRuleCategoryObject& category, QWidget* parent = nullptr);
    ~CGlassAttachmentRuleDlg() override;

    std::string m_strName;

    bool OnInitDialog() override;
    // "Save".
    void OnOK() override;

    void OnMatrulebtn();
    void OnMatInLenBtn();
    void OnMatInPieceBtn();
    void OnMatInLenHBtn();
    void OnMatInPieceHBtn();
    void OnAddbtn() override;
    void FillRuleList() override;

    // One group's controls: the width group or the height group.
    struct Group {
        QLineEdit* adjEdit = nullptr;
        QPushButton* inLengthButton = nullptr;
        QPushButton* lengthRemoveButton = nullptr;
        ui::CListCtrl* lengthList = nullptr;
        QLineEdit* qtyEdit = nullptr;
        QPushButton* inPieceButton = nullptr;
        QPushButton* pieceRemoveButton = nullptr;
        ui::CListCtrl* pieceList = nullptr;
    };

    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pGlassEdit = nullptr;
    QPushButton* m_pGlassRuleButton = nullptr;
    Group m_width;
    Group m_height;
    QPushButton* m_pSaveButton = nullptr;

protected:
    bool hasRule(const std::string& key) const override;
    void loadRule(const std::string& key) override;
    void updateRule(const std::string& key) override;
    void removeRule(const std::string& key) override;
    void clearFields() override;

private:
    void bindGroup(Group& group);
    void addLengths(Group& group);
    void addPieces(Group& group);
    // Both quantities back to 1, both adjustments to 0.
    void resetAmounts();
    databases::GlassRuleLists lists() const;

    std::unique_ptr<Ui::CGlassAttachmentRuleDlg> m_ui;
    CGlassRuleCategoryObject& m_category;
};
