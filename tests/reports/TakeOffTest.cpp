/*
 * Checks the take-off of windows, doors and slider or folding products against figures worked out
 * by hand or asked of the kernel. Each test takes a fresh World, adjusts its systems or the
 * design, opens an item on an accumulator and runs the calculation. Cuts, pieces, glass, labour
 * and problem texts are then read back by code or name; work-order accumulators also give printed
 * rows and messages. The item must be opened before the calculation, since quantity and colour
 * come from it. Options decide whether report rows filter the parts and which report's answers
 * count.
 */
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "TakeOffFixtures.h"
#include "platform/text/Format.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/CMatRuleObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/CRuleObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"
#include "reports/common/takeoff/DoorTakeOff.h"
#include "reports/common/takeoff/ProductTakeOff.h"
#include "reports/common/takeoff/WindowTakeOff.h"
#include "reports/production/WorkOrderAccumulators.h"

using namespace takeofftest;
using reports::PricedAccumulators;
using reports::TakeOffOptions;
using reports::WindowTakeOff;

namespace {

// Answers "Y" for the work order and the cutting order; only the quotation's answer varies. A test
// that needs a work-order "N" changes the stored row afterwards, by its key.
void addRow(platform::RecordMap<CReportObject>& rows, const std::string& name, const std::string& quotation) {
    auto r = std::make_unique<CReportObject>();
    r->m_strComponent = name;
    r->m_strWorkOrder = "Y";
    r->m_strCuttingOrder = "Y";
    r->m_strQuotationFilter = quotation;
    rows.SetAt(std::to_string(rows.size() + 1), std::move(r));
}

// Quantity and colour are copied from the design, so change those on the design before calling
// this.
reports::TakeOffItem itemOf(const CT9Object& d) {
    reports::TakeOffItem item;
    item.orderNo = "7";
    item.itemNo = "1";
    item.colour = d.m_strColour;
    item.quantity = d.m_nQuantity;
    return item;
}

// Opens the item and then runs the window. The assertion ends only this helper when it fails; the
// calling test carries on with whatever was accumulated.
void takeOff(World& w, const CT9Object& design, PricedAccumulators& acc, TakeOffOptions options = {}) {
    // The context is a named local so that it lives through the whole calculation below.
    const reports::TakeOffContext ctx = w.context(options);
    acc.beginItem(itemOf(design));
    ASSERT_TRUE(WindowTakeOff(ctx, acc).CalculateSFWindow(design, 1));
}

// The defaulted comparison lets whole lists of panes be compared, label and count included.
struct Pane {
    std::int32_t width, height, count;
    std::string label;
    bool operator==(const Pane&) const = default;
};
// Panes keep the order in which they were taken off, so the tests also check that order. A code
// without glass gives an empty list.
std::vector<Pane> panesOf(const PricedAccumulators& acc, const std::string& code) {
    std::vector<Pane> out;
    if (const CGlassStorageObject* g = acc.m_glass.Lookup(code))
        for (const auto& p : g->m_aPanes)
            out.push_back({p.m_nWidth, p.m_nHeight, p.m_nQuantity, p.m_strLabel});
    return out;
}

} // namespace

// The base case: no report rows and default options, so every part is taken off. Later tests
// change one thing and compare with these figures.
TEST(WindowTakeOff, TwoPaneWindowWithAVent) {
    World w;
    const auto design = twoPaneWindow();
    PricedAccumulators acc(w.lookups);
    takeOff(w, *design, acc);

    // Frame members at their own lengths (MLM: no side adjustment), two each
    // for a quantity of two; the mullion gains twice its mitre insert.
    EXPECT_EQ(cutsOf(acc, "OTW"), repeat(1200, 2));
    EXPECT_EQ(cutsOf(acc, "OLW"), repeat(1000, 2));
    EXPECT_EQ(cutsOf(acc, "MUW"), repeat(886, 2));
    // Four corners for each window and two mullion joints, times the quantity of two.
    EXPECT_EQ(piecesOf(acc, "CORNERW"), 8);
    EXPECT_EQ(piecesOf(acc, "MJW"), 4);
    // Vent 480 + 2 x 20 by 880 + 2 x 25, two of each side per window.
    EXPECT_EQ(cutsOf(acc, "VWW"), repeat(518, 4));
    EXPECT_EQ(cutsOf(acc, "VHW"), repeat(930, 4));
    // Fixed-glass beads on 500 + 2 x 10 and 900 + 2 x 6; vent beads on
    // 480 + 2 x 4 and 880 + 2 x 5.
    std::vector<std::int32_t> fb = repeat(520, 4);
    fb.insert(fb.end(), 4, 912);
    EXPECT_EQ(cutsOf(acc, "FBW"), fb);
    std::vector<std::int32_t> vb = repeat(488, 4);
    vb.insert(vb.end(), 4, 890);
    EXPECT_EQ(cutsOf(acc, "VBW"), vb);

    // Fixed glass gains 5 and 4 a side: 500 + 10 and 900 + 8. Vent glass gains 3 and 2 a side: 480
    // + 6 and 880 + 4.
    EXPECT_EQ(panesOf(acc, "GL4"), (std::vector<Pane>{{510, 908, 2, "FG1"}, {486, 884, 2, "VG1"}}));

    const auto labour = [&](const std::string& name) { return acc.m_labour.Lookup(name); };
    // Asserted first, because the checks below dereference these pointers.
    ASSERT_TRUE(labour("Outer") && labour("Mullion") && labour("Vent") && labour("Bead"));
    EXPECT_EQ(labour("Outer")->m_nQuantity, 2);
    // The rate of 10 per window, times the quantity of two.
    EXPECT_DOUBLE_EQ(labour("Outer")->m_dAmount, 20.0);
    EXPECT_DOUBLE_EQ(labour("Mullion")->m_dAmount, 10.0);
    EXPECT_DOUBLE_EQ(labour("Vent")->m_dAmount, 16.0);
    EXPECT_EQ(labour("Bead")->m_nQuantity, 4); // fixed-glass and vent beads
    // Both kinds of bead share one labour entry: 2 x 1.5 + 2 x 1.25 = 5.5.
    EXPECT_DOUBLE_EQ(labour("Bead")->m_dAmount, 5.5);
    // The rate is the mean over the four units: 5.5 / 4 = 1.375.
    EXPECT_DOUBLE_EQ(labour("Bead")->m_dRate, 1.375);
    EXPECT_EQ(acc.m_labour.Lookup("Cill"), nullptr); // no cill thickness
    EXPECT_TRUE(acc.m_problems.empty()) << acc.m_problems;
}

// Frame members are 60 thick, so a member set between two others loses 120: 1200 becomes 1080 and
// 1000 becomes 880.
TEST(WindowTakeOff, CutStylesShortenTheFrame) {
    struct Case {
        const char* style;
        std::int32_t top, left;
    } cases[] = {
        {"MLM", 1200, 1000},
        {"FHLT", 1080, 1000}, // top and bottom between the sides
        {"FWLM", 1200, 880},  // sides between top and bottom
    };
    for (const Case& c : cases) {
        // Cuts add up in an accumulator, so each style starts from a new one.
        World w;
        auto design = twoPaneWindow();
        design->m_strCutStyle = c.style;
        PricedAccumulators acc(w.lookups);
        takeOff(w, *design, acc);
        EXPECT_EQ(cutsOf(acc, "OTW"), repeat(c.top, 2)) << c.style;
        EXPECT_EQ(cutsOf(acc, "OLW"), repeat(c.left, 2)) << c.style;
        // The mitre insert goes on mullions only under MLM and MLT.
        EXPECT_EQ(cutsOf(acc, "MUW"), repeat(c.style == std::string("MLM") ? 886 : 880, 2)) << c.style;
    }
}

// Under quotation filtering a component needs a row answered "Y": one with no row is left out just
// like one answered "N".
TEST(WindowTakeOff, QuotationFilteringTakesOnlyRowsAnsweredYes) {
    World w;
    auto& rows = w.windowSystem().m_oReportList;
    addRow(rows, "Outer", "Y");
    addRow(rows, "Fixed Glass", "Y");
    addRow(rows, "Bead", "N");
    const auto design = twoPaneWindow();
    TakeOffOptions filtered;
    // Without this switch the rows would not hold anything back, as the unfiltered tests show.
    filtered.quotationFiltering = true;
    PricedAccumulators acc(w.lookups);
    takeOff(w, *design, acc, filtered);
    EXPECT_EQ(cutsOf(acc, "OTW"), repeat(1200, 2));
    EXPECT_EQ(piecesOf(acc, "CORNERW"), 8);
    EXPECT_TRUE(cutsOf(acc, "MUW").empty()); // no row
    EXPECT_TRUE(cutsOf(acc, "VWW").empty()); // no row
    EXPECT_TRUE(cutsOf(acc, "FBW").empty()); // answered "N"
    EXPECT_EQ(panesOf(acc, "GL4"), (std::vector<Pane>{{510, 908, 2, "FG1"}}));
    // The vent's labour goes together with its members when the vent has no row.
    EXPECT_EQ(acc.m_labour.Lookup("Vent"), nullptr);

    // The work order reads its own answers: everything not answered "N".
    TakeOffOptions workOrder;
    workOrder.report = reports::PrintReport::WorkOrder;
    // The switch stays on, yet with the work order as the report it no longer drops parts that
    // have no row.
    workOrder.quotationFiltering = true;
    PricedAccumulators all(w.lookups);
    takeOff(w, *design, all, workOrder);
    EXPECT_EQ(cutsOf(all, "MUW"), repeat(886, 2));
    // "Bead" is "N" for the quotation only; its work-order answer is "Y". So all fixed beads
    // return: four of 520 and four of 912.
    EXPECT_EQ(cutsOf(all, "FBW").size(), 8u);
}

