#pragma once

#include <memory>
#include <string>

#include "orders/sheets/ItemSheetTable.h"
#include "platform/ui/CDialog.h"

class DocumentSet;
class QToolButton;
class QTreeWidgetItem;

namespace kernel {
class Kernel;
}

namespace Ui {
class ProductStylePicker;
}

namespace orders {

// Where the style of a new folding door, patio door or horizontal slider is
// chosen: a tree of the product's style codes in sections and six pictures
// from the selected code on. A picture's code, once the product's check
// passes, closes the picker with OK and is left in m_strCode.
class ProductStylePicker : public ui::CDialog {
    Q_OBJECT
public:
    // The vertical slider has no styles to pick.
    ProductStylePicker(ItemProduct product, const DocumentSet& docs, kernel::Kernel& kernel,
                       QWidget* parent = nullptr);
    ~ProductStylePicker() override;

    bool OnInitDialog() override;
    void DisplaySF();
    void OnNextbtn();
    void OnButton(int index); // 0 to 5
    bool CheckFDCode(const std::string& code, bool chosenUnderSP) const;
    bool CheckPatioCode(const std::string& code, bool quiet) const;

    QToolButton* button(int index) const;
    // The caption under a picture, its code after the prefix.
    std::string caption(int index) const;
    Ui::ProductStylePicker& form() { return *m_ui; }
    // Selects the tree item of a section or code; false when there is none.
    bool selectItem(const std::string& text);

    std::string m_strCode;

private:
    void Initialise();
    const char* prefix() const;

    std::unique_ptr<Ui::ProductStylePicker> m_ui;
    ItemProduct m_product;
    const DocumentSet& m_docs;
    kernel::Kernel& m_kernel;
    bool m_selecting = false;
};

} // namespace orders
