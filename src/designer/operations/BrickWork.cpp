/*
 * Turns a pane on the bottom outer of an "FHLM" design into brick work and back again, by
 * rewriting the length records around it. brickWorkAction decides what is possible, and both
 * operations ask it first, so a refused call leaves the design as it was. Switching on zeroes or
 * shortens lengths and sets a brick work flag on the cut entries of the top and side records.
 * Switching off reads the side flags to know which to lengthen again, so flag and length must
 * change together.
 */
#include "designer/operations/BrickWork.h"

#include <cstdlib>
#include <optional>

#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "platform/text/Format.h"
#include "records/CLengthObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

using records::T9Side;

// The flag a shortened piece carries: an outer side, or the mullion shared
// with the brick work beside.
constexpr std::int32_t kBrickOuter = 2;
constexpr std::int32_t kBrickShared = 1;

// Panes on either side of a mullion link to the same sequence number, so they get the same record
// here and a change made for one pane shows for the other. Null when no record has that number.
template <class P> CLengthObject* record(CT9Object& design, P p, T9Side side) {
    for (auto& entry : design.m_oLengthList)
        if (entry.value->m_nSequence == p.sideLink(side))
            return entry.value.get();
    return nullptr;
}

// A side without a record counts as thickness 0, so the width sums below still work.
template <class P> std::int32_t thickness(CT9Object& design, P p, T9Side side) {
    const CLengthObject* r = record(design, p, side);
    return r ? r->m_nThickness : 0;
}

ConstPane view(const CT9Object& design, std::size_t i) {
    return design.m_oFrozenPanes[i];
}

template <class P> bool outer(P p, T9Side side) {
    return p.sideKind(side) == kSideOuterFrame;
}

// Replaces the whole list with clones, so later edits to this member's lines leave the source list
// alone. The count travels with the list.
void copyMaterials(CLengthObject& to, const platform::RecordMap<COrderMaterialObject>& from,
                   std::int32_t count) {
    to.m_oMaterialList.RemoveAll();
    for (const auto& entry : from)
        to.m_oMaterialList.SetAt(entry.key, std::make_unique<COrderMaterialObject>(*entry.value));
    to.m_nSystemCount = count;
}

// The panes across the mullion on `side` of pane `index` (sharing its
// record).
std::vector<std::size_t> across(const CT9Object& design, std::size_t index, T9Side side) {
    std::vector<std::size_t> out;
    const ConstPane p = view(design, index);
    // Meant for Left and Right only: a pane lies across when its opposite side links to the same
    // record. A long mullion can have several such panes, one above the other.
    const T9Side opposite = side == T9Side::Left ? T9Side::Right : T9Side::Left;
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i)
        if (i != index && view(design, i).sideLink(opposite) == p.sideLink(side))
            out.push_back(i);
    return out;
}

// Brick work beside pane `index` on `side`, at the same height.
bool brickBeside(const CT9Object& design, std::size_t index, T9Side side) {
    const ConstPane p = view(design, index);
    for (const std::size_t i : across(design, index, side)) {
        const ConstPane q = view(design, i);
        if (q.paneType() == records::kPaneBrickWork && q.top() == p.top() && q.bottom() == p.bottom())
            return true;
    }
    return false;
}

// Moves the shown widths by half the mullion: with sign 1 the panes across gain it and the brick
// work pane loses it, with -1 the reverse. For an 80 mullion between two 600 panes, 1 gives 640
// across and 560 for the brick work. Without a mullion nothing moves.
void growNeighbours(CT9Object& design, std::size_t index, std::optional<T9Side> side, std::int32_t sign) {
    if (!side)
        return;
    Pane p = design.m_oFrozenPanes[index];
    const std::int32_t half = thickness(design, p, *side) / 2;
    const auto shift = [&](Pane q, std::int32_t by) {
        // A stored 0 stands for the nominal width, so it is filled in before the shift. A result
        // within 2 of nominal goes back to 0, which lets switching on and off end where it began.
        std::int32_t& w = q.brickNeighbourWidth();
        if (w == 0)
            w = q.nominalWidth();
        w += by;
        if (std::abs(w - q.nominalWidth()) <= 2)
            w = 0;
    };
    for (const std::size_t i : across(design, index, *side))
        if (view(design, i).paneType() != records::kPaneBrickWork)
            shift(design.m_oFrozenPanes[i], sign * half);
    shift(p, -sign * half);
}

} // namespace

BrickWorkAction brickWorkAction(const CT9Object& design, std::size_t pane) {
    if (pane >= paneCount(design) || design.m_strCutStyle != "FHLM")
        return BrickWorkAction::NotPossible;
    const ConstPane p = view(design, pane);
    if (p.ventFlag() == 1 || !outer(p, T9Side::Bottom))
        return BrickWorkAction::NotPossible;
    if (p.paneType() == records::kPanePlain)
        return BrickWorkAction::AskWidth;
    if (p.paneType() == records::kPaneBrickWork)
        return BrickWorkAction::TurnOff;
    return BrickWorkAction::NotPossible;
}

