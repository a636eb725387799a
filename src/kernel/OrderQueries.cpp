/*
 * Answers two report questions by scanning the records: how many items an order has, and whether
 * the glass beside a transom is fixed. The total is summed in 64 bits over five maps and narrowed
 * once at the end. The transom test searches the design's panes twice, once for each side.
 */
#include "kernel/OrderQueries.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "records/COrderObject.h"
#include "records/CT9Object.h"

namespace kernel {

namespace {

template <class Map> void addQuantities(const Map& map, std::int64_t& total) {
    for (const auto& entry : map)
        total += entry.value->m_nQuantity;
}

bool isFixedGlass(std::int32_t paneType) {
    return paneType == records::kPanePlain || paneType == records::kPaneZTransomRebateChanger;
}

// The side kind for which a side's link is compared with a member number.
constexpr std::int32_t kMemberSide = 2;

// The type of the first pane whose `side` is the member with this number.
std::optional<std::int32_t> paneTypeOnSide(const CT9Object& design, std::int32_t member,
                                           records::T9Side side) {
    // Clamping the stored count keeps the loop inside the pane table, and a negative count
    // searches nothing.
    const std::size_t count = std::clamp<std::int32_t>(
        design.m_nPaneCount, 0, static_cast<std::int32_t>(records::T9PaneTable::kEntries));
    for (std::size_t i = 0; i < count; ++i) {
        const auto pane = design.m_oFrozenPanes[i];
        if (pane.sideKind(side) == kMemberSide && pane.sideLink(side) == member)
            return pane.paneType();
    }
    return std::nullopt;
}

} // namespace

std::int32_t OrderQueries::GetOrderNumOfItems(const COrderObject& order) {
    std::int64_t total = 0;
    addQuantities(order.m_oWindowMap, total);
    addQuantities(order.m_oFoldingDoorMap, total);
    addQuantities(order.m_oSecGlzMap, total);
    addQuantities(order.m_oVerSldrMap, total);
    addQuantities(order.m_oPatioMap, total);
    // Clamping before the cast makes a sum of 3,000,000,000 come out as 2,147,483,647 instead of
    // wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool OrderQueries::CheckTransomeNeighboursForFG(std::int32_t transom, const CT9Object& design) {
    // The pane below the transom has it on its top side.
    const auto below = paneTypeOnSide(design, transom, records::T9Side::Top);
    if (below && !isFixedGlass(*below))
        return false;
    const auto above = paneTypeOnSide(design, transom, records::T9Side::Bottom);
    return above && isFixedGlass(*above);
}

} // namespace kernel
