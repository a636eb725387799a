/*
 * Works out where Georgian bars sit across the window and how far each lies inside the panes it
 * crosses. computeGeorgian clears the tables, then places the bars of both directions: evenly
 * between the outer members when no reference pane is found, else along that pane's row and
 * column, where bars can land on mullions and transoms. A last pass turns window positions into
 * pane offsets, so it needs the bar tables filled. The helpers serve both directions through a
 * vertical flag.
 */
#include "designer/operations/GeorgianBars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CLengthObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

using records::T9Side;

// One direction of the bars: vertical bars run across the width.
struct Direction {
    bool vertical;
    T9Side before() const { return vertical ? T9Side::Left : T9Side::Top; }
    T9Side after() const { return vertical ? T9Side::Right : T9Side::Bottom; }
    // The frame side whose panes form the row: top or bottom for vertical bars, left or right for
    // horizontal ones.
    T9Side rowSide(bool first) const {
        return vertical ? (first ? T9Side::Top : T9Side::Bottom) : (first ? T9Side::Left : T9Side::Right);
    }
};

std::int32_t sideThickness(const CT9Object& design, ConstPane p, T9Side side) {
    const CLengthObject* record = findLengthBySequence(design, p.sideLink(side));
    return record ? record->m_nThickness : 0;
}

// How far a pane's glass starts inside its member edge.
double glassEdgeOffset(ConstPane p, const SystemValues& v, bool vertical) {
    const double ventThk = vertical ? v.ventWidthThk : v.ventHeightThk;
    const std::int32_t type = p.paneType();
    // The vent flag is tested before the type switch, so a vent with a rebate changer adds both
    // profiles, each less its own overlap.
    if (p.ventFlag() == 1) {
        double e = ventThk - v.ventOverlap;
        if (type == records::kPaneVentRebateChanger || type == records::kPaneVentRebateChangerDummy)
            e += (vertical ? v.ventRCWidthThk : v.ventRCHeightThk) - v.ventRCOverlap;
        return e;
    }
    switch (type) {
    case records::kPaneDummyCasement:
    case records::kPaneDummyCasementDummy:
        return ventThk - v.ventOverlap;
    case records::kPaneFixedRebateChanger:
        return (vertical ? v.fixedRCWidthThk : v.fixedRCHeightThk) - v.fixedRCOverlap;
    case records::kPaneZTransomRebateChanger:
        return (vertical ? v.zRCWidthThk : v.zRCHeightThk) - v.zRCOverlap;
    default:
        return 0.0;
    }
}

double glassDeduction(ConstPane p, const CSystemObject* s, bool vertical) {
    if (!s)
        return 0.0;
    const std::int32_t type = p.paneType();
    // A vent with a rebate changer takes the plain vent deduction.
    if (p.ventFlag() == 1 || type == records::kPaneDummyCasement || type == records::kPaneDummyCasementDummy)
        return vertical ? s->m_dVentGlassWidthDed : s->m_dVentGlassHeightDed;
    if (type == records::kPaneFixedRebateChanger)
        return vertical ? s->m_dRCGlassWidthDed : s->m_dRCGlassHeightDed;
    if (type == records::kPaneZTransomRebateChanger)
        return vertical ? s->m_dZTGlassWidthDed : s->m_dZTGlassHeightDed;
    return vertical ? s->m_dFixedGlassWidthDed : s->m_dFixedGlassHeightDed;
}

std::int32_t edgeDistance(const DesignSession& session, ConstPane p, bool vertical, bool start) {
    const Direction d{vertical};
    const T9Side side = start ? d.before() : d.after();
    // On the outer frame the edge is exact: 0 or the full size, the height less the cill. Inner
    // sides are converted from pixels, and the callers treat the result as the member's centre
    // line.
    if (p.sideKind(side) == kSideOuterFrame) {
        const EffectiveSize size = session.size();
        return start ? 0 : vertical ? size.width : size.height - session.design().m_nCillThk;
    }
    const std::int32_t pixel = vertical ? (start ? p.left() : p.right()) : (start ? p.top() : p.bottom());
    return vertical ? session.distanceFromLeft(pixel) : session.distanceFromTop(pixel);
}

// The glass spans and the members between them that one row of bars
// crosses.
struct Span {
    double width = 0;
    double offset = 0; // glass edge inside the member before it
};
struct Crossing {
    double position = 0;
    double thickness = 0;
};

void placeFrameOnly(records::T9BarTable& bars, std::int32_t count, std::int32_t extent, std::int32_t edge,
                    std::int32_t thk) {
    // With 2 bars of 20 in 1000 and edges of 50, the box is 860 / 3 = 286 and the centres are 346
    // and 652. The remainder of the division stays in the last gap, here 288.
    const std::int32_t box = (extent - count * thk - 2 * edge) / (count + 1);
    for (std::int32_t k = 0; k < count; ++k)
        bars.position(static_cast<std::size_t>(k)) = (k + 1) * box + edge + thk / 2 + k * thk;
}

