/*
 * Checks that four kinds of order item read their binary layout, write it back byte for byte, and
 * keep their defaults where an older order version lacks a field. Each layout is described twice,
 * once as a hex fixture and once by Layout<T>::bytes, which builds the same item for a chosen
 * version, and checkFixture holds the two against each other. Layout<T>::gates lists the versions
 * after which fields appear, and the typed tests run the same steps over the four types through
 * it. The question maps close each item, so checking them after a load shows that reading stayed
 * in step to the end.
 */
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "records/CFoldingDoorOrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CVerSldrOrderObject.h"
#include "RecordTestUtil.h"

using testsupport::appendBytes;
using testsupport::appendF64;
using testsupport::appendI16;
using testsupport::appendI32;
using testsupport::appendText;
using testsupport::hex;
using testsupport::toHex;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Only the order version varies between tests; the first two numbers stay fixed, and
// questionMapBytes depends on the 91.
platform::LoadedVersions orderVersion(std::int32_t order) { return platform::LoadedVersions{91, 11, order}; }

// The two question maps every item ends with, each holding one question;
// read with system version 91, so the length question has its spare value.
const Bytes& questionMapBytes() {
    // Built on the first call and shared afterwards, which is why a reference can be returned.
    // Numbers are little-endian: 1200 is 0x0012, the 18 letters of "CMatInPieceQObject". Each map
    // holds the first object of its class in the item, so both spell out the class name after
    // FFFF. The fixtures count on hex() passing over the // lines, blanks and bars.
    static const Bytes bytes = hex(R"(
        // material-in-pieces answers: count 1, key "Vent"
        0100 | 04 56656E74
        // new class, schema 1, "CMatInPieceQObject"
        FFFF | 0100 | 1200 434D6174496E506965636551 4F626A656374
        // question "Vent", answer "TV1", required 1, quantity 2
        04 56656E74 | 03 545631 | 0100 | 02000000
        // material-in-length answers: count 1, key "Seal"
        0100 | 04 5365616C
        // new class, schema 1, "CMatInLenQObject"
        FFFF | 0100 | 1000 434D6174496E4C656E514F626A656374
        // question "Seal", answer "GS5"
        04 5365616C | 03 475335
        // required 1, top 1, bottom 0, left 1, right 0
        0100 0100 0000 0100 0000
        // size 10, quantity 3, spare 1.5
        0A000000 | 03000000 | 000000000000F83F
    )");
    return bytes;
}

// Writes a string map with a single entry: a 16-bit count, then key and value as length-prefixed
// text. For "g" and "1" that gives 0100 01 67 01 31, as in the fixtures.
void appendOneAnswer(Bytes& out, const char* question, const char* answer) {
    appendI16(out, 1);
    appendText(out, question);
    appendText(out, answer);
}

// What the gate and colour tests vary in an otherwise fixed sample item.
struct Sample {
    // 33 is one above the highest gate (32, glass weight), so a default Sample has every gated
    // field present. A new gate at 33 or later needs this raised, or the fixtures will no longer
    // match the builder.
    std::int32_t order = 33;
    // These three texts differ from the constructor defaults ("White", "Default", "Default"), so a
    // field that was not read shows up. The gates compare against "Black" and "Silver" literally,
    // so change them together.
    std::string colour = "Brown";
    std::string handle = "Black";
    std::string hinge = "Silver";
};

// One version step at which a record gained fields. VersionGates loads the item on both sides of
// the step and passes check whether the fields were in the bytes.
template <class T>
struct Gate {
    // Names the gate in the failure trace.
    const char* what;
    // The last order version without the fields: they are present only when the version is greater
    // than this, the same strict test the bytes() builders use.
    std::int32_t threshold;
    // Checks the fields behind the gate: read from the sample or defaults.
    std::function<void(const T&, bool read)> check;
};

// Per record: the sample built field by field for any order version, and
// its gates.
template <class T>
struct Layout;

