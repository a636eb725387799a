#pragma once

#include <cstdint>
#include <string>

#include "kernel/TakeOffAdders.h"
#include "kernel/TakeOffMaps.h"

class CPatioOrderObject;
class CPatioSystemObject;

namespace kernel {

// The materials of a patio door's junctions and panels, taken off into the
// item's and the order's lists.
class PatioTakeOff {
public:
    static constexpr const char* kJunctionError =
        "Error computing the Patio.\nPlease ignore the calculations.!!!";

    // The section of junction type `type` (1 to 6); another type shows the
    // junction error and adds nothing.
    static void AddPMatOfLenType(TakeOffAdders& adders, std::int32_t type, std::int32_t quantity,
                                 double length, const CPatioSystemObject& system,
                                 const CPatioOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                                 CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText,
                                 const std::string& colour);
    // `kind` "F" is a fixed panel, anything else a sliding one; only a
    // sliding panel has rails. The interlocks (I, I2) and the meeting stile
    // MS are taken with the panel on their left. A fixed panel's interlock
    // on its right runs over both overlaps.
    static void AddPPanelMaterial(TakeOffAdders& adders, double panelWidth, double panelHeight,
                                  const std::string& kind, std::int32_t quantity,
                                  const std::string& leftJunction, const std::string& rightJunction,
                                  const CPatioSystemObject& system, const CPatioOrderObject* item,
                                  CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
                                  CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText);
};

} // namespace kernel
