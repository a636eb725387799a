/*
 * Holds the fixed texts that differ between the item sheets and hands out the row for a product.
 */
#include "orders/sheets/ItemSheetTable.h"

namespace orders {
namespace {

// Rows must stand in the order of the ItemProduct enumerators, because of() uses the enumerator's
// value as the index and does not compare the product field: FoldingDoor is 3 and so takes the
// fourth row.
const ItemSheetTable kTables[] = {
    {ItemProduct::Patio, "CPatioOrderSheet", "Patio Order Parameter Dialog", "Order Parameters",
     "Patio Style : ", "P-", "Door Glass : ", "Top Rail : ", "Bottom Rail : ", "Cill Width = (Outer + ) :"},
    {ItemProduct::SecGlz, "CSecGlzOrderSheet", "Horizontal Slider Order Parameter Dialog", "Order Parameters",
     "Horizontal Slider Style : ", "SG-", "Door Glass : ", "Top Rail Thickness : ",
     "Bottom Rail Thickness : ", "Cill Width = (Outer Width + ) : "},
    {ItemProduct::VerSldr, "CVerSldrOrderSheet", "Vertical Slider Order Parameter Dialog", "Order Parameters",
     "Vertical Slider Style : ", "VS-", "VS Glass : ", "", "", "Cill Width = (Outer Width + ) : "},
    {ItemProduct::FoldingDoor, "CFoldingDoorOrderSheet", "Folding Door Order Parameter Dialog",
     "Order Parameters", "Folding Door Style : ", "", "Door Glass : ", "Top Rail Thickness : ",
     "Bottom Rail Thickness : ", "Cill Width = (Outer Width + ) : "},
};

} // namespace

const ItemSheetTable& ItemSheetTable::of(ItemProduct product) {
    return kTables[static_cast<int>(product)];
}

} // namespace orders
