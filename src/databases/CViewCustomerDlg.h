#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class DocumentSet;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CViewCustomerDlg;
}

// The customers of the company document, in reference-number order. Add, View
// and Delete change the customer map in memory at once; "&Close" writes the
// company file, while Escape or the close box leave the changes for the next
// save of the company file.
class CViewCustomerDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum Column : int { kRefNoColumn, kNameColumn, kAddressColumn, kTelephoneColumn, kNotesColumn };

    explicit CViewCustomerDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CViewCustomerDlg() override;

    bool OnInitDialog() override;
    // "&Close".
    void OnOK() override;

    void InitializeList();
    void OnAddbtn();
    void OnViewbtn();
    void OnDeletebtn();

    // The reference number Add offers: one past the counter, moved on past
    // any number already in use so that a new customer never replaces one.
    // 0 when the numbers are used up.
    std::int32_t NextReferenceNo() const;

    ui::CListCtrl* m_pList = nullptr;
    QPushButton* m_pViewButton = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

private:
    // The key of the lowest selected row; empty when none is selected.
    std::string selectedKey() const;

    std::unique_ptr<Ui::CViewCustomerDlg> m_ui;
    DocumentSet& m_docs;
};
