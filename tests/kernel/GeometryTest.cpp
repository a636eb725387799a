/*
 * Pins the glass, panel, rail, mullion and weight arithmetic of four product families to
 * hand-worked numbers. Each test takes a fixture system, passes it to the geometry functions with
 * a size and mostly a style code, and compares the returned doubles. In the styles that work, the
 * first digit is the panel count and a digit after it is the size of the left group, which decides
 * where a meeting pair of junctions falls. Style-driven functions also take a KernelMessages,
 * whose collected text must be empty when a style is fully known. The StyleGeometry tests cover
 * the limits of the panel count, across families for refused counts and on one family for eight
 * panels.
 */
#include <array>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "kernel/FoldingDoorGeometry.h"
#include "kernel/KernelMessages.h"
#include "kernel/PatioGeometry.h"
#include "kernel/SecGlzGeometry.h"
#include "kernel/VerSldrGeometry.h"
#include "records/CVerSldrOrderObject.h"

using namespace kernel;

// The expected values are worked out by hand from the fixtures'
// dimensions (KernelFixtures.h).

TEST(FoldingDoorGeometry, HeightsAndEqualGlassWidth) {
    const auto s = kerneltest::foldingDoorSystem();
    KernelMessages m;
    // 2200 - 40 - 30 - (70 - 5) - (90 - 4) + 2 x 10
    EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDGlassHeight(2200, *s), 1999);
    // 1300 - 40 - (70 - 5) - 0.5 x 60 + 20
    EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDGlassTopHeight(1300, *s), 1185);
    // 900 - 30 - (90 - 4) - 30 + 20
    EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDGlassBottomHeight(900, *s), 774);
    // 1999 - 20 + 70 + 90
    EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDPanelHeight(1999, *s), 2139);

    // One KernelMessages serves all the styles in the loop, so the single check after it covers
    // them together.
    struct Case {
        const char* style;
        double width, glass;
    };
    // A style with a left group and further panels has two junction codes where the groups meet,
    // so "312" takes five codes off for three panels. "404" has no left group, hence no pair, and
    // also takes five codes off but for four panels.
    const Case cases[] = {
        // (3000 - 2 x 50 - (H 55 + SL 29 + SS 27 + F 40 + H 55)) / 3 + 20
        {"312", 3000, 918},
        // (1000 - 100 - (L 58 + H 55)) / 1 + 20
        {"101", 1000, 807},
        // (4000 - 100 - (H 55 + F 40 + R 42 + F 40 + E 48)) / 4 + 20
        {"404", 4000, 938.75},
        // No row: nothing but the frame comes off. (3100 - 100) / 3 + 20
        {"3ZZ", 3100, 1020},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDGlassWidth(c.style, c.width, *s, m), c.glass) << c.style;
    // Still empty although "3ZZ" has no row: the folding door glass width treats an unknown style
    // as having no junctions and does not report it.
    EXPECT_EQ(m.collected(), "");
}

TEST(FoldingDoorGeometry, WholeMillimetreFrameThicknessesAreWorkedInDoubles) {
    // Twice the outer height thickness does not fit in 32 bits.
    auto s = kerneltest::foldingDoorSystem();
    // 1500000000 fits a signed 32-bit integer, whose maximum is 2147483647, but the width formula
    // takes it twice. The doubling has to happen in double, since 3000000000 would already
    // overflow as an integer product.
    s->m_oFDoorOutSysPage.m_HeightThk = 1500000000;
    // Each of these two also fits in 32 bits, but the height formula takes off both. Added as
    // integers first, they would make 4000000000 and overflow.
    s->m_oFDoorOutSysPage.m_TopWidthThk = 2000000000;
    s->m_oFDoorOutSysPage.m_BottomWidthThk = 2000000000;
    KernelMessages m;
    // 4e9 - 3e9 - (L 58 + H 55) + 20
    EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDGlassWidth("101", 4e9, *s, m), 999999907);
    // 5e9 - 4e9 - 65 - 86 + 20
    EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDGlassHeight(5e9, *s), 999999869);
}

