/*
 * Moves one mullion or transom and drags along whatever ended on its old pixel line. Both
 * directions share moveSection, which swaps the roles of x and y through Axis. What belongs to the
 * line is found by exact pixel equality with its old coordinate, so sections, panes and cut pieces
 * must share the same pixel values. Pixel lines take the new coordinate, while lengths and nominal
 * sizes, kept in mm, change by the difference between the new and old position.
 */
#include "designer/operations/MemberMoves.h"

#include <algorithm>

#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

// The coordinates of one direction: `along` is x for a mullion move (the
// moving line is vertical), y for a transom move; `across` the other.
struct Axis {
    bool vertical;
    // The entry is passed by value but hands out references to its slots, so assigning through
    // these accessors changes the section table itself.
    std::int32_t& start(records::T9SectionEntry<std::int32_t> s) const { return vertical ? s.x1() : s.y1(); }
    std::int32_t& end(records::T9SectionEntry<std::int32_t> s) const { return vertical ? s.x2() : s.y2(); }
    std::int32_t& startAcross(records::T9SectionEntry<std::int32_t> s) const {
        return vertical ? s.y1() : s.x1();
    }
    std::int32_t& endAcross(records::T9SectionEntry<std::int32_t> s) const {
        return vertical ? s.y2() : s.x2();
    }
};

// The number is the member's own number, looked up in the table, and not its index. The position
// is in mm and is not range checked here; the caller keeps it inside the window.
bool moveSection(CT9Object& design, bool mullion, std::int32_t number, std::int32_t position,
                 EffectiveSize size) {
    records::T9SectionTable& own = mullion ? design.m_oMullionSections : design.m_oTransomSections;
    records::T9SectionTable& across = mullion ? design.m_oTransomSections : design.m_oMullionSections;
    const auto index = findSectionByNumber(own, number);
    const std::int32_t extent = mullion ? size.width : size.height - design.m_nCillThk;
    const std::int32_t pixels = mullion ? design.m_nDrawWidth : design.m_nDrawHeightNoCill;
    // Returns before anything is written. An extent below 1 would also make the scaling below
    // divide by zero or turn negative.
    if (!index || extent < 1)
        return false;
    const Axis axis{mullion};
    auto s = own[*index];
    // The old line and the delta have to be taken before the section is overwritten, as the
    // matching further down depends on them.
    const std::int32_t oldLine = axis.start(s);
    const std::int32_t delta = position - s.position();
    const std::int32_t origin = mullion ? design.m_rcFrame.left() : design.m_rcFrame.top();
    // Scales mm to pixels from the frame edge: with origin 10, 400 pixels and an extent of 1200,
    // position 600 gives 10 + 200 = 210. The product is taken in 64 bits so that it cannot
    // overflow, and the division drops the fraction.
    const auto newLine = static_cast<std::int32_t>(origin + std::int64_t{pixels} * position / extent);
    axis.start(s) = newLine;
    axis.end(s) = newLine;
    s.position() = position;
    const std::int32_t low = std::min(axis.startAcross(s), axis.endAcross(s));
    const std::int32_t high = std::max(axis.startAcross(s), axis.endAcross(s));

    // The members across it end on it: for them the moving line is their
    // own start or end along the other direction.
    const Axis other{!mullion};
    const std::size_t m = sectionCount(across);
    for (std::size_t i = 0; i < m; ++i) {
        auto t = across[i];
        const auto onLine = [&](std::int32_t along, std::int32_t acrossValue) {
            return along == oldLine && acrossValue >= low && acrossValue <= high;
        };
        // A member starting on the line gets shorter when the line moves away from the origin, and
        // one ending on it gets longer. For a move from 600 to 700 that is 100 less and 100 more.
        if (onLine(other.startAcross(t), other.start(t))) {
            other.startAcross(t) = newLine;
            t.length() -= delta;
        }
        if (onLine(other.endAcross(t), other.end(t))) {
            other.endAcross(t) = newLine;
            t.length() += delta;
        }
    }

    const std::size_t panes = paneCount(design);
    for (std::size_t i = 0; i < panes; ++i) {
        Pane p = design.m_oFrozenPanes[i];
        const std::int32_t from = mullion ? p.top() : p.left();
        const std::int32_t to = mullion ? p.bottom() : p.right();
        // Panes outside the member's span stay as they are, even if their edge has the same pixel.
        // The slack lets pane edges differ a little from the member's ends: for a span of 50 to
        // 250, a pane from 48 to 254 still counts.
        if (from < low - 2 || to > high + 4)
            continue;
        std::int32_t& first = mullion ? p.left() : p.top();
        std::int32_t& last = mullion ? p.right() : p.bottom();
        std::int32_t& nominal = mullion ? p.nominalWidth() : p.nominalHeight();
        if (first == oldLine) {
            first = newLine;
            nominal -= delta;
        }
        if (last == oldLine) {
            last = newLine;
            nominal += delta;
        }
    }
    removeVentDummyMembers(design);

    const bool split = mullion ? design.m_strCutStyle == "FHLM" : design.m_strCutStyle == "FWLT";
    if (split)
        for (auto& entry : design.m_oLengthList) {
            CLengthObject& r = *entry.value;
            const bool outerAlong = mullion
                                        ? (r.m_nKind == kMemberOuterTop || r.m_nKind == kMemberOuterBottom)
                                        : (r.m_nKind == kMemberOuterLeft || r.m_nKind == kMemberOuterRight);
            if (!outerAlong)
                continue;
            auto cut = r.cutEntry();
            std::int32_t& first = mullion ? cut.x1() : cut.y1();
            std::int32_t& last = mullion ? cut.x2() : cut.y2();
            // The record and its cut entry each hold a length, so both change together to stay
            // equal in step with the moved end.
            if (first == oldLine) {
                first = newLine;
                r.m_nLength -= delta;
                cut.length() -= delta;
            }
            if (last == oldLine) {
                last = newLine;
                r.m_nLength += delta;
                cut.length() += delta;
            }
        }
    return true;
}

} // namespace

bool moveMullionSection(CT9Object& design, std::int32_t number, std::int32_t position, EffectiveSize size) {
    return moveSection(design, true, number, position, size);
}

bool moveTransomSection(CT9Object& design, std::int32_t number, std::int32_t position, EffectiveSize size) {
    return moveSection(design, false, number, position, size);
}

} // namespace designer
