#pragma once

#include <cstdint>
#include <string>

#include "kernel/TakeOffAdders.h"
#include "kernel/TakeOffMaps.h"

class CVerSldrOrderObject;
class CVerSldrSystemObject;

namespace kernel {

// The materials of a vertical slider's sash frames, taken off into the
// item's and the order's lists.
class VerSldrTakeOff {
public:
    // `sash` "Top" takes the top sash's frame, any other text the bottom
    // sash's. The height materials are cut once for each side of the sash.
    static void AddVSPanelMaterial(TakeOffAdders& adders, const std::string& sash, double sashWidth,
                                   double sashHeight, std::int32_t quantity,
                                   const CVerSldrSystemObject& system, const CVerSldrOrderObject* item,
                                   CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
                                   CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText);
};

} // namespace kernel