OperationResult brickWorkOn(DesignSession& session, std::size_t pane, std::int32_t requestedWidth) {
    OperationResult result;
    CT9Object& design = session.design();
    if (brickWorkAction(design, pane) != BrickWorkAction::AskWidth)
        return result;
    Pane p = design.m_oFrozenPanes[pane];
    const bool left = outer(p, T9Side::Left);
    const bool right = outer(p, T9Side::Right);
    // The side record that is shortened and the mullion whose far panes see
    // the brick work.
    std::vector<std::pair<T9Side, std::int32_t>> shortened;
    std::optional<T9Side> mullion;
    // Exactly one outer side: the width is set by the mullion opposite. Nominal 1000 with an 80
    // mullion gives 960, so a request for 950 is refused with a difference of 10, before anything
    // is written.
    if (left != right) {
        mullion = left ? T9Side::Right : T9Side::Left;
        const std::int32_t calculated = p.nominalWidth() - thickness(design, p, *mullion) / 2;
        if (calculated != requestedWidth) {
            result.message = platform::Format(
                "Required Brick Work is %d\n\nBrick Work calculated is %d\n\nPlease change the mullion by %d "
                "accordingly.!!!",
                requestedWidth, calculated, std::abs(requestedWidth - calculated));
            return result;
        }
        shortened.emplace_back(left ? T9Side::Left : T9Side::Right, kBrickOuter);
    } else if (left) {
        // Outer on both sides: there is no mullion to move, so the requested width is not checked
        // and no neighbour grows.
        shortened = {{T9Side::Left, kBrickOuter}, {T9Side::Right, kBrickOuter}};
    } else if (brickBeside(design, pane, T9Side::Left)) {
        result.message = kBrickWorkFromLeft;
        shortened.emplace_back(T9Side::Left, kBrickShared);
        mullion = T9Side::Right;
    } else if (brickBeside(design, pane, T9Side::Right)) {
        result.message = kBrickWorkFromRight;
        shortened.emplace_back(T9Side::Right, kBrickShared);
        mullion = T9Side::Left;
    } else {
        result.message = kBrickWorkNotPossible;
        return result;
    }
    CLengthObject* bottom = record(design, p, T9Side::Bottom);
    const std::int32_t bottomThk = bottom ? bottom->m_nThickness : 0;
    // Only m_nLength is cleared; the cut entry keeps its own length, from which brickWorkOff
    // restores the piece.
    if (bottom)
        bottom->m_nLength = 0;
    if (CLengthObject* top = record(design, p, T9Side::Top)) {
        if (const CSystemObject* s = session.system())
            copyMaterials(*top, s->m_oInLenWList_OutPage, s->m_nInLenWCtr_OutPage);
        top->cutEntry().brickWork() = kBrickOuter;
    }
    for (const auto& [side, flag] : shortened)
        if (CLengthObject* r = record(design, p, side)) {
            // The side loses the pane's clear height and the bottom piece's thickness, e.g. 900 +
            // 70 = 970. brickWorkOff adds the same sum back, so both must compute it alike.
            r->m_nLength -= p.clearHeight() + bottomThk;
            r->cutEntry().brickWork() = flag;
        }
    p.paneType() = records::kPaneBrickWork;
    growNeighbours(design, pane, mullion, 1);
    result.changed = true;
    return result;
}

OperationResult brickWorkOff(DesignSession& session, std::size_t pane) {
    OperationResult result;
    CT9Object& design = session.design();
    if (brickWorkAction(design, pane) != BrickWorkAction::TurnOff)
        return result;
    Pane p = design.m_oFrozenPanes[pane];
    CLengthObject* bottom = record(design, p, T9Side::Bottom);
    const std::int32_t bottomThk = bottom ? bottom->m_nThickness : 0;
    if (bottom)
        bottom->m_nLength = bottom->cutEntry().length();
    std::optional<T9Side> mullion;
    // A flagged side was shortened and gets its length back. An unflagged side that is not outer
    // is the mullion whose neighbours were widened, so it is the one handed to growNeighbours.
    for (const T9Side side : {T9Side::Left, T9Side::Right}) {
        CLengthObject* r = record(design, p, side);
        if (!r)
            continue;
        if (r->cutEntry().brickWork() != 0) {
            r->m_nLength += p.clearHeight() + bottomThk;
            r->cutEntry().brickWork() = 0;
        } else if (!outer(p, side)) {
            mullion = side;
        }
    }
    if (CLengthObject* top = record(design, p, T9Side::Top)) {
        top->cutEntry().brickWork() = 0;
        // A transom above takes the system's transom materials again; an
        // outer top had the outer materials all along.
        if (const CSystemObject* s = session.system(); s && top->m_nKind == CLengthObject::kTransom)
            copyMaterials(*top, s->m_oInLenList_TrnPage, s->m_nInLenCtr_TrnPage);
    }
    p.paneType() = records::kPanePlain;
    growNeighbours(design, pane, mullion, -1);
    result.changed = true;
    return result;
}

} // namespace designer
