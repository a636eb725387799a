/*
 * Finds the table entry of each piece of a grid line and lays the grid out in pixels. The index
 * functions are the one place where entries are worked out; the on/off queries and workingGrid
 * both go through them. gridCounts guards the walk over a whole grid by turning one that doesn't
 * fit into an empty one.
 */
#include "designer/model/DesignGrid.h"

#include <algorithm>

#include "designer/model/DesignVocabulary.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

constexpr std::int64_t kEntries = static_cast<std::int64_t>(records::T9SegmentTable::kEntries);

std::optional<std::size_t> entry(std::int64_t index) {
    if (index < 0 || index >= kEntries)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

} // namespace

bool gridFits(std::int32_t mullionLines, std::int32_t transomLines) {
    if (mullionLines < 0 || transomLines < 0)
        return false;
    // The counts are widened to 64 bits first, so large ones can't overflow. 29 x 29 lines make
    // 900 panes and just fit, while 30 x 29 make 930 and don't.
    return (std::int64_t{mullionLines} + 1) * (std::int64_t{transomLines} + 1) <= kEntries;
}

std::optional<std::size_t> mullionSegmentIndex(std::int32_t mullionLines, std::int32_t transomLines,
                                               std::int32_t line, std::int32_t row) {
    if (line < 1 || line > mullionLines || row < 0 || row > transomLines)
        return std::nullopt;
    return entry(std::int64_t{row} * mullionLines + (line - 1));
}

std::optional<std::size_t> transomSegmentIndex(std::int32_t mullionLines, std::int32_t transomLines,
                                               std::int32_t line, std::int32_t column) {
    if (line < 1 || line > transomLines || column < 0 || column > mullionLines)
        return std::nullopt;
    return entry((std::int64_t{line} - 1) * (std::int64_t{mullionLines} + 1) + column);
}

bool mullionSegmentOn(const CT9Object& design, std::int32_t line, std::int32_t row) {
    const auto i = mullionSegmentIndex(design.m_nMullionLines, design.m_nTransomLines, line, row);
    return i && design.m_oMullionSegments[*i].on() == 1;
}

bool transomSegmentOn(const CT9Object& design, std::int32_t line, std::int32_t column) {
    const auto i = transomSegmentIndex(design.m_nMullionLines, design.m_nTransomLines, line, column);
    return i && design.m_oTransomSegments[*i].on() == 1;
}

GridCounts gridCounts(const CT9Object& design) {
    if (!gridFits(design.m_nMullionLines, design.m_nTransomLines))
        return {};
    return {design.m_nMullionLines, design.m_nTransomLines};
}

GeorgianCounts georgianCounts(const CT9Object& design) {
    const auto clamp = [](std::int32_t n) {
        return static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, kMaxGeorgianBars));
    };
    return {clamp(design.m_nGeorgianVBars), clamp(design.m_nGeorgianHBars)};
}

void workingGrid(const CT9Object& design, const records::T9Rect& frame, std::int32_t pixelWidth,
                 std::int32_t pixelHeightNoCill, records::T9SegmentTable& mullions,
                 records::T9SegmentTable& transoms) {
    mullions.clear();
    transoms.clear();
    const GridCounts grid = gridCounts(design);
    const double cw = pixelWidth / static_cast<double>(grid.mullions + 1);
    const double rh = pixelHeightNoCill / static_cast<double>(grid.transoms + 1);
    const auto at = [](std::int32_t origin, double step, std::int32_t k) {
        // The whole product is truncated, not the step, so rounding doesn't add up along the
        // frame: 1000 pixels in 3 columns put the lines at 333 and 666. Neighbouring segments
        // share their end point because both work it out from the same k.
        return origin + static_cast<std::int32_t>(k * step);
    };
    for (std::int32_t k = 1; k <= grid.mullions; ++k)
        for (std::int32_t r = 0; r <= grid.transoms; ++r) {
            // The index has a value here, as k and r stay inside a grid that gridCounts has found
            // to fit.
            const std::size_t i = *mullionSegmentIndex(grid.mullions, grid.transoms, k, r);
            auto seg = mullions[i];
            seg.on() = design.m_oMullionSegments[i].on();
            seg.x1() = seg.x2() = at(frame.left(), cw, k);
            seg.y1() = at(frame.top(), rh, r);
            seg.y2() = at(frame.top(), rh, r + 1);
        }
    for (std::int32_t k = 1; k <= grid.transoms; ++k)
        for (std::int32_t c = 0; c <= grid.mullions; ++c) {
            const std::size_t i = *transomSegmentIndex(grid.mullions, grid.transoms, k, c);
            auto seg = transoms[i];
            seg.on() = design.m_oTransomSegments[i].on();
            seg.y1() = seg.y2() = at(frame.top(), rh, k);
            seg.x1() = at(frame.left(), cw, c);
            seg.x2() = at(frame.left(), cw, c + 1);
        }
}

} // namespace designer