TEST(WindowTakeOff, LengthRulesCountBySpacingAndSkipRulesWithoutOne) {
    World w;
    // The system's answer names a rule category, and the category is found by its name.
    w.windowSystem().m_strVORuleAnswers = "Fixings";
    auto category = std::make_unique<CRuleCategoryObject>();
    category->m_strName = "Fixings";
    // Captures the category by reference, so every rule must be added before the category is moved
    // into the system map below.
    const auto rule = [&](const std::string& type, std::int32_t spacing, const std::string& code) {
        auto r = std::make_unique<CRuleObject>();
        r->m_strType = type;
        // For length rules the upper range field holds the spacing between pieces.
        r->m_nRangeMax = spacing;
        addPieces(r->m_oMatList, code, 1);
        category->m_oRuleList.SetAt(std::to_string(category->m_oRuleList.size() + 1), std::move(r));
    };
    // Outer members keep the fraction: 2 x 3.4 + 2 x 3 = 12.8. It is dropped only after
    // multiplying by the quantity.
    rule("OUTER", 500, "SCREW");  // 2 (1200 / 500 + 1) + 2 (1000 / 500 + 1) = 12.8
    rule("MULLION", 300, "PLUG"); // 880 / 300 = 2 whole, + 1 = 3
    rule("OUTER", 0, "NAIL");     // no spacing: nothing
    rule("OUTER", -10, "NAIL");
    rule("CORNER", 100, "NAIL"); // unknown: nothing
    w.systems.m_oLenRuleCatMap.SetAt("1", std::move(category));
    // "NAIL" is registered too, so a count of zero comes from its rules and not from a code that
    // fails to resolve.
    for (const char* code : {"SCREW", "PLUG", "NAIL"})
        w.lookups.add(code, 1);
    PricedAccumulators acc(w.lookups);
    takeOff(w, *twoPaneWindow(), acc);
    EXPECT_EQ(piecesOf(acc, "SCREWW"), 25); // 12.8 x 2, fraction dropped
    // The mullion's 3 pieces times the quantity of two.
    EXPECT_EQ(piecesOf(acc, "PLUGW"), 6);
    EXPECT_EQ(piecesOf(acc, "NAILW"), 0);
}

// An attachment rule is named after a member's uncoloured code. It adds its own lengths and pieces
// for each cut of that member.
TEST(WindowTakeOff, AttachmentRulesCopyOnlyThisItemsCuts) {
    World w;
    auto rule = std::make_unique<CMatRuleObject>();
    rule->m_strName = "OT";
    // No length adjustment, so each gasket is as long as the top member it follows.
    addMaterial(rule->m_oInLenList, "GASKET", 0);
    addPieces(rule->m_oInPcList, "CLIP", 1);
    w.windowSystem().m_oMatRuleList_MatRPage.SetAt("1", std::move(rule));
    w.lookups.add("GASKET");
    w.lookups.add("CLIP", 1);
    const auto design = twoPaneWindow();
    PricedAccumulators acc(w.lookups);
    takeOff(w, *design, acc);
    EXPECT_EQ(cutsOf(acc, "GASKETW"), repeat(1200, 2));
    EXPECT_EQ(piecesOf(acc, "CLIPW"), 4); // two cuts x 1 x quantity 2

    // A second item copies its own two cuts, not the first item's as well.
    reports::TakeOffItem second = itemOf(*design);
    second.itemNo = "2";
    // Opening the second item separates its cuts from those of the first. Otherwise the rule would
    // find four cuts of "OT" and the gaskets would come to 2 + 4 = 6 instead of 4.
    acc.beginItem(second);
    const reports::TakeOffContext ctx = w.context();
    WindowTakeOff(ctx, acc).CalculateSFWindow(*design, 2);
    EXPECT_EQ(cutsOf(acc, "GASKETW"), repeat(1200, 4));
}

// Each break takes 5 off the pieces on both sides of it: an end piece loses 5 and an inner one 10.
// When the five heights are used up, they start again from the first: 6 x 1000 leaves 500, less 5
// is 495. A height of zero ends the splitting, and the rest stays in one piece: 2000 - 800 - 5 =
// 1195.
TEST(WindowTakeOff, BreakHeightsSplitAndRestart) {
    const std::int32_t heights[5] = {1000, 1000, 1000, 1000, 1000};
    EXPECT_EQ(WindowTakeOff::SplitByBreakHeights(6500, heights, 5, 5),
              (std::vector<double>{995, 990, 990, 990, 990, 990, 495}));
    const std::int32_t zero[5] = {800, 0, 0, 0, 0};
    EXPECT_EQ(WindowTakeOff::SplitByBreakHeights(2000, zero, 5, 5), (std::vector<double>{795, 1195}));
}

// Gives the entries of the first row with this label. An absent row gives an empty list, so
// expecting an empty list means that no such row, or one without entries, was printed.
static std::vector<std::string> rowOf(const reports::WorkOrderAccumulators& acc, const std::string& label) {
    for (const auto& row : acc.rows())
        if (row.label == label)
            return row.entries;
    return {};
}

// Dummy mullions and transoms divide one vent's glass into cells: three mullions and two transoms
// make four columns by three rows.
TEST(WindowTakeOff, DummyMembersLayOutGlassCells) {
    World w;
    auto& s = w.windowSystem();
    s.m_dTrnThk = 30;
    s.m_dTrnDummyInsert = 4;
    s.m_dMulDummyInsert = 6;
    addMaterial(s.m_oInLenList_TrnPage, "DT", 0);
    addMaterial(s.m_oInLenList_MulPage, "DM", 0);
    w.lookups.add("DT");
    w.lookups.add("DM");
    auto design = twoPaneWindow();
    // With a quantity of one, the cuts below are those of a single window.
    design->m_nQuantity = 1;
    auto vent = design->m_oFrozenPanes[1];
    vent.paneType() = records::kPaneVentDummyMembers;
    vent.dummyMullionCount() = 3;
    vent.dummyTransomCount() = 2;
    // Glass 480 x 880; mullions 70 at 145, 265, 385; transoms 30 at 320, 620.
    vent.ventDummyMullionPos(0) = 145;
    vent.ventDummyMullionPos(1) = 265;
    vent.ventDummyMullionPos(2) = 385;
    vent.ventDummyTransomPos(0) = 320;
    vent.ventDummyTransomPos(1) = 620;
    // Also serves as a priced accumulator, so cuts and glass are read as before, while it collects
    // the printed rows as well.
    reports::WorkOrderAccumulators acc(w.lookups);
    takeOff(w, *design, acc);
    // Columns: 145 - 25 - 35 = 85, 120 - 70 = 50, 50, 480 - (385 - 25) - 35 = 85.
    // Rows: 320 - 20 - 15 = 285, 300 - 30 = 270, 880 - (620 - 20) - 15 = 265.
    const WindowTakeOff::Cells cells = WindowTakeOff::Calculate_dmtArray(*design, s, 1);
    // Widths and bars add up to the glass: 85 + 50 + 50 + 85 + 3 x 70 = 480.
    EXPECT_EQ(cells.widths, (std::vector<double>{85, 50, 50, 85}));
    // Likewise down the glass: 285 + 270 + 265 + 2 x 30 = 880.
    EXPECT_EQ(cells.heights, (std::vector<double>{285, 270, 265}));
    // Four segments of two dummy transoms each; three dummy mullions.
    EXPECT_EQ(cutsOf(acc, "DTW"), (std::vector<std::int32_t>{58, 58, 58, 58, 93, 93, 93, 93}));
    // Dummy mullions gain 6 at each end: 880 + 12 = 892. The transoms above gain 4: 85 + 8 = 93
    // and 50 + 8 = 58.
    EXPECT_EQ(cutsOf(acc, "DMW"), repeat(892, 3));
    // Twelve cells "a" to "l", and no plain vent glass.
    const auto panes = panesOf(acc, "GL4");
    // The first pane is the fixed one, and the twelve cells follow it row by row.
    ASSERT_EQ(panes.size(), 13u);
    // Cells get the vent's glass allowance: 85 + 2 x 3 = 91 and 285 + 2 x 2 = 289.
    EXPECT_EQ(panes[1], (Pane{91, 289, 1, "VG1(a)"}));
    EXPECT_EQ(panes[12], (Pane{91, 269, 1, "VG1(l)"}));
    // The work order's rows: the positions, then the pieces per column.
    EXPECT_EQ(rowOf(acc, "Dummy Mullion"), (std::vector<std::string>{"WFL V1 : dm1 = 145", "dm2 = 265",
                                                                     "dm3 = 385", "V1 - dm = 3 * 892"}));
    // Transom pieces are listed by column, since their length follows the column's width.
    EXPECT_EQ(rowOf(acc, "Dummy Transome"),
              (std::vector<std::string>{"Drop V1 : dt1 = 320", "dt2 = 620", "V1 - dt (Column 1) = 2 * 93",
                                        "V1 - dt (Column 2) = 2 * 58", "V1 - dt (Column 3) = 2 * 58",
                                        "V1 - dt (Column 4) = 2 * 93"}));
}

