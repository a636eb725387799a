#pragma once

#include <cstdint>
#include <string>
#include <vector>

class COrderObject;
class CSystemDoc;

namespace reports {

// What the per-item reports show of an item besides its panes.
struct ItemRecord {
    std::string picturePath; // a window design's picture file
    int productPicture = 0;  // a product's built-in picture id
    std::string title;
    std::string system;
    std::string category;
    std::string colour;
    std::string fixedGlass;
    std::string ventGlass;
    std::string doorGlass;
    std::string cill;
    std::string glass; // a product's
    std::int32_t width = 0;
    std::int32_t height = 0;
    double quantity = 0;
    int kind = 0; // 0 window design, 1 to 4 the products
    std::string reference;
    bool systemFound = true; // a window design's
};

// The order's items in report order: window designs, folding doors,
// horizontal sliders, vertical sliders, patio doors, each in key order.
// Window designs' pictures are read from `orderFolder`.
std::vector<ItemRecord> OrderItemRecords(const COrderObject& order, const CSystemDoc* systems,
                                         const std::string& orderFolder);

} // namespace reports
