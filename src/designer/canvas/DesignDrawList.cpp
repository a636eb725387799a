/*
 * Turns a design into a flat list of lines, rectangles and texts in pixels, without touching a
 * painting device. buildDesignDrawList makes a Painter for one call, and its run() appends ops in
 * the order they are to be painted. White fills cover what was drawn earlier, so that order is
 * part of the picture. Frame, members and panes come with stored pixel positions, while bars and
 * dummy members are scaled from millimetres by mmToX and mmToY. The design is only read; the
 * display mode decides which labels and sizes are added.
 */
#include "designer/canvas/DesignDrawList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/model/DrawingScale.h"
#include "designer/operations/DoorOperations.h"
#include "platform/text/Format.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designer {

// The switch has no default, so a compiler that checks enum switches can point out a pen added
// without a name here.
std::string_view penName(Pen pen) {
    switch (pen) {
    case Pen::BlackSolid:
        return "black";
    case Pen::BlackDashed:
        return "black dashed";
    case Pen::BlueSolid:
        return "blue";
    case Pen::BlueThick:
        return "blue 5px";
    case Pen::RedDashed:
        return "red dashed";
    case Pen::BlueDashed:
        return "blue dashed";
    case Pen::RedSolid:
        return "red";
    }
    // Reached only by a value that is none of the listed pens.
    return "";
}

// Fields that a line has no use for, such as fill and text, keep DrawOp's defaults. The same holds
// for the other kinds of op below.
void DrawList::line(Pen pen, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.pen = pen;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    ops.push_back(std::move(op));
}

void DrawList::rect(Pen pen, Fill fill, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
    DrawOp op;
    op.kind = DrawOp::Kind::Rect;
    op.pen = pen;
    op.fill = fill;
    op.x1 = left;
    op.y1 = top;
    op.x2 = right;
    op.y2 = bottom;
    ops.push_back(std::move(op));
}

void DrawList::band(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    rect(Pen::BlackSolid, Fill::White, left, top, right, bottom);
    // The outline flag is cleared on the last op, which must still be the one rect() has just
    // appended; nothing may be added in between.
    ops.back().outline = false;
}

void DrawList::text(std::int32_t x, std::int32_t y, std::string text, Anchor anchor, Ink ink) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.anchor = anchor;
    op.ink = ink;
    op.x1 = x;
    op.y1 = y;
    op.text = std::move(text);
    ops.push_back(std::move(op));
}

// Copies the texts in paint order, and a text drawn twice appears twice.
std::vector<std::string> DrawList::texts() const {
    std::vector<std::string> all;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text)
            all.push_back(op.text);
    return all;
}

// Compares whole texts, stars included: a list holding "*V1*" does not have the text "V1".
bool DrawList::hasText(std::string_view text) const {
    return std::ranges::any_of(
        ops, [&](const DrawOp& op) { return op.kind == DrawOp::Kind::Text && op.text == text; });
}

// substr cuts at the end of a shorter text, which then just fails to match. The prefix "V" counts
// "V1" but also "VB1" and "View from Outside", while "*V1*" is not counted; an empty prefix counts
// every text op.
std::size_t DrawList::countTextsStartingWith(std::string_view prefix) const {
    return static_cast<std::size_t>(std::ranges::count_if(ops, [&](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Text && std::string_view(op.text).substr(0, prefix.size()) == prefix;
    }));
}

// Without a system the thicknesses keep DrawContext's defaults, and the item key is still set.
DrawContext drawContextFor(const CSystemObject* system, std::string itemKey) {
    DrawContext context;
    context.itemKey = std::move(itemKey);
    if (system) {
        context.mullionThk = system->m_dMulThk;
        context.transomThk = system->m_dTrnThk;
        context.outerWidthThk = system->m_nOuterWidthThk;
        context.outerHeightThk = system->m_nOuterHeightThk;
    }
    return context;
}

namespace {

// The handle, restrictor and hinge marks: "©" and "®" of the drawing's code page.
constexpr char kCopyright = '\xA9';
constexpr char kRegistered = '\xAE';
constexpr std::string_view kTrickleMark = "=======";

// A rectangle in drawing pixels. The midpoints use integer division, so edges 100 and 205 give
// 152. inset() moves all four edges inwards, which takes 2 * d off the width and the height.
struct Box {
    std::int32_t left, top, right, bottom;
    std::int32_t midX() const { return (left + right) / 2; }
    std::int32_t midY() const { return (top + bottom) / 2; }
    Box inset(std::int32_t d) const { return {left + d, top + d, right - d, bottom - d}; }
};

Box paneBox(ConstPane pane) {
    return {pane.left(), pane.top(), pane.right(), pane.bottom()};
}

// The number a member name ends with ("Outer Top 3" gives 3).
std::int32_t trailingNumber(const std::string& name) {
    // Walks back from the end while there are digits, so "Outer Top 12" stops at the "1" and atoi
    // reads 12. A name without a trailing digit gives 0. The cast is needed because isdigit is
    // undefined for negative char values.
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    return start < name.size() ? std::atoi(name.c_str() + start) : 0;
}

// Holds the state of one drawing. It keeps references to the design and the context, so both must
// outlive it, and run() moves the finished list out, so a Painter is good for a single run.
class Painter {
public:
    Painter(const CT9Object& design, const DrawContext& context, DisplayMode mode)
        : d(design), ctx(context), mode(mode), size(effectiveSize(design)) {}

