#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "kernel/KernelMessages.h"

class CSecGlzSystemObject;

namespace kernel {

// Glass and panel sizes of a horizontal slider, in mm.
class SecGlzGeometry {
public:
    static double GetSGGlassHeight(double height, const CSecGlzSystemObject& system);
    static double GetSGPanelHeight(double glassHeight, const CSecGlzSystemObject& system);

    // The glass width that is the same in every panel of the style.
    static double GetSGDefEqualGlassWidth(const std::string& style, double width,
                                          const CSecGlzSystemObject& system, KernelMessages& messages);
    // Panel `panel` (from 1): the glass width plus the rail inserts of its
    // two sections, whose codes are handed back.
    static double GetSGPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                  const CSecGlzSystemObject& system, std::string& left, std::string& right,
                                  KernelMessages& messages);
    // The default mullion positions (entries 1 to panels - 1, mm from the
    // left outer edge to the junction's centre) and pane widths (entries 1
    // to panels) of an item of this width.
    static void GetSGDefMullionWFL(const std::string& style, double width, const CSecGlzSystemObject& system,
                                   std::span<double, 9> positions, std::span<double, 9> paneWidths,
                                   KernelMessages& messages);
};

} // namespace kernel
