/*
 * Checks door geometry, door materials and the U-value sum directly on the design model, without
 * dialogs, against figures worked out by hand. A door goes through fixed steps: the pane's values
 * start it, the door system gives it sizes and defaults, finishDoorSheet() turns section counts
 * into bars, and placeDoorBars() gives those bars positions that later edits may move. The U-value
 * goes from an opened session through its inputs to frame pieces, glass areas and rows, which
 * sumUValue() then adds up. Both kinds of test need an opened DesignSession, since the panes and
 * members they read come from it.
 */
#include <gtest/gtest.h>

#include "DesignCoreFixture.h"
#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/model/UValueCalculation.h"
#include "designer/operations/DoorOperations.h"
#include "records/CDoorSystemObject.h"
#include "records/CLengthObject.h"
#include "records/CMatLowThresholdQObject.h"
#include "records/CUValueObject.h"

using designer::DesignSession;
using designtest::add;

namespace {

// A door system with round sizes that the bar positions below are worked
// out from by hand.
CDoorSystemObject& addDoorSystem(designtest::CoreDocs& core) {
    CDoorSystemObject& s = add(core.docs.m_pSystemDoc->m_oDoorSystemMap, "1");
    s.m_strSystemName = "DR1";
    s.m_strCategory = "Shopfront, Timber";
    s.m_strDoorGlass = "G6 - Toughened 6mm";
    // The overlaps make the door larger than the glass opening it covers. They all differ, as do
    // the stiles below, so that a mix-up of two sides changes a result.
    s.m_nTopOverlap = 10;
    s.m_nBottomOverlap = 20;
    s.m_nLeftOverlap = 15;
    s.m_nRightOverlap = 25;
    // Comes into play where two leaves meet; the single door's bar spacing does not contain it.
    s.m_nLockStrikeStileOverlap = 12;
    s.m_nHingeStileThk = 60;
    s.m_nLockStileThk = 80;
    s.m_nStrikeStileThk = 70;
    s.m_nTopRailThk = 100;
    s.m_nBottomRailThk = 150;
    s.m_nMidRailThk = 120;
    s.m_nHBarThk = 30;
    s.m_nVBarThk = 40;
    s.m_dMidRailFromBottom = 900.0;
    // Four different figures, so the labour found on a door tells which combination of leaves and
    // mid rail was recognised.
    s.m_nSingleDoorLabour = 11;
    s.m_nSingleDoorMidRailLabour = 12;
    s.m_nDoubleDoorLabour = 21;
    s.m_nDoubleDoorMidRailLabour = 22;
    // The answers are one comma-separated text, and the first of them becomes a new door's
    // default.
    s.m_oGenQuestions.SetAt("Letter Plate", "Brass, Chrome");
    auto& q = add(s.m_oDoorMatQuestPage.m_oInPieceQuestList, "1");
    q.m_strQuestion = "Kick Plate";
    q.m_strAnswers = "KP1, KP2";
    // Not being required, this question starts as "Not Required" and not with KP1.
    q.m_nRequired = 0;
    return s;
}

// 1200 x 2100, no members: one pane whose glass is 1110 x 2000 (sides 45,
// top and bottom 50).
struct OneDoorPane : ::testing::Test {
    designtest::CoreDocs core;
    CT9Object design;
    // Refers to both `design` and `core.docs`, so it is declared after them and destroyed first.
    std::unique_ptr<DesignSession> session;

    void SetUp() override {
        designtest::setUpDesign(design, 1200, 2100, 0, 0, "MLM");
        session = std::make_unique<DesignSession>(design, core.docs);
        session->open();
    }

    // Takes a door as far as its system's defaults. Tests set the section counts afterwards and
    // call finishDoorSheet() and placeDoorBars() themselves.
    CDoorOrderObject& door(std::int32_t style, const CDoorSystemObject& system) {
        CDoorOrderObject& d = add(design.m_oDoorList, "1");
        const auto pane = designer::doorPaneValues(design, 0);
        designer::startDoor(d, style, pane, 1);
        designer::applyDoorSystem(d, system, pane);
        // A door is found by this number and not by its key in the list, so it has to match the
        // number given to startDoor().
        d.m_strDoorNo = "1";
        return d;
    }
};

} // namespace

