#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "records/T9PaneEntry.h"
#include "records/T9Rect.h"
#include "records/T9SegmentEntry.h"

class CT9Object;

namespace designer {

using ConstPane = records::T9PaneEntry<const std::int32_t>;
using Pane = records::T9PaneEntry<std::int32_t>;

// Used entries of both pane tables: the header count, kept within the table.
std::size_t paneCount(const CT9Object& design);

// The dummy members of a pane as far as its four slots go: a count read from
// a damaged file never reaches past them.
std::size_t dummyMullionCount(ConstPane pane);
std::size_t dummyTransomCount(ConstPane pane);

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

// Finds the panes of the design's grid into the bound-pane table and sets
// the pane count: a cell starts a pane where a member (or the frame) lies on
// its left and above it; the pane reaches right to the first mullion line on
// in its row and down to the first transom line on in its column. Each pane
// is fixed, opening type 0, with its library-editor rectangle.
void findBoundPanes(CT9Object& design);

// Whether some bound pane is a vent (the library design defines its panes).
bool anyBoundVent(const CT9Object& design);

// Copies the bound panes to the frozen table and places them in the
// designer's drawing: rectangles from the working grid or the frame, nominal
// sizes from the grid shares of W' and H' - cill, frame contacts and side
// kinds. Grid bounds outside the grid are brought into it.
void placeFrozenPanes(CT9Object& design, const records::T9SegmentTable& workMullions,
                      const records::T9SegmentTable& workTransoms, std::int32_t effectiveWidth,
                      std::int32_t effectiveHeightNoCill);

// The opening type a vent stored with `openingType` opens with under the
// design's casement type: 9 counts as 0; tilt and turn gives 5 for 4 and 4
// for the rest, pivot 7 for 6 and 6 for the rest, top swing always 8, and a
// casement keeps the type modulo 4.
std::int32_t normalisedOpeningType(std::int32_t openingType, std::int32_t casementType);

// The pane steps that follow the placing: a pivot design's vents take a
// rebate changer, panes are numbered, vents' opening types normalised, and a
// vertical-slider system's vents slide (10) and fixed panes are fixed sashes (11).
void finishFrozenPanes(CT9Object& design, bool verticalSlider);

// Pane-type rules of the basic parameters' flags.
void ventsTakeRebateChanger(CT9Object& design);         // every vent becomes type 2
void plainVentsTakeRebateChanger(CT9Object& design);    // vents of type 0 become type 2
void fixedPanesBecomeDummyCasements(CT9Object& design); // 0 and 5 become 4, 6 stays, others 0
void fixedPanesTakeRebateChanger(CT9Object& design);    // every fixed pane becomes type 5

// Vents lose their dummy members: types 1 and 3 become 0 and 2, the counts
// and positions are cleared.
void removeVentDummyMembers(CT9Object& design);

// The first frozen pane whose rectangle grown by `grow` pixels holds both
// points, from pane `from` on.
std::optional<std::size_t> paneHolding(const CT9Object& design, std::int32_t x1, std::int32_t y1,
                                       std::int32_t x2, std::int32_t y2, std::int32_t grow = 1,
                                       std::size_t from = 0);

} // namespace designer
