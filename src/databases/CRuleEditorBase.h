#pragma once

#include <string>

#include "platform/bitmap/IconHandleList.h"
#include "platform/ui/CDialog.h"

class CMaterialListPicker;
class DocumentSet;
class QPushButton;

namespace ui {
class CListCtrl;
}

// What every rule category editor does with its rule list: "&Select" loads
// the first selected rule into the fields and remembers it, "&Update"
// rewrites the remembered rule ("No Rule selected for Update.!!!" without
// one), "&Remove" deletes the first selected rule at once, without a
// question. Rules are changed in the category's map at once, so Cancel
// undoes none of that. The list icons are let go when the editor closes.
class CRuleEditorBase : public ui::CDialog {
    Q_OBJECT
public:
    ~CRuleEditorBase() override;

    void OnCancel() override;

    void OnSelectbtn();
    void OnUpdatebtn();
    void OnRemovebtn();
    virtual void OnAddbtn() = 0;
    virtual void FillRuleList() = 0;

    // The key of the rule "&Select" loaded; empty when none.
    const std::string& selectedRule() const { return m_strSelectedRule; }

    CMaterialListPicker* m_pPicker = nullptr;
    ui::CListCtrl* m_pRuleList = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pRemoveButton = nullptr;
    QPushButton* m_pSelectButton = nullptr;

protected:
    struct RuleControls {
        CMaterialListPicker* picker;
        ui::CListCtrl* rules;
        QPushButton* add;
        QPushButton* update;
        QPushButton* remove;
        QPushButton* select;
    };
    CRuleEditorBase(const char* dialogClassName, DocumentSet& docs, QWidget* parent);
    // Called once the form is set up; hands the picker its materials.
    void bindRuleControls(const RuleControls& controls);

    virtual bool hasRule(const std::string& key) const = 0;
    // Shows the rule's fields and lines (the fields were cleared first).
    virtual void loadRule(const std::string& key) = 0;
    // "&Update" on a rule that exists.
    virtual void updateRule(const std::string& key) = 0;
    virtual void removeRule(const std::string& key) = 0;
    // Empties the rule fields and lists; the base then forgets the
    // selected rule.
    virtual void clearFields() = 0;

    void clearRule();
    void releaseIcons();
    // Closes with OK, the icons let go.
    void acceptEditor();

    DocumentSet& m_docs;
    // The icons of the editor's own material lists.
    platform::bitmap::IconHandleList m_lineIcons;

private:
    std::string m_strSelectedRule;
};
