/*
 * Checks the record objects that add up pieces, cuts, labour and glass for a report, and the
 * truncation to 32-bit integers. Each test feeds an object through its add methods and then reads
 * its public members directly. Methods that can run out of room take a problems string, to which
 * they append one line while earlier text stays in place. Limits are tested on both sides, with
 * the last entry that fits and the first that does not.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/CAddMatPcObject.h"
#include "records/CCuttingObject.h"
#include "records/CGlassStorageObject.h"
#include "records/CLabourStorageObject.h"
#include "records/RecordTestUtil.h"
#include "records/TakeOffSupport.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
        ++n;
    return n;
}

TEST(TakeOffSupport, TruncationStaysInRange) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    // Fractions are dropped towards zero, so -2.9 gives -2 and not -3. Values outside the range
    // stop at the nearest limit and NaN gives 0; a plain cast of any of these would be undefined
    // behaviour in C++.
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {1234.9, 1234}, {3e9, kMax}, {-3e9, kMin}, {std::nan(""), 0}, {INFINITY, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(records::truncateToInt32(c.value), c.expected);
    }
}

TEST(Accumulators, NeverWrittenOrRead) {
    std::string problems;
    CCuttingObject cut;
    cut.AddCuts(100, 2, problems);
    CAddMatPcObject pieces;
    pieces.Add(3, "k");
    CLabourStorageObject labour(1.5, 2, "Box");
    CGlassStorageObject glass;
    EXPECT_TRUE(recordtest::store(cut).empty());
    EXPECT_TRUE(recordtest::store(pieces).empty());
    EXPECT_TRUE(recordtest::store(labour).empty());
    EXPECT_TRUE(recordtest::store(glass).empty());
    // Loading from no data must leave the object as it was, so the two cuts added above are still
    // there.
    recordtest::load({}, cut);
    EXPECT_EQ(cut.GetCutCount(), 2);
}

// ---- pieces --------------------------------------------------------------------

TEST(PieceAccumulator, AddAndUpdate) {
    std::string problems;
    CAddMatPcObject p;
    EXPECT_EQ(p.m_nInPieces, 1);
    EXPECT_EQ(p.m_nAccessory, 1);

    p.Add(2.9, "Handle");
    EXPECT_EQ(p.m_nTotal, 2);
    ASSERT_EQ(p.GetSubCountNo(), 1);
    EXPECT_EQ(p.m_aSubCounts[0].m_strKey, "Handle");

    p.Update(2.9, "", problems);       // a new key, 2.9 counts 2
    p.Update(3.0, "Handle", problems); // an existing one
    p.Update(1.0, "", problems);       // an empty key matches an empty key
    p.Update(4.0, "handle", problems); // keys compare exactly
    // Sub-counts stand in the order their keys first appeared: Handle has 2 + 3 = 5, the empty key
    // 2 + 1 = 3, and handle, a separate key, 4. Together they make the total of 12.
    ASSERT_EQ(p.GetSubCountNo(), 3);
    EXPECT_EQ(p.m_aSubCounts[0].m_nCount, 5);
    EXPECT_EQ(p.m_aSubCounts[1].m_nCount, 3);
    EXPECT_EQ(p.m_aSubCounts[2].m_nCount, 4);
    EXPECT_EQ(p.m_nTotal, 12);
    EXPECT_EQ(problems, "");
}

TEST(PieceAccumulator, TotalIsTheSumOfTheSubCounts) {
    // A caller that edits a sub-count sees the total follow at the next update.
    std::string problems;
    CAddMatPcObject p;
    p.Add(2, "a");
    p.Update(3, "b", problems);
    // Written past Update on purpose. The next update brings b to 4 and the total to 10 + 4 = 14;
    // adding 1 to the old total of 5 would give 6.
    p.m_aSubCounts[0].m_nCount = 10;
    p.Update(1, "b", problems);
    EXPECT_EQ(p.m_nTotal, 14);
}

TEST(PieceAccumulator, TwentyFirstKeyIsNotedOnceAndStillCounted) {
    // Starts with text already in it, to show that the note is appended and leaves earlier lines
    // alone.
    std::string problems = "\nearlier line\n";
    CAddMatPcObject p;
    p.Add(1, "k1");
    for (int i = 2; i <= 20; ++i)
        p.Update(1, "k" + std::to_string(i), problems);
    EXPECT_EQ(p.GetSubCountNo(), 20);
    EXPECT_EQ(problems, "\nearlier line\n");

    p.Update(5, "k21", problems);
    p.Update(7, "k22", problems);
    EXPECT_EQ(p.GetSubCountNo(), 20);
    EXPECT_EQ(p.m_nTotal, 20 + 5 + 7);
    EXPECT_EQ(problems, "\nearlier line\n\nWe have an issue here.!!!\n");

    // Pieces kept outside the table are not lost when a listed key is updated.
    p.Update(2, "k3", problems);
    // The listed keys now sum to 22, and 12 pieces belong to the two keys that found no room,
    // hence 34. A total rebuilt from the table alone would lose those 12.
    EXPECT_EQ(p.m_nTotal, 34);
    EXPECT_EQ(p.m_aSubCounts[2].m_nCount, 3);

    CAddMatPcObject copy(p);
    EXPECT_EQ(copy.m_nTotal, 34);
    EXPECT_EQ(copy.GetSubCountNo(), 20);
}

// ---- cuts ----------------------------------------------------------------------

TEST(CutAccumulator, CutsAreWholeMillimetres) {
    std::string problems;
    CCuttingObject c;
    EXPECT_TRUE(c.AddCuts(1234.9, 3, problems));
    EXPECT_TRUE(c.AddCuts(500, 0, problems));
    EXPECT_TRUE(c.AppendCut(700, problems)); // a split piece: the total stays
    // Each length is truncated before it is multiplied, so the total is 3 * 1234 = 3702 and not
    // 3704. A quantity of 0 succeeds and adds nothing, and the appended 700 is in the list but not
    // in the total.
    EXPECT_EQ(c.m_aCutLengths, (std::vector<std::int32_t>{1234, 1234, 1234, 700}));
    EXPECT_EQ(c.GetCutCount(), 4);
    EXPECT_EQ(c.m_nTotalLength, 3702);
    EXPECT_EQ(problems, "");

    CCuttingObject copy(c);
    copy.m_aCutLengths[0] = 1;
    EXPECT_EQ(c.m_aCutLengths[0], 1234);
}

TEST(CutAccumulator, FullListRefusesFurtherCutsOnce) {
    std::string problems;
    CCuttingObject c;
    c.m_strColouredCode = "AB12-W";
    ASSERT_TRUE(c.AddCuts(100, 69999, problems));
    EXPECT_TRUE(c.AddCuts(100, 1, problems)); // the 70,000th still fits
    EXPECT_EQ(problems, "");

    // A refused call returns false and stores none of its cuts, so the total stays at 70,000 *
    // 100. Two refusals for the same material still give a single line.
    EXPECT_FALSE(c.AddCuts(250, 5, problems));
    EXPECT_FALSE(c.AppendCut(250, problems));
    EXPECT_EQ(c.GetCutCount(), 70000);
    EXPECT_EQ(c.m_aCutLengths.back(), 100);
    EXPECT_EQ(c.m_nTotalLength, 7000000);
    EXPECT_EQ(problems, "\nMORE THAN 70000 CUTS OF : AB12-W : IGNORING THE REST.. Report INCORRECT\n");

    // Another full material gets its own line.
    CCuttingObject other(c);
    // The copy is already full, so its first cut is refused; under the new code that adds a second
    // line.
    other.m_strColouredCode = "CD34-B";
    other.AddCuts(1, 1, problems);
    EXPECT_EQ(occurrences(problems, "MORE THAN 70000 CUTS OF : "), 2u);
}

TEST(CutAccumulator, TotalLengthSaturates) {
    std::string problems;
    CCuttingObject c;
    // One length of 2e9 fits in 32 bits but two do not, so the total stops at the largest value
    // and does not wrap to a negative one.
    c.AddCuts(2e9, 2, problems);
    EXPECT_EQ(c.m_nTotalLength, kMax);
}

// ---- labour --------------------------------------------------------------------

TEST(LabourAccumulator, RateIsTheAverageOverTheQuantity) {
    CLabourStorageObject l(12.5, 2, "Box");
    EXPECT_EQ(l.m_dAmount, 25.0);
    EXPECT_EQ(l.m_dRate, 12.5);
    EXPECT_EQ(l.m_strUnit, "Box");
    // The rate is weighted by quantity: 25 + 3 * 10 = 55, divided by 5 gives 11. A plain mean of
    // the two rates would be 11.25.
    l.Add(10.0, 3);
    EXPECT_EQ(l.m_nQuantity, 5);
    EXPECT_DOUBLE_EQ(l.m_dAmount, 55.0);
    EXPECT_DOUBLE_EQ(l.m_dRate, 11.0);
}

TEST(LabourAccumulator, QuantityOfZeroKeepsTheRate) {
    struct Case {
        const char* name;
        double firstRate;
        std::int32_t firstQty;
        double rate;
        std::int32_t qty;
        double expectedRate, expectedAmount;
    };
    // With a quantity of 0 there is nothing to divide by, so the earlier rate stays: 12.5 in the
    // first case, although 10.0 was just passed in. In the second, 2 * 5 - 2 * 5 brings the amount
    // back to 0.
    const Case cases[] = {
        {"nothing yet", 12.5, 0, 10.0, 0, 12.5, 0.0},
        {"back to zero", 5.0, 2, 5.0, -2, 5.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLabourStorageObject l(c.firstRate, c.firstQty, "Qty");
        l.Add(c.rate, c.qty);
        EXPECT_EQ(l.m_nQuantity, 0);
        EXPECT_EQ(l.m_dRate, c.expectedRate);
        EXPECT_EQ(l.m_dAmount, c.expectedAmount);
    }
}

// ---- glass ---------------------------------------------------------------------

TEST(GlassAccumulator, PanesAndLargestMinimumArea) {
    std::string problems;
    CGlassStorageObject g;
    EXPECT_TRUE(g.AddPane(400, 500, 2, 3, "FG1", "Kitchen", 0.3, "Clear", problems));
    EXPECT_TRUE(g.AddPane(600, 700, 1, 4, "VG2", "Hall", 0.25, "Clear", problems));
    ASSERT_EQ(g.GetPaneCount(), 2);
    const CGlassStorageObject::GlassPane& p = g.m_aPanes[0];
    EXPECT_EQ(p.m_strSize, "400 * 500");
    EXPECT_EQ(p.m_nWidth, 400);
    EXPECT_EQ(p.m_nHeight, 500);
    EXPECT_EQ(p.m_nQuantity, 2);
    EXPECT_EQ(p.m_nItemNo, 3);
    EXPECT_EQ(p.m_strLabel, "FG1");
    EXPECT_EQ(p.m_strItemRef, "Kitchen");
    // The second pane's 0.25 is below the first one's 0.3, so the largest value is kept and not
    // the latest.
    EXPECT_EQ(g.m_dLargestMinArea, 0.3);
    EXPECT_EQ(problems, "");
}

TEST(GlassAccumulator, FullStoreRefusesFurtherPanesOnce) {
    std::string problems;
    CGlassStorageObject g;
    for (int i = 0; i < 3000; ++i)
        ASSERT_TRUE(g.AddPane(100, 100, 1, i, "FG1", "", 0.1, "Clear 4mm", problems));
    // The refused panes carry a larger minimum area, 0.9, than those stored. The largest staying
    // at 0.1 shows that a refused pane changes nothing but the problems text.
    EXPECT_FALSE(g.AddPane(100, 100, 1, 0, "FG1", "", 0.9, "Clear 4mm", problems));
    EXPECT_FALSE(g.AddPane(100, 100, 1, 0, "FG1", "", 0.9, "Clear 4mm", problems));
    EXPECT_EQ(g.GetPaneCount(), 3000);
    EXPECT_EQ(g.m_dLargestMinArea, 0.1);
    EXPECT_EQ(problems, "\nMORE THAN 3000 PANES OF : Clear 4mm : IGNORING THE REST.. Report INCORRECT\n");
}

} // namespace
