/*
 * Feeds orders through OrderTakeOff into GlassStores and checks how the panes are grouped, sized,
 * labelled and charged. The take-off looks up each item's system by name in the test world, works
 * out the pane sizes and passes them to the stores, which group them by glass description. The
 * tests turn the entries of one store into plain rows and compare them by position, so the order
 * in which items are taken off matters. One test adds a pane directly to check the minimum area
 * without a take-off.
 */
#include <gtest/gtest.h>

#include "../kernel/KernelFixtures.h"
#include "TakeOffFixtures.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"
#include "reports/common/takeoff/OrderTakeOff.h"
#include "reports/glass/GlassStores.h"

using reports::GlassEntry;
using reports::GlassStores;

namespace {

// Holds the five values of a GlassEntry that the tests compare. The defaulted equality compares
// all of them, so whole vectors can be checked in one expectation.
struct Row {
    std::int32_t itemNo;
    std::string label;
    std::int32_t width, height, quantity;
    bool operator==(const Row&) const = default;
};
// Lets gtest print a row when a comparison fails: item 1, "VG1", 486 by 884, quantity 2 reads "1
// VG1 486x884 x2".
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << r.itemNo << " " << r.label << " " << r.width << "x" << r.height << " x" << r.quantity;
}

// An unknown description gives an empty list, where at() would throw, so a missing store shows up
// as a failed comparison with the expected rows.
std::vector<Row> rowsOf(const GlassStores& stores, const std::string& key) {
    std::vector<Row> out;
    const auto it = stores.stores().find(key);
    if (it != stores.stores().end())
        for (const GlassEntry& e : it->second.entries)
            out.push_back({e.itemNo, e.label, e.width, e.height, e.quantity});
    return out;
}

// The window world with one system of each product.
struct GlassWorld : takeofftest::World {
    // Each product has its own map, so the key "1" can be used in all of them. The orders refer to
    // a system by its name, which must therefore match the m_strSystem set in the tests.
    GlassWorld() {
        auto fd = kerneltest::foldingDoorSystem();
        fd->m_strSystemName = "FD";
        systems.m_oFDSystemMap.SetAt("1", std::move(fd));
        auto sg = kerneltest::secGlzSystem();
        sg->m_strSystemName = "SG";
        systems.m_oSGSystemMap.SetAt("1", std::move(sg));
        auto p = kerneltest::patioSystem();
        p->m_strSystemName = "P";
        systems.m_oPatioSystemMap.SetAt("1", std::move(p));
        auto vs = kerneltest::verSldrSystem();
        vs->m_strSystemName = "VS";
        systems.m_oVSSystemMap.SetAt("1", std::move(vs));
    }
};

} // namespace