    DrawList run() {
        const Box area{kDrawAreaLeft, kDrawAreaTop, kDrawAreaLeft + kDrawAreaWidth,
                       kDrawAreaTop + kDrawAreaHeight};
        // The white area goes first, since its fill would cover anything drawn before it.
        out.rect(Pen::BlackSolid, Fill::White, area.left, area.top, area.right, area.bottom);
        // A design that is not frozen yields the empty area alone; everything below reads the
        // frozen panes, sections and frame rectangle.
        if (d.m_nFrozen == 0)
            return std::move(out);
        // From here each step paints over the ones before it. The frame's fills must precede the
        // members, and the vent and door fills must precede the labels, or they would hide them.
        frame();
        if (!removeAll())
            dimensionLines();
        members();
        const std::size_t n = paneCount(d);
        for (std::size_t i = 0; i < n; ++i)
            pane(i);
        frameTrickleVents();
        if (!removeAll()) {
            headers(area);
            viewText(area);
        }
        // Bars are drawn in every mode. The two label steps after this one are called in every
        // mode too, but memberDimensions returns at once under RemoveAll.
        georgian();
        mullionLabels();
        transomLabels();
        if (!removeAll())
            outerLabels();
        paneSizes();
        return std::move(out);
    }

private:
    // Asked only by the parts that drop out in RemoveAll. Handle, restrictor, trickle vent and
    // Georgian marks do not ask and stay in the list.
    bool removeAll() const { return mode == DisplayMode::RemoveAll; }
    // Sight sizes are the second row of numbers in memberDimensions; RemoveVisible keeps them
    // although it drops the pane sizes.
    bool sightSizes() const { return mode == DisplayMode::DisplayAll || mode == DisplayMode::RemoveVisible; }
    const records::T9Rect& fr() const { return d.m_rcFrame; }
    // Height of the frame alone: 1200 with a cill of 30 gives 1170. Transoms, horizontal bars and
    // mid rails are scaled against this value, because the drawn frame ends where the cill begins.
    std::int32_t heightNoCillMm() const { return size.height - d.m_nCillThk; }

    // A rectangle with a line through the middle of its long side, as the
    // cill and the add-on strips are drawn.
    void strip(const Box& b) {
        out.rect(Pen::BlackSolid, Fill::White, b.left, b.top, b.right, b.bottom);
        // The longer side decides the direction of the line, and a square counts as horizontal.
        // The line stops 6 pixels short of each end.
        if (b.right - b.left >= b.bottom - b.top)
            out.line(Pen::BlackSolid, b.left + 6, b.midY(), b.right - 6, b.midY());
        else
            out.line(Pen::BlackSolid, b.midX(), b.top + 6, b.midX(), b.bottom - 6);
    }

    void frame() {
        const records::T9Rect& f = fr();
        out.rect(Pen::BlackSolid, Fill::White, f.left(), f.top(), f.right(), f.bottom());
        // The inner rectangle has to follow the outer one, whose white fill would otherwise cover
        // it.
        out.rect(Pen::BlackSolid, Fill::White, f.left() + 6, f.top() + 6, f.right() - 6, f.bottom() - 6);
        if (d.m_nCillThk > 0) {
            const records::T9Rect& c = d.m_rcCill;
            strip({c.left(), c.top(), c.right(), c.bottom()});
        }
        // The add-on runs along the whole window, cill included.
        const std::int32_t fullBottom =
            std::max(f.bottom(), d.m_nCillThk > 0 ? d.m_rcCill.bottom() : f.bottom());
        // With a top add-on the side strips start 10 pixels higher, so that they also close the
        // corners beside it: a frame top at 60 makes them begin at 50.
        const std::int32_t top = d.m_nTopAddOn != 0 ? f.top() - 10 : f.top();
        if (d.m_nLeftAddOn != 0)
            strip({f.left() - 10, top, f.left() - 1, fullBottom});
        if (d.m_nRightAddOn != 0)
            strip({f.right() + 1, top, f.right() + 10, fullBottom});
        if (d.m_nTopAddOn != 0)
            strip({f.left(), f.top() - 10, f.right(), f.top() - 1});
    }

    // The overall lines for width (y = 25) and height (x = 25), each with end ticks from 20 to 30.
    // memberDimensions puts its own ticks for mullions and transoms on these same lines, so the
    // fixed pixels in both places must change together.
    void dimensionLines() {
        const records::T9Rect& f = fr();
        out.line(Pen::BlackSolid, f.left(), 25, f.right(), 25);
        out.line(Pen::BlackSolid, f.left(), 20, f.left(), 30);
        out.line(Pen::BlackSolid, f.right(), 20, f.right(), 30);
        out.line(Pen::BlackSolid, 25, f.top(), 25, f.bottom());
        out.line(Pen::BlackSolid, 20, f.top(), 30, f.top());
        out.line(Pen::BlackSolid, 20, f.bottom(), 30, f.bottom());
    }

    void members() {
        const auto member = [&](records::T9SectionEntry<const std::int32_t> s, bool vertical) {
            if (vertical) {
                out.band(s.x1() - 3, s.y1(), s.x1() + 4, s.y2() + 1);
                out.line(Pen::BlackSolid, s.x1() - 3, s.y1(), s.x1() - 3, s.y2());
                out.line(Pen::BlackSolid, s.x1() + 3, s.y1(), s.x1() + 3, s.y2());
            } else {
                out.band(s.x1(), s.y1() - 3, s.x2() + 1, s.y1() + 4);
                out.line(Pen::BlackSolid, s.x1(), s.y1() - 3, s.x2(), s.y1() - 3);
                out.line(Pen::BlackSolid, s.x1(), s.y1() + 3, s.x2(), s.y1() + 3);
            }
        };
        const std::size_t m = mullionSectionCount(d);
        for (std::size_t i = 0; i < m; ++i)
            member(d.m_oMullionSections[i], true);
        // Transoms follow the mullions, so where the two overlap the transom's band lies on top.
        const std::size_t t = transomSectionCount(d);
        for (std::size_t i = 0; i < t; ++i)
            member(d.m_oTransomSections[i], false);
    }

    // Scales a distance from the window's left edge to a pixel: with a drawn width of 400 for 1200
    // mm, 300 mm lands 100 pixels right of the frame's left edge. The fraction is cut off. A width
    // of zero gives the frame edge instead of a division by zero.
    std::int32_t mmToX(double mm) const {
        return size.width > 0 ? fr().left() + static_cast<std::int32_t>(d.m_nDrawWidth * mm / size.width)
                              : fr().left();
    }
    // Works like mmToX, but from the frame's top and against the height without the cill, so that
    // the full height lands on the frame's bottom edge and not on the cill's.
    std::int32_t mmToY(double mm) const {
        return heightNoCillMm() > 0
                   ? fr().top() + static_cast<std::int32_t>(d.m_nDrawHeightNoCill * mm / heightNoCillMm())
                   : fr().top();
    }

