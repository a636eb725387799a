/*
 * Exercises the designer's editing operations without dialogs: spacing members equally, editing
 * property rows, changing pane kinds, and switching trickle vents, restrictors, georgian bars and
 * brick work. A test fills a design, opens a DesignSession on it and calls the operations, which
 * write to that same design. A Pane is a view into the design, so writing through it changes the
 * design and reading it later shows the new state. Where a pane kind is set by hand or brick work
 * is switched, refreshAfterOperation brings the dependent sizes up to date before they are
 * checked.
 */
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "designer/DesignCoreFixture.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/operations/BrickWork.h"
#include "designer/operations/EqualSpacing.h"
#include "designer/operations/GeorgianBars.h"
#include "designer/operations/MemberInput.h"
#include "designer/operations/PaneOperations.h"
#include "designer/operations/PropertyRows.h"
#include "designer/operations/TrickleVents.h"
#include "records/CLengthObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/CT9Object.h"

using namespace designer;
using namespace designtest;

namespace {

// Reads only the sections in use, as told by sectionCount, and keeps the table's order.
std::vector<std::int32_t> positions(const records::T9SectionTable& table) {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < sectionCount(table); ++i)
        out.push_back(table[i].position());
    return out;
}

// Sight sizes between the outer sides and the members.
std::vector<std::int32_t> sightSizes(const std::vector<std::int32_t>& pos, std::int32_t extent,
                                     std::int32_t edge, std::int32_t member) {
    std::vector<std::int32_t> out;
    std::int32_t from = edge;
    // Half a member comes off the gap on either side of its centre. For {1003, 1997} in 3000 with
    // edge 45 and member 70: 1003 - 35 - 45 = 923, then 1997 - 35 - 1038 = 924, and 3000 - 45 -
    // 2032 = 923 at the end.
    for (const std::int32_t p : pos) {
        out.push_back(p - member / 2 - from);
        from = p + member / 2;
    }
    out.push_back(extent - edge - from);
    return out;
}

TEST(EqualSpacing, RemainderIsCarriedIntoTheLaterMembers) {
    struct Case {
        std::size_t count;
        std::int32_t extent, edge;
        double member;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {0, 2000, 50, 60.0, {}},
        {1, 2001, 50, 60.0, {1000}},
        // free 1780, box 593, a third left over: the second gets it.
        {2, 2000, 50, 60.0, {673, 1327}},
        // free 2702, box 675, half left over: the first and the third.
        {3, 3002, 45, 70.0, {756, 1501, 2247}},
        {3, 3000, 45, 70.0, {755, 1500, 2245}},
    };
    // Trace of the two-member case: the first centre is 50 + 593 + 30 = 673; the second would be
    // 673 + 60 + 593 = 1326, and the thirds carried so far add 1. With one member in 2001 the box
    // is 920.5 and the centre stays at 50 + 920 + 30 = 1000.
    for (const Case& c : cases)
        EXPECT_EQ(equalPositions(c.count, c.extent, c.edge, c.member), c.expected) << c.extent;
    // The free height is 2000 - 2 x 50 - 60 = 1840, a third of it is 613, and the centre lies at
    // 50 + 613 + 30 = 693.
    EXPECT_EQ(oneThirdTransomPosition(2000, 50, 60.0), 693);
}

struct Grid : ::testing::Test {
    CoreDocs core;
    CT9Object design;

    // Lays out an evenly divided grid. The members start at equal parts of the whole size, such as
    // 1000 and 2000 in 3000, so the sight sizes are not yet equal.
    void make(std::int32_t width, std::int32_t height, std::int32_t mullions, std::int32_t transoms) {
        setUpDesign(design, width, height, mullions, transoms, "MLM");
        allOn(design);
    }
};

