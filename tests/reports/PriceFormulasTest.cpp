#include <gtest/gtest.h>

#include <vector>

#include "records/CGlassStorageObject.h"
#include "reports/common/pricing/PriceFormulas.h"

using namespace reports::pricing;

TEST(PriceFormulas, AdjustByTheOrdersPercentages) {
    struct Case {
        double price, adjustment, expected;
    } cases[] = {
        {30.0, 25.0, 40.0},  // 30 x 100 / 75
        {30.0, -25.0, 22.5}, // 30 x 0.75
        {30.0, 0.0, 30.0},   //
        {80.0, 50.0, 160.0}, //
        {80.0, -100.0, 0.0}, // unglazed
        {30.0, 100.0, 30.0}, // no price: left as it was
        {30.0, 150.0, 30.0}, //
    };
    for (const Case& c : cases) {
        std::string problems;
        EXPECT_DOUBLE_EQ(Adjust(c.price, c.adjustment, problems), c.expected) << c.adjustment;
        EXPECT_EQ(problems.empty(), c.adjustment < 100.0) << c.adjustment;
    }
    std::string problems;
    Adjust(1.0, 100.0, problems);
    const std::string once = problems;
    Adjust(2.0, 100.0, problems);
    EXPECT_EQ(problems, once);
}

TEST(PriceFormulas, MarkUpAndDiscountOutsideTheirRangeLeaveTheValue) {
    std::string problems;
    EXPECT_DOUBLE_EQ(MarkUp(60.0, 40.0, problems), 100.0);
    EXPECT_TRUE(problems.empty());
    EXPECT_DOUBLE_EQ(MarkUp(60.0, 100.0, problems), 60.0);
    EXPECT_FALSE(problems.empty());
    problems.clear();
    EXPECT_DOUBLE_EQ(DiscountAmount(200.0, 12.5, problems), 25.0);
    EXPECT_DOUBLE_EQ(DiscountAmount(200.0, 100.0, problems), 200.0);
    EXPECT_TRUE(problems.empty());
    EXPECT_DOUBLE_EQ(DiscountAmount(200.0, 100.5, problems), 0.0);
    EXPECT_FALSE(problems.empty());
}

TEST(PriceFormulas, RoundBarSizeGoesUpToTheNextQuarter) {
    const std::pair<double, double> cases[] = {{2.0, 2.0},   {2.1, 2.25}, {2.25, 2.25}, {2.26, 2.5},
                                               {2.5, 2.5},   {2.6, 2.75}, {2.75, 2.75}, {2.8, 3.0},
                                               {0.01, 0.25}, {7.0, 7.0}};
    for (const auto& [x, expected] : cases)
        EXPECT_DOUBLE_EQ(RoundBarSize(x), expected) << x;
}

TEST(PriceFormulas, DetermineBarSizeByTheOffcutOfTheLastBar) {
    struct Case {
        double offcut;
        bool overrideQuarter, quarterCuts;
        double expected;
    } cases[] = {
        {4600, false, true, 3.25}, // more than three quarters of 6000 left
        {4500, false, true, 3.5},  // exactly three quarters: not more
        {3001, false, true, 3.5},  //
        {3000, false, true, 4.0},  // exactly half: a whole bar
        {100, false, true, 4.0},   //
        {5900, true, true, 4.0},   // the material's own whole bars
        {5900, false, false, 4.0}, // no quarter cuts
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DetermineBarSize(c.offcut, 3.0, 6000, c.overrideQuarter, c.quarterCuts), c.expected)
            << c.offcut;
}

TEST(PriceFormulas, CountBarsOverPackedCuts) {
    const std::vector<std::int32_t> threeCuts{2500, 2500, 2500};
    // The third cut opens a second bar with 3500 left (more than half).
    EXPECT_DOUBLE_EQ(CountBars(threeCuts, 6000, false, true), 1.5);
    EXPECT_DOUBLE_EQ(CountBars(threeCuts, 6000, false, false), 2.0);
    EXPECT_DOUBLE_EQ(CountBars(threeCuts, 6000, true, true), 2.0);
    // Two whole bars off a 14000 cut, 4000 left in the third.
    const std::vector<std::int32_t> longCut{14000};
    EXPECT_DOUBLE_EQ(CountBars(longCut, 6000, false, true), 2.5);
    // A cut of exactly two bars leaves the second bar full: no offcut.
    const std::vector<std::int32_t> twoBars{12000};
    EXPECT_DOUBLE_EQ(CountBars(twoBars, 6000, false, true), 2.0);
    // 5000 + 1000 fill one bar; 800 then leaves 5200 of the next (> 0.75 L).
    const std::vector<std::int32_t> filled{5000, 1000, 800};
    EXPECT_DOUBLE_EQ(CountBars(filled, 6000, false, true), 1.25);
    EXPECT_DOUBLE_EQ(CountBars({}, 6000, false, true), 0.0);
    // Without a bar length the cuts are counted on 10,000 mm bars and the
    // count still ends.
    const std::vector<std::int32_t> onZero{2000000000, 3000};
    EXPECT_DOUBLE_EQ(CountBars(onZero, 0, false, true), 200000.5);
    EXPECT_DOUBLE_EQ(CountBars(std::vector<std::int32_t>{3000}, -5, false, true), 0.5);
}

