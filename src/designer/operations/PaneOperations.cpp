/*
 * Switches panes between plain, rebate changer and dummy types, and places or clears the dummy
 * members inside them. A pane's type and its vent flag together decide what an operation may do,
 * so each one reads both before writing. For dummy members, dummyToggle tells whether counts are
 * needed or the members come off, and addDummyMembers asks it again before changing the pane. The
 * pane entries refer to the design's own slots, so assigning a type or position changes the design
 * directly. Member records, side links and glass are left for refreshAfterOperation.
 */
#include "designer/operations/PaneOperations.h"

#include <cmath>

#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CLengthObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

template <class P> bool isVent(P p) {
    return p.ventFlag() == 1;
}

// Zeroes all four slots of both position sets, not just those in use, so that no old position
// remains when a later count is smaller.
void clearDummySlots(Pane p) {
    p.dummyMullionCount() = 0;
    p.dummyTransomCount() = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        p.dummyMullionPos(k) = 0;
        p.dummyTransomPos(k) = 0;
        p.ventDummyMullionPos(k) = 0;
        p.ventDummyTransomPos(k) = 0;
    }
}

// Finds the record through the sequence number in the pane's side link, so the links must be
// current. A side without a matching record counts as 0 thick.
template <class P> std::int32_t recordThickness(const CT9Object& design, P p, records::T9Side side) {
    const CLengthObject* record = findLengthBySequence(design, p.sideLink(side));
    return record ? record->m_nThickness : 0;
}

} // namespace

DummyToggle dummyToggle(const DesignSession& session, std::size_t pane) {
    if (pane >= paneCount(session.design()))
        return DummyToggle::Nothing;
    // This comes before the pane type is looked at, so a system without dummy members also answers
    // NotAllowed for a pane that already has some.
    if (!session.system() || session.system()->m_nAllowDummy == 0)
        return DummyToggle::NotAllowed;
    const ConstPane p = session.design().m_oFrozenPanes[pane];
    const std::int32_t type = p.paneType();
    if (isVent(p)) {
        if (type == records::kPanePlain || type == records::kPaneVentRebateChanger)
            return DummyToggle::AskCounts;
        if (type == records::kPaneVentDummyMembers || type == records::kPaneVentRebateChangerDummy)
            return DummyToggle::Remove;
        return DummyToggle::Nothing;
    }
    if (type == records::kPaneDummyCasement)
        return DummyToggle::AskCounts;
    if (type == records::kPaneDummyCasementDummy)
        return DummyToggle::Remove;
    return DummyToggle::Nothing;
}

// Spreads the members so that the gaps between them and to both glass edges are equal, and returns
// centre lines. For a glass of 1100 and two members 40 thick, each gap is (1100 - 80) / 3 = 340.
// The centres then lie at 340 + 20 = 360 and 680 + 20 + 40 = 740 from the glass edge. The casts
// drop the fraction once, at the end, so rounding does not build up from member to member. A count
// of 0 or more keeps the divisor positive.
DummyPosition dummyPosition(std::int32_t k, std::int32_t count, std::int32_t glassSize, double memberThk,
                            double base, double offset, std::int32_t edge, std::int32_t ventThk) {
    const double spacing = (glassSize - count * memberThk) / (count + 1);
    const double along = (k + 1) * spacing + memberThk / 2 + k * memberThk;
    return {static_cast<std::int32_t>(base + offset + edge + along),
            static_cast<std::int32_t>(ventThk + along)};
}

