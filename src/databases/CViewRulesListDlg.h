#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class DocumentSet;
class QPushButton;

namespace kernel {
class Lookups;
}
namespace ui {
class CListCtrl;
}
namespace Ui {
class CViewRulesListDlg;
}

// The categories of vent and outer material rules, with the systems that
// name each. View, Add, Copy and Delete change the system document in memory
// at once; "Close" asks for the system file to be written, while Escape or
// the close box leave the changes for the next save of the system file.
class CViewRulesListDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum Column : int {
        kRefNoColumn,
        kNameColumn,
        kKindColumn,
        kRuleCountColumn,
        kSingleSelectColumn,
        kShopfrontColumn,
        kDoorColumn,
        kSliderColumn,
        kVerticalSliderColumn,
        kPatioColumn,
        kColumnCount
    };

    CViewRulesListDlg(DocumentSet& docs, const kernel::Lookups& lookups, QWidget* parent = nullptr);
    ~CViewRulesListDlg() override;

    bool OnInitDialog() override;
    // "Close".
    void OnOK() override;

    void InitializeList();
    void OnViewbtn();
    void OnAddbtn();
    void OnCopybtn();
    void OnDeletebtn();
    void OnBnClickedCheckMaterialBtn();
    void OnBnClickedSystemUsageCheckBtn();

    ui::CListCtrl* m_pList = nullptr;
    QPushButton* m_pViewButton = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pMaterialCheckButton = nullptr;
    QPushButton* m_pUsageCheckButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

private:
    // The key of the lowest selected row; empty when none is selected.
    std::string selectedKey() const;

    std::unique_ptr<Ui::CViewRulesListDlg> m_ui;
    DocumentSet& m_docs;
    const kernel::Lookups& m_lookups;
};
