#include "designer/model/DesignPanes.h"

#include <algorithm>
#include <utility>

#include "designer/model/DesignVocabulary.h"
#include "records/CT9Object.h"

namespace designer {

std::size_t paneCount(const CT9Object& design) {
    return static_cast<std::size_t>(std::clamp<std::int32_t>(
        design.m_nPaneCount, 0, static_cast<std::int32_t>(records::T9PaneTable::kEntries)));
}

std::int32_t frameContact(std::int32_t first, std::int32_t end, std::int32_t lastBound) {
    const bool starts = first == 0;
    const bool ends = end == lastBound;
    if (starts && ends)
        return kTouchesBothFrames;
    if (starts || ends)
        return kTouchesOneFrame;
    return kTouchesNoFrame;
}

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
    return kJunctionNone;
}

} // namespace designer
