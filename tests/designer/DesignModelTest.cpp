/*
 * Builds small designs in memory and checks the section, pane, junction and member functions
 * against hand-worked values, ending with the check that lists a design's faults. Tests that need
 * a complete design construct their own Fixture, so one that breaks a link or changes the cut
 * style can't affect another; the rest fill in a bare CT9Object with just the fields they need.
 * The fixture's parts depend on each other: pane side links hold the sequence numbers of its
 * length records, and its sections, pane spans and cut style decide which records are expected.
 * Changing one of them usually means changing the others and the expected values further down.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CT9Object.h"

using namespace designer;
using records::T9Side;

namespace {

// A 2000 x 1500 design with one mullion and one transom line, cut "FHLM":
//
//   +----------+----------+
//   |  vent 1  | fixed 1  |   row 0: the mullion runs from the top frame
//   |  1000    |  1000    |          down to the transom (end kind 2)
//   +----------+----------+   transom T1 across the whole width (kind 1)
//   |       door = fixed 2 |   row 1: no mullion
//   +---------------------+
//
// Length records in sequence order: M1 (1, 71 mm), T1 (2, 60 mm), Outer
// Top 1 and 2 (3, 4: the mullion reaches the top), Outer Bottom 1 (5), Outer
// Left 1 (6), Outer Right 1 (7); outer top and bottom 50 mm, sides 45 mm.
struct Fixture {
    CT9Object design;

    // The line counts come first because addPane passes them to setFrameRelations. Numbering waits
    // until all three panes are in the table, since a pane's number depends on those before it.
    Fixture() {
        design.m_nWidth = 2000;
        design.m_nHeight = 1500;
        design.m_nMullionLines = 1;
        design.m_nTransomLines = 1;
        design.m_strCutStyle = "FHLM";

        // Section entries are handles into the table, so these writes land in the design. Grid
        // lines and segments count from 0 and the last segment is included: M1 covers 0..0, row 0
        // alone, while T1 covers 0..1, both columns. Member numbers start at 1.
        auto m1 = design.m_oMullionSections[0];
        m1.inUse() = 1;
        m1.gridLine() = 0;
        m1.firstSegment() = 0;
        m1.lastSegment() = 0;
        m1.memberNumber() = 1;
        auto t1 = design.m_oTransomSections[0];
        t1.inUse() = 1;
        t1.gridLine() = 0;
        t1.firstSegment() = 0;
        t1.lastSegment() = 1;
        t1.memberNumber() = 1;

        // Pane spans exclude their end, unlike section segments, so columns 0, 1 mean column 0
        // alone. The last four values are sequence numbers for left, right, top and bottom: the
        // vent's {6, 1, 3, 2} are Outer Left 1, M1, Outer Top 1 and T1. Nominal sizes add up to
        // the design: 1000 + 1000 = 2000 across, 700 + 800 = 1500 down.
        addPane(1, records::kPanePlain, 0, 1, 0, 1, 1000, 700, {6, 1, 3, 2});
        addPane(0, records::kPanePlain, 1, 2, 0, 1, 1000, 700, {1, 7, 4, 2});
        addPane(0, records::kPaneDoor, 0, 2, 1, 2, 2000, 800, {6, 7, 2, 5});
        numberPanes(design);

        // The sequence numbers must run 1..7 in this order, because the pane links above refer to
        // them and the fault check compares them with each record's expected place.
        addLength("Mullion - M1", kMemberMullion, 1, 71);
        addLength("Transome - T1", kMemberTransom, 2, 60);
        addLength("Outer Top 1", kMemberOuterTop, 3, 50);
        addLength("Outer Top 2", kMemberOuterTop, 4, 50);
        addLength("Outer Bottom 1", kMemberOuterBottom, 5, 50);
        addLength("Outer Left 1", kMemberOuterLeft, 6, 45);
        addLength("Outer Right 1", kMemberOuterRight, 7, 45);
    }

    // Appends a pane at the current count and raises the count. Both end arguments are exclusive,
    // and links must be given as left, right, top, bottom.
    void addPane(std::int32_t vent, std::int32_t type, std::int32_t col, std::int32_t colEnd,
                 std::int32_t row, std::int32_t rowEnd, std::int32_t width, std::int32_t height,
                 std::array<std::int32_t, 4> links) {
        auto pane = design.m_oFrozenPanes[static_cast<std::size_t>(design.m_nPaneCount++)];
        pane.ventFlag() = vent;
        pane.paneType() = type;
        pane.firstColumn() = col;
        pane.columnEnd() = colEnd;
        pane.firstRow() = row;
        pane.rowEnd() = rowEnd;
        pane.nominalWidth() = width;
        pane.nominalHeight() = height;
        // Derives the contacts and side kinds from the spans, so the four bounds have to be
        // written before this call.
        setFrameRelations(pane, design.m_nMullionLines, design.m_nTransomLines);
        const T9Side sides[] = {T9Side::Left, T9Side::Right, T9Side::Top, T9Side::Bottom};
        for (std::size_t s = 0; s < 4; ++s)
            pane.sideLink(sides[s]) = links[s];
    }

    // Stores the record under its own name, which is the key later used to look up or remove it.
    // The list takes ownership of the record.
    void addLength(const std::string& name, std::int32_t kind, std::int32_t sequence,
                   std::int32_t thickness) {
        auto record = std::make_unique<CLengthObject>();
        record->m_strName = name;
        record->m_nKind = kind;
        record->m_nSequence = sequence;
        record->m_nThickness = thickness;
        design.m_oLengthList.SetAt(name, std::move(record));
    }
};

// An end lies on the frame when the first segment is 0 or the last one equals the number of
// crossing lines, here 2. The span 0..0 meets only the first condition, so it has one end on the
// frame.
TEST(DesignSections, EndKindFromTheSegmentsSpanned) {
    // Mullions of a grid with T = 2 (rows 0..2).
    struct Case {
        std::int32_t first, last, kind;
    };
    const Case cases[] = {
        {0, 2, kBothEndsOnFrame}, // top frame to bottom frame
        {0, 0, kOneEndOnFrame},   // top frame to the first transom
        {1, 2, kOneEndOnFrame},   // a transom to the bottom frame
        {1, 1, kNoEndOnFrame},    // between two transoms
    };
    for (const Case& c : cases)
        EXPECT_EQ(sectionEndKind(c.first, c.last, 2), c.kind) << c.first << ".." << c.last;

    // The same rule on real sections: M1 spans 0..0 with one transom line, so it stops short of
    // the bottom, while T1 spans 0..1 with one mullion line and reaches both sides.
    Fixture f;
    EXPECT_EQ(mullionEndKind(f.design, 0), kOneEndOnFrame);
    EXPECT_EQ(transomEndKind(f.design, 0), kBothEndsOnFrame);
    EXPECT_TRUE(mullionReachesTop(f.design, 0));
    EXPECT_FALSE(mullionReachesBottom(f.design, 0));
    EXPECT_TRUE(transomReachesLeft(f.design, 0));
    EXPECT_TRUE(transomReachesRight(f.design, 0));
}

TEST(DesignSections, TableEndsAtTheFirstEntryNotInUseAndIsNumberedInOrder) {
    records::T9SectionTable table;
    table[0].inUse() = 1;
    table[1].inUse() = 1;
    table[2].inUse() = 0;
    table[3].inUse() = 1; // beyond the end: not a section
    table[0].memberNumber() = 7;
    EXPECT_EQ(sectionCount(table), 2u);
    // Numbering overwrites the stale 7 with 1 and leaves entry 3, past the end, at 0. The lookup
    // takes a number from 1 and returns an index from 0, so number 2 is found at index 1.
    numberSections(table);
    EXPECT_EQ(table[0].memberNumber(), 1);
    EXPECT_EQ(table[1].memberNumber(), 2);
    EXPECT_EQ(table[3].memberNumber(), 0);
    EXPECT_EQ(findSectionByNumber(table, 2), 1u);
    EXPECT_EQ(findSectionByNumber(table, 3), std::nullopt);

    // A table in use to its last entry still ends.
    records::T9SectionTable full;
    // With every entry in use there is no free one to stop at, so the count has to be bounded by
    // the table size as well.
    for (std::size_t i = 0; i < records::T9SectionTable::kEntries; ++i)
        full[i].inUse() = 1;
    EXPECT_EQ(sectionCount(full), 900u);
}

// Differing thicknesses set the flag, and the third argument sets it even when they are equal.
TEST(DesignSections, NonStandardFlag) {
    EXPECT_EQ(nonStandardFlag(70, 70), 0);
    EXPECT_EQ(nonStandardFlag(100, 70), 1);
    EXPECT_EQ(nonStandardFlag(70, 70, true), 1); // a Z transom of the usual thickness
}

TEST(DesignPanes, FrameContactOfASpan) {
    // Columns of a grid with M = 2 (bounds 0..3).
    struct Case {
        std::int32_t first, end, contact;
    };
    const Case cases[] = {
        {0, 3, kTouchesBothFrames}, // slot 1 = 0 and slot 2 = M + 1, mullions or not
        {0, 1, kTouchesOneFrame},
        {2, 3, kTouchesOneFrame},
        {1, 2, kTouchesNoFrame},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameContact(c.first, c.end, 3), c.contact) << c.first << ".." << c.end;
}

// The grid has lines but no section is in use. Contact comes from the span alone, so a pane over
// 0..3 and 0..2 meets the frame on all four sides.
TEST(DesignPanes, OnePaneOfAnEmptyGridTouchesTheFrameAllRound) {
    CT9Object design;
    design.m_nMullionLines = 2;
    design.m_nTransomLines = 1;
    auto pane = design.m_oFrozenPanes[0];
    pane.firstColumn() = 0;
    pane.columnEnd() = 3;
    pane.firstRow() = 0;
    pane.rowEnd() = 2;
    setFrameRelations(pane, 2, 1);
    EXPECT_EQ(pane.horizontalContact(), kTouchesBothFrames);
    EXPECT_EQ(pane.verticalContact(), kTouchesBothFrames);
    for (const T9Side side : {T9Side::Left, T9Side::Right, T9Side::Top, T9Side::Bottom})
        EXPECT_EQ(pane.sideKind(side), kSideOuterFrame);
}

// The vent covers columns 0..1 of bounds 0..2, so only its left side is on the frame. The door
// covers columns 0..2, touching both sides, but rows 1..2, touching only the bottom.
TEST(DesignPanes, RelationsAndNumbersOfTheFixture) {
    Fixture f;
    const auto vent = f.design.m_oFrozenPanes[0];
    EXPECT_EQ(vent.horizontalContact(), kTouchesOneFrame);
    EXPECT_EQ(vent.verticalContact(), kTouchesOneFrame);
    EXPECT_EQ(vent.sideKind(T9Side::Left), kSideOuterFrame);
    EXPECT_EQ(vent.sideKind(T9Side::Right), kSideMember);
    EXPECT_EQ(vent.sideKind(T9Side::Top), kSideOuterFrame);
    EXPECT_EQ(vent.sideKind(T9Side::Bottom), kSideMember);
    const auto door = f.design.m_oFrozenPanes[2];
    EXPECT_EQ(door.horizontalContact(), kTouchesBothFrames);
    EXPECT_EQ(door.verticalContact(), kTouchesOneFrame);

    // Vents and fixed panes count apart; the door is fixed pane 2 and so
    // door 2.
    EXPECT_EQ(f.design.m_oFrozenPanes[0].paneNumber(), 1);
    EXPECT_EQ(f.design.m_oFrozenPanes[1].paneNumber(), 1);
    EXPECT_EQ(f.design.m_oFrozenPanes[2].paneNumber(), 2);
    // A number alone is ambiguous, as vent 1 and fixed pane 1 both exist, so the lookup also takes
    // the vent flag. It returns the table index: fixed pane 2 is at index 2.
    EXPECT_EQ(findPane(f.design, true, 1), 0u);
    EXPECT_EQ(findPane(f.design, false, 1), 1u);
    EXPECT_EQ(findPane(f.design, false, 2), 2u);
    EXPECT_EQ(findPane(f.design, true, 2), std::nullopt);
}

// A stored count is clamped to 0..900 before use, so -3 reads as 0 and 5000 as 900. All 900 panes
// here are fixed, which is why the last one gets number 900.
TEST(DesignPanes, PaneCountStaysWithinTheTable) {
    CT9Object design;
    design.m_nPaneCount = -3;
    EXPECT_EQ(paneCount(design), 0u);
    design.m_nPaneCount = 5000;
    EXPECT_EQ(paneCount(design), 900u);
    numberPanes(design); // must not run past the table
    EXPECT_EQ(design.m_oFrozenPanes[899].paneNumber(), 900);
}

// The class depends on both type and vent flag. Types 4 and 8 are V even when fixed, 5 and 9 are
// FRC only when fixed, and 2 and 3 become VRC only as vents. A new pane type needs an entry in
// both arrays, since the loop indexes them up to kPaneTypeCount.
TEST(DesignJunctions, PaneClassOfEveryTypeAsFixedAndAsVent) {
    using enum PaneClass;
    // Index = pane type 0..9.
    const PaneClass fixed[] = {F, F, F, F, V, FRC, F, F, V, FRC};
    const PaneClass vent[] = {V, V, VRC, VRC, V, V, V, V, V, V};
    for (std::int32_t type = 0; type < kPaneTypeCount; ++type) {
        CT9Object design;
        auto pane = design.m_oFrozenPanes[0];
        pane.paneType() = type;
        EXPECT_EQ(paneClass(std::as_const(design).m_oFrozenPanes[0]), fixed[type]) << "fixed " << type;
        pane.ventFlag() = 1;
        EXPECT_EQ(paneClass(std::as_const(design).m_oFrozenPanes[0]), vent[type]) << "vent " << type;
    }
}

TEST(DesignJunctions, CodesOfOuterAndMemberPieces) {
    using enum PaneClass;
    EXPECT_EQ(outerJunctionCode(F), kJunctionOF);
    EXPECT_EQ(outerJunctionCode(V), kJunctionOV);
    EXPECT_EQ(outerJunctionCode(FRC), kJunctionORC);
    EXPECT_EQ(outerJunctionCode(VRC), kJunctionOVRC);
    EXPECT_EQ(outerJunctionCode(std::nullopt), kJunctionNone);

    struct Case {
        PaneClass a, b;
        std::int32_t check, uvalue;
    };
    // These are all ten unordered pairs of the four classes. The two uses differ in one of them: F
    // with FRC has no code in the default use but gives kJunctionFMRC for UValue.
    const Case cases[] = {
        {F, F, kJunctionFMF, kJunctionFMF},
        {F, V, kJunctionFMV, kJunctionFMV},
        {V, V, kJunctionVMV, kJunctionVMV},
        {F, VRC, kJunctionFMVRC, kJunctionFMVRC},
        {V, FRC, kJunctionVMFRC, kJunctionVMFRC},
        {FRC, FRC, kJunctionFRCMFRC, kJunctionFRCMFRC},
        {VRC, VRC, kJunctionVRCMVRC, kJunctionVRCMVRC},
        {F, FRC, kJunctionNone, kJunctionFMRC},
        {V, VRC, kJunctionNone, kJunctionNone},
        {FRC, VRC, kJunctionNone, kJunctionNone},
    };
    for (const Case& c : cases) {
        // Either side order gives the same code.
        EXPECT_EQ(memberJunctionCode(c.a, c.b), c.check) << static_cast<int>(c.a) << static_cast<int>(c.b);
        EXPECT_EQ(memberJunctionCode(c.b, c.a), c.check) << static_cast<int>(c.a) << static_cast<int>(c.b);
        EXPECT_EQ(memberJunctionCode(c.a, c.b, JunctionUse::UValue), c.uvalue);
        EXPECT_EQ(memberJunctionCode(c.b, c.a, JunctionUse::UValue), c.uvalue);
    }
    // A piece with no pane on one side, or on either, has no junction code, whichever classes are
    // otherwise involved.
    EXPECT_EQ(memberJunctionCode(F, std::nullopt), kJunctionNone);
    EXPECT_EQ(memberJunctionCode(std::nullopt, std::nullopt, JunctionUse::UValue), kJunctionNone);
}

// The dummy's vent flag stays unset, so its V class comes from the pane type alone. Paired with a
// real vent it must give the same code as two vents.
TEST(DesignJunctions, DummyCasementBesideAVentIsVentToVent) {
    CT9Object design;
    auto dummy = design.m_oFrozenPanes[0];
    dummy.paneType() = records::kPaneDummyCasement; // fixed, made to look like a vent
    auto vent = design.m_oFrozenPanes[1];
    vent.ventFlag() = 1;
    const auto& d = std::as_const(design);
    EXPECT_EQ(
        junctionCodeText(memberJunctionCode(paneClass(d.m_oFrozenPanes[0]), paneClass(d.m_oFrozenPanes[1]))),
        "VMV");
}

TEST(DesignMembers, LookUpsBySequenceAndLink) {
    Fixture f;
    const CLengthObject* t1 = findLengthBySequence(f.design, 2);
    // Stops the test here on failure, because the next line dereferences the pointer.
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->m_strName, "Transome - T1");
    EXPECT_EQ(findLengthBySequence(f.design, 8), nullptr);
    EXPECT_EQ(findLengthBySequence(f.design, 0), nullptr);

    // T1 is the bottom of both upper panes and the top of the door.
    const std::vector<PaneSide> onT1 = {{0, T9Side::Bottom}, {1, T9Side::Bottom}, {2, T9Side::Top}};
    // The vectors are compared in order, so panes must come back by ascending table index.
    EXPECT_EQ(panesOnMember(f.design, 2), onT1);
    const std::vector<PaneSide> onLeft = {{0, T9Side::Left}, {2, T9Side::Left}};
    EXPECT_EQ(panesOnMember(f.design, 6), onLeft);
}

// Each half is rounded down separately: two 71 mm members take 35 + 35 = 70 mm, not 71, leaving
// 930 of 1000.
TEST(DesignMembers, ClearSizeTakesFullOuterAndHalfMemberThickness) {
    // Full outer thickness, half a member's, rounded down to whole mm.
    EXPECT_EQ(clearSize(1000, kSideOuterFrame, 45, kSideMember, 71), 1000 - 45 - 35);
    EXPECT_EQ(clearSize(1000, kSideMember, 71, kSideMember, 71), 1000 - 35 - 35);
    EXPECT_EQ(clearSize(1000, kSideOuterFrame, 45, kSideOuterFrame, 45), 910);

    Fixture f;
    // Vent: 1000 - 45 (left outer) - 35 (half of 71) = 920;
    //        700 - 50 (top outer) - 30 (half of 60) = 620.
    EXPECT_EQ(paneClearSize(f.design, 0), (PaneSize{920, 620}));
    // Fixed: 1000 - 35 - 45 = 920; 700 - 50 - 30 = 620.
    EXPECT_EQ(paneClearSize(f.design, 1), (PaneSize{920, 620}));
    // Door: 2000 - 45 - 45 = 1910; 800 - 30 - 50 = 720.
    EXPECT_EQ(paneClearSize(f.design, 2), (PaneSize{1910, 720}));

    // No record has sequence 9, so the thickness on that side is unknown and the whole size is
    // withheld, width included.
    f.design.m_oFrozenPanes[2].sideLink(T9Side::Bottom) = 9;
    EXPECT_EQ(paneClearSize(f.design, 2), std::nullopt);
}

// The pieces are listed as top, bottom, left, right. Of these styles only FHLM splits the top and
// only FWLT splits the sides; under FHLM the bottom stays whole because M1 ends at the transom.
TEST(DesignMembers, OuterPiecesFollowTheCutStyle) {
    struct Case {
        const char* style;
        OuterPieces pieces;
    };
    // The fixture's mullion reaches the top only; its transom both sides.
    const Case cases[] = {
        {"FHLM", {2, 1, 1, 1}}, {"FWLT", {1, 1, 2, 2}}, {"MLM", {1, 1, 1, 1}},   {"MLT", {1, 1, 1, 1}},
        {"FHLT", {1, 1, 1, 1}}, {"FWLM", {1, 1, 1, 1}}, {"other", {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.design.m_strCutStyle = c.style;
        EXPECT_EQ(outerPieces(f.design), c.pieces) << c.style;
    }
}

// Mullions come first, then transoms, then outer top, bottom, left and right, with piece numbers
// restarting on each side. A name's place counted from 1 is its expected sequence number, so a
// split moves everything after it: Outer Left 1 is sixth under FHLM and fifth under FWLT.
TEST(DesignMembers, ExpectedMemberNamesInSequenceOrder) {
    Fixture f;
    const std::vector<std::string> names = {"Mullion - M1",   "Transome - T1", "Outer Top 1",  "Outer Top 2",
                                            "Outer Bottom 1", "Outer Left 1",  "Outer Right 1"};
    EXPECT_EQ(expectedMemberNames(f.design), names);

    f.design.m_strCutStyle = "FWLT";
    const std::vector<std::string> split = {"Mullion - M1",   "Transome - T1", "Outer Top 1",
                                            "Outer Bottom 1", "Outer Left 1",  "Outer Left 2",
                                            "Outer Right 1",  "Outer Right 2"};
    EXPECT_EQ(expectedMemberNames(f.design), split);
}

// This is also the baseline for the next test: with no faults in the untouched fixture, those
// found there stem from the change made.
TEST(DesignFaults, SoundDesignHasNone) {
    Fixture f;
    EXPECT_TRUE(designFaults(f.design).empty()) << ::testing::PrintToString(designFaults(f.design));
}

TEST(DesignFaults, EachBrokenInvariantIsReported) {
    struct Case {
        const char* what;
        void (*breakIt)(CT9Object&);
        std::string fault;
    };
    // Fault texts are matched exactly. Panes are named by table index from 0, so in "pane 2
    // numbered 3 instead of 2" the first 2 is the index and the last is the expected number among
    // fixed panes. Sections are named by position from 1, so entry 0 of the transom table is T1.
    const Case cases[] = {
        {"missing record", [](CT9Object& d) { d.m_oLengthList.RemoveKey("Outer Top 2"); },
         "no length record \"Outer Top 2\""},
        // Under "MLM" the top is one piece.
        {"extra record", [](CT9Object& d) { d.m_strCutStyle = "MLM"; },
         "length record \"Outer Top 2\" belongs to no member"},
        {"sequence out of order",
         [](CT9Object& d) { d.m_oLengthList.Lookup("Outer Left 1")->m_nSequence = 9; },
         "length record \"Outer Left 1\" has sequence 9 instead of 6"},
        {"member numbers", [](CT9Object& d) { d.m_oTransomSections[0].memberNumber() = 2; }, "T1 numbered 2"},
        {"pane numbers", [](CT9Object& d) { d.m_oFrozenPanes[2].paneNumber() = 3; },
         "pane 2 numbered 3 instead of 2"},
        {"dangling link", [](CT9Object& d) { d.m_oFrozenPanes[1].sideLink(T9Side::Top) = 12; },
         "pane 1 top side links to no record 12"},
        {"grid too big",
         [](CT9Object& d) {
             // One mullion line more than the largest square grid: 31 x 30 = 930 panes against 900
             // entries.
             d.m_nMullionLines = 30;
             d.m_nTransomLines = 29;
         },
         "grid of 30 x 29 lines does not fit the tables"},
    };
    // One change can cause further faults, so the test looks for the expected text among those
    // reported instead of comparing the whole list.
    for (const Case& c : cases) {
        Fixture f;
        c.breakIt(f.design);
        const std::vector<std::string> faults = designFaults(f.design);
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
            << c.what << ": " << ::testing::PrintToString(faults);
    }
}

} // namespace
