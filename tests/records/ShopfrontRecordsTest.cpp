/*
 * Checks the binary layout of the shopfront system record and its nested records by loading
 * hand-built archive bytes and comparing fields, defaults and re-stored bytes. The nested records
 * are tested against hex literals. The system record is driven by one table, systemFields(), whose
 * entries both write a field's bytes into a Fixture and check it after loading, so table order
 * must equal file order. A field counts as present when the file version is greater than its gate,
 * and its position in the table supplies its value. The remaining tests cover what loading repairs
 * (U-value rows, display name) and the constructor that copies a system under a new key together
 * with its picture file.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "records/AppConstants.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/CMatLowThresholdQObject.h"
#include "records/CReportObject.h"
#include "records/CSysTableObject.h"
#include "records/CSystemObject.h"
#include "records/CUValueObject.h"
#include "records/RecordTestUtil.h"

namespace {

using testsupport::hex;
using testsupport::toHex;
using S = CSystemObject;

// The browser makes copies only through the key-and-folder constructor, which
// also renames the picture; a plain copy would silently share the old name.
static_assert(!std::is_copy_constructible_v<CSystemObject>);
// The low threshold has no such constructor in these tests: it is copied plainly, and
// LowThresholdWithItsMaterials checks that its material list is duplicated rather than shared.
static_assert(std::is_copy_constructible_v<CMatLowThresholdQObject>);

// Only the first number varies between the tests here, so a difference between two runs comes from
// the system version and not from the other two.
platform::LoadedVersions systemVersion(int v) {
    return platform::LoadedVersions{v, 11, 33};
}

// No version is passed to load or store, so the bytes must be in the current layout. The record is
// taken by reference so that the caller can check its members afterwards: a reader and writer that
// swap the same two fields would still give equal bytes.
template <class T> void expectRoundTrip(const std::vector<std::uint8_t>& bytes, T& record) {
    recordtest::load(bytes, record);
    EXPECT_EQ(recordtest::store(record), bytes) << toHex(recordtest::store(record));
}

// New-class tag of the material line: 0xFFFF, schema 1, 16-bit name length.
const std::string kLineTag = "FF FF 01 00 14 00 43 4F 72 64 65 72 4D 61 74 65 72 69 61 6C 4F 62 6A 65 63 74 ";

// ---- nested records at the current version ---------------------------------

TEST(ShopfrontNestedLayout, QuestionsInPiecesAndInLength) {
    // hex() has to skip the | separators and the // notes up to the end of their line. A text is a
    // length byte and its characters, so 06 announces the six bytes of "Handle". E9 stands as a
    // single byte above 0x7F, which shows that texts are kept as raw bytes and not re-encoded.
    const auto pieceBytes = hex(R"(
        06 48 61 6E 64 6C 65        // question "Handle"
        05 48 31 2C 48 E9           // answers "H1,H\xE9"
        01 00                       // required
        03 00 00 00                 // quantity 3
    )");
    CMatInPieceQObject pq;
    expectRoundTrip(pieceBytes, pq);
    EXPECT_EQ(pq.m_strQuestion, "Handle");
    EXPECT_EQ(pq.m_strAnswers, "H1,H\xE9");
    EXPECT_EQ(pq.m_nRequired, 1);
    EXPECT_EQ(pq.m_nQuantity, 3);

    // Numbers are little-endian: DC 05 00 00 is 0x05DC, or 1500. The five flags take two bytes
    // each, and top/bottom and left/right hold different values, so a swap within either pair is
    // caught by the member checks below.
    const auto lenBytes = hex(R"(
        04 43 69 6C 6C              // question "Cill"
        03 43 31 30                 // answers "C10"
        01 00 | 01 00 | 00 00 | 01 00 | 00 00   // required, top, bottom, left, right
        DC 05 00 00                 // size 1500
        02 00 00 00                 // quantity 2
        00 00 00 00 00 00 04 40     // adjustment 2.5
    )");
    CMatInLenQObject lq;
    expectRoundTrip(lenBytes, lq);
    EXPECT_EQ(lq.m_strQuestion, "Cill");
    EXPECT_EQ(lq.m_strAnswers, "C10");
    EXPECT_EQ(lq.m_nRequired, 1);
    EXPECT_EQ(lq.m_nTop, 1);
    EXPECT_EQ(lq.m_nBottom, 0);
    EXPECT_EQ(lq.m_nLeft, 1);
    EXPECT_EQ(lq.m_nRight, 0);
    EXPECT_EQ(lq.m_nSize, 1500);
    EXPECT_EQ(lq.m_nQuantity, 2);
    EXPECT_EQ(lq.m_dAdjustment, 2.5);
}

TEST(ShopfrontNestedLayout, UValueReportAndSysTable) {
    // 1.6 and 0.05 have no exact binary form, yet the exact comparisons below hold because the
    // bytes are the same nearest doubles that the compiler picks for the literals. The empty spare
    // text still takes one byte, its zero length.
    const auto uvBytes = hex(R"(
        9A 99 99 99 99 99 F9 3F     // UFrame 1.6
        9A 99 99 99 99 99 A9 3F     // ULineage 0.05
        00                          // spare
        03 46 4D 46                 // condition "FMF"
        02 47 31                    // glass code "G1"
        0B 47 31 20 2D 20 43 6C 65 61 72 E9       // glass "G1 - Clear\xE9"
        0C 53 79 73 33 2D 55 56 35 2E 62 6D 70    // picture "Sys3-UV5.bmp"
    )");
    CUValueObject uv;
    expectRoundTrip(uvBytes, uv);
    EXPECT_EQ(uv.m_dUFrame, 1.6);
    EXPECT_EQ(uv.m_dULineage, 0.05);
    EXPECT_EQ(uv.m_strSpare, "");
    EXPECT_EQ(uv.m_strCondition, "FMF");
    EXPECT_EQ(uv.m_strGlassCode, "G1");
    EXPECT_EQ(uv.m_strGlass, "G1 - Clear\xE9");
    EXPECT_EQ(uv.m_strPicture, "Sys3-UV5.bmp");

    const auto reportBytes = hex("05 4F 75 74 65 72 | 01 59 | 01 4E | 01 59"); // "Outer", Y, N, Y
    CReportObject report;
    expectRoundTrip(reportBytes, report);
    EXPECT_EQ(report.m_strComponent, "Outer");
    EXPECT_EQ(report.m_strWorkOrder, "Y");
    EXPECT_EQ(report.m_strCuttingOrder, "N");
    EXPECT_EQ(report.m_strQuotationFilter, "Y");

    const auto tableBytes = hex(R"(
        00 00 00 00 00 00 F8 3F | 00 00 00 00 00 00 E8 3F | 00 00 00 00 00 00 59 40   // 1.5, 0.75, 100
        01 41 | 02 42 E9            // "A", "B\xE9"
    )");
    CSysTableObject table;
    expectRoundTrip(tableBytes, table);
    EXPECT_EQ(table.m_dValue1, 1.5);
    EXPECT_EQ(table.m_dValue2, 0.75);
    EXPECT_EQ(table.m_dValue3, 100.0);
    EXPECT_EQ(table.m_strText1, "A");
    EXPECT_EQ(table.m_strText2, "B\xE9");
}

// The record is split into three pieces so that the gate test can leave out the later ones. Each
// piece ends its last // note with a newline, because the pieces are joined before hex() reads
// them.
const std::string kLowThresholdHead = R"(
    06 54 79 70 65 20 31        // type "Type 1"
    02 4C 54                    // low threshold "LT"
    00 00 00 00 00 00 29 40     // thickness 12.5
    00 00 00 00 00 00 F8 3F     // frame adjustment 1.5
    00 00 00 00 00 00 E8 3F     // overlap 0.75
)";
// The \n is needed: without it the note would run on into whatever is appended, and the start of
// the materials would be skipped as comment text.
const std::string kLowThresholdMidRail = "00 00 00 00 00 00 0A 40  // mid rail from stile 3.25\n";
// The counter comes first, then the list: a 16-bit entry count, the key "1" and the tagged line.
// kLineTag must stay defined above this constant, since namespace-scope strings in one source file
// are initialised in order of definition.
const std::string kLowThresholdMaterials = std::string(R"(
    01 00 00 00                 // last material 1
    01 00 | 01 31 | )") + kLineTag + R"(   // "1" ->
    46 00 00 00 | 00 00 00 00 | 01 4B | 00 | 00 | 00 | 00 | 00 00 00 00 00 00 00 00 | 00 00 00 00 | 00 00 00 00
)"; // thickness 70, code "K"

TEST(ShopfrontNestedLayout, LowThresholdWithItsMaterials) {
    CMatLowThresholdQObject lt;
    // The line can carry the full new-class tag because it is the first tagged object in these
    // bytes; the outer record is loaded directly and has no tag of its own.
    expectRoundTrip(hex(kLowThresholdHead + kLowThresholdMidRail + kLowThresholdMaterials), lt);
    EXPECT_EQ(lt.m_strType, "Type 1");
    EXPECT_EQ(lt.m_strLowThreshold, "LT");
    EXPECT_EQ(lt.m_dThickness, 12.5);
    EXPECT_EQ(lt.m_dFrameAdj, 1.5);
    EXPECT_EQ(lt.m_dOverlap, 0.75);
    EXPECT_EQ(lt.m_dMidRailAdjFromStile, 3.25);
    EXPECT_EQ(lt.m_nLastMaterialNo, 1);
    ASSERT_NE(lt.m_oMaterialList.Lookup("1"), nullptr);
    EXPECT_EQ(lt.m_oMaterialList.Lookup("1")->m_strCode, "K");
    EXPECT_EQ(lt.m_oMaterialList.Lookup("1")->m_nThickness, 70);

    // The edit goes through the pointer held by the copy's list. If the copy had taken over the
    // pointers instead of cloning the lines, the source would read "X" as well.
    CMatLowThresholdQObject copy(lt);
    copy.m_oMaterialList.Lookup("1")->m_strCode = "X";
    EXPECT_EQ(lt.m_oMaterialList.Lookup("1")->m_strCode, "K");
}

// Each later field at its threshold (absent, default kept) and one above.
TEST(ShopfrontNestedGates, LaterFieldsReadOnlyAboveTheirThreshold) {
    // Holds question "Q", no answers, five zero or one flags, size 5 and quantity 1. The
    // adjustment is the last field, so the older form is simply this head with nothing after it.
    const std::string lqHead =
        "01 51 | 00 | 01 00 | 00 00 | 00 00 | 00 00 | 00 00 | 05 00 00 00 | 01 00 00 00 ";
    for (int v : {50, 51}) {
        SCOPED_TRACE(v);
        CMatInLenQObject lq;
        recordtest::load(hex(lqHead + (v > 50 ? "00 00 00 00 00 00 04 40" : "")), lq, systemVersion(v));
        EXPECT_EQ(lq.m_nSize, 5);
        EXPECT_EQ(lq.m_dAdjustment, v > 50 ? 2.5 : 0.0);
    }
    // The picture "P" is appended after the gated glass texts, so a wrong gate shows there too: at
    // version 90 a reader that expected the glass code would take "P" for it.
    const std::string uvHead = "00 00 00 00 00 00 F8 3F | 00 00 00 00 00 00 E8 3F | 00 | 02 4F 46 ";
    for (int v : {90, 91}) {
        SCOPED_TRACE(v);
        CUValueObject uv;
        recordtest::load(hex(uvHead + (v > 90 ? "02 47 31 | 01 47 " : "") + "01 50"), uv, systemVersion(v));
        EXPECT_EQ(uv.m_strCondition, "OF");
        // The two glass texts have different defaults: a missing code reads as "Default", a
        // missing glass as empty.
        EXPECT_EQ(uv.m_strGlassCode, v > 90 ? "G1" : "Default");
        EXPECT_EQ(uv.m_strGlass, v > 90 ? "G" : "");
        EXPECT_EQ(uv.m_strPicture, "P");
    }
    // At version 21 the filter stays empty after loading. It turns into "N" when the record is
    // stored, which ReportRowWithoutFilterAnswerIsStoredAsNo covers.
    for (int v : {21, 22}) {
        SCOPED_TRACE(v);
        CReportObject report;
        recordtest::load(hex(std::string("01 43 | 01 59 | 01 59 ") + (v > 21 ? "01 59" : "")), report,
                         systemVersion(v));
        EXPECT_EQ(report.m_strQuotationFilter, v > 21 ? "Y" : "");
    }
    // The presence of each part is spelled out per version instead of computed, because the gates
    // do not follow file order: the mid rail stands before the materials but came in at 88, while
    // the materials came in at 40.
    struct LowCase {
        int version;
        bool midRail, materials;
    };
    // The four versions straddle both gates. At 40 and 87 the materials follow the head directly,
    // so a reader that took the mid rail too early would consume the counter and the start of the
    // list as a double.
    for (LowCase c : {LowCase{39, false, false}, LowCase{40, false, true}, LowCase{87, false, true},
                      LowCase{88, true, true}}) {
        SCOPED_TRACE(c.version);
        CMatLowThresholdQObject lt;
        recordtest::load(hex(kLowThresholdHead + (c.midRail ? kLowThresholdMidRail : "") +
                             (c.materials ? kLowThresholdMaterials : "")),
                         lt, systemVersion(c.version));
        EXPECT_EQ(lt.m_dOverlap, 0.75);
        EXPECT_EQ(lt.m_dMidRailAdjFromStile, c.midRail ? 3.25 : 0.0);
        EXPECT_EQ(lt.m_nLastMaterialNo, c.materials ? 1 : 0);
        EXPECT_EQ(lt.m_oMaterialList.size(), c.materials ? 1u : 0u);
    }
}

// The filter is deliberately left unset, and the expected bytes end in 01 4E, the text "N", rather
// than in a zero length.
TEST(ShopfrontNestedRules, ReportRowWithoutFilterAnswerIsStoredAsNo) {
    CReportObject report;
    report.m_strComponent = "Vent";
    report.m_strWorkOrder = "Y";
    report.m_strCuttingOrder = "Y";
    EXPECT_EQ(recordtest::store(report), hex("04 56 65 6E 74 | 01 59 | 01 59 | 01 4E"));
}

TEST(ShopfrontNestedRules, DefaultAnswerIsTheFirstOption) {
    // The default is the text before the first comma. With no comma it is the whole string, so
    // "Brass" gives "Brass", and a leading comma gives an empty answer: ",Chrome" does not skip
    // ahead to "Chrome".
    const std::pair<const char*, const char*> cases[] = {
        {"Brass,Chrome,Black", "Brass"}, {"Brass", "Brass"}, {"", ""}, {",Chrome", ""}, {"Brass,", "Brass"}};
    for (auto [answers, first] : cases) {
        CMatInPieceQObject q;
        q.m_strAnswers = answers;
        EXPECT_EQ(q.GetDefaultAnswer(), first) << answers;
    }
}

// ---- the system record -------------------------------------------------------

// Archive bytes written out by hand: numbers, short texts, counts and object
// tags (a class met first: FF FF, schema 1, name; met before: 0x8000 | its
// index; classes and objects share one index counter from 1).
class Fixture {
public:
    explicit Fixture(int version) : v(version) {}

    // Fixed at construction, because the writers consult it for each gated part; bytes from two
    // different versions must not end up in one archive.
    const int v;
    // Twelve is the count at which loading keeps the rows. The value must not exceed the number of
    // entries in records::kJunctionCodes, since uvalueRows() indexes that table by row.
    int uvalueRows = 12;
    std::optional<std::string> displayName; // the display name stored, when not the usual marker
    std::vector<std::uint8_t> bytes;

    // The cast keeps the low 16 bits, which lets object() pass 0xFFFF and 0x8000 | index as plain
    // ints.
    void i16(int x) { testsupport::appendI16(bytes, static_cast<std::int16_t>(x)); }
    void i32(int x) { testsupport::appendI32(bytes, x); }
    void f64(double x) { testsupport::appendF64(bytes, x); }
    void text(const std::string& s) { testsupport::appendText(bytes, s); }
    void count(int n) { i16(n); }

    // Writes the tag alone; the caller has to append the object's fields next. Starting from an
    // empty archive, the first object of a class gives the class index 1 and the object index 2. A
    // second object of that class is then tagged 0x8001 and takes index 3, and the next new class
    // gets 4.
    void object(const std::string& className) {
        auto it = m_classes.find(className);
        if (it == m_classes.end()) {
            i16(0xFFFF);
            i16(1);
            i16(static_cast<int>(className.size()));
            bytes.insert(bytes.end(), className.begin(), className.end());
            m_classes.emplace(className, m_next++);
        } else {
            // The class index must stay below 0x7FFF, because 0x8000 | 0x7FFF would equal the
            // new-class tag 0xFFFF.
            i16(static_cast<int>(0x8000 | it->second));
        }
        // Counted for repeated classes too. Leaving it out would give later classes too low an
        // index, and their back references would point at the wrong entry.
        ++m_next; // the object's own index
    }

    // A material line with only its code set, in this version's form.
    void line(const std::string& code) {
        // These two integers precede the code; the first is the thickness, as in the low threshold
        // bytes above, where it is 70.
        i32(0);
        i32(0);
        text(code);
        text("");
        text("");
        text("");
        // Newer versions only append to the line. With the two-character code "L5" it takes 14
        // bytes up to version 18, 23 from 19, 27 from 28 and 31 from 31.
        if (v > 18) {
            text("");
            f64(0.0);
        }
        if (v > 27)
            i32(0);
        if (v > 30)
            i32(0);
    }
    // Writes the start of a one-entry map: count, key "1" and object tag. The entry's fields must
    // follow immediately, before anything else is written to the fixture.
    void oneEntry(const std::string& className) {
        count(1);
        text("1");
        object(className);
    }

private:
    // Maps a class name to the index it got when first met. It belongs to one archive, so a
    // fixture cannot be reused for a second one without carrying over stale indices.
    std::map<std::string, std::uint32_t> m_classes;
    std::uint32_t m_next = 1;
};

// One field of the record in file order: read only above `gate`; `n` is its
// place in the table and makes its value unique, so a field read into the
// wrong member shows.
struct Field {
    // Shown in the failure trace and used by fieldNumber() to find the entry, so it has to match
    // the member's spelling.
    const char* name;
    // The comparison is strict: a field with gate 48 is missing at version 48 and present at 49.
    // Gate 0 means present in all tested versions, as the lowest one is 1.
    int gate;
    std::function<void(Fixture&, int n)> write;
    // Also called for fields that are absent, with present false, so that their defaults are
    // checked. The version is passed because some fields change their form or content with it.
    std::function<void(const S&, bool present, int n, int v)> check;
};

// Supplies the expected value of each absent field. It is one shared object handed out by
// reference, because the record cannot be copied.
const S& fresh() {
    static const S s;
    return s;
}
// Field 5 gives "t5\xE9". The last byte lies outside ASCII, so each text field also tests that
// such bytes survive.
std::string textValue(int n) {
    return "t" + std::to_string(n) + "\xE9";
}
std::string code(int n) {
    return "L" + std::to_string(n);
}

// Writes the bare position, which must fit in 16 bits. The lambda captures the member pointer, so
// one factory serves all members of this type.
Field i16(const char* name, int gate, std::int16_t S::*m) {
    return {name, gate, [](Fixture& f, int n) { f.i16(n); },
            [m](const S& s, bool present, int n, int) { EXPECT_EQ(s.*m, present ? n : fresh().*m); }};
}
// The offset keeps these values apart from the 16-bit ones: field 20 holds 1020.
// TooFewUValueRowsBecomeTheTwelveDefaultRows relies on the same formula.
Field i32(const char* name, int gate, std::int32_t S::*m) {
    return {name, gate, [](Fixture& f, int n) { f.i32(1000 + n); },
            [m](const S& s, bool present, int n, int) { EXPECT_EQ(s.*m, present ? 1000 + n : fresh().*m); }};
}
// A quarter is exact in binary, so equality can be tested without tolerance, and the fraction
// would be lost if the value passed through an integer.
Field f64(const char* name, int gate, double S::*m) {
    return {name, gate, [](Fixture& f, int n) { f.f64(n + 0.25); },
            [m](const S& s, bool present, int n, int) { EXPECT_EQ(s.*m, present ? n + 0.25 : fresh().*m); }};
}
// An integer in files up to `lastInt`, a float after.
Field intOrF64(const char* name, int gate, int lastInt, double S::*m) {
    // The two forms also differ in size, four bytes against eight, so a wrong choice shifts all
    // that follows. With gate 5 and lastInt 32 the field is absent up to version 5, an integer n
    // from 6 to 32, and n + 0.25 from 33.
    return {name, gate, [lastInt](Fixture& f, int n) { f.v <= lastInt ? f.i32(n) : f.f64(n + 0.25); },
            [m, lastInt](const S& s, bool present, int n, int v) {
                EXPECT_EQ(s.*m, !present ? fresh().*m : v <= lastInt ? double(n) : n + 0.25);
            }};
}
Field text(const char* name, int gate, std::string S::*m) {
    return {
        name, gate, [](Fixture& f, int n) { f.text(textValue(n)); },
        [m](const S& s, bool present, int n, int) { EXPECT_EQ(s.*m, present ? textValue(n) : fresh().*m); }};
}
Field list(const char* name, int gate, S::MaterialList S::*m) {
    return {name, gate,
            [](Fixture& f, int n) {
                // The list holds a single line whose code carries the field number, for example
                // "L27". That tells apart the many lists of the same type, which would otherwise
                // look alike if two were read in the wrong order.
                f.oneEntry("COrderMaterialObject");
                f.line(code(n));
            },
            [m](const S& s, bool present, int n, int) {
                const COrderMaterialObject* line = (s.*m).Lookup("1");
                EXPECT_EQ((s.*m).size(), present ? 1u : 0u);
                if (present && line) {
                    EXPECT_EQ(line->m_strCode, code(n));
                }
            }};
}
Field questions(const char* name, platform::StringMap S::*m) {
    // The gate is fixed at 0, which is why the check can ignore its present argument. Both the key
    // and the answer contain the field number, so the three question maps cannot be mistaken for
    // one another.
    return {name, 0,
            [](Fixture& f, int n) {
                f.count(1);
                f.text("Q" + std::to_string(n));
                f.text(textValue(n));
            },
            [m](const S& s, bool, int n, int) {
                EXPECT_EQ((s.*m).size(), 1u);
                const std::string* answer = (s.*m).Lookup("Q" + std::to_string(n));
                EXPECT_TRUE(answer && *answer == textValue(n));
            }};
}
// The key of the first entry of a map of nested records, with what it holds.
template <class T, class Emit, class Get>
Field recordMap(const char* name, int gate, platform::RecordMap<T> S::*m, const char* className, Emit body,
                Get value) {
    // The body writes the nested record's fields right after the tag and must put textValue(n)
    // into the one text that the getter returns. It receives the fixture so that it can apply the
    // nested record's own version gates.
    return {name, gate,
            [className, body](Fixture& f, int n) {
                f.oneEntry(className);
                body(f, n);
            },
            [m, value](const S& s, bool present, int n, int) {
                EXPECT_EQ((s.*m).size(), present ? 1u : 0u);
                if (present && (s.*m).Lookup("1")) {
                    EXPECT_EQ(value(*(s.*m).Lookup("1")), textValue(n));
                }
            }};
}

Field displayName() {
    // Not in the file, or stored as "-": the name stands in.
    return {"m_strDisplayName", 89, [](Fixture& f, int n) { f.text(f.displayName.value_or(textValue(n))); },
            [](const S& s, bool present, int n, int) {
                // The fallback is the name loaded into this same record, "t5\xE9" from field 5,
                // and not the "-" of a new record. This check does not know about the displayName
                // override, so it suits fixtures that leave that unset.
                EXPECT_EQ(s.m_strDisplayName, present ? textValue(n) : s.m_strSystemName);
            }};
}

// Each row has its own number as UFrame and in its picture name, so misplaced rows can be
// recognised. The class name is spelled out for the first row at most; the following rows use the
// short back reference.
Field uvalueRows() {
    return {"m_oUValueList", 0,
            [](Fixture& f, int) {
                f.count(f.uvalueRows);
                for (int i = 1; i <= f.uvalueRows; ++i) {
                    f.text(std::to_string(i));
                    f.object("CUValueObject");
                    f.f64(i);                                            // UFrame
                    f.f64(0.5);                                          // ULineage
                    f.text("");                                          // spare
                    f.text(std::string(records::kJunctionCodes[i - 1])); // condition
                    if (f.v > 90) {
                        f.text("G7");         // glass code
                        f.text("G7 - Float"); // glass
                    }
                    f.text("Sys3-UV" + std::to_string(i) + ".bmp"); // picture
                }
            },
            [](const S& s, bool, int, int v) {
                // ASSERT leaves just this lambda, which must therefore return void. Checking the
                // last row is telling enough: it comes out right only if the rows before it were
                // read with the correct length.
                ASSERT_EQ(s.m_oUValueList.size(), 12u);
                const CUValueObject* last = s.m_oUValueList.Lookup("12");
                ASSERT_NE(last, nullptr);
                EXPECT_EQ(last->m_dUFrame, 12.0);
                EXPECT_EQ(last->m_strCondition, "FMRC");
                EXPECT_EQ(last->m_strGlassCode, v > 90 ? "G7" : "Default");
                EXPECT_EQ(last->m_strPicture, "Sys3-UV12.bmp");
            }};
}

// #m turns the member into its own name, so the name in the table and the member that is checked
// cannot drift apart.
#define I16(gate, m) i16(#m, gate, &S::m)
#define I32(gate, m) i32(#m, gate, &S::m)
#define F64(gate, m) f64(#m, gate, &S::m)
#define INTF(gate, lastInt, m) intOrF64(#m, gate, lastInt, &S::m)
#define TEXT(gate, m) text(#m, gate, &S::m)
#define LIST(gate, m) list(#m, gate, &S::m)

// The record's fields in file order.
const std::vector<Field>& systemFields() {
    // The archive has no field names, so an entry in the wrong place shifts everything after it. A
    // new field goes where the record reads it; later positions then move up by one, which does no
    // harm because writing and checking both count through this table.
    static const std::vector<Field> fields = {
        // clang-format off
        // identity
        I16(48, m_nDefault), I16(0, m_nFixType), I16(0, m_nCasementType), I16(0, m_nSystemType),
        TEXT(0, m_strSystemName), displayName(), TEXT(0, m_strNotes), TEXT(0, m_strColour),
        TEXT(5, m_strCategory), TEXT(5, m_strCategory2), TEXT(28, m_strPicture), TEXT(37, m_strOuterCategory),
        TEXT(37, m_strOuterIcon), TEXT(37, m_strVentCategory), TEXT(37, m_strVentIcon),
        TEXT(37, m_strTransomeCategory), TEXT(37, m_strTransomeIcon), TEXT(37, m_strMullionCategory),
        TEXT(37, m_strMullionIcon),
        // outer
        F64(0, m_dOuterLabour), TEXT(0, m_strDefFixedGlass), I32(0, m_nOuterWidthThk),
        I32(0, m_nOuterHeightThk), I32(0, m_nInLenWCtr_OutPage), I32(0, m_nInPieceWCtr_OutPage),
        I32(0, m_nInLenHCtr_OutPage), LIST(0, m_oInLenWList_OutPage), LIST(0, m_oInPieceWList_OutPage),
        LIST(0, m_oInLenHList_OutPage),
        // vent, then its dummy-vent pieces
        F64(0, m_dVentLabour), F64(0, m_dDummyVentLabour), TEXT(0, m_strDefVentGlass),
        INTF(0, 31, m_dVentOverlap), I32(0, m_nVentWidthThk), I32(0, m_nVentHeightThk),
        I32(0, m_nInLenWCtr_VntPage), I32(0, m_nInPieceWCtr_VntPage), I32(0, m_nInLenHCtr_VntPage),
        LIST(0, m_oInLenWList_VntPage), LIST(0, m_oInPieceWList_VntPage), LIST(0, m_oInLenHList_VntPage),
        I32(64, m_nDummyInPieceWCtr_VntPage), LIST(64, m_oDummyInPieceWList_VntPage),
        // rebate changer on fixed glass
        F64(0, m_dRCLabour), INTF(0, 31, m_dRCOverlap), I32(0, m_nRCWidthThk), I32(0, m_nRCHeightThk),
        I32(20, m_nDefaultSelection), I32(0, m_nInLenWCtr_RCPage), I32(0, m_nInPieceWCtr_RCPage),
        I32(0, m_nInLenHCtr_RCPage), LIST(0, m_oInLenWList_RCPage), LIST(0, m_oInPieceWList_RCPage),
        LIST(0, m_oInLenHList_RCPage),
        // rebate changer on vent
        F64(25, m_dVntRCLabour), INTF(25, 32, m_dVntRCOverlap), I32(25, m_nVntRCWidthThk),
        I32(25, m_nVntRCHeightThk), I32(25, m_nVntRCSpare), I32(25, m_nInLenWCtr_VntRCPage),
        I32(25, m_nInPieceWCtr_VntRCPage), I32(25, m_nInLenHCtr_VntRCPage), LIST(25, m_oInLenWList_VntRCPage),
        LIST(25, m_oInPieceWList_VntRCPage), LIST(25, m_oInLenHList_VntRCPage),
        // rebate changer on a Z transom
        F64(79, m_dZTRCLabour), F64(79, m_dZTRCOverlap), F64(81, m_dZTRCInsert), I32(79, m_nZTRCTopWidthThk),
        I32(80, m_nZTRCBtmWidthThk), I32(79, m_nZTRCHeightThk), I32(79, m_nZTRCSpare),
        I32(79, m_nInLenWTopCtr_ZTRCPage), I32(80, m_nInLenWBtmCtr_ZTRCPage),
        I32(79, m_nInPieceWCtr_ZTRCPage), I32(79, m_nInLenHCtr_ZTRCPage), LIST(79, m_oInLenWTopList_ZTRCPage),
        LIST(80, m_oInLenWBtmList_ZTRCPage), LIST(79, m_oInPieceWList_ZTRCPage),
        LIST(79, m_oInLenHList_ZTRCPage),
        // pivot transfer
        F64(0, m_dPTLabour), I32(0, m_nPTOverlap), I32(15, m_nPTHingeThk), I32(0, m_nPTWidthThk),
        I32(0, m_nPTHeightThk), I32(0, m_nInLenWCtr_PTPage), I32(0, m_nInPieceWCtr_PTPage),
        I32(0, m_nInLenHCtr_PTPage), LIST(0, m_oInLenWList_PTPage), LIST(0, m_oInPieceWList_PTPage),
        LIST(0, m_oInLenHList_PTPage),
        // vent bead
        F64(0, m_dBdLabour), I32(0, m_nBdInsertHeight), I32(0, m_nBdInsertWidth), I32(0, m_nBdWidthThk),
        I32(0, m_nBdHeightThk), I32(0, m_nInLenWCtr_BdPage), I32(0, m_nInPieceWCtr_BdPage),
        I32(0, m_nInLenHCtr_BdPage), LIST(0, m_oInLenWList_BdPage), LIST(0, m_oInPieceWList_BdPage),
        LIST(0, m_oInLenHList_BdPage),
        // fixed-glass bead
        F64(0, m_dFGBdLabour), I32(0, m_nFGBdInsertHeight), I32(0, m_nFGBdInsertWidth),
        I32(0, m_nFGBdWidthThk), I32(0, m_nFGBdHeightThk), I32(0, m_nInLenWCtr_FGBdPage),
        I32(0, m_nInPieceWCtr_FGBdPage), I32(0, m_nInLenHCtr_FGBdPage), LIST(0, m_oInLenWList_FGBdPage),
        LIST(0, m_oInPieceWList_FGBdPage), LIST(0, m_oInLenHList_FGBdPage),
        // Z-transom bead: the normal-transom width group between the counters and the lists
        F64(79, m_dZTFGBdLabour), I32(79, m_nZTFGBdInsertHeight), I32(79, m_nZTFGBdInsertWidth),
        I32(79, m_nZTFGBdWidthThk), I32(79, m_nZTFGBdHeightThk), I32(79, m_nInLenWCtr_ZTFGBdPage),
        I32(79, m_nInPieceWCtr_ZTFGBdPage), I32(79, m_nInLenHCtr_ZTFGBdPage), I32(82, m_nZTFGBdNTWidthThk),
        I32(82, m_nInLenWNTCtr_ZTFGBdPage), LIST(82, m_oInLenWNTList_ZTFGBdPage),
        LIST(79, m_oInLenWList_ZTFGBdPage), LIST(79, m_oInPieceWList_ZTFGBdPage),
        LIST(79, m_oInLenHList_ZTFGBdPage),
        // mullion
        F64(0, m_dMulLabour), INTF(0, 33, m_dMulThk), INTF(5, 32, m_dMulMitreInsert),
        INTF(14, 32, m_dMulDummyInsert), I32(0, m_nInLenCtr_MulPage), I32(0, m_nInPieceCtr_MulPage),
        LIST(0, m_oInLenList_MulPage), LIST(0, m_oInPieceList_MulPage),
        // transome
        F64(0, m_dTrnLabour), INTF(0, 33, m_dTrnThk), INTF(5, 32, m_dTrnMitreInsert),
        INTF(14, 32, m_dTrnDummyInsert), I32(0, m_nInLenCtr_TrnPage), I32(0, m_nInPieceCtr_TrnPage),
        LIST(0, m_oInLenList_TrnPage), LIST(0, m_oInPieceList_TrnPage),
        // special transome
        F64(36, m_dSpTrnLabour), F64(36, m_dSpTrnThk), F64(36, m_dSpTrnMitreInsert),
        F64(36, m_dSpTrnDummyInsert), F64(36, m_dSpTrnVentOverlapAdj), I32(36, m_nInLenCtr_SpTrnPage),
        I32(36, m_nInPieceCtr_SpTrnPage), LIST(36, m_oInLenList_SpTrnPage),
        LIST(36, m_oInPieceList_SpTrnPage),
        // Z transome
        F64(79, m_dZTTrnLabour), F64(79, m_dZTTrnThk), F64(79, m_dZTTrnMitreInsert),
        F64(79, m_dZTTrnDummyInsert), F64(79, m_dZTTrnFGInsertAdj), I32(79, m_nInLenCtr_ZTTrnPage),
        I32(79, m_nInPieceCtr_ZTTrnPage), LIST(79, m_oInLenList_ZTTrnPage),
        LIST(79, m_oInPieceList_ZTTrnPage),
        // cill
        F64(0, m_dCillLabour), I32(0, m_nInLenCtr_CilPage), I32(0, m_nInPieceCtr_CilPage),
        LIST(0, m_oInLenList_CilPage), LIST(0, m_oInPieceList_CilPage),
        // door
        F64(0, m_dDoorLabour), I32(6, m_nDoorGlassAdjAboveTrn), I32(0, m_nDoorOuterThk),
        I32(0, m_nDoorTrnThk), I32(0, m_nDoorBtmThk), I32(0, m_nInLenOCtr_DRPage),
        I32(0, m_nInLenTCtr_DRPage), I32(0, m_nInLenBCtr_DRPage), I32(75, m_nInLenLRCtr_DRPage),
        LIST(0, m_oInLenOList_DRPage), LIST(0, m_oInLenTList_DRPage), LIST(0, m_oInLenBList_DRPage),
        LIST(75, m_oInLenLRList_DRPage),
        // glass deductions
        F64(0, m_dFixedGlassHeightDed), F64(0, m_dFixedGlassWidthDed), F64(11, m_dVentGlassHeightDed),
        F64(11, m_dVentGlassWidthDed), F64(11, m_dRCGlassHeightDed), F64(11, m_dRCGlassWidthDed),
        F64(79, m_dZTGlassHeightDed), F64(79, m_dZTGlassWidthDed),
        // order options
        I32(65, m_nAllowDummy), I32(79, m_nAllowZTransome), F64(67, m_dLipWidth), F64(67, m_dLipHeight),
        // U-value rows and key
        I32(0, m_nUValueCtr), uvalueRows(), TEXT(24, m_strKey),
        // questions
        TEXT(0, m_strVORuleAnswers), questions("m_oVentQuestions", &S::m_oVentQuestions),
        questions("m_oOuterQuestions", &S::m_oOuterQuestions),
        questions("m_oGenQuestions", &S::m_oGenQuestions),
        // clang-format on
        I32(0, m_nInPieceQuestCtr),
        I32(0, m_nInLenQuestCtr),
        recordMap(
            "m_oInPieceQuestList_MatQuestPage", 0, &S::m_oInPieceQuestList_MatQuestPage, "CMatInPieceQObject",
            [](Fixture& f, int n) {
                // The question is the one value checked by name. The other values matter in the
                // byte comparison at version 91, where they must be written back unchanged.
                f.text(textValue(n)); // question
                f.text("A,B");        // answers
                f.i16(1);             // required
                f.i32(2);             // quantity
            },
            [](const CMatInPieceQObject& q) { return q.m_strQuestion; }),
        recordMap(
            "m_oInLenQuestList_MatQuestPage", 0, &S::m_oInLenQuestList_MatQuestPage, "CMatInLenQObject",
            [](Fixture& f, int n) {
                f.text(textValue(n)); // question
                f.text("");           // answers
                for (int flag = 0; flag < 5; ++flag)
                    f.i16(0); // required, top, bottom, left, right
                f.i32(0);     // size
                f.i32(0);     // quantity
                // Same limit as in the nested gate test: nested records follow the version of the
                // file that contains them and have none of their own.
                if (f.v > 50)
                    f.f64(0.0); // adjustment
            },
            [](const CMatInLenQObject& q) { return q.m_strQuestion; }),
        // attachment rules
        I32(0, m_nMatRuleCtr),
        recordMap(
            "m_oMatRuleList_MatRPage", 0, &S::m_oMatRuleList_MatRPage, "CMatRuleObject",
            [](Fixture& f, int n) {
                f.text(textValue(n)); // main material
                // The two gates open in reverse of file order. Versions 78 to 86 have just the
                // four integers, 16 bytes; from 87 the available flag stands in front of them.
                if (f.v > 86)
                    f.i32(1); // available
                if (f.v > 77)
                    for (int i = 0; i < 4; ++i)
                        f.i32(0); // thresholds and spares
                f.i32(0);         // last in length
                f.i32(0);         // last in pieces
                // An empty map is its 16-bit zero count and nothing else, so these two take four
                // bytes and use up no class or object index.
                f.count(0);       // in length
                f.count(0);       // in pieces
            },
            [](const CMatRuleObject& r) { return r.m_strName; }),
        // report rows
        I32(2, m_nReportCtr),
        recordMap(
            "m_oReportList", 2, &S::m_oReportList, "CReportObject",
            [](Fixture& f, int n) {
                f.text(textValue(n)); // component
                f.text("Y");          // work order
                f.text("N");          // cutting order
                // It must be a real answer here: an empty filter would be stored as "N", and the
                // re-stored bytes would no longer equal the input.
                if (f.v > 21)
                    f.text("N"); // quotation filter
            },
            [](const CReportObject& r) { return r.m_strComponent; }),
    };
    return fields;
}

// The fixture is taken by value, so the caller's settings stay as they were and its byte buffer
// does not grow. Options such as uvalueRows have to be set before the call.
std::vector<std::uint8_t> systemBytes(Fixture f) {
    int n = 0;
    for (const Field& field : systemFields()) {
        // Counted before the gate is tested, so absent fields use up a number as well and a field
        // has the same value in all versions.
        ++n;
        if (f.v > field.gate)
            field.write(f, n);
    }
    return f.bytes;
}

// Positions start at 1, as in systemBytes(). An unknown name gives -1, which makes an expected
// value of 999 in the row test, and so a failure rather than a silent match.
int fieldNumber(const std::string& name) {
    int n = 0;
    for (const Field& field : systemFields()) {
        ++n;
        if (field.name == name)
            return n;
    }
    return -1;
}

// Must number and gate the fields exactly as systemBytes() does, since the expected values are
// rebuilt from the position instead of being passed along.
void expectFieldsOf(const S& s, int v) {
    int n = 0;
    for (const Field& field : systemFields()) {
        ++n;
        SCOPED_TRACE(field.name);
        field.check(s, v > field.gate, n, v);
    }
}

TEST(ShopfrontSystemLayout, CurrentVersionReadsEveryFieldAndWritesTheSameBytes) {
    // 91 lies above the highest gate in the table, 89, and above the limit of 90 for the nested
    // glass texts, so nothing is left out.
    const std::vector<std::uint8_t> bytes = systemBytes(Fixture(91));
    S s;
    recordtest::load(bytes, s, systemVersion(91));
    expectFieldsOf(s, 91);
    // Covers what the field checks pass over, such as the filler in nested records and the
    // writer's order and class indices.
    EXPECT_EQ(recordtest::store(s), bytes);
}

// Every gate at its threshold and one above, and every int-or-float field at
// its last integer version and one above.
TEST(ShopfrontSystemLayout, OlderFilesKeepDefaultsForLaterFields) {
    // 1 is the oldest form tested. 31, 32 and 33 are the last integer versions used by the INTF
    // entries, and 34 is one above the highest. The set merges the many fields that share a gate.
    std::set<int> versions = {1, 31, 32, 33, 34};
    for (const Field& f : systemFields())
        if (f.gate > 0)
            versions.insert({f.gate, f.gate + 1});
    for (int v : versions) {
        SCOPED_TRACE("version " + std::to_string(v));
        // A new record for each version, as values left from an earlier load would pass for
        // defaults or hide them.
        S s;
        recordtest::load(systemBytes(Fixture(v)), s, systemVersion(v));
        expectFieldsOf(s, v);
    }
}

// The defaults are pinned here as literals. The test of older files takes its expected defaults
// from a new record, so it would not notice if one of them changed.
TEST(ShopfrontSystemLayout, NewSystemDefaults) {
    const S s;
    EXPECT_EQ(s.m_nDefault, 1);
    EXPECT_EQ(s.m_strSystemName, "-");
    EXPECT_EQ(s.m_strDisplayName, "-");
    EXPECT_EQ(s.m_nAllowDummy, 1);
    EXPECT_EQ(s.m_nAllowZTransome, 0);
    EXPECT_EQ(s.m_nDefaultSelection, 0);
}

TEST(ShopfrontSystemFixUps, TooFewUValueRowsBecomeTheTwelveDefaultRows) {
    // 0 and 11 lie below the limit, 12 meets it. With 11 rows the ones read are discarded, not
    // topped up: row 1 ends with UFrame 0.0, although the file gave it 1.0.
    for (int rows : {0, 11, 12}) {
        SCOPED_TRACE(rows);
        Fixture f(91);
        f.uvalueRows = rows;
        S s;
        recordtest::load(systemBytes(f), s, systemVersion(91));
        ASSERT_EQ(s.m_oUValueList.size(), 12u);
        for (int i = 1; i <= 12; ++i) {
            // Taken by position, not by key, so that the order of the rows is tested too. The
            // pointer is borrowed; the list keeps ownership.
            const CUValueObject* row = s.m_oUValueList.at(static_cast<std::size_t>(i - 1)).value.get();
            EXPECT_EQ(s.m_oUValueList.at(static_cast<std::size_t>(i - 1)).key, std::to_string(i));
            EXPECT_EQ(row->m_strCondition, records::kJunctionCodes[static_cast<std::size_t>(i - 1)]);
            // Rows read from the file keep their figures and glass; new rows are blank defaults.
            EXPECT_EQ(row->m_dUFrame, rows == 12 ? double(i) : 0.0);
            EXPECT_EQ(row->m_strGlassCode, rows == 12 ? "G7" : "Default");
            EXPECT_EQ(row->m_strPicture, rows == 12 ? "Sys3-UV" + std::to_string(i) + ".bmp" : "");
        }
        // The counter read from the file is replaced only when the rows are.
        EXPECT_EQ(s.m_nUValueCtr, rows == 12 ? 1000 + fieldNumber("m_nUValueCtr") : 12);
    }
}

TEST(ShopfrontSystemFixUps, DisplayNameDashReadsAsTheName) {
    // A missing stored value means no override. At version 89 the display name is not written at
    // all, which is the other way to end up with the system name.
    struct Case {
        int version;
        std::optional<std::string> stored;
        bool becomesName;
    };
    for (const Case& c : {Case{91, "-", true}, Case{91, "Shown", false}, Case{89, std::nullopt, true}}) {
        SCOPED_TRACE(c.version);
        Fixture f(c.version);
        f.displayName = c.stored;
        S s;
        recordtest::load(systemBytes(f), s, systemVersion(c.version));
        // Without this check the next one could pass on an unresolved dash, with both names still
        // "-".
        EXPECT_NE(s.m_strSystemName, "-");
        EXPECT_EQ(s.m_strDisplayName, c.becomesName ? s.m_strSystemName : "Shown");
    }
}

// ---- copying a system ---------------------------------------------------------

void writeFile(const std::string& path, const std::string& content) {
    // The stream is a temporary and closes at the end of the statement, so the content is on disk
    // before the next line runs.
    std::ofstream(path, std::ios::binary) << content;
}
std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, which fails the comparison with any
    // picture content used below.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShopfrontSystemCopy, DeepCopyUnderTheNewKeyWithItsPicture) {
    S source;
    recordtest::load(systemBytes(Fixture(91)), source, systemVersion(91));
    source.m_strPicture = "SysPic3.bmp";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // File names are appended directly below, so the slash has to be part of the folder.
    const std::string folder = dir.path().toStdString() + "/";
    // Copied from Windows: the file's letter case differs from the stored name.
    writeFile(folder + "SYSPIC3.BMP", "picture of 3");
    writeFile(folder + "SysPic7.bmp", "stale");

    // Where file names are case-sensitive, no file is called SysPic3.bmp, so the picture is found
    // only by ignoring case. The target SysPic7.bmp already exists and has to be overwritten, not
    // kept.
    S copy(source, "7", folder);
    EXPECT_EQ(copy.m_strPicture, "SysPic7.bmp");
    EXPECT_EQ(readFile(folder + "SysPic7.bmp"), "picture of 3");
    EXPECT_EQ(readFile(folder + "SYSPIC3.BMP"), "picture of 3");
    // The new key goes into the picture name alone; m_strKey still holds the source's text.
    EXPECT_EQ(copy.m_strKey, source.m_strKey);

    // Every value and list came across: apart from the picture name, the copy
    // writes the same bytes.
    copy.m_strPicture = source.m_strPicture;
    EXPECT_EQ(recordtest::store(copy), recordtest::store(source));

    // Deep: changing the copy's nested records leaves the source alone.
    auto* outer = copy.m_oInLenWList_OutPage.Lookup("1");
    auto* doorSide = copy.m_oInLenLRList_DRPage.Lookup("1");
    auto* uvalue = copy.m_oUValueList.Lookup("1");
    auto* rule = copy.m_oMatRuleList_MatRPage.Lookup("1");
    auto* question = copy.m_oInLenQuestList_MatQuestPage.Lookup("1");
    auto* report = copy.m_oReportList.Lookup("1");
    // Stops the test before any of these pointers is dereferenced if an entry did not come across.
    ASSERT_TRUE(outer && doorSide && uvalue && rule && question && report);
    outer->m_strCode = "X";
    doorSide->m_nThickness = 99;
    uvalue->m_dUFrame = 9.0;
    rule->m_strName = "X";
    question->m_strQuestion = "X";
    report->m_strWorkOrder = "N";
    copy.m_oGenQuestions.RemoveAll();
    // The expected state is loaded again from the same bytes, because the source cannot be copied
    // beforehand. The picture name was changed after loading, so it is set here as well.
    S again;
    recordtest::load(systemBytes(Fixture(91)), again, systemVersion(91));
    again.m_strPicture = source.m_strPicture;
    EXPECT_EQ(recordtest::store(source), recordtest::store(again));
}

TEST(ShopfrontSystemCopy, MissingPictureOrUnsafeKeyCopiesNoFile) {
    S source;
    source.m_strPicture = "SysPic3.bmp";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The picture folder sits one level down so that the directory above it can be inspected for
    // files that landed outside.
    const std::string folder = dir.path().toStdString() + "/pics/";
    std::filesystem::create_directory(folder);

    // The copy is renamed even though there is no file to bring along.
    S noPicture(source, "4", folder);
    EXPECT_EQ(noPicture.m_strPicture, "SysPic4.bmp");
    EXPECT_FALSE(std::filesystem::exists(folder + "SysPic4.bmp"));

    // A key that would climb out of the picture folder stays inside it.
    writeFile(folder + "SysPic3.bmp", "3");
    S climbing(source, "/../../x", folder);
    // The source picture now exists, so there is something to copy. The directory above must still
    // hold just the pics folder; directory iteration leaves out the . and .. entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);
    // Two entries are the source picture and the file added by this copy, so the picture is still
    // copied, under a name that stays in the folder.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

} // namespace
