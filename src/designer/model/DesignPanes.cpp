/*
 * Derives the rectangular panes of a design from its grid of mullion and transom segments and
 * keeps them in two tables that share one count, m_nPaneCount. findBoundPanes fills the bound
 * table in library-frame coordinates, placeFrozenPanes copies the entries to the frozen table with
 * drawing coordinates and sizes, and finishFrozenPanes then settles numbers and opening types.
 * That order matters, as each step reads what the one before it wrote. The pane-type rules and
 * paneHolding work on the frozen table, while the class and junction functions only map pane state
 * to codes.
 */
#include "designer/model/DesignPanes.h"

#include <algorithm>
#include <utility>

#include "designer/model/DesignGrid.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CT9Object.h"

namespace designer {

// Clamped while still signed: a count of -1 gives 0, where a direct cast to size_t would give a
// huge number. The loops over both pane tables rely on this bound.
std::size_t paneCount(const CT9Object& design) {
    return static_cast<std::size_t>(std::clamp<std::int32_t>(
        design.m_nPaneCount, 0, static_cast<std::int32_t>(records::T9PaneTable::kEntries)));
}

std::size_t dummyMullionCount(ConstPane pane) {
    return static_cast<std::size_t>(std::clamp<std::int32_t>(pane.dummyMullionCount(), 0, kMaxDummyMembers));
}

std::size_t dummyTransomCount(ConstPane pane) {
    return static_cast<std::size_t>(std::clamp<std::int32_t>(pane.dummyTransomCount(), 0, kMaxDummyMembers));
}

// With two mullion lines the last bound is 3: the span 0 to 3 touches both frames, 0 to 1 or 2 to
// 3 touches one, and 1 to 2 none.
std::int32_t frameContact(std::int32_t first, std::int32_t end, std::int32_t lastBound) {
    const bool starts = first == 0;
    const bool ends = end == lastBound;
    if (starts && ends)
        return kTouchesBothFrames;
    if (starts || ends)
        return kTouchesOneFrame;
    return kTouchesNoFrame;
}

// Compares the span by exact equality with 0 and the last bound, so the span must be set and lie
// inside the grid beforehand. A columnEnd past lastColumn would count as a side on a member, which
// is why placeFrozenPanes clamps first.
void setFrameRelations(Pane pane, std::int32_t mullionLines, std::int32_t transomLines) {
    const std::int32_t lastColumn = mullionLines + 1;
    const std::int32_t lastRow = transomLines + 1;
    pane.horizontalContact() = frameContact(pane.firstColumn(), pane.columnEnd(), lastColumn);
    pane.verticalContact() = frameContact(pane.firstRow(), pane.rowEnd(), lastRow);
    const auto kind = [](bool outer) { return outer ? kSideOuterFrame : kSideMember; };
    pane.sideKind(records::T9Side::Left) = kind(pane.firstColumn() == 0);
    pane.sideKind(records::T9Side::Right) = kind(pane.columnEnd() == lastColumn);
    pane.sideKind(records::T9Side::Top) = kind(pane.firstRow() == 0);
    pane.sideKind(records::T9Side::Bottom) = kind(pane.rowEnd() == lastRow);
}

void numberPanes(CT9Object& design) {
    std::int32_t vents = 0;
    std::int32_t fixed = 0;
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        auto pane = design.m_oFrozenPanes[i];
        // The two counters run apart, so vent, fixed, vent get 1, 1, 2. A number alone does not
        // identify a pane; findPane needs the vent flag as well.
        pane.paneNumber() = pane.ventFlag() == 1 ? ++vents : ++fixed;
    }
}

std::optional<std::size_t> findPane(const CT9Object& design, bool vent, std::int32_t number) {
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        const auto pane = design.m_oFrozenPanes[i];
        if ((pane.ventFlag() == 1) == vent && pane.paneNumber() == number)
            return i;
    }
    return std::nullopt;
}

PaneClass paneClass(ConstPane pane) {
    const std::int32_t type = pane.paneType();
    // The vent flag is looked at before the type, so a vent can only end as VRC or V; the type
    // tests further down apply to the other panes alone.
    if (pane.ventFlag() == 1)
        return (type == records::kPaneVentRebateChanger || type == records::kPaneVentRebateChangerDummy)
                   ? PaneClass::VRC
                   : PaneClass::V;
    if (type == records::kPaneDummyCasement || type == records::kPaneDummyCasementDummy)
        return PaneClass::V;
    if (type == records::kPaneFixedRebateChanger || type == records::kPaneZTransomRebateChanger)
        return PaneClass::FRC;
    return PaneClass::F;
}