TEST_F(Grid, EqualMullionsAndTransomsGiveSightSizesWithin1mm) {
    make(3000, 2000, 2, 2);
    DesignSession session(design, core.docs);
    session.open();
    ASSERT_EQ(positions(design.m_oMullionSections), (std::vector<std::int32_t>{1000, 2000}));
    // Members are numbered from 1 here. The first is moved off its place so that the spacing has
    // to restore it from an uneven start.
    ASSERT_TRUE(session.moveMullion(1, 900));
    ASSERT_TRUE(equaliseMullions(session));
    EXPECT_EQ(positions(design.m_oMullionSections), (std::vector<std::int32_t>{1003, 1997}));
    EXPECT_EQ(sightSizes({1003, 1997}, 3000, 45, 70), (std::vector<std::int32_t>{923, 924, 923}));

    ASSERT_TRUE(equaliseTransoms(session));
    // Only the first and last entries are compared. With 2000 high, 50 at the edges and 60 thick
    // they match the two-member case of the spacing test.
    const auto transoms = positions(design.m_oTransomSections);
    EXPECT_EQ(transoms.front(), 673);
    EXPECT_EQ(transoms.back(), 1327);
    // The panes follow the members.
    EXPECT_EQ(design.m_oFrozenPanes[0].nominalWidth(), 1003);
    // The one-third position is meant for a single transom, so two are refused with a message; the
    // next test shows that success returns an empty string.
    EXPECT_EQ(oneThirdTransom(session), kOneThirdTooManyTransoms);
}

TEST_F(Grid, OneThirdTransomAndNothingToSpace) {
    make(2000, 2000, 0, 1);
    DesignSession session(design, core.docs);
    session.open();
    // With no mullion there is nothing to space, and the call says so by returning false.
    EXPECT_FALSE(equaliseMullions(session));
    EXPECT_EQ(oneThirdTransom(session), "");
    EXPECT_EQ(positions(design.m_oTransomSections), (std::vector<std::int32_t>{693}));
    ASSERT_TRUE(equaliseTransoms(session));
    EXPECT_EQ(positions(design.m_oTransomSections), (std::vector<std::int32_t>{1000}));
}

TEST(PropertyRows, LabelsAreReadByPrefixAndWholeNumbers) {
    struct Case {
        std::string label;
        PropertyKind kind;
        std::int32_t number, dummy;
        bool dummyMullion;
    };
    // The number must follow the letters directly and is read in full, so "M12" gives 12. A label
    // that only begins like a known one, such as "Vent Glass" or "Mx from Left", is Other. So is
    // "V1 - DX1", and its number stays 0 although V1 could be read.
    const Case cases[] = {
        {"M12 from Left", PropertyKind::Mullion, 12, 0, false},
        {"T3 Drop", PropertyKind::Transom, 3, 0, false},
        {"V10 - DM1", PropertyKind::VentDummy, 10, 1, true},
        {"V2 - DT3", PropertyKind::VentDummy, 2, 3, false},
        {"DV1 - DM2", PropertyKind::CasementDummy, 1, 2, true},
        {"DV11 - DT1", PropertyKind::CasementDummy, 11, 1, false},
        {"Dr2 - LeftVB1", PropertyKind::Door, 2, 0, false},
        {"Quantity", PropertyKind::Quantity, 0, 0, false},
        {"Vent Glass", PropertyKind::Other, 0, 0, false},
        {"Mx from Left", PropertyKind::Other, 0, 0, false},
        {"V1 - DX1", PropertyKind::Other, 0, 0, false},
    };
    for (const Case& c : cases) {
        const ParsedProperty p = parseProperty(c.label);
        EXPECT_EQ(p.kind, c.kind) << c.label;
        EXPECT_EQ(p.number, c.number) << c.label;
        EXPECT_EQ(p.dummy, c.dummy) << c.label;
        EXPECT_EQ(p.dummyMullion, c.dummyMullion) << c.label;
    }
    // Leading blanks and a sign are accepted and trailing text is ignored. Text without a number
    // gives nullopt and not 0, so that an empty entry can be told from a typed zero.
    EXPECT_EQ(leadingInteger(" -12mm"), -12);
    EXPECT_EQ(leadingInteger("abc"), std::nullopt);
}

// 3090 x 2045 with 45 mm add-ons left, right and top: W' = 3000, H' = 2000,
// one mullion at 1500 and one transom line at 1000. V1 top left.
struct EditedTwoByTwo : ::testing::Test {
    CoreDocs core;
    CT9Object design;

