#pragma once

#include <cstdint>

class CSystemObject;

namespace designer {

// The values of a design's system that every calculation of the designer
// reads, loaded whenever the designer opens or the basic parameters change.
// Overlaps and the mullion and transom thicknesses are doubles, as the system
// keeps them; they are truncated where they enter a whole-millimetre size.
struct SystemValues {
    double mullionThk = 0.0;           // tM
    double transomThk = 0.0;           // tT
    std::int32_t outerWidthThk = 0;    // tO: outer top and bottom
    std::int32_t outerHeightThk = 0;   // tS: outer left and right
    double ventOverlap = 0.0;          // oV
    std::int32_t ventWidthThk = 0;     // aV
    std::int32_t ventHeightThk = 0;    // bV
    double fixedRCOverlap = 0.0;       // oF
    std::int32_t fixedRCWidthThk = 0;  // aF
    std::int32_t fixedRCHeightThk = 0; // bF
    double ventRCOverlap = 0.0;        // oR
    std::int32_t ventRCWidthThk = 0;   // aR
    std::int32_t ventRCHeightThk = 0;  // bR
    double zRCOverlap = 0.0;           // oZ
    std::int32_t zRCWidthThk = 0;      // aZ: the top width member of the Z-transom rebate changer
    std::int32_t zRCHeightThk = 0;
    double specialVentOverlapAdj = 0.0; // gS
    double specialTransomThk = 0.0;     // the 100 mm transom
    double zTransomThk = 0.0;
};

// A pivot system has no rebate changers of its own: its pivot transfer
// stands in for both the fixed and the vent rebate changer.
SystemValues loadSystemValues(const CSystemObject& system);

// Whether the system makes vertical sliders: its category names "VS".
bool isVerticalSliderSystem(const CSystemObject& system);
// Whether its category names "Door".
bool isDoorSystem(const CSystemObject& system);

} // namespace designer
