#pragma once

#include <memory>
#include <string>

#include "orders/sheets/ItemSheetTable.h"
#include "platform/ui/CPropertySheet.h"

class CFoldingDoorOrderObject;
class CPatioOrderObject;
class CSecGlzOrderObject;
class CVerSldrOrderObject;
class DocumentSet;

namespace kernel {
class Kernel;
class Lookups;
} // namespace kernel

namespace orders {

class ItemBinding;
class ProductOrderPage;

// What an item sheet needs from its caller.
struct ItemSheetContext {
    DocumentSet& docs;
    const kernel::Lookups& lookups;
    kernel::Kernel& kernel;
    // "Design - Order No : ... - Customer : ... - Order Reference : ..."
    std::string designTitle;
    QWidget* parent = nullptr;
};

// The sheet of one product item, with its one page. The sheet edits a copy
// of the item: Edit returns the edited copy after OK and nothing after
// Cancel, so a cancelled sheet leaves the item exactly as it was.
class ProductOrderSheet : public ui::CPropertySheet {
    Q_OBJECT
public:
    ProductOrderSheet(const ItemSheetTable& table, std::unique_ptr<ItemBinding> binding,
                      const ItemSheetContext& context);
    ~ProductOrderSheet() override;

    bool OnInitDialog() override;
    ProductOrderPage* page() const { return m_page; }

    static std::unique_ptr<CPatioOrderObject> Edit(const ItemSheetContext& context,
                                                   const CPatioOrderObject& item);
    static std::unique_ptr<CSecGlzOrderObject> Edit(const ItemSheetContext& context,
                                                    const CSecGlzOrderObject& item);
    static std::unique_ptr<CVerSldrOrderObject> Edit(const ItemSheetContext& context,
                                                     const CVerSldrOrderObject& item);
    static std::unique_ptr<CFoldingDoorOrderObject> Edit(const ItemSheetContext& context,
                                                         const CFoldingDoorOrderObject& item);

private:
    std::unique_ptr<ItemBinding> m_binding;
    ProductOrderPage* m_page;
};

} // namespace orders
