/*
 * Breaks the frame into pieces, gives each a junction code and an area, and turns them into the
 * rows and text from which the U-value is summed. uValuePieces cuts the mullions and transoms at
 * the members ending on them, classifies each piece by the panes beside it, and adds the outer
 * frame pane by pane. calculateUValue matches the pieces to the design's U-value rows, and
 * sumUValue works from the rounded rows alone. Side links and glass sizes are read from the panes,
 * so linkSidesAndSizes must have run first.
 */
#include "designer/model/UValueCalculation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "platform/text/Format.h"
#include "records/CGlassUpdateObject.h"
#include "records/CLengthObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

using records::T9Side;
using Section = records::T9SectionEntry<const std::int32_t>;

// The lists show five decimals and "Calculate" works from what they show.
double shown(double value) {
    // For example, 0.1234567 becomes 0.12346.
    return std::round(value * 100000.0) / 100000.0;
}

// A rectangle in designer pixels. Points on the grown edge count as inside.
struct Box {
    std::int32_t left, top, right, bottom;
    bool holds(double x, double y, std::int32_t grow) const {
        return x >= left - grow && x <= right + grow && y >= top - grow && y <= bottom + grow;
    }
};

// Sections may be stored in either direction, so the corners are sorted.
Box boxOf(const Section& s) {
    return {std::min(s.x1(), s.x2()), std::min(s.y1(), s.y2()), std::max(s.x1(), s.x2()),
            std::max(s.y1(), s.y2())};
}

// The position of the first member of `table` whose rectangle, grown by a
// pixel, holds the point.
std::optional<std::int32_t> memberHolding(const records::T9SectionTable& table, double x, double y) {
    // The search is in pixels, but the result is the member's position, in the same measure as the
    // window's width and height. Where several members touch the point, the first in the table
    // wins.
    const std::size_t n = sectionCount(table);
    for (std::size_t i = 0; i < n; ++i)
        if (boxOf(table[i]).holds(x, y, 1))
            return table[i].position();
    return std::nullopt;
}

// How a pane counts beside a piece here: only a dummy casement of type 4
// counts as a vent and only type 5 as a rebate changer.
struct SideClass {
    PaneClass cls;
    double allowance; // added to the half width
};
// The allowance is what the pane's own profile adds between member and glass: thickness less
// overlap. Vent rebate changers stack both profiles: with aV 40, oV 12, aR 30 and oR 10 it is 28 +
// 20 = 48. For vents this is the amount linkSidesAndSizes takes off each side, before truncation
// and the special transom adjustment.
SideClass sideClass(ConstPane p, const UValueInputs& in, bool widthMember) {
    const std::int32_t type = p.paneType();
    const double vent = (widthMember ? in.aV : in.bV) - in.oV;
    if (p.ventFlag() == 1) {
        if (type == records::kPaneVentRebateChanger || type == records::kPaneVentRebateChangerDummy)
            return {PaneClass::VRC, vent + (widthMember ? in.aR : in.bR) - in.oR};
        return {PaneClass::V, vent};
    }
    if (type == records::kPaneDummyCasement)
        return {PaneClass::V, vent};
    if (type == records::kPaneFixedRebateChanger)
        return {PaneClass::FRC, (widthMember ? in.aF : in.bF) - in.oF};
    return {PaneClass::F, 0.0};
}

