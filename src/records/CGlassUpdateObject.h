#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"

// The glass of one pane of a window design, keyed in the design by the pane's
// index in the frozen-pane table ("0", "1", ...).
class CGlassUpdateObject : public platform::CObject {
    BRELM_RECORD(CGlassUpdateObject)
public:
    enum Kind : std::int32_t { kFixed = 0, kVent = 1, kDummyCasement = 2, kDoor = 3 };

    CGlassUpdateObject() = default;
    CGlassUpdateObject(const CGlassUpdateObject&) = default;
    CGlassUpdateObject& operator=(const CGlassUpdateObject&) = default;

    std::int32_t m_nKind = kFixed;
    // 1 once the pane got its own glass; such a pane keeps it when the
    // design's default glass changes.
    std::int16_t m_nChanged = 0;
    // Material code and description joined by " - ".
    std::string m_strGlass;
    std::array<std::string, 4> m_strDoorGlass;
    // The glass material's category.
    std::string m_strLabel = "Glass";
    std::array<std::string, 4> m_strDoorLabel;
    double m_dUGlass = 0.0; // W/(m²·K)
};