TEST_F(OneDoorPane, OddSingleStyleWithMidRailTakesItsDefaultsAndBars) {
    const CDoorSystemObject& system = addDoorSystem(core);
    const auto pane = designer::doorPaneValues(design, 0);
    ASSERT_EQ(pane.glassWidth, 1110);
    ASSERT_EQ(pane.glassHeight, 2000);
    ASSERT_EQ(pane.bottomMemberThk, 50);

    // Style 5 is a single door with a mid rail.
    CDoorOrderObject& d = door(5, system);
    EXPECT_EQ(d.m_strSystem, "DR1");
    EXPECT_EQ(d.m_strGlass, "G6 - Toughened 6mm");
    EXPECT_EQ(*d.m_oGenAnsList.Lookup("Letter Plate"), "Brass");
    EXPECT_EQ(d.m_oInPieceQuestList.Lookup("1")->m_strAnswers, "Not Required");
    EXPECT_EQ(d.m_strLowThresholdType, "None");
    EXPECT_EQ(d.m_nLabour, 12);
    // 15 + 1110 + 25 by 2000 + 10 + 20.
    EXPECT_EQ(d.m_nWidth, 1150);
    EXPECT_EQ(d.m_nHeight, 2030);
    // Half of the door's width, 1150 / 2.
    EXPECT_EQ(d.m_nWidthFromLeft, 575);
    // (bottom member 50 - 900 from bottom - overlap 20) + 2030.
    EXPECT_EQ(designer::DoorFields::midRailPosition(d), 1160);

    // The counts are of extra bars. With the mid rail between them, one above and one below give
    // three horizontals, and the mid rail is bar 2, counted from one.
    d.m_nLeftVSections = 2;
    d.m_nTopHSections = 1;
    d.m_nBottomHSections = 1;
    designer::finishDoorSheet(d, pane.bottomMemberThk);
    // A view onto the door's bar fields, so the positions set by placeDoorBars() further down can
    // be read through the same object.
    auto left = designer::leftLeafBars(d);
    EXPECT_EQ(left.verticalCount(), 2);
    EXPECT_EQ(left.horizontalCount(), 3);
    EXPECT_EQ(left.midRailIndex(), 2);

    designer::placeDoorBars(*session, 0, d);
    // Odd style: the lock stile (80) starts the leaf; spacing
    // (1150 - (60 + 80) - 2 x 40) / 3 = 310; bars at 80 + 310 + 20 = 410 and
    // 80 + 620 + 20 + 40 = 760; from the window's left 45 - 15 more.
    EXPECT_EQ(left.verticalInDoor(0), 410);
    EXPECT_EQ(left.verticalInDoor(1), 760);
    EXPECT_EQ(left.verticalFromLeft(0), 440);
    EXPECT_EQ(left.verticalFromLeft(1), 790);
    // Above the mid rail (P 1160): (1160 - (60 + 100) - 30) / 2 = 485, bar at
    // 100 + 485 + 15 = 600. Below: ((2030 - 1160) - (150 + 60) - 30) / 2 =
    // 315, bar at 1160 + 60 + 315 + 15 = 1550. From the top 50 - 10 more; the
    // mid rail from the frame trunc(50 + 1160 - 10) = 1200.
    EXPECT_EQ(left.horizontalInDoor(0), 600);
    EXPECT_EQ(left.horizontalInDoor(1), 1160);
    EXPECT_EQ(left.horizontalInDoor(2), 1550);
    EXPECT_EQ(left.horizontalFromTop(0), 640);
    EXPECT_EQ(left.horizontalFromTop(1), 1200);
    EXPECT_EQ(left.horizontalFromTop(2), 1590);
    EXPECT_EQ(designer::DoorFields::midRailFromFrame(d), 1200);
    // A single door keeps all its bars in the left leaf.
    EXPECT_EQ(designer::rightLeafBars(d).verticalCount(), 0);

    // The mid rail moved down 30 takes its bar and its height from the
    // bottom with it.
    designer::moveDoorMidRail(d, 1230);
    EXPECT_EQ(designer::DoorFields::midRailPosition(d), 1190);
    EXPECT_EQ(d.m_nMidrailFromBottom, 870);
    EXPECT_EQ(left.horizontalFromTop(1), 1230);
    EXPECT_EQ(left.horizontalInDoor(1), 1190);
}

