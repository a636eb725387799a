/*
 * Checks the binary form of the rule and parameter records against hand-written byte strings. The
 * layout tests read such a string into a fresh record, compare its fields and write it back,
 * expecting the same bytes. The gate tests read shorter layouts under older system versions to pin
 * down where a field first appears. The copy tests change a copy and confirm that the source still
 * writes its old bytes. Helpers build the material-line bytes that the map-holding records share,
 * and a closing test creates each listed class by name through the registry.
 */
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "records/CBalanceRuleObject.h"
#include "records/CCOParamObject.h"
#include "records/CColourReportParamObject.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CGlassRuleObject.h"
#include "records/CLenAdjRuleCatgObject.h"
#include "records/CLenAdjRuleObject.h"
#include "records/CMatRuleCategoryObject.h"
#include "records/CMatRuleObject.h"
#include "records/CNotesObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/CRuleObject.h"
#include "records/CWOParamObject.h"
#include "records/RecordRegistry.h"
#include "records/RecordTestUtil.h"

namespace {

using testsupport::hex;
using testsupport::toHex;

// The databases copy these field by field, so a copy constructor appearing
// on them would hide a shallow copy of their maps.
static_assert(!std::is_copy_constructible_v<CRuleObject>);
static_assert(!std::is_copy_constructible_v<CRuleCategoryObject>);
static_assert(!std::is_copy_constructible_v<CMatRuleCategoryObject>);
static_assert(!std::is_copy_constructible_v<CLenAdjRuleObject>);
static_assert(!std::is_copy_constructible_v<CLenAdjRuleCatgObject>);
static_assert(!std::is_copy_constructible_v<CWOParamObject>);
static_assert(!std::is_copy_constructible_v<CCOParamObject>);
// From here down the types may be copied, and CopiesAreDeep runs the copy constructor of each one.
// A type moved into this group needs a case there too, since being copyable says nothing about how
// its maps are copied.
static_assert(std::is_copy_constructible_v<CMatRuleObject>);
static_assert(std::is_copy_constructible_v<CGlassRuleObject>);
static_assert(std::is_copy_constructible_v<CGlassRuleCategoryObject>);
static_assert(std::is_copy_constructible_v<CBalanceRuleObject>);
static_assert(std::is_copy_constructible_v<CNotesObject>);
static_assert(std::is_copy_constructible_v<CColourReportParamObject>);

// New-class tag of the material line: 0xFFFF, schema 1, 16-bit name length.
const std::string kLineTag =
    "FF FF 01 00 14 00 43 4F 72 64 65 72 4D 61 74 65 72 69 61 6C 4F 62 6A 65 63 74 ";
// A material line at the current version with a one-byte code and nothing else.
std::string line(const char* codeHex) {
    // The 01 is the length of the code, so codeHex must be exactly one byte in hex. Two bytes
    // would make the second one read as the length of the next string and shift all that follows.
    // The body carries no class tag; callers put kLineTag or an index tag ahead of it.
    return std::string("00 00 00 00 | 00 00 00 00 | 01 ") + codeHex +
           " | 00 | 00 | 00 | 00 | 00 00 00 00 00 00 00 00 | 00 00 00 00 | 00 00 00 00 ";
}

// Gives the tests a printable value for an absent key, so a lost entry shows as "<missing>" in a
// failed comparison instead of a null pointer being dereferenced.
std::string codeOf(const platform::RecordMap<COrderMaterialObject>& list, const char* key) {
    const COrderMaterialObject* m = list.Lookup(key);
    return m ? m->m_strCode : std::string("<missing>");
}

// Leaves the record filled, so callers go on to check its fields. Those checks matter: a Serialize
// that swapped two fields of the same type in both directions would still reproduce the bytes.
template <class T>
void expectRoundTrip(const std::vector<std::uint8_t>& bytes, T& record) {
    recordtest::load(bytes, record);
    // The streamed toHex argument is evaluated when the comparison fails, so a passing test stores
    // the record once.
    EXPECT_EQ(recordtest::store(record), bytes) << toHex(recordtest::store(record));
}

// ---- layouts at the current version ---------------------------------------

TEST(RuleRecordLayout, MatRule) {
    // Integers are little-endian, so 58 02 00 00 is 0x0258, or 600. Strings start with a length
    // byte and maps with a 16-bit entry count. The first line carries the full class tag, which
    // takes archive index 1, so the second list refers back to it with 01 80, read as 0x8001.
    // Notes inside the raw strings must end at a line break before more bytes follow.
    const auto bytes = hex(std::string(R"(
        02 56 E9                                // name "V\xE9"
        00 00 00 00                             // available 0
        58 02 00 00 | 07 00 00 00               // width threshold 600, spare 7
        84 03 00 00 | 08 00 00 00               // height threshold 900, spare 8
        03 00 00 00 | 05 00 00 00               // last in-length 3, last in-pieces 5
        01 00 | 01 33 | )") + kLineTag + line("4C") + R"(   // in length: "3" -> "L"
        01 00 | 01 35 | 01 80 )" + line("50"));            // in pieces: "5" -> "P"
    CMatRuleObject r;
    expectRoundTrip(bytes, r);
    EXPECT_EQ(r.m_strName, "V\xE9");
    EXPECT_EQ(r.m_nAvailable, 0);
    EXPECT_EQ(r.m_nWidth, 600);
    // The two spare values differ from each other and from zero, so a spare that was dropped, or
    // read into its neighbour, shows up here.
    EXPECT_EQ(r.m_nSpare, 7);
    EXPECT_EQ(r.m_nHeight, 900);
    EXPECT_EQ(r.m_nSpare2, 8);
    EXPECT_EQ(r.m_nLastInLenNo, 3);
    EXPECT_EQ(r.m_nLastInPcNo, 5);
    EXPECT_EQ(codeOf(r.m_oInLenList, "3"), "L");
    EXPECT_EQ(codeOf(r.m_oInPcList, "5"), "P");
}

TEST(RuleRecordLayout, RuleAndCategory) {
    // The range dimension takes two bytes while the limits after it take four. Reading it as four
    // bytes would swallow half of the lower limit.
    const auto ruleBytes = hex(std::string(R"(
        01 00                                   // range dimension: height
        E8 03 00 00 | D0 07 00 00               // range 1000 to 2000
        02 00 00 00                             // last material 2
        08 54 4F 50 20 48 55 4E 47              // type "TOP HUNG"
        00 00 00 00 00 00 29 40                 // maximum weight 12.5
        2C 01 00 00                             // other-dimension limit 300
        01 00 | 01 32 | )") + kLineTag + line("4B"));      // "2" -> "K"
    CRuleObject rule;
    expectRoundTrip(ruleBytes, rule);
    EXPECT_EQ(rule.m_nRangeDim, 1);
    EXPECT_EQ(rule.m_nRangeMin, 1000);
    EXPECT_EQ(rule.m_nRangeMax, 2000);
    EXPECT_EQ(rule.m_nLastMatNo, 2);
    EXPECT_EQ(rule.m_strType, "TOP HUNG");
    // Exact comparison of doubles is sound here because 12.5 has an exact binary form; 0.5, 2.0
    // and 5.5 in the other tests do too.
    EXPECT_EQ(rule.m_dMaxWeight, 12.5);
    EXPECT_EQ(rule.m_nOtherDimLimit, 300);
    EXPECT_EQ(codeOf(rule.m_oMatList, "2"), "K");

    // The nested rule follows a full class tag whose 0B 00 is the length of the class name, 11
    // characters. Its body has the same field order as the rule above and ends with 00 00, an
    // empty material list.
    const auto catBytes = hex(R"(
        05 56 65 6E 74 73 | 02 6E E9            // name "Vents", notes "n\xE9"
        04 00 00 00                             // last rule 4, ahead of the flags
        01 | 01                                 // kind outer, single select
        01 00 | 01 34                           // one rule under "4"
        FF FF 01 00 0B 00 43 52 75 6C 65 4F 62 6A 65 63 74
          00 00 | 0A 00 00 00 | 14 00 00 00 | 00 00 00 00 | 05 4F 55 54 45 52   // width 10..20, "OUTER"
          00 00 00 00 00 00 00 00 | 00 00 00 00 | 00 00
    )");
    CRuleCategoryObject cat;
    expectRoundTrip(catBytes, cat);
    EXPECT_EQ(cat.m_strName, "Vents");
    EXPECT_EQ(cat.m_strNotes, "n\xE9");
    EXPECT_EQ(cat.m_nLastRuleNo, 4);
    EXPECT_EQ(cat.m_byKind, 1);
    EXPECT_EQ(cat.m_bySingleSelect, 1);
    // ASSERT rather than EXPECT, because the next lines dereference the result and the test has to
    // stop if the key is absent.
    ASSERT_NE(cat.m_oRuleList.Lookup("4"), nullptr);
    EXPECT_EQ(cat.m_oRuleList.Lookup("4")->m_strType, "OUTER");
    EXPECT_EQ(cat.m_oRuleList.Lookup("4")->m_nRangeMax, 20);
}

// Covers three levels: a category holding a rule that holds two material lines.
TEST(RuleRecordLayout, MatRuleCategory) {
    // The nested rule's lines share the archive's index counter: the rule's
    // class takes 1, the rule 2, the line's class 3, so the second line is 0x8003.
    const auto bytes = hex(std::string(R"(
        01 53 | 00 | 01 78                      // name "S", notes "", third text "x"
        02 00 00 00                             // last rule 2
        01 00 | 01 32
        FF FF 01 00 0E 00 43 4D 61 74 52 75 6C 65 4F 62 6A 65 63 74
          01 41 | 01 00 00 00                   // "A", available
          00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
          01 00 00 00 | 01 00 00 00
          01 00 | 01 31 | )") + kLineTag + line("4C") + R"(
          01 00 | 01 31 | 03 80 )" + line("50"));
    // Index 4 goes to the first line object itself. Storing any further class or object ahead of
    // that line would raise the line's class index, and the 03 80 in the bytes would have to
    // follow.
    CMatRuleCategoryObject cat;
    expectRoundTrip(bytes, cat);
    EXPECT_EQ(cat.m_strName, "S");
    EXPECT_EQ(cat.m_strNotes, "");
    EXPECT_EQ(cat.m_strSpare, "x");
    EXPECT_EQ(cat.m_nLastRuleNo, 2);
    const CMatRuleObject* r = cat.m_oRuleList.Lookup("2");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_strName, "A");
    EXPECT_EQ(codeOf(r->m_oInLenList, "1"), "L");
    EXPECT_EQ(codeOf(r->m_oInPcList, "1"), "P");
}

TEST(RuleRecordLayout, LengthAdjustmentRuleAndCategory) {
    // The text length 0B counts the space, giving 11 characters for "OUTER WIDTH". The factor is
    // an eight-byte double whose high bytes come last, so E0 3F ends the value 0.5.
    const auto ruleBytes = hex(std::string(R"(
        0B 4F 55 54 45 52 20 57 49 44 54 48     // dimension "OUTER WIDTH"
        00 00 00 00 00 00 E0 3F                 // factor 0.5
        01 00 00 00                             // last material 1
        01 00 | 01 31 | )") + kLineTag + line("4A"));
    CLenAdjRuleObject rule;
    expectRoundTrip(ruleBytes, rule);
    EXPECT_EQ(rule.m_strDimension, "OUTER WIDTH");
    EXPECT_EQ(rule.m_dFactor, 0.5);
    EXPECT_EQ(rule.m_nLastMatNo, 1);
    EXPECT_EQ(codeOf(rule.m_oMatList, "1"), "J");

    // Notes made of two bytes above 0x7F check that text is kept byte for byte, with the length
    // counting bytes. The rule inside has no materials, so its counter and its list count are both
    // zero.
    const auto catBytes = hex(R"(
        01 4C | 02 E9 E8 | 03 00 00 00          // name "L", notes "\xE9\xE8", last rule 3
        01 00 | 01 33
        FF FF 01 00 11 00 43 4C 65 6E 41 64 6A 52 75 6C 65 4F 62 6A 65 63 74
          06 48 45 49 47 48 54 | 00 00 00 00 00 00 00 40 | 00 00 00 00 | 00 00   // "HEIGHT", 2.0
    )");
    CLenAdjRuleCatgObject cat;
    expectRoundTrip(catBytes, cat);
    EXPECT_EQ(cat.m_strName, "L");
    EXPECT_EQ(cat.m_strNotes, "\xE9\xE8");
    EXPECT_EQ(cat.m_nLastRuleNo, 3);
    ASSERT_NE(cat.m_oRuleList.Lookup("3"), nullptr);
    EXPECT_EQ(cat.m_oRuleList.Lookup("3")->m_strDimension, "HEIGHT");
    EXPECT_EQ(cat.m_oRuleList.Lookup("3")->m_dFactor, 2.0);
}

// `lineRef` is the class-index tag of the material line after its first use:
// 0x8001 when the rule is read alone, later when it is nested.
std::string glassRuleBody(const std::string& lineRef = "01 80") {
    // The first list introduces the line class with the full tag and the other three refer back to
    // it. Counters and keys run 1 to 4 in the same order and each list has its own code, so two
    // lists read in the wrong order would be noticed. Pass lineRef low byte first, as "03 80" for
    // 0x8003.
    return std::string(R"(
    03 34 6D 6D                                 // glass "4mm"
    01 00 00 00 | 02 00 00 00 | 03 00 00 00 | 04 00 00 00   // counters W len, W pcs, H len, H pcs
    01 00 | 01 31 | )") + kLineTag + line("57") + R"(          // width in length  "W"
    01 00 | 01 32 | )" + lineRef + " " + line("58") + R"(     // width in pieces  "X"
    01 00 | 01 33 | )" + lineRef + " " + line("48") + R"(     // height in length "H"
    01 00 | 01 34 | )" + lineRef + " " + line("49");          // height in pieces "I"
}

TEST(RuleRecordLayout, GlassRuleAndCategory) {
    CGlassRuleObject rule;
    // Read alone, the rule has no class tag of its own, so the line class takes index 1 and the
    // default lineRef fits.
    expectRoundTrip(hex(glassRuleBody()), rule);
    EXPECT_EQ(rule.m_strGlass, "4mm");
    EXPECT_EQ(rule.m_nLastWInLenNo, 1);
    EXPECT_EQ(rule.m_nLastWInPcNo, 2);
    EXPECT_EQ(rule.m_nLastHInLenNo, 3);
    EXPECT_EQ(rule.m_nLastHInPcNo, 4);
    EXPECT_EQ(codeOf(rule.m_oWInLenList, "1"), "W");
    EXPECT_EQ(codeOf(rule.m_oWInPcList, "2"), "X");
    EXPECT_EQ(codeOf(rule.m_oHInLenList, "3"), "H");
    EXPECT_EQ(codeOf(rule.m_oHInPcList, "4"), "I");

    // The rule here has zero counters and four empty lists, each a bare 00 00 count, so no line
    // class tag appears and no lineRef is needed. A rule with filled lists inside a category is
    // covered in CopiesAreDeep.
    const auto catBytes = hex(R"(
        01 47 | 01 6E | 01 00 00 00             // name "G", notes "n", last rule 1
        01 00 | 01 31
        FF FF 01 00 10 00 43 47 6C 61 73 73 52 75 6C 65 4F 62 6A 65 63 74
          01 46 | 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 00 00 | 00 00 | 00 00 | 00 00
    )");
    CGlassRuleCategoryObject cat;
    expectRoundTrip(catBytes, cat);
    EXPECT_EQ(cat.m_strName, "G");
    EXPECT_EQ(cat.m_strNotes, "n");
    EXPECT_EQ(cat.m_nLastRuleNo, 1);
    ASSERT_NE(cat.m_oRuleList.Lookup("1"), nullptr);
    EXPECT_EQ(cat.m_oRuleList.Lookup("1")->m_strGlass, "F");
}

// Used by both the layout and the copy tests. Each pair of doubles is a minimum followed by its
// maximum, lengths before weights, and all four values differ so that a swapped pair is caught.
const char* const kBalanceBytes = R"(
    02 42 31 | 04 42 41 4C E9 | 01 2D           // rule "B1", material "BAL\xE9", spare "-"
    00 00 00 00 00 40 7F 40 | 00 00 00 00 00 C0 92 40   // length 500 to 1200
    00 00 00 00 00 00 16 40 | 00 00 00 00 00 00 29 40   // weight 5.5 to 12.5
)";
const char* const kNotesBytes = "02 4E 31 | 04 44 6F 6F E9";   // "N1", "Doo\xE9"
// The amounts are stored as text, not as binary numbers: -5 is a length of 2 and then the
// characters 2D 35. The expected values in the test are therefore strings.
const char* const kColourBytes =
    "05 54 52 41 44 45 | 02 32 35 | 02 31 30 | 02 2D 35 | 01 30 | 03 37 2E 35";  // TRADE 25 10 -5 0 7.5

TEST(RuleRecordLayout, FlatRecords) {
    CBalanceRuleObject b;
    expectRoundTrip(hex(kBalanceBytes), b);
    EXPECT_EQ(b.m_strBalanceRule, "B1");
    EXPECT_EQ(b.m_strBalanceMat, "BAL\xE9");
    EXPECT_EQ(b.m_strSpare, "-");
    EXPECT_EQ(b.m_dMinLength, 500.0);
    EXPECT_EQ(b.m_dMaxLength, 1200.0);
    EXPECT_EQ(b.m_dMinWeight, 5.5);
    EXPECT_EQ(b.m_dMaxWeight, 12.5);

    CNotesObject n;
    expectRoundTrip(hex(kNotesBytes), n);
    EXPECT_EQ(n.m_strNotesRule, "N1");
    EXPECT_EQ(n.m_strNotesDesc, "Doo\xE9");

    CColourReportParamObject c;
    expectRoundTrip(hex(kColourBytes), c);
    EXPECT_EQ(c.m_strCustType, "TRADE");
    EXPECT_EQ(c.m_strSetupCharge, "25");
    EXPECT_EQ(c.m_strLenPriceAdj, "10");
    EXPECT_EQ(c.m_strPcPriceAdj, "-5");
    EXPECT_EQ(c.m_strLabPriceAdj, "0");
    EXPECT_EQ(c.m_strGlassPriceAdj, "7.5");
}

TEST(RuleRecordLayout, OrderFlagsAreBytesInOrder) {
    // Each byte equals its own index, 0 to 16, so a flag stored in the wrong place is reported
    // with its position. If fewer than 17 flags were read, the end-of-data check in load would
    // fail.
    const auto wo = hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10");
    CWOParamObject w;
    expectRoundTrip(wo, w);
    for (std::size_t i = 0; i < CWOParamObject::kFlagCount; ++i)
        EXPECT_EQ(w.m_byFlags[i], i) << i;

    const auto co = hex("00 01 02 03 04 05 06 07 08 09 0A");
    CCOParamObject c;
    expectRoundTrip(co, c);
    for (std::size_t i = 0; i < CCOParamObject::kFlagCount; ++i)
        EXPECT_EQ(c.m_byFlags[i], i) << i;
}

// Pins the values a new record starts with. They also show up when old files are read: the gate
// tests expect the same 1 for the availability of a version 77 rule and for the last two work
// order flags of version 1.
TEST(RuleRecordLayout, NewRecordsWriteTheirDefaults) {
    CMatRuleObject m;
    EXPECT_EQ(recordtest::store(m), hex(R"(
        00 | 01 00 00 00                        // empty name, available 1
        00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 00 00 00 00 00 00 00 00 | 00 00 | 00 00
    )"));
    CWOParamObject w;
    EXPECT_EQ(recordtest::store(w), std::vector<std::uint8_t>(17, 1));
    CCOParamObject c;
    EXPECT_EQ(recordtest::store(c), std::vector<std::uint8_t>(11, 1));
}

// ---- gates ---------------------------------------------------------------

TEST(RuleRecordGates, MatRule) {
    // One row per system version; the other two versions stay at their current values.
    struct Case {
        std::int32_t version;
        const char* bytes;
        std::int32_t available, width, height;
    };
    // Rows sit on both sides of each change. The four threshold values appear at 78 and the
    // availability field at 87, while 86 reads the same bytes as 78. The 87 row stores
    // availability 0, since a stored 1 would look the same as the value seen in the older rows.
    const Case cases[] = {
        {77, "01 41 | 01 00 00 00 02 00 00 00 | 00 00 | 00 00", 1, 0, 0},
        {78, "01 41 | 58 02 00 00 07 00 00 00 84 03 00 00 08 00 00 00 | 01 00 00 00 02 00 00 00 | 00 00 | 00 00",
         1, 600, 900},
        {86, "01 41 | 58 02 00 00 07 00 00 00 84 03 00 00 08 00 00 00 | 01 00 00 00 02 00 00 00 | 00 00 | 00 00",
         1, 600, 900},
        {87,
         "01 41 | 00 00 00 00 | 58 02 00 00 07 00 00 00 84 03 00 00 08 00 00 00 | 01 00 00 00 02 00 00 00 | "
         "00 00 | 00 00",
         0, 600, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CMatRuleObject r;
        recordtest::load(hex(c.bytes), r, {c.version, 11, 33});
        EXPECT_EQ(r.m_nAvailable, c.available);
        EXPECT_EQ(r.m_nWidth, c.width);
        EXPECT_EQ(r.m_nHeight, c.height);
        // The counters come after both gated blocks, so a gate that read too much or too little
        // would shift them away from 1 and 2.
        EXPECT_EQ(r.m_nLastInLenNo, 1);
        EXPECT_EQ(r.m_nLastInPcNo, 2);
    }
}

TEST(RuleRecordGates, RuleAndCategory) {
    struct RuleCase {
        std::int32_t version;
        const char* bytes;
        double maxWeight;
        std::int32_t otherLimit;
    };
    // Version 13 adds the weight and the other-dimension limit together, 12 bytes placed between
    // the type text and the material list.
    const RuleCase rules[] = {
        {12, "00 00 | 01 00 00 00 | 02 00 00 00 | 00 00 00 00 | 00 | 00 00", 0.0, 0},
        {13,
         "00 00 | 01 00 00 00 | 02 00 00 00 | 00 00 00 00 | 00 | 00 00 00 00 00 00 29 40 | 2C 01 00 00 | 00 00",
         12.5, 300},
    };
    for (const RuleCase& c : rules) {
        SCOPED_TRACE(c.version);
        CRuleObject r;
        recordtest::load(hex(c.bytes), r, {c.version, 11, 33});
        EXPECT_EQ(r.m_nRangeMax, 2);
        EXPECT_EQ(r.m_dMaxWeight, c.maxWeight);
        EXPECT_EQ(r.m_nOtherDimLimit, c.otherLimit);
    }

    struct CatCase {
        std::int32_t version;
        const char* bytes;
        std::uint8_t singleSelect;
    };
    // Version 53 adds one byte after the kind. The older row expects 0 and the newer row stores 1,
    // so the two outcomes cannot be confused.
    const CatCase cats[] = {
        {52, "00 | 00 | 05 00 00 00 | 01 | 00 00", 0},
        {53, "00 | 00 | 05 00 00 00 | 01 | 01 | 00 00", 1},
    };
    for (const CatCase& c : cats) {
        SCOPED_TRACE(c.version);
        CRuleCategoryObject cat;
        recordtest::load(hex(c.bytes), cat, {c.version, 11, 33});
        EXPECT_EQ(cat.m_nLastRuleNo, 5);
        EXPECT_EQ(cat.m_byKind, 1);
        EXPECT_EQ(cat.m_bySingleSelect, c.singleSelect);
    }
}

TEST(RuleRecordGates, BalanceRuleName) {
    // The part both versions share: material "M", the spare text and four zero doubles. The rule
    // name goes in front of it from version 75.
    const std::string tail =
        " | 01 4D | 00 | 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
        " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    struct Case {
        std::int32_t version;
        std::string bytes;
        const char* rule;
    };
    const Case cases[] = {
        {74, "" + tail, ""},
        {75, "02 42 31" + tail, "B1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CBalanceRuleObject b;
        recordtest::load(hex(c.bytes), b, {c.version, 11, 33});
        EXPECT_EQ(b.m_strBalanceRule, c.rule);
        // If version 74 tried to read a rule name, it would take "M" as that name, and the
        // material would no longer match.
        EXPECT_EQ(b.m_strBalanceMat, "M");
    }
}

TEST(RuleRecordGates, WorkOrderFlagsLastTwo) {
    // Version 1 holds 15 flags; the two missing ones stay 1 as in a new file.
    CWOParamObject v1;
    // The stored flags are all 0, so any flag still at 1 afterwards was not read from the data.
    // Index 14 is the last one present.
    recordtest::load(hex("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"), v1, {1, 11, 33});
    EXPECT_EQ(v1.m_byFlags[14], 0);
    EXPECT_EQ(v1.m_byFlags[15], 1);
    EXPECT_EQ(v1.m_byFlags[16], 1);

    // With version 2 the same two positions come from the data, so 17 zero bytes must clear them.
    CWOParamObject v2;
    recordtest::load(std::vector<std::uint8_t>(17, 0), v2, {2, 11, 33});
    EXPECT_EQ(v2.m_byFlags[15], 0);
    EXPECT_EQ(v2.m_byFlags[16], 0);
}

TEST(RuleRecordGates, OldRecordWritesBackEveryField) {
    // Read from version 77 and saved again, the rule gains the current
    // fields with their defaults.
    CMatRuleObject r;
    // The older version applies to reading alone; store below is called without a version and so
    // writes the current layout. The counters 1 and 2 survive, with 20 bytes inserted ahead of
    // them: availability 1 and four zero thresholds.
    recordtest::load(hex("01 41 | 01 00 00 00 02 00 00 00 | 00 00 | 00 00"), r, {77, 11, 33});
    EXPECT_EQ(recordtest::store(r), hex(R"(
        01 41 | 01 00 00 00 | 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
        01 00 00 00 02 00 00 00 | 00 00 | 00 00
    )"));
}

// ---- copies --------------------------------------------------------------

// A copy writes the source's bytes, and changing the copy leaves the source
// writing them still.
template <class T, class Mutate>
void expectDeepCopy(const std::vector<std::uint8_t>& bytes, Mutate mutate) {
    // T cannot be deduced from the arguments, so callers name it explicitly. The sample bytes
    // should hold values other than the defaults, or a field that the copy constructor forgets
    // would go unnoticed.
    T source;
    recordtest::load(bytes, source);
    T copy(source);
    EXPECT_EQ(recordtest::store(copy), bytes) << toHex(recordtest::store(copy));
    mutate(copy);
    // Proves that mutate changed something that is stored. Without this, a mutate that did nothing
    // would let the final check on the source pass for a shallow copy.
    EXPECT_NE(recordtest::store(copy), bytes);
    EXPECT_EQ(recordtest::store(source), bytes) << toHex(recordtest::store(source));
}

// Edits the line objects in place instead of replacing map entries. If two lists shared a line
// object, the added "!" would then appear in both. An empty list is left unchanged, so the sample
// needs at least one line in each list passed here.
void mutateLines(platform::RecordMap<COrderMaterialObject>& list) {
    for (auto& e : list)
        e.value->m_strCode += "!";
}

TEST(RuleRecordCopy, CopiesAreDeep) {
    {
        SCOPED_TRACE("CMatRuleObject");
        // No field is left at its starting value: availability is 0 where a new rule has 1, and
        // the thresholds and counters run 1 to 6. A field missing from the copy constructor
        // therefore changes the copy's bytes.
        const auto bytes = hex("01 41 | 00 00 00 00 | 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 |"
                               "05 00 00 00 06 00 00 00 | 01 00 01 35 " +
                               kLineTag + line("4C") + "| 01 00 01 36 01 80 " + line("50"));
        expectDeepCopy<CMatRuleObject>(bytes, [](CMatRuleObject& r) {
            mutateLines(r.m_oInLenList);
            mutateLines(r.m_oInPcList);
        });
    }
    {
        SCOPED_TRACE("CGlassRuleObject");
        expectDeepCopy<CGlassRuleObject>(hex(glassRuleBody()), [](CGlassRuleObject& r) {
            mutateLines(r.m_oWInLenList);
            mutateLines(r.m_oWInPcList);
            mutateLines(r.m_oHInLenList);
            mutateLines(r.m_oHInPcList);
        });
    }
    {
        SCOPED_TRACE("CGlassRuleCategoryObject");
        // The category's rule class takes index 1 and the rule 2, so the line class becomes 3 and
        // the body is built with "03 80".
        const auto bytes = hex(std::string("01 47 | 00 | 01 00 00 00 | 01 00 01 31 "
                                           "FF FF 01 00 10 00 43 47 6C 61 73 73 52 75 6C 65 4F 62 6A 65 63 74 ") +
                               glassRuleBody("03 80"));
        // Changes a line two maps down, inside a rule inside the category. A copy that duplicated
        // the rules but shared their lines would fail here.
        expectDeepCopy<CGlassRuleCategoryObject>(bytes, [](CGlassRuleCategoryObject& c) {
            for (auto& e : c.m_oRuleList)
                mutateLines(e.value->m_oHInPcList);
        });
    }
    {
        SCOPED_TRACE("flat records");
        // These records hold no maps, so changing one text field is enough. The new value must
        // differ from the sample, or the check that the copy's bytes changed would fail.
        expectDeepCopy<CBalanceRuleObject>(hex(kBalanceBytes),
                                           [](CBalanceRuleObject& b) { b.m_strBalanceMat = "X"; });
        expectDeepCopy<CNotesObject>(hex(kNotesBytes), [](CNotesObject& n) { n.m_strNotesDesc = "X"; });
        expectDeepCopy<CColourReportParamObject>(hex(kColourBytes),
                                                 [](CColourReportParamObject& c) { c.m_strCustType = "X"; });
    }
}

// ---- registry ------------------------------------------------------------

TEST(RuleRecordRegistry, EveryClassCanBeCreatedByItsName) {
    // Holds the same 13 classes as the copy checks at the top. It is written by hand, so a new
    // record class is covered once its name is added.
    const char* const names[] = {
        CRuleCategoryObject::kClassName,   CRuleObject::kClassName,        CMatRuleCategoryObject::kClassName,
        CMatRuleObject::kClassName,        CLenAdjRuleCatgObject::kClassName, CLenAdjRuleObject::kClassName,
        CGlassRuleCategoryObject::kClassName, CGlassRuleObject::kClassName, CBalanceRuleObject::kClassName,
        CNotesObject::kClassName,          CColourReportParamObject::kClassName, CWOParamObject::kClassName,
        CCOParamObject::kClassName,
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto obj = records::recordRegistry().create(name);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->GetClassName(), name);
        // Schema 1 is the 01 00 that follows FF FF in the class tags above; a different schema
        // number would no longer agree with those bytes.
        EXPECT_EQ(records::recordRegistry().schemaOf(name), 1);
    }
}

} // namespace
