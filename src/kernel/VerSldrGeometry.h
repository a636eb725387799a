#pragma once

#include <string>

#include "kernel/Lookups.h"

class CVerSldrSystemObject;
class CVerSldrOrderObject;

namespace kernel {

// Glass and sash sizes and the sash weight of a vertical slider, in mm and
// kg. `sash` is "Top" for the top sash; any other text means the bottom
// sash. The meeting rails are the top sash's bottom rail and the bottom
// sash's top rail, less their overlaps.
class VerSldrGeometry {
public:
    static constexpr const char* kTopSash = "Top";

    // The visible glass height of each sash when both are the same.
    static double GetVSEqualVisibleGlassHeight(double height, const CVerSldrSystemObject& system);
    // The drop (mm from the top) that gives both sashes that visible glass.
    static double GetVSEqualGlassDropHeight(double height, const CVerSldrSystemObject& system);
    static double GetVSGlassWidth(const std::string& sash, double width, const CVerSldrSystemObject& system);
    static double GetVSGlassHeight(const std::string& sash, double height, double drop,
                                   const CVerSldrSystemObject& system);
    static double GetVSPanelWidth(const std::string& sash, double glassWidth,
                                  const CVerSldrSystemObject& system);
    static double GetVSPanelHeight(const std::string& sash, double glassHeight,
                                   const CVerSldrSystemObject& system);

    // The glass (the item's own weight per m² when it overrides it, else the
    // weight of the material whose code is the glass text before " - "),
    // the sash frame's materials in length and the sash's accessories.
    static double GetVSPanelWeight(const std::string& sash, const std::string& glass, double sashWidth,
                                   double sashHeight, double glassWidth, double glassHeight,
                                   const CVerSldrSystemObject& system, const CVerSldrOrderObject& item,
                                   const Lookups& lookups);
};

} // namespace kernel