// The codes of "312" run H, SL, SS, F, H. Panel 1 reads the first two. Panel 2 lies past the left
// group of 1, so it starts one code later, at SS instead of SL, and panel 3 reads F and H. Without
// that shift, panels right of the pair would get the wrong sections.
TEST(FoldingDoorGeometry, PanelJunctionsSkipTheSecondOfAMeetingPair) {
    const auto s = kerneltest::foldingDoorSystem();
    KernelMessages m;
    struct Case {
        const char* style;
        std::int32_t panel;
        const char* left;
        const char* right;
        double width;   // 900 - 20 + R(left) + R(right)
        // In these rows each M is half the matching R, so the addition to 880 is half that of the
        // panel width: 19 against 9.5 for the first row. Reading the wrong column therefore shows
        // in each row.
        double midRail; // 900 - 20 + M(left) + M(right)
    };
    // "330" and "404" are the two edges of the left group, all panels or none. Neither has a
    // meeting pair, so no code is skipped.
    const Case cases[] = {
        {"312", 1, "H", "SL", 899, 889.5},  // 880 + 12 + 7;  880 + 6 + 3.5
        {"312", 2, "SS", "F", 894, 887},    // 880 + 6 + 8;   880 + 3 + 4
        {"312", 3, "F", "H", 900, 890},     // 880 + 8 + 12;  880 + 4 + 6
        {"211M", 2, "DS", "H", 906, 893},   // 880 + 14 + 12; 880 + 7 + 6
        {"413MS", 3, "R", "F", 897, 888.5}, // 880 + 9 + 8;   880 + 4.5 + 4
        {"330", 3, "R", "L", 902, 891},     // all in the left group: 880 + 9 + 13
        {"404", 2, "F", "R", 897, 888.5},   // no left group: 880 + 8 + 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " panel " + std::to_string(c.panel));
        // No junction has the code "?", so a function that fails to write its outputs is caught.
        std::string left = "?", right = "?";
        EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDPanelWidth(c.style, c.panel, 900, *s, left, right, m),
                         c.width);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        // Reset so that the mid-rail call has to write the codes itself and cannot pass on those
        // left by the panel width call.
        left = right = "?";
        EXPECT_DOUBLE_EQ(FoldingDoorGeometry::GetFDMidRailWidth(c.style, c.panel, 900, *s, left, right, m),
                         c.midRail);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
    EXPECT_EQ(m.collected(), "");
}

TEST(SecGlzGeometry, HeightsWidthsAndPanelJunctions) {
    const auto s = kerneltest::secGlzSystem();
    KernelMessages m;
    // 1500 - 30.5 - 20.5 - (40 - 3) - (50 - 2) + 16
    EXPECT_DOUBLE_EQ(SecGlzGeometry::GetSGGlassHeight(1500, *s), 1380);
    // 1380 - 16 + 40 + 50
    EXPECT_DOUBLE_EQ(SecGlzGeometry::GetSGPanelHeight(1380, *s), 1454);
    // (2000 - 51 - (L 40 + I 30 + R 42)) / 2 + 16
    EXPECT_DOUBLE_EQ(SecGlzGeometry::GetSGDefEqualGlassWidth("20SS", 2000, *s, m), 934.5);
    // (3000 - 51 - (L 40 + I 30 + MS 16 + ML 18 + I 30 + R 42)) / 4 + 16
    EXPECT_DOUBLE_EQ(SecGlzGeometry::GetSGDefEqualGlassWidth("42SSSS-S", 3000, *s, m), 709.25);

    struct Case {
        const char* style;
        std::int32_t panel;
        const char* left;
        const char* right;
        double width; // 700 - 16 + R(left) + R(right)
    };
    // "42SSSS-S" and "42SSSS-L" differ only in the last letter, which swaps the order of the
    // meeting pair: panel 2 ends in MS and panel 3 starts with ML for the first, the reverse for
    // the second. The widths follow, 698 and 699 against 699 and 698.
    const Case cases[] = {
        {"42SSSS-S", 1, "L", "I", 704},  {"42SSSS-S", 2, "I", "MS", 698}, {"42SSSS-S", 3, "ML", "I", 699},
        {"42SSSS-S", 4, "I", "R", 705},  {"42SSSS-L", 2, "I", "ML", 699}, {"42SSSS-L", 3, "MS", "I", 698},
        {"50SSFSS", 3, "I2", "I2", 698},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " panel " + std::to_string(c.panel));
        std::string left, right;
        EXPECT_DOUBLE_EQ(SecGlzGeometry::GetSGPanelWidth(c.style, c.panel, 700, *s, left, right, m), c.width);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
    EXPECT_EQ(m.collected(), "");
}