// A two-pane design, a door and one item of each product, taken off for the
// glass list.
TEST(GlassStores, EveryPaneOfTheOrderByGlassDescription) {
    GlassWorld w;
    COrderObject order;
    auto window = takeofftest::twoPaneWindow();
    window->m_strReference = "Kitchen";
    // Gives the vent a glass of its own. Left as the fixture has it, the vent would join the fixed
    // pane under "4mm float", as in the vertical slider test below.
    window->m_strDefVentGlass = "GL6 - 6mm toughened";
    order.m_oWindowMap.SetAt("1", std::move(window));
    order.m_oWindowMap.SetAt("2", takeofftest::doorWindow());

    auto fd = std::make_unique<CFoldingDoorOrderObject>();
    fd->m_strSystem = "FD";
    fd->m_strStyleCode = "321";
    fd->m_nWidth = 2400;
    fd->m_nHeight = 2100;
    fd->m_nCillThk = 20;
    fd->m_nQuantity = 2;
    fd->m_strMidRail = "Yes";
    fd->m_dMidRailFromBottom = 900;
    // 40 characters of description: the store knows it by its first 32.
    fd->m_strDoorGlass = "GL9 - 0123456789012345678901234567890123456789";
    order.m_oFoldingDoorMap.SetAt("1", std::move(fd));
    auto sg = std::make_unique<CSecGlzOrderObject>();
    sg->m_strSystem = "SG";
    sg->m_strStyleCode = "2SS";
    sg->m_nWidth = 1300;
    sg->m_nHeight = 1200;
    sg->m_strDoorGlass = "GL4 - 4mm float";
    // Pane widths are counted from 1 here, and they reach the store unchanged as 600 and 650,
    // whatever the overall width of 1300.
    sg->m_dPaneWidth[1] = 600;
    sg->m_dPaneWidth[2] = 650;
    order.m_oSecGlzMap.SetAt("1", std::move(sg));
    auto vs = std::make_unique<CVerSldrOrderObject>();
    vs->m_strSystem = "VS";
    vs->m_strStyleCode = "VS1";
    vs->m_nWidth = 1100;
    vs->m_nHeight = 2200;
    vs->m_nCillThk = 30;
    vs->m_strGlass = "GL4 - 4mm float";
    order.m_oVerSldrMap.SetAt("1", std::move(vs));
    auto patio = std::make_unique<CPatioOrderObject>();
    patio->m_strSystem = "P";
    patio->m_strStyleCode = "2-SF";
    patio->m_nWidth = 2000;
    patio->m_nHeight = 2100;
    patio->m_strDoorGlass = "GL4 - 4mm float";
    patio->m_dPaneWidth[1] = 900;
    patio->m_dPaneWidth[2] = 950;
    order.m_oPatioMap.SetAt("1", std::move(patio));

    reports::TakeOffOptions options;
    options.glassReportLabels = true;
    const reports::TakeOffContext ctx = w.context(options);
    GlassStores stores;
    ASSERT_TRUE(reports::OrderTakeOff(ctx, stores).TakeOff(order, "7"));

    // Five products give three stores: the window, the door, the secondary glazing, the vertical
    // slider and the patio share "4mm float", the vent has its own, and so has the folding door.
    ASSERT_EQ(stores.stores().size(), 3u);
    // The vent alone in its type: 480 + 2 x 3 by 880 + 2 x 2, the design's
    // quantity 2; 0.429624 m2 a pane.
    EXPECT_EQ(rowsOf(stores, "6mm toughened"), (std::vector<Row>{{1, "VG1", 486, 884, 2}}));
    const GlassEntry& vent = stores.stores().at("6mm toughened").entries[0];
    EXPECT_EQ(vent.reference, "Kitchen");
    EXPECT_NEAR(stores.stores().at("6mm toughened").area, 2 * 0.429624, 1e-9);

    // 4mm float: the fixed pane (500 + 2 x 5 by 900 + 2 x 4), the door's
    // seven fields (taken off as the door's take-off sizes them), the
    // slider's panels at their own widths, the vertical slider's sashes and
    // the patio's panels, "F" at the fixed-pane height.
    const std::vector<Row> rows = rowsOf(stores, "4mm float");
    // The offsets used below follow from these counts: 0 is the window, 1 to 7 the door, 8 and 9
    // the secondary glazing, 10 and 11 the vertical slider, 12 and 13 the patio. An item added to
    // this glass shifts those after it.
    ASSERT_EQ(rows.size(), 1u + 7u + 2u + 2u + 2u);
    EXPECT_EQ(rows[0], (Row{1, "FG1", 510, 908, 2}));
    EXPECT_EQ(rows[1], (Row{2, "Door - 1", 250, 895, 1}));
    EXPECT_EQ(rows[7], (Row{2, "Door - 1", 810, 1860, 1}));
    auto& k = w.kernel;
    // Entries hold whole numbers while the kernel returns doubles. The expected value is cut
    // toward zero and not rounded, so 1139.8 would become 1139.
    const auto whole = [](double x) { return static_cast<std::int32_t>(x); };
    const CSecGlzSystemObject& sgs = *w.systems.m_oSGSystemMap.Lookup("1");
    EXPECT_EQ(rows[8], (Row{1, "SG-2SS", 600, whole(k.GetSGGlassHeight(1200, sgs)), 1}));
    EXPECT_EQ(rows[9], (Row{1, "SG-2SS", 650, whole(k.GetSGGlassHeight(1200, sgs)), 1}));
    EXPECT_EQ(rows[10].label, "VS1 Top");
    EXPECT_EQ(rows[11].label, "VS1 Bottom");
    const CPatioSystemObject& ps = *w.systems.m_oPatioSystemMap.Lookup("1");
    EXPECT_EQ(rows[12], (Row{1, "P-2-SF", 900, whole(k.GetPGlassHeight(2100, ps)), 1}));
    EXPECT_EQ(rows[13], (Row{1, "P-2-SF", 950, whole(k.GetPGlassHeightFixed(2100, ps)), 1}));

    // Three panels of quantity 2 with the mid rail: a top and a bottom entry
    // of 6 each.
    const std::vector<Row> fdRows = rowsOf(stores, "01234567890123456789012345678901");
    ASSERT_EQ(fdRows.size(), 2u);
    const CFoldingDoorSystemObject& fds = *w.systems.m_oFDSystemMap.Lookup("1");
    const std::int32_t gw = whole(k.GetFDGlassWidth("321", 2400, fds));
    // The cill comes off first, 2100 - 20 = 2080, and the mid rail at 900 from the bottom leaves
    // 2080 - 900 = 1180 for the top part.
    EXPECT_EQ(fdRows[0], (Row{1, "FD-321", gw, whole(k.GetFDGlassTopHeight(2080 - 900, fds)), 6}));
    EXPECT_EQ(fdRows[1], (Row{1, "FD-321", gw, whole(k.GetFDGlassBottomHeight(900, fds)), 6}));

    // 2 + 2 + 7 + 2 + 2 + 2 + 12 pieces.
    EXPECT_DOUBLE_EQ(stores.pieces(), 29.0);
}

