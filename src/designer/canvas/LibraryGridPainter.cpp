/*
 * Paints a library design from its stored rectangles and segments without changing it. The layers
 * go from back to front: area outline, frame, cill, mullion segments, transom segments, then the
 * marks of vents and doors. One colour name sets both the fill and the line colour of the parts,
 * while segments that are off get a fixed dotted pen. The painter's pen and brush are left
 * changed, so a caller that needs its own must save them.
 */
#include "designer/canvas/LibraryGridPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "designer/model/DesignGrid.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/LibraryGrid.h"
#include "records/T9PaneEntry.h"

namespace designer {

namespace {

// The match is exact and in upper case; other names, the empty one included, give white.
QColor fillColour(const std::string& colour) {
    if (colour == "RED")
        return QColor(255, 0, 0);
    if (colour == "BLUE")
        return QColor(0, 0, 255);
    if (colour == "GREEN")
        return QColor(0, 255, 0);
    return Qt::white;
}

// Line colour: black on white, else the colour itself.
QColor lineColour(const std::string& colour) {
    // White parts need black lines, or their edges would vanish against the fill.
    return colour == "WHITE" || colour.empty() ? QColor(Qt::black) : fillColour(colour);
}

// The design's right and bottom lie one past the last pixel, while QRect includes its corners: 10
// to 20 becomes 10 to 19.
QRect rectOf(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A frame of two rectangles `inset` apart with the band between filled.
void band(QPainter& p, const QRect& outer, int inset, const QColor& fill, const QPen& pen) {
    // Under the odd-even rule a point inside both rectangles counts as outside, so only the ring
    // is filled and whatever was painted in the middle stays visible.
    QPainterPath path;
    path.addRect(outer);
    path.addRect(outer.adjusted(inset, inset, -inset, -inset));
    path.setFillRule(Qt::OddEvenFill);
    p.fillPath(path, fill);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer);
    p.drawRect(outer.adjusted(inset, inset, -inset, -inset));
}

} // namespace

void paintLibraryGrid(QPainter& p, const LibraryGrid& grid) {
    const CT9Object& d = grid.design();
    const QColor fill = fillColour(grid.m_strColour);
    const QPen pen(lineColour(grid.m_strColour), 1);
    QPen gridPen(QColor(255, 255, 128), 2, Qt::DotLine);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(
        rectOf(grid.m_rcArea.left(), grid.m_rcArea.top(), grid.m_rcArea.right(), grid.m_rcArea.bottom()));

    const records::T9Rect& f = d.m_rcLibFrame;
    band(p, rectOf(f.left(), f.top(), f.right(), f.bottom()), 6, fill, pen);
    if (grid.m_nCill > 0) {
        const records::T9Rect& c = d.m_rcLibCill;
        const QRect cill = rectOf(c.left(), c.top(), c.right(), c.bottom());
        p.fillRect(cill, fill);
        p.setPen(pen);
        p.drawRect(cill);
        // The cill's centre line stops 6 px short of each end.
        const int middle = (c.top() + c.bottom()) / 2;
        p.drawLine(c.left() + 6, middle, c.right() - 6, middle);
    }

    const std::int32_t M = d.m_nMullionLines;
    const std::int32_t T = d.m_nTransomLines;
    // M mullion lines are each cut by T transom lines into T + 1 pieces. With M = 2 and T = 1 this
    // draws 2 x 2 = 4 mullion segments, and the transom loop below draws 1 x 3 = 3.
    for (std::int32_t r = 0; r <= T; ++r)
        for (std::int32_t j = 1; j <= M; ++j) {
            // The index is dereferenced without a test, so the loops must stay within j = 1 .. M
            // and r = 0 .. T.
            const auto s = d.m_oMullionSegments[*mullionSegmentIndex(M, T, j, r)];
            if (s.on()) {
                // For a segment at x = 100 the fill covers 98 to 102 and the lines stand at 97 and
                // 103, so the member is 7 px wide and its fill does not touch its lines.
                p.fillRect(QRect(s.x1() - 2, s.y1(), 5, s.y2() - s.y1()), fill);
                p.setPen(pen);
                p.drawLine(s.x1() - 3, s.y1(), s.x2() - 3, s.y2());
                p.drawLine(s.x1() + 3, s.y1(), s.x2() + 3, s.y2());
            } else {
                p.setPen(gridPen);
                p.drawLine(s.x1(), s.y1(), s.x2(), s.y2());
            }
        }
    // Transoms follow the mullions, so where the two overlap the transom is on top. The 7 px
    // build-up is the same, turned to run along y.
    for (std::int32_t i = 1; i <= T; ++i)
        for (std::int32_t c = 0; c <= M; ++c) {
            const auto s = d.m_oTransomSegments[*transomSegmentIndex(M, T, i, c)];
            if (s.on()) {
                p.fillRect(QRect(s.x1(), s.y1() - 2, s.x2() - s.x1(), 5), fill);
                p.setPen(pen);
                p.drawLine(s.x1(), s.y1() - 3, s.x2(), s.y2() - 3);
                p.drawLine(s.x1(), s.y1() + 3, s.x2(), s.y2() + 3);
            } else {
                p.setPen(gridPen);
                p.drawLine(s.x1(), s.y1(), s.x2(), s.y2());
            }
        }

    // Only vents and doors are marked; other panes add nothing.
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        const auto pane = d.m_oBoundPanes[i];
        const QRect r = rectOf(pane.left(), pane.top(), pane.right(), pane.bottom());
        // Tested before the pane type, so a door pane with its vent flag at 1 is drawn as a vent.
        // The mark rises from both bottom corners to the middle of the top.
        if (pane.ventFlag() == 1) {
            band(p, r, 3, fill, pen);
            p.setPen(pen);
            p.drawLine(pane.left(), pane.bottom(), (pane.left() + pane.right()) / 2, pane.top());
            p.drawLine((pane.left() + pane.right()) / 2, pane.top(), pane.right(), pane.bottom());
        } else if (pane.paneType() == records::kPaneDoor) {
            band(p, r, 3, fill, pen);
            p.setPen(pen);
            // The door's free edge stands 20 px in from the right, joined to the two left corners.
            // For a pane from x = 100 to 200 that edge is at 180, and the short bar at mid height
            // runs from 160 to 170.
            p.drawLine(pane.left(), pane.top(), pane.right() - 20, pane.top() + 20);
            p.drawLine(pane.right() - 20, pane.top() + 20, pane.right() - 20, pane.bottom() - 20);
            p.drawLine(pane.right() - 20, pane.bottom() - 20, pane.left(), pane.bottom());
            const int middle = (pane.top() + pane.bottom()) / 2;
            p.drawLine(pane.right() - 40, middle, pane.right() - 30, middle);
        }
    }
}

} // namespace designer
