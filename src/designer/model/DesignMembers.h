#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/T9PaneEntry.h"

class CT9Object;
class CLengthObject;

namespace designer {

// The member length records of a design: one per used section and per piece
// of the outer frame, keyed by member name, and linked from the pane sides
// by their sequence numbers.

// The record with that sequence number (the first in map order); nullptr
// when there is none.
const CLengthObject* findLengthBySequence(const CT9Object& design, std::int32_t sequence);

// A side of a frozen pane.
struct PaneSide {
    std::size_t pane;
    records::T9Side side;
    bool operator==(const PaneSide&) const = default;
};
// Every pane side, in pane order and then left, right, top, bottom, whose
// link names the record with this sequence number.
std::vector<PaneSide> panesOnMember(const CT9Object& design, std::int32_t sequence);

// Clear size along one direction: the nominal size less the full thickness of
// an outer member and half the thickness (whole millimetres, rounded down) of
// a mullion or transom on each of the two sides.
std::int32_t clearSize(std::int32_t nominal, std::int32_t sideKindA, std::int32_t thicknessA,
                       std::int32_t sideKindB, std::int32_t thicknessB);
// Clear width and height of a frozen pane from its side links; std::nullopt
// when a side's link names no record.
struct PaneSize {
    std::int32_t width;
    std::int32_t height;
    bool operator==(const PaneSize&) const = default;
};
std::optional<PaneSize> paneClearSize(const CT9Object& design, std::size_t pane);

// Number of outer pieces along each side under the design's cut style: the
// top and bottom split at every mullion reaching them for "FHLM", the left
// and right at every transom reaching them for "FWLT"; one piece otherwise.
struct OuterPieces {
    std::int32_t top = 1;
    std::int32_t bottom = 1;
    std::int32_t left = 1;
    std::int32_t right = 1;
    bool operator==(const OuterPieces&) const = default;
};
OuterPieces outerPieces(const CT9Object& design);

// The member names the length map must hold, in sequence order: mullions,
// transoms, then the outer top, bottom, left and right pieces.
std::vector<std::string> expectedMemberNames(const CT9Object& design);

// What breaks the kept invariants of a worked-out design, one text each: a
// count past its table, member or pane numbers out of table order, a length
// map that does not hold exactly the expected members numbered in sequence
// order, or a pane side linking to no record. Empty for a sound design.
std::vector<std::string> designFaults(const CT9Object& design);

} // namespace designer