    void SetUp() override {
        setUpDesign(design, 3090, 2045, 1, 1, "MLM");
        design.m_nAddOnThk = 45;
        design.m_nLeftAddOn = 1;
        design.m_nRightAddOn = 1;
        design.m_nTopAddOn = 1;
        allOn(design);
        // Bounds the panes row by row: 0 top left, 1 top right, 2 bottom left, 3 bottom right. The
        // pane indexes in the tests below depend on this order.
        boundPane(design, 0, 1, 0, 1, 1, 0);
        boundPane(design, 1, 2, 0, 1, 0);
        boundPane(design, 0, 1, 1, 2, 0);
        boundPane(design, 1, 2, 1, 2, 0);
    }
    // The Pane is returned by value but refers to the design's data, so an assignment such as
    // pane(3).paneType() = ... is kept.
    Pane pane(std::size_t i) { return design.m_oFrozenPanes[i]; }
};

TEST_F(EditedTwoByTwo, PropertyEditsKeepTheirBounds) {
    DesignSession session(design, core.docs);
    session.open();
    struct Case {
        std::string property, text;
        bool changed;
        std::int32_t quantity, labour, mullion, transom;
    };
    // The rows build on one another: all run on the same session, and the last four columns give
    // the whole state after that edit. A quantity is pulled into 1 to 100 and negative labour to
    // 0, both counting as a change. A position out of range, or a member that does not exist, is
    // refused without a message.
    const Case cases[] = {
        {"Quantity", "0", true, 1, 0, 1500, 1000},
        {"Quantity", "250", true, 100, 0, 1500, 1000},
        {"Quantity", "7 off", true, 7, 0, 1500, 1000},
        {"Quantity", "", false, 7, 0, 1500, 1000},
        {"Additional Labour", "12", true, 7, 12, 1500, 1000},
        {"Additional Labour", "-3", true, 7, 0, 1500, 1000},
        {"M1 from Left", "0", false, 7, 0, 1500, 1000},
        // Beyond W' though inside W.
        {"M1 from Left", "3050", false, 7, 0, 1500, 1000},
        {"M1 from Left", "1200", true, 7, 0, 1200, 1000},
        {"M2 from Left", "1300", false, 7, 0, 1200, 1000},
        // Equal to H' - cill.
        {"T1 Drop", "2000", false, 7, 0, 1200, 1000},
        {"T1 Drop", "-5", false, 7, 0, 1200, 1000},
        {"T1 Drop", "800", true, 7, 0, 1200, 800},
    };
    for (const Case& c : cases) {
        const PropertyEditResult r = applyPropertyEdit(session, c.property, c.text);
        // Adds the property and the text to any failure reported in this pass of the loop.
        SCOPED_TRACE(c.property + " = " + c.text);
        EXPECT_EQ(r.changed, c.changed);
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(design.m_nQuantity, c.quantity);
        EXPECT_EQ(design.m_dAddLabour, c.labour);
        EXPECT_EQ(design.m_oMullionSections[0].position(), c.mullion);
        EXPECT_EQ(design.m_oTransomSections[0].position(), c.transom);
    }

    // Setting the pane kind is enough to lock the layout: moving a member and changing the labour
    // are refused with a message, while quantity and reference can still be edited.
    pane(3).paneType() = records::kPaneBrickWork;
    EXPECT_EQ(applyPropertyEdit(session, "M1 from Left", "1400").message, kRemoveBrickworkFirst);
    EXPECT_EQ(applyPropertyEdit(session, "Additional Labour", "4").message, kRemoveBrickworkFirst);
    EXPECT_EQ(design.m_oMullionSections[0].position(), 1200);
    EXPECT_TRUE(applyPropertyEdit(session, "Quantity", "3").changed);
    EXPECT_TRUE(applyPropertyEdit(session, "Window Reference", "Kitchen").changed);
    EXPECT_EQ(design.m_strReference, "Kitchen");
}

