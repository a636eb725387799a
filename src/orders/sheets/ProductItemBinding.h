#pragma once

#include <memory>

#include "orders/sheets/ItemBinding.h"

class CFoldingDoorOrderObject;
class CPatioOrderObject;
class CSecGlzOrderObject;
class CSystemDoc;
class CVerSldrOrderObject;

namespace kernel {
class Kernel;
}

namespace orders {

// The binding of each product, over the item record and the system document
// (either may be missing systems; the record must outlive the binding).
class ProductItemBinding {
public:
    static std::unique_ptr<ItemBinding> make(CPatioOrderObject& item, const CSystemDoc* systems,
                                             kernel::Kernel& kernel);
    static std::unique_ptr<ItemBinding> make(CSecGlzOrderObject& item, const CSystemDoc* systems,
                                             kernel::Kernel& kernel);
    static std::unique_ptr<ItemBinding> make(CVerSldrOrderObject& item, const CSystemDoc* systems,
                                             kernel::Kernel& kernel);
    static std::unique_ptr<ItemBinding> make(CFoldingDoorOrderObject& item, const CSystemDoc* systems,
                                             kernel::Kernel& kernel);
};

} // namespace orders
