#pragma once

#include <memory>
#include <string>

#include "orders/sheets/ItemSheetTable.h"
#include "orders/sheets/ProductOrderSheet.h"
#include "platform/ui/CDialog.h"

class COrderObject;
class DocumentLookups;
class DocumentSet;
class QPushButton;

namespace kernel {
class Kernel;
}
namespace ui {
class CListCtrl;
}
namespace Ui {
class CViewOrderDlg;
}

// The working window of the current order: its items of all five kinds,
// adding window designs from the library, opening, copying and deleting
// items, the order's header and its extra and external materials. Every way
// of leaving it writes the order file.
class CViewOrderDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum Column : int {
        kTypeColumn,
        kRefColumn,
        kWidthColumn,
        kHeightColumn,
        kQtyColumn,
        kSystemColumn,
        kDoorSystemColumn,
        kCillColumn,
        kColourColumn,
        kReferenceColumn,
        kDoorTypeColumn,
    };

    CViewOrderDlg(DocumentSet& docs, DocumentLookups& lookups, kernel::Kernel& kernel,
                  QWidget* parent = nullptr);
    ~CViewOrderDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void FillList();
    // A library design added to the order; `category` presets the basic
    // parameters' category (empty: as the design's system has it).
    void OnAddFromLibrary(const std::string& category = {});
    void OnBnClickedAddDoorBtn();
    void OnBnClickedAddFDoorBtn();
    void OnBnClickedAddSecGlzBtn();
    void OnBnClickedAddPatioBtn();
    void OnBnClickedAddVerSldrBtn();
    void OnViewbtn();
    void OnClickedCopyBtn();
    void OnDeletebtn();
    void OnBnClickedOrderNotes();
    void OnBnClickedAddMaterial();
    void OnBnClickedExtMaterial();
    void OnBnClickedSendToSwitch();

    // The key of the order's first window design, as of the last fill.
    const std::string& firstWindow() const { return m_strFirstWindow; }

    ui::CListCtrl* m_pList = nullptr;
    QPushButton* m_pAddFromLibButton = nullptr;
    QPushButton* m_pAddDoorButton = nullptr;
    QPushButton* m_pAddFDoorButton = nullptr;
    QPushButton* m_pAddVSliderButton = nullptr;
    QPushButton* m_pAddHSliderButton = nullptr;
    QPushButton* m_pAddPatioButton = nullptr;
    QPushButton* m_pViewButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pSendButton = nullptr;
    QPushButton* m_pNotesButton = nullptr;
    QPushButton* m_pAddMaterialButton = nullptr;
    QPushButton* m_pExtMaterialButton = nullptr;
    QPushButton* m_pSaveCloseButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

private:
    COrderObject* currentOrder() const;
    // The order, or "Order not found.!!!" and null.
    COrderObject* orderForAdding() const;
    void openDesign(const std::string& key, bool addDoor = false);
    // The sheet of a product item of the list's type ("FD", "SG", "VS", "P").
    void openItem(const std::string& type, const std::string& key);
    void addItem(orders::ItemProduct product);
    orders::ItemSheetContext sheetContext();
    void selectLastRow(const std::string& type);
    void updateTitle();

    std::unique_ptr<Ui::CViewOrderDlg> m_ui;
    DocumentSet& m_docs;
    DocumentLookups& m_lookups;
    kernel::Kernel& m_kernel;
    std::string m_strFirstWindow;
    bool m_bClosing = false;
};