TEST_F(OneDoorPane, EvenDoubleStyleSplitsItsBarsBetweenTheLeaves) {
    const CDoorSystemObject& system = addDoorSystem(core);
    // Style 10 is a double door without a mid rail, hence the labour of 21 and a mid rail index of
    // 0.
    CDoorOrderObject& d = door(10, system);
    EXPECT_EQ(d.m_nLabour, 21);
    d.m_nLeftVSections = 1;
    d.m_nRightVSections = 1;
    d.m_nTopHSections = 2;
    designer::finishDoorSheet(d, 50);
    designer::placeDoorBars(*session, 0, d);
    auto left = designer::leftLeafBars(d);
    auto right = designer::rightLeafBars(d);
    EXPECT_EQ(left.midRailIndex(), 0);
    // The count of top sections was set once for the door and gives both leaves their horizontals.
    EXPECT_EQ(right.horizontalCount(), 2);
    // Left leaf (575): (575 - 12 - (80 + 60) - 40) / 2 = 191.5 from the hinge
    // stile 60: 60 + 191.5 + 20 = 271.5, from the left 45 + 271.5 - 15.
    EXPECT_EQ(left.verticalInDoor(0), 271);
    EXPECT_EQ(left.verticalFromLeft(0), 301);
    // Right leaf, strike stile 70 for an even style:
    // (1150 - 575 - 12 - (70 + 60) - 40) / 2 = 196.5;
    // 70 + 575 + 12 + 196.5 + 20 = 873.5.
    EXPECT_EQ(right.verticalInDoor(0), 873);
    EXPECT_EQ(right.verticalFromLeft(0), 903);
    // (2030 - 250 - 60) / 3 = 573.33: 100 + 573.33 + 15 and
    // 100 + 1146.67 + 15 + 30; the right leaf has the same.
    EXPECT_EQ(left.horizontalInDoor(0), 688);
    EXPECT_EQ(left.horizontalInDoor(1), 1291);
    EXPECT_EQ(right.horizontalFromTop(0), 728);
    EXPECT_EQ(right.horizontalFromTop(1), 1331);
}

TEST_F(OneDoorPane, BarEditsKeepTheirOrderAndBoundsOrChangeNothing) {
    CDoorOrderObject& d = door(10, addDoorSystem(core));
    d.m_nLeftVSections = 2;
    d.m_nRightVSections = 1;
    d.m_nTopHSections = 2;
    designer::finishDoorSheet(d, 50);
    designer::placeDoorBars(*session, 0, d);
    auto left = designer::leftLeafBars(d);
    // Copied out as numbers, because `left` shows the moved positions after an edit.
    const std::int32_t first = left.verticalFromLeft(0);
    const std::int32_t second = left.verticalFromLeft(1);

    // The second bar left of the first.
    EXPECT_EQ(designer::moveDoorVerticalBar(d, false, 1, first - 5), designer::kVBarError);
    EXPECT_EQ(left.verticalFromLeft(1), second);
    // Past the leaf width (575 within the door).
    EXPECT_EQ(designer::moveDoorVerticalBar(d, false, 1, 45 - 15 + 580), designer::kVBarError);
    // A right-leaf bar inside the left leaf.
    EXPECT_EQ(designer::moveDoorVerticalBar(d, true, 0, 45 - 15 + 500), designer::kVBarError);
    EXPECT_EQ(designer::moveDoorVerticalBar(d, false, 1, second + 10), "");
    EXPECT_EQ(left.verticalFromLeft(1), second + 10);
    // Both measurements of the bar have to move together, or the drawing and the list would
    // disagree.
    EXPECT_EQ(left.verticalInDoor(1) + 45 - 15, second + 10);

    auto right = designer::rightLeafBars(d);
    const std::int32_t drop = right.horizontalFromTop(0);
    EXPECT_EQ(designer::moveDoorHorizontalBar(d, true, 0, right.horizontalFromTop(1) + 1),
              designer::kHBarError);
    // 2030 within the door is its lower edge, so a bar there lies outside the permitted range.
    EXPECT_EQ(designer::moveDoorHorizontalBar(d, true, 1, 50 - 10 + 2030), designer::kHBarError);
    EXPECT_EQ(right.horizontalFromTop(0), drop);
    // A right-leaf drop sets the bar of both leaves.
    EXPECT_EQ(designer::moveDoorHorizontalBar(d, true, 0, drop - 100), "");
    // The call named the right leaf, yet the left one follows: horizontals run at the same height
    // across both leaves.
    EXPECT_EQ(left.horizontalFromTop(0), drop - 100);
    EXPECT_EQ(right.horizontalInDoor(0), left.horizontalInDoor(0));
}