// The door hangs in a window whose own system adds nothing here, because the design has no frame
// members. What is counted comes from "DSYS".
TEST(DoorTakeOff, DoubleDoorMembersBarsAndCells) {
    World w;
    const auto design = doorWindow();
    PricedAccumulators acc(w.lookups);
    takeOff(w, *design, acc);
    // Four rails of 1800 / 2 - 120, stiles at 2100 - 50, drips 900 - 100.
    EXPECT_EQ(cutsOf(acc, "TRW"), repeat(780, 2));
    EXPECT_EQ(cutsOf(acc, "BRW"), repeat(780, 2));
    EXPECT_EQ(cutsOf(acc, "HSW"), repeat(2050, 2));
    // The double door has two hinge stiles but a single lock stile and a single strike stile.
    EXPECT_EQ(cutsOf(acc, "LSW"), repeat(2050, 1));
    EXPECT_EQ(cutsOf(acc, "SSW"), repeat(2050, 1));
    EXPECT_EQ(cutsOf(acc, "DPW"), repeat(800, 2));
    // Left leaf: clear 900 - 40 - 50 - 10 = 800 by 2100 - 250 = 1850;
    // columns 300 - 50 - 10 = 240, 600 - 300 - 20 = 280, 800 - 550 - 10 = 240;
    // rows 1000 - 100 - 15 = 885 and 1850 - 900 - 15 = 935.
    EXPECT_EQ(cutsOf(acc, "VBARW"), repeat(1856, 2));
    // The one H bar is cut into three pieces by the two V bars, each 2 longer a side: 240 + 4 and
    // 280 + 4.
    EXPECT_EQ(cutsOf(acc, "HBW"), (std::vector<std::int32_t>{244, 244, 284}));
    const auto panes = panesOf(acc, "GL4");
    // Three columns by two rows in the left leaf. The right leaf has no bars, so it is one cell of
    // 900 - 45 - 5 or similar clear width.
    ASSERT_EQ(panes.size(), 7u); // six cells in the left leaf, one in the right
    // Glass is 5 larger a side than its cell: 240 + 10 by 885 + 10.
    EXPECT_EQ(panes[0], (Pane{250, 895, 1, "Door - 1"}));
    // Panes run across and then down, so index 4 is the middle column of the second row.
    EXPECT_EQ(panes[4], (Pane{290, 945, 1, "Door - 1"}));
    EXPECT_EQ(panes[6], (Pane{810, 1860, 1, "Door - 1"}));
    ASSERT_NE(acc.m_labour.Lookup("Door"), nullptr);
    EXPECT_DOUBLE_EQ(acc.m_labour.Lookup("Door")->m_dAmount, 40.0);
    EXPECT_EQ(cutsOf(acc, "DBW").size(), 28u); // 7 cells x (2 widths + 2 heights)
}

// The rows that count for a door are those of its own door system, not those of the window's
// system.
TEST(DoorTakeOff, DoorRowsFilterItsMembersButNotItsLabour) {
    World w;
    addRow(w.doorSystem().m_oDoorReportPage.m_oReportList, "Top Rail", "Y");
    addRow(w.doorSystem().m_oDoorReportPage.m_oReportList, "Hinge Stile", "N");
    TakeOffOptions filtered;
    filtered.quotationFiltering = true;
    PricedAccumulators acc(w.lookups);
    takeOff(w, *doorWindow(), acc, filtered);
    EXPECT_EQ(cutsOf(acc, "TRW"), repeat(780, 2));
    // There is no row of its own for the bottom rail: the "Top Rail" row lets in both rails.
    EXPECT_EQ(cutsOf(acc, "BRW"), repeat(780, 2));
    EXPECT_TRUE(cutsOf(acc, "HSW").empty());
    // The lock stile and the glass have no row and are left out, while the hinge stile is held
    // back by its "N".
    EXPECT_TRUE(cutsOf(acc, "LSW").empty());
    EXPECT_EQ(acc.m_glass.Lookup("GL4"), nullptr);
    EXPECT_NE(acc.m_labour.Lookup("Door"), nullptr);
}

// Printed rows describe one window, while cuts are multiplied by the quantity.
TEST(WindowTakeOff, WorkOrderRowsOfRebateChangersDummyVentsAndAddOns) {
    World w;
    // A rebate changer is larger than its glass by these on each side: 500 + 2 x 15 = 530 and 900
    // + 2 x 12 = 924.
    w.windowSystem().m_nRCWidthThk = 15;
    w.windowSystem().m_nRCHeightThk = 12;
    {
        // The fixed pane 500 x 900 with a rebate changer; an add-on 20 deep
        // over the top and both sides of the 1200 x 1000 frame.
        auto design = twoPaneWindow();
        design->m_oFrozenPanes[0].paneType() = records::kPaneFixedRebateChanger;
        design->m_strAddOnMaterial = "AD - Add on";
        // The top piece fits between the two side pieces: 1200 - 2 x 20 = 1160. The sides lose
        // only the top's depth: 1000 - 20 = 980.
        design->m_nAddOnThk = 20;
        design->m_nTopAddOn = 1;
        design->m_nLeftAddOn = 1;
        design->m_nRightAddOn = 1;
        // A trim along the top and left with two extra pieces of 300, and two
        // handles.
        auto trim = std::make_unique<CMatInLenQObject>();
        trim->m_strQuestion = "Trim";
        trim->m_strAnswers = "TRIM - trim";
        trim->m_nRequired = 1;
        // Each side marked gives one piece of the frame's length there, 1200 along the top and
        // 1000 on the left. Size and quantity give the extra pieces.
        trim->m_nTop = 1;
        trim->m_nLeft = 1;
        trim->m_nSize = 300;
        trim->m_nQuantity = 2;
        design->m_oInLenQuestList.SetAt("1", std::move(trim));
        auto handle = std::make_unique<CMatInPieceQObject>();
        handle->m_strQuestion = "Handle";
        handle->m_strAnswers = "HDL - handle";
        handle->m_nRequired = 1;
        handle->m_nQuantity = 2;
        design->m_oInPieceQuestList.SetAt("1", std::move(handle));
        w.lookups.add("TRIM");
        w.lookups.add("HDL", 1);
        reports::WorkOrderAccumulators acc(w.lookups);
        takeOff(w, *design, acc);
        // The design's quantity is two, but the row counts only the pieces of one window.
        EXPECT_EQ(rowOf(acc, "Rebate Changer"), std::vector<std::string>{"RC1 : 2 * 530, 2 * 924"});
        EXPECT_EQ(rowOf(acc, "AddOn"), (std::vector<std::string>{"1 * 1160  :  AD - Add on", "2 * 980"}));
        EXPECT_EQ(rowOf(acc, "Trim"),
                  (std::vector<std::string>{"1200 * TRIM desc", "1000 * TRIM desc", "2 * 300 * TRIM desc"}));
        EXPECT_EQ(rowOf(acc, "Handle"), std::vector<std::string>{"2 * HDL desc"});
        // Fixed beads 10 across and 6 up a side, vent beads 4 and 5.
        EXPECT_EQ(rowOf(acc, "Bead"),
                  (std::vector<std::string>{"BFG1 = 2 * 520, 2 * 912", "BVG1 = 2 * 488, 2 * 890"}));
    }
    {
        // A dummy casement's frame is its glass plus the vent members, 20
        // across and 25 up.
        auto design = twoPaneWindow();
        design->m_oFrozenPanes[0].paneType() = records::kPaneDummyCasement;
        reports::WorkOrderAccumulators acc(w.lookups);
        takeOff(w, *design, acc);
        // 500 + 2 x 20 by 900 + 2 x 25.
        EXPECT_EQ(rowOf(acc, "Dummy Vent"), std::vector<std::string>{"DV1 : 540 * 950"});
        // A dummy casement takes the vent's bead allowances, not those of the fixed glass: 500 + 2
        // x 4 and 900 + 2 x 5.
        EXPECT_EQ(rowOf(acc, "Bead"),
                  (std::vector<std::string>{"BDVG1 = 2 * 508, 2 * 910", "BVG1 = 2 * 488, 2 * 890"}));
    }
}