    void dummyMembers(ConstPane p, const Box& b) {
        // The counts come from the record, so they are clamped to the number of slots before they
        // are used to index the positions.
        const std::int32_t nm = std::clamp(p.dummyMullionCount(), 0, kMaxDummyMembers);
        const std::int32_t nt = std::clamp(p.dummyTransomCount(), 0, kMaxDummyMembers);
        for (std::int32_t k = 0; k < nm; ++k) {
            // Positions are measured from the edges of the window, not of the pane, while the line
            // itself only spans the pane. Labels count from 1.
            const std::int32_t x = mmToX(p.dummyMullionPos(static_cast<std::size_t>(k)));
            out.line(Pen::RedDashed, x, b.top, x, b.bottom);
            out.text(x, b.top + 4, platform::Format("dm%d", k + 1), Anchor::TopCentre, Ink::Red);
        }
        for (std::int32_t k = 0; k < nt; ++k) {
            const std::int32_t y = mmToY(p.dummyTransomPos(static_cast<std::size_t>(k)));
            out.line(Pen::RedDashed, b.left, y, b.right, y);
            out.text(b.left + 4, y, platform::Format("dt%d", k + 1), Anchor::LeftCentre, Ink::Red);
        }
    }

    // Draws the opening symbol as lines that meet on the side the light is hung on. For a box from
    // (0, 0) to (100, 200), left hung gives (100, 0) to (0, 100) and (100, 200) to (0, 100). A
    // type without a case below draws nothing.
    void openingMark(std::int32_t type, const Box& b) {
        const Pen pen = Pen::BlueSolid;
        const auto toTop = [&] {
            out.line(pen, b.left, b.bottom, b.midX(), b.top);
            out.line(pen, b.right, b.bottom, b.midX(), b.top);
        };
        const auto toRight = [&] {
            out.line(pen, b.left, b.top, b.right, b.midY());
            out.line(pen, b.left, b.bottom, b.right, b.midY());
        };
        const auto toBottom = [&] {
            out.line(pen, b.left, b.top, b.midX(), b.bottom);
            out.line(pen, b.right, b.top, b.midX(), b.bottom);
        };
        const auto toLeft = [&] {
            out.line(pen, b.right, b.top, b.left, b.midY());
            out.line(pen, b.right, b.bottom, b.left, b.midY());
        };
        const auto diamond = [&] {
            out.line(pen, b.midX(), b.top, b.right, b.midY());
            out.line(pen, b.right, b.midY(), b.midX(), b.bottom);
            out.line(pen, b.midX(), b.bottom, b.left, b.midY());
            out.line(pen, b.left, b.midY(), b.midX(), b.top);
        };
        switch (type) {
        case kOpenTopHung:
            toTop();
            break;
        case kOpenRightHung:
            toRight();
            break;
        case kOpenBottomHung:
            toBottom();
            break;
        case kOpenLeftHung:
            toLeft();
            break;
        // Tilt and turn opens in two ways, so it gets two triangles, one for the bottom and one
        // for the side.
        case kOpenTiltTurnLeft:
            toBottom();
            toLeft();
            break;
        case kOpenTiltTurnRight:
            toBottom();
            toRight();
            break;
        // Both pivots share the diamond; the extra line through the middle shows the axis.
        case kOpenPivotHorizontal:
            diamond();
            out.line(pen, b.left, b.midY(), b.right, b.midY());
            break;
        case kOpenPivotVertical:
            diamond();
            out.line(pen, b.midX(), b.top, b.midX(), b.bottom);
            break;
        case kOpenTopSwing:
            out.line(pen, b.midX(), b.top, b.midX(), b.midY());
            out.line(pen, b.midX(), b.midY(), b.left, b.bottom);
            out.line(pen, b.midX(), b.midY(), b.right, b.bottom);
            break;
        // An upward arrow a quarter of the way in from the left, spanning the middle half of the
        // height. In a box 80 wide and 200 high at the origin the shaft runs from (20, 150) to
        // (20, 50), with the head's arms ending at (12, 62) and (28, 62).
        case kOpenSliderSash: {
            const std::int32_t x = b.left + (b.right - b.left) / 4;
            const std::int32_t top = b.top + (b.bottom - b.top) / 4;
            const std::int32_t bottom = b.bottom - (b.bottom - b.top) / 4;
            out.line(Pen::BlueThick, x, bottom, x, top);
            out.line(Pen::BlueThick, x, top, x - 8, top + 12);
            out.line(Pen::BlueThick, x, top, x + 8, top + 12);
            break;
        }
        default:
            break;
        }
    }

    void handleMark(std::int32_t type, const Box& pane) {
        const std::string handle = std::string(1, kCopyright) + "~~";
        const std::string handleRight = std::string("~~") + kCopyright;
        switch (type) {
        case kOpenTopHung:
            out.text(pane.midX(), pane.bottom - 30, handle, Anchor::Centre, Ink::Red);
            break;
        case kOpenRightHung:
            out.text(pane.left + 20, pane.midY(), handle, Anchor::LeftCentre, Ink::Red);
            break;
        case kOpenBottomHung:
            out.text(pane.midX(), pane.top + 10, handle, Anchor::TopCentre, Ink::Red);
            break;
        case kOpenLeftHung:
        case kOpenTiltTurnLeft:
            // The text is anchored at its left end, so the 50 pixels leave room for it before the
            // pane's right edge.
            out.text(pane.right - 50, pane.midY(), handleRight, Anchor::LeftCentre, Ink::Red);
            break;
        default:
            break;
        }
    }

    // "®" near the two corners of the side the vent hangs on.
    void restrictorMarks(std::int32_t type, const Box& b) {
        const std::string mark(1, kRegistered);
        const std::string_view hung = hungText(type);
        const Box in = b.inset(14);
        // The top corners are the starting value, so they serve top hung lights and any type whose
        // hung text is none of the three compared below. Those strings must match what hungText
        // returns letter for letter.
        std::pair<std::int32_t, std::int32_t> a{in.left, in.top}, c{in.right, in.top};
        if (hung == "BOTTOM HUNG") {
            a = {in.left, in.bottom};
            c = {in.right, in.bottom};
        } else if (hung == "LEFT HUNG") {
            a = {in.left, in.top};
            c = {in.left, in.bottom};
        } else if (hung == "RIGHT HUNG") {
            a = {in.right, in.top};
            c = {in.right, in.bottom};
        }
        out.text(a.first, a.second, mark, Anchor::Centre, Ink::Magenta);
        out.text(c.first, c.second, mark, Anchor::Centre, Ink::Magenta);
    }