OperationResult addDummyMembers(DesignSession& session, std::size_t pane, std::int32_t mullions,
                                std::int32_t transoms) {
    OperationResult result;
    // Panes that already hold dummy members are refused too; those have to be removed before new
    // counts are taken.
    if (dummyToggle(session, pane) != DummyToggle::AskCounts)
        return result;
    // Counts out of range are pulled in, not refused, so a negative one becomes 0. With both at 0
    // the pane keeps its type, as a dummy type without members would mean nothing.
    mullions = std::clamp(mullions, 0, kMaxDummyMembers);
    transoms = std::clamp(transoms, 0, kMaxDummyMembers);
    if (mullions == 0 && transoms == 0)
        return result;
    CT9Object& design = session.design();
    Pane p = design.m_oFrozenPanes[pane];
    const SystemValues& v = session.values();
    // Has to be read now, because the pane type is overwritten at the end and the new type depends
    // on this.
    const bool rebateChanger = isVent(p) && p.paneType() == records::kPaneVentRebateChanger;
    double offsetX = v.ventWidthThk - v.ventOverlap;
    double offsetY = v.ventHeightThk - v.ventOverlap;
    // A rebate changer sits between the frame and the vent, so its own thickness less its overlap
    // pushes the glass further in.
    if (rebateChanger) {
        offsetX += v.ventRCWidthThk - v.ventRCOverlap;
        offsetY += v.ventRCHeightThk - v.ventRCOverlap;
    }
    // An outer side's member is wholly this pane's; a mullion or transom is
    // shared with the pane beyond it.
    const auto start = [&](records::T9Side side, std::int32_t pixel, bool horizontal) {
        // For an outer left side 70 thick this gives base 0 and edge 70. For a mullion 80 thick
        // whose line is 600 from the left it gives base 600 and edge 40. An odd thickness is
        // halved downwards.
        const std::int32_t thk = recordThickness(design, p, side);
        if (p.sideKind(side) == kSideOuterFrame)
            return std::pair<double, std::int32_t>(0.0, thk);
        const std::int32_t base =
            horizontal ? session.distanceFromLeft(pixel) : session.distanceFromTop(pixel);
        return std::pair<double, std::int32_t>(base, thk / 2);
    };
    const auto [baseX, edgeX] = start(records::T9Side::Left, p.left(), true);
    const auto [baseY, edgeY] = start(records::T9Side::Top, p.top(), false);
    // Cleared before the new counts and positions are written, since doing it later would wipe
    // them.
    clearDummySlots(p);
    p.dummyMullionCount() = mullions;
    p.dummyTransomCount() = transoms;
    for (std::int32_t k = 0; k < mullions; ++k) {
        const auto pos =
            dummyPosition(k, mullions, p.glassWidth(), v.mullionThk, baseX, offsetX, edgeX, v.ventWidthThk);
        p.dummyMullionPos(static_cast<std::size_t>(k)) = pos.fromWindow;
        p.ventDummyMullionPos(static_cast<std::size_t>(k)) = pos.withinVent;
    }
    for (std::int32_t k = 0; k < transoms; ++k) {
        const auto pos =
            dummyPosition(k, transoms, p.glassHeight(), v.transomThk, baseY, offsetY, edgeY, v.ventHeightThk);
        p.dummyTransomPos(static_cast<std::size_t>(k)) = pos.fromWindow;
        p.ventDummyTransomPos(static_cast<std::size_t>(k)) = pos.withinVent;
    }
    if (!isVent(p))
        p.paneType() = records::kPaneDummyCasementDummy;
    else
        p.paneType() = rebateChanger ? records::kPaneVentRebateChangerDummy : records::kPaneVentDummyMembers;
    result.changed = true;
    return result;
}

OperationResult removeDummyMembers(CT9Object& design, std::size_t pane) {
    OperationResult result;
    if (pane >= paneCount(design))
        return result;
    Pane p = design.m_oFrozenPanes[pane];
    // Each dummy type goes back to the type it was made from, so a rebate changer survives the
    // removal. Other types return before the slots are touched.
    switch (p.paneType()) {
    case records::kPaneVentDummyMembers:
        p.paneType() = records::kPanePlain;
        break;
    case records::kPaneVentRebateChangerDummy:
        p.paneType() = records::kPaneVentRebateChanger;
        break;
    case records::kPaneDummyCasementDummy:
        p.paneType() = records::kPaneDummyCasement;
        break;
    default:
        return result;
    }
    clearDummySlots(p);
    result.changed = true;
    return result;
}

// Toggles the rebate changer on one pane. Changed is set up front and taken back in the branches
// that leave the type alone.
OperationResult singleRebateChanger(CT9Object& design, std::size_t pane) {
    OperationResult result;
    if (pane >= paneCount(design))
        return result;
    Pane p = design.m_oFrozenPanes[pane];
    std::int32_t& type = p.paneType();
    result.changed = true;
    if (!isVent(p)) {
        // A dummy casement is replaced by the rebate changer, and switching that off again gives a
        // plain pane, not the casement.
        if (type == records::kPanePlain || type == records::kPaneDummyCasement)
            type = records::kPaneFixedRebateChanger;
        else if (type == records::kPaneFixedRebateChanger)
            type = records::kPanePlain;
        else
            result.changed = false;
        return result;
    }
    if (type == records::kPanePlain) {
        type = records::kPaneVentRebateChanger;
    } else if (type == records::kPaneVentRebateChanger) {
        type = records::kPanePlain;
    } else {
        result.changed = false;
        // The message depends on what the click would have done: insert a rebate changer on a vent
        // without one, or remove the one it has.
        if (type == records::kPaneVentDummyMembers)
            result.message = kRemoveDummyBeforeInsertingRC;
        else if (type == records::kPaneVentRebateChangerDummy)
            result.message = kRemoveDummyBeforeRemovingRC;
    }
    return result;
}