TEST_F(EditedTwoByTwo, DummyGridOfThreeByTwoInAVentAndItsRows) {
    DesignSession session(design, core.docs);
    session.open();
    ASSERT_EQ(pane(0).glassWidth(), 1361);
    ASSERT_EQ(pane(0).glassHeight(), 857);
    // The toggle only tells the caller what to do next. AskCounts means that the numbers of
    // mullions and transoms have to be supplied to addDummyMembers, here 3 and 2.
    ASSERT_EQ(dummyToggle(session, 0), DummyToggle::AskCounts);
    ASSERT_TRUE(addDummyMembers(session, 0, 3, 2).changed);
    EXPECT_EQ(pane(0).paneType(), records::kPaneVentDummyMembers);
    // Spacing (1361 - 3 x 70) / 4 = 287.75 after the outer left 45 and the
    // vent's 40 - 10.5; transoms (857 - 2 x 60) / 3 after 50 and 42 - 10.5.
    EXPECT_EQ(
        (std::array{pane(0).dummyMullionPos(0), pane(0).dummyMullionPos(1), pane(0).dummyMullionPos(2)}),
        (std::array{397, 755, 1112}));
    // The in-vent positions are measured from the vent's own edge, 34.5 further in than the
    // frame's: 40 + 287.75 + 35 = 362.75 gives 362, against 45 + 29.5 + 287.75 + 35 = 397.25,
    // which gives 397. The next centres follow at 357.75, and the fraction is cut off only at the
    // end.
    EXPECT_EQ((std::array{pane(0).ventDummyMullionPos(0), pane(0).ventDummyMullionPos(1),
                          pane(0).ventDummyMullionPos(2)}),
              (std::array{362, 720, 1078}));
    // The spacing is 737 / 3 = 245.67. The first centre is 50 + 31.5 + 245.67 + 30 = 357.17, and
    // the second lies 305.67 further at 662.83, cut to 662.
    EXPECT_EQ((std::array{pane(0).dummyTransomPos(0), pane(0).dummyTransomPos(1)}), (std::array{357, 662}));
    // Counted from the vent's edge the start is 42 instead of 81.5: 42 + 245.67 + 30 = 317.67,
    // then 623.33.
    EXPECT_EQ((std::array{pane(0).ventDummyTransomPos(0), pane(0).ventDummyTransomPos(1)}),
              (std::array{317, 623}));

    std::vector<std::string> labels;
    for (const PropertyRow& row : buildPropertyRows(design, session.size(), AnswerFilter::DisplayAll))
        if (row.kind == PropertyKind::VentDummy)
            labels.push_back(row.property);
    EXPECT_EQ(labels, (std::vector<std::string>{"V1 - DM1", "V1 - DM2", "V1 - DM3", "V1 - DT1", "V1 - DT2"}));

    // Its row moves the dummy and its in-vent position by the same amount.
    ASSERT_TRUE(applyPropertyEdit(session, "V1 - DM2", "700").changed);
    EXPECT_EQ(pane(0).dummyMullionPos(1), 700);
    // The dummy went from 755 to 700, which is 55 less, so the in-vent position goes from 720 to
    // 665.
    EXPECT_EQ(pane(0).ventDummyMullionPos(1), 665);
    // The vent has three dummy mullions; a row for a fourth changes nothing.
    EXPECT_FALSE(applyPropertyEdit(session, "V1 - DM4", "700").changed);

    // A dummy casement beside the mullion starts from the mullion's centre
    // and half its thickness.
    pane(3).paneType() = records::kPaneDummyCasement;
    // The pane kind was set by hand, so the sizes are refreshed before addDummyMembers and the
    // glass width below make use of them.
    refreshAfterOperation(session);
    ASSERT_TRUE(addDummyMembers(session, 3, 1, 0).changed);
    EXPECT_EQ(pane(3).paneType(), records::kPaneDummyCasementDummy);
    const double spacing = (pane(3).glassWidth() - 70) / 2.0;
    // The first 35 is half the mullion, 29.5 is the 40 - 10.5 used above, and the last 35 is half
    // the dummy itself. One dummy leaves two equal spaces, hence the division by 2.
    EXPECT_EQ(pane(3).dummyMullionPos(0), static_cast<std::int32_t>(1500 + 29.5 + 35 + spacing + 35));

    EXPECT_EQ(dummyToggle(session, 0), DummyToggle::Remove);
    // Removal also clears the count and the stored positions, so no old dummy is left for the next
    // one to pick up.
    ASSERT_TRUE(removeDummyMembers(design, 0).changed);
    EXPECT_EQ(pane(0).paneType(), records::kPanePlain);
    EXPECT_EQ(pane(0).dummyMullionCount(), 0);
    EXPECT_EQ(pane(0).dummyMullionPos(0), 0);

    // The permission is read when the toggle is asked, so withdrawing it after the session was
    // opened still takes effect.
    core.system->m_nAllowDummy = 0;
    EXPECT_EQ(dummyToggle(session, 0), DummyToggle::NotAllowed);
}