    // The glass list is keyed by the pane's zero-based index written as text, not by its pane
    // number: the third pane is found under "2". Callers treat a null result as unchanged glass.
    const CGlassUpdateObject* glassOf(std::size_t index) const {
        return d.m_oGlassList.Lookup(std::to_string(index));
    }

    // "V%d" or "*V%d*" with the glass label 20 pixels lower.
    void paneLabel(std::size_t index, const Box& b, const std::string& name) {
        if (removeAll())
            return;
        const std::int32_t x = b.midX() - 20;
        const std::int32_t y = b.midY() - 20;
        const CGlassUpdateObject* glass = glassOf(index);
        // Only changed glass shows its label; otherwise the pane name stands alone and without
        // stars.
        if (glass && glass->m_nChanged != 0) {
            out.text(x, y, "*" + name + "*");
            out.text(x, y + 20, "*" + glass->m_strLabel + "*");
        } else {
            out.text(x, y, name);
        }
    }

    // The frame of an opening light: a rectangle 2 pixels inside the pane and
    // one 7 further in, the band between them white. Gives the inner one.
    Box ventFrame(const Box& b) {
        const Box outer = b.inset(2);
        const Box inner = outer.inset(7);
        // A pane from x = 100 to 300 gets the outer rectangle from 102 to 298 and the inner from
        // 109 to 291. Outer goes first because both are filled, and the fills also clear the
        // inside of the pane, so marks belonging to the pane must be added after this call.
        out.rect(Pen::BlackSolid, Fill::White, outer.left, outer.top, outer.right, outer.bottom);
        out.rect(Pen::BlackSolid, Fill::White, inner.left, inner.top, inner.right, inner.bottom);
        return inner;
    }

    void vent(std::size_t index, ConstPane p, const Box& b) {
        const Box inner = ventFrame(b);
        const std::int32_t type = p.openingType();
        // The opening symbol fits the inner frame, while the handle, restrictors and label are
        // placed from the whole pane.
        openingMark(type, inner);
        handleMark(type, b);
        if (p.restrictor() != 0)
            restrictorMarks(type, b);
        // One pane type stands for both extras at once, so it is named in this test and in the
        // next one.
        const std::int32_t paneType = p.paneType();
        if (paneType == records::kPaneVentDummyMembers || paneType == records::kPaneVentRebateChangerDummy)
            dummyMembers(p, b);
        if (paneType == records::kPaneVentRebateChanger || paneType == records::kPaneVentRebateChangerDummy) {
            // Ten pixels in from the pane is one pixel inside the inner vent frame, which lies 9
            // in (2 + 7).
            const Box rc = b.inset(10);
            out.rect(Pen::RedSolid, Fill::None, rc.left, rc.top, rc.right, rc.bottom);
        }
        // Slider sashes are numbered by their place in the pane list, counted from 1, and other
        // vents by the pane number stored with them.
        const std::string name = type == kOpenSliderSash
                                     ? platform::Format("SL-%d", static_cast<int>(index + 1))
                                     : platform::Format("V%d", p.paneNumber());
        paneLabel(index, b, name);
        if (p.ventTrickleVent() != 0)
            out.text(b.midX(), b.top + 10, std::string(kTrickleMark), Anchor::TopCentre, Ink::Magenta);
    }

    // The door of a door pane: the first whose door number is the pane's.
    const CDoorOrderObject* doorOf(ConstPane p) const {
        // Door numbers are stored as text, so the pane's number is turned into text before
        // comparing.
        const std::string number = std::to_string(p.paneNumber());
        for (const auto& entry : d.m_oDoorList)
            if (entry.value->m_strDoorNo == number)
                return entry.value.get();
        // When no entry carries the number itself, the list is searched by key. The result can
        // still be null, which door() allows for.
        return d.m_oDoorList.Lookup(number);
    }

    // One leaf's swing: from the hinge side's top corner out to 20 pixels in
    // from the other side, down to 30 pixels above the bottom (opening in)
    // or below it (opening out), and back to the hinge side's bottom corner.
    void doorLeaf(const Box& leaf, bool hingeLeft, bool openOut) {
        // For a left hinged leaf from (100, 50) to (300, 350), hinge is 105 and far is 280. The
        // line goes from (105, 50) to (280, 80), then down to 320 opening in or 380 opening out,
        // and back to (105, 350).
        const std::int32_t hinge = hingeLeft ? leaf.left + 5 : leaf.right - 5;
        const std::int32_t far = hingeLeft ? leaf.right - 20 : leaf.left + 20;
        const std::int32_t low = openOut ? leaf.bottom + 30 : leaf.bottom - 30;
        out.line(Pen::BlueSolid, hinge, leaf.top, far, leaf.top + 30);
        out.line(Pen::BlueSolid, far, leaf.top + 30, far, low);
        out.line(Pen::BlueSolid, far, low, hinge, leaf.bottom);
        const std::int32_t x = hingeLeft ? leaf.left : leaf.right;
        const std::int32_t h = leaf.bottom - leaf.top;
        // Two hinges of 12 pixels on the leaf's edge, centred at a quarter and three quarters of
        // its height: 125 and 275 for a leaf from 50 to 350.
        for (const std::int32_t y : {leaf.top + h / 4, leaf.top + 3 * h / 4})
            out.line(Pen::BlueThick, x, y - 6, x, y + 6);
    }

