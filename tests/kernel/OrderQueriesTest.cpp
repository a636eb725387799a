#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kernel/OrderQueries.h"
#include "records/COrderObject.h"
#include "records/CT9Object.h"

using kernel::OrderQueries;
using records::T9Side;

namespace {

template <class T, class Map> T& addItem(Map& map, std::int32_t quantity) {
    auto item = std::make_unique<T>();
    item->m_nQuantity = quantity;
    return map.SetAt(std::to_string(map.size() + 1), std::move(item));
}

// A pane of the frozen table with `side` on member `member` (kind 2).
void addPane(CT9Object& design, std::int32_t paneType, T9Side side, std::int32_t member,
             std::int32_t kind = 2) {
    auto pane = design.m_oFrozenPanes[static_cast<std::size_t>(design.m_nPaneCount)];
    pane.paneType() = paneType;
    pane.sideKind(side) = kind;
    pane.sideLink(side) = member;
    ++design.m_nPaneCount;
}

} // namespace

TEST(OrderQueries, NumberOfItemsAddsEveryItemsQuantity) {
    COrderObject order;
    EXPECT_EQ(OrderQueries::GetOrderNumOfItems(order), 0);
    CT9Object& design = addItem<CT9Object>(order.m_oWindowMap, 3);
    addItem<CT9Object>(order.m_oWindowMap, 3);
    addItem<CFoldingDoorOrderObject>(order.m_oFoldingDoorMap, 2);
    EXPECT_EQ(OrderQueries::GetOrderNumOfItems(order), 8);
    // A door set into a design is part of its design.
    auto door = std::make_unique<CDoorOrderObject>();
    door->m_nQuantity = 5;
    design.m_oDoorList.SetAt("1", std::move(door));
    EXPECT_EQ(OrderQueries::GetOrderNumOfItems(order), 8);
    addItem<CSecGlzOrderObject>(order.m_oSecGlzMap, 10);
    addItem<CVerSldrOrderObject>(order.m_oVerSldrMap, 100);
    addItem<CPatioOrderObject>(order.m_oPatioMap, 1000);
    EXPECT_EQ(OrderQueries::GetOrderNumOfItems(order), 1118);
}

TEST(OrderQueries, NumberOfItemsStopsAtTheThirtyTwoBitLimit) {
    COrderObject order;
    addItem<CFoldingDoorOrderObject>(order.m_oFoldingDoorMap, std::numeric_limits<std::int32_t>::max());
    addItem<CPatioOrderObject>(order.m_oPatioMap, 2);
    EXPECT_EQ(OrderQueries::GetOrderNumOfItems(order), std::numeric_limits<std::int32_t>::max());
}

TEST(OrderQueries, TransomNeighboursAreFixedGlass) {
    using records::kPaneDoor;
    using records::kPanePlain;
    using records::kPaneVentRebateChanger;
    using records::kPaneZTransomRebateChanger;
    // The pane above the transom has it on its bottom side, the pane below
    // on its top side.
    struct Case {
        const char* what;
        int above; // pane type, or -1 for no pane
        int below;
        bool expected;
    };
    const Case cases[] = {
        {"fixed above, vent below", kPanePlain, kPaneVentRebateChanger, false},
        {"two fixed panes", kPanePlain, kPanePlain, true},
        {"beside Z-transom rebate changers", kPaneZTransomRebateChanger, kPaneZTransomRebateChanger, true},
        {"vent above, fixed below", kPaneDoor, kPanePlain, false},
        {"no pane below: the pane above decides", kPanePlain, -1, true},
        {"no pane below, vent above", kPaneDoor, -1, false},
        {"no pane above", -1, kPanePlain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CT9Object design;
        // Another transom's panes and a frame side with the same number do not count.
        addPane(design, kPaneDoor, T9Side::Top, 4);
        addPane(design, kPaneDoor, T9Side::Bottom, 3, 1);
        if (c.above >= 0)
            addPane(design, c.above, T9Side::Bottom, 3);
        if (c.below >= 0)
            addPane(design, c.below, T9Side::Top, 3);
        EXPECT_EQ(OrderQueries::CheckTransomeNeighboursForFG(3, design), c.expected);
    }
}

TEST(OrderQueries, TransomCheckTakesTheFirstPaneAndOnlyUsedEntries) {
    CT9Object design;
    addPane(design, records::kPanePlain, T9Side::Bottom, 2);
    addPane(design, records::kPanePlain, T9Side::Top, 2);
    // A later vent on the same side is not looked at.
    addPane(design, records::kPaneDoor, T9Side::Top, 2);
    EXPECT_TRUE(OrderQueries::CheckTransomeNeighboursForFG(2, design));
    // An entry beyond the pane count is not a pane.
    design.m_nPaneCount = 1;
    design.m_oFrozenPanes[0].paneType() = records::kPanePlain;
    auto stale = design.m_oFrozenPanes[1];
    stale.paneType() = records::kPaneDoor;
    EXPECT_TRUE(OrderQueries::CheckTransomeNeighboursForFG(2, design));
    // A damaged count reads no further than the table.
    design.m_nPaneCount = 5000;
    EXPECT_FALSE(OrderQueries::CheckTransomeNeighboursForFG(2, design));
    design.m_nPaneCount = -3;
    EXPECT_FALSE(OrderQueries::CheckTransomeNeighboursForFG(2, design));
}