TEST(SecGlzGeometry, DefaultMullionsAreTheJunctionCentres) {
    const auto s = kerneltest::secGlzSystem();
    KernelMessages m;
    // Indexes follow the panel numbers from 1, so nine elements hold up to eight panels. Slot 0 of
    // the positions is the left edge, and slot 0 of the widths is not used.
    std::array<double, 9> pos;
    std::array<double, 9> wid;

    // g = 934.5, clear c = 918.5. Mullion 1: 25.5 + L 40 + c + I 30 / 2.
    pos.fill(-1);
    // No expected position or width is -1, so a slot that still holds it was not written.
    wid.fill(-1);
    SecGlzGeometry::GetSGDefMullionWFL("20SS", 2000, *s, pos, wid, m);
    // Two panels have one mullion, so slot 2 stays untouched: the right edge of the last panel is
    // not stored. Whole arrays can be compared exactly because the sizes are multiples of a
    // quarter, which a double holds without rounding.
    EXPECT_EQ(pos, (std::array<double, 9>{0, 999, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(wid, (std::array<double, 9>{-1, 934.5, 934.5, -1, -1, -1, -1, -1, -1}));

    // g = 709.25, c = 693.25, left group 2.
    // 1: x = 25.5 + 40 + c = 758.75, I 30 -> 773.75; x = 788.75
    // 2: x = 788.75 + c = 1482, MS 16 + the pair's ML 18 -> 1499; x = 1516
    // 3: x = 1516 + c = 2209.25, I 30 -> 2224.25 (then c + R 42 + 25.5 reach 3000)
    pos.fill(-1);
    // Filled again so that the slots past panel 4 are judged for this call alone.
    wid.fill(-1);
    SecGlzGeometry::GetSGDefMullionWFL("42SSSS-S", 3000, *s, pos, wid, m);
    // The meeting pair counts as one mullion at the middle of its joint width, 1482 + (16 + 18) /
    // 2 = 1499. Four panels thus give three mullions although the style has six codes.
    EXPECT_EQ(pos, (std::array<double, 9>{0, 773.75, 1499, 2224.25, -1, -1, -1, -1, -1}));
    EXPECT_EQ(wid, (std::array<double, 9>{-1, 709.25, 709.25, 709.25, 709.25, -1, -1, -1, -1}));
    EXPECT_EQ(m.collected(), "");
}

TEST(PatioGeometry, HeightsWidthsAndPanelJunctions) {
    const auto s = kerneltest::patioSystem();
    KernelMessages m;
    // 2100 - 35 - 25 - (45 - 4) - (55 - 3) + 12
    EXPECT_DOUBLE_EQ(PatioGeometry::GetPGlassHeight(2100, *s), 1959);
    // 2100 - 35 - 25 + 12
    EXPECT_DOUBLE_EQ(PatioGeometry::GetPGlassHeightFixed(2100, *s), 2052);
    // A fixed panel has no rails: 2052 - 12; a sliding one 1959 - 12 + 45 + 55.
    EXPECT_DOUBLE_EQ(PatioGeometry::GetPPanelHeight("F", 2052, *s), 2040);
    EXPECT_DOUBLE_EQ(PatioGeometry::GetPPanelHeight("S", 1959, *s), 2047);
    // An empty panel type gets both rails just as "S" does, 1959 - 12 + 45 + 55.
    EXPECT_DOUBLE_EQ(PatioGeometry::GetPPanelHeight("", 1959, *s), 2047);
    // (2000 - 60 - (L 40 + I 34 + R 46)) / 2 + 12
    EXPECT_DOUBLE_EQ(PatioGeometry::GetPDefEqualGlassWidth("2-SF", 2000, *s, m), 922);
    // (3002 - 60 - (L 40 + MS 19 + ML 20 + I2 27 + R 46)) / 3 + 12
    EXPECT_DOUBLE_EQ(PatioGeometry::GetPDefEqualGlassWidth("31DSS", 3002, *s, m), 942);

    struct Case {
        const char* style;
        std::int32_t panel;
        const char* left;
        const char* right;
        double railWidth;  // 900 - 12 + R(left) + R(right)
        // In these rows the two widths part only at I, 40 against 8, and I2, 32 against 7. "32SSD"
        // panel 3 has neither, so both of its widths are 905.
        double panelWidth; // 900 - 12 + W(left) + W(right)
    };
    const Case cases[] = {
        {"2-SF", 1, "L", "I", 906, 938}, // 888 + 10 + 8;  888 + 10 + 40
        {"2-SF", 2, "I", "R", 908, 940}, // second character "-": 888 + 8 + 12; 888 + 40 + 12
        {"2-FS", 1, "R", "I", 908, 940},   {"31DSS", 2, "ML", "I2", 900, 925}, // 888 + 5 + 7;   888 + 5 + 32
        {"32SSD", 3, "ML", "R", 905, 905},                                     // 888 + 5 + 12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " panel " + std::to_string(c.panel));
        std::string left, right;
        EXPECT_DOUBLE_EQ(PatioGeometry::GetPPanelRailWidth(c.style, c.panel, 900, *s, left, right, m),
                         c.railWidth);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_DOUBLE_EQ(PatioGeometry::GetPPanelWidth(c.style, c.panel, 900, *s, left, right, m),
                         c.panelWidth);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
    EXPECT_EQ(m.collected(), "");
}

TEST(PatioGeometry, DefaultMullionsCountTheLeftFrameSectionWhateverItsCode) {
    const auto s = kerneltest::patioSystem();
    KernelMessages m;
    std::array<double, 9> pos{};
    std::array<double, 9> wid{};

    // g = 922, c = 910. 30 + L 40 + c + I 34 / 2; the right side checks:
    // 2000 - 997 = 17 + 910 + R 46 + 30.
    PatioGeometry::GetPDefMullionWFL("2-SF", 2000, *s, pos, wid, m);
    EXPECT_DOUBLE_EQ(pos[1], 997);
    // Mirrored, with R at the left frame: 30 + R 46 + c + 17.
    PatioGeometry::GetPDefMullionWFL("2-FS", 2000, *s, pos, wid, m);
    // The 6 between 997 and 1003 is R 46 less L 40. The styles mirror each other, so the two
    // positions add up to the full 2000. A fixed allowance for L at the left frame would give 997
    // for both.
    EXPECT_DOUBLE_EQ(pos[1], 1003);
    EXPECT_DOUBLE_EQ(wid[1], 922);
    EXPECT_DOUBLE_EQ(wid[2], 922);

    // g = 942, c = 930, left group 1.
    // 1: x = 30 + 40 + c = 1000, MS 19 + the pair's ML 20 -> 1019.5; x = 1039
    // 2: x = 1039 + c = 1969, I2 27 -> 1982.5 (then 13.5 + c + R 46 + 30 reach 3002)
    PatioGeometry::GetPDefMullionWFL("31DSS", 3002, *s, pos, wid, m);
    EXPECT_DOUBLE_EQ(pos[0], 0);
    // The pair's 19 + 20 = 39 halves to 19.5, so the halving must not be done in integers, which
    // would lose the 0.5.
    EXPECT_DOUBLE_EQ(pos[1], 1019.5);
    EXPECT_DOUBLE_EQ(pos[2], 1982.5);
    EXPECT_DOUBLE_EQ(wid[3], 942);
    EXPECT_EQ(m.collected(), "");
}

// A refused style or panel must do three things: return exactly zero, show its family's message
// once per call, and leave no stale result that looks valid. The mullion functions have no return
// value to check, so their arrays must stay as they were.
TEST(StyleGeometry, APanelCountTheTablesCannotHoldShowsTheWidthErrorAndGivesZero) {
    const auto fd = kerneltest::foldingDoorSystem();
    const auto sg = kerneltest::secGlzSystem();
    const auto patio = kerneltest::patioSystem();
    const std::string fdText =
        "Error computing the Width of the Folding Door.\nPlease ignore the calculations.!!!\n";
    const std::string midRailText =
        "Error computing the Width of the MidRail for Folding Door.\nPlease ignore the calculations.!!!\n";
    const std::string sgText =
        "Error computing the Width of the Horizontal Slider.\nPlease ignore the calculations.!!!\n";
    const std::string pText = "Error computing the Width of the Patio.\nPlease ignore the calculations.!!!\n";

    // No panels (no digit, or 0) and more than eight.
    for (const char* style : {"", "VS", "0SS", "9SSSSSSSSS"}) {
        // "9SSSSSSSSS" would need slot 9 for its last width, one past the end of a nine-element
        // array.
        SCOPED_TRACE(style);
        KernelMessages m;
        EXPECT_EQ(FoldingDoorGeometry::GetFDGlassWidth(style, 3000, *fd, m), 0.0);
        EXPECT_EQ(SecGlzGeometry::GetSGDefEqualGlassWidth(style, 3000, *sg, m), 0.0);
        EXPECT_EQ(PatioGeometry::GetPDefEqualGlassWidth(style, 3000, *patio, m), 0.0);
        // The texts are joined in call order, so this checks the order and number of the messages
        // as well as their wording.
        EXPECT_EQ(m.collected(), fdText + sgText + pText);

        std::array<double, 9> pos;
        std::array<double, 9> wid;
        pos.fill(-1);
        wid.fill(-1);
        // A separate collector shows that each mullion call reports the width error by itself, and
        // only once.
        KernelMessages mullions;
        SecGlzGeometry::GetSGDefMullionWFL(style, 3000, *sg, pos, wid, mullions);
        PatioGeometry::GetPDefMullionWFL(style, 3000, *patio, pos, wid, mullions);
        EXPECT_EQ(mullions.collected(), sgText + pText);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(pos[i], -1);
            EXPECT_EQ(wid[i], -1);
        }
    }

    // A panel the style does not have, or a style without panels.
    struct Case {
        const char* style;
        std::int32_t panel;
    };
    // The largest 32-bit value guards the range check itself, where adding 1 to the panel would
    // overflow. "9SS" panel 9 lies within the digit's count, but the count is above eight, so it
    // is refused too.
    const Case cases[] = {{"312", 0},  {"312", 4},
                          {"312", -1}, {"312", std::numeric_limits<std::int32_t>::max()},
                          {"", 1},     {"9SS", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " panel " + std::to_string(c.panel));
        KernelMessages m;
        std::string left = "?", right = "?";
        EXPECT_EQ(FoldingDoorGeometry::GetFDPanelWidth(c.style, c.panel, 900, *fd, left, right, m), 0.0);
        // The junction codes are cleared on failure, not left at "?", so a caller cannot go on
        // with codes from an earlier panel.
        EXPECT_EQ(left, "");
        EXPECT_EQ(right, "");
        EXPECT_EQ(FoldingDoorGeometry::GetFDMidRailWidth(c.style, c.panel, 900, *fd, left, right, m), 0.0);
        EXPECT_EQ(SecGlzGeometry::GetSGPanelWidth(c.style, c.panel, 900, *sg, left, right, m), 0.0);
        EXPECT_EQ(PatioGeometry::GetPPanelRailWidth(c.style, c.panel, 900, *patio, left, right, m), 0.0);
        EXPECT_EQ(PatioGeometry::GetPPanelWidth(c.style, c.panel, 900, *patio, left, right, m), 0.0);
        // The mid-rail has its own wording, while the patio's rail width and panel width share
        // one, hence the same text twice at the end.
        EXPECT_EQ(m.collected(), fdText + midRailText + sgText + pText + pText);
    }
}

TEST(StyleGeometry, EightPanelsFillTheArraysWithoutPassingThem) {
    // No row has the code, so every junction is unknown and shows the
    // section error; the eight panes are still laid out.
    const auto sg = kerneltest::secGlzSystem();
    KernelMessages m;
    std::array<double, 9> pos{};
    std::array<double, 9> wid{};
    // The 51 is the frame, twice 25.5, which leaves exactly 100 clear for each pane because
    // unknown junctions take no width.
    SecGlzGeometry::GetSGDefMullionWFL("8X", 8 * 100 + 51, *sg, pos, wid, m);
    // (851 - 51) / 8 + 16 = 116; c = 100; mullion i at 25.5 + 100 i.
    for (std::size_t i = 1; i <= 8; ++i)
        EXPECT_DOUBLE_EQ(wid[i], 116) << i;
    // Eight panes have seven mullions, so positions stop at 7 while widths run to 8, the last slot
    // of the array.
    for (std::size_t i = 1; i <= 7; ++i)
        EXPECT_DOUBLE_EQ(pos[i], 25.5 + 100.0 * static_cast<double>(i)) << i;
    // Unlike the folding door glass width with "3ZZ", this call does report an unknown style. Only
    // the presence of a message is checked, not its text.
    EXPECT_NE(m.collected(), "");
}

TEST(VerSldrGeometry, SashGlassAndPanelSizes) {
    const auto s = kerneltest::verSldrSystem();
    // 0.5 x (2000 - 40 - 30 - (50 - 6) - (60 - 8) - m 66)
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSEqualVisibleGlassHeight(2000, *s), 884);
    // 33 + 44 + 40 + 884
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSEqualGlassDropHeight(2000, *s), 1001);
    // At that drop both sashes get the same glass:
    // 1001 - 40 - 44 - 33 + 14 and (2000 - 1001) - 30 - 52 - 33 + 14.
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSGlassHeight("Top", 2000, 1001, *s), 898);
    // The drop is measured from the top, so the bottom sash works with the remaining 999. The
    // allowances are 103 at the top and 101 at the bottom, which is why the equal drop is 1001 and
    // not 1000.
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSGlassHeight("Bottom", 2000, 1001, *s), 898);
    // 1000 - 40 - (45 - 5) - (45 - 7) + 14;  1000 - 40 - (44 - 2) - (44 - 9) + 14
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSGlassWidth("Top", 1000, *s), 896);
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSGlassWidth("Bottom", 1000, *s), 897);
    // Only "Top" is the top sash.
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSGlassWidth("top", 1000, *s), 897);
    // 896 - 14 + 2 x 45;  897 - 14 + 2 x 44
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSPanelWidth("Top", 896, *s), 972);
    // The 14 that GetVSGlassWidth added is taken off again before the two full sections go on, so
    // the glass width passed in must be one that includes it.
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSPanelWidth("Bottom", 897, *s), 971);
    // 898 - 14 + 50 + 35;  898 - 14 + 38 + 60
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSPanelHeight("Top", 898, *s), 969);
    EXPECT_DOUBLE_EQ(VerSldrGeometry::GetVSPanelHeight("Bottom", 898, *s), 982);
}