    // The door's glazing bars across the pane, by their distances from the
    // window's left and top edges; the mid rail is no bar. Horizontal bars
    // keep their place in the leaf as their number, as the property list
    // names them.
    void doorBars(const CDoorOrderObject& record, const Box& b) {
        int vertical = 0;
        int horizontal = 0;
        // The two blocks are copied out of the const record before DoorBarBlock wraps them. The
        // vertical number runs on across both: two bars in the first block and one in the second
        // give VB1, VB2 and VB3.
        for (std::array<std::int32_t, 22> slots : {record.m_nBarBlock1, record.m_nBarBlock2}) {
            DoorBarBlock block(slots);
            const auto vCount =
                std::clamp<std::int32_t>(block.verticalCount(), 0, DoorBarBlock::kMaxVertical);
            for (std::size_t k = 0; k < static_cast<std::size_t>(vCount); ++k) {
                const std::int32_t x = mmToX(block.verticalFromLeft(k));
                out.line(Pen::RedDashed, x, b.top, x, b.bottom);
                out.text(x + 2, b.top + 4, platform::Format("VB%d", ++vertical), Anchor::TopLeft, Ink::Red);
            }
            // Both leaves share their horizontal bars.
            if (horizontal > 0)
                continue;
            // The second block gets here only if the first drew no horizontal bar; otherwise the
            // shared bars would be drawn twice.
            const auto hCount =
                std::clamp<std::int32_t>(block.horizontalCount(), 0, DoorBarBlock::kMaxHorizontal);
            for (std::size_t k = 0; k < static_cast<std::size_t>(hCount); ++k) {
                // The mid rail's index counts from 1. With three entries and the mid rail at 2,
                // the bars are labelled HB1 and HB3, and a mid rail index of 0 skips none.
                if (static_cast<std::int32_t>(k) + 1 == block.midRailIndex())
                    continue;
                const std::int32_t y = mmToY(block.horizontalFromTop(k));
                out.line(Pen::RedDashed, b.left, y, b.right, y);
                ++horizontal;
                out.text(b.left + 4, y + 2, platform::Format("HB%d", static_cast<int>(k + 1)),
                         Anchor::TopLeft, Ink::Red);
            }
        }
    }

    // A door pane: the vent frame, the swing of each leaf with its hinges
    // and, unless every text is removed, the style and the door's system.
    // Styles come in groups of four (single, single with mid rail, double,
    // double with mid rail), each "Open In Right Hung", "Open In Left Hung",
    // "Open Out Right Hung", "Open Out Left Hung".
    void door(std::size_t index, ConstPane p, const Box& b) {
        static constexpr const char* kStyleTexts[] = {"Open In Right Hung", "Open In Left Hung",
                                                      "Open Out Right Hung", "Open Out Left Hung"};
        // The frame's white fills come first; the swing and the bars are drawn on top of them.
        const Box inner = ventFrame(b);
        const CDoorOrderObject* record = doorOf(p);
        // The door record's style takes precedence, and the pane's own style is used only when
        // there is no record. drawnDoorStyle has to give at least 1, because the remainder taken
        // next indexes kStyleTexts.
        const std::int32_t style = drawnDoorStyle(record ? record->m_nDoorStyle : p.doorStyle());
        // Style 7 gives within = 2: "Open Out Right Hung", single leaf, with mid rail. Style 12
        // gives within = 3: "Open Out Left Hung", two leaves, no mid rail.
        const std::int32_t within = (style - 1) % 4;
        const bool twoLeaves = style >= 9;
        const bool openOut = within >= 2;
        const bool rightHung = within % 2 == 0;
        // Equal leaves unless the record gives both widths. A door 1800 wide with 600 from the
        // left splits an inner frame of 300 pixels 100 pixels from its left edge. The checks for
        // values above zero also keep the division valid.
        std::int32_t split = inner.midX();
        if (twoLeaves && record && record->m_nWidth > 0 && record->m_nWidthFromLeft > 0)
            split = inner.left + static_cast<std::int32_t>(static_cast<double>(inner.right - inner.left) *
                                                           record->m_nWidthFromLeft / record->m_nWidth);
        // Two leaves are hinged on their outer sides whatever the style's hand; the hand then
        // shows only in the style text.
        if (twoLeaves) {
            doorLeaf({inner.left, inner.top, split, inner.bottom}, true, openOut);
            doorLeaf({split, inner.top, inner.right, inner.bottom}, false, openOut);
        } else {
            doorLeaf(inner, !rightHung, openOut);
        }
        if (record)
            doorBars(*record, b);
        // Leaving only now keeps the swing and the bars, with the bars' labels, in RemoveAll.
        if (removeAll())
            return;
        // Labels start 60 pixels left of the line where the leaves meet, or of the middle of a
        // single leaf.
        const std::int32_t labelX = (twoLeaves ? split : inner.midX()) - 60;
        // The labels stand above the mid rail where the door has one.
        const bool midRail = (style >= 5 && style <= 8) || style >= 13;
        // The texts are stacked upwards from this base, at 80, 60 and 40 pixels above it. With 400
        // drawn pixels for a height of 2000, a mid rail 1000 from the bottom lifts the base 200
        // pixels above the pane's bottom edge. If the rail's distance or the height is not above
        // zero, the base stays at the inner frame's bottom.
        std::int32_t base = inner.bottom;
        if (midRail && record && record->m_nMidrailFromBottom > 0 && heightNoCillMm() > 0)
            base = b.bottom - static_cast<std::int32_t>(static_cast<double>(d.m_nDrawHeightNoCill) *
                                                        record->m_nMidrailFromBottom / heightNoCillMm());
        const CGlassUpdateObject* glass = glassOf(index);
        // Changed glass puts stars round the style text, as paneLabel does for a pane name, and
        // adds the glass label as a third row.
        const bool changed = glass && glass->m_nChanged != 0;
        const std::string styleText = kStyleTexts[within];
        out.text(labelX, base - 80, changed ? "*" + styleText + "*" : styleText);
        if (record)
            out.text(labelX, base - 60, record->m_strSystem);
        if (changed)
            out.text(labelX, base - 40, "*" + glass->m_strLabel + "*");
    }