// Walks the spans: each bar a box past the last glass edge, or on the next
// member when it would come within three quarters of a box of it.
bool placeAlong(records::T9BarTable& bars, std::int32_t count, std::int32_t thk, double startEdge,
                const std::vector<Span>& spans, const std::vector<Crossing>& members) {
    const auto panes = static_cast<std::int32_t>(spans.size());
    // There are panes - 1 members between the spans and each needs a bar; asking for no bars is
    // accepted.
    if (count != 0 && count < panes - 1)
        return false;
    double sum = 0;
    for (const Span& s : spans)
        sum += s.width;
    // Bars that land on members take no glass, so just count - (panes - 1) bar widths come off.
    // Two spans of 480 and 3 bars of 20 give (960 - 40) / 4 = 230.
    const double box = (sum - (count - panes + 1) * thk) / (count + 1);
    std::size_t next = 0;
    double cursor = startEdge + (spans.empty() ? 0.0 : spans.front().offset);
    for (std::int32_t k = 0; k < count; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const double centre = cursor + box + thk / 2.0;
        // Continuing with a start edge of 50, no offsets and a 40 thick member at 550: the first
        // centre is 290, which is 260 away and beyond 172.5, so it stays. The next would be 540,
        // snaps to 550, and the cursor restarts at 570, giving 810 for the third. Members are used
        // up in order, so they must be sorted.
        if (next < members.size() && std::abs(std::trunc(members[next].position) - centre) < 0.75 * box) {
            bars.position(slot) = members[next].position;
            bars.onMember(slot) = 1.0;
            cursor = members[next].position + members[next].thickness / 2 +
                     (next + 1 < spans.size() ? spans[next + 1].offset : 0.0);
            ++next;
        } else {
            bars.position(slot) = centre;
            cursor = centre + thk / 2.0;
        }
    }
    return true;
}

void paneOffsets(DesignSession& session, bool vertical) {
    CT9Object& d = session.design();
    const records::T9BarTable& bars = vertical ? d.m_oGeorgianVBars : d.m_oGeorgianHBars;
    records::T9PaneBarTable& table = vertical ? d.m_oPaneGeorgianV : d.m_oPaneGeorgianH;
    const std::int32_t count = std::clamp(vertical ? d.m_nGeorgianVBars : d.m_nGeorgianHBars, 0,
                                          static_cast<std::int32_t>(records::T9BarTable::kBars));
    const Direction dir{vertical};
    const std::size_t n = std::min(paneCount(d), records::T9PaneBarTable::kPanes);
    for (std::size_t i = 0; i < n; ++i) {
        const ConstPane p = std::as_const(d).m_oFrozenPanes[i];
        const std::int32_t from = edgeDistance(session, p, vertical, true);
        const std::int32_t to = edgeDistance(session, p, vertical, false);
        const std::int32_t thk = sideThickness(d, p, dir.before());
        // An outer side is measured from the frame's edge, so its whole thickness lies before the
        // glass; an inner one from the centre line, so half does.
        const double side = p.sideKind(dir.before()) == kSideOuterFrame ? thk : thk / 2;
        std::size_t stored = 0;
        for (std::int32_t k = 0; k < count && stored < records::T9PaneBarTable::kBars; ++k) {
            const double pos = bars.position(static_cast<std::size_t>(k));
            // Skips bars outside the pane or within 5 of its edges, which also drops a bar sitting
            // on the member between two panes. Kept bars are packed, so the slot is not the bar's
            // number.
            if (pos <= from + 5 || pos >= to - 5)
                continue;
            // A bar at 810 in a pane that starts at 550 behind a 40 thick member gives 810 - 550 -
            // 20 = 240, before the profile offset and the glass deduction.
            table.offset(i, stored++) = pos - from - side - glassEdgeOffset(p, session.values(), vertical) +
                                        glassDeduction(p, session.system(), vertical);
        }
    }
}

std::optional<std::size_t> referencePane(const CT9Object& d) {
    const std::string& name = d.m_strGeorgianRefPane;
    // Accepts VG or FG followed by a number: "VG2" looks up number 2 with the V flag true. Other
    // names give none, and computeGeorgian then spaces the bars from the frame alone.
    if (name.size() < 3 || (name[0] != 'V' && name[0] != 'F') || name[1] != 'G')
        return std::nullopt;
    int number = 0;
    if (std::sscanf(name.c_str() + 2, "%d", &number) != 1)
        return std::nullopt;
    return findPane(d, name[0] == 'V', number);
}

