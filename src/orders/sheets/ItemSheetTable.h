#pragma once

namespace orders {

enum class ItemProduct { Patio, SecGlz, VerSldr, FoldingDoor };

// What differs between the item sheets of the products beyond their records:
// names, captions, labels and answer-dialog tags. Empty labels keep the form's.
struct ItemSheetTable {
    ItemProduct product;
    const char* sheetClass;
    const char* caption;
    const char* pageTitle;
    const char* styleText;
    const char* tagPrefix; // before "VQ", "OQ", "MATINLEN", "MATINPIECE"
    const char* glassLabel;
    const char* topRailLabel;
    const char* bottomRailLabel;
    const char* cillWidthLabel;

    static const ItemSheetTable& of(ItemProduct product);
};

} // namespace orders
