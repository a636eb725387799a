#include <gtest/gtest.h>

#include "TakeOffFixtures.h"
#include "reports/production/CuttingAccumulators.h"
#include "reports/production/CuttingListing.h"
#include "reports/production/WorkOrderPages.h"
#include "reports/production/WorkOrderText.h"

using reports::CuttingListing;

namespace {

// The offcut column shown as one mark, so that the lines read exactly.
std::string mark(const std::string&) {
    return "|";
}

} // namespace

TEST(CuttingListing, BarsWorkedByHand) {
    struct Case {
        std::vector<std::int32_t> cuts;
        std::int32_t bar;
        std::string text;
        double bars;
    };
    const Case cases[] = {
        // 2500 + 2500 leave 1000, too short for the third; it leaves 3500,
        // more than half a bar: 1 + 0.5.
        {{2500, 2500, 2500}, 6000, "\t2500,   2500|\tOFFCUT = 1000\n\t2500|\tOFFCUT = 3500\n\n", 1.5},
        // A cut longer than the bar: two whole bars and the rest on a third.
        {{13000}, 6000, "\t6000,   6000,   1000|\tOFFCUT = 5000\n\n", 2.25},
        // Seven to a line, the bar still open.
        {std::vector<std::int32_t>(8, 100), 6000,
         "\t100,   100,   100,   100,   100,   100,   100\n\t100|\tOFFCUT = 5200\n\n", 0.25},
        // One cut that takes the whole bar.
        {{6000}, 6000, "\t6000|\tOFFCUT = 0\n\n", 1.0},
    };
    for (const Case& c : cases) {
        const reports::CuttingBars out = CuttingListing(c.cuts, c.bar, false, mark);
        EXPECT_EQ(out.text, c.text) << c.cuts.size();
        EXPECT_DOUBLE_EQ(out.bars, c.bars) << c.text;
    }
    // Bought in whole bars, the last one counts whole.
    EXPECT_DOUBLE_EQ(CuttingListing({2500, 2500, 2500}, 6000, true, mark).bars, 2.0);
}

TEST(CuttingListing, LastBarOnEachSideOfTheQuarters) {
    struct Case {
        double rest;
        double fraction;
    };
    for (const Case& c : {Case{4501, 0.25},
                          {4500, 0.5},
                          {3001, 0.5},
                          {3000, 0.75},
                          {1600, 0.75},
                          {1501, 0.75},
                          {1500, 1.0},
                          {1400, 1.0},
                          {0, 1.0}})
        EXPECT_DOUBLE_EQ(reports::LastBarFraction(c.rest, 6000, false), c.fraction) << c.rest;
    EXPECT_DOUBLE_EQ(reports::LastBarFraction(5000, 6000, true), 1.0);
    // Through the listing: last bars leaving 1600 and 1400.
    EXPECT_DOUBLE_EQ(CuttingListing({4400}, 6000, false, mark).bars, 0.75);
    EXPECT_DOUBLE_EQ(CuttingListing({4600}, 6000, false, mark).bars, 1.0);
}

TEST(CuttingListing, NoBarListsNothingAndEnds) {
    for (std::int32_t bar : {0, -5})
        for (const std::vector<std::int32_t>& cuts : {std::vector<std::int32_t>{2500, 7000}, {}}) {
            const reports::CuttingBars out = CuttingListing(cuts, bar, false, mark);
            EXPECT_TRUE(out.text.empty()) << bar;
            EXPECT_EQ(out.bars, 0.0);
        }
}

TEST(CuttingAccumulators, RoundsToTheNearestMillimetreAndKeepsTheItemMark) {
    takeofftest::Lookups lookups;
    lookups.add("AL1");
    reports::CuttingAccumulators acc(lookups);
    reports::TakeOffItem first;
    first.orderNo = "7";
    first.itemNo = "1";
    acc.beginItem(first);
    acc.addLength("AL1", 1000.4, 1);
    acc.addLength("AL1", 1000.5, 1);
    acc.addLength("AL1", 0.6, 3); // below a millimetre: nothing
    ASSERT_NE(acc.m_cuts.Lookup("AL1W"), nullptr);
    EXPECT_EQ(acc.m_cuts.Lookup("AL1W")->m_aCutLengths, (std::vector<std::int32_t>{1000, 1001}));
    reports::TakeOffItem second = first;
    second.itemNo = "2";
    acc.beginItem(second);
    acc.addLength("AL1", 499.5, 2);
    // What an attachment rule copies is the second item's alone.
    EXPECT_EQ(acc.currentItemCuts("AL1"), (std::vector<std::int32_t>{500, 500}));
}

TEST(WorkOrderPages, ItemsEndPagesAndLongItemsRunOn) {
    std::vector<int> lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back(i * 10);
    const int length = 2000;
    using Item = reports::WorkOrderItemLines;
    // A window of 40 lines: 31 on its first page and 9 on the next; the
    // next window starts its own page; a vertical slider after a folding
    // door of 20 lines holds 32 lines on its first page.
    const reports::PageTable pages = reports::PagesByLineCounts(
        lines, length,
        {Item{40, 32, 65}, Item{50, 32, 65}, Item{70, 50, 60}, Item{110, 32, 60}, Item{200, 32, 50}});
    // The last: 31 lines, 50 more, and the 9 left.
    const std::vector<int> expected{0, 310, 400, 500, 700, 1010, 1100, 1410, 1910, 2000};
    EXPECT_EQ(pages.entries(), expected);

    // What follows the last item stays on its page.
    EXPECT_EQ(reports::PagesByLineCounts(lines, 2050, {Item{200, 32, 200}}).entries(),
              (std::vector<int>{0, 310, 2050}));

    // Lines 20 high on pages 100 high: a page of 31 lines breaks every 5.
    std::vector<reports::TextLine> text;
    for (int i = 0; i < 40; ++i)
        text.push_back({i * 10, i * 20.0});
    const reports::PageTable split =
        reports::SplitTallPages(reports::PageTable({0, 310, 400}), text, 800.0, 100.0);
    EXPECT_EQ(split.entries(), (std::vector<int>{0, 50, 100, 150, 200, 250, 300, 310, 360, 400}));
}

TEST(WorkOrderText, EntriesWrapAfterSixtyCharactersAndRowsSplitByLine) {
    std::vector<std::string> entries;
    for (int i = 1; i <= 8; ++i)
        entries.push_back("OT" + std::to_string(i) + " : 1000.5"); // 12 characters
    // 12 + 4 x 14 = 68 after the fifth entry: the sixth starts a new line.
    EXPECT_EQ(reports::JoinEntries(entries, "        "),
              "OT1 : 1000.5, OT2 : 1000.5, OT3 : 1000.5, OT4 : 1000.5, OT5 : 1000.5,\n"
              "        OT6 : 1000.5, OT7 : 1000.5, OT8 : 1000.5");
    EXPECT_EQ(reports::JoinEntries({"A"}, "\t"), "A");
    EXPECT_EQ(reports::RowLines("first\n   second  \n \n\tthird"),
              (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(reports::RowLines("one"), std::vector<std::string>{"one"});
}