// Cuts each section of `own` at the members of `across` ending on it.
void memberPieces(const CT9Object& design, const UValueInputs& in, bool vertical,
                  std::vector<UValuePiece>& out) {
    // Two measures run side by side: p0 is the position reached so far and gives the lengths,
    // while `from` is the same place in pixels and gives the end points for finding panes. The two
    // must move on together.
    const records::T9Rect& frame = design.m_rcFrame;
    const records::T9SectionTable& own = vertical ? design.m_oMullionSections : design.m_oTransomSections;
    const records::T9SectionTable& across = vertical ? design.m_oTransomSections : design.m_oMullionSections;
    const std::size_t n = sectionCount(own);
    const std::size_t m = sectionCount(across);
    // Mullions end above the cill, so its thickness comes off their full length; transoms run the
    // full width.
    const double fullEnd = vertical ? in.height - in.cill : in.width;
    for (std::size_t i = 0; i < n; ++i) {
        const Section s = own[i];
        const Box box = boxOf(s);
        const double line = vertical ? s.x1() : s.y1();
        const double start = vertical ? s.y1() : s.x1();
        const double end = vertical ? s.y2() : s.x2();
        const auto point = [&](double along) {
            return vertical ? std::pair{line, along} : std::pair{along, line};
        };
        double p0 = 0;
        // A section starting within a pixel of the frame begins at position 0. Otherwise it begins
        // at the position of the crossing member that holds its start.
        if (std::abs(start - (vertical ? frame.top() : frame.left())) > 1) {
            const auto [x, y] = point(start);
            p0 = memberHolding(across, x, y).value_or(0);
        }
        double from = start;
        // Closes the piece from the running start to `to`, then moves the running start there.
        // Both a and b begin as the full length; classifyMember replaces b once it finds a pane.
        const auto add = [&](double length, double to) {
            UValuePiece piece;
            const auto [ax, ay] = point(from);
            const auto [bx, by] = point(to);
            piece.x1 = ax;
            piece.y1 = ay;
            piece.x2 = bx;
            piece.y2 = by;
            piece.length = length;
            piece.kind = vertical ? UValuePiece::Mullion : UValuePiece::Transom;
            piece.index = static_cast<std::int32_t>(i);
            piece.a = piece.b = length;
            out.push_back(piece);
            from = to;
        };
        for (std::size_t j = 0; j < m; ++j) {
            const Section t = across[j];
            // Only an end point lying on this section cuts it, so a crossing member that merely
            // passes over it does not.
            for (const auto& [ex, ey] : {std::pair{t.x1(), t.y1()}, std::pair{t.x2(), t.y2()}}) {
                if (!box.holds(ex, ey, 1))
                    continue;
                // A member met at or before the running start (the one the
                // section starts on) makes no piece.
                if (p0 < t.position()) {
                    // Take a height of 2100, a cill of 30 and one transom ending on the mullion at
                    // 800: this adds a piece of 800, and the closing piece is 2070 - 800 = 1270. A
                    // second transom ending at 800 from the other side adds nothing, because p0 is
                    // already 800.
                    add(t.position() - p0, vertical ? ey : ex);
                    p0 = t.position();
                }
            }
        }
        double last = 0;
        // The far end gets a wider tolerance than the start: 5 pixels at the bottom and 4 at the
        // right.
        if (std::abs(end - (vertical ? frame.bottom() : frame.right())) <= (vertical ? 5 : 4)) {
            last = fullEnd - p0;
        } else {
            const auto [x, y] = point(end);
            last = memberHolding(across, x, y).value_or(0) - p0;
        }
        add(last, end);
    }
}