// Works in two passes, so that a refusal found at the last vent cannot leave earlier panes already
// switched. The second pass toggles pane by pane: with a fixed pane clicked, a plain fixed pane
// gains a rebate changer while one that has it loses it.
OperationResult multipleRebateChanger(CT9Object& design, std::size_t clickedPane) {
    OperationResult result;
    const std::size_t n = paneCount(design);
    if (clickedPane >= n)
        return result;
    const bool fromVent = isVent(design.m_oFrozenPanes[clickedPane]);
    // A vent with dummy members refuses before anything changes.
    for (std::size_t i = 0; i < n; ++i) {
        const ConstPane p = std::as_const(design).m_oFrozenPanes[i];
        if (!isVent(p))
            continue;
        if (p.paneType() == records::kPaneVentRebateChangerDummy) {
            result.message = kRemoveDummyBeforeRemovingRC;
            return result;
        }
        // Matters just for a click on a vent, because a click on a fixed pane adds no rebate
        // changers to vents.
        if (fromVent && p.paneType() == records::kPaneVentDummyMembers) {
            result.message = kRemoveDummyBeforeInsertingRC;
            return result;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        Pane p = design.m_oFrozenPanes[i];
        std::int32_t& type = p.paneType();
        const std::int32_t before = type;
        if (!isVent(p)) {
            // A click on a fixed pane adds rebate changers to fixed panes, and a click on a vent
            // adds them to vents. The other kind loses those it has, and a vent click also turns
            // dummy casements plain.
            if (!fromVent && (type == records::kPanePlain || type == records::kPaneDummyCasement))
                type = records::kPaneFixedRebateChanger;
            else if (type == records::kPaneFixedRebateChanger)
                type = records::kPanePlain;
            else if (fromVent && type == records::kPaneDummyCasement)
                type = records::kPanePlain;
        } else if (type == records::kPaneVentRebateChanger) {
            type = records::kPanePlain;
        } else if (fromVent && type == records::kPanePlain) {
            type = records::kPaneVentRebateChanger;
        }
        result.changed = result.changed || before != type;
    }
    return result;
}

OperationResult singleDummyCasement(CT9Object& design, std::size_t pane) {
    OperationResult result;
    if (pane >= paneCount(design))
        return result;
    Pane p = design.m_oFrozenPanes[pane];
    if (isVent(p))
        return result;
    std::int32_t& type = p.paneType();
    result.changed = true;
    if (type == records::kPanePlain || type == records::kPaneFixedRebateChanger) {
        type = records::kPaneDummyCasement;
    } else if (type == records::kPaneDummyCasement) {
        type = records::kPanePlain;
    } else if (type == records::kPaneDummyCasementDummy) {
        // The members go together with the casement, so their slots are cleared as well.
        type = records::kPanePlain;
        clearDummySlots(p);
    } else {
        result.changed = false;
    }
    return result;
}

OperationResult multipleDummyCasement(CT9Object& design) {
    OperationResult result;
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        Pane p = design.m_oFrozenPanes[i];
        std::int32_t& type = p.paneType();
        const std::int32_t before = type;
        if (isVent(p)) {
            // Vents lose the rebate changer but keep dummy members: type 3 becomes 1 and type 2
            // becomes 0.
            if (type == records::kPaneVentRebateChanger)
                type = records::kPanePlain;
            else if (type == records::kPaneVentRebateChangerDummy)
                type = records::kPaneVentDummyMembers;
        } else if (type == records::kPanePlain || type == records::kPaneFixedRebateChanger) {
            type = records::kPaneDummyCasement;
        } else if (type == records::kPaneDummyCasementDummy) {
            type = records::kPanePlain;
            clearDummySlots(p);
        } else if (type != records::kPaneDoor && type != records::kPaneBrickWork) {
            // Brick work keeps its type: its member records were cut for it
            // and only brick work off gives them back.
            type = records::kPanePlain;
        }
        // Compared with the type before the branches, so a design in which no pane was switched
        // reports no change.
        result.changed = result.changed || before != type;
    }
    return result;
}

void refreshAfterOperation(DesignSession& session) {
    // The side links refer to member records by sequence, so the records are brought up to date
    // before the sides are linked.
    session.updateTMLengthObject();
    session.linkSides();
    session.updateGlass();
}

} // namespace designer