TEST_F(OneDoorPane, RemovedDoorLeavesNoRecordForTheNextDoorOfThePane) {
    const CDoorSystemObject& system = addDoorSystem(core);
    door(5, system);
    // Counted by hand, since door() adds a record without touching the counter.
    design.m_nDoorCounter = 1;
    // The callback stands for the user's answer to each question and agrees to everything.
    designer::updateMaterialAroundDoor(design, 0, 5, *core.system, [](const char*) { return true; });
    EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPaneDoor);

    designer::removeDoor(design, 0);
    EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPanePlain);
    EXPECT_EQ(design.m_oDoorList.size(), 0u);
    EXPECT_EQ(designer::findDoor(design, 1), nullptr);

    // Has another key but the old door's number. Had the first record stayed in the list, the
    // search for door 1 could find that one instead.
    CDoorOrderObject& next = add(design.m_oDoorList, "2");
    next.m_strDoorNo = "1";
    next.m_nDoorStyle = 2;
    EXPECT_EQ(designer::findDoor(design, 1), &next);
}

TEST_F(OneDoorPane, MembersAroundTheDoorAreAskedOnlyForFullHeightMullions) {
    CSystemObject& s = *core.system;
    // Gives the system a door bottom of its own, material "DRB" and thickness 33, to be recognised
    // on the pane's lower member.
    designtest::addLine(s.m_oInLenBList_DRPage, s.m_nInLenBCtr_DRPage, "DRB");
    s.m_nDoorBtmThk = 33;
    int asked = 0;
    const auto yes = [&](const char*) {
        ++asked;
        return true;
    };
    designer::updateMaterialAroundDoor(design, 0, 3, s, yes);
    // With cut style MLM the user is not asked about members, though the pane still takes the door
    // style.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(design.m_oFrozenPanes[0].doorStyle(), 3);

    design.m_strCutStyle = "FHLM";
    // The members have to be worked out again for the new cut style before the pane's side links
    // can be followed to them.
    session->recalculate();
    EXPECT_TRUE(designer::updateMaterialAroundDoor(design, 0, 3, s, yes));
    EXPECT_EQ(asked, 3);
    // A pane side holds the sequence number of its member. The search gives null when no member
    // has that number, so the pointer is checked before use.
    const CLengthObject* bottom =
        designer::findLengthBySequence(design, design.m_oFrozenPanes[0].sideLink(records::T9Side::Bottom));
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->m_nThickness, 33);
    EXPECT_EQ(bottom->m_oMaterialList.Lookup("1")->m_strCode, "DRB");
}