    void pane(std::size_t index) {
        ConstPane p = d.m_oFrozenPanes[index];
        const Box b = paneBox(p);
        const std::int32_t type = p.paneType();
        // The vent flag goes before the pane type: a vent never reaches the switch, and vent()
        // handles the types that matter to it.
        if (p.ventFlag() == 1) {
            vent(index, p, b);
        } else {
            switch (type) {
            case records::kPaneDummyCasement:
            case records::kPaneDummyCasementDummy: {
                // The dashed rectangle has no fill, so what lies under it stays visible.
                const Box dc = b.inset(20);
                out.rect(Pen::BlueDashed, Fill::None, dc.left, dc.top, dc.right, dc.bottom);
                out.text(dc.midX(), dc.bottom - 25, "Dummy", Anchor::Centre);
                if (type == records::kPaneDummyCasementDummy)
                    dummyMembers(p, b);
                break;
            }
            case records::kPaneFixedRebateChanger:
                // A sliding fixed sash of this type gets no rebate changer frame, but still gets
                // its SL label further down.
                if (p.openingType() != kOpenSliderFixedSash) {
                    const Box rc = b.inset(10);
                    out.rect(Pen::RedSolid, Fill::None, rc.left, rc.top, rc.right, rc.bottom);
                    out.text(b.midX(), rc.top + 4, "RC", Anchor::TopCentre, Ink::Red);
                }
                break;
            case records::kPaneZTransomRebateChanger:
                // The red strip, 10 pixels high and 10 in from the edge, is drawn only along a top
                // or bottom that borders the outer frame. A pane between two transoms therefore
                // gets just the text.
                if (p.sideKind(records::T9Side::Top) == kSideOuterFrame)
                    out.rect(Pen::RedSolid, Fill::None, b.left, b.top + 10, b.right, b.top + 20);
                if (p.sideKind(records::T9Side::Bottom) == kSideOuterFrame)
                    out.rect(Pen::RedSolid, Fill::None, b.left, b.bottom - 20, b.right, b.bottom - 10);
                out.text(b.midX(), b.midY() + 20, "*ZT-RC*", Anchor::Centre, Ink::Red);
                break;
            case records::kPaneDoor:
                door(index, p, b);
                break;
            case records::kPaneBrickWork:
                out.rect(Pen::BlackSolid, Fill::Hatch, b.left + 1, b.top + 1, b.right, b.bottom);
                break;
            default:
                break;
            }
            // Doors write their own labels in door(). For the rest the sliding sash is tested
            // first, so it keeps its SL number even if the pane type is a dummy casement; any type
            // not named here is labelled FG.
            if (type != records::kPaneDoor) {
                std::string name;
                if (p.openingType() == kOpenSliderFixedSash)
                    name = platform::Format("SL-%d", static_cast<int>(index + 1));
                else if (type == records::kPaneDummyCasement || type == records::kPaneDummyCasementDummy)
                    name = platform::Format("DC%d", p.paneNumber());
                else
                    name = platform::Format("FG%d", p.paneNumber());
                paneLabel(index, b, name);
            }
        }
        // Applies to vents and doors as well, since it stands after both branches. A width equal
        // to the limit is not shown.
        if (!removeAll() && p.brickNeighbourWidth() > kBrickNeighbourShownAbove)
            out.text(b.midX(), b.bottom - 40, brickNeighbourText(p.brickNeighbourWidth()), Anchor::Centre);
    }

    void frameTrickleVents() {
        // The frame's trickle vents are stored with the first pane, so there has to be one.
        if (paneCount(d) == 0)
            return;
        const std::int32_t n = std::clamp(d.m_oFrozenPanes[0].frameTrickleVents(), 0, 50);
        for (std::int32_t k = 1; k <= n; ++k) {
            // n marks divide the width into n + 1 equal gaps. A drawn width of 400 with 3 vents
            // gives gaps of 100 and marks starting 70, 170 and 270 pixels from the frame's left;
            // the 30 shifts the left-anchored text back over its point.
            const std::int32_t x = fr().left() + k * (d.m_nDrawWidth / (n + 1)) - 30;
            out.text(x, fr().top() + 10, std::string(kTrickleMark), Anchor::TopLeft, Ink::Magenta);
        }
    }

    void headers(const Box& area) {
        std::string first;
        if (d.m_nCillThk > 0) {
            const std::string& cill = d.m_strCillMaterial;
            // Keeps the part before the first " - ", so "C150 - White" gives "C150". Without that
            // separator find returns npos and substr keeps the whole name.
            const std::string code = cill.substr(0, cill.find(" - "));
            first = platform::Format("Input W * H = %d * %d,  Cill = %d : %s,  Qty = %d,  %s", d.m_nWidth,
                                     d.m_nHeight, d.m_nCillThk, code.c_str(), d.m_nQuantity,
                                     d.m_strSystem.c_str());
        } else {
            first = platform::Format("Input W * H = %d * %d,  Cill = %d,  Qty = %d,  %s", d.m_nWidth,
                                     d.m_nHeight, d.m_nCillThk, d.m_nQuantity, d.m_strSystem.c_str());
        }
        out.text(area.left + 10, area.bottom - 35, first);
        std::string second =
            platform::Format("Win No = %s,  Cut Style = %s,  Win Ref = %s", ctx.itemKey.c_str(),
                             d.m_strCutStyle.c_str(), d.m_strReference.c_str());
        if (d.m_nGeorgianOn != 0) {
            // An empty reference pane means the Georgian bars are given for the frame and not
            // after a particular pane.
            if (d.m_strGeorgianRefPane.empty())
                second += ", Georgian = Frame Only";
            else
                second += ", Georgian Acc to = " + d.m_strGeorgianRefPane;
        }
        out.text(area.left + 10, area.bottom - 20, second);
    }

    // A single tilt and turn vent anywhere turns the whole drawing into a view from inside. The
    // opening type counts only on panes whose vent flag is set.
    void viewText(const Box& area) {
        bool inside = false;
        const std::size_t n = paneCount(d);
        for (std::size_t i = 0; i < n; ++i) {
            ConstPane p = d.m_oFrozenPanes[i];
            if (p.ventFlag() == 1 &&
                (p.openingType() == kOpenTiltTurnLeft || p.openingType() == kOpenTiltTurnRight))
                inside = true;
        }
        out.text(area.left + 450, area.bottom - 20, inside ? "View from Inside" : "View from Outside");
    }