std::int32_t outerJunctionCode(std::optional<PaneClass> pane) {
    if (!pane)
        return kJunctionNone;
    switch (*pane) {
    case PaneClass::F:
        return kJunctionOF;
    case PaneClass::V:
        return kJunctionOV;
    case PaneClass::FRC:
        return kJunctionORC;
    case PaneClass::VRC:
        return kJunctionOVRC;
    }
    return kJunctionNone;
}

std::int32_t memberJunctionCode(std::optional<PaneClass> a, std::optional<PaneClass> b, JunctionUse use) {
    if (!a || !b)
        return kJunctionNone;
    // Order the pair so that each combination is looked at once.
    PaneClass x = *a;
    PaneClass y = *b;
    // Relies on the enumerator order F, V, FRC, VRC: VRC beside F is turned into F, VRC. The tests
    // below name the lower class first, so reordering PaneClass would make pairs miss their code.
    if (static_cast<int>(x) > static_cast<int>(y))
        std::swap(x, y);
    using enum PaneClass;
    if (x == F && y == F)
        return kJunctionFMF;
    if (x == F && y == V)
        return kJunctionFMV;
    if (x == V && y == V)
        return kJunctionVMV;
    if (x == F && y == VRC)
        return kJunctionFMVRC;
    if (x == V && y == FRC)
        return kJunctionVMFRC;
    if (x == FRC && y == FRC)
        return kJunctionFRCMFRC;
    if (x == VRC && y == VRC)
        return kJunctionVRCMVRC;
    if (x == F && y == FRC)
        return use == JunctionUse::UValue ? kJunctionFMRC : kJunctionNone;
    // V beside VRC and FRC beside VRC end here, whatever the use.
    return kJunctionNone;
}

namespace {

// Hands out the entry by value, yet the callback's writes reach the table, because an entry refers
// to the table's own slots.
template <class Fn> void forEachFrozen(CT9Object& design, Fn fn) {
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i)
        fn(design.m_oFrozenPanes[i]);
}

bool isVent(Pane pane) {
    return pane.ventFlag() == 1;
}

} // namespace

void findBoundPanes(CT9Object& design) {
    const GridCounts grid = gridCounts(design);
    const std::int32_t M = grid.mullions;
    const std::int32_t T = grid.transoms;
    const auto mullionOn = [&](std::int32_t line, std::int32_t row) {
        return mullionSegmentOn(design, line, row);
    };
    const auto transomOn = [&](std::int32_t line, std::int32_t column) {
        return transomSegmentOn(design, line, column);
    };
    // Only the span and the rectangle are written below, so the vent flag, type and opening type
    // of a new pane come from the cleared entry.
    design.m_oBoundPanes.clear();
    std::size_t count = 0;
    for (std::int32_t r = 0; r <= T; ++r)
        for (std::int32_t c = 0; c <= M; ++c) {
            // A cell without a member on its left or above it belongs to a pane already started.
            // With one mullion line and no transoms, cell 1 starts a pane only if the mullion is
            // on; if it is off, the pane of cell 0 runs on to column end 2.
            if ((c != 0 && !mullionOn(c, r)) || (r != 0 && !transomOn(r, c)))
                continue;
            // This leaves the current row only, but count stays at the limit, so the remaining
            // rows add nothing either.
            if (count >= records::T9PaneTable::kEntries)
                break;
            std::int32_t right = c + 1;
            while (right <= M && !mullionOn(right, r))
                ++right;
            std::int32_t bottom = r + 1;
            while (bottom <= T && !transomOn(bottom, c))
                ++bottom;
            auto pane = design.m_oBoundPanes[count++];
            pane.firstColumn() = c;
            pane.columnEnd() = right;
            pane.firstRow() = r;
            pane.rowEnd() = bottom;
            const auto mullionX = [&](std::int32_t line) {
                return design.m_oMullionSegments[*mullionSegmentIndex(M, T, line, r)].x1();
            };
            const auto transomY = [&](std::int32_t line) {
                return design.m_oTransomSegments[*transomSegmentIndex(M, T, line, c)].y1();
            };
            // Edges on the frame take the frame's coordinate, and inner edges that of the member
            // segment in the pane's first row or first column.
            pane.left() = c == 0 ? design.m_rcLibFrame.left() : mullionX(c);
            pane.right() = right == M + 1 ? design.m_rcLibFrame.right() : mullionX(right);
            pane.top() = r == 0 ? design.m_rcLibFrame.top() : transomY(r);
            pane.bottom() = bottom == T + 1 ? design.m_rcLibFrame.bottom() : transomY(bottom);
        }
    design.m_nPaneCount = static_cast<std::int32_t>(count);
}