TEST_F(OneDoorPane, LowThresholdOnlyForOnePaneOfCutStyleMLM) {
    EXPECT_TRUE(designer::lowThresholdAllowed(design));
    CDoorOrderObject& d = door(1, addDoorSystem(core));
    // Meant to end up on the frame's side members, where it is looked for below as 7.
    d.m_dFrameAdjustment = 7.0;
    CMatLowThresholdQObject threshold;
    threshold.m_dThickness = 18.9;
    add(threshold.m_oMaterialList, "1").m_strCode = "LT1";
    ASSERT_TRUE(designer::convertToLowThreshold(design, d, threshold));
    const auto p = design.m_oFrozenPanes[0];
    const CLengthObject* bottom = designer::findLengthBySequence(design, p.sideLink(records::T9Side::Bottom));
    // The thickness of 18.9 is cut down to a whole 18 and not rounded up to 19.
    EXPECT_EQ(bottom->m_nThickness, 18);
    EXPECT_EQ(bottom->m_oMaterialList.Lookup("1")->m_strCode, "LT1");
    EXPECT_EQ(designer::findLengthBySequence(design, p.sideLink(records::T9Side::Left))
                  ->cutEntry()
                  .sideAdjustment(),
              7);

    // The single pane is unchanged; the cut style alone now rules the low threshold out.
    design.m_strCutStyle = "FHLM";
    EXPECT_FALSE(designer::lowThresholdAllowed(design));
}

namespace {

void addUValueRow(CT9Object& d, const std::string& name, double u, double psi) {
    // Keys count up from "1" in the order of adding, which decides what a later RemoveKey() takes
    // out.
    CUValueObject& row = add(d.m_oUValueList, std::to_string(d.m_oUValueList.size() + 1));
    row.m_strCondition = name;
    row.m_dUFrame = u;
    row.m_dULineage = psi;
}

// Collects the inputs afresh at each call, so rows added or removed in between are taken into
// account.
designer::UValueResult uValueOf(DesignSession& session) {
    return designer::calculateUValue(
        session.design(), designer::uValueInputs(session.design(), session.values(), session.size()));
}

} // namespace

TEST(UValue, OnePaneFixedWindow) {
    designtest::CoreDocs core;
    CT9Object design;
    designtest::setUpDesign(design, 1000, 1200, 0, 0, "MLM");
    // The name is the junction the row holds for. All outer pieces of a fixed pane look for "OF".
    addUValueRow(design, "OF", 1.5, 0.05);
    DesignSession session(design, core.docs);
    session.open();

    const designer::UValueResult r = uValueOf(session);
    // Four outer pieces "OF", no member pieces. Glass 910 x 1100.
    ASSERT_EQ(r.pieces.size(), 4u);
    for (const auto& p : r.pieces)
        EXPECT_EQ(p.code, designer::kJunctionOF);
    // Left and right: (1200 + 1100) x 45 / 2 = 51,750; top and bottom:
    // (1000 + 910) x 50 / 2 = 47,750; frame 199,000 mm².
    EXPECT_DOUBLE_EQ(r.pieces[0].area, 51750.0);
    EXPECT_DOUBLE_EQ(r.pieces[2].area, 47750.0);
    EXPECT_DOUBLE_EQ(r.frameArea, 199000.0);
    EXPECT_DOUBLE_EQ(r.glassArea, 1001000.0);
    // Frame and glass together, 199,000 + 1,001,000 mm², given in m².
    EXPECT_DOUBLE_EQ(r.calculatedArea(), 1.2);
    // Pieces of the same junction are gathered in one row. Its length is the edge of the glass: 2
    // x 1.1 + 2 x 0.91 = 4.02 m.
    ASSERT_EQ(r.frameRows.size(), 1u);
    EXPECT_NEAR(r.frameRows[0].area, 0.199, 1e-12);
    EXPECT_NEAR(r.frameRows[0].length, 4.02, 1e-12);
    ASSERT_EQ(r.glassRows.size(), 1u);
    EXPECT_EQ(r.glassRows[0].text, "FG-1 : G4 - Float 4mm");

    // (0.199 x 1.5 + 4.02 x 0.05 + 1.001 x 5.8) / 1.2
    const auto sums = designer::sumUValue(r.pieceRows, r.glassRows, r.calculatedArea());
    // The result is optional, so it is tested here before the next line reads it.
    ASSERT_TRUE(sums.uValue);
    EXPECT_NEAR(*sums.uValue, (0.199 * 1.5 + 4.02 * 0.05 + 1.001 * 5.8) / 1.2, 1e-9);
    EXPECT_NE(r.text.find("\nO"), std::string::npos);
    EXPECT_NE(r.text.find("\n\nArea of Window = 1.20000"), std::string::npos);
}

