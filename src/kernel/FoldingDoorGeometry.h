#pragma once

#include <cstdint>
#include <string>

#include "kernel/KernelMessages.h"

class CFoldingDoorSystemObject;

namespace kernel {

// Glass and panel sizes of a folding door, in mm. The system's outer frame
// thicknesses are whole millimetres; everything is worked in doubles.
class FoldingDoorGeometry {
public:
    static double GetFDGlassHeight(double height, const CFoldingDoorSystemObject& system);
    // The glass above the mid rail, of the part `height` above it.
    static double GetFDGlassTopHeight(double height, const CFoldingDoorSystemObject& system);
    // The glass below the mid rail, of the part `height` below it.
    static double GetFDGlassBottomHeight(double height, const CFoldingDoorSystemObject& system);
    static double GetFDPanelHeight(double glassHeight, const CFoldingDoorSystemObject& system);

    // The glass width that is the same in every panel of the style.
    static double GetFDGlassWidth(const std::string& style, double width,
                                  const CFoldingDoorSystemObject& system, KernelMessages& messages);
    // Panel `panel` (from 1): the glass width plus the rail inserts of its
    // two sections, whose codes are handed back.
    static double GetFDPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                  const CFoldingDoorSystemObject& system, std::string& left,
                                  std::string& right, KernelMessages& messages);
    // The same with the sections' mid-rail inserts.
    static double GetFDMidRailWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                    const CFoldingDoorSystemObject& system, std::string& left,
                                    std::string& right, KernelMessages& messages);
};

} // namespace kernel