    void georgian() {
        if (d.m_nGeorgianOn == 0)
            return;
        const records::T9Rect& f = fr();
        // The stored counts are limited to the size of the bar table before they index it.
        const std::int32_t nv =
            std::clamp(d.m_nGeorgianVBars, 0, static_cast<std::int32_t>(records::T9BarTable::kBars));
        const std::int32_t nh =
            std::clamp(d.m_nGeorgianHBars, 0, static_cast<std::int32_t>(records::T9BarTable::kBars));
        // The vertical bars' positions are written below the cill where there is one, clear of its
        // strip.
        const std::int32_t frameBottom = d.m_nCillThk > 0 ? d.m_rcCill.bottom() : f.bottom();
        for (std::int32_t k = 0; k < nv; ++k) {
            const double pos = d.m_oGeorgianVBars.position(static_cast<std::size_t>(k));
            const std::int32_t x = mmToX(pos);
            // A bar that falls on a member is drawn as two solid faces 3 pixels from its centre,
            // the same spacing members() uses; a bar on its own is one dashed line. Both run
            // across the whole frame and not just one pane.
            if (d.m_oGeorgianVBars.onMember(static_cast<std::size_t>(k)) != 0.0) {
                out.line(Pen::BlackSolid, x - 3, f.top(), x - 3, f.bottom());
                out.line(Pen::BlackSolid, x + 3, f.top(), x + 3, f.bottom());
            } else {
                out.line(Pen::RedDashed, x, f.top(), x, f.bottom());
            }
            out.text(x, frameBottom + 4, platform::Format("%.0f", pos), Anchor::TopCentre, Ink::Red);
        }
        for (std::int32_t k = 0; k < nh; ++k) {
            const double pos = d.m_oGeorgianHBars.position(static_cast<std::size_t>(k));
            const std::int32_t y = mmToY(pos);
            if (d.m_oGeorgianHBars.onMember(static_cast<std::size_t>(k)) != 0.0) {
                out.line(Pen::BlackSolid, f.left(), y - 3, f.right(), y - 3);
                out.line(Pen::BlackSolid, f.left(), y + 3, f.right(), y + 3);
            } else {
                out.line(Pen::RedDashed, f.left(), y, f.right(), y);
            }
            out.text(f.right() + 20, y, platform::Format("%.0f", pos), Anchor::LeftCentre, Ink::Red);
        }
        // The per-pane table has a fixed number of rows, so panes beyond it get no offset texts.
        const std::size_t panes = std::min(paneCount(d), records::T9PaneBarTable::kPanes);
        // Millimetres per drawn pixel, taken from the width and used in both directions. A width
        // of 1200 drawn over 400 pixels gives 3, so an offset of 300 is written 100 pixels into
        // the pane. Without a drawn width the factor is 1, which avoids dividing by zero.
        const double s = d.m_nDrawWidth > 0 ? static_cast<double>(size.width) / d.m_nDrawWidth : 1.0;
        for (std::size_t i = 0; i < panes; ++i) {
            const Box b = paneBox(d.m_oFrozenPanes[i]);
            for (std::size_t k = 0; k < records::T9PaneBarTable::kBars; ++k) {
                const double offset = d.m_oPaneGeorgianV.offset(i, k);
                // The first offset below 1 ends the pane's list, so offsets must be stored without
                // gaps; one after a zero is not shown.
                if (offset < 1)
                    break;
                out.text(b.left + static_cast<std::int32_t>(offset / s), b.top + (b.bottom - b.top) / 4,
                         platform::Format("<%.0f", offset), Anchor::TopLeft, Ink::Red);
            }
            for (std::size_t k = 0; k < records::T9PaneBarTable::kBars; ++k) {
                const double offset = d.m_oPaneGeorgianH.offset(i, k);
                if (offset < 1)
                    break;
                out.text(b.left + (b.right - b.left) / 4, b.top + static_cast<std::int32_t>(offset / s),
                         platform::Format("^%.0f", offset), Anchor::TopLeft, Ink::Red);
            }
        }
    }

    // One mullion or transom in the form memberDimensions needs, so that both directions can share
    // its code.
    struct Member {
        std::int32_t position;
        std::int32_t pixel;  // x of a mullion, y of a transom
        std::int32_t labelX; // where its label goes
        std::int32_t labelY;
        std::int32_t number;
        std::int32_t thickness;
        bool nonStandard;
    };

    std::vector<Member> sortedMembers(const records::T9SectionTable& table, std::size_t count,
                                      bool mullion) const {
        std::vector<Member> members;
        for (std::size_t i = 0; i < count; ++i) {
            auto s = table[i];
            // A mullion's label stands 24 pixels above its upper end, a transom's 24 pixels left
            // of its left end.
            Member m{s.position(),
                     mullion ? s.x1() : s.y1(),
                     mullion ? s.x1() : s.x1() - 24,
                     mullion ? s.y1() - 24 : s.y1(),
                     s.memberNumber(),
                     s.thickness(),
                     s.nonStandard() != 0};
            members.push_back(m);
        }
        // memberDimensions measures each member from the one before, so they must be in ascending
        // position. The stable sort keeps members at the same position in table order.
        std::ranges::stable_sort(members, {}, &Member::position);
        return members;
    }

    // A standard member reads "M2"; a non-standard one adds its thickness between stars, as in
    // "*M2-70*".
    static std::string memberLabel(char letter, const Member& m) {
        return m.nonStandard ? platform::Format("*%c%d-%d*", letter, m.number, m.thickness)
                             : platform::Format("%c%d", letter, m.number);
    }

    // The labels of one direction's members and the dimension numbers along
    // the frame: centre distances between the ticks and, below them, the
    // sight sizes between the members' faces.
    void memberDimensions(const std::vector<Member>& members, char letter, bool mullion, std::int32_t extent,
                          double tMember, double tOuter, std::int32_t startPixel, std::int32_t endPixel) {
        if (removeAll())
            return;
        // Measuring starts at the frame's edge, position 0, and startPixel must be the pixel of
        // that same edge.
        std::int32_t previous = 0;
        std::int32_t previousPixel = startPixel;
        bool first = true;
        // Writes one distance midway between two pixels, with the sight size 14 pixels lower in
        // the modes that show it.
        const auto dimension = [&](std::int32_t from, std::int32_t to, double distance, double sight) {
            const std::int32_t mid = (from + to) / 2;
            if (mullion) {
                // Below the line: the area begins 10 pixels above it.
                out.text(mid, 27, platform::Format("%.0f", distance), Anchor::TopCentre);
                if (sightSizes())
                    out.text(mid, 41, platform::Format("%.0f", sight), Anchor::TopCentre);
            } else {
                out.text(31, mid, platform::Format("%.0f", distance), Anchor::LeftCentre);
                if (sightSizes())
                    out.text(31, mid + 14, platform::Format("%.0f", sight), Anchor::LeftCentre);
            }
        };
        for (const Member& m : members) {
            // The label comes before the check below, so every section is named even when it adds
            // no dimension.
            out.text(m.labelX, m.labelY, memberLabel(letter, m),
                     mullion ? Anchor::TopCentre : Anchor::LeftCentre);
            // Sections of a divided member share a position. Only the first gets a tick and a
            // number; the rest would give a distance of 0. A position of 0 or less is passed over
            // in the same way.
            if (m.position <= previous)
                continue;
            if (mullion)
                out.line(Pen::BlackSolid, m.pixel, 20, m.pixel, 30);
            else
                out.line(Pen::BlackSolid, 20, m.pixel, 30, m.pixel);
            const double distance = m.position - previous;
            // The sight size takes off half of each member at the ends of the span, and the whole
            // outer frame at the edge. With a width of 1200, mullions of 70 at 400 and 800 and an
            // outer frame of 60, the spans are 400 each: the first sees 400 - (35 + 60) = 305, the
            // second 400 - 70 = 330.
            dimension(previousPixel, m.pixel, distance, distance - (first ? tMember / 2 + tOuter : tMember));
            first = false;
            previous = m.position;
            previousPixel = m.pixel;
        }
        // The span from the last member to the far edge, 305 again in that example. If no member
        // was measured, first is still true and both outer members come off: 1200 - 120 = 1080.
        const double last = extent - previous;
        dimension(previousPixel, endPixel, last, last - (first ? 2 * tOuter : tMember / 2 + tOuter));
    }