// Folding doors are the only layout here with a mid rail, an outer cutting and a second general
// answer list.
template <>
struct Layout<CFoldingDoorOrderObject> {
    // Appends the fields strictly in file order, since nothing in the bytes names them. The
    // version conditions must match the thresholds in gates() below.
    static Bytes bytes(const Sample& s) {
        Bytes b;
        appendI32(b, 11);
        appendI16(b, 12);
        // System flags, width, height, spare 15, bottom rail, mid rail, quantity, top rail,
        // labour, spares 16 and 17. The values are all different, so two fields read in swapped
        // order cannot pass the fixture check.
        for (std::int32_t v : {13, 14, 2400, 2100, 15, 120, 110, 2, 95, 40, 16, 17})
            appendI32(b, v);
        // "Caf\xE9" is four bytes, with the last one above 0x7F, so the notes would change length
        // or content if they were converted to another encoding on the way.
        for (const char* t : {"Caf\xE9", "FD1", "s1", "FD:3L", "G4 - Clear", "3L", "s2"})
            appendText(b, t);
        appendText(b, s.colour);
        // Gates follow field order, not version order: at version 24 these two are absent although
        // the mid rail fields further on, gated at 10, are present.
        if (s.order > 24) {
            appendText(b, s.handle);
            appendText(b, s.hinge);
        }
        appendText(b, "s3");
        appendText(b, "Mitre");
        appendI32(b, 30);
        appendText(b, "C1");
        appendF64(b, 100.0);
        // The distance and the "Yes" arrived together, so one condition covers both; the defaults
        // without them are 0.0 and "No".
        if (s.order > 10) {
            appendF64(b, 900.0);
            appendText(b, "Yes");
        }
        if (s.order > 19)
            appendF64(b, 2.0);
        appendOneAnswer(b, "g", "1");
        // A different key and value from the list before it, so a mix-up of the two lists is
        // noticed.
        appendOneAnswer(b, "h", "2");
        appendBytes(b, questionMapBytes());
        return b;
    }

    // The expected values repeat what bytes() writes for a default Sample; the other branch of
    // each check is the constructor default.
    static std::vector<Gate<CFoldingDoorOrderObject>> gates() {
        return {
            {"handle and hinge colour", 24,
             [](const CFoldingDoorOrderObject& o, bool read) {
                 EXPECT_EQ(o.m_strHandleColour, read ? "Black" : "Default");
                 EXPECT_EQ(o.m_strHingeColour, read ? "Silver" : "Default");
             }},
            {"mid rail", 10,
             [](const CFoldingDoorOrderObject& o, bool read) {
                 EXPECT_EQ(o.m_dMidRailFromBottom, read ? 900.0 : 0.0);
                 EXPECT_EQ(o.m_strMidRail, read ? "Yes" : "No");
             }},
            {"additional labour", 19,
             [](const CFoldingDoorOrderObject& o, bool read) { EXPECT_EQ(o.m_dAddLabour, read ? 2.0 : 0.0); }},
        };
    }
};

