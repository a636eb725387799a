#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "designer/DesignCoreFixture.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/model/SystemValues.h"
#include "records/CMatInPieceQObject.h"
#include "records/CT9Object.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

using namespace designer;
using namespace designtest;
using records::T9Side;

namespace {

// 3000 x 2000, no cill: s = 3000 / 403, w = 403, h = h' = 268; the frame is
// (15 + 288 - 201, 15 + 251 - 134) = (102, 132) to (505, 400).
// Two mullion lines: columns at 102, 236 (102 + trunc(134.33)), 370
// (102 + trunc(268.67)), 505; one transom line: rows at 132, 266, 400.
// Mullion line 1 on in both rows, line 2 only in row 0, transom line 1 on
// in all three columns:
//
//   +-----+-----+-----+
//   |  A  |  B  |  C  |
//   +-----+-----+-----+
//   |  D  |     E     |
//   +-----+-----------+
struct ThreeByTwo : ::testing::Test {
    CoreDocs core;
    CT9Object design;

    void SetUp() override {
        setUpDesign(design, 3000, 2000, 2, 1, "MLM");
        mullionOn(design, 1, 0);
        mullionOn(design, 1, 1);
        mullionOn(design, 2, 0);
        for (std::int32_t c = 0; c <= 2; ++c)
            transomOn(design, 1, c);
    }
};

struct SectionRow {
    std::int32_t line, first, last, x1, y1, x2, y2, position, length, number, endKind;
};

void expectSections(const records::T9SectionTable& table, std::int32_t count,
                    const std::vector<SectionRow>& rows) {
    ASSERT_EQ(count, static_cast<std::int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto s = table[i];
        const SectionRow& r = rows[i];
        SCOPED_TRACE("section " + std::to_string(i));
        EXPECT_EQ(s.inUse(), 1);
        EXPECT_EQ(s.gridLine(), r.line);
        EXPECT_EQ(s.firstSegment(), r.first);
        EXPECT_EQ(s.lastSegment(), r.last);
        EXPECT_EQ((std::array{s.x1(), s.y1(), s.x2(), s.y2()}), (std::array{r.x1, r.y1, r.x2, r.y2}));
        EXPECT_EQ(s.position(), r.position);
        EXPECT_EQ(s.length(), r.length);
        EXPECT_EQ(s.memberNumber(), r.number);
        EXPECT_EQ(s.endKind(), r.endKind);
    }
    EXPECT_EQ(table[rows.size()].inUse(), 0);
}

TEST_F(ThreeByTwo, LongMullionSectionsCutTheTransomsOnlyWhereAMullionRunsThrough) {
    DesignSession session(design, core.docs);
    ASSERT_EQ(session.loadSystem(), DesignSession::SystemStatus::Found);
    ASSERT_TRUE(session.gridCoordinates());
    EXPECT_EQ((std::array{design.m_rcFrame.left(), design.m_rcFrame.top(), design.m_rcFrame.right(),
                          design.m_rcFrame.bottom()}),
              (std::array{102, 132, 505, 400}));
    session.buildSections();
    // Mullions: positions trunc(3000 / 3 x k), lengths trunc(2000 / 2 x rows).
    expectSections(
        design.m_oMullionSections, design.m_nMullionSectionCount,
        {{0, 0, 1, 236, 132, 236, 400, 1000, 2000, 1, 1}, {1, 0, 0, 370, 132, 370, 266, 2000, 1000, 2, 2}});
    // The transom stops at line 1 (on above and below) but runs on past
    // line 2, which is off below it.
    expectSections(
        design.m_oTransomSections, design.m_nTransomSectionCount,
        {{0, 0, 0, 102, 266, 236, 266, 1000, 1000, 1, 2}, {0, 1, 2, 236, 266, 505, 266, 1000, 2000, 2, 2}});
}

TEST_F(ThreeByTwo, LongTransomSectionsCutTheMullionsWhereTheTransomContinuesOnBothSides) {
    design.m_strCutStyle = "MLT";
    DesignSession session(design, core.docs);
    session.loadSystem();
    ASSERT_TRUE(session.gridCoordinates());
    session.buildSections();
    expectSections(design.m_oTransomSections, design.m_nTransomSectionCount,
                   {{0, 0, 2, 102, 266, 505, 266, 1000, 3000, 1, 1}});
    expectSections(design.m_oMullionSections, design.m_nMullionSectionCount,
                   {{0, 0, 0, 236, 132, 236, 266, 1000, 1000, 1, 2},
                    {0, 1, 1, 236, 266, 236, 400, 1000, 1000, 2, 2},
                    {1, 0, 0, 370, 132, 370, 266, 2000, 1000, 3, 2}});
}

TEST_F(ThreeByTwo, BoundPanesOfTheGridThenPlacedInTheDrawing) {
    // Library-editor pixels: frame (10, 10)-(310, 210), lines at x 110 and
    // 210, y 110.
    design.m_rcLibFrame.left() = 10;
    design.m_rcLibFrame.top() = 10;
    design.m_rcLibFrame.right() = 310;
    design.m_rcLibFrame.bottom() = 210;
    for (std::int32_t r = 0; r <= 1; ++r) {
        design.m_oMullionSegments[*mullionSegmentIndex(2, 1, 1, r)].x1() = 110;
        design.m_oMullionSegments[*mullionSegmentIndex(2, 1, 2, r)].x1() = 210;
    }
    for (std::int32_t c = 0; c <= 2; ++c)
        design.m_oTransomSegments[*transomSegmentIndex(2, 1, 1, c)].y1() = 110;

    findBoundPanes(design);
    struct Bound {
        std::int32_t col, colEnd, row, rowEnd, left, top, right, bottom;
    };
    // E starts at (1, 1): mullion 1 is on at its left, and reaches the
    // right frame because mullion 2 is off in row 1; (1, 2) starts nothing.
    const Bound bound[] = {
        {0, 1, 0, 1, 10, 10, 110, 110},  {1, 2, 0, 1, 110, 10, 210, 110},  {2, 3, 0, 1, 210, 10, 310, 110},
        {0, 1, 1, 2, 10, 110, 110, 210}, {1, 3, 1, 2, 110, 110, 310, 210},
    };
    ASSERT_EQ(design.m_nPaneCount, 5);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto p = std::as_const(design.m_oBoundPanes)[i];
        const Bound& b = bound[i];
        EXPECT_EQ((std::array{p.firstColumn(), p.columnEnd(), p.firstRow(), p.rowEnd()}),
                  (std::array{b.col, b.colEnd, b.row, b.rowEnd}))
            << i;
        EXPECT_EQ((std::array{p.left(), p.top(), p.right(), p.bottom()}),
                  (std::array{b.left, b.top, b.right, b.bottom}))
            << i;
        EXPECT_EQ(p.ventFlag(), 0);
    }

