#pragma once

#include <cstdint>
#include <string>

#include "kernel/TakeOffAdders.h"
#include "kernel/TakeOffMaps.h"

class CFoldingDoorOrderObject;
class CFoldingDoorSystemObject;

namespace kernel {

// The materials of a folding door's junctions, panels and mid rails, taken
// off into the item's and the order's lists.
class FoldingDoorTakeOff {
public:
    static constexpr const char* kJunctionError =
        "Error computing the Folding Door.\nPlease ignore the calculations.!!!";

    // The section of junction type `type` (1 to 11); another type shows the
    // junction error and adds nothing.
    static void AddFDMatOfLenType(TakeOffAdders& adders, std::int32_t type, std::int32_t quantity,
                                  double length, const CFoldingDoorSystemObject& system,
                                  const CFoldingDoorOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                                  CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText,
                                  const std::string& colour);
    static void AddFDMidRailMaterial(TakeOffAdders& adders, double panelWidth, std::int32_t quantity,
                                     const CFoldingDoorSystemObject& system, CutMap& itemCuts,
                                     const std::string& colour, CutMap* orderCuts, std::string& errorText);
    // The panel's rails, then its left junction and its right one. A fold
    // junction (F or R) between two panels belongs to the panel on its left,
    // so a panel skips it on its left side.
    static void AddFDPanelMaterial(TakeOffAdders& adders, double panelWidth, double panelHeight,
                                   std::int32_t quantity, const std::string& leftJunction,
                                   const std::string& rightJunction, const CFoldingDoorSystemObject& system,
                                   const CFoldingDoorOrderObject* item, CutMap& itemCuts,
                                   PieceMap* itemPieces, const std::string& colour, CutMap* orderCuts,
                                   PieceMap* orderPieces, std::string& errorText);
};

} // namespace kernel
