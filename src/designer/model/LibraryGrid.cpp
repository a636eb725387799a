/*
 * Lays out a grid of mullion and transom segments in a drawing area, switches segments and vent
 * flags by clicks, and copies the grid from and to design records. The area has to be set before
 * the layout is calculated, and each calculation switches the segments of the grid off again.
 * Clicks change the segments first; the panes are derived from them at the next click or by an
 * explicit EnsurePanes. While a pane is a vent, the panes are not derived again and segment clicks
 * are refused, so the two stay in step.
 */
#include "designer/model/LibraryGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "designer/model/DesignGrid.h"
#include "designer/model/DesignPanes.h"

namespace designer {

namespace {

// Right and bottom edges are excluded, so a pixel on the edge shared by two panes belongs to one
// of them: a pane from 100 to 200 takes x = 100 but not x = 200.
bool holds(const records::T9PaneEntry<const std::int32_t>& pane, std::int32_t x, std::int32_t y) {
    return x >= pane.left() && x < pane.right() && y >= pane.top() && y < pane.bottom();
}

// Casting a double outside the integer range is undefined, so the value is clamped first. NaN
// passes through a clamp unchanged, which is why non-finite values are caught before it and give
// 0.
std::int32_t truncated(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::int32_t>(std::clamp(value, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

LibraryGrid::LibraryGrid() : m_pDesign(std::make_unique<CT9Object>()) {}

// Changes the area only; the rectangles and segments follow at the next CalculateWindow. A client
// too small for the borders gives an empty area, never a reversed one.
void LibraryGrid::setClientSize(std::int32_t width, std::int32_t height) {
    m_rcArea.left() = 15;
    m_rcArea.top() = 15;
    m_rcArea.right() = std::max(15, width - 15);
    m_rcArea.bottom() = std::max(15, height - 100);
}

void LibraryGrid::Initialise() {
    m_dScale = 0.0;
    CT9Object& d = *m_pDesign;
    // Emptied first because CalculateWindow writes just the segments of the current grid; entries
    // of an earlier, larger grid would otherwise remain.
    d.m_oMullionSegments.clear();
    d.m_oTransomSegments.clear();
    d.m_oBoundPanes.clear();
    d.m_nPaneCount = 0;
    CalculateWindow();
}

void LibraryGrid::CalculateWindow() {
    CT9Object& d = *m_pDesign;
    d.m_nWidth = m_nWidth;
    d.m_nHeight = m_nHeight;
    // The tables hold 900 panes; a grid beyond them has no lines here.
    const bool fits = gridFits(m_nMullions, m_nTransoms);
    // The record gets 0 lines for a grid that does not fit, while the editor's own fields keep the
    // requested numbers. The unchecked index results in the loops below rely on this test.
    d.m_nMullionLines = fits ? m_nMullions : 0;
    d.m_nTransomLines = fits ? m_nTransoms : 0;
    const std::int32_t M = d.m_nMullionLines;
    const std::int32_t T = d.m_nTransomLines;

    const std::int32_t areaWidth = m_rcArea.right() - m_rcArea.left();
    const std::int32_t areaHeight = m_rcArea.bottom() - m_rcArea.top();
    const std::int32_t availableWidth = areaWidth - kMargin;
    const std::int32_t availableHeight = areaHeight - kMargin;
    // Kept at 1 or more, since an area smaller than the margin would make the divisor zero or
    // negative.
    const std::int32_t D = std::max(1, std::min(availableWidth, availableHeight));
    // In doubles: an integer division would make the scale 0 for a window
    // smaller than the drawing.
    m_dScale = double(std::max(m_nWidth, m_nHeight)) / D;
    // Sizes of zero or less give no usable scale, so the divisions use 1 while m_dScale keeps the
    // calculated value.
    const double scale = m_dScale > 0 ? m_dScale : 1.0;
    const std::int32_t w = truncated(m_nWidth / scale);
    const std::int32_t h = truncated(m_nHeight / scale);
    const std::int32_t f = truncated((m_nHeight - m_nCill) / scale);

    const std::int32_t left = m_rcArea.left() + (availableWidth + kMargin) / 2 - w / 2;
    const std::int32_t top = m_rcArea.top() + (availableHeight + kMargin) / 2 - h / 2;
    d.m_rcLibFrame.left() = left;
    d.m_rcLibFrame.top() = top;
    d.m_rcLibFrame.right() = left + w;
    d.m_rcLibFrame.bottom() = top + f;
    d.m_rcLibCill.left() = left - 6;
    d.m_rcLibCill.top() = top + f;
    d.m_rcLibCill.right() = left + w + 6;
    d.m_rcLibCill.bottom() = top + h;
    d.m_nDrawWidth = w;
    d.m_nDrawHeight = h;
    d.m_nDrawHeightNoCill = f;

    // Truncation can leave a strip at the far edge: a frame 402 pixels wide with three mullions
    // has columns of 100, so the last one ends 2 pixels short.
    m_nColumnWidth = w / (M + 1);
    m_nRowHeight = f / (T + 1);
    for (std::int32_t r = 0; r <= T; ++r)
        for (std::int32_t j = 1; j <= M; ++j) {
            auto s = d.m_oMullionSegments[*mullionSegmentIndex(M, T, j, r)];
            s.on() = 0;
            s.x1() = s.x2() = left + j * m_nColumnWidth;
            s.y1() = top + r * m_nRowHeight;
            s.y2() = top + (r + 1) * m_nRowHeight;
        }
    for (std::int32_t i = 1; i <= T; ++i)
        for (std::int32_t c = 0; c <= M; ++c) {
            auto s = d.m_oTransomSegments[*transomSegmentIndex(M, T, i, c)];
            s.on() = 0;
            s.x1() = left + c * m_nColumnWidth;
            s.x2() = left + (c + 1) * m_nColumnWidth;
            s.y1() = s.y2() = top + i * m_nRowHeight;
        }
}

// Segment clicks are refused while a vent exists, so clicking cannot make the kept panes out of
// date.
void LibraryGrid::EnsurePanes() {
    CT9Object& d = *m_pDesign;
    if (anyBoundVent(d))
        return;
    // Each pane keeps the type its index had.
    std::vector<std::int32_t> types(records::T9PaneTable::kEntries);
    // Saved for the whole table, as the new search may find more panes than the last one did.
    for (std::size_t i = 0; i < types.size(); ++i)
        types[i] = d.m_oBoundPanes[i].paneType();
    findBoundPanes(d);
    for (std::size_t i = 0; i < paneCount(d); ++i)
        d.m_oBoundPanes[i].paneType() = types[i];
}

LibraryGrid::Click LibraryGrid::FindNearest(std::int32_t x, std::int32_t y) {
    CT9Object& d = *m_pDesign;
    const records::T9Rect& frame = d.m_rcLibFrame;
    // The frame ends where the cill begins, so a click on the cill counts as outside.
    if (x < frame.left() || x >= frame.right() || y < frame.top() || y >= frame.bottom())
        return Click::Outside;
    EnsurePanes();
    const std::int32_t M = d.m_nMullionLines;
    const std::int32_t T = d.m_nTransomLines;

    std::optional<std::size_t> pane;
    for (std::size_t i = 0; i < paneCount(d) && !pane; ++i)
        if (holds(std::as_const(d).m_oBoundPanes[i], x, y))
            pane = i;

    // Handled before the vent test below, otherwise a vent could never be switched off again by a
    // click.
    if (m_mode == Mode::Cashment) {
        if (!pane)
            return Click::Unchanged;
        auto p = d.m_oBoundPanes[*pane];
        p.ventFlag() = p.ventFlag() == 1 ? 0 : 1;
        return Click::Changed;
    }
    if (anyBoundVent(d))
        return Click::RemoveCashmentFirst;

    if (m_mode == Mode::MSection) {
        if (M < 1 || !pane)
            return Click::Unchanged;
        std::int32_t row = 0;
        // With a top of 100 and rows of 96, y = 200 passes 196 but not 292 and gives row 1. The
        // bound on T ends the loop when the row height is 0, and the min below puts a click in the
        // leftover strip into the last row.
        while (row <= T && frame.top() + (row + 1) * m_nRowHeight <= y)
            ++row;
        row = std::min(row, T);
        std::int32_t nearest = 1;
        // The strict comparison keeps the lower line on a tie: between lines at 200 and 300, x =
        // 250 picks the one at 200.
        for (std::int32_t j = 2; j <= M; ++j)
            if (std::abs(d.m_oMullionSegments[*mullionSegmentIndex(M, T, j, row)].x1() - x) <
                std::abs(d.m_oMullionSegments[*mullionSegmentIndex(M, T, nearest, row)].x1() - x))
                nearest = j;
        // The clicked row decides the new state for all rows of the pane, so a run that was partly
        // on becomes uniform instead of each segment being flipped.
        const std::int32_t state =
            d.m_oMullionSegments[*mullionSegmentIndex(M, T, nearest, row)].on() ? 0 : 1;
        const auto p = std::as_const(d).m_oBoundPanes[*pane];
        for (std::int32_t r = p.firstRow(); r < p.rowEnd() && r <= T; ++r)
            d.m_oMullionSegments[*mullionSegmentIndex(M, T, nearest, r)].on() = state;
        return Click::Changed;
    }

    // From here on the transoms are handled as the mullions above, with rows and columns
    // exchanged: the nearest line is switched across the columns of the pane.
    if (T < 1 || !pane)
        return Click::Unchanged;
    std::int32_t column = 0;
    while (column <= M && frame.left() + (column + 1) * m_nColumnWidth <= x)
        ++column;
    column = std::min(column, M);
    std::int32_t nearest = 1;
    for (std::int32_t i = 2; i <= T; ++i)
        if (std::abs(d.m_oTransomSegments[*transomSegmentIndex(M, T, i, column)].y1() - y) <
            std::abs(d.m_oTransomSegments[*transomSegmentIndex(M, T, nearest, column)].y1() - y))
            nearest = i;
    const std::int32_t state = d.m_oTransomSegments[*transomSegmentIndex(M, T, nearest, column)].on() ? 0 : 1;
    const auto p = std::as_const(d).m_oBoundPanes[*pane];
    for (std::int32_t c = p.firstColumn(); c < p.columnEnd() && c <= M; ++c)
        d.m_oTransomSegments[*transomSegmentIndex(M, T, nearest, c)].on() = state;
    return Click::Changed;
}

void LibraryGrid::Load(const CT9Object& source) {
    CT9Object& d = *m_pDesign;
    m_nWidth = d.m_nWidth = source.m_nWidth;
    m_nHeight = d.m_nHeight = source.m_nHeight;
    // A grid the tables cannot hold is taken without lines.
    const bool fits = gridFits(source.m_nMullionLines, source.m_nTransomLines);
    m_nMullions = d.m_nMullionLines = fits ? source.m_nMullionLines : 0;
    m_nTransoms = d.m_nTransomLines = fits ? source.m_nTransomLines : 0;
    // Held within the table's size, whatever count the source record carries.
    d.m_nPaneCount = std::clamp<std::int32_t>(source.m_nPaneCount, 0, records::T9PaneTable::kEntries);
    d.m_oMullionSegments = source.m_oMullionSegments;
    d.m_oTransomSegments = source.m_oTransomSegments;
    d.m_oBoundPanes = source.m_oBoundPanes;
    d.m_rcLibFrame = source.m_rcLibFrame;
    d.m_rcLibCill = source.m_rcLibCill;
    // Taken from the loaded frame, not from this editor's area, so that FindNearest works out rows
    // and columns in the pixels of the loaded segments.
    m_nColumnWidth = (d.m_rcLibFrame.right() - d.m_rcLibFrame.left()) / (m_nMullions + 1);
    m_nRowHeight = (d.m_rcLibFrame.bottom() - d.m_rcLibFrame.top()) / (m_nTransoms + 1);
}

// Copies the panes as they stand. After a segment click they still describe the grid before it,
// until EnsurePanes has run.
void LibraryGrid::FillDesign(CT9Object& target) const {
    const CT9Object& d = *m_pDesign;
    CT9Object* out = &target;
    out->m_nWidth = d.m_nWidth;
    out->m_nHeight = d.m_nHeight;
    out->m_nMullionLines = d.m_nMullionLines;
    out->m_nTransomLines = d.m_nTransomLines;
    out->m_nPaneCount = d.m_nPaneCount;
    out->m_oMullionSegments = d.m_oMullionSegments;
    out->m_oTransomSegments = d.m_oTransomSegments;
    out->m_oBoundPanes = d.m_oBoundPanes;
    out->m_rcLibFrame = d.m_rcLibFrame;
    out->m_rcLibCill = d.m_rcLibCill;
}

std::int32_t LibraryGrid::ProposedSection() const {
    const CT9Object& d = *m_pDesign;
    const std::int32_t M = d.m_nMullionLines;
    const std::int32_t T = d.m_nTransomLines;
    std::int32_t sections = 0;
    for (std::int32_t j = 1; j <= M; ++j) {
        // Reset for each line, so runs on neighbouring mullions are not joined. A single line with
        // segments on, off, on counts as two mullions and the result is 3.
        bool inRun = false;
        for (std::int32_t r = 0; r <= T; ++r) {
            const bool on = d.m_oMullionSegments[*mullionSegmentIndex(M, T, j, r)].on() != 0;
            if (on && !inRun)
                ++sections;
            inRun = on;
        }
    }
    return sections + 1;
}

} // namespace designer