TEST(WindowTakeOff, WorkOrderRowsOfDummyCasementsZTransomPanesAndVentQuestions) {
    using Entries = std::vector<std::string>;
    // Each case changes the design or the World before the take-off, and then names only the rows
    // it cares about.
    struct Case {
        const char* what;
        std::function<void(CT9Object&, World&)> setUp;
        std::vector<std::pair<std::string, Entries>> rows; // an empty list: no such row
    };
    // The fixed pane's glass is 500 x 900, the vent's 480 x 880; vent
    // members 20 across and 25 up, mullions 70, transoms 30; dummy
    // transoms insert 4 a side, dummy mullions 6; vent glass 3 and 2 a side,
    // vent beads 4 and 5.
    const auto dummyCasement = [](std::int32_t mullions) {
        // The count is captured by copy, because the outer lambda's parameter is gone by the time
        // the case is run.
        return [mullions](CT9Object& d, World&) {
            auto p = d.m_oFrozenPanes[0];
            p.paneType() = records::kPaneDummyCasementDummy;
            p.dummyMullionCount() = mullions;
            // Set even when the count is 0. The count decides, so the case without mullions must
            // show no "Dummy Mullion" row.
            p.ventDummyMullionPos(0) = 250;
            p.dummyTransomCount() = 2;
            p.ventDummyTransomPos(0) = 300;
            p.ventDummyTransomPos(1) = 600;
            // A second set of positions, measured from the window's frame. They feed the "DT Drop
            // from Frame" row and do not change the cells.
            p.dummyTransomPos(0) = 350;
            p.dummyTransomPos(1) = 650;
        };
    };
    // Cells gain the vent's glass allowance: 190 + 2 x 3 = 196 and 265 + 2 x 2 = 269. Without a
    // mullion there is one column, so the transoms run the full width: 500 + 2 x 4 = 508.
    const Case cases[] = {
        {"a dummy casement with a dummy mullion and two dummy transoms",
         dummyCasement(1),
         {// 900 + 2 x 6.
          {"Dummy Mullion", {"WFL DV1 : dm1 = 250", "DV1 - dm = 1 * 912"}},
          // Columns 250 - 25 - 35 = 190 and 500 - 225 - 35 = 240, 4 longer a side.
          {"Dummy Transome",
           {"Drop DV1 : dt1 = 300", "dt2 = 600", "DV1 - dt (Column 1) = 2 * 198",
            "DV1 - dt (Column 2) = 2 * 248"}},
          {"DT Drop from Frame", {"Drop DV1 : dt1 = 350", "dt2 = 650"}},
          {"Dummy Vent", {"DV1 : 540 * 950"}},
          // Rows 300 - 20 - 15 = 265, 300 - 30 = 270 and 900 - 580 - 15 = 305.
          {"Dummy MT Glass",
           {"V1 = (a)196 * 269", "(b)246 * 269", "(c)196 * 274", "(d)246 * 274", "(e)196 * 309",
            "(f)246 * 309"}},
          {"Bead",
           {"BDVG1 = 2 * 508, 2 * 910", "BDVM = 2 * 910", "BDVT = 2 * 508", "BVG1 = 2 * 488, 2 * 890"}},
          {"Mullion", {"M1 : 886"}}}},
        {"a dummy casement with dummy transoms alone",
         dummyCasement(0),
         {{"Dummy Mullion", {}},
          {"Dummy Transome", {"Drop in DV1 : dt1 = 300", "dt2 = 600", "DV1 - dt = 2 * 508"}},
          {"DT Drop from Frame", {"Drop for DV1 : dt1 = 350", "dt2 = 650"}},
          {"Bead", {"BDVG1 = 2 * 508, 2 * 910", "BDVT = 2 * 508", "BVG1 = 2 * 488, 2 * 890"}}}},
        {"a Z-transom rebate changer, up the pane's sides",
         [](CT9Object& d, World&) { d.m_oFrozenPanes[0].paneType() = records::kPaneZTransomRebateChanger; },
         {{"Rebate Changer", {"ZT RC1 : 2 * 900"}}, {"DT Drop from Frame", {}}}},
        {"a vent question naming the rule's materials per vent",
         [](CT9Object& d, World& w) {
             // The vent's answer "Stays" names this category. The rule applies because its type
             // and its width range fit the vent.
             auto category = std::make_unique<CRuleCategoryObject>();
             category->m_strName = "Stays";
             auto rule = std::make_unique<CRuleObject>();
             rule->m_strType = "TOP HUNG";
             rule->m_nRangeMin = 500; // a width rule: the vent is 520 wide
             rule->m_nRangeMax = 600;
             addPieces(rule->m_oMatList, "STAY", 2);
             // Each material of the rule becomes an entry of its own, and only the first carries
             // the vent's number.
             addPieces(rule->m_oMatList, "SCREW", 8);
             category->m_oRuleList.SetAt("1", std::move(rule));
             w.systems.m_oRuleCatMap.SetAt("1", std::move(category));
             w.lookups.add("STAY", 1);
             w.lookups.add("SCREW", 1);
             d.m_oVentAnsList.SetAt("Friction Stay", "Stays");
             // This answer stands for nothing to fit, so no row is printed.
             d.m_oVentAnsList.SetAt("Restrictor", "Not Required");
         },
         {{"Friction Stay", {"V1 = STAY", "SCREW"}}, {"Restrictor", {}}}},
    };
    for (const Case& c : cases) {
        // Each case needs its own World, as a case may add rules and materials to it.
        World w;
        w.windowSystem().m_dTrnThk = 30;
        w.windowSystem().m_dTrnDummyInsert = 4;
        w.windowSystem().m_dMulDummyInsert = 6;
        w.windowSystem().m_dMulMitreInsert = 3;
        auto design = twoPaneWindow();
        c.setUp(*design, w);
        reports::WorkOrderAccumulators acc(w.lookups);
        takeOff(w, *design, acc, reports::WorkOrderTakeOffOptions());
        // The case's name and the row's label go into the failure text, since one loop checks them
        // all.
        for (const auto& [label, entries] : c.rows)
            EXPECT_EQ(rowOf(acc, label), entries) << c.what << ": " << label;
    }
}

// The work-order options differ from the defaults in what they let into the item's list of cuts,
// as the expected codes show.
TEST(WindowTakeOff, WorkOrderListsTheFrameAndVentMaterialsOfTheDesign) {
    World w;
    auto design = twoPaneWindow();
    // The cill appears only because it has a thickness; the base window leaves it at none.
    design->m_nCillThk = 20;
    design->m_strCillMaterial = "CILL - Cill 150";
    // Uses the code of the frame's bottom on purpose: if this piece were counted, "OBW" would hold
    // more than the frame's two cuts.
    addMaterial(design->m_oAddInLenList, "OB", 0);
    reports::WorkOrderAccumulators acc(w.lookups);
    takeOff(w, *design, acc, reports::WorkOrderTakeOffOptions());
    // Beads, the cill and the design's own materials stay off its list; the
    // cill's row names it in the design's colour.
    std::vector<std::string> listed;
    // Only the coloured codes are collected, in the order the item's cuts were added: frame,
    // mullion, vent.
    for (const auto& e : acc.m_itemCuts)
        listed.push_back(e.key);
    EXPECT_EQ(listed, (std::vector<std::string>{"OTW", "OBW", "OLW", "ORW", "MUW", "VWW", "VHW"}));
    // The frame's bottom for the two windows, without the design's own piece.
    EXPECT_EQ(cutsOf(acc, "OBW"), repeat(1200, 2));
    EXPECT_EQ(rowOf(acc, "Cill"), std::vector<std::string>{"1 * 1200  :  CILLW - CILLW desc"});
}

