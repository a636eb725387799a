#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designer/model/DrawingScale.h"
#include "designer/model/SystemValues.h"

class CSystemObject;
class CT9Object;

namespace designer {

// The member length records of a design (one per used section and per piece
// of the outer frame) and the special transoms.

// One piece of the outer frame in designer pixels and its length in mm.
struct OuterPiece {
    std::int32_t x1, y1, x2, y2;
    std::int32_t length;
};
// The top (bottom) pieces along the frame edge at `y`, split with `split` at
// each mullion whose start or end point lies from `below` pixels above to
// `above` pixels below that edge: the first starts after the side member, each
// ends half a mullion short of the mullion's centre and the next starts half
// a mullion after it; the last ends at the other side member. Unsplit, one
// piece of W'.
std::vector<OuterPiece> outerWidthPieces(const CT9Object& design, const SystemValues& values,
                                         EffectiveSize size, bool split, std::int32_t y, std::int32_t below,
                                         std::int32_t above);
// The left (right) pieces along the frame edge at `x`, split with `split` at
// each transom whose start or end lies within `band` pixels of it, from
// centre to centre with no deduction; unsplit, one piece of H' - cill.
std::vector<OuterPiece> outerHeightPieces(const CT9Object& design, EffectiveSize size, bool split,
                                          std::int32_t x, std::int32_t band);

// Rebuilds the whole length map from the sections: mullions, transoms, then
// the outer top, bottom, left and right pieces, numbered in that order. Each
// record copies its system list and takes the member's thickness, which the
// sections take too. "FHLM" splits the top and bottom at the mullions that
// reach them, "FWLT" the sides at the transoms that reach them.
void makeLengthRecords(CT9Object& design, const CSystemObject& system, const SystemValues& values,
                       EffectiveSize size);

// Brings the mullion and transom records up to their sections. Stops at the
// first section without its record and gives the message to show ("Mullion
// Error in Length Object.!!!" or "Transom Error in Length Object.!!!");
// records refreshed before it keep their new values.
std::optional<std::string> refreshMemberRecords(CT9Object& design);

// Sections take their record's thickness and non-standard flags; outer
// records their non-standard flag. A section whose record cannot be found
// counts as thickness 0; the texts name each such member.
std::vector<std::string> checkThickness(CT9Object& design, const SystemValues& values);

// Gives the transom record of that sequence number the system's special
// (100 mm) or Z-transom materials and thickness, marking it non-standard and
// special. False when no transom record has that number.
enum class SpecialTransom { HundredMm, Z };
bool makeSpecialTransom(CT9Object& design, const CSystemObject& system, std::int32_t sequence,
                        SpecialTransom kind);

// True when every mullion section runs from the top frame to the bottom.
bool mullionsAreFullHeight(const CT9Object& design);

// The Z conversion of the panes and transoms: a transom between a vent and a
// fixed pane becomes a Z transom, and the fixed pane a Z-transom rebate
// changer (type 9) when it meets one frame vertically; then every plain
// fixed pane on the outer top or bottom becomes type 9. Records, links and
// glass are left to the caller.
void convertPanesToZ(CT9Object& design, const CSystemObject& system);

} // namespace designer