    void mullionLabels() {
        const auto members = sortedMembers(d.m_oMullionSections, mullionSectionCount(d), true);
        // Across the width the outer members at either end count with outerHeightThk;
        // transomLabels takes outerWidthThk for the height. The two must not be swapped.
        memberDimensions(members, 'M', true, size.width, ctx.mullionThk, ctx.outerHeightThk, fr().left(),
                         fr().right());
    }

    void transomLabels() {
        const auto members = sortedMembers(d.m_oTransomSections, transomSectionCount(d), false);
        // The extent leaves out the cill, so the last dimension ends at the frame's bottom, in
        // line with endPixel.
        memberDimensions(members, 'T', false, heightNoCillMm(), ctx.transomThk, ctx.outerWidthThk, fr().top(),
                         fr().bottom());
    }

    void outerLabels() {
        const records::T9Rect& f = fr();
        // Only in this case is a non-standard bottom member labelled "*LowT*" in place of its
        // number and thickness.
        const bool onePaneMitre = paneCount(d) == 1 && d.m_strCutStyle == "MLM";
        for (const auto& entry : d.m_oLengthList) {
            const CLengthObject& r = *entry.value;
            const auto cut = r.cutEntry();
            const std::int32_t number = trailingNumber(r.m_strName);
            const bool nonStandard = cut.nonStandard() != 0;
            // Four zero coordinates mean the cut has no place in the drawing; its label then goes
            // to the middle of the frame or to the matching frame edge.
            const bool placed = cut.x1() != 0 || cut.x2() != 0 || cut.y1() != 0 || cut.y2() != 0;
            const std::int32_t midX = placed ? (cut.x1() + cut.x2()) / 2 : (f.left() + f.right()) / 2;
            const std::int32_t midY = placed ? (cut.y1() + cut.y2()) / 2 : (f.top() + f.bottom()) / 2;
            // The value appears only for a non-standard member: "OT1" as against "*OT1-80*".
            const auto label = [&](const char* prefix, std::int32_t value) {
                return nonStandard ? platform::Format("*%s%d-%d*", prefix, number, value)
                                   : platform::Format("%s%d", prefix, number);
            };
            switch (r.m_nKind) {
            case kMemberOuterTop:
                out.text(midX, (placed ? cut.y1() : f.top()) - 12, label("OT", r.m_nThickness),
                         Anchor::Centre);
                break;
            case kMemberOuterBottom:
                out.text(midX, (placed ? cut.y1() : f.bottom()) + 10,
                         nonStandard && onePaneMitre ? std::string("*LowT*") : label("OB", r.m_nThickness),
                         Anchor::Centre);
                break;
            case kMemberOuterLeft:
            case kMemberOuterRight: {
                const bool left = r.m_nKind == kMemberOuterLeft;
                const char* prefix = left ? "OL" : "OR";
                std::string text;
                // Brickwork takes precedence over the non-standard mark and shows the member's
                // length where the thickness would stand.
                if (cut.brickWork() != 0)
                    text = platform::Format("*%s%d-%d*", prefix, number, r.m_nLength);
                else
                    text = label(prefix, r.m_nThickness);
                // The left label begins 40 pixels outside its member to leave room for the text,
                // the right one 8 pixels outside.
                const std::int32_t x =
                    left ? (placed ? cut.x1() : f.left()) - 40 : (placed ? cut.x1() : f.right()) + 8;
                // Below the middle, clear of a transom's label there.
                out.text(x, midY + 16, text, Anchor::LeftCentre);
                break;
            }
            // Other kinds in the length list get no label here; mullions and transoms are labelled
            // from the section tables.
            default:
                break;
            }
        }
    }

    void paneSizes() {
        // DisplayAll writes clear and glass sizes, RemoveFrame the glass size alone, and the other
        // modes neither. The glass size keeps its row 40 pixels down even when the clear size
        // above it is missing.
        if (mode != DisplayMode::DisplayAll && mode != DisplayMode::RemoveFrame)
            return;
        const std::size_t n = paneCount(d);
        for (std::size_t i = 0; i < n; ++i) {
            ConstPane p = d.m_oFrozenPanes[i];
            if (mode == DisplayMode::DisplayAll)
                out.text(p.left() + 20, p.top() + 20, clearSizeText(p.clearWidth(), p.clearHeight()));
            out.text(p.left() + 20, p.top() + 40, glassSizeText(p.glassWidth(), p.glassHeight()));
        }
    }

    // References, not copies: the caller's design and context must stay alive and unchanged while
    // run() works.
    const CT9Object& d;
    const DrawContext& ctx;
    DisplayMode mode;
    EffectiveSize size;
    DrawList out;
};

} // namespace

// The Painter is a temporary that ends with this statement. The returned list owns its ops and
// texts, so it stays valid after the design and the context are gone.
DrawList buildDesignDrawList(const CT9Object& design, const DrawContext& context, DisplayMode mode) {
    return Painter(design, context, mode).run();
}

} // namespace designer