// The work order describes a door in one row whose single entry is a long text, so tabs and line
// breaks are part of what is checked.
TEST(DoorTakeOff, DoorRowDescribesEachDoor) {
    World w;
    {
        reports::WorkOrderAccumulators acc(w.lookups);
        // Beads follow the cells: 240 + 2 x 1 = 242 across and 885 + 2 x 2 = 889 up. The undivided
        // right leaf gives 802 and 1854.
        takeOff(w, *doorWindow(), acc);
        // Glass is the clear cell plus 5 a side, beads 1 a side across and 2
        // up; the right leaf is one cell of 800 x 1850.
        EXPECT_EQ(rowOf(acc, "Door"),
                  std::vector<std::string>{
                      "D1 (DD OORH) : 1800 * 2100 (Actual Door size)"
                      "\n.\n\t\tTop / Bottom Rail : 4 @ 780"
                      "\n\t\tHinge Stile : 2 @ 2050\n\t\tLock Stile : 1 @ 2050"
                      "\n\t\tStrike Stile : 1 @ 2050\n\t\tDrip : 2 @ 800"
                      // The bars: 1850 + 2 x 3 up, the columns + 2 x 2 across.
                      "\nLeft Door VBar :  2 * 1856\nLeft Door HBar :  1 * 244,  1 * 284,  1 * 244"
                      "\nLeft Door Width From Left : VB1 = 300, VB2 = 600"
                      "\nLeft Door Drop From STILE : HB1 = 1000\nLeft Door Drop From FRAME : HB1 = 1100"
                      "\n.\n\nLeft Door Glass:(a)250 * 895, (b)290 * 895, (c)250 * 895"
                      "\n\t\t\t(d)250 * 945, (e)290 * 945, (f)250 * 945\n\t\t\t"
                      "\nRight Door Glass:(a)810 * 1860\n\t\t\t"
                      "\n.\n\t\tBead : 2 * 242, 2 * 889, 2 * 282, 2 * 889, 2 * 242, 2 * 889"
                      "\n\t\t\t2 * 242, 2 * 939, 2 * 282, 2 * 939, 2 * 242, 2 * 939\n\t\t\t"
                      "2 * 802, 2 * 1854\n\t\t\t\n.\n\n\t"});
    }
    {
        // An unequal double door with a mid rail, a threshold and a note of
        // two lines; bars in both leaves, the left leaf's second H bar the
        // mid rail; a handle, a seal and a closer answered.
        auto design = doorWindow();
        CDoorOrderObject& door = *design->m_oDoorList.Lookup("1");
        door.m_nDoorStyle = 15;
        door.m_nUnequalDoor = 1;
        // The left leaf is 1000 wide, which leaves 800 for the right. With 120 off each, their
        // rails are 880 and 680.
        door.m_nWidthFromLeft = 1000;
        door.m_nMidrailFromBottom = 900;
        // Measured down from the top: 2100 - 1100 = 1000, the height from the bottom of the stile
        // that the row prints.
        door.m_nDerivedHeight = 1100;
        door.m_nMidRail = 60;
        door.m_strLowThresholdType = "Ramp";
        door.m_strNotes = "Paint\nlater";
        // Both leaves get two H bars. Slot 2 marks the second as the mid rail, and its drop of
        // 1100 equals the derived height. The row therefore lists only the first bar's drops.
        for (auto* block : {&door.m_nBarBlock1, &door.m_nBarBlock2}) {
            (*block)[1] = 2;
            (*block)[2] = 2;
            (*block)[16] = 800;
            (*block)[17] = 1100;
            (*block)[11] = 900;
            (*block)[12] = 1200;
        }
        door.m_nBarBlock2[0] = 1;
        // Counted from the door's left edge and not the leaf's, so the row prints 1300 along with
        // 290, its place within the right leaf.
        door.m_nBarBlock2[7] = 1300;
        door.m_strHandleColour = "Gold";
        auto handle = std::make_unique<CMatInPieceQObject>();
        handle->m_strQuestion = "Door Handle";
        handle->m_strAnswers = "DH - handle";
        handle->m_nRequired = 1;
        handle->m_nQuantity = 1;
        door.m_oInPieceQuestList.SetAt("1", std::move(handle));
        auto seal = std::make_unique<CMatInLenQObject>();
        seal->m_strQuestion = "Seal";
        seal->m_strAnswers = "SEAL - seal";
        seal->m_nRequired = 1;
        seal->m_nTop = 1;
        seal->m_nLeft = 1;
        seal->m_nSize = 300;
        seal->m_nQuantity = 2;
        door.m_oInLenQuestList.SetAt("1", std::move(seal));
        // Found like a vent's rule: the answer names the category, and the rule fits by the door's
        // width.
        door.m_oVentAnsList.SetAt("Closer", "Closers");
        auto closers = std::make_unique<CRuleCategoryObject>();
        closers->m_strName = "Closers";
        auto rule = std::make_unique<CRuleObject>();
        rule->m_nRangeMin = 1000; // a width rule: the door is 1800 wide
        rule->m_nRangeMax = 2000;
        addPieces(rule->m_oMatList, "CLOSER", 1);
        closers->m_oRuleList.SetAt("1", std::move(rule));
        w.systems.m_oRuleCatMap.SetAt("1", std::move(closers));
        // The handle exists in both colours, so "DHG" in the row shows that the handle colour was
        // chosen over the item's own.
        for (const char* colour : {"White", "Gold"})
            w.lookups.add("DH", 1, 6000, 2.0, 1, colour).internalCategory = "Handle";
        w.lookups.add("SEAL");
        w.lookups.add("CLOSER", 1);
        // Shortens the mid rails against the other rails: 680 - 5 = 675 and 880 - 5 = 875.
        w.doorSystem().m_dMidRailAdj = 5;
        reports::WorkOrderAccumulators acc(w.lookups);
        takeOff(w, *design, acc);
        const auto row = rowOf(acc, "Door");
        // Checked before row[0] is read.
        ASSERT_EQ(row.size(), 1u);
        // The left leaf is 1000 - 40 - 50 - 10 = 900 clear: columns 240, 280
        // and 340. The right leaf is 800 - 100 = 700 clear, its bar 1300 -
        // 1000 - 10 = 290 into it: columns 290 - 50 - 10 = 230 and 700 - 240
        // - 10 = 450. V bars above and below the mid rail: 1100 - 30 - 100
        // + 6 and 2100 - 1100 - 30 - 150 + 6; H-bar pieces 2 longer a side.
        EXPECT_EQ(row[0].substr(0, row[0].find("\n.\n\nLeft Door Glass:")),
                  "D1 (DDM OORH) : 1800 * 2100 (Actual Door size)\nLow Threshold Type : Ramp"
                  "\n\t\tDoor Note : Paint\n\t\t\tlater\n.\n\t\tWidth from Left : 1000"
                  "\n\t\tMid Rail from BOTTOM of FRAME : 900\n.\n\t\tMid Rail from BOTTOM of STILE : 1000\n."
                  "\n\t\tTop / Bottom Rail Right : 2 @ 680\n\t\tTop / Bottom Rail Left : 2 @ 880"
                  "\n\t\tMid Rail Right : 1 @ 675\n\t\tMid Rail Left : 1 @ 875"
                  "\n\t\tHinge Stile : 2 @ 2050\n\t\tLock Stile : 1 @ 2050"
                  "\n\t\tStrike Stile : 1 @ 2050\n\t\tDrip : 2 @ 800"
                  "\nLeft Door VBar :  2 * 976,  2 * 826\nLeft Door HBar :  1 * 244,  1 * 284,  1 * 344"
                  "\nRight Door VBar :  1 * 976,  1 * 826\nRight Door HBar :  1 * 234,  1 * 454"
                  "\nLeft Door Width From Left : VB1 = 300, VB2 = 600"
                  "\nLeft Door Drop From STILE : HB1 = 800\nLeft Door Drop From FRAME : HB1 = 900"
                  "\nRight Door Width From Left : VB1 = 1300 (290) \nRight Door Drop From STILE : HB1 = 800");
        // The handle in the door's handle colour, the seal along the top
        // and a side plus its extra pieces, the closer the rule gives.
        const std::string answers = "\n.\n\nDoor Handle : 1 * DHG desc"
                                    "\n\t\tSeal : 1800 * SEAL desc, 2100 * SEAL desc, 2 * 300 * SEAL desc"
                                    "\nCloser : 1 * CLOSER\n\t";
        // Guards the subtraction below: on a shorter text the unsigned result would wrap round and
        // substr would throw.
        ASSERT_GE(row[0].size(), answers.size());
        EXPECT_EQ(row[0].substr(row[0].size() - answers.size()), answers);
    }
    {
        // A second door pane without its door leaves the whole row out.
        auto design = doorWindow();
        design->m_nPaneCount = 2;
        auto pane = design->m_oFrozenPanes[1];
        pane.paneType() = records::kPaneDoor;
        // No door in the list has number 2.
        pane.paneNumber() = 2;
        reports::WorkOrderAccumulators acc(w.lookups);
        takeOff(w, *design, acc);
        EXPECT_TRUE(rowOf(acc, "Door").empty());
        EXPECT_TRUE(acc.messages().empty());
        // The work order says so, and takes off no door after it.
        std::swap(design->m_oFrozenPanes[0].paneNumber(), design->m_oFrozenPanes[1].paneNumber());
        // After the swap the pane without a door comes first, and door 1 is in the second pane.
        reports::WorkOrderAccumulators named(w.lookups);
        takeOff(w, *design, named, reports::WorkOrderTakeOffOptions());
        EXPECT_TRUE(rowOf(named, "Door").empty());
        EXPECT_EQ(named.messages(), std::vector<std::string>{"Door not found.!!"});
        // Door 1 does exist, but its pane comes after the one that failed, so its labour is not
        // added either.
        EXPECT_EQ(named.m_labour.Lookup("Door"), nullptr);
    }
}

TEST(DoorTakeOff, MissingDoorSystemStopsTheDoors) {
    World w;
    auto design = doorWindow();
    // Only the door's system is unknown. The window's own is found, so the calculation still
    // returns true, as the helper asserts.
    design->m_oDoorList.Lookup("1")->m_strSystem = "GONE";
    PricedAccumulators acc(w.lookups);
    takeOff(w, *design, acc);
    EXPECT_TRUE(cutsOf(acc, "TRW").empty());
    // A priced accumulator keeps the text among its problems; the work order below gets it as a
    // message.
    EXPECT_NE(acc.m_problems.find("ERROR..System not found..!!!"), std::string::npos);
    // The work order shows it.
    reports::WorkOrderAccumulators shown(w.lookups);
    takeOff(w, *design, shown, reports::WorkOrderTakeOffOptions());
    EXPECT_EQ(shown.messages(), std::vector<std::string>{"ERROR..System not found..!!!"});
}

TEST(WindowTakeOff, MissingSystemTakesNothingOff) {
    World w;
    auto design = twoPaneWindow();
    design->m_strSystem = "GONE";
    PricedAccumulators acc(w.lookups);
    acc.beginItem(itemOf(*design));
    const reports::TakeOffContext ctx = w.context();
    // Called directly, because the shared helper asserts success and here the result must be
    // false.
    EXPECT_FALSE(WindowTakeOff(ctx, acc).CalculateSFWindow(*design, 1));
    EXPECT_TRUE(acc.m_cuts.empty());
}

// ---- products -----------------------------------------------------------------