bool anyBoundVent(const CT9Object& design) {
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i)
        if (design.m_oBoundPanes[i].ventFlag() == 1)
            return true;
    return false;
}

// Expects findBoundPanes to have set the pane count, and working tables laid out for the same M
// and T as the design's grid, since they are read with the same segment index.
void placeFrozenPanes(CT9Object& design, const records::T9SegmentTable& workMullions,
                      const records::T9SegmentTable& workTransoms, std::int32_t effectiveWidth,
                      std::int32_t effectiveHeightNoCill) {
    const GridCounts grid = gridCounts(design);
    const std::int32_t M = grid.mullions;
    const std::int32_t T = grid.transoms;
    const records::T9Rect& frame = design.m_rcFrame;
    const double colMm = effectiveWidth / static_cast<double>(M + 1);
    const double rowMm = effectiveHeightNoCill / static_cast<double>(T + 1);
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        const auto from = design.m_oBoundPanes.entrySlots(i);
        auto to = design.m_oFrozenPanes.entrySlots(i);
        // Copies the whole entry first, so the vent flag, type, opening type and dummy members
        // carry over; the lines below then replace the geometry. Running this again therefore
        // discards earlier changes to the frozen panes.
        std::copy(from.begin(), from.end(), to.begin());
        Pane pane = design.m_oFrozenPanes[i];
        // The start is clamped before the end, because the end's lower limit is the clamped start
        // plus one. With M = 2, a span 5 to 9 becomes 2 to 3, so a pane keeps at least one column
        // and its inner edges name existing lines.
        pane.firstColumn() = std::clamp(pane.firstColumn(), 0, M);
        pane.columnEnd() = std::clamp(pane.columnEnd(), pane.firstColumn() + 1, M + 1);
        pane.firstRow() = std::clamp(pane.firstRow(), 0, T);
        pane.rowEnd() = std::clamp(pane.rowEnd(), pane.firstRow() + 1, T + 1);
        const std::int32_t c1 = pane.firstColumn();
        const std::int32_t c2 = pane.columnEnd();
        const std::int32_t r1 = pane.firstRow();
        const std::int32_t r2 = pane.rowEnd();
        const auto mullionX = [&](std::int32_t line) {
            return workMullions[*mullionSegmentIndex(M, T, line, r1)].x1();
        };
        const auto transomY = [&](std::int32_t line) {
            return workTransoms[*transomSegmentIndex(M, T, line, c1)].y1();
        };
        pane.left() = c1 == 0 ? frame.left() : mullionX(c1);
        pane.right() = c2 == M + 1 ? frame.right() : mullionX(c2);
        pane.top() = r1 == 0 ? frame.top() : transomY(r1);
        pane.bottom() = r2 == T + 1 ? frame.bottom() : transomY(r2);
        // The share is kept as a double and cut to whole millimetres only here. For a width of
        // 1000 and M = 2, a one-column pane gets 333 and a two-column pane 666, so nominal sizes
        // need not add up to the full width.
        pane.nominalWidth() = static_cast<std::int32_t>(colMm * (c2 - c1));
        pane.nominalHeight() = static_cast<std::int32_t>(rowMm * (r2 - r1));
        setFrameRelations(pane, M, T);
    }
}

// Not repeatable for tilt and turn or pivot: 4 gives 5, and 5 gives 4 again. Apply it once to each
// freshly copied pane.
std::int32_t normalisedOpeningType(std::int32_t openingType, std::int32_t casementType) {
    // 9 has no meaning of its own: it is read as 0 before the casement
    // type's rule applies.
    const std::int32_t type = openingType == 9 ? 0 : openingType;
    switch (casementType) {
    case kTiltAndTurn:
        return type == kOpenTiltTurnLeft ? kOpenTiltTurnRight : kOpenTiltTurnLeft;
    case kPivot:
        return type == kOpenPivotHorizontal ? kOpenPivotVertical : kOpenPivotHorizontal;
    case kTopSwing:
        return kOpenTopSwing;
    default:
        // The second modulo brings negative types into 0 to 3: -1 gives -1 + 4 = 3. A stored 9
        // would give 1 here had it not been read as 0 above.
        return ((type % 4) + 4) % 4;
    }
}