    DesignSession session(design, core.docs);
    session.loadSystem();
    ASSERT_TRUE(session.gridCoordinates());
    session.calc();
    session.copyBoundToFrozen();
    // Designer pixels and nominal sizes (trunc(3000 / 3 x columns),
    // trunc(2000 / 2 x rows)); E meets the right and bottom frames only.
    const auto e = std::as_const(design.m_oFrozenPanes)[4];
    EXPECT_EQ((std::array{e.left(), e.top(), e.right(), e.bottom()}), (std::array{236, 266, 505, 400}));
    EXPECT_EQ(e.nominalWidth(), 2000);
    EXPECT_EQ(e.nominalHeight(), 1000);
    EXPECT_EQ(e.horizontalContact(), 2);
    EXPECT_EQ(e.verticalContact(), 2);
    EXPECT_EQ((std::array{e.sideKind(T9Side::Left), e.sideKind(T9Side::Right), e.sideKind(T9Side::Top),
                          e.sideKind(T9Side::Bottom)}),
              (std::array{2, 1, 2, 1}));
    // Fixed panes numbered 1 to 5 in table order.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(std::as_const(design.m_oFrozenPanes)[i].paneNumber(), static_cast<std::int32_t>(i + 1));
}

TEST(OpeningTypes, NormalisedByTheCasementType) {
    struct Case {
        std::int32_t stored, casement, opened;
    };
    const Case cases[] = {
        {3, 0, 3}, {5, 0, 1}, {9, 0, 0}, // casement: modulo 4, and 9 reads as 0
        {4, 1, 5}, {5, 1, 4}, {0, 1, 4}, // tilt and turn: 4 opens as 5, any other as 4
        {6, 2, 7}, {1, 2, 6}, {9, 2, 6}, // pivot
        {2, 3, 8}, {9, 3, 8},            // top swing
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalisedOpeningType(c.stored, c.casement), c.opened)
            << c.stored << " under " << c.casement;
}

// Four library panes of a full 2 x 2 grid: a plain vent at the top left,
// fixed panes elsewhere, one of them brick work.
struct FlagOrder : ::testing::Test {
    CoreDocs core;
    CT9Object design;

    void SetUp() override {
        setUpDesign(design, 3000, 2000, 1, 1, "MLM");
        allOn(design);
        boundPane(design, 0, 1, 0, 1, 1, 2);
        boundPane(design, 1, 2, 0, 1, 0);
        boundPane(design, 0, 1, 1, 2, 0, 0, records::kPaneBrickWork);
        boundPane(design, 1, 2, 1, 2, 0);
    }

    std::array<std::int32_t, 4> types() const {
        std::array<std::int32_t, 4> t{};
        for (std::size_t i = 0; i < 4; ++i)
            t[i] = design.m_oFrozenPanes[i].paneType();
        return t;
    }
};

TEST_F(FlagOrder, FreezeAndChangeApplyTheFlagsInTheirOwnOrders) {
    design.m_nVentRebateChanger = 1;
    design.m_nDummyVent = 1;
    design.m_nFixedRebateChanger = 1;
    DesignSession session(design, core.docs);
    // Freeze: vent RC (vent 0 -> 2), dummy (0 -> 4, brick 7 -> 0), then RC
    // on fixed (every fixed pane -> 5).
    const auto opened = session.open();
    ASSERT_EQ(opened.system, DesignSession::SystemStatus::Found);
    EXPECT_EQ(design.m_nFrozen, 1);
    EXPECT_EQ(types(), (std::array{2, 5, 5, 5}));
    // The library's vent is kept, its opening type read as a casement's.
    EXPECT_EQ(std::as_const(design.m_oFrozenPanes)[0].ventFlag(), 1);
    EXPECT_EQ(std::as_const(design.m_oFrozenPanes)[0].openingType(), 2);

    // Change: RC on fixed (-> 5), vent RC, then dummy (5 -> 4).
    session.recalculate();
    EXPECT_EQ(types(), (std::array{2, 4, 4, 4}));
}

