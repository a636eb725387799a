#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "RuleLookups.h"
#include "kernel/Kernel.h"

namespace {

using kernel::CutMap;
using Lengths = std::vector<std::int32_t>;

const std::string kWhite = "White";

CCuttingObject cutList(const Lengths& lengths, std::int16_t accessory = 0) {
    CCuttingObject c;
    c.m_aCutLengths = lengths;
    c.m_nTotalLength = std::accumulate(lengths.begin(), lengths.end(), 0);
    c.m_nAccessory = accessory;
    c.m_strColour = kWhite;
    return c;
}

// First-fit bar order written the slow, obvious way: walk the list, and
// where the cut in hand does not fit, pull the first later one that does.
Lengths referenceFirstFit(std::int32_t bar, Lengths a) {
    std::int64_t room = bar;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] <= room) {
            room -= a[i];
            continue;
        }
        std::size_t j = i + 1;
        while (j < a.size() && a[j] > room)
            ++j;
        if (j < a.size()) {
            const std::int32_t v = a[j];
            a.erase(a.begin() + static_cast<std::ptrdiff_t>(j));
            a.insert(a.begin() + static_cast<std::ptrdiff_t>(i), v);
            room -= v;
        } else {
            room = std::int64_t{bar} - a[i];
        }
    }
    return a;
}

class PackingTest : public ::testing::Test {
protected:
    kerneltest::RuleLookups lookups;
    kernel::Kernel k{lookups};
};

// ---- splitting and sorting --------------------------------------------------

