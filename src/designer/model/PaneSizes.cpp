/*
 * Sizes each pane from the member records beside it and fills one glass record per pane.
 * linkSidesAndSizes goes from nominal to clear to glass size, stores the results and the side
 * links in the pane, and passes a door pane's size on to its door. It finds neighbours by testing
 * pane sides against the cut-entry rectangles in the length list, so that list must match the
 * current panes before it runs. The two glass record functions share setPaneGlass, which picks
 * glass by vent flag and pane type, not by size.
 */
#include "designer/model/PaneSizes.h"

#include <algorithm>
#include <array>
#include <memory>

#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignVocabulary.h"
#include "documents/DocumentLookups.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

using records::T9Side;

struct Point {
    std::int32_t x, y;
};

// Whether the record's cut-entry rectangle, grown by `grow` on the left and
// top and by `growRight` and `growBottom` on the other two sides, holds both
// points.
bool holds(const CLengthObject& r, Point a, Point b, std::int32_t grow, std::int32_t growRight,
           std::int32_t growBottom) {
    // The cut entry may run in either direction, so its corners are sorted before the rectangle is
    // grown. Points on the edge count as inside.
    const auto cut = r.cutEntry();
    const std::int32_t left = std::min(cut.x1(), cut.x2()) - grow;
    const std::int32_t right = std::max(cut.x1(), cut.x2()) + growRight;
    const std::int32_t top = std::min(cut.y1(), cut.y2()) - grow;
    const std::int32_t bottom = std::max(cut.y1(), cut.y2()) + growBottom;
    const auto in = [&](Point p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; };
    return in(a) && in(b);
}

// The first match in list order wins. Both points must lie in the same rectangle, so a member
// covering just part of a side does not match.
const CLengthObject* findHolding(const CT9Object& design, std::int32_t kind, Point a, Point b,
                                 std::int32_t growRight, std::int32_t growBottom) {
    for (const auto& entry : design.m_oLengthList)
        if (entry.value->m_nKind == kind && holds(*entry.value, a, b, 2, growRight, growBottom))
            return entry.value.get();
    return nullptr;
}

// Pairs a pane side with the record kinds that can lie along it: the outer kind when the side is
// on the frame, otherwise the mullion or transom kind.
struct SideRule {
    T9Side side;
    std::int32_t outerKind;
    std::int32_t memberKind;
    bool splitOuter; // the outer side is cut in pieces under this cut style
};

// The record beside one side of the pane, if any.
const CLengthObject* sideRecord(const CT9Object& design, ConstPane pane, const SideRule& rule) {
    Point a{};
    Point b{};
    switch (rule.side) {
    case T9Side::Left:
    case T9Side::Right: {
        const std::int32_t x = rule.side == T9Side::Left ? pane.left() : pane.right();
        // The test line stops 2 pixels short of each corner, so a side slightly longer than its
        // member still matches: a pane from 100 to 500 is tested from 102 to 498.
        a = {x, pane.top() + 2};
        b = {x, pane.bottom() - 2};
        break;
    }
    case T9Side::Top:
    case T9Side::Bottom: {
        const std::int32_t y = rule.side == T9Side::Top ? pane.top() : pane.bottom();
        a = {pane.left() + 2, y};
        b = {pane.right() - 2, y};
        break;
    }
    }
    const bool vertical = rule.side == T9Side::Left || rule.side == T9Side::Right;
    // An uncut outer side is a single record, found by its name with number 1 and without
    // geometry. Once the side is cut, the piece alongside this pane has to be searched for.
    if (pane.sideKind(rule.side) == kSideOuterFrame) {
        if (rule.splitOuter)
            return findHolding(design, rule.outerKind, a, b, 2, 2);
        return design.m_oLengthList.Lookup(memberName(rule.outerKind, 1));
    }
    // The extra pixel lies at the far end of the member's length: at the bottom for a mullion, at
    // the right for a transom.
    return findHolding(design, rule.memberKind, a, b, vertical ? 2 : 3, vertical ? 3 : 2);
}

// Accepts null, because a side may have no record.
bool isSpecial(const CLengthObject* r) {
    return r && r->m_nKind == kMemberTransom && r->cutEntry().specialTransom() != 0;
}

