#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/view/CReportView.h"

namespace reports {

// The delivery note of the current order: one row per item with its
// picture, its descriptive lines and its quantity, without prices.
class CDelvView : public CReportView {
    Q_OBJECT
public:
    // What an item's row shows.
    struct Item {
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
    };

    explicit CDelvView(FrameServices& frame, QWidget* parent = nullptr);

    const std::vector<Item>& items() const { return m_items; }
    // The lines beside an item's picture.
    static std::vector<std::string> pictureLines(const Item& item);

protected:
    void resetReport() override { m_items.clear(); }
    void fillReport(COrderObject& order) override;

private:
    void CalculateIndividualWindow(COrderObject& order);
    void DisplayIndividualWindow();

    std::vector<Item> m_items;
};

} // namespace reports