TEST_F(PackingTest, TooLongCutsAreSplitThenTheListIsSortedLongestFirst) {
    struct Case {
        const char* what;
        std::int32_t bar;
        std::int32_t replacementBar;
        std::int16_t accessory;
        Lengths in;
        Lengths out;
    };
    const Case cases[] = {
        // 13000 / 2 = 6500 > 6000: 6000, rest 7000 -> 6000, rest 1000.
        {"more than two bars", 6000, 0, 0, {13000}, {6000, 6000, 1000}},
        // 9001 / 2 = 4500 <= 6000: halves, the odd millimetre lost.
        {"halved", 6000, 0, 0, {9001}, {4500, 4500}},
        {"accessory", 6000, 0, 1, {9001}, {6000, 3001}},
        // 6500 fits the 7000 replacement bar: left whole.
        {"fits the replacement", 6000, 7000, 0, {6500}, {6500}},
        // Too long for both: split on the material's own bar.
        {"too long for both", 6000, 7000, 0, {13000}, {6000, 6000, 1000}},
        // The last cut is split too: 12500 -> 6000, 6000, 500.
        {"last in the list", 6000, 0, 0, {100, 12500}, {6000, 6000, 500, 100}},
        // 12001 / 2 = 6000: an accessory's rest 6001 is appended and split
        // again into 6000 and 1.
        {"appended rest split again", 6000, 0, 1, {12001}, {6000, 6000, 1}},
        {"non-accessory twice plus one", 6000, 0, 0, {12001}, {6000, 6000}},
        // Without a bar nothing is cut (cutting to 0 mm would never end).
        {"no bar", 0, 0, 0, {3000, 5000, 1000}, {5000, 3000, 1000}},
        {"negative bar", -5, 0, 0, {3000, 5000}, {5000, 3000}},
        {"sorted with ties", 6000, 0, 0, {1000, 3000, 1000, 5000, 3000}, {5000, 3000, 3000, 1000, 1000}},
        {"empty", 6000, 0, 0, {}, {}},
        {"one cut", 6000, 0, 0, {2000}, {2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCuttingObject cuts = cutList(c.in, c.accessory);
        const std::int32_t total = cuts.m_nTotalLength;
        k.FixVeryLongMaterialAndSort(c.bar, cuts, c.replacementBar);
        EXPECT_EQ(cuts.m_aCutLengths, c.out);
        EXPECT_EQ(cuts.m_nTotalLength, total); // the total is what was ordered
    }
}

TEST_F(PackingTest, ACutWhosePiecesWouldOverfillTheListStaysWhole) {
    // One below capacity: 13000 would need two more places, 9000 only one.
    Lengths in(CCuttingObject::kMaxCuts - 1, 100);
    in[0] = 13000;
    in[1] = 9000;
    CCuttingObject cuts = cutList(in);
    k.FixVeryLongMaterialAndSort(6000, cuts, 0);
    ASSERT_EQ(cuts.m_aCutLengths.size(), CCuttingObject::kMaxCuts);
    EXPECT_EQ(cuts.m_aCutLengths[0], 13000);
    EXPECT_EQ(cuts.m_aCutLengths[1], 4500);
    EXPECT_EQ(cuts.m_aCutLengths[2], 4500);
    // And a huge cut on a tiny bar does not try to make millions of pieces.
    CCuttingObject huge = cutList({2000000000});
    k.FixVeryLongMaterialAndSort(1, huge, 0);
    EXPECT_EQ(huge.m_aCutLengths, (Lengths{2000000000}));
}

// ---- first-fit order ----------------------------------------------------------

TEST_F(PackingTest, FirstFitPullsTheFirstFittingCutForwardAndStartsBarsInOrder) {
    struct Case {
        const char* what;
        std::int32_t bar;
        Lengths in;
        Lengths out;
    };
    const Case cases[] = {
        // 4000 (room 1000), 3000 no, 500 pulled forward; 3000 starts bar 2.
        {"pull forward", 5000, {4000, 3000, 500}, {4000, 500, 3000}},
        // {5000}, then 3000 + 1500 + 1200 = 5700 in the second bar.
        {"two bars", 6000, {5000, 3000, 1500, 1200}, {5000, 3000, 1500, 1200}},
        // 7000 does not fit the 5000 bar: 3000 and 2000 are pulled ahead of
        // it, then it makes a bar of its own (room -2000).
        {"longer than the bar", 5000, {7000, 3000, 2000}, {3000, 2000, 7000}},
        {"two too long", 5000, {7000, 6000}, {7000, 6000}},
        // Unsorted: 3 (room 7), 9 no, 7 pulled (room 0); 9 starts a bar
        // (room 1) and takes 1.
        {"unsorted", 10, {3, 9, 7, 1}, {3, 7, 9, 1}},
        // A zero bar: every cut is a bar of its own.
        {"zero bar", 0, {3, 2}, {3, 2}},
        {"empty", 6000, {}, {}},
        {"one cut", 6000, {7000}, {7000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCuttingObject cuts = cutList(c.in);
        k.SortSingleBarsize(c.bar, cuts);
        EXPECT_EQ(cuts.m_aCutLengths, c.out);
        EXPECT_EQ(cuts.m_aCutLengths, referenceFirstFit(c.bar, c.in));
    }
}

TEST_F(PackingTest, FirstFitMatchesTheObviousWalkOnRandomLists) {
    std::mt19937 rng(20240229);
    for (int round = 0; round < 400; ++round) {
        const std::int32_t bar = std::uniform_int_distribution<std::int32_t>(0, 60)(rng);
        Lengths in(std::uniform_int_distribution<std::size_t>(0, 60)(rng));
        for (std::int32_t& v : in)
            v = std::uniform_int_distribution<std::int32_t>(1, 70)(rng);
        if (round % 2)
            std::sort(in.begin(), in.end(), std::greater<>());
        CCuttingObject cuts = cutList(in);
        k.SortSingleBarsize(bar, cuts);
        ASSERT_EQ(cuts.m_aCutLengths, referenceFirstFit(bar, in)) << "round " << round;
    }
}

// ---- one bar at a time --------------------------------------------------------

TEST_F(PackingTest, OneBarGivesItsOffcutAndWhereTheNextBarStarts) {
    // 4000 + 500 on 5000: offcut 500; 3000 starts the next bar at 2, whose
    // offcut is 2000 and after which the list is done.
    Lengths copy{4000, 3000, 500};
    EXPECT_EQ(k.GetOffcutforSingleBarsize(5000, 0, 3, copy), 500);
    EXPECT_EQ(copy, (Lengths{4000, 500, 3000}));
    EXPECT_EQ(k.GetOffcutforSingleBarsize(5000, 2, 3, copy), 2000);

    CCuttingObject cuts = cutList({4000, 3000, 500});
    EXPECT_EQ(k.SetOffcutforSingleBarsize(0, 5000, cuts), 2);
    EXPECT_EQ(cuts.m_aCutLengths, (Lengths{4000, 500, 3000}));
    EXPECT_EQ(k.SetOffcutforSingleBarsize(2, 5000, cuts), 3);

    // A cut longer than the bar is a bar of its own with a negative offcut.
    Lengths tooLong{7000, 6000};
    EXPECT_EQ(k.GetOffcutforSingleBarsize(5000, 0, 2, tooLong), -2000);
    CCuttingObject longCuts = cutList({7000, 6000});
    EXPECT_EQ(k.SetOffcutforSingleBarsize(0, 5000, longCuts), 1);
    EXPECT_EQ(k.SetOffcutforSingleBarsize(1, 5000, longCuts), 2);
    // Only the first `count` lengths take part.
    Lengths partial{4000, 3000, 500};
    EXPECT_EQ(k.GetOffcutforSingleBarsize(5000, 0, 2, partial), 1000);
    EXPECT_EQ(partial, (Lengths{4000, 3000, 500}));
    // Nothing left: the whole bar, the count.
    Lengths none;
    EXPECT_EQ(k.GetOffcutforSingleBarsize(5000, 0, 0, none), 5000);
    CCuttingObject empty;
    EXPECT_EQ(k.SetOffcutforSingleBarsize(0, 5000, empty), 0);
}

// ---- the replacement material ---------------------------------------------------

TEST_F(PackingTest, ABarHandedToTheReplacementLeavesTheListAndTheNextBarStartsThere) {
    lookups.colouredMaterial("AL7", kWhite, "AL7-W", 5000);
    CutMap map;
    CCuttingObject& cuts = map.SetAt("AL1-W", std::make_unique<CCuttingObject>(cutList({4000, 3000, 500})));
    // The 5000 bar takes 4000 and 500; 3000 closes up to position 0.
    EXPECT_EQ(k.RemoveReplMatforSingleBarsize(0, 5000, cuts, "AL7", kWhite, map), 0);
    EXPECT_EQ(cuts.m_aCutLengths, (Lengths{3000}));
    EXPECT_EQ(cuts.m_nTotalLength, 3000);
    const CCuttingObject* repl = map.Lookup("AL7-W");
    ASSERT_NE(repl, nullptr);
    EXPECT_EQ(repl->m_aCutLengths, (Lengths{4000, 500}));
    EXPECT_EQ(repl->m_nTotalLength, 4500);
    EXPECT_EQ(repl->m_nBarLength, 5000);
    EXPECT_EQ(repl->m_strColour, kWhite);
    // The next bar, from the same place, empties the list.
    EXPECT_EQ(k.RemoveReplMatforSingleBarsize(0, 5000, cuts, "AL7", kWhite, map), 0);
    EXPECT_EQ(cuts.GetCutCount(), 0);
    EXPECT_EQ(cuts.m_nTotalLength, 0);
    EXPECT_EQ(map.Lookup("AL7-W")->m_aCutLengths, (Lengths{4000, 500, 3000}));
}

TEST_F(PackingTest, AReplacementThatCannotTakeTheBarLeavesItsCutsHere) {
    // No variant in Bronze, and a replacement that is this very list.
    lookups.colouredMaterial("AL1", kWhite, "AL1-W", 6000);
    struct Case {
        const char* what;
        const char* code;
        const char* colour;
    };
    for (const Case& c : {Case{"no variant", "AL7", "Bronze"}, Case{"itself", "AL1", "White"}}) {
        SCOPED_TRACE(c.what);
        CutMap map;
        CCuttingObject& cuts =
            map.SetAt("AL1-W", std::make_unique<CCuttingObject>(cutList({4000, 3000, 500})));
        EXPECT_EQ(k.RemoveReplMatforSingleBarsize(0, 5000, cuts, c.code, c.colour, map), 2);
        EXPECT_EQ(cuts.m_aCutLengths, (Lengths{4000, 500, 3000}));
        EXPECT_EQ(cuts.m_nTotalLength, 7500);
        EXPECT_EQ(map.size(), 1u);
    }
}

TEST_F(PackingTest, AddMaterialAppendsWholeMillimetresInTheColourOrWhite) {
    auto& m = lookups.colouredMaterial("AL7", kWhite, "AL7-W", 5000);
    m.weightPerMetre = 1.25;
    m.sage = 1;
    m.quarterCut = 1;
    m.quantity = 4;
    m.picturePath = "/m/AL7.bmp";
    lookups.colouredMaterial("AL7", "Gold", "AL7-G", 5000);
    CutMap map;
    EXPECT_EQ(k.AddMaterial("AL7", 1200.9, 2, map, false, "Gold"), "");
    const CCuttingObject* white = map.Lookup("AL7-W");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->m_aCutLengths, (Lengths{1200, 1200}));
    EXPECT_EQ(white->m_nTotalLength, 2400);
    EXPECT_EQ(white->m_strColour, kWhite);
    EXPECT_EQ(white->m_strDescription, "AL7-W desc");
    EXPECT_EQ(white->m_dSellingPrice, 2.5);
    EXPECT_EQ(white->m_dWeightPerMetre, 1.25);
    EXPECT_EQ(white->m_nBarLength, 5000);
    EXPECT_EQ(white->m_nQuantity, 4);
    EXPECT_EQ(white->m_nSageMatch, 1);
    EXPECT_EQ(white->m_nOverrideQuarterCuts, 1);
    EXPECT_EQ(white->m_strPicturePath, "/m/AL7.bmp");
    EXPECT_EQ(k.AddMaterial("AL7", 300, 1, map, true, "Gold"), "");
    EXPECT_EQ(map.Lookup("AL7-G")->m_aCutLengths, (Lengths{300}));
    // The accumulator is found again, not made anew.
    EXPECT_EQ(k.AddMaterial("AL7", 700, 1, map, true, kWhite), "");
    EXPECT_EQ(map.Lookup("AL7-W")->m_aCutLengths, (Lengths{1200, 1200, 700}));
    // Too short, no quantity: nothing. Missing: the message, nothing added.
    EXPECT_EQ(k.AddMaterial("AL7", 0.9, 1, map, true, kWhite), "");
    EXPECT_EQ(k.AddMaterial("AL7", 500, 0, map, true, kWhite), "");
    EXPECT_EQ(k.AddMaterial("AL7", 500, 1, map, true, "Bronze"),
              "\nMATERIAL NOT FOUND IN DATABASE : AL7 : IGNORING.. Report INCORRECT\n");
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.Lookup("AL7-W")->GetCutCount(), 3);
}

// ---- the whole packing of one material ---------------------------------------

// The report's packing done one bar-level call at a time, for checking
// the packing that does it in one pass.
void packStepByStep(const kernel::Kernel& k, std::int32_t bar, std::int32_t replacementBar,
                    CCuttingObject& cuts, const std::string& replacementCode, CutMap& map) {
    k.FixVeryLongMaterialAndSort(bar, cuts, replacementBar);
    std::int32_t pos = 0;
    while (pos < cuts.GetCutCount()) {
        Lengths own = cuts.m_aCutLengths;
        Lengths other = cuts.m_aCutLengths;
        const std::int32_t offcut = k.GetOffcutforSingleBarsize(bar, pos, cuts.GetCutCount(), own);
        const std::int32_t replOffcut =
            k.GetOffcutforSingleBarsize(replacementBar, pos, cuts.GetCutCount(), other);
        // A negative offcut (a cut longer than the bar) never wins.
        const bool moveBar = replOffcut >= 0 && (offcut < 0 || replOffcut < offcut);
        pos = moveBar ? k.RemoveReplMatforSingleBarsize(pos, replacementBar, cuts, replacementCode,
                                                        cuts.m_strColour, map)
                      : k.SetOffcutforSingleBarsize(pos, bar, cuts);
    }
}

class WholePackingTest : public PackingTest {
protected:
    void SetUp() override {
        lookups.addMaterialRecord("AL1", 6000);
        lookups.addMaterialRecord("AL7", 5500);
        lookups.addReplaceRule("1", "AL1", {"AL7"});
        lookups.colouredMaterial("AL7", kWhite, "AL7-W", 5500);
    }
    CCuttingObject& material(CutMap& map, const Lengths& lengths) {
        auto c = std::make_unique<CCuttingObject>(cutList(lengths));
        c->m_nBarLength = 6000;
        c->m_strColouredCode = "AL1-W";
        return map.SetAt("AL1-W", std::move(c));
    }
};

TEST_F(WholePackingTest, EachBarGoesToTheBarLengthThatWastesLess) {
    CutMap map;
    CCuttingObject& cuts = material(map, {2500, 5000, 1000, 3000});
    k.PackMaterialCuts("AL1", cuts, map, "YES");
    // Sorted 5000 3000 2500 1000. Bar 1: on 6000 5000 + 1000 wastes 0, on
    // 5500 5000 alone wastes 500: kept. Bar 2: 3000 + 2500 wastes 500 on
    // 6000 and 0 on 5500: moved.
    EXPECT_EQ(cuts.m_aCutLengths, (Lengths{5000, 1000}));
    EXPECT_EQ(cuts.m_nTotalLength, 6000);
    EXPECT_EQ(map.Lookup("AL7-W")->m_aCutLengths, (Lengths{3000, 2500}));

    // "NO" packs on the material's own bar only.
    CutMap plain;
    CCuttingObject& own = material(plain, {2500, 5000, 1000, 3000});
    k.PackMaterialCuts("AL1", own, plain, "NO");
    EXPECT_EQ(own.m_aCutLengths, (Lengths{5000, 1000, 3000, 2500}));
    EXPECT_EQ(plain.size(), 1u);
}

// A bar holding a cut longer than itself cannot be cut, whatever its
// "offcut": the cuts go to the bar length that holds them.
TEST_F(WholePackingTest, ABarTooShortForItsCutNeverWins) {
    struct Case {
        const char* name;
        std::int32_t replacementBar;
        Lengths in, kept, moved;
    };
    const Case cases[] = {
        // 5000 on the 4000 replacement would leave -1000: each stays on 6000.
        {"shorter replacement", 4000, {5000, 5000, 5000}, {5000, 5000, 5000}, {}},
        // 6500 and 6400 are longer than 6000 and fit 7000: both move.
        {"longer replacement", 7000, {6500, 6400}, {}, {6500, 6400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : lookups.materials)
            if (e.value->m_strCode == "AL7")
                e.value->m_dBarLength = c.replacementBar;
        lookups.colouredMaterial("AL7", kWhite, "AL7-W", c.replacementBar);
        CutMap map;
        CCuttingObject& cuts = material(map, c.in);
        k.PackMaterialCuts("AL1", cuts, map, "YES");
        EXPECT_EQ(cuts.m_aCutLengths, c.kept);
        const CCuttingObject* repl = map.Lookup("AL7-W");
        EXPECT_EQ(repl ? repl->m_aCutLengths : Lengths{}, c.moved);
    }
}

TEST_F(WholePackingTest, OnePassPacksAsTheFunctionsDoOneAtATime) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        Lengths in(std::uniform_int_distribution<std::size_t>(0, 40)(rng));
        for (std::int32_t& v : in)
            v = std::uniform_int_distribution<std::int32_t>(1, 14000)(rng);
        CutMap fast, slow;
        CCuttingObject& a = material(fast, in);
        CCuttingObject& b = material(slow, in);
        k.PackMaterialCuts("AL1", a, fast, "YES");
        packStepByStep(k, 6000, 5500, b, "AL7", slow);
        ASSERT_EQ(a.m_aCutLengths, b.m_aCutLengths) << "round " << round;
        ASSERT_EQ(a.m_nTotalLength, b.m_nTotalLength);
        ASSERT_EQ(fast.size(), slow.size());
        if (fast.size() == 2) {
            ASSERT_EQ(fast.Lookup("AL7-W")->m_aCutLengths, slow.Lookup("AL7-W")->m_aCutLengths);
        }
    }
}

TEST_F(WholePackingTest, AFullListPacksIntoValidBarsWithoutLosingLength) {
    std::mt19937 rng(11);
    Lengths in(CCuttingObject::kMaxCuts);
    for (std::int32_t& v : in)
        v = std::uniform_int_distribution<std::int32_t>(200, 5900)(rng);
    for (const char* setting : {"NO", "YES"}) {
        SCOPED_TRACE(setting);
        CutMap map;
        CCuttingObject& cuts = material(map, in);
        k.PackMaterialCuts("AL1", cuts, map, setting);
        const CCuttingObject* repl = map.Lookup("AL7-W");
        const std::size_t moved = repl ? repl->m_aCutLengths.size() : 0;
        EXPECT_EQ(cuts.m_aCutLengths.size() + moved, in.size());
        // Every cut is still there, on this material or the replacement.
        Lengths all = cuts.m_aCutLengths;
        if (repl)
            all.insert(all.end(), repl->m_aCutLengths.begin(), repl->m_aCutLengths.end());
        Lengths expected = in;
        std::sort(all.begin(), all.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(all, expected);
        const std::int64_t kept =
            std::accumulate(cuts.m_aCutLengths.begin(), cuts.m_aCutLengths.end(), std::int64_t{0});
        EXPECT_EQ(kept + (repl ? repl->m_nTotalLength : 0),
                  std::accumulate(in.begin(), in.end(), std::int64_t{0}));
        EXPECT_EQ(cuts.m_nTotalLength, kept);
    }
}

} // namespace
