#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "kernel/KernelMessages.h"

class CPatioSystemObject;

namespace kernel {

// Glass and panel sizes of a patio door, in mm.
class PatioGeometry {
public:
    // The glass of a sliding panel, between its rails.
    static double GetPGlassHeight(double height, const CPatioSystemObject& system);
    // The glass of a fixed panel, which has no rails.
    static double GetPGlassHeightFixed(double height, const CPatioSystemObject& system);
    // `kind` "F" is a fixed panel (no rails); anything else slides.
    static double GetPPanelHeight(const std::string& kind, double glassHeight,
                                  const CPatioSystemObject& system);

    // The glass width that is the same in every panel of the style.
    static double GetPDefEqualGlassWidth(const std::string& style, double width,
                                         const CPatioSystemObject& system, KernelMessages& messages);
    // Panel `panel` (from 1): the glass width plus the rail inserts of its
    // two sections, whose codes are handed back.
    static double GetPPanelRailWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                     const CPatioSystemObject& system, std::string& left, std::string& right,
                                     KernelMessages& messages);
    // The same, but an interlock (I, I2) adds its whole width and its
    // overlap instead of its rail insert.
    static double GetPPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                 const CPatioSystemObject& system, std::string& left, std::string& right,
                                 KernelMessages& messages);
    // The default mullion positions (entries 1 to panels - 1, mm from the
    // left outer edge to the junction's centre) and pane widths (entries 1
    // to panels) of an item of this width.
    static void GetPDefMullionWFL(const std::string& style, double width, const CPatioSystemObject& system,
                                  std::span<double, 9> positions, std::span<double, 9> paneWidths,
                                  KernelMessages& messages);
};

} // namespace kernel