// Patio doors and horizontal sliders share everything but the colour gate.
template <class T, std::int32_t ColourGate>
struct PaneItemLayout {
    // ColourGate is the only difference between the two records that use this builder. The
    // remaining thresholds (14, 15, 17, 19) are written in both here and in gates() and have to
    // stay equal.
    static Bytes bytes(const Sample& s) {
        Bytes b;
        appendI32(b, 11);
        appendI16(b, 12);
        // System flags, width, height, bottom rail, quantity, top rail, labour. Unlike the folding
        // door there is no spare integer after the height and no mid rail thickness.
        for (std::int32_t v : {13, 14, 3000, 2100, 120, 2, 95, 40})
            appendI32(b, v);
        for (const char* t : {"Caf\xE9", "X1", "s1", "X:3A", "G4 - Clear", "3A", "s2"})
            appendText(b, t);
        appendText(b, s.colour);
        // With a gate of 26, version 26 leaves both texts out and version 27 writes them; "s3"
        // follows directly either way.
        if (s.order > ColourGate) {
            appendText(b, s.handle);
            appendText(b, s.hinge);
        }
        appendText(b, "s3");
        appendI32(b, 30);
        appendText(b, "C1");
        appendF64(b, 100.0);
        // All nine doubles are written, used or not, because the array has a fixed size and no
        // count in front of it. Entry 0 stays unused, so mullion 1 is at index 1.
        if (s.order > 14)
            for (double d : {0.0, 1000.0, 2000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
                appendF64(b, d);
        // Introduced one version after the mullions: version 15 has the nine positions but no
        // widths. The sample widths 900, 1100 and 1000 add up to the item width of 3000.
        if (s.order > 15)
            for (double d : {0.0, 900.0, 1100.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0})
                appendF64(b, d);
        if (s.order > 19)
            appendF64(b, 2.0);
        // The outer answers come after the labour value in the file though their gate is lower, so
        // version 18 has them without any labour in front.
        if (s.order > 17)
            appendOneAnswer(b, "o", "3");
        appendOneAnswer(b, "g", "1");
        appendOneAnswer(b, "v", "4");
        appendBytes(b, questionMapBytes());
        return b;
    }

    // Takes ColourGate from the template, so the builder and the check cannot disagree about it.
    static std::vector<Gate<T>> gates() {
        return {
            {"handle and hinge colour", ColourGate,
             [](const T& o, bool read) {
                 EXPECT_EQ(o.m_strHandleColour, read ? "Black" : "Default");
                 EXPECT_EQ(o.m_strHingeColour, read ? "Silver" : "Default");
             }},
            {"mullion positions", 14,
             [](const T& o, bool read) {
                 // Only the non-zero entries can tell a read array from a default one; the fixture
                 // test compares all nine.
                 EXPECT_EQ(o.m_dMullionPos[1], read ? 1000.0 : 0.0);
                 EXPECT_EQ(o.m_dMullionPos[2], read ? 2000.0 : 0.0);
             }},
            {"pane widths", 15,
             [](const T& o, bool read) {
                 EXPECT_EQ(o.m_dPaneWidth[1], read ? 900.0 : 0.0);
                 EXPECT_EQ(o.m_dPaneWidth[3], read ? 1000.0 : 0.0);
             }},
            {"outer answers", 17,
             [](const T& o, bool read) { EXPECT_EQ(o.m_oOuterAnsList.size(), read ? 1u : 0u); }},
            {"additional labour", 19, [](const T& o, bool read) { EXPECT_EQ(o.m_dAddLabour, read ? 2.0 : 0.0); }},
        };
    }
};

// The two specialisations differ in their colour gate alone: at versions 27 and 28 a patio item
// carries handle and hinge colours while a horizontal slider does not.
template <>
struct Layout<CPatioOrderObject> : PaneItemLayout<CPatioOrderObject, 26> {};
template <>
struct Layout<CSecGlzOrderObject> : PaneItemLayout<CSecGlzOrderObject, 28> {};

template <>
struct Layout<CVerSldrOrderObject> {
    // Differs from the pane items in more than its gates: a 16-bit flag sits among the leading
    // numbers, and the outer answers come last of the three answer lists instead of first.
    static Bytes bytes(const Sample& s) {
        Bytes b;
        appendI32(b, 1);
        appendI16(b, 12);
        // Zero on purpose: the constructor sets equal glass to 1, so writing 1 would not show
        // whether the field was read. It is two bytes wide, and a wrong width would shift
        // everything after it.
        if (s.order > 16)
            appendI16(b, 0);
        // System flags, width, height, drop, spare 15, quantity, spare 16, labour. The drop of
        // 1150 differs from both the width and its own default of 1100.
        for (std::int32_t v : {13, 14, 1200, 2300, 1150, 15, 2, 16, 40})
            appendI32(b, v);
        for (const char* t : {"Caf\xE9", "VS1", "s1", "VS:1", "G4 - Clear", "VS", "s2"})
            appendText(b, t);
        appendText(b, s.colour);
        if (s.order > 28) {
            appendText(b, s.handle);
            appendText(b, s.hinge);
        }
        appendText(b, "s3");
        appendI32(b, 30);
        appendText(b, "C1");
        appendF64(b, 100.0);
        if (s.order > 19)
            appendF64(b, 2.0);
        // The newest gate of the four layouts. At version 32 the general answers follow the labour
        // value directly.
        if (s.order > 32)
            appendF64(b, 42.5);
        appendOneAnswer(b, "g", "1");
        appendOneAnswer(b, "v", "4");
        if (s.order > 18)
            appendOneAnswer(b, "o", "3");
        appendBytes(b, questionMapBytes());
        return b;
    }

    // Listed by rising threshold, not by position in the file; VersionGates treats each entry on
    // its own, so the order here is free.
    static std::vector<Gate<CVerSldrOrderObject>> gates() {
        return {
            {"equal glass", 16,
             [](const CVerSldrOrderObject& o, bool read) { EXPECT_EQ(o.m_nEqualGlass, read ? 0 : 1); }},
            {"outer answers", 18,
             [](const CVerSldrOrderObject& o, bool read) { EXPECT_EQ(o.m_oOuterAnsList.size(), read ? 1u : 0u); }},
            {"additional labour", 19,
             [](const CVerSldrOrderObject& o, bool read) { EXPECT_EQ(o.m_dAddLabour, read ? 2.0 : 0.0); }},
            {"handle and hinge colour", 28,
             [](const CVerSldrOrderObject& o, bool read) {
                 EXPECT_EQ(o.m_strHandleColour, read ? "Black" : "Default");
                 EXPECT_EQ(o.m_strHingeColour, read ? "Silver" : "Default");
             }},
            {"glass weight", 32,
             [](const CVerSldrOrderObject& o, bool read) { EXPECT_EQ(o.m_dGlassWeight, read ? 42.5 : 0.0); }},
        };
    }
};

// The ASSERT lines guard the pointer uses below them, but they leave only this function: the
// calling test carries on after a failure.
template <class T>
void expectQuestions(const T& o) {
    ASSERT_EQ(o.m_oInPieceQuestList.size(), 1u);
    const CMatInPieceQObject* pq = o.m_oInPieceQuestList.Lookup("Vent");
    ASSERT_NE(pq, nullptr);
    EXPECT_EQ(pq->m_strAnswers, "TV1");
    EXPECT_EQ(pq->m_nQuantity, 2);
    ASSERT_EQ(o.m_oInLenQuestList.size(), 1u);
    const CMatInLenQObject* lq = o.m_oInLenQuestList.Lookup("Seal");
    ASSERT_NE(lq, nullptr);
    EXPECT_EQ(lq->m_strAnswers, "GS5");
    EXPECT_EQ(lq->m_nSize, 10);
    // The last eight bytes of the item. A field read too short or too long earlier would normally
    // leave something other than 1.5 here.
    EXPECT_EQ(lq->m_dAdjustment, 1.5);
}

// Returns a text that matches no expected answer when the key is absent, so the comparison fails
// with a readable message instead of a null pointer being followed.
std::string answer(const platform::StringMap& map, const char* key) {
    const std::string* v = map.Lookup(key);
    return v ? *v : "<missing>";
}

// ---- the current layout, written out by hand --------------------------

Bytes withQuestions(Bytes own) {
    appendBytes(own, questionMapBytes());
    return own;
}

// Reads the fixture, lets the caller check the values, writes the record
// back and wants the same bytes; the gate tests' builder must agree too.
template <class T>
void checkFixture(const Bytes& fixture, const std::function<void(const T&)>& checkValues) {
    // Compared before anything is loaded, so a mistake in the test data is reported as such and
    // not as a fault in the record. Sample{} stands at version 33, so the fixture must be written
    // in the newest layout.
    ASSERT_EQ(toHex(Layout<T>::bytes(Sample{}), 1000), toHex(fixture, 1000)) << "builder and fixture disagree";
    T item;
    recordtest::load(fixture, item);
    // Runs before the store below, because storing may alter the item: an empty colour becomes
    // "White" in memory too, as EmptyColourIsWhite shows.
    checkValues(item);
    expectQuestions(item);
    EXPECT_EQ(toHex(recordtest::store(item), 1000), toHex(fixture, 1000));
}

TEST(ItemRecordFixture, FoldingDoor) {
    // Integers are little-endian: 60090000 is 0x00000960, or 2400. Doubles are stored the same
    // way, so 0000000000208C40 is 0x408C200000000000, or 900.0.
    const Bytes fixture = withQuestions(hex(R"(
        // spare number 11, spare flag 12, system flags 13 and 14
        0B000000 | 0C00 | 0D000000 0E000000
        // width 2400, height 2100, spare integer 1 = 15
        60090000 34080000 0F000000
        // bottom rail 120, mid rail 110, quantity 2, top rail 95, labour 40
        78000000 6E000000 02000000 5F000000 28000000
        // spare integers 16 and 17
        10000000 11000000
        // notes "Caf\xE9" (Windows-1252), system "FD1", spare text "s1"
        04 436166E9 | 03 464431 | 02 7331
        // reference "FD:3L", door glass "G4 - Clear", style "3L", spare text "s2"
        05 46443A334C | 0A 4734202D20436C656172 | 02 334C | 02 7332
        // colour "Brown", handle "Black", hinge "Silver"
        05 42726F776E | 05 426C61636B | 06 53696C766572
        // spare text "s3", outer cutting "Mitre"
        02 7333 | 05 4D69747265
        // cill thickness 30, cill material "C1", cill width addition 100.0
        1E000000 | 02 4331 | 0000000000005940
        // mid rail from bottom 900.0, mid rail "Yes", additional labour 2.0
        0000000000208C40 | 03 596573 | 0000000000000040
        // general answers {g: 1}, second general answers {h: 2}
        0100 01 67 01 31 | 0100 01 68 01 32
    )"));
    // The type is given explicitly because a lambda is not itself a std::function, so T could not
    // be deduced from it. Width, height, quantity and the colours differ from the constructor
    // defaults, which exposes a field that was skipped.
    checkFixture<CFoldingDoorOrderObject>(fixture, [](const CFoldingDoorOrderObject& o) {
        EXPECT_EQ(o.m_nSpareNo, 11);
        EXPECT_EQ(o.m_nSpareFlag, 12);
        EXPECT_EQ(o.m_nSysFlag1, 13);
        EXPECT_EQ(o.m_nSysFlag2, 14);
        EXPECT_EQ(o.m_nWidth, 2400);
        EXPECT_EQ(o.m_nHeight, 2100);
        EXPECT_EQ(o.m_nSpareInt1, 15);
        EXPECT_EQ(o.m_nBottomRailThk, 120);
        EXPECT_EQ(o.m_nMidRailThk, 110);
        EXPECT_EQ(o.m_nQuantity, 2);
        EXPECT_EQ(o.m_nTopRailThk, 95);
        EXPECT_EQ(o.m_nLabour, 40);
        EXPECT_EQ(o.m_nSpareInt2, 16);
        EXPECT_EQ(o.m_nSpareInt3, 17);
        EXPECT_EQ(o.m_strNotes, "Caf\xE9");
        EXPECT_EQ(o.m_strSystem, "FD1");
        EXPECT_EQ(o.m_strSpareText1, "s1");
        EXPECT_EQ(o.m_strReference, "FD:3L");
        EXPECT_EQ(o.m_strDoorGlass, "G4 - Clear");
        EXPECT_EQ(o.m_strStyleCode, "3L");
        EXPECT_EQ(o.m_strSpareText2, "s2");
        EXPECT_EQ(o.m_strColour, "Brown");
        EXPECT_EQ(o.m_strHandleColour, "Black");
        EXPECT_EQ(o.m_strHingeColour, "Silver");
        EXPECT_EQ(o.m_strSpareText3, "s3");
        EXPECT_EQ(o.m_strOuterCutting, "Mitre");
        EXPECT_EQ(o.m_nCillThk, 30);
        EXPECT_EQ(o.m_strCillMaterial, "C1");
        EXPECT_EQ(o.m_dCillWidthAdd, 100.0);
        EXPECT_EQ(o.m_dMidRailFromBottom, 900.0);
        EXPECT_EQ(o.m_strMidRail, "Yes");
        EXPECT_EQ(o.m_dAddLabour, 2.0);
        EXPECT_EQ(answer(o.m_oGenAnsList, "g"), "1");
        EXPECT_EQ(answer(o.m_oGenAnsList2, "h"), "2");
    });
}

// A patio or horizontal-slider item without its question maps: the two
// share this layout at the current version.
const char* const kPaneItemHead = R"(
    // spare number 11, spare flag 12, system flags 13 and 14
    0B000000 | 0C00 | 0D000000 0E000000
    // width 3000, height 2100, bottom rail 120, quantity 2, top rail 95, labour 40
    B80B0000 34080000 78000000 02000000 5F000000 28000000
    // notes "Caf\xE9" (Windows-1252), system "X1", spare text "s1"
    04 436166E9 | 02 5831 | 02 7331
    // reference "X:3A", door glass "G4 - Clear", style "3A", spare text "s2"
    04 583A3341 | 0A 4734202D20436C656172 | 02 3341 | 02 7332
    // colour "Brown", handle "Black", hinge "Silver"
    05 42726F776E | 05 426C61636B | 06 53696C766572
    // spare text "s3", cill thickness 30, cill material "C1", cill width addition 100.0
    02 7333 | 1E000000 | 02 4331 | 0000000000005940
    // mullion positions: entry 0 unused, mullion 1 at 1000.0, mullion 2 at 2000.0
    0000000000000000 0000000000408F40 0000000000409F40
    0000000000000000 0000000000000000 0000000000000000
    0000000000000000 0000000000000000 0000000000000000
    // pane widths: entry 0 unused, 900.0, 1100.0, 1000.0
    0000000000000000 0000000000208C40 0000000000309140
    0000000000408F40 0000000000000000 0000000000000000
    0000000000000000 0000000000000000 0000000000000000
    // additional labour 2.0
    0000000000000040
    // outer answers {o: 3}, general answers {g: 1}, vent answers {v: 4}
    0100 01 6F 01 33 | 0100 01 67 01 31 | 0100 01 76 01 34
)";

// Works for both pane records because they use the same member names; a member renamed in one of
// them stops this from compiling for that type.
template <class T>
void checkPaneItemValues(const T& o) {
    EXPECT_EQ(o.m_nSpareNo, 11);
    EXPECT_EQ(o.m_nSpareFlag, 12);
    EXPECT_EQ(o.m_nSysFlag1, 13);
    EXPECT_EQ(o.m_nSysFlag2, 14);
    EXPECT_EQ(o.m_nWidth, 3000);
    EXPECT_EQ(o.m_nHeight, 2100);
    EXPECT_EQ(o.m_nBottomRailThk, 120);
    EXPECT_EQ(o.m_nQuantity, 2);
    EXPECT_EQ(o.m_nTopRailThk, 95);
    EXPECT_EQ(o.m_nLabour, 40);
    EXPECT_EQ(o.m_strNotes, "Caf\xE9");
    EXPECT_EQ(o.m_strSystem, "X1");
    EXPECT_EQ(o.m_strSpareText1, "s1");
    EXPECT_EQ(o.m_strReference, "X:3A");
    EXPECT_EQ(o.m_strDoorGlass, "G4 - Clear");
    EXPECT_EQ(o.m_strStyleCode, "3A");
    EXPECT_EQ(o.m_strSpareText2, "s2");
    EXPECT_EQ(o.m_strColour, "Brown");
    EXPECT_EQ(o.m_strHandleColour, "Black");
    EXPECT_EQ(o.m_strHingeColour, "Silver");
    EXPECT_EQ(o.m_strSpareText3, "s3");
    EXPECT_EQ(o.m_nCillThk, 30);
    EXPECT_EQ(o.m_strCillMaterial, "C1");
    EXPECT_EQ(o.m_dCillWidthAdd, 100.0);
    // Compares the whole array, so a value that landed in a slot meant to stay zero fails as well
    // as a missing one.
    EXPECT_EQ(o.m_dMullionPos, (std::array<double, 9>{0, 1000, 2000, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(o.m_dPaneWidth, (std::array<double, 9>{0, 900, 1100, 1000, 0, 0, 0, 0, 0}));
    EXPECT_EQ(o.m_dAddLabour, 2.0);
    // The three lists hold different keys and answers, so reading them in the wrong order shows up
    // as "<missing>".
    EXPECT_EQ(answer(o.m_oOuterAnsList, "o"), "3");
    EXPECT_EQ(answer(o.m_oGenAnsList, "g"), "1");
    EXPECT_EQ(answer(o.m_oVentAnsList, "v"), "4");
}

TEST(ItemRecordFixture, Patio) {
    checkFixture<CPatioOrderObject>(withQuestions(hex(kPaneItemHead)), checkPaneItemValues<CPatioOrderObject>);
}

// Uses the very bytes of the patio test. That holds only while the current version is above both
// colour gates, 26 and 28.
TEST(ItemRecordFixture, HorizontalSlider) {
    checkFixture<CSecGlzOrderObject>(withQuestions(hex(kPaneItemHead)), checkPaneItemValues<CSecGlzOrderObject>);
}

TEST(ItemRecordFixture, VerticalSlider) {
    // The flag between the spare flag and the system flags is 16 bits wide, hence 0000 and not
    // eight digits. 7E040000 is 0x047E, the drop of 1150, and 0000000000404540 is 42.5.
    const Bytes fixture = withQuestions(hex(R"(
        // glass weight override 1, spare flag 12, equal glass 0, system flags 13 and 14
        01000000 | 0C00 | 0000 | 0D000000 0E000000
        // width 1200, height 2300, drop 1150, spare integer 15
        B0040000 FC080000 7E040000 0F000000
        // quantity 2, spare integer 16, labour 40
        02000000 10000000 28000000
        // notes "Caf\xE9" (Windows-1252), system "VS1", spare text "s1"
        04 436166E9 | 03 565331 | 02 7331
        // reference "VS:1", glass "G4 - Clear", style "VS", spare text "s2"
        04 56533A31 | 0A 4734202D20436C656172 | 02 5653 | 02 7332
        // colour "Brown", handle "Black", hinge "Silver"
        05 42726F776E | 05 426C61636B | 06 53696C766572
        // spare text "s3", cill thickness 30, cill material "C1", cill width addition 100.0
        02 7333 | 1E000000 | 02 4331 | 0000000000005940
        // additional labour 2.0, glass weight 42.5
        0000000000000040 | 0000000000404540
        // general answers {g: 1}, vent answers {v: 4}, outer answers {o: 3}
        0100 01 67 01 31 | 0100 01 76 01 34 | 0100 01 6F 01 33
    )"));
    checkFixture<CVerSldrOrderObject>(fixture, [](const CVerSldrOrderObject& o) {
        // This record has the weight override in the place where the other three have their spare
        // number, so the value is 1 here and not 11.
        EXPECT_EQ(o.m_nGlassWeightOvr, 1);
        EXPECT_EQ(o.m_nSpareFlag, 12);
        EXPECT_EQ(o.m_nEqualGlass, 0);
        EXPECT_EQ(o.m_nSysFlag1, 13);
        EXPECT_EQ(o.m_nSysFlag2, 14);
        EXPECT_EQ(o.m_nWidth, 1200);
        EXPECT_EQ(o.m_nHeight, 2300);
        EXPECT_EQ(o.m_nDrop, 1150);
        EXPECT_EQ(o.m_nSpareInt1, 15);
        EXPECT_EQ(o.m_nQuantity, 2);
        EXPECT_EQ(o.m_nSpareInt2, 16);
        EXPECT_EQ(o.m_nLabour, 40);
        EXPECT_EQ(o.m_strNotes, "Caf\xE9");
        EXPECT_EQ(o.m_strSystem, "VS1");
        EXPECT_EQ(o.m_strSpareText1, "s1");
        EXPECT_EQ(o.m_strReference, "VS:1");
        EXPECT_EQ(o.m_strGlass, "G4 - Clear");
        EXPECT_EQ(o.m_strStyleCode, "VS");
        EXPECT_EQ(o.m_strSpareText2, "s2");
        EXPECT_EQ(o.m_strColour, "Brown");
        EXPECT_EQ(o.m_strHandleColour, "Black");
        EXPECT_EQ(o.m_strHingeColour, "Silver");
        EXPECT_EQ(o.m_strSpareText3, "s3");
        EXPECT_EQ(o.m_nCillThk, 30);
        EXPECT_EQ(o.m_strCillMaterial, "C1");
        EXPECT_EQ(o.m_dCillWidthAdd, 100.0);
        EXPECT_EQ(o.m_dAddLabour, 2.0);
        EXPECT_EQ(o.m_dGlassWeight, 42.5);
        EXPECT_EQ(answer(o.m_oGenAnsList, "g"), "1");
        EXPECT_EQ(answer(o.m_oVentAnsList, "v"), "4");
        EXPECT_EQ(answer(o.m_oOuterAnsList, "o"), "3");
    });
}

// ---- what all four items share -----------------------------------------

template <class T>
class ItemRecord : public ::testing::Test {};

using ItemTypes =
    ::testing::Types<CFoldingDoorOrderObject, CSecGlzOrderObject, CPatioOrderObject, CVerSldrOrderObject>;
// A further item type needs an entry in ItemTypes and a Layout specialisation with bytes() and
// gates(), as well as the members the typed tests touch by name.
TYPED_TEST_SUITE(ItemRecord, ItemTypes);

// These defaults are what a reader sees for fields an old file lacks, so the "not read" side of
// several gates rests on them.
TYPED_TEST(ItemRecord, ConstructorDefaults) {
    const TypeParam o;
    EXPECT_EQ(o.m_nQuantity, 1);
    EXPECT_EQ(o.m_nHeight, 2200);
    // The outer parentheses are needed: without them the preprocessor would take the comma inside
    // is_same_v<...> as separating macro arguments.
    EXPECT_EQ(o.m_nWidth, (std::is_same_v<TypeParam, CVerSldrOrderObject> ? 1100 : 2000));
    EXPECT_EQ(o.m_strColour, "White");
    EXPECT_EQ(o.m_strHandleColour, "Default");
    EXPECT_EQ(o.m_strHingeColour, "Default");
    EXPECT_TRUE(o.m_strSystem.empty());
    EXPECT_TRUE(o.m_oInPieceQuestList.empty());
    // if constexpr drops the branch for the other types, so they need not have these members in
    // order to compile.
    if constexpr (std::is_same_v<TypeParam, CVerSldrOrderObject>) {
        EXPECT_EQ(o.m_nDrop, 1100);
        EXPECT_EQ(o.m_nEqualGlass, 1);
    }
    if constexpr (std::is_same_v<TypeParam, CFoldingDoorOrderObject>) {
        EXPECT_EQ(o.m_strMidRail, "No");
    }
}

// Each gate at its threshold (the fields keep their defaults) and one above
// (read); what follows must still line up, down to the last question.
TYPED_TEST(ItemRecord, VersionGates) {
    for (const Gate<TypeParam>& gate : Layout<TypeParam>::gates()) {
        // For the folding door's threshold of 24 this runs versions 24 and 25.
        for (std::int32_t version : {gate.threshold, gate.threshold + 1}) {
            SCOPED_TRACE(std::string(gate.what) + " at order version " + std::to_string(version));
            Sample sample;
            sample.order = version;
            // A new item for each version, so the defaults are real ones and not values left from
            // the previous load.
            TypeParam item;
            // The bytes and the load must be given the same version, or the reader would look for
            // fields the builder left out.
            recordtest::load(Layout<TypeParam>::bytes(sample), item, orderVersion(version));
            gate.check(item, version > gate.threshold);
            // This text follows the handle and hinge colours in each layout, so it catches a slip
            // there; gates further on are caught by the questions.
            EXPECT_EQ(item.m_strSpareText3, "s3");
            expectQuestions(item);
        }
    }
}

// An empty frame colour is white on both sides of the file; the handle and
// hinge colours are left as they are.
TYPED_TEST(ItemRecord, EmptyColourIsWhite) {
    Sample empty;
    // Both empty texts are still written to the bytes, so this tests present but empty fields, not
    // absent ones.
    empty.colour = "";
    empty.handle = "";
    {
        TypeParam item;
        recordtest::load(Layout<TypeParam>::bytes(empty), item);
        EXPECT_EQ(item.m_strColour, "White");
        EXPECT_EQ(item.m_strHandleColour, "");
        EXPECT_EQ(item.m_strHingeColour, "Silver");
    }
    {
        // Older files carry no handle colour, and the default stays.
        Sample old = empty;
        // 24 is the highest version at which none of the four types has handle and hinge colours,
        // their gates being 24, 26, 28 and 28.
        old.order = 24;
        TypeParam item;
        recordtest::load(Layout<TypeParam>::bytes(old), item, orderVersion(24));
        EXPECT_EQ(item.m_strColour, "White");
        EXPECT_EQ(item.m_strHandleColour, "Default");
    }
    {
        // The writing side: load a full item, empty both colours in memory, and compare what is
        // stored with bytes built from the expected texts.
        TypeParam item;
        recordtest::load(Layout<TypeParam>::bytes(Sample{}), item);
        item.m_strColour.clear();
        item.m_strHandleColour.clear();
        Sample written;
        written.colour = "White";
        written.handle = "";
        EXPECT_EQ(toHex(recordtest::store(item), 1000), toHex(Layout<TypeParam>::bytes(written), 1000));
        // Storing also changes the item in memory, so this must come after the store above.
        EXPECT_EQ(item.m_strColour, "White");
    }
}

TYPED_TEST(ItemRecord, CopyIsDeep) {
    TypeParam source;
    recordtest::load(Layout<TypeParam>::bytes(Sample{}), source);
    // Goes through the copy constructor, which has to duplicate the question records along with
    // the plain fields.
    TypeParam copy(source);
    // Every field came across: both write the same bytes.
    EXPECT_EQ(toHex(recordtest::store(copy), 1000), toHex(recordtest::store(source), 1000));

    copy.m_oGenAnsList.SetAt("g", "changed");
    // Changed through the pointer that the copy's map returns. If both maps pointed to one record,
    // the source would now answer "changed".
    copy.m_oInPieceQuestList.Lookup("Vent")->m_strAnswers = "changed";
    copy.m_oInLenQuestList.Lookup("Seal")->m_nSize = 99;
    // Removal follows the edit so that both are covered: the source must still have "Seal", and
    // with its size of 10 and not 99.
    copy.m_oInLenQuestList.RemoveKey("Seal");
    copy.m_strNotes = "changed";
    EXPECT_EQ(answer(source.m_oGenAnsList, "g"), "1");
    EXPECT_EQ(source.m_strNotes, "Caf\xE9");
    // Checks the source for the untouched question values after the copy's records were edited and
    // removed.
    expectQuestions(source);
}

} // namespace
