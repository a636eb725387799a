/*
 * Builds a design in memory, turns it into a list of drawing operations, and checks which texts
 * and lines each display mode leaves in that list. The fixture freezes the design once; a test
 * then changes stored fields directly and builds a fresh list, without going through the session
 * again. Texts are matched whole or by their start, lines by coordinates and pen. The last test
 * paints the design into an image and probes single pixels instead.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "designer/canvas/DesignDrawList.h"
#include "designer/canvas/DesignRenderer.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "platform/text/Format.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

using designer::DisplayMode;

namespace {

const std::string kHandle = "\xA9~~";
const std::string kRestrictor = "\xAE";

// A 2000 x 1500 design of one mullion and one transom, frozen against the
// fixture's system: the left top pane a vent with a restrictor and its own
// glass, the right top pane fixed with a rebate changer, the bottom two
// dummy casements.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        designerfixture::libraryDesign(design, 2000, 1500, 1, 1);
        // The session lives for SetUp alone. What the tests need afterwards stays in the design
        // and in the drawing context.
        designer::DesignSession session(design, f.docs);
        session.open();
        // These two checks guard the fixed indexes 0 to 3 below; a fatal failure here also keeps
        // the test body from running.
        ASSERT_EQ(design.m_nFrozen, 1);
        ASSERT_EQ(design.m_nPaneCount, 4);
        // The entry is a view into the frozen table, so writing through this local variable
        // changes the design itself.
        auto vent = design.m_oFrozenPanes[0];
        vent.ventFlag() = 1;
        vent.paneType() = records::kPanePlain;
        vent.openingType() = designer::kOpenTopHung;
        vent.restrictor() = 1;
        design.m_oFrozenPanes[1].paneType() = records::kPaneFixedRebateChanger;
        design.m_oFrozenPanes[2].paneType() = records::kPaneDummyCasement;
        design.m_oFrozenPanes[3].paneType() = records::kPaneDummyCasement;
        // Numbering must follow the vent flags, because vents and the other panes count
        // separately: the panes become V1, FG1, DC2 and DC3. Side links and glass records come
        // next, as both depend on the pane types set above.
        designer::numberPanes(design);
        session.linkSides();
        session.initGlass();
        // Glass records are keyed by the pane's zero-based index, so "0" is the vent, although its
        // label says V1.
        CGlassUpdateObject* glass = design.m_oGlassList.Lookup("0");
        ASSERT_NE(glass, nullptr);
        glass->m_nChanged = 1;
        glass->m_strLabel = "Toughened";
        context = designer::drawContextFor(session.system(), "1");
    }

    designer::DrawList draw(DisplayMode mode) const {
        return designer::buildDesignDrawList(design, context, mode);
    }

    testsupport::ScriptedPrompter prompter;
    // Initialised from prompter, so it has to be declared after it; it is then also destroyed
    // first.
    testsupport::ScopedPrompter installPrompter{prompter};
    designerfixture::Docs f;
    CT9Object design;
    designer::DrawContext context;
};

// What each mode keeps. The mullion sits at 1000 mm: 1000 between the ticks
// on both sides, and a sight size of 1000 - (60 / 2 + 50) = 920; the transom
// at 750 mm gives 750 and 670.
TEST_F(DrawListTest, EachModeKeepsItsTexts) {
    struct Case {
        DisplayMode mode;
        bool labels;     // member, pane and outer labels, dimensions, headers
        bool sightSizes; // "920", "670"
        bool clearSizes; // "Fr=..."
        bool glassSizes; // "V=..."
    };
    // RemoveFrame and RemoveVisible each keep the labels but drop different sizes, so neither mode
    // is a subset of the other.
    const Case cases[] = {
        {DisplayMode::DisplayAll, true, true, true, true},
        {DisplayMode::RemoveFrame, true, false, false, true},
        {DisplayMode::RemoveVisible, true, true, false, false},
        {DisplayMode::RemoveAll, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const designer::DrawList list = draw(c.mode);
        for (const char* label : {"M1", "T1", "*V1*", "*Toughened*", "FG1", "DC2", "DC3", "OT1", "OB1", "OL1",
                                  "OR1", "1000", "750", "View from Outside"})
            EXPECT_EQ(list.hasText(label), c.labels) << label;
        EXPECT_EQ(list.countTextsStartingWith("Input W * H = 2000 * 1500,  Cill = 0,  Qty = 1,  Alu 70"),
                  c.labels ? 1u : 0u);
        EXPECT_EQ(list.hasText("Win No = 1,  Cut Style = MLM,  Win Ref = "), c.labels);
        EXPECT_EQ(list.hasText("920"), c.sightSizes);
        EXPECT_EQ(list.hasText("670"), c.sightSizes);
        // One clear size and one glass size per pane, hence four of each.
        EXPECT_EQ(list.countTextsStartingWith("Fr="), c.clearSizes ? 4u : 0u);
        EXPECT_EQ(list.countTextsStartingWith("V="), c.glassSizes ? 4u : 0u);
        // The marks stay in every mode.
        EXPECT_TRUE(list.hasText(kHandle));
        // The single vent with a restrictor yields two texts that start with this mark.
        EXPECT_EQ(list.countTextsStartingWith(kRestrictor), 2u);
        EXPECT_TRUE(list.hasText("RC"));
        EXPECT_EQ(list.countTextsStartingWith("Dummy"), 2u);
    }
}

TEST_F(DrawListTest, NoDimensionLinesWithoutTexts) {
    // Counts vertical strokes from y 20 to y 30, the ticks of the width dimension. The transom's
    // ticks are not among them, which is why the full drawing gives 3.
    const auto ticksAt = [](const designer::DrawList& list) {
        int ticks = 0;
        for (const designer::DrawOp& op : list.ops)
            if (op.kind == designer::DrawOp::Kind::Line && op.y1 == 20 && op.y2 == 30)
                ++ticks;
        return ticks;
    };
    EXPECT_EQ(ticksAt(draw(DisplayMode::DisplayAll)), 3) << "both frame ends and the mullion";
    EXPECT_EQ(ticksAt(draw(DisplayMode::RemoveAll)), 0);
}

TEST_F(DrawListTest, TiltAndTurnVentIsSeenFromInside) {
    design.m_oFrozenPanes[0].openingType() = designer::kOpenTiltTurnRight;
    EXPECT_TRUE(draw(DisplayMode::DisplayAll).hasText("View from Inside"));
    EXPECT_FALSE(draw(DisplayMode::RemoveAll).hasText("View from Inside"));
}

TEST_F(DrawListTest, CillNamesItsMaterialInTheHeader) {
    // Set after freezing, so the stored geometry still belongs to a cill of 0; the header reads
    // the new values directly. It shows the material's code, the part before " - ".
    design.m_nCillThk = 85;
    design.m_strCillMaterial = "C85 - Cill 85";
    const designer::DrawList list = draw(DisplayMode::DisplayAll);
    EXPECT_TRUE(list.hasText("Input W * H = 2000 * 1500,  Cill = 85 : C85,  Qty = 1,  Alu 70"));
}

TEST_F(DrawListTest, NonStandardMemberShowsItsThickness) {
    design.m_oMullionSections[0].nonStandard() = 1;
    design.m_oMullionSections[0].thickness() = 80;
    const designer::DrawList list = draw(DisplayMode::DisplayAll);
    EXPECT_TRUE(list.hasText("*M1-80*"));
    // The match is on the whole text, so "*M1-80*" does not count as "M1"; this proves the plain
    // label was replaced.
    EXPECT_FALSE(list.hasText("M1"));
}

// A door of style 3 opens outwards: its swing reaches 30 pixels below the
// pane; its style text goes with the other labels.
TEST_F(DrawListTest, OpenOutDoorSwingsBelowThePane) {
    auto pane = design.m_oFrozenPanes[2];
    pane.paneType() = records::kPaneDoor;
    // Both the key and the door number are the pane's number, here 2, not its table index.
    auto& door =
        design.m_oDoorList.SetAt(std::to_string(pane.paneNumber()), std::make_unique<CDoorOrderObject>());
    door.m_strDoorNo = std::to_string(pane.paneNumber());
    door.m_nDoorStyle = 3;
    door.m_strSystem = "Door 1";
    // The 30 pixels start 9 pixels inside the pane's bottom edge: a bottom of 400 gives 400 - 9 +
    // 30 = 421. The pen is compared as well, so a line of another pen ending at that height does
    // not count.
    const std::int32_t lowest = pane.bottom() - 2 - 7 + 30;
    const auto reaches = [&](const designer::DrawList& list) {
        return std::ranges::any_of(list.ops, [&](const designer::DrawOp& op) {
            return op.kind == designer::DrawOp::Kind::Line && op.pen == designer::Pen::BlueSolid &&
                   op.y2 == lowest;
        });
    };
    const designer::DrawList all = draw(DisplayMode::DisplayAll);
    EXPECT_TRUE(reaches(all));
    EXPECT_TRUE(all.hasText("Open Out Right Hung"));
    EXPECT_TRUE(all.hasText("Door 1"));
    const designer::DrawList bare = draw(DisplayMode::RemoveAll);
    EXPECT_TRUE(reaches(bare));
    EXPECT_FALSE(bare.hasText("Open Out Right Hung"));
}

TEST_F(DrawListTest, DesignNotYetFrozenDrawsTheEmptyArea) {
    // The frozen panes are still in the table; clearing this flag alone reduces the drawing to one
    // rectangle.
    design.m_nFrozen = 0;
    const designer::DrawList list = draw(DisplayMode::DisplayAll);
    ASSERT_EQ(list.ops.size(), 1u);
    EXPECT_EQ(list.ops[0].kind, designer::DrawOp::Kind::Rect);
    EXPECT_EQ(list.ops[0].x1, 15);
    EXPECT_EQ(list.ops[0].y2, 15 + 503);
}

// The picture is the drawing area alone: the frame, centred in the area,
// is where the stored rectangle says, moved by the area's corner.
TEST_F(DrawListTest, PictureIsTheAreaWithTheFrameAtItsStoredPlace) {
    const QImage image = designer::renderDesignImage(design, context, DisplayMode::RemoveAll);
    ASSERT_EQ(image.size(), QSize(577, 503));
    // Stored coordinates include the area's corner at (15, 15), while the image starts at 0: a
    // stored left of 102 would be image column 87.
    const int left = design.m_rcFrame.left() - 15;
    const int top = design.m_rcFrame.top() - 15;
    // Probing 40 pixels below the corner hits the left frame line; two pixels further left is
    // outside the frame. RemoveAll keeps labels and dimensions from painting over that background.
    EXPECT_EQ(image.pixelColor(left, top + 40), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(left - 2, top + 40), QColor(Qt::white));
}

} // namespace