TEST_F(EditedTwoByTwo, RebateChangersAndDummyCasementsByPaneKind) {
    DesignSession session(design, core.docs);
    session.open();
    // The numbers compared below are pane kinds: 0 is plain, 2 a vent and 5 a fixed pane with a
    // rebate changer, 3 a vent with both changer and dummies, 4 a dummy casement and 6 a door.
    const auto types = [&] {
        return std::array{pane(0).paneType(), pane(1).paneType(), pane(2).paneType(), pane(3).paneType()};
    };
    EXPECT_TRUE(singleRebateChanger(design, 0).changed);
    EXPECT_TRUE(singleRebateChanger(design, 1).changed);
    EXPECT_EQ(types(), (std::array{2, 5, 0, 0}));
    EXPECT_TRUE(singleDummyCasement(design, 1).changed);
    EXPECT_EQ(types(), (std::array{2, 4, 0, 0}));
    // From a fixed pane: fixed 0 and 4 take it, the vent loses its own.
    EXPECT_TRUE(multipleRebateChanger(design, 2).changed);
    EXPECT_EQ(types(), (std::array{0, 5, 5, 5}));
    // From the vent: fixed rebate changers go, the vent takes one.
    EXPECT_TRUE(multipleRebateChanger(design, 0).changed);
    EXPECT_EQ(types(), (std::array{2, 0, 0, 0}));
    pane(3).paneType() = records::kPaneDoor;
    // Fixed panes become dummy casements and the vent gives up its rebate changer, but the door
    // stays a door.
    EXPECT_TRUE(multipleDummyCasement(design).changed);
    EXPECT_EQ(types(), (std::array{0, 4, 4, 6}));

    // Dummy members in a vent refuse a rebate changer, and nothing changes.
    pane(0).paneType() = records::kPaneVentDummyMembers;
    EXPECT_EQ(singleRebateChanger(design, 0).message, kRemoveDummyBeforeInsertingRC);
    EXPECT_EQ(multipleRebateChanger(design, 0).message, kRemoveDummyBeforeInsertingRC);
    pane(0).paneType() = records::kPaneVentRebateChangerDummy;
    // Called on a fixed pane, the operation would take the changer away from the vent. The vent
    // still has dummies, so the message speaks of removing, and all four panes stay as they were.
    EXPECT_EQ(multipleRebateChanger(design, 1).message, kRemoveDummyBeforeRemovingRC);
    EXPECT_EQ(types(), (std::array{3, 4, 4, 6}));
}

TEST_F(EditedTwoByTwo, TrickleVentsAndRestrictorsKeepTheirAnswers) {
    auto& systemQ = add(core.system->m_oInPieceQuestList_MatQuestPage, "1");
    systemQ.m_strQuestion = "Trickle Vent";
    // The answers are one comma-separated string, and the first entry is the one taken when vents
    // are added.
    systemQ.m_strAnswers = "TV100 - Slot vent,TV200";
    // Here "Not Required" comes first and has to be passed over. The chosen answer is "RS1 -
    // Restrictor", without the blank and line break that stand before it in the list.
    core.system->m_oVentQuestions.SetAt("Window Restrictor", "Not Required, \nRS1 - Restrictor");
    DesignSession session(design, core.docs);
    session.open();
    auto& answer = add(design.m_oInPieceQuestList, "1");
    answer.m_strQuestion = "Trickle Vent";
    answer.m_strAnswers = "Not Required";
    design.m_oVentAnsList.SetAt("Window Restrictor", "Not Required");

    EXPECT_FALSE(addFrameTrickleVents(design, core.system, "").changed);
    EXPECT_FALSE(addFrameTrickleVents(design, core.system, "0").changed);
    // The count is read from the start of the text, so "3 vents" gives 3; an empty text or "0"
    // adds nothing.
    ASSERT_TRUE(addFrameTrickleVents(design, core.system, "3 vents").changed);
    EXPECT_TRUE(hasFrameTrickleVents(design));
    EXPECT_EQ(answer.m_nQuantity, 3);
    EXPECT_EQ(answer.m_nRequired, 1);
    EXPECT_EQ(answer.m_strAnswers, "TV100 - Slot vent");

    // A vent's own trickle vent, twice: on and off again.
    ASSERT_TRUE(toggleVentTrickleVent(design, core.system, 0).changed);
    EXPECT_EQ(pane(0).ventTrickleVent(), 1);
    // Frame vents and a vent's own share one answer, so its quantity goes from 3 to 4 and back to
    // 3 when the pane is toggled again.
    EXPECT_EQ(answer.m_nQuantity, 4);
    EXPECT_FALSE(toggleVentTrickleVent(design, core.system, 1).changed); // fixed pane
    toggleVentTrickleVent(design, core.system, 0);
    EXPECT_EQ(pane(0).ventTrickleVent(), 0);
    EXPECT_EQ(answer.m_nQuantity, 3);
    ASSERT_TRUE(removeFrameTrickleVents(design).changed);
    EXPECT_EQ(answer.m_nQuantity, 0);
    EXPECT_EQ(answer.m_strAnswers, "Not Required");

    ASSERT_TRUE(toggleRestrictor(design, core.system, 0).changed);
    EXPECT_EQ(pane(0).restrictor(), 1);
    EXPECT_EQ(*design.m_oVentAnsList.Lookup("Window Restrictor"), "RS1 - Restrictor");
    toggleRestrictor(design, core.system, 0);
    EXPECT_EQ(*design.m_oVentAnsList.Lookup("Window Restrictor"), "Not Required");
}

