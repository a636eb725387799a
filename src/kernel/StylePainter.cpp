/*
 * Renders the style pictures into QImages, each on a freshly filled image that is painted back to
 * front, so that later shapes cover earlier ones. The folding door, slider and patio pictures turn
 * the style code into one plan per panel, then share one elevation routine that draws the frame,
 * the leaves and last the junction bars. That routine hands back the panel boundaries, which the
 * folding door reuses to line up the plan view below. The vertical slider and the default picture
 * are drawn directly. Panel counts are clamped before they divide a width or index a row.
 */
#include "kernel/StylePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "kernel/FoldingDoorStyles.h"
#include "kernel/SlidingJunctions.h"

namespace kernel {

namespace {

const QColor kBackground(0xff, 0xff, 0xff);
const QColor kOutline(0x30, 0x30, 0x30);
const QColor kFrame(0xd8, 0xd8, 0xd4);
const QColor kSash(0xf4, 0xf4, 0xf0);
const QColor kGlass(0xcf, 0xe6, 0xf3);
const QColor kMark(0x20, 0x40, 0x60);
const QColor kFixedMark(0x9a, 0xa8, 0xb0);
const QColor kWall(0xd9, 0xc9, 0xa8);
const QColor kMortar(0xc4, 0xb2, 0x8e);
const QColor kThreshold(0x55, 0x55, 0x55);

// One colour per section, so that the junctions of a style can be told
// apart at a glance.
QColor junctionColour(const std::string& code) {
    struct Entry {
        const char* code;
        QRgb colour;
    };
    // T1, T2, B1 and B2 share the colours of L, R, DL and SL. The values carry no alpha;
    // QColor::fromRgb ignores it, so they still come out opaque.
    static constexpr Entry kColours[] = {
        {"E", 0x8e44ad},  {"F", 0x27ae60},  {"H", 0x34495e},  {"L", 0xc0392b},  {"R", 0xe67e22},
        {"SL", 0x16a085}, {"SS", 0xf1c40f}, {"DL", 0x2980b9}, {"DS", 0xa04000}, {"ML", 0x7f8c8d},
        {"MS", 0x1b2631}, {"I", 0x58d68d},  {"I2", 0x6c3483}, {"T1", 0xc0392b}, {"T2", 0xe67e22},
        {"B1", 0x2980b9}, {"B2", 0x16a085},
    };
    for (const Entry& e : kColours) {
        if (code == e.code)
            return QColor::fromRgb(e.colour);
    }
    // Reached for a code without an entry, an empty one included, so a new junction code is drawn
    // black until it gets a colour above.
    return Qt::black;
}

// drawLeaf has one case per value and no default, so a value added here leaves its glass without a
// mark until it gets a case there.
enum class Leaf { Folding, Sliding, Fixed, Door, Walk };

// What a panel does: `direction` -1 moves or folds it to the left, +1 to the
// right, 0 either way.
struct PanelPlan {
    Leaf leaf = Leaf::Sliding;
    int direction = 0;
};

using TypeOf = std::int32_t (*)(const std::string&);

// Filled in by drawElevation: `box` is the outer edge of the frame, `opening` what remains inside
// it. `bounds` has one entry more than there are panels, so panel n lies between bounds[n] and
// bounds[n + 1].
struct Frame {
    QRectF box;
    QRectF opening;
    double bar = 3.0;           // width of a junction bar and of a sash's stiles and rails
    std::vector<double> bounds; // x of the panel boundaries, 0 .. panels
};

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // QImage leaves the pixels of a new image uninitialised, so the fill must come before any
    // painting that does not cover the whole picture.
    image.fill(kBackground);
    return image;
}

void drawArrow(QPainter& p, QPointF from, QPointF to, double head, bool bothEnds) {
    p.setPen(QPen(kMark, 1.5));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(kMark);
    // Works from the unit vector u along the shaft and its normal n, so the head turns with the
    // arrow. With the tip at (10, 0), the back at (0, 0) and a head of 4, the corners are (10, 0),
    // (6, 2) and (6, -2).
    const auto tip = [&](QPointF at, QPointF back) {
        const QPointF d = at - back;
        const double len = std::hypot(d.x(), d.y());
        // A shaft without length has no direction, and the division below would be by zero.
        if (len <= 0.0)
            return;
        const QPointF u = d / len;
        const QPointF n(-u.y(), u.x());
        p.drawPolygon(QPolygonF({at, at - u * head + n * head * 0.5, at - u * head - n * head * 0.5}));
    };
    tip(to, from);
    if (bothEnds)
        tip(from, to);
}

// A horizontal arrow across the middle `share` of the glass at height `y`.
void drawSlideArrow(QPainter& p, const QRectF& glass, double y, int direction, double share) {
    // Half the shaft, laid off to both sides of the centre: a glass 100 wide with a share of 0.6
    // gets an arrow from 30 left of the centre to 30 right of it.
    const double half = glass.width() * share * 0.5;
    // The shorter side sets the head, so that it fits narrow panes: a glass of 100 by 50 gives 7,
    // and very small or large ones stop at 3 and 10.
    const double head = std::clamp(std::min(glass.width(), glass.height()) * 0.14, 3.0, 10.0);
    const QPointF left(glass.center().x() - half, y);
    const QPointF right(glass.center().x() + half, y);
    if (direction < 0)
        drawArrow(p, right, left, head, false);
    else
        drawArrow(p, left, right, head, direction == 0);
}

void drawLeaf(QPainter& p, const QRectF& glass, const PanelPlan& plan) {
    const double midY = glass.center().y();
    switch (plan.leaf) {
    case Leaf::Folding: {
        // The chevron points to the side the leaf folds to.
        const bool toLeft = plan.direction < 0;
        // The chevron's tip lies on nearX at mid height and its two open ends in the corners on
        // farX. Direction 0 counts as right here, though the arrow below it then has two heads.
        const double nearX = toLeft ? glass.left() : glass.right();
        const double farX = toLeft ? glass.right() : glass.left();
        p.setPen(QPen(kMark, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(
            QPolygonF({QPointF(farX, glass.top()), QPointF(nearX, midY), QPointF(farX, glass.bottom())}));
        drawSlideArrow(p, glass, glass.bottom() - glass.height() * 0.12, plan.direction, 0.5);
        break;
    }
    case Leaf::Sliding:
        drawSlideArrow(p, glass, midY, plan.direction, 0.6);
        break;
    case Leaf::Door: {
        drawSlideArrow(p, glass, midY, plan.direction, 0.6);
        // The handle on the edge the door is pulled from.
        const double x =
            plan.direction > 0 ? glass.left() + glass.width() * 0.1 : glass.right() - glass.width() * 0.1;
        p.setPen(QPen(kOutline, std::max(2.0, glass.width() * 0.04)));
        p.drawLine(QPointF(x, midY - glass.height() * 0.12), QPointF(x, midY + glass.height() * 0.12));
        break;
    }
    case Leaf::Walk:
        drawSlideArrow(p, glass, glass.top() + glass.height() * 0.38, plan.direction, 0.6);
        drawSlideArrow(p, glass, glass.top() + glass.height() * 0.62, plan.direction, 0.6);
        break;
    case Leaf::Fixed:
        p.setPen(QPen(kFixedMark, 1));
        p.drawLine(glass.topLeft(), glass.bottomRight());
        p.drawLine(glass.topRight(), glass.bottomLeft());
        break;
    }
}

// The row entries drawn at boundary b: the frame section at either end, one
// junction between two panels, or both junctions of a meeting pair.
std::vector<std::size_t> boundaryEntries(const std::string& style, int b, int panels) {
    // Both ends are answered first because the code below needs a panel on either side of b; there
    // is no panel 0 and none after the last.
    if (b == 0)
        return {JunctionEntriesOfPanel(style, 1).left};
    if (b == panels)
        return {JunctionEntriesOfPanel(style, panels).right};
    // For a code starting with "42", boundary 1 has entry 2 as the right of panel 1 and the left
    // of panel 2, so it yields one entry. At boundary 2 the right of panel 2 is entry 3 and the
    // left of panel 3 is entry 4, so both are drawn.
    const std::size_t right = JunctionEntriesOfPanel(style, b).right;
    const std::size_t left = JunctionEntriesOfPanel(style, b + 1).left;
    std::vector<std::size_t> entries;
    for (std::size_t i = right; i <= std::max(right, left); ++i)
        entries.push_back(i);
    return entries;
}

void drawJunctionBar(QPainter& p, const QRectF& bar, const std::string& code, TypeOf typeOf) {
    p.setPen(QPen(kOutline, 0.5));
    p.setBrush(junctionColour(code));
    p.drawRect(bar);
    // As many ticks as the section's type number.
    p.setPen(QPen(Qt::white, 1));
    // A type of 0 draws no tick. Type 4 draws four, at 3, 6, 9 and 12 pixels below the top of the
    // bar.
    const std::int32_t ticks = typeOf(code);
    for (std::int32_t i = 0; i < ticks; ++i) {
        const double y = bar.top() + 3.0 + 3.0 * i;
        p.drawLine(QPointF(bar.left() + 0.5, y), QPointF(bar.right() - 0.5, y));
    }
}

// The outer frame, the panels with their leaf marks, then the junctions.
Frame drawElevation(QPainter& p, const QRectF& box, const StyleRow& row, const std::vector<PanelPlan>& plans,
                    TypeOf typeOf, bool midRail) {
    const std::string& style = row[0];
    // The number of plans is the panel count and must be at least 1, since the cell width divides
    // by it. It also has to match the count used for the style's row entries, which panelsOf keeps
    // to 8 or fewer.
    const int panels = static_cast<int>(plans.size());
    Frame f;
    f.box = box;
    // A box of 168 by 122 gives a frame of 5, from 122 * 0.045 = 5.49 rounded. The opening is then
    // 158 wide, four panels get cells of 39.5, and the bar is 3.555 rounded to 4.
    const double frameWidth = std::max(3.0, std::round(std::min(box.width(), box.height()) * 0.045));
    f.opening = box.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    const double cell = f.opening.width() / panels;
    f.bar = std::clamp(std::round(cell * 0.09), 3.0, 9.0);
    for (int b = 0; b <= panels; ++b)
        f.bounds.push_back(f.opening.left() + cell * b);

    p.setPen(QPen(kOutline, 1));
    p.setBrush(kFrame);
    p.drawRect(box);
    for (int n = 0; n < panels; ++n) {
        const QRectF sash(f.bounds[static_cast<std::size_t>(n)], f.opening.top(), cell, f.opening.height());
        p.setPen(QPen(kOutline, 0.75));
        p.setBrush(kSash);
        p.drawRect(sash);
        const QRectF glass = sash.adjusted(f.bar, f.bar, -f.bar, -f.bar);
        p.setBrush(kGlass);
        p.drawRect(glass);
        drawLeaf(p, glass, plans[static_cast<std::size_t>(n)]);
        // The rail is painted after the leaf mark and so covers the part of the mark it crosses.
        if (midRail) {
            const QRectF rail(glass.left(), glass.top() + glass.height() * 0.55 - f.bar / 2, glass.width(),
                              f.bar);
            p.setPen(QPen(kOutline, 0.75));
            p.setBrush(kSash);
            p.drawRect(rail);
        }
    }
    // The bars wait until every sash is painted: an inner bar lies over parts of both neighbours,
    // and the next sash would paint over half of it.
    for (int b = 0; b <= panels; ++b) {
        const std::vector<std::size_t> entries = boundaryEntries(style, b, panels);
        const double x = f.bounds[static_cast<std::size_t>(b)];
        // An inner single bar is centred on the boundary, the outer bars are moved inside the
        // opening, and a pair gets one bar on each side. With a bar of 4 at x = 100, a single one
        // covers 98 to 102 and a pair 96 to 100 and 100 to 104.
        double left = x - f.bar / 2;
        if (b == 0)
            left = x;
        else if (b == panels)
            left = x - f.bar;
        else if (entries.size() > 1)
            left = x - f.bar;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const QRectF bar(left + f.bar * static_cast<double>(i), f.opening.top(), f.bar,
                             f.opening.height());
            drawJunctionBar(p, bar, row[entries[i]], typeOf);
        }
    }
    return f;
}

// The panels of a slider or patio door from the letters of its code ("S"
// sliding, "F" fixed, "D" door, "W" walk-through) and the side its code
// names after "-" ("L", "R"). Without a side, panels slide toward the middle.
std::vector<PanelPlan> slidingPlans(const std::string& style, int panels, bool sideFromSuffix) {
    // The kind letters start after the panel digit, or after a second digit or dash. "2-SF" starts
    // at 2, and because the search for the side's dash also starts there, the separator is not
    // taken for it: the kinds are "SF" and there is no side. "3SFS-L" gives the kinds "SFS" and
    // the side "L".
    std::size_t letters = 1;
    if (style.size() > 1 && (std::isdigit(static_cast<unsigned char>(style[1])) || style[1] == '-'))
        letters = 2;
    const std::size_t dash = style.find('-', letters);
    const std::string kinds =
        style.substr(letters, dash == std::string::npos ? std::string::npos : dash - letters);
    int side = 0;
    if (sideFromSuffix && dash != std::string::npos && dash + 1 < style.size()) {
        if (style[dash + 1] == 'L')
            side = -1;
        else if (style[dash + 1] == 'R')
            side = 1;
    }
    std::vector<PanelPlan> plans(static_cast<std::size_t>(panels));
    for (int n = 0; n < panels; ++n) {
        PanelPlan& plan = plans[static_cast<std::size_t>(n)];
        // A code with fewer letters than panels leaves the rest sliding, as does a letter not
        // tested below.
        const char kind =
            static_cast<std::size_t>(n) < kinds.size() ? kinds[static_cast<std::size_t>(n)] : 'S';
        plan.leaf = kind == 'F'   ? Leaf::Fixed
                    : kind == 'D' ? Leaf::Door
                    : kind == 'W' ? Leaf::Walk
                                  : Leaf::Sliding;
        // Compares the panel's centre, n + 0.5, with the middle of the door, both doubled to stay
        // in whole numbers. Three panels give 1, 3 and 5 against 3, so the directions are right,
        // either way and left; four panels give two right and two left.
        const int twiceCentre = 2 * n + 1;
        plan.direction = side != 0 ? side : twiceCentre < panels ? 1 : twiceCentre > panels ? -1 : 0;
    }
    return plans;
}

int panelsOf(const StyleRow& row) {
    // A code without a leading digit counts 0 panels and is drawn as one; a 9 is drawn as eight.
    // Eight panels with a meeting pair reach row entry 10, the last one there is.
    return std::clamp(StylePanelCount(row[0]), 1, kMaxStylePanels);
}

double marginOf(QSize size) {
    return std::round(std::min(size.width(), size.height()) * 0.06);
}

// The leaves seen from above, partly folded: the fold sections F and R
// push their corner out and in, meeting pairs leave a gap.
void drawFoldPlan(QPainter& p, const QRectF& strip, const Frame& f, const StyleRow& row, int panels) {
    const std::string& style = row[0];
    const double y0 = strip.center().y();
    // Qt's y grows downward, so subtracting the swing moves a corner up the picture, and adding it
    // moves the corner down.
    const double swing = strip.height() * 0.32;
    std::vector<double> ys;
    std::vector<bool> pairs;
    // The heights of all boundaries are gathered first, because a leaf is drawn between the
    // heights at both its ends.
    for (int b = 0; b <= panels; ++b) {
        const std::vector<std::size_t> entries = boundaryEntries(style, b, panels);
        const std::string& code = row[entries.front()];
        const bool interior = b > 0 && b < panels;
        ys.push_back(interior && entries.size() == 1 && code == "F"   ? y0 - swing
                     : interior && entries.size() == 1 && code == "R" ? y0 + swing
                                                                      : y0);
        pairs.push_back(entries.size() > 1);
    }
    p.setPen(QPen(kFrame.darker(130), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(f.box.left(), y0), QPointF(f.opening.left(), y0));
    p.drawLine(QPointF(f.opening.right(), y0), QPointF(f.box.right(), y0));
    p.setPen(QPen(kOutline, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int n = 0; n < panels; ++n) {
        const auto b = static_cast<std::size_t>(n);
        const double gapLeft = pairs[b] ? 2.0 : 0.0;
        const double gapRight = pairs[b + 1] ? 2.0 : 0.0;
        p.drawLine(QPointF(f.bounds[b] + gapLeft, ys[b]), QPointF(f.bounds[b + 1] - gapRight, ys[b + 1]));
    }
    // The junction dots come last so that they lie on top of the leaf ends. The two dots of a pair
    // sit 3 pixels to either side of the boundary.
    for (int b = 0; b <= panels; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const std::vector<std::size_t> entries = boundaryEntries(style, b, panels);
        p.setPen(QPen(kOutline, 0.5));
        for (std::size_t e = 0; e < entries.size(); ++e) {
            p.setBrush(junctionColour(row[entries[e]]));
            const double x =
                entries.size() > 1 ? f.bounds[i] - 3.0 + 6.0 * static_cast<double>(e) : f.bounds[i];
            p.drawEllipse(QPointF(x, ys[i]), 2.5, 2.5);
        }
    }
}

void drawBrickWall(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), kWall);
    p.setPen(QPen(kMortar, 1));
    const int course = 9;
    for (int y = 0, row = 0; y < size.height(); y += course, ++row) {
        p.drawLine(0, y, size.width(), y);
        // Odd courses start 11 pixels in, half of the 22 pixel brick, so the upright joints of
        // neighbouring courses are staggered.
        for (int x = (row % 2) * 11; x < size.width(); x += 22)
            p.drawLine(x, y, x, y + course);
    }
}

} // namespace

QImage StylePainter::FoldingDoor(const StyleRow& row, bool midRail) {
    QImage image = blankImage(kSmallSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int panels = panelsOf(row);
    const std::int32_t leftGroup = StyleLeftGroupPanels(row[0]);
    std::vector<PanelPlan> plans(static_cast<std::size_t>(panels));
    // Panels count from 1 here, like the left group in the style code. A code without a left group
    // has 0 there, so all its leaves fold to the right.
    for (int n = 1; n <= panels; ++n)
        plans[static_cast<std::size_t>(n - 1)] = {Leaf::Folding, n <= leftGroup ? -1 : 1};
    const double m = marginOf(kSmallSize);
    const double planHeight = std::round(kSmallSize.height() * 0.2);
    // The plan's strip is taken off the height of the elevation: with a margin of 11 and a plan of
    // 36 the box ends at 133, the strip runs from 135 to 169, and 11 remain below.
    const QRectF box(m, m, kSmallSize.width() - 2 * m, kSmallSize.height() - 2 * m - planHeight);
    const Frame f = drawElevation(p, box, row, plans, FoldingDoorStyles::GetFDLenType, midRail);
    drawFoldPlan(p, QRectF(box.left(), box.bottom() + 2, box.width(), planHeight - 2), f, row, panels);
    return image;
}

QImage StylePainter::SecGlz(const StyleRow& row, QSize size) {
    QImage image = blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBrickWall(p, size);
    const int panels = panelsOf(row);
    const double m = marginOf(size);
    const QRectF box(m, m, size.width() - 2 * m, size.height() - 2 * m);
    // False leaves a side named in the code unused, so the panels slide toward the middle.
    drawElevation(p, box, row, slidingPlans(row[0], panels, false), SlidingJunctionType, false);
    return image;
}

QImage StylePainter::Patio(const StyleRow& row, QSize size) {
    QImage image = blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int panels = panelsOf(row);
    const double m = marginOf(size);
    const double sill = std::max(4.0, std::round(size.height() * 0.05));
    // The box gives up the height of the sill, so that the threshold ends at the bottom margin. At
    // 690 by 215 the margin is 13 and the sill 11: the box ends at 191 and the threshold at 202.
    const QRectF box(m, m, size.width() - 2 * m, size.height() - 2 * m - sill);
    drawElevation(p, box, row, slidingPlans(row[0], panels, true), SlidingJunctionType, false);
    p.setPen(Qt::NoPen);
    p.setBrush(kThreshold);
    p.drawRect(QRectF(box.left() - m / 2, box.bottom(), box.width() + m, sill));
    p.setPen(QPen(kThreshold, 1));
    p.drawLine(QPointF(0, box.bottom() + sill), QPointF(size.width(), box.bottom() + sill));
    return image;
}

QImage StylePainter::VerSldr(const StyleRow& row) {
    QImage image = blankImage(kSmallSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = marginOf(kSmallSize);
    const QRectF box(m, m, kSmallSize.width() - 2 * m, kSmallSize.height() - 2 * m);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kFrame);
    p.drawRect(box);
    const QRectF opening = box.adjusted(7, 7, -7, -7);
    const double rail = 7.0;
    const double meet = opening.top() + opening.height() / 2;
    // The two meeting rails side by side, so that both show their colour.
    const QRectF top(opening.left(), opening.top(), opening.width(), meet - opening.top());
    const QRectF bottom(opening.left(), meet, opening.width(), opening.bottom() - meet);
    const auto drawSash = [&](const QRectF& sash, const std::string& topRail, const std::string& bottomRail,
                              int direction) {
        p.setPen(QPen(kOutline, 0.75));
        p.setBrush(kSash);
        p.drawRect(sash);
        const QRectF glass = sash.adjusted(rail, rail, -rail, -rail);
        p.setBrush(kGlass);
        p.drawRect(glass);
        p.setBrush(junctionColour(topRail));
        p.drawRect(QRectF(sash.left(), sash.top(), sash.width(), rail));
        p.setBrush(junctionColour(bottomRail));
        p.drawRect(QRectF(sash.left(), sash.bottom() - rail, sash.width(), rail));
        const double head = 7.0;
        // Direction 1 runs from above the centre to below it, so the arrow points down; -1 turns
        // it round.
        const QPointF a(glass.center().x(), glass.center().y() - direction * glass.height() * 0.3);
        const QPointF b(glass.center().x(), glass.center().y() + direction * glass.height() * 0.3);
        drawArrow(p, a, b, head, false);
    };
    // Entries 1 and 2 are the rails of the top sash and 3 and 4 those of the bottom one, so
    // entries 2 and 3 meet in the middle.
    drawSash(top, row[1], row[2], 1);
    drawSash(bottom, row[3], row[4], -1);
    return image;
}

QImage StylePainter::Default() {
    QImage image = blankImage(kDefaultSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(0xee, 0xee, 0xee));
    const QRectF box(kDefaultSize.width() * 0.2, kDefaultSize.height() * 0.15, kDefaultSize.width() * 0.6,
                     kDefaultSize.height() * 0.7);
    p.setPen(QPen(kOutline, 2));
    p.setBrush(kFrame);
    p.drawRect(box);
    const QRectF glass = box.adjusted(24, 24, -24, -24);
    p.setBrush(kGlass);
    p.drawRect(glass);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(glass.topLeft() + QPointF(30, 90), glass.topLeft() + QPointF(90, 30));
    p.drawLine(glass.topLeft() + QPointF(30, 140), glass.topLeft() + QPointF(140, 30));
    // A question mark: no style picture to show.
    const QPointF c = glass.center();
    QPainterPath mark;
    mark.moveTo(c + QPointF(-45, -65));
    // Starts at the left of the circle, exactly where moveTo stands, so no joining line appears.
    // Qt counts angles counter-clockwise, so -270 runs clockwise over the top and right to the
    // bottom, where the stem begins.
    mark.arcTo(QRectF(c.x() - 45, c.y() - 110, 90, 90), 180, -270);
    mark.lineTo(c + QPointF(0, 35));
    p.setPen(QPen(kMark, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(kMark);
    p.drawEllipse(c + QPointF(0, 80), 11, 11);
    return image;
}

} // namespace kernel
