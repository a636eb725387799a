/*
 * Opens a modal property sheet on a heap copy of a product item and hands that copy back if the
 * user confirms. The four Edit overloads share one template, which asks productOf for the product,
 * looks up its table, builds a binding over the copy and runs the sheet. The sheet owns the
 * binding, and its single page works on the copy through it.
 */
#include "orders/sheets/ProductOrderSheet.h"

#include <QPushButton>

#include "documents/DocumentSet.h"
#include "orders/sheets/ProductItemBinding.h"
#include "orders/sheets/ProductOrderPage.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSystemDoc.h"
#include "records/CVerSldrOrderObject.h"

namespace orders {
namespace {

ItemProduct productOf(const CPatioOrderObject&) {
    return ItemProduct::Patio;
}
ItemProduct productOf(const CSecGlzOrderObject&) {
    return ItemProduct::SecGlz;
}
ItemProduct productOf(const CVerSldrOrderObject&) {
    return ItemProduct::VerSldr;
}
ItemProduct productOf(const CFoldingDoorOrderObject&) {
    return ItemProduct::FoldingDoor;
}

// The copy is declared before the sheet, so the sheet and its binding are destroyed first and the
// binding does not outlive the record it was made for. A new product needs its productOf overload
// above this template: the records are global classes, so argument-dependent lookup would not find
// a later one in this namespace.
template <class Record>
std::unique_ptr<Record> editCopy(const ItemSheetContext& context, const Record& item) {
    auto copy = std::make_unique<Record>(item);
    ProductOrderSheet sheet(ItemSheetTable::of(productOf(item)),
                            ProductItemBinding::make(*copy, context.docs.m_pSystemDoc.get(), context.kernel),
                            context);
    if (sheet.DoModal() != ui::IDOK)
        return nullptr;
    return copy;
}

} // namespace

// m_page is built from *m_binding, which works because the header declares m_binding first;
// swapping the two members would dereference an unset pointer.
ProductOrderSheet::ProductOrderSheet(const ItemSheetTable& table, std::unique_ptr<ItemBinding> binding,
                                     const ItemSheetContext& context)
    : CPropertySheet(table.sheetClass, table.caption, context.parent), m_binding(std::move(binding)),
      m_page(new ProductOrderPage(table, *m_binding, context.docs, context.lookups, context.kernel,
                                  context.designTitle)) {
    AddPage(m_page);
}

// Defaulted here because unique_ptr needs the complete ItemBinding to delete it, and the header
// only forward-declares that class.
ProductOrderSheet::~ProductOrderSheet() = default;

bool ProductOrderSheet::OnInitDialog() {
    // The item reaches its order only through OK.
    applyButton()->hide();
    applyButton()->setEnabled(false);
    return CPropertySheet::OnInitDialog();
}

std::unique_ptr<CPatioOrderObject> ProductOrderSheet::Edit(const ItemSheetContext& context,
                                                           const CPatioOrderObject& item) {
    return editCopy(context, item);
}

std::unique_ptr<CSecGlzOrderObject> ProductOrderSheet::Edit(const ItemSheetContext& context,
                                                            const CSecGlzOrderObject& item) {
    return editCopy(context, item);
}

std::unique_ptr<CVerSldrOrderObject> ProductOrderSheet::Edit(const ItemSheetContext& context,
                                                             const CVerSldrOrderObject& item) {
    return editCopy(context, item);
}

std::unique_ptr<CFoldingDoorOrderObject> ProductOrderSheet::Edit(const ItemSheetContext& context,
                                                                 const CFoldingDoorOrderObject& item) {
    return editCopy(context, item);
}

} // namespace orders
