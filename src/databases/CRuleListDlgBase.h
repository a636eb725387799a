#pragma once

#include <string>
#include <vector>

#include "databases/RuleMaterialLists.h"
#include "platform/text/Text.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "records/KeyWalk.h"

class CSystemDoc;
class DocumentLookups;
class DocumentSet;
class QPushButton;

// What every list of rule categories does: the categories in key order with
// "&View", "&Add", "Copy" and "&Delete" on the system document in memory, and
// "Close" asking for the system file to be written (Escape or the close box
// leave the changes for the next save). Each list says how its categories
// are shown, edited, added and copied.
class CRuleListDlgBase : public ui::CDialog {
    Q_OBJECT
public:
    ~CRuleListDlgBase() override;

    bool OnInitDialog() override;
    // "Close".
    void OnOK() override;

    void InitializeList();
    void OnViewbtn();
    void OnAddbtn();
    void OnCopybtn();
    void OnDeletebtn();

    ui::CListCtrl* m_pList = nullptr;
    QPushButton* m_pViewButton = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

protected:
    struct ListControls {
        ui::CListCtrl* list;
        QPushButton* view;
        QPushButton* add;
        QPushButton* copy;
        QPushButton* remove;
        QPushButton* close;
    };
    CRuleListDlgBase(const char* dialogClassName, DocumentSet& docs,
                     std::vector<databases::ListColumn> columns, QWidget* parent);
    // Called once the form is set up.
    void bindListControls(const ListControls& controls);

    // The key of the lowest selected row; empty when none is selected.
    std::string selectedKey() const;

    // The rows of the lists that show a category's key, name and number of
    // rules.
    template <class Category> void fillNameAndCountRows(const platform::RecordMap<Category>& map) {
        records::forEachInKeyOrder(map, [this](const std::string& key, const Category& c) {
            m_pList->insertRow(m_pList->rowCount(),
                               {key, c.m_strName, platform::Format("%zu", c.m_oRuleList.size())});
        });
    }
    // The name of a new style-length category (the name dialog refuses one
    // in use); empty after Cancel.
    std::string askStyleLengthCategoryName(const DocumentLookups& lookups);

    // One row per category, key first, in key order.
    virtual void fillRows(const CSystemDoc& systems) = 0;
    virtual bool hasCategory(const CSystemDoc& systems, const std::string& key) const = 0;
    // The editor on the category; the list is refilled afterwards whatever
    // the editor's outcome, since the rules were edited in place.
    virtual void viewCategory(CSystemDoc& systems, const std::string& key) = 0;
    // True when a category was stored.
    virtual bool addCategory(CSystemDoc& systems) = 0;
    virtual bool copyCategory(CSystemDoc& systems, const std::string& key) = 0;
    virtual void removeCategory(CSystemDoc& systems, const std::string& key) = 0;

    DocumentSet& m_docs;

private:
    std::vector<databases::ListColumn> m_columns;
};