TEST(GlassStores, SmallPaneIsChargedAtTheMinimumArea) {
    GlassStores stores;
    reports::TakeOffItem item;
    item.itemNo = "3";
    // The pane's own values carry no item number, so the item must be started before its panes are
    // added.
    stores.beginItem(item);
    stores.addGlassPane({"GL4", "GL4 - 4mm float", 400, 500, 1, "FG1", 0.3});
    const auto& store = stores.stores().at("4mm float");
    // 400 x 500 is 0.2 m2, below the minimum of 0.3 given with the pane. The store keeps both
    // sums, the real area of 0.2 and the charged 0.3.
    EXPECT_NEAR(store.entries[0].chargeableArea(), 0.3, 1e-12);
    EXPECT_NEAR(store.area, 0.2, 1e-12);
    EXPECT_NEAR(store.chargeableArea, 0.3, 1e-12);
    // Without the " - " that parts the code from the description, the whole text is taken as the
    // description.
    EXPECT_EQ(GlassStores::DescriptionOf("no description"), "no description");
}

TEST(GlassStores, VerticalSliderSystemLabelsItsPanesBySash) {
    takeofftest::World w;
    // The category of the window system alone changes the labels: the same two-pane design gives
    // FG and VG labels in the first test.
    w.windowSystem().m_strCategory = "VS";
    auto design = takeofftest::twoPaneWindow();
    reports::TakeOffOptions options;
    options.glassReportLabels = true;
    const reports::TakeOffContext ctx = w.context(options);
    GlassStores stores;
    COrderObject order;
    order.m_oWindowMap.SetAt("1", std::move(design));
    ASSERT_TRUE(reports::OrderTakeOff(ctx, stores).TakeOff(order, "7"));
    const std::vector<Row> rows = rowsOf(stores, "4mm float");
    ASSERT_EQ(rows.size(), 2u);
    // The sash numbers run against the order of the panes: the first pane is SL-2 and the second
    // SL-1.
    EXPECT_EQ(rows[0].label, "SL-2");
    EXPECT_EQ(rows[1].label, "SL-1");
}