// The bars of one direction along the reference pane's row (vertical bars)
// or column (horizontal bars).
bool placeByPane(DesignSession& session, bool vertical, ConstPane ref) {
    CT9Object& d = session.design();
    const SystemValues& v = session.values();
    const Direction dir{vertical};
    records::T9BarTable& bars = vertical ? d.m_oGeorgianVBars : d.m_oGeorgianHBars;
    const std::int32_t count = std::clamp(vertical ? d.m_nGeorgianVBars : d.m_nGeorgianHBars, 0,
                                          static_cast<std::int32_t>(records::T9BarTable::kBars));
    const std::int32_t thk = d.m_nGeorgianBarThk;
    // A reference pane that does not touch the top (or left) frame uses the opposite side's row,
    // even when it touches neither.
    const T9Side rowSide = dir.rowSide(ref.sideKind(dir.rowSide(true)) == kSideOuterFrame);
    std::vector<ConstPane> row;
    const std::size_t n = paneCount(d);
    for (std::size_t i = 0; i < n; ++i) {
        const ConstPane p = std::as_const(d).m_oFrozenPanes[i];
        if (p.sideKind(rowSide) == kSideOuterFrame)
            row.push_back(p);
    }
    // With no pane on that side the bars stay cleared, and this is not reported as a failure.
    if (row.empty())
        return true;
    std::vector<Span> spans;
    std::vector<Crossing> members;
    const double startEdge = sideThickness(d, row.front(), dir.before());
    if (d.m_nGeorgianFrameOnly != 0) {
        const records::T9SectionTable& table = vertical ? d.m_oMullionSections : d.m_oTransomSections;
        // One entry per position makes sections in line count as one member, and the ascending
        // keys give the order placeAlong needs.
        std::map<std::int32_t, std::int32_t> positions;
        for (std::size_t i = 0; i < sectionCount(table); ++i)
            positions.emplace(table[i].position(), table[i].thickness());
        const double memberThk = vertical ? v.mullionThk : v.transomThk;
        const std::int32_t edge = vertical ? v.outerHeightThk : v.outerWidthThk;
        const std::int32_t extent = vertical ? session.size().width : session.size().height - d.m_nCillThk;
        const double sum = extent - 2 * edge - static_cast<double>(positions.size()) * memberThk;
        for (const auto& [pos, t] : positions)
            members.push_back({static_cast<double>(pos), static_cast<double>(t)});
        // Only the total of the spans counts for the box.
        spans.assign(positions.size() + 1, Span{});
        // The offsets stay 0, so vents and rebate changers do not shift the bars in this mode; one
        // span more than the members keeps the bar count check right.
        spans.front().width = sum;
    } else {
        for (const ConstPane p : row) {
            spans.push_back({static_cast<double>(vertical ? p.glassWidth() : p.glassHeight()),
                             glassEdgeOffset(p, v, vertical)});
            if (p.sideKind(dir.after()) != kSideOuterFrame)
                members.push_back({static_cast<double>(edgeDistance(session, p, vertical, false)),
                                   static_cast<double>(sideThickness(d, p, dir.after()))});
        }
    }
    return placeAlong(bars, count, thk, startEdge, spans, members);
}

} // namespace

void clearGeorgianPositions(CT9Object& design) {
    design.m_oGeorgianVBars = {};
    design.m_oGeorgianHBars = {};
    design.m_oPaneGeorgianV = {};
    design.m_oPaneGeorgianH = {};
}

std::string computeGeorgian(DesignSession& session) {
    CT9Object& d = session.design();
    // Cleared before the on check, so switching the bars off also empties the tables.
    clearGeorgianPositions(d);
    if (d.m_nGeorgianOn == 0)
        return {};
    const SystemValues& v = session.values();
    const auto ref = referencePane(d);
    if (!ref) {
        placeFrameOnly(d.m_oGeorgianVBars, std::clamp(d.m_nGeorgianVBars, 0, 20), session.size().width,
                       v.outerHeightThk, d.m_nGeorgianBarThk);
        placeFrameOnly(d.m_oGeorgianHBars, std::clamp(d.m_nGeorgianHBars, 0, 20),
                       session.size().height - d.m_nCillThk, v.outerWidthThk, d.m_nGeorgianBarThk);
    } else {
        const ConstPane p = std::as_const(d).m_oFrozenPanes[*ref];
        std::string message;
        if (!placeByPane(session, true, p))
            message = kGeorgianFewerThanMullions;
        else if (!placeByPane(session, false, p))
            message = kGeorgianFewerThanTransoms;
        // The vertical bars may already be placed when the horizontal ones fail, so everything is
        // cleared. With the flag now 0, a later call returns empty without placing bars until it
        // is set again.
        if (!message.empty()) {
            clearGeorgianPositions(d);
            d.m_nGeorgianOn = 0;
            return message;
        }
    }
    paneOffsets(session, true);
    paneOffsets(session, false);
    return {};
}

} // namespace designer
