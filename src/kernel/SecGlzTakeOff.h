#pragma once

#include <cstdint>
#include <string>

#include "kernel/TakeOffAdders.h"
#include "kernel/TakeOffMaps.h"

class CSecGlzOrderObject;
class CSecGlzSystemObject;

namespace kernel {

// The materials of a horizontal slider's junctions and panels, taken off into
// the item's and the order's lists.
class SecGlzTakeOff {
public:
    static constexpr const char* kJunctionError =
        "Error computing the Horizontal Slider.\nPlease ignore the calculations.!!!";

    // The section of junction type `type` (1 to 6); another type shows the
    // junction error and adds nothing.
    static void AddSGMatOfLenType(TakeOffAdders& adders, std::int32_t type, std::int32_t quantity,
                                  double length, const CSecGlzSystemObject& system,
                                  const CSecGlzOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                                  CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText,
                                  const std::string& colour);
    // The panel's rails, then its left junction and its right one. An
    // interlock (I or I2) between two panels belongs to the panel on its
    // left, so a panel skips it on its left side.
    static void AddSGPanelMaterial(TakeOffAdders& adders, double panelWidth, double panelHeight,
                                   std::int32_t quantity, const std::string& leftJunction,
                                   const std::string& rightJunction, const CSecGlzSystemObject& system,
                                   const CSecGlzOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                                   const std::string& colour, CutMap* orderCuts, PieceMap* orderPieces,
                                   std::string& errorText);
};

} // namespace kernel
