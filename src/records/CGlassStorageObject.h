#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/CArchive.h"

// The panes of one glass type while a report is built. Lives only as long as
// the report; its Serialize does nothing.
class CGlassStorageObject : public platform::CObject {
    BRELM_RECORD(CGlassStorageObject)
public:
    // Panes of one glass type in one report; further panes are refused with a
    // line in the problem text.
    static constexpr std::size_t kMaxPanes = 3000;

    struct GlassPane {
        std::string m_strSize; // "%d * %d" of width and height
        std::int32_t m_nWidth = 0;
        std::int32_t m_nHeight = 0;
        std::int32_t m_nQuantity = 0;
        std::int32_t m_nItemNo = 0;
        std::string m_strLabel;
        std::string m_strItemRef;
    };

    CGlassStorageObject() = default;
    CGlassStorageObject(const CGlassStorageObject&) = default;
    CGlassStorageObject& operator=(const CGlassStorageObject&) = default;

    // Appends a pane entry and raises the largest minimum area to
    // `minimumArea` when that is larger. A store already holding kMaxPanes
    // entries takes nothing and notes it once in `problems` under `glassName`
    // (the store's key); false then.
    bool AddPane(std::int32_t width, std::int32_t height, std::int32_t quantity, std::int32_t itemNo,
                 std::string label, std::string itemRef, double minimumArea, std::string_view glassName,
                 std::string& problems);

    std::int32_t GetPaneCount() const { return static_cast<std::int32_t>(m_aPanes.size()); }

    std::string m_strUnit;
    double m_dPricePerUnit = 0.0;
    double m_dLargestMinArea = 0.0; // m2
    double m_dTotalArea = 0.0;      // m2
    double m_dSpare = 0.0;
    double m_dTotalPrice = 0.0;
    std::vector<GlassPane> m_aPanes; // never more than kMaxPanes
};
