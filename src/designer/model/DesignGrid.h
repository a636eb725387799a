#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "records/T9Rect.h"
#include "records/T9SegmentEntry.h"

class CT9Object;

namespace designer {

// The grid a design starts from: M mullion lines and T transom lines cut the
// frame into M + 1 columns and T + 1 rows. Each grid line is stored as one
// segment per row (mullions) or per column (transoms), switched on where the
// line is a member.

// Whether a grid of M x T lines fits the 900-entry tables: both counts not
// negative and (M + 1) x (T + 1) panes at most 900 (the segment tables then
// fit as well, as they are smaller).
bool gridFits(std::int32_t mullionLines, std::int32_t transomLines);

// Entry of the piece of mullion line k (1..M) in grid row r (0..T):
// r x M + (k - 1). std::nullopt outside the grid or past the table.
std::optional<std::size_t> mullionSegmentIndex(std::int32_t mullionLines, std::int32_t transomLines,
                                               std::int32_t line, std::int32_t row);
// Entry of the piece of transom line k (1..T) in grid column c (0..M):
// (k - 1) x (M + 1) + c.
std::optional<std::size_t> transomSegmentIndex(std::int32_t mullionLines, std::int32_t transomLines,
                                               std::int32_t line, std::int32_t column);

// Whether that piece is a member in the design's grid; false outside it.
bool mullionSegmentOn(const CT9Object& design, std::int32_t line, std::int32_t row);
bool transomSegmentOn(const CT9Object& design, std::int32_t line, std::int32_t column);

// The grid counts of a design as far as the tables hold them: a grid that
// does not fit is read as having no lines, so that nothing reaches past a
// table.
struct GridCounts {
    std::int32_t mullions = 0; // M
    std::int32_t transoms = 0; // T
};
GridCounts gridCounts(const CT9Object& design);

// The georgian bar counts of a design as far as the bar tables and the
// designer's limit go (0 to 15 each way).
struct GeorgianCounts {
    std::size_t vertical = 0;
    std::size_t horizontal = 0;
};
GeorgianCounts georgianCounts(const CT9Object& design);

// The designer's working copy of the grid segments: the on flags of the
// design with end points in designer pixels inside `frame`, a column being
// w / (M + 1) and a row h' / (T + 1) pixels (doubles), each point truncated
// on its own. Entries beyond the grid are cleared.
void workingGrid(const CT9Object& design, const records::T9Rect& frame, std::int32_t pixelWidth,
                 std::int32_t pixelHeightNoCill, records::T9SegmentTable& mullions,
                 records::T9SegmentTable& transoms);

} // namespace designer