TEST_F(FlagOrder, TopSwingMakesDummyCasementsOnlyAtChange) {
    design.m_nCasementType = kTopSwing;
    DesignSession session(design, core.docs);
    session.open();
    EXPECT_EQ(types(), (std::array{0, 0, 7, 0}));
    EXPECT_EQ(std::as_const(design.m_oFrozenPanes)[0].openingType(), kOpenTopSwing);
    session.recalculate();
    // Fixed 0 -> 4, the brick work -> 0.
    EXPECT_EQ(types(), (std::array{0, 4, 0, 4}));
}

TEST_F(FlagOrder, PivotVentsTakeTheRebateChangerAndThePivotTransferSizes) {
    core.system->m_nCasementType = kPivot;
    design.m_nCasementType = kPivot;
    DesignSession session(design, core.docs);
    session.open();
    EXPECT_EQ(types()[0], records::kPaneVentRebateChanger);
    EXPECT_EQ(session.values().ventRCOverlap, 5.0);
    EXPECT_EQ(session.values().fixedRCWidthThk, 30);
    EXPECT_EQ(session.values().ventRCHeightThk, 32);
    // Pivot: 2 (stored) opens as 6.
    EXPECT_EQ(std::as_const(design.m_oFrozenPanes)[0].openingType(), kOpenPivotHorizontal);
}

TEST_F(FlagOrder, VerticalSliderSystemSlidesItsVentsAndDisablesChange) {
    core.system->m_strCategory = "VS Sash";
    DesignSession session(design, core.docs);
    const auto opened = session.open();
    EXPECT_FALSE(opened.changeEnabled);
    EXPECT_EQ(std::as_const(design.m_oFrozenPanes)[0].openingType(), kOpenSliderSash);
    EXPECT_EQ(std::as_const(design.m_oFrozenPanes)[1].openingType(), kOpenSliderFixedSash);
}

TEST(DesignSessionSystem, MissingSystemOrNoneAtAllLeavesTheDesignAsItWas) {
    CoreDocs core;
    CT9Object design;
    setUpDesign(design, 3000, 2000, 1, 1, "MLM");
    allOn(design);
    design.m_strSystem = "Gone";
    DesignSession session(design, core.docs);
    EXPECT_EQ(session.open().system, DesignSession::SystemStatus::Missing);
    EXPECT_EQ(design.m_nFrozen, 0);
    EXPECT_EQ(design.m_nPaneCount, 0);
    EXPECT_TRUE(design.m_oLengthList.empty());

    core.docs.m_pSystemDoc->m_oSystemMap.RemoveAll();
    EXPECT_EQ(session.recalculate().system, DesignSession::SystemStatus::NoSystems);
    EXPECT_EQ(design.m_nMullionSectionCount, 0);
}

TEST(DesignSessionSystem, DoorSystemOfferChangeAndTheDoorOnlyForOnePlainPane) {
    CoreDocs core;
    core.system->m_strCategory = "Shopfront Door";
    CT9Object design;
    setUpDesign(design, 1000, 2100, 0, 0, "MLM");
    CMatInPieceQObject& trickle = add(design.m_oInPieceQuestList, "1");
    trickle.m_strQuestion = "Trickle Vent";
    trickle.m_strAnswers = "TV1";
    trickle.m_nQuantity = 3;
    DesignSession session(design, core.docs);
    // The first opening freezes the one pane before "Change" is judged.
    EXPECT_TRUE(session.open().changeEnabled);
    const auto changed = session.recalculate();
    EXPECT_TRUE(changed.startDoorInsertion);
    EXPECT_EQ(trickle.m_nQuantity, 0);
    EXPECT_EQ(trickle.m_strAnswers, "Not Required");

    design.m_nDummyVent = 1; // the one pane becomes a dummy casement
    EXPECT_FALSE(session.recalculate().startDoorInsertion);
    EXPECT_FALSE(session.open().changeEnabled);
}