TEST_F(EditedTwoByTwo, AnswerFilterShowsTheRowsOfItsState) {
    DesignSession session(design, core.docs);
    session.open();
    // Both answers are added after open(), which makes them the last rows. "Handle" is the only
    // one that reads "Not Required", so each filter can be told by its last row.
    design.m_oGenAnsList.SetAt("Colour", "White");
    design.m_oVentAnsList.SetAt("Handle", "Not Required");
    const auto answers = [&](AnswerFilter f) {
        std::vector<std::string> out;
        for (const PropertyRow& row : buildPropertyRows(design, session.size(), f))
            out.push_back(row.property);
        return out;
    };
    const auto hidden = answers(AnswerFilter::HideNotRequired);
    EXPECT_EQ(hidden.back(), "Colour");
    EXPECT_EQ(hidden.front(), "Width");
    EXPECT_EQ(answers(AnswerFilter::DisplayAll).back(), "Handle");
    // This filter leaves out the fixed rows such as "Width" too; only the unanswered question
    // remains.
    EXPECT_EQ(answers(AnswerFilter::OnlyNotRequired), (std::vector<std::string>{"Handle"}));
    EXPECT_EQ(nextAnswerFilter(AnswerFilter::OnlyNotRequired), AnswerFilter::HideNotRequired);
}

TEST_F(Grid, MemberInputStaysInsideTheSightSizesAndMirrorsWithinThem) {
    make(3090, 2000, 2, 1);
    design.m_nAddOnThk = 45;
    design.m_nLeftAddOn = 1;
    design.m_nRightAddOn = 1;
    DesignSession session(design, core.docs);
    session.open();
    ASSERT_EQ(session.size().width, 3000);
    // Edits are gathered in MemberInput and the design is checked only after apply(). Indexes
    // count from 0, while the text shown counts from 1.
    MemberInput input(session);
    ASSERT_EQ(input.mullions().size(), 2u);
    EXPECT_EQ(MemberInput::mullionText(input.mullions()[0]), "Mullion 1 : 1000");
    EXPECT_FALSE(input.updateMullions({0}, 0));
    EXPECT_FALSE(input.updateMullions({0}, 3050)); // inside W, beyond W'
    EXPECT_FALSE(input.updateTransoms({0}, 2000));
    // The partner is mirrored within the size after add-ons: 3000 - 800 = 2200, and not 3090 -
    // 800.
    EXPECT_TRUE(input.mirrorMullion(0, 800));
    EXPECT_EQ(input.mullions()[1].position, 2200);
    EXPECT_TRUE(input.updateTransoms({0}, 700));
    input.apply(session);
    EXPECT_EQ(positions(design.m_oMullionSections), (std::vector<std::int32_t>{800, 2200}));
    EXPECT_EQ(positions(design.m_oTransomSections).front(), 700);
}