// Junction code, half widths and glass-side lengths of a mullion or
// transom piece from the panes along it.
void classifyMember(const CT9Object& design, const UValueInputs& in, UValuePiece& piece) {
    const bool vertical = piece.kind == UValuePiece::Mullion;
    std::optional<PaneClass> classes[2];
    std::size_t found = 0;
    const std::size_t n = paneCount(design);
    const auto rx = [](double v) { return static_cast<std::int32_t>(std::lround(v)); };
    // Looks for at most two panes, one on each side of the member. The second search resumes just
    // after the first hit, so the same pane is not found twice.
    for (std::size_t from = 0; from < n && found < 2;) {
        const auto pane =
            paneHolding(design, rx(piece.x1), rx(piece.y1), rx(piece.x2), rx(piece.y2), 1, from);
        if (!pane)
            break;
        const ConstPane p = design.m_oFrozenPanes[*pane];
        // The piece lies on whichever pane side is nearer to it, and that side's link names the
        // member record.
        T9Side side;
        if (vertical)
            side =
                std::abs(piece.x1 - p.left()) < std::abs(piece.x1 - p.right()) ? T9Side::Left : T9Side::Right;
        else
            side =
                std::abs(piece.y1 - p.top()) < std::abs(piece.y1 - p.bottom()) ? T9Side::Top : T9Side::Bottom;
        const CLengthObject* member = findLengthBySequence(design, p.sideLink(side));
        // Each pane carries half of the shared member. Without a record the half counts as 0 and
        // only the pane's allowance remains.
        const double half = member ? member->m_nThickness / 2 : 0;
        // Mullions and transoms alike take the vents' height-member
        // allowances.
        const SideClass c = sideClass(p, in, false);
        classes[found] = c.cls;
        // Pane glass sizes span the whole pane, so this can exceed the length of the piece; the
        // limits at the end deal with that.
        const double length = vertical ? p.glassHeight() : p.glassWidth();
        if (found == 0) {
            piece.w = half + c.allowance;
            piece.b = length;
            piece.pane1 = static_cast<std::int32_t>(*pane);
        } else {
            piece.w2 = half + c.allowance;
            piece.b2 = length;
            piece.pane2 = static_cast<std::int32_t>(*pane);
        }
        ++found;
        from = *pane + 1;
    }
    piece.code = memberJunctionCode(classes[0], classes[1], JunctionUse::UValue);
    // The glass edge is never longer than the member piece.
    if (piece.b >= piece.a)
        piece.b = piece.b2 < piece.a ? piece.b2 : piece.a;
    // This test already sees the adjusted b. With a 1000, b 1050 and b2 960, both end at 960; with
    // b 1050 and b2 1040, both end at 1000.
    if (piece.b2 >= piece.a)
        piece.b2 = piece.b < piece.a ? piece.b : piece.a;
}

// Works from panes rather than from length records: each pane side on the frame becomes its own
// piece, even where one uncut frame member runs past several panes.
void outerPieces(const CT9Object& design, const UValueInputs& in, UValueResult& r) {
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        const ConstPane p = design.m_oFrozenPanes[i];
        r.glassArea += static_cast<double>(p.glassWidth()) * p.glassHeight();
        for (const T9Side side : {T9Side::Left, T9Side::Right, T9Side::Top, T9Side::Bottom}) {
            if (p.sideKind(side) != kSideOuterFrame)
                continue;
            const bool upright = side == T9Side::Left || side == T9Side::Right;
            UValuePiece piece;
            piece.kind = side == T9Side::Left    ? UValuePiece::Left
                         : side == T9Side::Right ? UValuePiece::Right
                         : side == T9Side::Top   ? UValuePiece::Top
                                                 : UValuePiece::Bottom;
            // For outer pieces the index is the linked record's sequence number, whereas mullion
            // and transom pieces hold their section's index from zero. The text output relies on
            // this difference.
            piece.index = p.sideLink(side);
            const CLengthObject* member = findLengthBySequence(design, p.sideLink(side));
            // Uprights meet the pane's height members, the top and bottom
            // its width members.
            const SideClass c = sideClass(p, in, !upright);
            // The full thickness counts here, not half, because no pane lies beyond the frame. A
            // missing record counts as 0.
            piece.w = (member ? member->m_nThickness : 0) + c.allowance;
            switch (c.cls) {
            case PaneClass::F:
                piece.code = kJunctionOF;
                break;
            case PaneClass::V:
                piece.code = kJunctionOV;
                break;
            case PaneClass::VRC:
                piece.code = kJunctionOVRC;
                break;
            case PaneClass::FRC:
                piece.code = kJunctionORC;
                break;
            }
            piece.a = upright ? p.nominalHeight() : p.nominalWidth();
            piece.b = upright ? p.glassHeight() : p.glassWidth();
            piece.length = piece.a;
            // The piece is taken as a trapezoid with a along the pane's nominal edge, b along the
            // glass and w between them: a 1000, b 900 and w 80 give 1900 * 80 / 2 = 76000 square
            // millimetres.
            piece.area = (piece.a + piece.b) * piece.w / 2;
            piece.pane1 = static_cast<std::int32_t>(i);
            r.frameArea += piece.area;
            r.pieces.push_back(piece);
        }
    }
}