TEST(DesignSessionSystem, SizesThatLeaveNothingToDrawAreRefusedBeforeAnythingChanges) {
    CoreDocs core;
    CT9Object design;
    setUpDesign(design, 90, 2000, 1, 1, "MLM");
    allOn(design);
    design.m_nAddOnThk = 45;
    design.m_nLeftAddOn = 1;
    design.m_nRightAddOn = 1; // W' = 0
    DesignSession session(design, core.docs);
    EXPECT_TRUE(session.open().sizeRefused);
    EXPECT_EQ(design.m_nFrozen, 0);
    EXPECT_EQ(design.m_nDrawWidth, 0);

    struct Case {
        std::int32_t width, height, cill, addOn;
        bool left, right, top;
        bool ok;
    };
    const Case cases[] = {
        {1000, 1000, 0, 0, false, false, false, true},   {91, 1000, 0, 45, true, true, false, true},
        {90, 1000, 0, 45, true, true, false, false},     {1000, 100, 99, 0, false, false, false, true},
        {1000, 100, 100, 0, false, false, false, false}, {1000, 145, 100, 45, false, false, true, false},
        {-5, 1000, 0, 0, false, false, false, false},    {1000, 1000, -1, 0, false, false, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(basicSizesProblem(c.width, c.height, c.cill, c.addOn, c.left, c.right, c.top).empty(), c.ok)
            << c.width << " x " << c.height << " cill " << c.cill;
}

struct LengthRow {
    std::string name;
    std::int32_t sequence, length, kind, thickness;
};

void expectLengths(const CT9Object& design, const std::vector<LengthRow>& rows) {
    ASSERT_EQ(design.m_oLengthList.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LengthRow& r = rows[i];
        const CLengthObject* record = design.m_oLengthList.Lookup(r.name);
        ASSERT_NE(record, nullptr) << r.name;
        EXPECT_EQ(design.m_oLengthList.at(i).key, r.name);
        EXPECT_EQ(record->m_nSequence, r.sequence) << r.name;
        EXPECT_EQ(record->m_nLength, r.length) << r.name;
        EXPECT_EQ(record->m_nKind, r.kind) << r.name;
        EXPECT_EQ(record->m_nThickness, r.thickness) << r.name;
    }
}

TEST(MemberLengths, FullHeightStyleSplitsTopAndBottomAtTheMullions) {
    CoreDocs core;
    CT9Object design;
    // Two full-height mullions at 1000 and 2000 of W' = 3000, no transom.
    setUpDesign(design, 3000, 2000, 2, 0, "FHLM");
    allOn(design);
    DesignSession session(design, core.docs);
    session.open();
    // Top and bottom: p0 = tS = 45: trunc(1000 - 45 - 35) = 920, p0 =
    // trunc(1000 + 35) = 1035; trunc(2000 - 1035 - 35) = 930, p0 = 2035;
    // last 3000 - 45 - 2035 = 920. Sides one piece of H' - cill.
    expectLengths(design, {{"Mullion - M1", 1, 2000, 1, 70},
                           {"Mullion - M2", 2, 2000, 1, 70},
                           {"Outer Top 1", 3, 920, 3, 50},
                           {"Outer Top 2", 4, 930, 3, 50},
                           {"Outer Top 3", 5, 920, 3, 50},
                           {"Outer Bottom 1", 6, 920, 4, 50},
                           {"Outer Bottom 2", 7, 930, 4, 50},
                           {"Outer Bottom 3", 8, 920, 4, 50},
                           {"Outer Left 1", 9, 2000, 5, 45},
                           {"Outer Right 1", 10, 2000, 6, 45}});
    const CLengthObject& m1 = *design.m_oLengthList.Lookup("Mullion - M1");
    ASSERT_EQ(m1.m_oMaterialList.size(), 1u);
    EXPECT_EQ(m1.m_oMaterialList.at(0).value->m_strCode, "MUL1");
    EXPECT_EQ(m1.m_nSystemCount, 1);
    EXPECT_EQ(m1.cutEntry().position(), 1000);
    EXPECT_EQ(design.m_oMullionSections[0].thickness(), 70);
    EXPECT_EQ(design.m_oLengthList.Lookup("Outer Left 1")->m_oMaterialList.size(), 2u);
}

TEST(MemberLengths, FullWidthStyleSplitsTheSidesWithoutDeduction) {
    CoreDocs core;
    CT9Object design;
    // Two full-width transoms at trunc(2000 / 3) = 666 and trunc(4000 / 3) =
    // 1333; the sides are 666, 667 and 667: they sum to H' - cill.
    setUpDesign(design, 3000, 2000, 0, 2, "FWLT");
    allOn(design);
    DesignSession session(design, core.docs);
    session.open();
    expectLengths(design, {{"Transome - T1", 1, 3000, 2, 60},
                           {"Transome - T2", 2, 3000, 2, 60},
                           {"Outer Top 1", 3, 3000, 3, 50},
                           {"Outer Bottom 1", 4, 3000, 4, 50},
                           {"Outer Left 1", 5, 666, 5, 45},
                           {"Outer Left 2", 6, 667, 5, 45},
                           {"Outer Left 3", 7, 667, 5, 45},
                           {"Outer Right 1", 8, 666, 6, 45},
                           {"Outer Right 2", 9, 667, 6, 45},
                           {"Outer Right 3", 10, 667, 6, 45}});
}

// A full 2 x 2 grid of 3090 x 2045 with 45 mm add-ons on the left, the
// right and the top: W' = 3000, H' = 2000, cells of 1500 x 1000 nominal.
// Records: M1 (1), T1 (2, left), T2 (3, right), Outer Top 1 (4), Outer
// Bottom 1 (5), Outer Left 1 (6), Outer Right 1 (7).
struct TwoByTwo : ::testing::Test {
    CoreDocs core;
    CT9Object design;

    void SetUp() override {
        setUpDesign(design, 3090, 2045, 1, 1, "MLM");
        design.m_nAddOnThk = 45;
        design.m_nLeftAddOn = 1;
        design.m_nRightAddOn = 1;
        design.m_nTopAddOn = 1;
        design.m_nQuantity = 2;
        allOn(design);
        boundPane(design, 0, 1, 0, 1, 1, 0); // V1
        boundPane(design, 1, 2, 0, 1, 0);
        boundPane(design, 0, 1, 1, 2, 0);
        boundPane(design, 1, 2, 1, 2, 0);
    }

    Pane pane(std::size_t i) { return design.m_oFrozenPanes[i]; }
};

TEST_F(TwoByTwo, SideLinksClearAndGlassSizesByPaneType) {
    DesignSession session(design, core.docs);
    session.open();
    ASSERT_EQ(session.size().width, 3000);
    ASSERT_EQ(session.size().height, 2000);
    // Top left: outer left 45 and half the mullion 35 off the width, outer
    // top 50 and half the transom 30 off the height: clear 1420 x 920.
    EXPECT_EQ((std::array{pane(0).sideLink(T9Side::Left), pane(0).sideLink(T9Side::Right),
                          pane(0).sideLink(T9Side::Top), pane(0).sideLink(T9Side::Bottom)}),
              (std::array{6, 1, 4, 2}));
    EXPECT_EQ((std::array{pane(3).sideLink(T9Side::Left), pane(3).sideLink(T9Side::Right),
                          pane(3).sideLink(T9Side::Top), pane(3).sideLink(T9Side::Bottom)}),
              (std::array{1, 7, 3, 5}));

    struct Case {
        std::size_t pane;
        std::int32_t vent, type;
        std::int32_t glassW, glassH;
    };
    // Every pane is clear 1420 x 920 (the bottom ones: half transom 30 at
    // the top, outer bottom 50).
    const Case cases[] = {
        // vent: + trunc(2 x 10.5) - 2 x 40, + 21 - 2 x 42
        {0, 1, 0, 1361, 857},
        // vent with rebate changer: also + trunc(2 x 6.3) - 2 x 12, + 12 - 2 x 14
        {0, 1, 2, 1349, 841},
        // dummy casement sized as a vent
        {1, 0, 8, 1361, 857},
        // rebate changer on fixed glass: + 17 - 40, + 17 - 44
        {1, 0, 5, 1397, 893},
        // Z-transom rebate changer: + trunc(7.9) - 3 for the outer bottom only
        {2, 0, 9, 1420, 924},
        // plain fixed and brick work: the clear size
        {3, 0, 0, 1420, 920},
        {3, 0, 7, 1420, 920},
    };
    for (const Case& c : cases) {
        pane(c.pane).ventFlag() = c.vent;
        pane(c.pane).paneType() = c.type;
        session.linkSides();
        EXPECT_EQ(pane(c.pane).clearWidth(), 1420);
        EXPECT_EQ(pane(c.pane).clearHeight(), 920);
        EXPECT_EQ(pane(c.pane).glassWidth(), c.glassW) << "type " << c.type;
        EXPECT_EQ(pane(c.pane).glassHeight(), c.glassH) << "type " << c.type;
    }
}

TEST_F(TwoByTwo, HundredMillimetreTransomWidensTheVentGlassAndIsNonStandard) {
    DesignSession session(design, core.docs);
    session.open();
    ASSERT_TRUE(session.makeSpecialTransom(2));  // T1, below the vent
    EXPECT_FALSE(session.makeSpecialTransom(1)); // M1 is no transom
    const CLengthObject& t1 = *design.m_oLengthList.Lookup("Transome - T1");
    EXPECT_EQ(t1.m_nThickness, 100);
    EXPECT_EQ(t1.m_oMaterialList.at(0).value->m_strCode, "SPT");
    EXPECT_EQ(design.m_oTransomSections[0].thickness(), 100);
    EXPECT_EQ(design.m_oTransomSections[0].nonStandard(), 1);
    EXPECT_EQ(design.m_oTransomSections[1].nonStandard(), 0);
    // Clear 1000 - 50 - 50 = 900; glass 900 + 21 - 84 + trunc(12.7) = 849.
    EXPECT_EQ(pane(0).clearHeight(), 900);
    EXPECT_EQ(pane(0).glassHeight(), 849);
}

TEST_F(TwoByTwo, GlassRecordsFromTheDefaultGlassesAndTheDoorsOwn) {
    DesignSession session(design, core.docs);
    session.open();
    ASSERT_EQ(design.m_oGlassList.size(), 4u);
    const CGlassUpdateObject& vent = *design.m_oGlassList.Lookup("0");
    EXPECT_EQ(vent.m_nKind, CGlassUpdateObject::kVent);
    EXPECT_EQ(vent.m_strGlass, "G6 - Toughened 6mm");
    EXPECT_EQ(vent.m_strLabel, "TOUGH");
    EXPECT_DOUBLE_EQ(vent.m_dUGlass, 5.7);
    EXPECT_EQ(design.m_oGlassList.Lookup("1")->m_strLabel, "FLOAT");

    // A door pane takes its door's glass for its four panes; a record the
    // user changed keeps its glass.
    pane(1).paneType() = records::kPaneDoor;
    CDoorOrderObject& door = add(design.m_oDoorList, "1");
    door.m_strDoorNo = std::to_string(pane(1).paneNumber());
    door.m_strGlass = "G6 - Toughened 6mm";
    door.m_nLeftOverlap = 10;
    door.m_nRightOverlap = 11;
    door.m_nTopOverlap = 12;
    door.m_nBottomOverlap = 13;
    design.m_oGlassList.Lookup("3")->m_nChanged = 1;
    design.m_oGlassList.Lookup("3")->m_strGlass = "Own";
    design.m_strDefFixedGlass = "G6 - Toughened 6mm";
    EXPECT_EQ(session.linkSides(), std::vector<std::string>{"1"});
    EXPECT_EQ(door.m_nWidth, 1420 + 21);
    EXPECT_EQ(door.m_nHeight, 920 + 25);
    EXPECT_TRUE(session.linkSides().empty());
    session.updateGlass();
    const CGlassUpdateObject& doorGlass = *design.m_oGlassList.Lookup("1");
    EXPECT_EQ(doorGlass.m_nKind, CGlassUpdateObject::kDoor);
    EXPECT_EQ(doorGlass.m_strGlass, "");
    EXPECT_EQ(doorGlass.m_strDoorGlass[3], "G6 - Toughened 6mm");
    EXPECT_EQ(doorGlass.m_strDoorLabel[0], "TOUGH");
    EXPECT_EQ(design.m_oGlassList.Lookup("2")->m_strGlass, "G6 - Toughened 6mm");
    EXPECT_EQ(design.m_oGlassList.Lookup("3")->m_strGlass, "Own");
}

TEST_F(TwoByTwo, WindowCheckTextsItsPiecesWithJunctionCodes) {
    DesignSession session(design, core.docs);
    session.open();
    // M1 is cut at T1's end (1000 - 0), then runs to the bottom (2000 - 1000);
    // T1 runs from tS = 45 to the mullion: 1500 - 45 - 35; T2 from 1535 to
    // W' - tS. Outer top and bottom are split at M1 whatever the cut style,
    // the sides at T1 and T2.
    const auto check = session.windowCheck();
    ASSERT_TRUE(check.correct);
    EXPECT_EQ(check.text, "\nMullion = 1000 : M1 : FMV"
                          "\nMullion = 1000 : M1 : FMF"
                          "\nTransome = 1420 : T1 : FMV"
                          "\nTransome = 1420 : T2 : FMF"
                          "\nOuter Top = 1420 : OV"
                          "\nOuter Top = 1420 : OF"
                          "\nOuter Bottom = 1420 : OF"
                          "\nOuter Bottom = 1420 : OF"
                          "\nOuter Left = 1000 : OV"
                          "\nOuter Left = 1000 : OF"
                          "\nOuter Right = 1000 : OF"
                          "\nOuter Right = 1000 : OF"
                          "\n"
                          "\nNumber of Vents = 1"
                          "\nNumber of Fix Glass = 3");

    // A vent with rebate changer beside a plain vent has no code; a fixed
    // rebate changer counts as fixed glass and as a rebate changer.
    pane(1).ventFlag() = 1;
    pane(1).paneType() = records::kPaneVentRebateChanger;
    pane(2).paneType() = records::kPaneDummyCasement;
    pane(3).paneType() = records::kPaneFixedRebateChanger;
    const std::string text = session.windowCheck().text;
    EXPECT_NE(text.find("\nMullion = 1000 : M1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nOuter Top = 1420 : OVRC"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTransome = 1420 : T1 : VMV\nTransome = 1420 : T2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nOuter Bottom = 1420 : ORC"), std::string::npos) << text;
    EXPECT_NE(text.find("\nNumber of Vents = 2\nNumber of Dummy Vents = 1\nNumber of Fix Glass = 1"
                        "\nNumber of Rebate Changer = 2"),
              std::string::npos)
        << text;
}

TEST_F(TwoByTwo, WindowCheckRefusesVentsOfTwoCasementFamilies) {
    DesignSession session(design, core.docs);
    session.open();
    pane(3).ventFlag() = 1;
    pane(0).openingType() = 1;
    pane(3).openingType() = 5;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scope(prompter);
    prompter.expectMessage("Window Incorrect. !!");
    session.checkWindow();
    prompter.verifyAllConsumed();
    EXPECT_EQ(session.windowCheck().text, "");

    pane(3).openingType() = 3; // both 0-3
    prompter.expectMessage("Window Correct. !!");
    prompter.expectMessageStartingWith("\nMullion = 1000 : M1 : FMV\nMullion = 1000 : M1 : FMV");
    session.checkWindow();
    prompter.verifyAllConsumed();
}

TEST_F(TwoByTwo, VentRuleCheckReportsEachVentOutsideItsRulesInOrder) {
    DesignSession session(design, core.docs);
    session.open();
    pane(3).ventFlag() = 1;
    pane(3).openingType() = 1; // RIGHT HUNG
    numberPanes(design);       // V1, V2
    session.linkSides();
    // Both vents: glass 1361 x 857, outer size 1361 + 80 = 1441 by
    // 857 + 84 = 941, weight 1441 x 941 / 1e6 x 25 = 33.8995 kg.
    const auto rule = [](CRuleCategoryObject& c, const char* type, std::int16_t dim, std::int32_t min,
                         std::int32_t max, double weight, std::int32_t otherLimit) {
        CRuleObject& r = add(c.m_oRuleList, std::to_string(c.m_oRuleList.size() + 1));
        r.m_strType = type;
        r.m_nRangeDim = dim;
        r.m_nRangeMin = min;
        r.m_nRangeMax = max;
        r.m_dMaxWeight = weight;
        r.m_nOtherDimLimit = otherLimit;
    };
    CRuleCategoryObject& standard = core.ruleCategory("Std Vent");
    rule(standard, "TOP HUNG", 1, 500, 1000, 30.0, 0);     // applies, too heavy
    rule(standard, "TOP HUNG", 0, 1000, 1500, 0.0, 900);   // applies, 941 too high
    rule(standard, "TOP HUNG", 1, 941, 2000, 0.0, 0);      // 941 is not above 941
    rule(standard, "RIGHT HUNG", 1, 500, 1000, 0.0, 1400); // 1441 too wide
    rule(standard, "RIGHT HUNG", 0, 1000, 1500, 0.0, 900); // 941 too high
    CRuleCategoryObject& narrow = core.ruleCategory("Narrow");
    rule(narrow, "TOP HUNG", 0, 1000, 1500, 0.0, 900);
    CRuleCategoryObject& easy = core.ruleCategory("Easy");
    rule(easy, "TOP HUNG", 1, 900, 1000, 34.0, 1500);
    rule(easy, "RIGHT HUNG", 0, 1000, 1500, 0.0, 0);

    design.m_oVentAnsList.SetAt("A Hinge", "Std Vent");
    design.m_oVentAnsList.SetAt("B Stay", " Not Required ");
    design.m_oVentAnsList.SetAt("C Handle", "Narrow");
    design.m_oVentAnsList.SetAt("D Lock", " Easy ");
    design.m_oVentAnsList.SetAt("E Restrictor", "No Such Category");
    design.m_oVentAnsList.SetAt("F Friction", "Std Vent"); // never reached

    const std::string size = ", Size: 1441 * 941, Weight: 33.90, Qty: 2, ";
    const std::vector<std::string> expected = {
        "Rule: A Hinge" + size + "V1 Outside the limitation. Failed on Weight.",
        "Rule: A Hinge" + size + "V2 Outside the limitation. Failed on Width.",
        "Rule: C Handle" + size + "V1 Outside the limitation. Failed on Height.",
        "Rule: C Handle" + size + "V2 Outside the limitation. No Rules Applicable.",
    };
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scope(prompter);
    for (const std::string& m : expected)
        prompter.expectMessage(m);
    std::vector<std::pair<std::string, std::size_t>> opened;
    EXPECT_TRUE(
        session.ventRuleCheck([&](const VentRuleFailure& f) { opened.emplace_back(f.question, f.pane); }));
    prompter.verifyAllConsumed();
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, std::size_t>>{
                          {"A Hinge", 0}, {"A Hinge", 3}, {"C Handle", 0}, {"C Handle", 3}}));
}

TEST_F(TwoByTwo, MovingTheMullionMovesTransomEndsPanesAndRecords) {
    design.m_strCutStyle = "FHLM";
    DesignSession session(design, core.docs);
    session.open();
    const std::int32_t oldX = design.m_oMullionSections[0].x1();
    ASSERT_EQ(oldX, 303);
    // To 1200 mm: x = 102 + trunc(403 x 1200 / 3000) = 263, delta -300.
    ASSERT_TRUE(session.moveMullion(1, 1200));
    EXPECT_FALSE(session.moveMullion(2, 1200));
    const auto m1 = std::as_const(design.m_oMullionSections)[0];
    EXPECT_EQ(m1.x1(), 263);
    EXPECT_EQ(m1.x2(), 263);
    EXPECT_EQ(m1.position(), 1200);
    EXPECT_EQ(design.m_oTransomSections[0].x2(), 263);
    EXPECT_EQ(design.m_oTransomSections[0].length(), 1200);
    EXPECT_EQ(design.m_oTransomSections[1].x1(), 263);
    EXPECT_EQ(design.m_oTransomSections[1].length(), 1800);
    EXPECT_EQ(pane(0).right(), 263);
    EXPECT_EQ(pane(0).nominalWidth(), 1200);
    EXPECT_EQ(pane(3).left(), 263);
    EXPECT_EQ(pane(3).nominalWidth(), 1800);
    // Clear and glass sizes follow: 1200 - 45 - 35.
    EXPECT_EQ(pane(0).clearWidth(), 1120);
    const CLengthObject& m1Record = *design.m_oLengthList.Lookup("Mullion - M1");
    EXPECT_EQ(m1Record.cutEntry().x1(), 263);
    EXPECT_EQ(m1Record.cutEntry().position(), 1200);
    // "FHLM": the top pieces ending at the mullion change by the delta.
    EXPECT_EQ(design.m_oLengthList.Lookup("Outer Top 1")->m_nLength, 1420 - 300);
    EXPECT_EQ(design.m_oLengthList.Lookup("Outer Top 2")->m_nLength, 1420 + 300);
    EXPECT_EQ(design.m_oLengthList.Lookup("Outer Top 2")->cutEntry().x1(), 263);

    // A transom the mirror way: T2 to 600 mm, y = 132 + trunc(268 x 600 / 2000) = 212.
    ASSERT_TRUE(session.moveTransom(2, 600));
    EXPECT_EQ(design.m_oTransomSections[1].y1(), 212);
    EXPECT_EQ(pane(1).bottom(), 212);
    EXPECT_EQ(pane(1).nominalHeight(), 600);
    EXPECT_EQ(pane(3).top(), 212);
    EXPECT_EQ(pane(3).nominalHeight(), 1400);
    EXPECT_EQ(pane(0).nominalHeight(), 1000);
}

TEST_F(TwoByTwo, ZTransomConversionNeedsFullHeightMullions) {
    design.m_nZTransom = 1;
    DesignSession session(design, core.docs);
    session.open();
    // T1 lies between the vent and the fixed pane below it: a Z transom;
    // that pane meets the bottom frame only, so it becomes type 9, as does
    // every other plain fixed pane on the outer top or bottom.
    const CLengthObject& t1 = *design.m_oLengthList.Lookup("Transome - T1");
    EXPECT_EQ(t1.m_oMaterialList.at(0).value->m_strCode, "ZTT");
    EXPECT_EQ(t1.m_nThickness, 80);
    EXPECT_EQ(design.m_oLengthList.Lookup("Transome - T2")->m_nThickness, 60);
    EXPECT_EQ(pane(0).paneType(), 0);
    EXPECT_EQ(pane(1).paneType(), 9);
    EXPECT_EQ(pane(2).paneType(), 9);
    EXPECT_EQ(pane(3).paneType(), 9);
    // Below the Z transom: clear 1000 - 40 - 50 = 910, + trunc(7.9) - 3.
    EXPECT_EQ(pane(2).glassHeight(), 914);

    // A mullion that stops at the transom is refused with the message, and
    // the basic parameters must open again.
    CT9Object shortMullion;
    setUpDesign(shortMullion, 3000, 2000, 1, 1, "MLM");
    shortMullion.m_nZTransom = 1;
    mullionOn(shortMullion, 1, 0);
    transomOn(shortMullion, 1, 0);
    transomOn(shortMullion, 1, 1);
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scope(prompter);
    prompter.expectMessage(DesignSession::kZTransomMessage);
    DesignSession other(shortMullion, core.docs);
    EXPECT_TRUE(other.open().openBasicParams);
    prompter.expectMessage(DesignSession::kZTransomMessage);
    EXPECT_TRUE(other.recalculate().openBasicParams);
    prompter.verifyAllConsumed();
}

TEST_F(TwoByTwo, DistanceOfAPixelLineFromTheEdges) {
    DesignSession session(design, core.docs);
    session.open();
    EXPECT_EQ(session.distanceFromLeft(303), 1500); // M1's own position
    // 100 pixels at 3000 / 403 mm each: 744.4.
    EXPECT_EQ(session.distanceFromLeft(202), 744);
    EXPECT_EQ(session.distanceFromTop(266), 1000);
}

TEST(DesignSessionSystem, GridPastTheTablesIsLeftOutWithAProblem) {
    CoreDocs core;
    CT9Object design;
    // 41 x 41 cells would need 1681 pane entries.
    setUpDesign(design, 3000, 2000, 40, 40, "MLM");
    for (std::size_t i = 0; i < records::T9SegmentTable::kEntries; ++i) {
        design.m_oMullionSegments[i].on() = 1;
        design.m_oTransomSegments[i].on() = 1;
    }
    DesignSession session(design, core.docs);
    session.open();
    EXPECT_EQ(design.m_nPaneCount, 1);
    EXPECT_EQ(design.m_nMullionSectionCount, 0);
    ASSERT_EQ(session.problems().size(), 1u);
    EXPECT_NE(session.problems()[0].find("40 x 40"), std::string::npos);
}

TEST_F(TwoByTwo, MissingMemberRecordIsAProblemNotACrash) {
    DesignSession session(design, core.docs);
    session.open();
    design.m_oLengthList.RemoveKey("Transome - T2");
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scope(prompter);
    prompter.expectMessage("Transom Error in Length Object.!!!");
    EXPECT_FALSE(session.updateTMLengthObject());
    prompter.verifyAllConsumed();
    session.checkThickness();
    EXPECT_EQ(design.m_oTransomSections[1].thickness(), 0);
    ASSERT_EQ(session.problems().size(), 1u);
    EXPECT_NE(session.problems()[0].find("Transome - T2"), std::string::npos);
    // The panes beside it keep their old link and take nothing off for it.
    const std::int32_t before = pane(3).sideLink(T9Side::Top);
    session.linkSides();
    EXPECT_EQ(pane(3).sideLink(T9Side::Top), before);
    EXPECT_EQ(pane(3).clearHeight(), 1000 - 50);
}

} // namespace
