#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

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

} // namespace designer