// An empty name matches no row, even one whose condition is empty. Among rows with the same
// condition the first is used.
const CUValueObject* rowOf(const CT9Object& design, const std::string& name) {
    if (name.empty())
        return nullptr;
    for (const auto& entry : design.m_oUValueList)
        if (entry.value->m_strCondition == name)
            return entry.value.get();
    return nullptr;
}

} // namespace

std::string uValueJunctionName(std::int32_t code) {
    return std::string(junctionCodeText(code));
}

UValueInputs uValueInputs(const CT9Object& design, const SystemValues& v, EffectiveSize size) {
    UValueInputs in;
    // Thicknesses are cut to whole millimetres, so 60.7 becomes 60, while the overlaps below keep
    // their fractions.
    in.mullionThk = static_cast<std::int32_t>(v.mullionThk);
    in.transomThk = static_cast<std::int32_t>(v.transomThk);
    in.aV = v.ventWidthThk;
    in.bV = v.ventHeightThk;
    in.oV = v.ventOverlap;
    in.aF = v.fixedRCWidthThk;
    in.bF = v.fixedRCHeightThk;
    in.oF = v.fixedRCOverlap;
    in.aR = v.ventRCWidthThk;
    in.bR = v.ventRCHeightThk;
    in.oR = v.ventRCOverlap;
    in.cill = design.m_nCillThk;
    in.width = size.width;
    in.height = size.height;
    in.outerWidthThk = v.outerWidthThk;
    in.outerHeightThk = v.outerHeightThk;
    return in;
}

std::vector<UValuePiece> uValuePieces(const CT9Object& design, const UValueInputs& in) {
    UValueResult r;
    std::vector<UValuePiece> members;
    memberPieces(design, in, true, members);
    memberPieces(design, in, false, members);
    for (UValuePiece& piece : members) {
        classifyMember(design, in, piece);
        // Each member piece gives two neighbouring entries, one per pane side, with the same code,
        // length and a but their own b, w and area. Together they cover the full width of the
        // member.
        UValuePiece second = piece;
        second.b = piece.b2;
        second.w = piece.w2;
        piece.area = (piece.a + piece.b) * piece.w / 2;
        second.area = (second.a + second.b) * second.w / 2;
        r.pieces.push_back(piece);
        r.pieces.push_back(second);
    }
    outerPieces(design, in, r);
    return r.pieces;
}