TEST_F(Grid, GeorgianBarsOverTheFrameAndAlongAReferencePane) {
    make(3000, 2000, 1, 0);
    DesignSession session(design, core.docs);
    session.open();
    design.m_nGeorgianOn = 1;
    design.m_nGeorgianBarThk = 18;
    design.m_nGeorgianVBars = 2;
    design.m_nGeorgianHBars = 1;
    // An empty string means success. The first bar is at 45 + 958 + 9 = 1012 and the second 18 +
    // 958 further at 1988; the horizontal bar is at 50 + 941 + 9 = 1000.
    ASSERT_EQ(computeGeorgian(session), "");
    // Over the frame: boxes of (3000 - 36 - 90) / 3 = 958.
    EXPECT_EQ(design.m_oGeorgianVBars.position(0), 1012);
    EXPECT_EQ(design.m_oGeorgianVBars.position(1), 1988);
    EXPECT_EQ(design.m_oGeorgianHBars.position(0), 1000);

    // Along fixed pane 1: two glasses of 1420, boxes of (2840 - 2 x 18) / 4;
    // the middle bar comes close to the mullion and sits on it.
    design.m_strGeorgianRefPane = "FG1";
    design.m_nGeorgianVBars = 3;
    ASSERT_EQ(computeGeorgian(session), "");
    // The box is 2804 / 4 = 701, so the first bar is at 45 + 701 + 9 = 755 and the last mirrors it
    // at 2245. Only two bar widths come off the glass, because the middle bar lies on the mullion.
    EXPECT_EQ((std::array{design.m_oGeorgianVBars.position(0), design.m_oGeorgianVBars.position(1),
                          design.m_oGeorgianVBars.position(2)}),
              (std::array{755.0, 1500.0, 2245.0}));
    EXPECT_EQ(design.m_oGeorgianVBars.onMember(1), 1.0);
    EXPECT_EQ(design.m_oGeorgianVBars.onMember(0), 0.0);
    EXPECT_EQ(design.m_oGeorgianHBars.position(0), 1000.0);
    // Each pane sees one bar, 710 from its glass edge.
    EXPECT_EQ(design.m_oPaneGeorgianV.offset(0, 0), 710.0);
    EXPECT_EQ(design.m_oPaneGeorgianV.offset(0, 1), 0.0);
    EXPECT_EQ(design.m_oPaneGeorgianV.offset(1, 0), 710.0);

    // Too few bars for the mullions crossed: the georgian goes off.
    design.m_nGeorgianVBars = 0;
    EXPECT_EQ(computeGeorgian(session), "");
    CT9Object three;
    setUpDesign(three, 3000, 2000, 2, 0, "MLM");
    allOn(three);
    DesignSession other(three, core.docs);
    other.open();
    three.m_nGeorgianOn = 1;
    three.m_nGeorgianBarThk = 18;
    three.m_nGeorgianVBars = 1;
    three.m_strGeorgianRefPane = "FG2";
    // Two mullions are crossed but there is only one bar. Besides the message, the georgian is
    // switched off and its positions are cleared, so no half-made layout remains.
    EXPECT_EQ(computeGeorgian(other), kGeorgianFewerThanMullions);
    EXPECT_EQ(three.m_nGeorgianOn, 0);
    EXPECT_EQ(three.m_oGeorgianVBars.position(0), 0.0);
}

using RecordState = std::map<std::string, std::tuple<std::int32_t, std::int32_t, std::string>>;
// Takes a snapshot of the length records by key: length, brick work mark and material codes.
// Comparing two snapshots shows any difference in these, and also a record added or lost.
RecordState records(const CT9Object& d) {
    RecordState out;
    for (const auto& e : d.m_oLengthList) {
        std::string codes;
        for (const auto& m : e.value->m_oMaterialList)
            codes += m.value->m_strCode + ";";
        out[e.key] = {e.value->m_nLength, e.value->cutEntry().brickWork(), codes};
    }
    return out;
}