namespace {

// Adds one folding door, one secondary glazing, one patio and one vertical slider system to the
// World. The systems come from the kernel tests' builders, and only what the take-off figures
// depend on is set here.
struct ProductWorld : World {
    ProductWorld() {
        auto fd = kerneltest::foldingDoorSystem();
        fd->m_strSystemName = "FD";
        // Added to the height members when their top or bottom is cut square; a full mitre leaves
        // them out.
        fd->m_dHeightCutTopAdj = 5;
        fd->m_dHeightCutBtmAdj = 7;
        fd->m_dOuterLabour = 12;
        addMaterial(fd->m_oFDoorOutSysPage.m_oInLenWTopList, "FT", 0);
        // The height list carries an adjustment of -3, which shows in every expected folding door
        // height.
        addMaterial(fd->m_oFDoorOutSysPage.m_oInLenHList, "FH", -3);
        systems.m_oFDSystemMap.SetAt("1", std::move(fd));
        auto sg = kerneltest::secGlzSystem();
        sg->m_strSystemName = "SG";
        addMaterial(sg->m_oSecGlzOutSysPage.m_oInLenHList, "SH", 0);
        systems.m_oSGSystemMap.SetAt("1", std::move(sg));
        auto p = kerneltest::patioSystem();
        p->m_strSystemName = "P";
        systems.m_oPatioSystemMap.SetAt("1", std::move(p));
        auto vs = kerneltest::verSldrSystem();
        vs->m_strSystemName = "VS";
        vs->m_dHeightCutTopAdj = 4;
        vs->m_dHeightCutBtmAdj = 6;
        addMaterial(vs->m_oVerSldrOutSysPage.m_oInLenHList, "VSH", 0);
        systems.m_oVSSystemMap.SetAt("1", std::move(vs));
        for (const char* code : {"FT", "FH", "SH", "VSH", "VH1", "VT1", "VB1"})
            lookups.add(code);
    }
    // Works for any order record with a colour and a quantity. It must come before the
    // calculation, as takeOff does for windows.
    template <class Item> void begin(PricedAccumulators& acc, const Item& item) {
        reports::TakeOffItem t;
        t.orderNo = "7";
        t.itemNo = "1";
        t.colour = item.m_strColour;
        t.quantity = item.m_nQuantity;
        acc.beginItem(t);
    }
};

// A patio door 2000 x 2100 of "P", a sliding and a fixed panel of 900.
std::unique_ptr<CPatioOrderObject> twoPanelPatio() {
    auto item = std::make_unique<CPatioOrderObject>();
    item->m_strSystem = "P";
    item->m_strStyleCode = "2-SF";
    item->m_nWidth = 2000;
    item->m_nHeight = 2100;
    item->m_strDoorGlass = "GL4 - float";
    // Pane widths start at index 1, so panel n is found in slot n.
    item->m_dPaneWidth[1] = 900;
    item->m_dPaneWidth[2] = 900;
    return item;
}

} // namespace

// The item sets no width or height, so the figures rest on the record's own 2000 x 2200.
TEST(ProductTakeOff, FoldingDoorHeightMembersFollowTheOuterCutting) {
    struct Case {
        const char* cutting;
        std::int32_t height;
    } cases[] = {
        {"Mitre", 2180 - 3},                                 // H - cill, adjustment -3
        {"Square", 2200 - 40 - 30 + 5 + 7 - 20 - 3},         //
        {"Mitre Top, Square Bottom", 2200 - 30 + 7 - 20 - 3} //
    };
    // Worked out, the heights are 2177 for "Mitre", 2119 for "Square" and 2154 for the mixed
    // cutting. A square end loses the depth of the member it meets, 40 at the top and 30 at the
    // bottom, and gains its cut adjustment.
    for (const Case& c : cases) {
        ProductWorld w;
        CFoldingDoorOrderObject item;
        item.m_strSystem = "FD";
        item.m_strStyleCode = "101";
        item.m_strOuterCutting = c.cutting;
        item.m_nCillThk = 20;
        item.m_nQuantity = 3;
        item.m_strDoorGlass = "GL4 - float";
        PricedAccumulators acc(w.lookups);
        w.begin(acc, item);
        const reports::TakeOffContext ctx = w.context();
        ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculateFoldingDoor(item));
        // Two sides for each of three doors.
        EXPECT_EQ(cutsOf(acc, "FHW"), repeat(c.height, 6)) << c.cutting;
        EXPECT_EQ(cutsOf(acc, "FTW"), repeat(2000, 3)) << c.cutting;
        ASSERT_NE(acc.m_labour.Lookup("FD Outer"), nullptr);
        // 12 for each door, times three.
        EXPECT_DOUBLE_EQ(acc.m_labour.Lookup("FD Outer")->m_dAmount, 36.0);
        ASSERT_EQ(panesOf(acc, "GL4").size(), 1u);
        EXPECT_EQ(panesOf(acc, "GL4")[0].count, 3); // one panel x 3
    }
}

TEST(ProductTakeOff, SliderGlassAtEachPaneWidth) {
    ProductWorld w;
    CSecGlzOrderObject item;
    item.m_strSystem = "SG";
    item.m_strStyleCode = "30SFS";
    item.m_nWidth = 1900;
    item.m_nHeight = 1200;
    // With no cill, the side members keep the full height of 1200.
    item.m_nCillThk = 0;
    item.m_strDoorGlass = "GL4 - float";
    item.m_dPaneWidth[1] = 600;
    item.m_dPaneWidth[2] = 650;
    item.m_dPaneWidth[3] = 600;
    PricedAccumulators acc(w.lookups);
    w.begin(acc, item);
    const reports::TakeOffContext ctx = w.context();
    ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculateSecGlz(item));
    const auto panes = panesOf(acc, "GL4");
    ASSERT_EQ(panes.size(), 3u);
    // The kernel supplies the height, so the test follows its rule instead of repeating it. The
    // cast drops the fraction, since panes hold whole numbers.
    const auto gh =
        static_cast<std::int32_t>(w.kernel.GetSGGlassHeight(1200, *w.systems.m_oSGSystemMap.Lookup("1")));
    EXPECT_EQ(panes[0], (Pane{600, gh, 1, "30SFS"}));
    EXPECT_EQ(panes[1], (Pane{650, gh, 1, "30SFS"}));
    EXPECT_EQ(panes[2], (Pane{600, gh, 1, "30SFS"}));
    EXPECT_EQ(cutsOf(acc, "SHW"), repeat(1200, 2));
    EXPECT_NE(acc.m_labour.Lookup("SG Panel"), nullptr);
    // One unit of labour for each of the three panels, at a quantity of one.
    EXPECT_EQ(acc.m_labour.Lookup("SG Panel")->m_nQuantity, 3);
}

// In style "2-SF" the first panel slides and the second is fixed, and the kernel has a separate
// glass height for each.
TEST(ProductTakeOff, PatioFixedPanelTakesTheFixedGlassHeight) {
    ProductWorld w;
    const auto patio = twoPanelPatio();
    CPatioOrderObject& item = *patio;
    PricedAccumulators acc(w.lookups);
    w.begin(acc, item);
    const reports::TakeOffContext ctx = w.context();
    ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculatePatio(item));
    const CPatioSystemObject& s = *w.systems.m_oPatioSystemMap.Lookup("1");
    const auto panes = panesOf(acc, "GL4");
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes[0].height, static_cast<std::int32_t>(w.kernel.GetPGlassHeight(2100, s)));
    EXPECT_EQ(panes[1].height, static_cast<std::int32_t>(w.kernel.GetPGlassHeightFixed(2100, s)));
    // Without this, the two checks above could pass even if both panels used the same height.
    EXPECT_NE(panes[0].height, panes[1].height);
}

TEST(ProductTakeOff, VerticalSliderOuterAndSashes) {
    ProductWorld w;
    CVerSldrOrderObject item;
    item.m_strSystem = "VS";
    item.m_nWidth = 1100;
    item.m_nHeight = 2200;
    item.m_nCillThk = 30;
    item.m_nQuantity = 2;
    item.m_strGlass = "GL4 - float";
    PricedAccumulators acc(w.lookups);
    w.begin(acc, item);
    const reports::TakeOffContext ctx = w.context();
    ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculateVerSldr(item, 1));
    // The cill comes off first, 2200 - 30 = 2170, then both cut adjustments are added. Two sides
    // for each of two windows give four cuts.
    EXPECT_EQ(cutsOf(acc, "VSHW"), repeat(2170 + 4 + 6, 4));
    EXPECT_EQ(panesOf(acc, "GL4").size(), 2u); // top and bottom sash
    ASSERT_NE(acc.m_labour.Lookup("VS Panel"), nullptr);
    // Two sashes in each window, times the quantity of two.
    EXPECT_EQ(acc.m_labour.Lookup("VS Panel")->m_nQuantity, 4);
    // Each sash's height list twice per sash: VH1 (+5) on both sides.
    EXPECT_EQ(cutsOf(acc, "VH1W").size(), 4u);
    // No balance rule named: each sash says so.
    EXPECT_NE(acc.m_problems.find(" No Balance Rules Applicable for Top Vent."), std::string::npos);
    EXPECT_NE(acc.m_problems.find(" No Balance Rules Applicable for Bottom Vent."), std::string::npos);
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// Pairs each label with its first entry only. Spacer rows, labelled " ", have no entries and give
// an empty text.
static std::vector<std::pair<std::string, std::string>> rowsOf(const reports::WorkOrderAccumulators& acc) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& row : acc.rows())
        out.emplace_back(row.label, row.entries.empty() ? std::string() : row.entries.front());
    return out;
}