void finishFrozenPanes(CT9Object& design, bool verticalSlider) {
    if (design.m_nCasementType == kPivot)
        ventsTakeRebateChanger(design);
    numberPanes(design);
    forEachFrozen(design, [&](Pane pane) {
        if (isVent(pane))
            pane.openingType() = normalisedOpeningType(pane.openingType(), design.m_nCasementType);
    });
    // Has to come after the normalising, which would reduce the slider type 10 to 10 % 4 = 2 under
    // a plain casement type.
    if (verticalSlider)
        forEachFrozen(design, [](Pane pane) {
            pane.openingType() = isVent(pane) ? kOpenSliderSash : kOpenSliderFixedSash;
        });
}

// Overwrites types 1 and 3 as well, and removeVentDummyMembers looks for just those types, so it
// passes over a vent once this has run.
void ventsTakeRebateChanger(CT9Object& design) {
    forEachFrozen(design, [](Pane pane) {
        if (isVent(pane))
            pane.paneType() = records::kPaneVentRebateChanger;
    });
}

void plainVentsTakeRebateChanger(CT9Object& design) {
    forEachFrozen(design, [](Pane pane) {
        if (isVent(pane) && pane.paneType() == records::kPanePlain)
            pane.paneType() = records::kPaneVentRebateChanger;
    });
}

// Works as a toggle: a plain pane becomes a dummy casement, and a second call makes it plain
// again, since type 4 falls into the last branch.
void fixedPanesBecomeDummyCasements(CT9Object& design) {
    forEachFrozen(design, [](Pane pane) {
        if (isVent(pane))
            return;
        const std::int32_t type = pane.paneType();
        if (type == records::kPanePlain || type == records::kPaneFixedRebateChanger)
            pane.paneType() = records::kPaneDummyCasement;
        else if (type != records::kPaneDoor)
            pane.paneType() = records::kPanePlain;
    });
}

void fixedPanesTakeRebateChanger(CT9Object& design) {
    forEachFrozen(design, [](Pane pane) {
        if (!isVent(pane))
            pane.paneType() = records::kPaneFixedRebateChanger;
    });
}

// Vents of other types return before the clearing, so their dummy slots are left as they are.
void removeVentDummyMembers(CT9Object& design) {
    forEachFrozen(design, [](Pane pane) {
        if (!isVent(pane))
            return;
        if (pane.paneType() == records::kPaneVentDummyMembers)
            pane.paneType() = records::kPanePlain;
        else if (pane.paneType() == records::kPaneVentRebateChangerDummy)
            pane.paneType() = records::kPaneVentRebateChanger;
        else
            return;
        pane.dummyMullionCount() = 0;
        pane.dummyTransomCount() = 0;
        // Clears all four slots of each position list rather than the counted ones, so no old
        // position stays behind a count of 0.
        for (std::size_t k = 0; k < 4; ++k) {
            pane.dummyMullionPos(k) = 0;
            pane.dummyTransomPos(k) = 0;
            pane.ventDummyMullionPos(k) = 0;
            pane.ventDummyTransomPos(k) = 0;
        }
    });
}

// Each point is tested by itself, so their order does not matter, but one pane must hold both.
// Grown rectangles of neighbours overlap: with panes 0 to 100 and 100 to 200 and grow 1, x = 101
// lies in both and the earlier entry wins. Passing the result plus one as `from` finds the next.
std::optional<std::size_t> paneHolding(const CT9Object& design, std::int32_t x1, std::int32_t y1,
                                       std::int32_t x2, std::int32_t y2, std::int32_t grow,
                                       std::size_t from) {
    const std::size_t n = paneCount(design);
    const auto holds = [&](ConstPane p, std::int32_t x, std::int32_t y) {
        return x >= p.left() - grow && x <= p.right() + grow && y >= p.top() - grow && y <= p.bottom() + grow;
    };
    for (std::size_t i = from; i < n; ++i) {
        const ConstPane p = design.m_oFrozenPanes[i];
        if (holds(p, x1, y1) && holds(p, x2, y2))
            return i;
    }
    return std::nullopt;
}

} // namespace designer