// The weights use factors such as 1.2 and 0.8 and divisions by 1000 that a double cannot hold
// exactly, so the sums are compared within 1e-9.
TEST(VerSldrGeometry, SashWeight) {
    const auto s = kerneltest::verSldrSystem();
    const kerneltest::TableLookups lookups;
    // The first weight relies on a new item having no glass weight override, so that the glass's
    // own 10 applies.
    CVerSldrOrderObject item;
    // Glass 896 x 898 / 1e6 x 10 = 8.04608; stiles 2 x (5 + 969) / 1000 x 1.2
    // = 2.3376; top (-10 + 972) / 1000 x 0.8 = 0.7696; bottom 972 / 1000 x
    // 0.5 = 0.486; accessories 1.5.
    EXPECT_NEAR(
        VerSldrGeometry::GetVSPanelWeight("Top", "GL4 - Float 4mm", 972, 969, 896, 898, *s, item, lookups),
        13.13928, 1e-9);
    // The item's own 25 kg/m² whatever the glass weighs: 0.804608 x 25 = 20.1152.
    item.m_nGlassWeightOvr = 1;
    item.m_dGlassWeight = 25;
    // Only the glass part changes: 20.1152 replaces 8.04608, and the other parts still add 5.0932.
    EXPECT_NEAR(
        VerSldrGeometry::GetVSPanelWeight("Top", "GL4 - Float 4mm", 972, 969, 896, 898, *s, item, lookups),
        25.2084, 1e-9);
    // The bottom sash has no materials: 1000 x 500 / 1e6 x 10 + 2.5; a glass
    // text without " - " is all code.
    item.m_nGlassWeightOvr = 0;
    // The item's weight is still 25 here but the flag is 0, so the flag alone switches the
    // override: with 25 the result would be 0.5 x 25 + 2.5 = 15. The panel's 900 and 600 do not
    // count, since only the materials use them.
    EXPECT_NEAR(VerSldrGeometry::GetVSPanelWeight("Bottom", "GL4", 900, 600, 1000, 500, *s, item, lookups),
                7.5, 1e-9);
    // A glass no material has weighs nothing.
    EXPECT_NEAR(
        VerSldrGeometry::GetVSPanelWeight("Bottom", "XX - None", 900, 600, 1000, 500, *s, item, lookups), 2.5,
        1e-9);
}