TEST(ProductTakeOff, WorkOrderRowsOfSlidersAndFoldingDoors) {
    ProductWorld w;
    // One context serves all three products below; each has its own accumulator, so their rows do
    // not mix.
    const reports::TakeOffContext ctx = w.context();
    {
        CSecGlzOrderObject item;
        item.m_strSystem = "SG";
        item.m_strStyleCode = "20SS";
        item.m_nWidth = 1300;
        item.m_nHeight = 1200;
        item.m_nCillThk = 0;
        item.m_strDoorGlass = "GL4 - float";
        item.m_dPaneWidth[1] = 600;
        item.m_dPaneWidth[2] = 650;
        reports::WorkOrderAccumulators acc(w.lookups);
        w.begin(acc, item);
        ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculateSecGlz(item));
        const CSecGlzSystemObject& s = *w.systems.m_oSGSystemMap.Lookup("1");
        const double gh = w.kernel.GetSGGlassHeight(1200, s);
        const double ph = w.kernel.GetSGPanelHeight(gh, s);
        // The order of the rows is part of the check: spacers stand before the frame, between
        // frame and glass, and before the panels.
        Rows expected{{" ", ""},
                      {"Outer Top / Bottom", "2 * 1300"},
                      {"Outer Left / Right", "2 * 1200"},
                      {" ", ""},
                      {"Panel Glass ", platform::Format("600 * %.0f  :  GL4 - float", gh)},
                      {"Panel Glass ", platform::Format("650 * %.0f  :  GL4 - float", gh)},
                      {" ", ""}};
        for (std::int32_t i = 1; i <= 2; ++i) {
            std::string left;
            std::string right;
            // The call also fills in the left and right profile names. It stands alone, because as
            // an argument of Format it might run after those names had been read.
            const double pw = w.kernel.GetSGPanelWidth(
                "20SS", i, item.m_dPaneWidth[static_cast<std::size_t>(i)], s, left, right);
            expected.emplace_back(
                platform::Format("Panel %d", i),
                platform::Format("%.0f * %.0f   :   %s - %s", pw, ph, left.c_str(), right.c_str()));
        }
        EXPECT_EQ(rowsOf(acc), expected);
    }
    {
        CVerSldrOrderObject item;
        item.m_strSystem = "VS";
        item.m_nWidth = 1100;
        item.m_nHeight = 2200;
        item.m_nCillThk = 30;
        item.m_strCillMaterial = "CL - cill";
        item.m_dCillWidthAdd = 15;
        item.m_strGlass = "GL4 - float";
        // Added after the context was made; the cill row below shows that the context still sees
        // it.
        w.lookups.add("CL");
        reports::WorkOrderAccumulators acc(w.lookups);
        w.begin(acc, item);
        ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculateVerSldr(item, 1));
        const Rows rows = rowsOf(acc);
        ASSERT_GE(rows.size(), 6u);
        // The side members are H - cill plus the top and bottom cut adjustments.
        EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{
                               "Outer", "Top / Bottom : 2 * 1100,   Left / Right : 2 * 2180"}));
        // The cill in the item's colour and its description, 1100 plus its
        // 15 extra.
        EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Cill", "1 * 1115  :  CLW - CLW desc"}));
        EXPECT_EQ(rows[2].first, " ");
        EXPECT_EQ(rows[3].first, "Top Vent Glass");
        EXPECT_EQ(rows[4].first, "Bottom Vent Glass");
        EXPECT_EQ(rows[5].first, " ");
        EXPECT_EQ(rows[6].first, "Panel");
        // rfind at position 0 checks how the text begins; the sizes after it are left open.
        EXPECT_EQ(rows[6].second.rfind("Top Panel ", 0), 0u);
        // Without a balance rule each sash still gets its row, in mm and inches.
        ASSERT_EQ(rows.size(), 9u);
        EXPECT_EQ(rows[7].first, "Balance Top Panel");
        EXPECT_EQ(rows[8].first, "Balance Bottom Panel");
        double mm = 0.0;
        double inch = 0.0;
        // Two values must be read, which also checks the fixed words around them.
        ASSERT_EQ(std::sscanf(rows[7].second.c_str(), "No Rule - %lf mm (%lf inch) - ", &mm, &inch), 2);
        // The tolerance leaves room for rounding in the printed figures.
        EXPECT_NEAR(inch, mm / 25.4, 0.6);
    }
    {
        // 2000 x 2200 on a 20 cill, the mid rail 900 up; the head is 40 deep
        // and overlaps 5.
        CFoldingDoorOrderObject item;
        item.m_strSystem = "FD";
        item.m_strStyleCode = "101";
        item.m_strOuterCutting = "Mitre";
        item.m_nCillThk = 20;
        item.m_strCillMaterial = "CL - cill";
        item.m_strMidRail = "Yes";
        // From the frame's top that is 2200 - 20 - 900 = 1280. From the stile's top it is 1280 -
        // 40 + 5 = 1245.
        item.m_dMidRailFromBottom = 900;
        item.m_strDoorGlass = "GL4 - float";
        reports::WorkOrderAccumulators acc(w.lookups);
        w.begin(acc, item);
        ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculateFoldingDoor(item));
        const Rows rows = rowsOf(acc);
        ASSERT_EQ(rows.size(), 11u);
        // The first seven rows are compared whole. Those after them depend on the kernel's panel
        // sizes, so only their labels and parts of their texts are checked.
        const Rows head(rows.begin(), rows.begin() + 7);
        EXPECT_EQ(head, (Rows{{"Mid Rail", "from Top of Frame = 1280 :  from Top of Stile = 1245"},
                              {" ", ""},
                              {"Outer Cut Style", "Mitre"},
                              {"Outer Top / Bottom", "2 * 2000"},
                              {"Outer Left / Right", "2 * 2180"},
                              {"Cill", "1 * 2000  :  CLW - CLW desc"},
                              {" ", ""}}));
        EXPECT_EQ(rows[7].first, "Top Panel Glass");
        EXPECT_EQ(rows[7].second.rfind("1 * ", 0), 0u); // one panel
        EXPECT_EQ(rows[8].first, "Bottom Panel Glass");
        EXPECT_EQ(rows[9].first, " ");
        EXPECT_EQ(rows[10].first, "Panel 1");
        EXPECT_NE(rows[10].second.find("  :  MidRail : "), std::string::npos);
    }
}

TEST(ProductTakeOff, WorkOrderRowsOfAnsweredQuestions) {
    ProductWorld w;
    CPatioSystemObject& s = *w.systems.m_oPatioSystemMap.Lookup("1");
    addRow(s.m_oPatioReportSysPage.m_oReportList, "Lock", "Y");
    // addRow answers "Y" for the work order, so the "N" that holds the lock back is set here.
    s.m_oPatioReportSysPage.m_oReportList.Lookup("1")->m_strWorkOrder = "N";
    const auto patio = twoPanelPatio();
    CPatioOrderObject& item = *patio;
    item.m_strHandleColour = "Gold";
    // The spaces round the answer must go, and the handle colour comes in front: "Gold - Lever".
    item.m_oVentAnsList.SetAt("Handle Type", "  Lever  ");
    item.m_oVentAnsList.SetAt("Lock", "Hook");
    item.m_oOuterAnsList.SetAt("Sill Horn", "Not Required");
    auto keeps = std::make_unique<CMatInPieceQObject>();
    keeps->m_strQuestion = "Keeps";
    keeps->m_strAnswers = "KP - keep";
    keeps->m_nRequired = 1;
    keeps->m_nQuantity = 3;
    item.m_oInPieceQuestList.SetAt("1", std::move(keeps));
    w.lookups.add("KP", 1);
    TakeOffOptions options;
    // Only the report is chosen and quotation filtering stays off, yet the work-order answer "N"
    // still counts for the questions.
    options.report = reports::PrintReport::WorkOrder;
    reports::WorkOrderAccumulators acc(w.lookups);
    w.begin(acc, item);
    const reports::TakeOffContext ctx = w.context(options);
    ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculatePatio(item));
    // The lock is held back by its row, the horn is not required; the
    // pieces follow a spacer row.
    const auto rows = rowsOf(acc);
    const auto at = std::find(rows.begin(), rows.end(),
                              std::pair<std::string, std::string>{"Handle Type", "Gold - Lever"});
    // Asserted because the range from this position to the end is used next.
    ASSERT_NE(at, rows.end());
    // Comparing all that follows the handle row also proves that no row for the lock or the horn
    // comes after it.
    EXPECT_EQ(Rows(at, rows.end()),
              (Rows{{"Handle Type", "Gold - Lever"}, {" ", ""}, {"Keeps", "3 * KP - KP desc"}}));
}