// Glass records are keyed by the pane's index from zero, not by its pane number; calculateUValue
// looks them up by the same text.
std::string decimal(std::size_t i) {
    return std::to_string(i);
}

} // namespace

std::vector<std::string> linkSidesAndSizes(CT9Object& design, const SystemValues& v) {
    const bool fhlm = design.m_strCutStyle == "FHLM";
    const bool fwlt = design.m_strCutStyle == "FWLT";
    // The order matters: the first two entries reduce the width and the last two the height, and
    // beside[2] and beside[3] are later read as top and bottom.
    const std::array<SideRule, 4> rules = {{
        {T9Side::Left, kMemberOuterLeft, kMemberMullion, fwlt},
        {T9Side::Right, kMemberOuterRight, kMemberMullion, fwlt},
        {T9Side::Top, kMemberOuterTop, kMemberTransom, fhlm},
        {T9Side::Bottom, kMemberOuterBottom, kMemberTransom, fhlm},
    }};
    std::vector<std::string> resizedDoors;
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        Pane pane = design.m_oFrozenPanes[i];
        std::int32_t clearW = pane.nominalWidth();
        std::int32_t clearH = pane.nominalHeight();
        std::array<const CLengthObject*, 4> beside{};
        for (std::size_t k = 0; k < rules.size(); ++k) {
            const SideRule& rule = rules[k];
            const CLengthObject* r = sideRecord(design, std::as_const(design.m_oFrozenPanes)[i], rule);
            beside[k] = r;
            if (!r)
                continue;
            pane.sideLink(rule.side) = r->m_nSequence;
            // A frame member belongs wholly to this pane, while a mullion or transom is shared
            // with the pane beyond it. A nominal width of 1000 between an outer member of 50 and a
            // mullion of 60 leaves 1000 - 50 - 30 = 920.
            const std::int32_t share =
                pane.sideKind(rule.side) == kSideOuterFrame ? r->m_nThickness : r->m_nThickness / 2;
            (k < 2 ? clearW : clearH) -= share;
        }
        pane.clearWidth() = clearW;
        pane.clearHeight() = clearH;

        std::int32_t glassW = clearW;
        std::int32_t glassH = clearH;
        const std::int32_t type = pane.paneType();
        const bool vent = pane.ventFlag() == 1;
        if (vent || type == records::kPaneDummyCasement || type == records::kPaneDummyCasementDummy) {
            // Doubled before it is truncated, so an overlap of 12.5 gives 25, not 24. With a clear
            // width of 920 and a vent width member of 40, the glass width is 920 + 25 - 80 = 865.
            const auto overlap = static_cast<std::int32_t>(2 * v.ventOverlap);
            glassW += overlap - 2 * v.ventWidthThk;
            glassH += overlap - 2 * v.ventHeightThk;
            const auto adj = static_cast<std::int32_t>(v.specialVentOverlapAdj);
            // Added once per special transom, so a vent with one above and one below gains the
            // adjustment twice. The width is not affected.
            if (isSpecial(beside[2]))
                glassH += adj;
            if (isSpecial(beside[3]))
                glassH += adj;
            // Applied on top of the vent deduction above, not instead of it.
            if (type == records::kPaneVentRebateChanger || type == records::kPaneVentRebateChangerDummy) {
                const auto rc = static_cast<std::int32_t>(2 * v.ventRCOverlap);
                glassW += rc - 2 * v.ventRCWidthThk;
                glassH += rc - 2 * v.ventRCHeightThk;
            }
        } else if (type == records::kPaneFixedRebateChanger) {
            const auto rc = static_cast<std::int32_t>(2 * v.fixedRCOverlap);
            glassW += rc - 2 * v.fixedRCWidthThk;
            glassH += rc - 2 * v.fixedRCHeightThk;
        } else if (type == records::kPaneZTransomRebateChanger) {
            // Here the overlap is truncated per side, and only sides on the outer frame count. An
            // overlap of 12.7 and a thickness of 40 give 12 - 40 = -28, so a pane touching both
            // top and bottom loses 56 in height.
            const std::int32_t z = static_cast<std::int32_t>(v.zRCOverlap) - v.zRCWidthThk;
            if (pane.sideKind(T9Side::Top) == kSideOuterFrame)
                glassH += z;
            if (pane.sideKind(T9Side::Bottom) == kSideOuterFrame)
                glassH += z;
        }
        pane.glassWidth() = glassW;
        pane.glassHeight() = glassH;

        // No branch above changes a plain door pane, so its glass size is still the clear size,
        // and the door adds its own overlaps to that: 900 with 8 on each side makes a door 916
        // wide.
        if (!vent && type == records::kPaneDoor) {
            const std::string id = std::to_string(pane.paneNumber());
            for (auto& entry : design.m_oDoorList) {
                CDoorOrderObject& door = *entry.value;
                if (door.m_strDoorNo != id)
                    continue;
                const std::int32_t w = glassW + door.m_nLeftOverlap + door.m_nRightOverlap;
                const std::int32_t h = glassH + door.m_nTopOverlap + door.m_nBottomOverlap;
                // Compared before the new size is stored; afterwards the change could no longer be
                // seen.
                if (w != door.m_nWidth || h != door.m_nHeight)
                    resizedDoors.push_back(entry.key);
                door.m_nWidth = w;
                door.m_nHeight = h;
                break;
            }
        }
    }
    return resizedDoors;
}