TEST(UValue, TwoPanesWithAVentAndAMissingRow) {
    designtest::CoreDocs core;
    CT9Object design;
    designtest::setUpDesign(design, 1600, 1200, 1, 0, "MLM");
    // One mullion makes two panes; the first is fixed and the second is the vent.
    designtest::mullionOn(design, 1, 0);
    designtest::boundPane(design, 0, 1, 0, 1, 0);
    designtest::boundPane(design, 1, 2, 0, 1, 1);
    // Each junction has different values, so a piece that takes the wrong row changes the sum.
    addUValueRow(design, "FMV", 2.0, 0.1);
    addUValueRow(design, "OF", 1.5, 0.05);
    addUValueRow(design, "OV", 1.8, 0.08);
    DesignSession session(design, core.docs);
    session.open();

    designer::UValueResult r = uValueOf(session);
    // The mullion at 800 (70): fixed pane 720 x 1100 glass, vent 720 x 1100
    // clear with glass 720 + 21 - 80 = 661 by 1100 + 21 - 84 = 1037.
    ASSERT_GE(r.pieces.size(), 2u);
    // The one mullion gives two pieces, one for the pane on each side, because their widths and
    // inner lengths differ.
    const auto& m1 = r.pieces[0];
    const auto& m2 = r.pieces[1];
    EXPECT_EQ(m1.code, designer::kJunctionFMV);
    EXPECT_EQ(m2.code, designer::kJunctionFMV);
    // The fixed side: half the mullion; the vent side 35 + 42 - 10.5.
    EXPECT_DOUBLE_EQ(m1.w, 35.0);
    EXPECT_DOUBLE_EQ(m1.b, 1100.0);
    EXPECT_DOUBLE_EQ(m2.w, 66.5);
    EXPECT_DOUBLE_EQ(m2.b, 1037.0);
    // A piece is a trapezium: the mean of its outer and inner length times its width, here (1200 +
    // 1100) / 2 x 35 = 40,250.
    EXPECT_DOUBLE_EQ(m1.area, (1200 + 1100) * 35.0 / 2);
    EXPECT_DOUBLE_EQ(m2.area, (1200 + 1037) * 66.5 / 2);
    // Outer: fixed left, top, bottom "OF"; the vent's right (45 + 42 - 10.5),
    // top and bottom (50 + 40 - 10.5) "OV".
    ASSERT_EQ(r.pieces.size(), 8u);
    // In the order of the pieces: the mullion's two sides, the fixed pane's left, its top and
    // bottom at (800 + 720) x 50 / 2, then the vent's right at (1200 + 1037) x 76.5 / 2 and its
    // top and bottom at (800 + 661) x 79.5 / 2.
    EXPECT_DOUBLE_EQ(r.frameArea, 40250 + 74380.25 + 51750 + 2 * 38000 + 85565.25 + 2 * 58074.75);
    EXPECT_DOUBLE_EQ(r.glassArea, 720.0 * 1100 + 661.0 * 1037);

    // Rows as shown (five decimals):
    //   FMV areas 0.04025, 0.07438, lengths 1.1, 1.037
    //   OF areas 0.05175, 0.038, 0.038, lengths 1.1, 0.72, 0.72
    //   OV areas 0.08557, 0.05807, 0.05807, lengths 1.037, 0.661, 0.661
    const double frame = (0.04025 + 0.07438) * 2.0 + (1.1 + 1.037) * 0.1 + (0.05175 + 0.038 + 0.038) * 1.5 +
                         (1.1 + 0.72 + 0.72) * 0.05 + (0.08557 + 0.05807 + 0.05807) * 1.8 +
                         (1.037 + 0.661 + 0.661) * 0.08;
    // Glass 0.792 and 0.685457 m², shown as 0.68546.
    const double glass = 0.792 * 5.8 + 0.68546 * 5.7;
    const auto sums = designer::sumUValue(r.pieceRows, r.glassRows, r.calculatedArea());
    // The sums are formed from the rounded rows, so that they agree with the figures a reader can
    // add up. The exact areas would miss this tolerance.
    EXPECT_NEAR(sums.frame, frame, 1e-9);
    EXPECT_NEAR(sums.glass, glass, 1e-9);
    // The divisor is not rounded: 444,095 of frame and 1,477,457 of glass make 1,921,552 mm².
    EXPECT_NEAR(*sums.uValue, (frame + glass) / 1.921552, 1e-9);
    EXPECT_EQ(r.frameRows.size(), 3u);

    // Without its "OV" row the vent's outer pieces count nothing, and say so;
    // they never borrow another junction's values.
    design.m_oUValueList.RemoveKey("3");
    // The session is not worked out again, as only the table of values has changed and not the
    // geometry.
    r = uValueOf(session);
    std::size_t missing = 0;
    for (const auto& row : r.pieceRows)
        if (row.name == "OV") {
            EXPECT_TRUE(row.missing);
            EXPECT_EQ(row.uFrame, 0.0);
            EXPECT_EQ(row.psi, 0.0);
            ++missing;
        }
    // The vent's right, top and bottom pieces. Its fourth side is the mullion, which has the
    // junction "FMV".
    EXPECT_EQ(missing, 3u);
    EXPECT_NE(r.text.find("no U-value row"), std::string::npos);
}