TEST(ProductTakeOff, WorkOrderRowsOfPatioPanelsThroughTheirReportRows) {
    const auto patio = twoPanelPatio();
    CPatioOrderObject& item = *patio;
    // Keeps only the labels, for the case where what matters is which rows are there.
    const auto labels = [](const Rows& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row.first);
        return out;
    };
    {
        ProductWorld w;
        const CPatioSystemObject& s = *w.systems.m_oPatioSystemMap.Lookup("1");
        reports::WorkOrderAccumulators acc(w.lookups);
        w.begin(acc, item);
        const reports::TakeOffContext ctx = w.context(reports::WorkOrderTakeOffOptions());
        ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculatePatio(item));
        // The sliding panel by its size, profiles and rail; the fixed one by
        // its profiles alone.
        std::string left;
        std::string right;
        // Fills in the profile names beside the section the panel meets, as the width call below
        // does again for the same panel.
        const double rail = w.kernel.GetPPanelRailWidth("2-SF", 1, 900, s, left, right);
        const double pw = w.kernel.GetPPanelWidth("2-SF", 1, 900, s, left, right);
        // The panel's height is built on the height of its glass, so the glass height is asked for
        // first.
        const double ph = w.kernel.GetPPanelHeight("S", w.kernel.GetPGlassHeight(2100, s), s);
        std::string fixedLeft;
        std::string fixedRight;
        // Called only for the two profile names; the fixed panel's row prints no size.
        w.kernel.GetPPanelRailWidth("2-SF", 2, 900, s, fixedLeft, fixedRight);
        const Rows rows = rowsOf(acc);
        ASSERT_EQ(rows.size(), 9u);
        // The two panel rows come last, after seven rows for the frame, the glass and the spacers.
        EXPECT_EQ(Rows(rows.begin() + 7, rows.end()),
                  (Rows{{"Panel 1", platform::Format("%.0f * %.0f   :   %s - %s   :   Rail : %.0f", pw, ph,
                                                     left.c_str(), right.c_str(), rail)},
                        {"Panel 2", "Fixed : " + fixedLeft + " - " + fixedRight}}));
    }
    {
        // Rows answered "N" hold back the frame and the panels.
        ProductWorld w;
        CPatioSystemObject& s = *w.systems.m_oPatioSystemMap.Lookup("1");
        for (const char* row : {"Outer", "Patio Panel"}) {
            addRow(s.m_oPatioReportSysPage.m_oReportList, row, "Y");
            s.m_oPatioReportSysPage.m_oReportList
                .Lookup(std::to_string(s.m_oPatioReportSysPage.m_oReportList.size()))
                ->m_strWorkOrder = "N";
        }
        reports::WorkOrderAccumulators acc(w.lookups);
        w.begin(acc, item);
        const reports::TakeOffContext ctx = w.context(reports::WorkOrderTakeOffOptions());
        ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculatePatio(item));
        // The glass has no row of its own and stays, as do the spacers around it.
        EXPECT_EQ(labels(rowsOf(acc)), (std::vector<std::string>{" ", "Panel Glass ", "Panel Glass ", " "}));
        // The labour of the frame and the panels goes with their rows.
        EXPECT_EQ(acc.m_labour.Lookup("P Outer"), nullptr);
        EXPECT_EQ(acc.m_labour.Lookup("P Panel"), nullptr);
    }
}

TEST(ProductTakeOff, WorkOrderPrintsSliderGlassWhateverItsRowAndAddsNoStyleAttachments) {
    ProductWorld w;
    CVerSldrSystemObject& vs = *w.systems.m_oVSSystemMap.Lookup("1");
    // This row asks for the glass to be held back. Whether that is obeyed depends on the options
    // used below.
    addRow(vs.m_oVerSldrReportSysPage.m_oReportList, "Glass", "Y");
    vs.m_oVerSldrReportSysPage.m_oReportList.Lookup("1")->m_strWorkOrder = "N";
    CVerSldrOrderObject slider;
    slider.m_strSystem = "VS";
    slider.m_nWidth = 1100;
    slider.m_nHeight = 2200;
    slider.m_strGlass = "GL4 - float";
    CSecGlzSystemObject& sg = *w.systems.m_oSGSystemMap.Lookup("1");
    auto rule = std::make_unique<CMatRuleObject>();
    // A style rule is found by the item's style code, and its piece would be cut at the item's
    // height.
    rule->m_strName = "20SS";
    addMaterial(rule->m_oInLenList, "SH", 0);
    sg.m_oSecGlzStyleRulesSysPage.m_oRuleList.SetAt("1", std::move(rule));
    CSecGlzOrderObject item;
    item.m_strSystem = "SG";
    item.m_strStyleCode = "20SS";
    item.m_nWidth = 1300;
    item.m_nHeight = 1200;
    item.m_strDoorGlass = "GL4 - float";
    // The work order's own switches, against its report rows alone.
    TakeOffOptions rowsOnly;
    rowsOnly.report = reports::PrintReport::WorkOrder;
    for (const TakeOffOptions& options : {rowsOnly, reports::WorkOrderTakeOffOptions()}) {
        // The two option sets are told apart by this switch: it is off in the work order's own
        // options and on by default.
        const bool workOrder = !options.vsGlassFilter;
        const reports::TakeOffContext ctx = w.context(options);
        reports::WorkOrderAccumulators acc(w.lookups);
        w.begin(acc, slider);
        ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculateVerSldr(slider, 1));
        EXPECT_EQ(!rowOf(acc, "Top Vent Glass").empty(), workOrder);
        // The same accumulator opens a second item here, and the item's cuts then cover the
        // secondary glazing alone.
        w.begin(acc, item);
        ASSERT_TRUE(reports::ProductTakeOff(ctx, acc).CalculateSecGlz(item));
        // The frame's two sides, and the style rule's piece at H elsewhere.
        EXPECT_EQ(acc.m_itemCuts.Lookup("SHW")->m_aCutLengths.size(), workOrder ? 2u : 3u);
    }
}

// Weights go up to the next half, but a tiny excess does not count: 12.005 stays at 12.0, while
// 12.3 becomes 12.5. Exact halves and whole numbers are left as they are.
TEST(ProductTakeOff, SashWeightsGoUpToTheHalfKilogram) {
    const std::pair<double, double> cases[] = {
        {12.3, 12.5}, {12.6, 13.0}, {12.005, 12.0}, {12.5, 12.5}, {12.0, 12.0}};
    for (const auto& [weight, expected] : cases)
        EXPECT_DOUBLE_EQ(reports::ProductTakeOff::RoundUpHalfKg(weight), expected) << weight;
}

// Without its system the calculation returns false and adds no cuts.
TEST(ProductTakeOff, ItemWithoutItsSystemIsSkipped) {
    ProductWorld w;
    CSecGlzOrderObject item;
    item.m_strSystem = "GONE";
    PricedAccumulators acc(w.lookups);
    w.begin(acc, item);
    const reports::TakeOffContext ctx = w.context();
    EXPECT_FALSE(reports::ProductTakeOff(ctx, acc).CalculateSecGlz(item));
    EXPECT_TRUE(acc.m_cuts.empty());
}

// A rule must fit the vent's hung type, its range, its weight limit and its limit on the other
// dimension. Here each of the four rules fails on one of these.
TEST(WindowTakeOff, VentRulesByHungTypeSizeAndWeight) {
    World w;
    auto category = std::make_unique<CRuleCategoryObject>();
    category->m_strName = "Hinges";
    const auto rule = [&](const char* type, std::int32_t min, std::int32_t max, double weight,
                          std::int32_t other) {
        auto r = std::make_unique<CRuleObject>();
        r->m_strType = type;
        r->m_nRangeDim = 1; // height rule
        r->m_nRangeMin = min;
        r->m_nRangeMax = max;
        // Zero means no limit, both here and for the other dimension.
        r->m_dMaxWeight = weight;
        r->m_nOtherDimLimit = other;
        addPieces(r->m_oMatList, "HINGE", 2);
        category->m_oRuleList.SetAt(std::to_string(category->m_oRuleList.size() + 1), std::move(r));
    };
    // The vent is 520 x 930 and weighs 0.52 x 0.93 x 10 = 4.836 kg.
    rule("TOP HUNG", 900, 1000, 4.0, 0);   // too heavy
    rule("TOP HUNG", 900, 1000, 0.0, 500); // too wide
    rule("SIDE HUNG", 900, 1000, 0.0, 0);  // another hung type
    rule("TOP HUNG", 930, 1000, 0.0, 0);   // 930 is not strictly inside
    w.systems.m_oRuleCatMap.SetAt("1", std::move(category));
    // Registered, so the zero count below comes from the rules and not from an unknown code.
    w.lookups.add("HINGE", 1);
    auto design = twoPaneWindow();
    // The question "Hinge type" is what the problem text quotes; the answer "Hinges" picks the
    // category.
    design->m_oVentAnsList.SetAt("Hinge type", "Hinges");
    design->m_strReference = "W1";
    PricedAccumulators acc(w.lookups);
    takeOff(w, *design, acc);
    EXPECT_EQ(piecesOf(acc, "HINGEW"), 0);
    // One text is expected for the vent, naming the weight although the other rules failed for
    // other reasons. The weight of 4.836 is printed as 4.84.
    EXPECT_NE(acc.m_problems.find(
                  "\nWin No: 1, Win Ref: W1, Rule: Hinge type, Size: 520 * 930, Weight: 4.84, Qty: 2, V1 "
                  "Outside the limitation. Failed on Weight.\n"),
              std::string::npos)
        << acc.m_problems;

    // A rule without limits matches: 2 hinges x quantity 2.
    World w2;
    auto open = std::make_unique<CRuleCategoryObject>();
    open->m_strName = "Hinges";
    auto r = std::make_unique<CRuleObject>();
    r->m_strType = "TOP HUNG";
    // The rule goes by height, and 930 lies strictly between 900 and 1000. The weight and width
    // limits are left unset.
    r->m_nRangeDim = 1;
    r->m_nRangeMin = 900;
    r->m_nRangeMax = 1000;
    addPieces(r->m_oMatList, "HINGE", 2);
    open->m_oRuleList.SetAt("1", std::move(r));
    w2.systems.m_oRuleCatMap.SetAt("1", std::move(open));
    w2.lookups.add("HINGE", 1);
    PricedAccumulators acc2(w2.lookups);
    takeOff(w2, *design, acc2);
    EXPECT_EQ(piecesOf(acc2, "HINGEW"), 4);
    // A rule that fits leaves no problem text behind.
    EXPECT_TRUE(acc2.m_problems.empty()) << acc2.m_problems;
}