TEST(PriceFormulas, SageMatchCountsPacks) {
    EXPECT_DOUBLE_EQ(PieceCount(150, 100, true), 1.5);
    EXPECT_DOUBLE_EQ(PieceCount(101, 100, true), 1.25);
    EXPECT_DOUBLE_EQ(PieceCount(150, 0, true), 150.0); // a pack of nothing counts as one
    EXPECT_DOUBLE_EQ(PieceCount(150, 2, false), 300.0);
    EXPECT_DOUBLE_EQ(SageBars(7.0, 4), 1.75);
    EXPECT_DOUBLE_EQ(SageBars(7.0, 3), 2.5); // 2.33 packs
    EXPECT_DOUBLE_EQ(SageBars(7.0, 0), 7.0);
    EXPECT_EQ(SageDescription("Screw pack stainless steel 4 x 30 countersunk", 150),
              "Screw pack stainless stee [150]");
}

TEST(PriceFormulas, GlassAreaHonoursTheLargestMinimumArea) {
    CGlassStorageObject glass;
    std::string problems;
    glass.AddPane(1000, 1000, 2, 1, "FG1", "", 0.3, "GL4", problems); // 1.0 m2 each
    glass.AddPane(400, 500, 3, 1, "VG1", "", 0.25, "GL4", problems);  // 0.2 m2 -> 0.3
    EXPECT_DOUBLE_EQ(GlassArea(glass), 2 * 1.0 + 3 * 0.3);
    glass.AddPane(600, 600, 1, 2, "FG2", "", 0.5, "GL4", problems); // raises the minimum for all
    EXPECT_DOUBLE_EQ(GlassArea(glass), 2 * 1.0 + 3 * 0.5 + 0.5);
}

TEST(PriceFormulas, Round2AsPrintfWritesIt) {
    // The binary values decide: 0.125 is exact and rounds to even; 1.005,
    // 2.675, 1.115 and 12345.675 lie just below their halves, 0.005 just
    // above.
    const std::pair<double, const char*> cases[] = {
        {0.125, "0.12"}, {0.375, "0.38"}, {1.005, "1.00"},   {2.675, "2.67"},
        {0.005, "0.01"}, {1.115, "1.11"}, {-0.005, "-0.01"}, {12345.675, "12345.67"}};
    for (const auto& [x, text] : cases) {
        EXPECT_EQ(Money(x), text) << x;
        EXPECT_DOUBLE_EQ(Round2(x), std::stod(text)) << x;
    }
}

TEST(PriceFormulas, SellingPriceCutsToCentsAndRoundsOnTheThirdDecimal) {
    struct Case {
        double cost, markup, expected;
    } cases[] = {
        {10.0, 25.0, 13.33}, // 13.333: third decimal 3
        {10.0, 40.0, 16.67}, // 16.666: cut to 16.66, raised by 0.01
        {9.0, 10.0, 10.0},   // 10.0 exactly
        {4.0, 20.0, 5.0},    //
        {1.0, 99.0, 100.0},  //
    };
    for (const Case& c : cases) {
        std::string problems;
        EXPECT_NEAR(SellingPrice(c.cost, c.markup, problems), c.expected, 1e-9) << c.cost << " " << c.markup;
        EXPECT_TRUE(problems.empty());
    }
    std::string problems;
    EXPECT_DOUBLE_EQ(SellingPrice(12.5, 100.0, problems), 12.5);
    EXPECT_FALSE(problems.empty());
}

TEST(PriceFormulas, PaintChargeOnlyWhereTheFractionFallsShort) {
    EXPECT_DOUBLE_EQ(PaintCharge(100.0, 12.0, 500.0), 40.0);
    EXPECT_DOUBLE_EQ(PaintCharge(100.0, 12.0, 1000.0), 0.0);
}