namespace {

// The vent flag is tested before the type, so an opening pane gets vent glass whatever its type.
// Without doorsTakeDoorGlass a door pane falls through to the fixed default.
void setPaneGlass(CGlassUpdateObject& g, ConstPane pane, const CT9Object& design,
                  const DocumentLookups& lookups, bool doorsTakeDoorGlass) {
    const std::int32_t type = pane.paneType();
    if (pane.ventFlag() == 1) {
        g.m_nKind = CGlassUpdateObject::kVent;
        g.m_strGlass = design.m_strDefVentGlass;
    } else if (type == records::kPaneDummyCasement || type == records::kPaneDummyCasementDummy) {
        g.m_nKind = CGlassUpdateObject::kDummyCasement;
        g.m_strGlass = design.m_strDefVentGlass;
    } else if (doorsTakeDoorGlass && type == records::kPaneDoor) {
        g.m_nKind = CGlassUpdateObject::kDoor;
        g.m_strGlass.clear();
        std::string doorGlass;
        const std::string id = std::to_string(pane.paneNumber());
        for (const auto& entry : design.m_oDoorList)
            if (entry.value->m_strDoorNo == id) {
                doorGlass = entry.value->m_strGlass;
                break;
            }
        // One door glass, from the first door with this pane's number, serves all the door panes
        // of the record. If no door matches, the lookups are asked with an empty name.
        const std::string label = lookups.GetGlassCategory(doorGlass);
        g.m_strDoorGlass.fill(doorGlass);
        g.m_strDoorLabel.fill(label);
        g.m_dUGlass = lookups.GetGlassUG(doorGlass);
        return;
    } else {
        g.m_nKind = CGlassUpdateObject::kFixed;
        g.m_strGlass = design.m_strDefFixedGlass;
    }
    g.m_strLabel = lookups.GetGlassCategory(g.m_strGlass);
    g.m_dUGlass = lookups.GetGlassUG(g.m_strGlass);
}

} // namespace

void initGlassRecords(CT9Object& design, const DocumentLookups& lookups) {
    // Discards every existing record, including those the user changed; use updateGlassRecords to
    // keep them.
    design.m_oGlassList.RemoveAll();
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        auto g = std::make_unique<CGlassUpdateObject>();
        setPaneGlass(*g, std::as_const(design.m_oFrozenPanes)[i], design, lookups, false);
        design.m_oGlassList.SetAt(decimal(i), std::move(g));
    }
}

void updateGlassRecords(CT9Object& design, const DocumentLookups& lookups) {
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        CGlassUpdateObject* g = design.m_oGlassList.Lookup(decimal(i));
        // Panes added since the records were made get one here. The m_nChanged test below then
        // protects the user's own choice of glass.
        if (!g)
            g = &design.m_oGlassList.SetAt(decimal(i), std::make_unique<CGlassUpdateObject>());
        if (g->m_nChanged == 0)
            setPaneGlass(*g, std::as_const(design.m_oFrozenPanes)[i], design, lookups, true);
    }
}

} // namespace designer