TEST(UValue, NoCalculatedAreaGivesNoValue) {
    // An area of zero can't be divided by, so the result is empty and not a number.
    EXPECT_FALSE(designer::sumUValue({}, {}, 0.0).uValue);
}

TEST_F(OneDoorPane, DoorRowsNameTheBarsAndTheirEditsAreChecked) {
    // Style 13 has two leaves and a mid rail.
    CDoorOrderObject& d = door(13, addDoorSystem(core));
    d.m_nLeftVSections = 1;
    d.m_nRightVSections = 1;
    d.m_nTopHSections = 1;
    designer::finishDoorSheet(d, 50);
    designer::placeDoorBars(*session, 0, d);
    // Set by hand, since door() fills the door's record and does not mark the pane.
    design.m_oFrozenPanes[0].paneType() = records::kPaneDoor;
    std::vector<std::string> labels;
    for (const auto& row : designer::doorPropertyRows(design))
        labels.push_back(row.label);
    // The mid rail is bar 2 of each leaf and is listed on its own.
    EXPECT_EQ(labels, (std::vector<std::string>{"Dr1 - MidRailfromFrame", "Dr1 - LeftVB1", "Dr1 - LeftHB1",
                                                "Dr1 - RightVB1", "Dr1 - RightHB1"}));
    const std::int32_t first = designer::leftLeafBars(d).verticalFromLeft(0);
    // There are three outcomes: an error text for a refused value, an empty text for an accepted
    // one, and no value when the label belongs to no door here.
    EXPECT_EQ(designer::editDoorRow(design, "Dr1 - LeftVB1", -5),
              std::optional<std::string>(designer::kVBarError));
    EXPECT_EQ(designer::leftLeafBars(d).verticalFromLeft(0), first);
    EXPECT_EQ(designer::editDoorRow(design, "Dr1 - LeftVB1", first + 3), std::optional<std::string>(""));
    // The number must be compared as a whole; matching its beginning would take "Dr12" for door 1.
    EXPECT_EQ(designer::editDoorRow(design, "Dr12 - LeftVB1", 100), std::nullopt) << "no door 12";
    EXPECT_EQ(designer::editDoorRow(design, "M1 from Left", 100), std::nullopt);
}