UValueResult calculateUValue(const CT9Object& design, const UValueInputs& in) {
    UValueResult r;
    r.windowArea = static_cast<double>(design.m_nWidth) * design.m_nHeight;
    r.pieces = uValuePieces(design, in);
    const std::size_t n = paneCount(design);
    // uValuePieces returns only the pieces, so the frame and glass areas are both totalled here.
    for (const UValuePiece& piece : r.pieces)
        r.frameArea += piece.area;
    for (std::size_t i = 0; i < n; ++i) {
        const ConstPane p = design.m_oFrozenPanes[i];
        r.glassArea += static_cast<double>(p.glassWidth()) * p.glassHeight();
    }

    for (const UValuePiece& piece : r.pieces) {
        UValueRow row;
        row.code = piece.code;
        row.name = uValueJunctionName(piece.code);
        // Square millimetres become square metres, and millimetres become metres. The length that
        // psi is multiplied by is the glass edge b, not the member length a.
        row.area = shown(piece.area / 1000000.0);
        row.length = shown(piece.b / 1000.0);
        if (const CUValueObject* u = rowOf(design, row.name)) {
            row.psi = u->m_dULineage;
            row.uFrame = u->m_dUFrame;
        } else {
            row.missing = true;
        }
        r.pieceRows.push_back(row);
        // Pieces with the same junction code share one row in frameRows. The code alone decides
        // the name, and so the U-value row, so the first piece's psi and uFrame hold for the whole
        // group.
        auto same = std::find_if(r.frameRows.begin(), r.frameRows.end(),
                                 [&](const UValueRow& f) { return f.code == row.code; });
        if (same == r.frameRows.end()) {
            r.frameRows.push_back(row);
        } else {
            // Rounded again after every addition, so the total stays at the five decimals shown.
            same->area = shown(same->area + row.area);
            same->length = shown(same->length + row.length);
        }

        const std::string name = row.name.empty() ? std::string("None") : row.name;
        const char* letter = piece.kind == UValuePiece::Mullion ? "M" : "T";
        // Mullions and transoms are numbered from 1 in the text, so section 0 appears as M1 or T1;
        // outer pieces print their sequence number unchanged. Pieces cut from one section share
        // its number.
        if (piece.kind == UValuePiece::Mullion || piece.kind == UValuePiece::Transom)
            r.text += platform::Format("\n%s%.0f : %.0f : %s : %.0f : %.4f", letter, piece.index + 1.0,
                                       piece.a, name.c_str(), piece.b, piece.area);
        else
            r.text += platform::Format("\nO%.0f : %s = %.4f", static_cast<double>(piece.index), name.c_str(),
                                       piece.area);
        if (row.missing)
            r.text += " (no U-value row: U and psi 0)";
    }
    r.text += platform::Format("\n\nArea of Frame = %.5f", r.frameArea / 1000000.0);
    r.text += platform::Format("\n\nArea of Glass = %.5f", r.glassArea / 1000000.0);
    r.text += platform::Format("\n\nTotal Area Calculated = %.5f", r.calculatedArea());
    r.text += platform::Format("\n\nArea of Window = %.5f", r.totalArea());

    for (std::size_t i = 0; i < n; ++i) {
        // Looked up by pane index, although the row text shows the pane number. A pane without a
        // glass record gets no row, so it adds nothing to the glass sum, while its area still
        // counts in r.glassArea.
        const CGlassUpdateObject* g = design.m_oGlassList.Lookup(std::to_string(i));
        if (!g)
            continue;
        const ConstPane p = design.m_oFrozenPanes[i];
        const char* prefix = g->m_nKind == CGlassUpdateObject::kVent            ? "VG"
                             : g->m_nKind == CGlassUpdateObject::kDummyCasement ? "DC"
                             : g->m_nKind == CGlassUpdateObject::kDoor          ? "DrG"
                                                                                : "FG";
        // updateGlassRecords clears m_strGlass on door records, so a fixed text stands in for the
        // name.
        const std::string glass =
            g->m_nKind == CGlassUpdateObject::kDoor ? std::string("Door Glass") : g->m_strGlass;
        UValueGlassRow row;
        row.pane = i;
        row.text = platform::Format("%s-%d : %s", prefix, p.paneNumber(), glass.c_str());
        row.area = shown(static_cast<double>(p.glassWidth()) * p.glassHeight() / 1000000.0);
        row.uGlass = g->m_dUGlass;
        r.glassRows.push_back(row);
    }
    return r;
}

UValueSums sumUValue(const std::vector<UValueRow>& pieceRows, const std::vector<UValueGlassRow>& glassRows,
                     double calculatedArea) {
    // Frame rows add area times U plus glass edge times psi; glass rows add area times U. A frame
    // row of 0.5 at 2.0 with length 4 and psi 0.05 gives 1.2, and a glass row of 1.5 at 1.2 gives
    // 1.8, so over an area of 2.0 the U-value is 1.5.
    UValueSums s;
    for (const UValueRow& row : pieceRows)
        s.frame += row.area * row.uFrame + row.length * row.psi;
    for (const UValueGlassRow& row : glassRows)
        s.glass += row.area * row.uGlass;
    // Without a positive area there is no division and uValue keeps its initial value.
    if (calculatedArea > 0)
        s.uValue = (s.frame + s.glass) / calculatedArea;
    return s;
}

} // namespace designer
