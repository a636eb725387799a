#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "designer/model/DesignGrid.h"
#include "records/CT9Object.h"

using namespace designer;

namespace {

TEST(DesignGrid, SegmentIndexFormulas) {
    // M = 3, T = 2: mullion pieces r x 3 + (k - 1), transom pieces
    // (k - 1) x 4 + c.
    struct Case {
        std::int32_t line, place;
        std::optional<std::size_t> mullion, transom;
    };
    const Case cases[] = {
        {1, 0, 0, 0},
        {3, 0, 2, std::nullopt}, // transom line 3 does not exist
        {1, 2, 6, 2},
        {3, 2, 8, std::nullopt},
        {2, 1, 4, 5},
        {2, 3, std::nullopt, 7}, // row 3 is past T, column 3 is the last
        {0, 0, std::nullopt, std::nullopt},
        {1, -1, std::nullopt, std::nullopt},
        {1, 4, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mullionSegmentIndex(3, 2, c.line, c.place), c.mullion) << c.line << "," << c.place;
        EXPECT_EQ(transomSegmentIndex(3, 2, c.line, c.place), c.transom) << c.line << "," << c.place;
    }
}

TEST(DesignGrid, GridMustFitTheTables) {
    EXPECT_TRUE(gridFits(0, 0));
    EXPECT_TRUE(gridFits(29, 29));  // 30 x 30 = 900 panes
    EXPECT_FALSE(gridFits(30, 29)); // 31 x 30 = 930
    EXPECT_TRUE(gridFits(899, 0));
    EXPECT_FALSE(gridFits(900, 0));
    EXPECT_FALSE(gridFits(-1, 3));
    EXPECT_FALSE(gridFits(90, 90)); // the library editor's line limit alone is not enough
}

TEST(DesignGrid, IndexPastTheTableIsRefusedNotWrapped) {
    // 90 x 90 lines: row 90 of mullion line 90 is 90 x 90 + 89 = 8189.
    EXPECT_EQ(mullionSegmentIndex(90, 90, 90, 90), std::nullopt);
    EXPECT_EQ(mullionSegmentIndex(90, 90, 90, 9), 899u); // 9 x 90 + 89
    // Transom line 10 starts at 9 x 91 = 819; column 80 is the last entry.
    EXPECT_EQ(transomSegmentIndex(90, 90, 10, 80), 899u);
    EXPECT_EQ(transomSegmentIndex(90, 90, 10, 81), std::nullopt);
}

TEST(DesignGrid, SegmentOnReadsTheRightEntry) {
    CT9Object design;
    design.m_nMullionLines = 2;
    design.m_nTransomLines = 1;
    // Mullion line 2 in row 1 is entry 1 x 2 + 1 = 3; transom line 1 in
    // column 2 is entry 0 x 3 + 2 = 2.
    design.m_oMullionSegments[3].on() = 1;
    design.m_oTransomSegments[2].on() = 1;
    design.m_oTransomSegments[1].on() = 2; // only 1 means a member
    EXPECT_TRUE(mullionSegmentOn(design, 2, 1));
    EXPECT_FALSE(mullionSegmentOn(design, 1, 1));
    EXPECT_FALSE(mullionSegmentOn(design, 2, 0));
    EXPECT_TRUE(transomSegmentOn(design, 1, 2));
    EXPECT_FALSE(transomSegmentOn(design, 1, 1));
    EXPECT_FALSE(transomSegmentOn(design, 2, 2)); // outside the grid
}

} // namespace
