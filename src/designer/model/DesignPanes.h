#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "records/T9PaneEntry.h"

class CT9Object;

namespace designer {

using ConstPane = records::T9PaneEntry<const std::int32_t>;
using Pane = records::T9PaneEntry<std::int32_t>;

// Used entries of both pane tables: the header count, kept within the table.
std::size_t paneCount(const CT9Object& design);

// Frame contact of a span of grid columns first .. end - 1 of a grid with
// `lastBound` = M + 1 (or rows with T + 1): both frames when it starts at 0
// and ends at the last bound, one frame when only one holds, else none.
std::int32_t frameContact(std::int32_t first, std::int32_t end, std::int32_t lastBound);

// Sets a pane's frame contacts (slots 32, 33) and side kinds (slots 35 to 38)
// from its grid span in a grid of M x T lines.
void setFrameRelations(Pane pane, std::int32_t mullionLines, std::int32_t transomLines);

// Numbers the frozen panes: vents 1, 2, ... and all other panes (doors
// included, whose number is their door id) 1, 2, ... apart, in table order.
void numberPanes(CT9Object& design);

// The frozen pane that is vent (fixed pane) number `number`.
std::optional<std::size_t> findPane(const CT9Object& design, bool vent, std::int32_t number);

// How a pane counts on one side of a member piece.
enum class PaneClass {
    F,   // fixed
    V,   // vent, or a dummy casement (types 4 and 8) made to look like one
    FRC, // fixed with rebate changer (types 5 and 9)
    VRC, // vent with rebate changer (vent of type 2 or 3)
};
PaneClass paneClass(ConstPane pane);

// Fixed beside fixed-with-rebate-changer has a code only in the U-value
// calculation; the check-window text leaves it without one.
enum class JunctionUse { CheckWindow, UValue };

// Junction code of an outer member piece beside that pane; kJunctionNone
// without a pane.
std::int32_t outerJunctionCode(std::optional<PaneClass> pane);
// Junction code of a mullion or transom piece between two panes (either
// order); kJunctionNone when a side has no pane or for a pair not listed.
std::int32_t memberJunctionCode(std::optional<PaneClass> a, std::optional<PaneClass> b,
                                JunctionUse use = JunctionUse::CheckWindow);

} // namespace designer
