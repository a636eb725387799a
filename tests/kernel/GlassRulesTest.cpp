/*
 * Runs the glass rule, replacement material and balance material look-ups of a Kernel against
 * rules held in memory. The fixture stores its rules first; its tests then pass a pane's size and
 * count and read lengths and pieces back from item and order maps, keyed by the coloured
 * material's code. Those maps and the error text belong to the fixture, so what one call writes is
 * still there for the next call in the same test. The later tests build their own look-ups and
 * walk through tables of cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RuleLookups.h"
#include "kernel/Kernel.h"
#include "records/CGlassRuleObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CVerSldrOrderObject.h"

namespace {

using kernel::CutMap;
using kernel::PieceMap;

const std::string kWhite = "White";
const std::string kGlass = "GL4 - Clear 4mm";

// An unknown key and a material without lengths both come back as an empty list, so an empty
// result does not tell the two apart.
std::vector<std::int32_t> cutsOf(const CutMap& map, const std::string& key) {
    const CCuttingObject* c = map.Lookup(key);
    return c ? c->m_aCutLengths : std::vector<std::int32_t>{};
}

// -1 stands for a key that is not in the map, which keeps it distinct from a stored total of 0.
std::int32_t piecesOf(const PieceMap& map, const std::string& key) {
    const CAddMatPcObject* p = map.Lookup(key);
    return p ? p->m_nTotal : -1;
}

// Keys are the list size plus one ("1", "2", ...), so they stay unique only while nothing is
// removed from the list. The quantity is set here, where kerneltest::addMaterial sets the length
// adjustment.
void addPieceLine(platform::RecordMap<COrderMaterialObject>& list, const std::string& code,
                  std::int32_t qty) {
    auto m = std::make_unique<COrderMaterialObject>();
    m->m_strCode = code;
    m->m_nQtyOrLength = qty;
    list.SetAt(std::to_string(list.size() + 1), std::move(m));
}

// Category "Std" with one rule for kGlass: width in length BW (-6), height in
// length BH (+10), width in pieces CW (2 a pane), height in pieces CH (3 a
// pane, a handle). A second category "Other" has a rule for another glass.
class GlassRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto cat = std::make_unique<CGlassRuleCategoryObject>();
        cat->m_strName = "Std";
        auto rule = std::make_unique<CGlassRuleObject>();
        rule->m_strGlass = kGlass;
        kerneltest::addMaterial(rule->m_oWInLenList, "BW", -6);
        kerneltest::addMaterial(rule->m_oHInLenList, "BH", 10);
        addPieceLine(rule->m_oWInPcList, "CW", 2);
        addPieceLine(rule->m_oHInPcList, "CH", 3);
        cat->m_oRuleList.SetAt("1", std::move(rule));
        lookups.glassRules.SetAt("1", std::move(cat));

        auto other = std::make_unique<CGlassRuleCategoryObject>();
        other->m_strName = "Other";
        auto otherRule = std::make_unique<CGlassRuleObject>();
        otherRule->m_strGlass = "GL6 - Clear 6mm";
        // The same material as in "Std" but with adjustment 0: a width taken from this rule by
        // mistake would show as 800 instead of 794.
        kerneltest::addMaterial(otherRule->m_oWInLenList, "BW", 0);
        other->m_oRuleList.SetAt("1", std::move(otherRule));
        lookups.glassRules.SetAt("2", std::move(other));

        lookups.colouredMaterial("BW", kWhite, "BW-W");
        lookups.colouredMaterial("BH", kWhite, "BH-W");
        lookups.colouredMaterial("CW", kWhite, "CW-W", 0, 1);
        // CH is the one material marked as a handle and the one stored in two colours, so the code
        // that comes back, CH-W or CH-G, shows which colour was looked up.
        lookups.colouredMaterial("CH", kWhite, "CH-W", 0, 1).internalCategory = "Handle";
        lookups.colouredMaterial("CH", "Gold", "CH-G", 0, 1).internalCategory = "Handle";
    }

    kerneltest::RuleLookups lookups;
    // Must stay below lookups: members are built in declaration order and the kernel is
    // constructed from that object. SetUp fills the rules only afterwards, so the kernel has to
    // find them at the time of a call.
    kernel::Kernel k{lookups};
    CutMap itemCuts, orderCuts;
    PieceMap itemPieces, orderPieces;
    std::string errors;
};

TEST_F(GlassRulesTest, APaneAddsItsRulesLengthsPerPaneAndPiecesPerLineQuantity) {
    // No handle colour is set on this item, so the handle line resolves in the colour passed in,
    // to CH-W.
    CSecGlzOrderObject item;
    // 3 panes of 800 x 600: width 800 - 6 = 794, height 600 + 10 = 610, each
    // three times for the item and once for the order; pieces 2 x 3 = 6 and
    // 3 x 3 = 9 for the item, the line quantities 2 and 3 for the order.
    k.CalculateSGGlassRule(item, kGlass, "Std", kWhite, 800, 600, 3, &itemCuts, &itemPieces, errors,
                           &orderCuts, &orderPieces);
    EXPECT_EQ(cutsOf(itemCuts, "BW-W"), (std::vector<std::int32_t>{794, 794, 794}));
    EXPECT_EQ(cutsOf(orderCuts, "BW-W"), (std::vector<std::int32_t>{794}));
    EXPECT_EQ(cutsOf(itemCuts, "BH-W"), (std::vector<std::int32_t>{610, 610, 610}));
    EXPECT_EQ(cutsOf(orderCuts, "BH-W"), (std::vector<std::int32_t>{610}));
    // Width lines come before height lines.
    EXPECT_EQ(itemCuts.at(0).key, "BW-W");
    // at(0) goes by position, so this checks the order in which lines were added, which a look-up
    // by key would not notice.
    EXPECT_EQ(itemPieces.at(0).key, "CW-W");
    EXPECT_EQ(piecesOf(itemPieces, "CW-W"), 6);
    EXPECT_EQ(piecesOf(orderPieces, "CW-W"), 2);
    EXPECT_EQ(piecesOf(itemPieces, "CH-W"), 9);
    EXPECT_EQ(piecesOf(orderPieces, "CH-W"), 3);
    EXPECT_EQ(errors, "");
}

TEST_F(GlassRulesTest, WithOnlyAPieceListThePaneAddsPiecesAndNoLengths) {
    k.CalculatePGlassRule(kGlass, "Std", kWhite, 800, 600, 2, nullptr, &itemPieces, errors, &orderCuts,
                          &orderPieces);
    // The order's cut list was passed in and still stays empty: without an item cut list, the
    // order gets no lengths either.
    EXPECT_EQ(orderCuts.size(), 0u);
    EXPECT_EQ(piecesOf(itemPieces, "CW-W"), 4);
    EXPECT_EQ(piecesOf(itemPieces, "CH-W"), 6);
    // And with only a cut list, lengths and no pieces.
    k.CalculatePGlassRule(kGlass, "Std", kWhite, 800, 600, 2, &itemCuts, nullptr, errors, &orderCuts,
                          &orderPieces);
    EXPECT_EQ(cutsOf(itemCuts, "BW-W"), (std::vector<std::int32_t>{794, 794}));
    // This 2 is left from the first call. The second had no item piece list, so it added nothing
    // to the order's pieces although their map was given.
    EXPECT_EQ(piecesOf(orderPieces, "CW-W"), 2);
}

TEST_F(GlassRulesTest, AnItemsHandleColourReachesTheRulesHandlesButThePatioKeepsTheColour) {
    CVerSldrOrderObject item;
    item.m_strHandleColour = "Gold";
    k.CalculateVSGlassRule(item, kGlass, "Std", kWhite, 800, 600, 1, nullptr, &itemPieces, errors, nullptr,
                           nullptr);
    // One pane at 3 pieces gives 3 under the gold code. The -1 for CH-W below shows that the
    // item's colour replaces the passed one instead of being counted beside it.
    EXPECT_EQ(piecesOf(itemPieces, "CH-G"), 3);
    EXPECT_EQ(piecesOf(itemPieces, "CH-W"), -1);
    // A fresh map, because itemPieces already holds the gold handles. The patio call takes no
    // item, so there is no handle colour to put in place of kWhite.
    PieceMap patio;
    k.CalculatePGlassRule(kGlass, "Std", kWhite, 800, 600, 1, nullptr, &patio, errors, nullptr, nullptr);
    EXPECT_EQ(piecesOf(patio, "CH-W"), 3);
}

TEST_F(GlassRulesTest, NoRuleForTheGlassAddsNothingAndReportsNothing) {
    struct Case {
        const char* glass;
        const char* category;
    };
    const Case cases[] = {
        {"GL4 - Clear 4mm", ""},        // no category chosen
        {"GL4 - Clear 4mm", "Missing"}, // no such category
        {"GL4 - Clear 4mm", "Other"},   // a category without a rule for it
        {"gl4 - clear 4mm", "Std"},     // glass names compare exactly
        {"GL4", "Std"},
    };
    // The item maps and the text are new for each case, while orderCuts is the fixture's and
    // carries over, so a length added by one case would also fail the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.glass) + " / " + c.category);
        CutMap cuts;
        PieceMap pieces;
        std::string text;
        k.CalculatePGlassRule(c.glass, c.category, kWhite, 800, 600, 1, &cuts, &pieces, text, &orderCuts,
                              &orderPieces);
        EXPECT_EQ(cuts.size(), 0u);
        EXPECT_EQ(pieces.size(), 0u);
        EXPECT_EQ(orderCuts.size(), 0u);
        EXPECT_EQ(text, "");
    }
}

TEST_F(GlassRulesTest, ARuleLengthOfAMissingMaterialIsReportedNotDropped) {
    CGlassRuleObject* rule = k.GetGlassRuleObject(kGlass, *k.GetGlassRuleCategoryObject("Std"));
    ASSERT_NE(rule, nullptr);
    // The pointer leads to the stored rule itself, so this line takes part in the next
    // calculation. It becomes the second width line, after BW. No coloured material exists for
    // GONE, yet BW must still give its 794.
    kerneltest::addMaterial(rule->m_oWInLenList, "GONE", 0);
    k.CalculatePGlassRule(kGlass, "Std", kWhite, 800, 600, 1, &itemCuts, nullptr, errors, nullptr, nullptr);
    EXPECT_NE(errors.find("MATERIAL NOT FOUND IN DATABASE : GONE"), std::string::npos);
    EXPECT_EQ(cutsOf(itemCuts, "BW-W"), (std::vector<std::int32_t>{794}));
}

// ---- replacement materials ------------------------------------------------

TEST(ReplacementMaterialTest, TheFirstAvailableRuleGivesItsFirstOtherAlternative) {
    kerneltest::RuleLookups lookups;
    kernel::Kernel k{lookups};
    // Only possible replacements get a material record. AL1 to AL4 have none, so a code needs just
    // a rule, not a record of its own, to be replaced.
    for (const char* code : {"AL5", "AL6", "AL7", "AL8", "AL9"})
        lookups.addMaterialRecord(code, 5000);
    // Two rules for AL1, the first not available: the second one's first
    // alternative other than AL1 itself.
    lookups.addReplaceRule("1", "AL1", {"AL9"}, 0);
    lookups.addReplaceRule("2", "AL1", {"AL1", "AL7", "AL8"});
    // Only itself, or no alternative at all: no replacement.
    lookups.addReplaceRule("3", "AL2", {"AL2"});
    lookups.addReplaceRule("4", "AL3", {});
    // Stored out of key order: key "6" is visited before "10".
    lookups.addReplaceRule("10", "AL4", {"AL5"});
    // Insertion order and plain text order would both put "10" first and give AL5; the expected
    // AL6 holds only if 6 is visited before 10.
    lookups.addReplaceRule("6", "AL4", {"AL6"});
    // The first differing alternative decides, even when the database
    // lacks it.
    lookups.addReplaceRule("11", "AL10", {"AL404"});
    lookups.addReplaceRule("12", "AL10", {"AL5"});

    struct Case {
        const char* code;
        const char* setting;
        const char* expected; // "" for none
    };
    // An empty setting works like "YES"; "NO" turns replacement off. For AL10, rule 11 offers
    // AL404, which has no record, and the search ends there with none: rule 12 with AL5 is not
    // tried. "al1" finds nothing because codes compare by exact case.
    const Case cases[] = {
        {"AL1", "YES", "AL7"}, {"AL1", "", "AL7"},    {"AL1", "NO", ""},   {"AL2", "YES", ""},
        {"AL3", "YES", ""},    {"AL4", "YES", "AL6"}, {"AL10", "YES", ""}, {"al1", "YES", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.setting);
        const CMaterialObject* m = k.GetReplacementMaterialObject(c.code, c.setting);
        // A null result is turned into an empty string, so one comparison covers both outcomes.
        EXPECT_EQ(m ? m->m_strCode : std::string(), c.expected);
    }
}

// ---- balance materials ----------------------------------------------------

TEST(BalanceMaterialTest, TheFirstRuleOfTheNameWhoseRangesHoldTheSash) {
    kerneltest::RuleLookups lookups;
    kernel::Kernel k{lookups};
    const auto add = [&](const std::string& key, const std::string& name, const std::string& mat, double minL,
                         double maxL, double minW, double maxW) {
        auto r = std::make_unique<CBalanceRuleObject>();
        r->m_strBalanceRule = name;
        r->m_strBalanceMat = mat;
        r->m_dMinLength = minL;
        r->m_dMaxLength = maxL;
        r->m_dMinWeight = minW;
        r->m_dMaxWeight = maxW;
        lookups.balanceRules.SetAt(key, std::move(r));
    };
    // Stored first and with the same ranges as key 1, so a search in insertion order would return
    // BAL3 where the cases expect BAL1.
    add("3", "BR", "BAL3 - Late", 500, 1000, 0, 10); // key 3 after keys 1 and 2
    add("1", "BR", "BAL1 - Light", 500, 1000, 0, 10);
    add("2", "BR", "BAL2 - Heavy", 500, 1000, 10, 20);
    add("4", "XR", "BAL4 - Other", 0, 5000, 0, 100);

    struct Case {
        const char* rule;
        double length;
        double weight;
        const char* expected;
    };
    // At 800 and 10 the weight is the upper bound of key 1 and the lower bound of key 2, so both
    // match and key 1 wins. At 15 only key 2 is left, as keys 1 and 3 end at 10. 1000.5 and 499.9
    // fall just outside the lengths.
    const Case cases[] = {
        {"BR", 1000, 5, "BAL1 - Light"}, // both bounds count
        {"BR", 500, 0, "BAL1 - Light"},
        {"BR", 800, 10, "BAL1 - Light"}, // in both rules: the first key
        {"BR", 800, 15, "BAL2 - Heavy"},
        {"BR", 1000.5, 5, ""},
        {"BR", 499.9, 5, ""},
        {"BR", 800, 20.1, ""},
        {"XR", 800, 50, "BAL4 - Other"},
        {"br", 800, 5, ""},
        {"", 800, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.length) + " " + std::to_string(c.weight));
        // Both sashes must give the same answer, as the rules hold no field for the sash.
        EXPECT_EQ(k.GetVSBalanceMat("Top", c.rule, c.length, c.weight), c.expected);
        EXPECT_EQ(k.GetVSBalanceMat("Bottom", c.rule, c.length, c.weight), c.expected);
    }
}

TEST(RuleLookupsTest, WithoutTheDocumentsThereAreNoRules) {
    // TableLookups answers only weights and colours; rule questions fall to the defaults of
    // kernel::Lookups. The arguments below repeat ones that find a rule in the tests above, so the
    // empty results come from the absent rules and not from the values.
    kerneltest::TableLookups lookups;
    kernel::Kernel k{lookups};
    EXPECT_EQ(k.GetReplacementMaterialObject("AL1", "YES"), nullptr);
    EXPECT_EQ(k.GetVSBalanceMat("Top", "BR", 800, 5), "");
    CutMap cuts;
    std::string errors;
    k.CalculatePGlassRule(kGlass, "Std", kWhite, 800, 600, 1, &cuts, nullptr, errors, nullptr, nullptr);
    EXPECT_EQ(cuts.size(), 0u);
}

} // namespace