TEST_F(Grid, BrickWorkOnAndOffRestoresTheRecords) {
    make(3000, 2000, 1, 1);
    // Set before the session is opened, so the records made there and the snapshot taken after it
    // already belong to this cut style.
    design.m_strCutStyle = "FHLM";
    DesignSession session(design, core.docs);
    session.open();
    const RecordState before = records(design);
    // Bottom left: outer left, mullion right, clear height 2000 - 1000 - 30 - 50.
    const std::size_t pane = 2;
    Pane p = design.m_oFrozenPanes[pane];
    ASSERT_EQ(p.sideKind(records::T9Side::Bottom), kSideOuterFrame);
    ASSERT_EQ(p.nominalWidth(), 1500);
    // The upper pane is refused; pane 2 stands on the outer frame at its bottom, as checked above,
    // and may take brick work.
    EXPECT_EQ(brickWorkAction(design, 0), BrickWorkAction::NotPossible);
    ASSERT_EQ(brickWorkAction(design, pane), BrickWorkAction::AskWidth);

    // The width is the nominal 1500 less half the mullion, 1465. An entry of 1400 is 65 off, so
    // the operation explains the difference and leaves the records untouched.
    const OperationResult wrong = brickWorkOn(session, pane, 1400);
    EXPECT_EQ(wrong.message,
              "Required Brick Work is 1400\n\nBrick Work calculated is 1465\n\nPlease change the "
              "mullion by 65 accordingly.!!!");
    EXPECT_FALSE(wrong.changed);
    EXPECT_EQ(records(design), before);

    ASSERT_TRUE(brickWorkOn(session, pane, 1465).changed);
    refreshAfterOperation(session);
    EXPECT_EQ(p.paneType(), records::kPaneBrickWork);
    EXPECT_EQ(design.m_oLengthList.Lookup("Outer Bottom 1")->m_nLength, 0);
    const CLengthObject& left = *design.m_oLengthList.Lookup("Outer Left 1");
    // The side now ends at the brick work: it loses the clear height of 920 and the 50 of the
    // bottom member, 970 in all.
    EXPECT_EQ(left.m_nLength, std::get<0>(before.at("Outer Left 1")) - p.clearHeight() - 50);
    EXPECT_EQ(left.cutEntry().brickWork(), 2);
    const CLengthObject& above = *design.m_oLengthList.Lookup("Transome - T1");
    EXPECT_EQ(above.cutEntry().brickWork(), 2);
    EXPECT_EQ(above.m_oMaterialList.begin()->value->m_strCode, "OUTW");
    // The mullion's two halves are shared out: 1500 + 35 for the neighbour and 1500 - 35 for the
    // brick work, together the full 3000.
    EXPECT_EQ(design.m_oFrozenPanes[3].brickNeighbourWidth(), 1535);
    EXPECT_EQ(p.brickNeighbourWidth(), 1465);
    EXPECT_EQ(applyPropertyEdit(session, "M1 from Left", "1400").message, kRemoveBrickworkFirst);

    ASSERT_EQ(brickWorkAction(design, pane), BrickWorkAction::TurnOff);
    ASSERT_TRUE(brickWorkOff(session, pane).changed);
    refreshAfterOperation(session);
    EXPECT_EQ(p.paneType(), records::kPanePlain);
    // Turning it off must bring back lengths, marks and material codes alike, which is why the
    // whole snapshot is compared.
    EXPECT_EQ(records(design), before);
    EXPECT_EQ(design.m_oFrozenPanes[3].brickNeighbourWidth(), 0);
    EXPECT_EQ(p.brickNeighbourWidth(), 0);

    // Between two mullions only beside brick work.
    CT9Object wide;
    setUpDesign(wide, 3000, 2000, 2, 0, "FHLM");
    allOn(wide);
    DesignSession third(wide, core.docs);
    third.open();
    EXPECT_EQ(brickWorkOn(third, 1, 0).message, kBrickWorkNotPossible);
    // The first of three 1000 wide panes needs 1000 - 35 = 965. Once it is brick work, the middle
    // pane that was refused just before can follow.
    ASSERT_TRUE(brickWorkOn(third, 0, 1000 - 35).changed);
    const OperationResult beside = brickWorkOn(third, 1, 0);
    EXPECT_EQ(beside.message, kBrickWorkFromLeft);
    // A message does not always mean a refusal: here it comes with changed set to true, so callers
    // have to look at both.
    EXPECT_TRUE(beside.changed);
    EXPECT_EQ(wide.m_oLengthList.Lookup("Mullion - M1")->cutEntry().brickWork(), 1);
}

} // namespace
