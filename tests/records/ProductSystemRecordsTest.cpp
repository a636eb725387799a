/*
 * Checks how five product-system records are loaded, stored and copied, by comparing them with
 * archive bytes built by hand. A builder per product walks the file layout for a given version
 * through a Bytes writer and shared block functions, and matching expect functions check the
 * members read from those blocks. Layout tests load version-91 bytes and store them again, gate
 * tests load the same builder's output at a threshold and one version above it, and copy tests
 * change a copy and then store the source again. A builder block and its expect function derive
 * their values from the same numbers, so they must be changed together. The last test sends a
 * record through a map and a class registry.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/archive/ClassRegistry.h"
#include "records/CDoorSystemObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CVerSldrSystemObject.h"
#include "records/RecordRegistry.h"
#include "records/RecordTestUtil.h"
#include "records/RegisterProductSystemRecords.h"

namespace {

using testsupport::toHex;
using MaterialList = platform::RecordMap<COrderMaterialObject>;

// The browser copies the four newer products only through the key-and-folder
// constructor, which renames the picture; a plain copy would keep the old
// name. The door has no picture field and is copied plainly.
static_assert(!std::is_copy_constructible_v<CFoldingDoorSystemObject>);
static_assert(!std::is_copy_constructible_v<CPatioSystemObject>);
static_assert(!std::is_copy_constructible_v<CSecGlzSystemObject>);
static_assert(!std::is_copy_constructible_v<CVerSldrSystemObject>);
static_assert(std::is_copy_constructible_v<CDoorSystemObject>);

// Only the first number varies, and it must equal the version the bytes were built for. With a
// different number the reader would look for fields the builder left out, or skip ones it wrote.
platform::LoadedVersions systemVersion(int v) {
    return platform::LoadedVersions{v, 11, 33};
}

// ---- archive bytes written out by hand ------------------------------------------
//
// Numbers little-endian, short texts with a one-byte length, map counts in
// 16 bits, object tags as the class library writes them (a class met first:
// FF FF, schema 1, 16-bit name length, name; met before: 0x8000 | its index;
// classes and objects share one index counter from 1). Nested records are
// written in the form of the version being built.
class Bytes {
public:
    // The version is fixed for the life of the writer because the block functions read `v` to
    // decide which fields exist. One Bytes object therefore builds exactly one file; a second
    // version needs a second object.
    explicit Bytes(int version) : v(version) {}

    const int v;
    std::vector<std::uint8_t> out;

    // Callers group the hex digits with spaces and bars, one group per field, so a byte string can
    // be read against the comment beside it.
    void raw(const char* hexText) { testsupport::appendBytes(out, testsupport::hex(hexText)); }
    // The cast keeps the low 16 bits, which lets callers pass tags as plain ints: 0xFFFF comes out
    // as FF FF and 0x8001 as 01 80.
    void i16(int x) { testsupport::appendI16(out, static_cast<std::int16_t>(x)); }
    void i32(int x) { testsupport::appendI32(out, x); }
    void f64(double x) { testsupport::appendF64(out, x); }
    void text(const std::string& s) { testsupport::appendText(out, s); }
    // Integers in files up to `lastInt`, floats after.
    void intOrF64(double x, int lastInt) { v <= lastInt ? i32(static_cast<int>(x)) : f64(x); }

    // Writes only the tag; the caller must follow it with the object's own fields. In a new file
    // the first "COrderMaterialObject" writes FF FF, 1, the length 20 and the name, the class
    // takes index 1 and the object index 2. The next line of that class writes 0x8001 and takes
    // index 3, so a class met after that gets index 4.
    void object(const std::string& className) {
        auto it = m_classes.find(className);
        if (it == m_classes.end()) {
            i16(0xFFFF);
            i16(1);
            i16(static_cast<int>(className.size()));
            out.insert(out.end(), className.begin(), className.end());
            // The class must take its number before the object does. With the two swapped, each
            // later reference to the class would point at an object instead.
            m_classes.emplace(className, m_next++);
        } else {
            // The top bit marks a reference to a known class and leaves 15 bits for the index. The
            // records built here hold far fewer objects than that.
            i16(static_cast<int>(0x8000 | it->second));
        }
        ++m_next; // the object's own index
    }
    // One map entry without its record: key first, then the tag, in the order the map reads them.
    // The fields of the record come next, written by the caller.
    void entry(const std::string& key, const std::string& className) {
        text(key);
        object(className);
    }

    // A material line with only its code set.
    void line(const std::string& code) {
        i32(0); // thickness
        i32(0); // quantity or length
        text(code);
        text(""); // description
        text(""); // picture
        text(""); // category
        // The version decides the size of a line. For the code "K" it takes 13 bytes at version 18
        // (two integers, a two-byte code, three empty texts) and 30 at version 91, once unit,
        // price and the two later integers are added. A wrong bound here shifts the rest of the
        // file.
        if (v > 18) {
            text(""); // unit
            f64(0.0); // price
        }
        if (v > 27)
            i32(0); // extra-material flag
        if (v > 30)
            i32(0); // length adjustment
    }
    // A material list holding one line under "1".
    void list(const std::string& code) {
        // The count is 1 and the key is "1" because codeOf and touchLine look the line up under
        // that key.
        i16(1);
        entry("1", "COrderMaterialObject");
        line(code);
    }
    // Entries go out in the order given, which is why this takes a vector of pairs. A round trip
    // compares bytes, so the entries must be listed in the order in which the record's map writes
    // them back. An empty vector still writes its count of 0.
    void stringMap(const std::vector<std::pair<std::string, std::string>>& entries) {
        i16(static_cast<int>(entries.size()));
        for (const auto& [k, value] : entries) {
            text(k);
            text(value);
        }
    }

private:
    // Class name to the index the class took when it was first written. Together with `m_next` it
    // lasts for the whole file, so a class named in one block is only referred to in the next.
    std::map<std::string, std::uint32_t> m_classes;
    std::uint32_t m_next = 1;
};

// ---- shared blocks ---------------------------------------------------------------
// Each block is filled with values that differ from block to block, so a
// block read into the wrong member shows.

std::string codeOf(const MaterialList& list) {
    // Returns the code only for a list with exactly one line, stored under "1". An empty list
    // gives "<0 lines>" and a single line under another key "<1 lines>", so a wrong list fails the
    // comparison with a readable text instead of a null pointer.
    const COrderMaterialObject* m = list.Lookup("1");
    return list.size() == 1 && m ? m->m_strCode : "<" + std::to_string(list.size()) + " lines>";
}

// Default flag 0 (a new system has 1), notes, name, display name.
void head(Bytes& b, bool defaultFlagIsGated) {
    // The folding door and the door pass true and have the flag from version 49 on; the other
    // three products write it at every version. A wrong argument moves everything after it by two
    // bytes.
    if (!defaultFlagIsGated || b.v > 48)
        b.raw("00 00");
    // 0xE9 is a single byte outside ASCII. Turned into UTF-8 on the way it would become two, and
    // both the length byte and the comparison would show it.
    b.raw("02 4E E9 | 03 41 6C 75"); // notes "N\xE9", name "Alu"
    if (b.v > 89)
        b.raw("05 41 6C 75 20 C9"); // display name "Alu \xC9"
}
// Fits files from version 90 on. Below that the bytes hold no display name and the record shows
// "Alu" in its place, which expectDisplayNameFallback covers.
template <class R> void expectHead(const R& r) {
    EXPECT_EQ(r.m_nDefault, 0);
    EXPECT_EQ(r.m_strNotes, "N\xE9");
    EXPECT_EQ(r.m_strSystemName, "Alu");
    EXPECT_EQ(r.m_strDisplayName, "Alu \xC9");
}

// Frame n: thicknesses 10n + 0.5, 10n + 1.5, 10n + 2.5 (whole numbers in the
// folding door); counters 10n + 3 .. 10n + 6; one line per list "F<n>WT",
// "F<n>WB", "F<n>P", "F<n>H".
void frame(Bytes& b, int n, bool wholeMm) {
    // With `wholeMm` the three values are integers at every version. Otherwise they are cut to
    // integers up to version 59: frame 2 writes 20, 21, 22 at version 59 and 20.5, 21.5, 22.5 at
    // version 60, and the field grows from four bytes to eight.
    for (int k = 0; k < 3; ++k)
        wholeMm ? b.i32(10 * n + k) : b.intOrF64(10 * n + k + 0.5, 59);
    for (int k = 3; k <= 6; ++k)
        b.i32(10 * n + k);
    const std::string f = "F" + std::to_string(n);
    // The order is part of the layout: top width, bottom width, pieces, height. Each list's code
    // carries the frame number and the list's letters, so "F2P" can only come from the piece list
    // of frame 2.
    for (const char* list : {"WT", "WB", "P", "H"})
        b.list(f + list);
}
// `fraction` is what should be left of the half millimetre: 0.5 where the file holds floats, 0 for
// the folding door and for files up to version 59. Halves are exact in binary, so plain equality
// is enough.
template <class G> void expectFrame(const G& g, int n, double fraction) {
    SCOPED_TRACE("frame " + std::to_string(n));
    EXPECT_EQ(g.m_TopWidthThk, 10 * n + fraction);
    EXPECT_EQ(g.m_BottomWidthThk, 10 * n + 1 + fraction);
    EXPECT_EQ(g.m_HeightThk, 10 * n + 2 + fraction);
    EXPECT_EQ(g.m_nInLenWTopCtr, 10 * n + 3);
    EXPECT_EQ(g.m_nInLenWBtmCtr, 10 * n + 4);
    EXPECT_EQ(g.m_nInPieceWCtr, 10 * n + 5);
    EXPECT_EQ(g.m_nInLenHCtr, 10 * n + 6);
    const std::string f = "F" + std::to_string(n);
    EXPECT_EQ(codeOf(g.m_oInLenWTopList), f + "WT");
    EXPECT_EQ(codeOf(g.m_oInLenWBtmList), f + "WB");
    EXPECT_EQ(codeOf(g.m_oInPieceWList), f + "P");
    EXPECT_EQ(codeOf(g.m_oInLenHList), f + "H");
}

// Section n: dimensions 10n + 0.25 .. 10n + 5.25, counters 10n + 6 and
// 10n + 7, lines "S<n>L" and "S<n>P".
void section(Bytes& b, int n) {
    // No version gate applies inside a section. Section 2 holds 20.25 to 25.25, counters 26 and
    // 27, and the lines "S2L" and "S2P". Numbers of neighbouring sections lie ten apart, so two
    // swapped sections differ in every field.
    for (int k = 0; k < 6; ++k)
        b.f64(10 * n + k + 0.25);
    b.i32(10 * n + 6);
    b.i32(10 * n + 7);
    b.list("S" + std::to_string(n) + "L");
    b.list("S" + std::to_string(n) + "P");
}
// `n` must be the number the builder gave the section, not its position in the file. The sliders
// number the section after L as 4 or 5 depending on the version.
void expectSection(const ProfileSection& s, int n) {
    SCOPED_TRACE("section " + std::to_string(n));
    EXPECT_EQ(s.m_dOverlap, 10 * n + 0.25);
    EXPECT_EQ(s.m_dGlassInsert, 10 * n + 1.25);
    EXPECT_EQ(s.m_dRailInsert, 10 * n + 2.25);
    EXPECT_EQ(s.m_dMRailInsert, 10 * n + 3.25);
    EXPECT_EQ(s.m_dBRailInsert, 10 * n + 4.25);
    EXPECT_EQ(s.m_dTotalWidthThk, 10 * n + 5.25);
    EXPECT_EQ(s.m_nInLenCtr, 10 * n + 6);
    EXPECT_EQ(s.m_nInPieceCtr, 10 * n + 7);
    EXPECT_EQ(codeOf(s.m_oInLenList), "S" + std::to_string(n) + "L");
    EXPECT_EQ(codeOf(s.m_oInPieceList), "S" + std::to_string(n) + "P");
}

// The floats are spelled out byte by byte, which pins their storage form without relying on f64.
// 22.5 is 0x4036800000000000 as an IEEE double and is written lowest byte first, ending in 36 40.
void rails(Bytes& b) {
    // top, bottom, mid rail thickness 22.5, 23.5, 24.5; mid rail from bottom
    // 450.5, from stile 12.25
    b.raw("00 00 00 00 00 80 36 40 | 00 00 00 00 00 80 37 40 | 00 00 00 00 00 80 38 40");
    b.raw("00 00 00 00 00 28 7C 40 | 00 00 00 00 00 80 28 40");
    b.raw("05 00 00 00 | 06 00 00 00 | 07 00 00 00"); // counters 5, 6, 7
    b.list("TR");
    b.list("BR");
    b.list("MR");
}
// The three thicknesses, three counters and three lists run top, bottom, mid in the file. Their
// values differ from one another, so a reader that swaps two rails fails here even when it writes
// them back in the same swapped order.
void expectRails(const RailGroup& r) {
    EXPECT_EQ(r.m_dTopRailThk, 22.5);
    EXPECT_EQ(r.m_dBottomRailThk, 23.5);
    EXPECT_EQ(r.m_dMidRailThk, 24.5);
    EXPECT_EQ(r.m_dMidRailFromBottom, 450.5);
    EXPECT_EQ(r.m_dMidRailFromStile, 12.25);
    EXPECT_EQ(r.m_nInLenTRCtr, 5);
    EXPECT_EQ(r.m_nInLenBRCtr, 6);
    EXPECT_EQ(r.m_nInLenMRCtr, 7);
    EXPECT_EQ(codeOf(r.m_oInLenTRList), "TR");
    EXPECT_EQ(codeOf(r.m_oInLenBRList), "BR");
    EXPECT_EQ(codeOf(r.m_oInLenMRList), "MR");
}

// Height comes before width for the insert on glass, but width before height for the totals. The
// values 3.5, 4.5, 20 and 25 are all different so that a mix-up of the two orders shows.
void beads(Bytes& b) {
    // insert on glass height 3.5, width 4.5; total width 20, height 25
    b.raw("00 00 00 00 00 00 0C 40 | 00 00 00 00 00 00 12 40 | 00 00 00 00 00 00 34 40 | 00 00 00 00 00 00 "
          "39 40");
    b.raw("08 00 00 00 | 09 00 00 00 | 0A 00 00 00"); // counters 8, 9, 10
    b.list("BW");
    b.list("BP");
    b.list("BH");
}
// The counters and lists run width, piece, height, unlike the floats before them: "BP" belongs to
// the pieces and sits between the two lengths.
void expectBeads(const BeadGroup& g) {
    EXPECT_EQ(g.m_dInsertOnGlassHeight, 3.5);
    EXPECT_EQ(g.m_dInsertOnGlassWidth, 4.5);
    EXPECT_EQ(g.m_dTotalWidthThk, 20.0);
    EXPECT_EQ(g.m_dTotalHeightThk, 25.0);
    EXPECT_EQ(g.m_nInLenWCtr, 8);
    EXPECT_EQ(g.m_nInPieceWCtr, 9);
    EXPECT_EQ(g.m_nInLenHCtr, 10);
    EXPECT_EQ(codeOf(g.m_oInLenWList), "BW");
    EXPECT_EQ(codeOf(g.m_oInPieceWList), "BP");
    EXPECT_EQ(codeOf(g.m_oInLenHList), "BH");
}

// Both counters come first, then both maps. The counters, 11 and 12, differ from the one entry
// each map holds, so a record that derived a counter from the size of its map would fail.
void questions(Bytes& b) {
    b.raw("0B 00 00 00 | 0C 00 00 00"); // counters 11, 12
    b.i16(1);
    b.entry("1", "CMatInPieceQObject");
    b.raw("07 48 61 6E 64 6C 65 3F | 05 48 31 2C 48 E9 | 01 00 | 02 00 00 00"); // "Handle?", "H1,H\xE9",
                                                                                // required, 2
    b.i16(1);
    b.entry("1", "CMatInLenQObject");
    // The flags after the two texts are 16-bit and mostly alternate between 1 and 0, while size
    // and quantity are 32-bit: DC 05 00 00 is 1500. Reading one flag with the wrong width would
    // garble both numbers.
    b.raw("05 43 69 6C 6C 3F | 02 43 31");          // "Cill?", "C1"
    b.raw("01 00 | 01 00 | 00 00 | 01 00 | 00 00"); // required, top, bottom, left, right
    b.raw("DC 05 00 00 | 03 00 00 00");             // size 1500, quantity 3
    // A float that ends the record from version 51 on. At version 50 the next block starts
    // directly after the quantity.
    if (b.v > 50)
        b.f64(2.5);
}
void expectQuestions(const MaterialQuestions& q) {
    EXPECT_EQ(q.m_nInPieceQuestCtr, 11);
    EXPECT_EQ(q.m_nInLenQuestCtr, 12);
    // A failed ASSERT leaves this function only, before the entry is dereferenced. The calling
    // test goes on and reports its other blocks.
    ASSERT_EQ(q.m_oInPieceQuestList.size(), 1u);
    ASSERT_EQ(q.m_oInLenQuestList.size(), 1u);
    const CMatInPieceQObject& pq = *q.m_oInPieceQuestList.Lookup("1");
    EXPECT_EQ(pq.m_strQuestion, "Handle?");
    EXPECT_EQ(pq.m_strAnswers, "H1,H\xE9");
    EXPECT_EQ(pq.m_nRequired, 1);
    EXPECT_EQ(pq.m_nQuantity, 2);
    const CMatInLenQObject& lq = *q.m_oInLenQuestList.Lookup("1");
    EXPECT_EQ(lq.m_strQuestion, "Cill?");
    EXPECT_EQ(lq.m_nLeft, 1);
    EXPECT_EQ(lq.m_nSize, 1500);
    EXPECT_EQ(lq.m_nQuantity, 3);
    EXPECT_EQ(lq.m_dAdjustment, 2.5);
}

// A rule list under `counter` holding one rule named `name` whose in-length
// list holds the line `name`.
void rules(Bytes& b, int counter, const std::string& name) {
    // The counter is stored apart from the number of rules, so 13 stands beside a single entry.
    // Callers give each rule list its own counter and name, which shows when two lists are read
    // into each other's place.
    b.i32(counter);
    b.i16(1);
    b.entry("1", "CMatRuleObject");
    b.text(name);
    // File order is not version order. This flag exists from version 87 and the sizes below it
    // from version 78, yet the flag stands first.
    if (b.v > 86)
        b.i32(0); // not available
    // Four integers: 0x0258 is 600 and 0x0384 is 900, each followed by a zero.
    if (b.v > 77)
        b.raw("58 02 00 00 | 00 00 00 00 | 84 03 00 00 | 00 00 00 00"); // above 600 x 900
    b.raw("01 00 00 00 | 00 00 00 00");                                 // last in-length 1, in-pieces 0
    // The in-length list has one line and the in-piece list none. The empty one still takes its
    // two count bytes, so both an occupied and an empty list are read in one rule.
    b.list(name);
    b.i16(0);
}
// Needs a file from version 78 on, since the width of 600 is not in older ones. The name is
// checked twice, as the rule's own name and as the code of its line.
void expectRules(const MaterialRuleList& r, int counter, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(r.m_nRuleCtr, counter);
    ASSERT_EQ(r.m_oRuleList.size(), 1u);
    const CMatRuleObject& rule = *r.m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_strName, name);
    EXPECT_EQ(rule.m_nAvailable, 0);
    EXPECT_EQ(rule.m_nWidth, 600);
    EXPECT_EQ(codeOf(rule.m_oInLenList), name);
    EXPECT_TRUE(rule.m_oInPcList.empty());
}

void report(Bytes& b) {
    b.i32(16);
    b.i16(1);
    b.entry("1", "CReportObject");
    b.raw("05 4F 75 74 65 72 | 01 59 | 01 4E"); // "Outer", work order Y, cutting order N
    // The last text of a row, present from version 22 on. Below that the row ends after the
    // cutting order.
    if (b.v > 21)
        b.raw("01 59"); // quotation filter Y
}
// The three one-letter answers run Y, N, Y, so the cutting order differs from both its neighbours
// and a shift by one text is noticed.
void expectReport(const ReportRows& r) {
    EXPECT_EQ(r.m_nReportCtr, 16);
    ASSERT_EQ(r.m_oReportList.size(), 1u);
    const CReportObject& row = *r.m_oReportList.Lookup("1");
    EXPECT_EQ(row.m_strComponent, "Outer");
    EXPECT_EQ(row.m_strWorkOrder, "Y");
    EXPECT_EQ(row.m_strCuttingOrder, "N");
    EXPECT_EQ(row.m_strQuotationFilter, "Y");
}

// The callers hold the version gate because it differs: the patio door and horizontal slider have
// this block from version 61, the vertical slider from version 62.
void voRules(Bytes& b) {
    b.text("LR1"); // length rules to apply
    b.stringMap({{"Vent?", "R1, R2"}});
    b.stringMap({{"Outer?", "R3"}});
}

// What a fixture may vary: the picture names a copy changes.
struct Variant {
    std::string picture;
    // False stands for a copy that dropped its style picture names. The map is then written with a
    // count of 0, not left out, because its presence depends on the version alone.
    bool stylePictures = true;
};

// Catches fields that are read but not written, or written in another order or width. Two fields
// of the same type swapped in both directions would still give equal bytes, which is why the tests
// check the members afterwards. The bytes must be in the current form, as no version is passed
// here.
template <class T> void expectRoundTrip(const std::vector<std::uint8_t>& bytes, T& record) {
    recordtest::load(bytes, record);
    const std::vector<std::uint8_t> stored = recordtest::store(record);
    EXPECT_EQ(stored, bytes) << "written: " << toHex(stored);
}

// ---- folding door ------------------------------------------------------------------

std::vector<std::uint8_t> foldingDoorBytes(int v, Variant var = {"FDSysPic3.bmp"}) {
    // The statements below follow the file layout, not the versions: texts present from version 79
    // come before overlaps that every version has. A new field belongs at the place where the
    // record reads it, or everything behind it is misread.
    Bytes b(v);
    head(b, true);
    if (v > 78) { // opening, threshold, roller
        b.text("Open In");
        b.text("Low Threshold Type 1");
        b.text("Top / Bottom Roller");
    }
    // top overlap 12.5, bottom overlap 0.75, spares 1, 2, 3
    b.raw("00 00 00 00 00 00 29 40 | 00 00 00 00 00 00 E8 3F");
    b.raw("00 00 00 00 00 00 F0 3F | 00 00 00 00 00 00 00 40 | 00 00 00 00 00 00 08 40");
    b.raw("02 73 31 | 02 73 32"); // spare texts "s1", "s2"
    if (v > 41)
        b.f64(4.5); // glass insert
    if (v > 42)
        b.text("s3"); // spare text
    // The inner gate splits this block. At version 45 the panel glass follows the fifth labour
    // directly; at version 46 three more floats, 24 bytes, stand between them.
    if (v > 44) {
        for (double labour : {10.0, 11.0, 12.0, 13.0, 14.0}) // outer, panel, SL, DL, ML
            b.f64(labour);
        if (v > 45)
            for (double labour : {15.0, 16.0, 17.0}) // L, E, cill
                b.f64(labour);
        b.text("G4 - Float"); // panel glass
    }
    if (v > 83)
        b.text("SLR"); // style-length rule category
    if (v > 49)
        b.text("Square"); // outer cutting
    if (v > 51)
        b.text(var.picture); // "FDSysPic<key>.bmp"
    // Present from version 47, so versions 47 to 49 have these adjustments without the cutting and
    // picture texts above them.
    if (v > 46) {
        b.f64(-1.5); // height cut adjustments
        b.f64(2.25);
    }
    frame(b, 1, true);            // outer frame, whole millimetres
    // All eleven sections exist in every version and have no count in front, so the reader depends
    // on their order alone.
    for (int n = 1; n <= 11; ++n) // H, F, R, E, L, MS, ML, DS, DL, SS, SL
        section(b, n);
    rails(b);
    beads(b);
    questions(b);
    // The three rule lists have the same form and differ in counter and name. Files up to version
    // 43 hold only the first, those up to version 77 the first two.
    rules(b, 13, "ATT");
    if (v > 43)
        rules(b, 14, "STY");
    if (v > 77)
        rules(b, 15, "SLN");
    report(b);
    // One gate covers both maps. The enabled map keeps its two entries in either variant, because
    // only the picture names may be dropped by a copy.
    if (v > 76) {
        if (var.stylePictures)
            b.stringMap({{"1-FD", "Alu_1-FD.bmp"}, {"2-FD", "Alu_2-FD.bmp"}});
        else
            b.stringMap({});
        b.stringMap({{"1-FD", "Yes"}, {"2-FD", "No"}});
    }
    return b.out;
}

// The round trip goes first and reports without stopping, so when it fails the member checks below
// still tell which field is wrong.
TEST(ProductSystemLayout, FoldingDoor) {
    CFoldingDoorSystemObject s;
    expectRoundTrip(foldingDoorBytes(91), s);
    expectHead(s);
    EXPECT_EQ(s.m_strOpenInOut, "Open In");
    EXPECT_EQ(s.m_strThreshold, "Low Threshold Type 1");
    EXPECT_EQ(s.m_strRoller, "Top / Bottom Roller");
    EXPECT_EQ(s.m_dTopOverlap, 12.5);
    EXPECT_EQ(s.m_dBottomOverlap, 0.75);
    EXPECT_EQ(s.m_dSpare1, 1.0);
    EXPECT_EQ(s.m_dSpare3, 3.0);
    EXPECT_EQ(s.m_strSpare1, "s1");
    EXPECT_EQ(s.m_strSpare2, "s2");
    EXPECT_EQ(s.m_dGlassInsert, 4.5);
    EXPECT_EQ(s.m_strSpare3, "s3");
    EXPECT_EQ(s.m_dOuterLabour, 10.0);
    EXPECT_EQ(s.m_dPanelLabour, 11.0);
    EXPECT_EQ(s.m_dSLLabour, 12.0);
    EXPECT_EQ(s.m_dDLLabour, 13.0);
    EXPECT_EQ(s.m_dMLLabour, 14.0);
    EXPECT_EQ(s.m_dLLabour, 15.0);
    EXPECT_EQ(s.m_dELabour, 16.0);
    EXPECT_EQ(s.m_dCillLabour, 17.0);
    EXPECT_EQ(s.m_strPanelGlass, "G4 - Float");
    EXPECT_EQ(s.m_strStyleLenRuleCategory, "SLR");
    EXPECT_EQ(s.m_strOuterCutting, "Square");
    EXPECT_EQ(s.m_strPicture, "FDSysPic3.bmp");
    EXPECT_EQ(s.m_dHeightCutTopAdj, -1.5);
    EXPECT_EQ(s.m_dHeightCutBtmAdj, 2.25);
    expectFrame(s.m_oFDoorOutSysPage, 1, 0);
    // Pointers in file order, so that entry n - 1 is the section written with number n. Exchanging
    // two of them here would hide a reader that exchanges the same two.
    const ProfileSection* sections[] = {
        &s.m_oFDoorHLenSysPage,  &s.m_oFDoorFLenSysPage,  &s.m_oFDoorRLenSysPage,  &s.m_oFDoorELenSysPage,
        &s.m_oFDoorLLenSysPage,  &s.m_oFDoorMSLenSysPage, &s.m_oFDoorMLLenSysPage, &s.m_oFDoorDSLenSysPage,
        &s.m_oFDoorDLLenSysPage, &s.m_oFDoorSSLenSysPage, &s.m_oFDoorSLLenSysPage};
    for (int n = 1; n <= 11; ++n)
        expectSection(*sections[n - 1], n);
    expectRails(s.m_oFDoorRailSysPage);
    expectBeads(s.m_oFDoorBeadSysPage);
    expectQuestions(s.m_oFDoorMatQuestSysPage);
    expectRules(s.m_oFDoorAttchRulesSysPage, 13, "ATT");
    expectRules(s.m_oFDoorStyleRulesSysPage, 14, "STY");
    expectRules(s.m_oFDoorStyleLenRulesSysPage, 15, "SLN");
    expectReport(s.m_oFDoorReportSysPage);
    ASSERT_EQ(s.m_oStylePictureMap.size(), 2u);
    EXPECT_EQ(*s.m_oStylePictureMap.Lookup("2-FD"), "Alu_2-FD.bmp");
    ASSERT_EQ(s.m_oStyleEnabledMap.size(), 2u);
    EXPECT_EQ(*s.m_oStyleEnabledMap.Lookup("2-FD"), "No");
}

// ---- patio door and horizontal slider ----------------------------------------------

std::vector<std::uint8_t> sliderBytes(int v, bool patio, Variant var) {
    // Shared by the patio door and the horizontal slider. `patio` adds two things, the dummy panel
    // block and the length adjustment; the rest, thresholds included, is the same for both
    // products.
    Bytes b(v);
    head(b, false);
    // top overlap 12.5, bottom overlap 0.75, spares 1, 2, 3
    b.raw("00 00 00 00 00 00 29 40 | 00 00 00 00 00 00 E8 3F");
    b.raw("00 00 00 00 00 00 F0 3F | 00 00 00 00 00 00 00 40 | 00 00 00 00 00 00 08 40");
    b.raw("02 73 31 | 02 73 32");                                    // spare texts "s1", "s2"
    b.f64(4.5);                                                      // glass insert
    b.text("WOD");                                                   // work-order display material
    for (double labour : {10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0}) // outer, panel, I, I2, ML, L, cill
        b.f64(labour);
    b.text("G4 - Float"); // panel glass
    if (v > 58)
        b.text("GR1");   // glass rule
    b.text("Mitre");     // outer cutting
    b.text(var.picture); // "PSysPic<key>.bmp" or "SGSysPic<key>.bmp"
    b.f64(-1.5);         // height cut adjustments
    b.f64(2.25);
    frame(b, 1, false); // outer frame
    section(b, 1);      // I
    section(b, 2);      // I2
    section(b, 3);      // L
    // The R section sits between L and MS from version 67 on. MS and ML keep the numbers 5 and 6
    // in older files too, so at version 66 section 3 is followed by section 5 and a reader that
    // expects R there takes the wrong values.
    if (v > 66)
        section(b, 4); // R
    section(b, 5);     // MS
    section(b, 6);     // ML
    rails(b);
    beads(b);
    // Both conditions are needed: the horizontal slider goes from the beads straight to the
    // questions at every version. 0x11 and 0x12 are the counters 17 and 18.
    if (patio && v > 70) {
        b.f64(33.5);                        // dummy panel total thickness
        b.raw("11 00 00 00 | 12 00 00 00"); // counters 17, 18
        b.list("DL");
        b.list("DP");
    }
    questions(b);
    rules(b, 13, "ATT");
    rules(b, 14, "STY");
    // A lone text between two blocks, for the patio door from version 86 on. It comes before the
    // length rules although those are present from version 61.
    if (patio && v > 85)
        b.text("LA1"); // length adjustment to apply
    if (v > 60)
        voRules(b);
    // The two style maps have separate gates here, unlike in the folding door. Versions 63 to 68
    // hold picture names but no enabled map.
    if (v > 62) {
        if (var.stylePictures)
            b.stringMap({{"1-P", "Alu_1-P.bmp"}});
        else
            b.stringMap({});
    }
    if (v > 68)
        b.stringMap({{"1-P", "No"}});
    report(b);
    return b.out;
}
// Gives the builder the two-parameter form that expectGates and expectPictureCopy take as a
// function pointer. The default argument works in direct calls only; a call through the pointer
// has to pass a Variant.
std::vector<std::uint8_t> patioBytes(int v, Variant var = {"PSysPic3.bmp"}) {
    return sliderBytes(v, true, var);
}
std::vector<std::uint8_t> secGlzBytes(int v, Variant var = {"SGSysPic3.bmp"}) {
    return sliderBytes(v, false, var);
}

// Works for both sliders because these members have the same names in the two records. The pages
// are named after the product and are checked in each test. It expects the display name from the
// file, so the record must come from version 90 or later.
template <class R> void expectSliderCommon(const R& s) {
    expectHead(s);
    EXPECT_EQ(s.m_dTopOverlap, 12.5);
    EXPECT_EQ(s.m_dBottomOverlap, 0.75);
    EXPECT_EQ(s.m_dSpare2, 2.0);
    EXPECT_EQ(s.m_strSpare2, "s2");
    EXPECT_EQ(s.m_dGlassInsert, 4.5);
    EXPECT_EQ(s.m_strWODispMaterial, "WOD");
    EXPECT_EQ(s.m_dOuterLabour, 10.0);
    EXPECT_EQ(s.m_dPanelLabour, 11.0);
    EXPECT_EQ(s.m_dILabour, 12.0);
    EXPECT_EQ(s.m_dI2Labour, 13.0);
    EXPECT_EQ(s.m_dMLLabour, 14.0);
    EXPECT_EQ(s.m_dLLabour, 15.0);
    EXPECT_EQ(s.m_dCillLabour, 16.0);
    EXPECT_EQ(s.m_strPanelGlass, "G4 - Float");
    EXPECT_EQ(s.m_strGlassRule, "GR1");
    EXPECT_EQ(s.m_strOuterCutting, "Mitre");
    EXPECT_EQ(s.m_dHeightCutTopAdj, -1.5);
    EXPECT_EQ(s.m_dHeightCutBtmAdj, 2.25);
    EXPECT_EQ(s.m_strLenRulesToApply, "LR1");
    EXPECT_EQ(*s.m_oVentQuestions.Lookup("Vent?"), "R1, R2");
    EXPECT_EQ(*s.m_oOuterQuestions.Lookup("Outer?"), "R3");
    EXPECT_EQ(*s.m_oStylePictureMap.Lookup("1-P"), "Alu_1-P.bmp");
    EXPECT_EQ(*s.m_oStyleEnabledMap.Lookup("1-P"), "No");
}

// Sections 1 to 6 are all present at version 91, so the R section is checked here as number 4. The
// dummy panel's fields are members of the record itself rather than of a page.
TEST(ProductSystemLayout, PatioDoor) {
    CPatioSystemObject s;
    expectRoundTrip(patioBytes(91), s);
    expectSliderCommon(s);
    EXPECT_EQ(s.m_strPicture, "PSysPic3.bmp");
    expectFrame(s.m_oPatioOutSysPage, 1, 0.5);
    expectSection(s.m_oPatioILenSysPage, 1);
    expectSection(s.m_oPatioI2LenSysPage, 2);
    expectSection(s.m_oPatioLLenSysPage, 3);
    expectSection(s.m_oPatioRLenSysPage, 4);
    expectSection(s.m_oPatioMSLenSysPage, 5);
    expectSection(s.m_oPatioMLLenSysPage, 6);
    expectRails(s.m_oPatioRailSysPage);
    expectBeads(s.m_oPatioBeadSysPage);
    EXPECT_EQ(s.m_dDPanelTotalThk, 33.5);
    EXPECT_EQ(s.m_nInLenCtr_PatioDPanelSysPage, 17);
    EXPECT_EQ(s.m_nInPieceCtr_PatioDPanelSysPage, 18);
    EXPECT_EQ(codeOf(s.m_oInLenList_PatioDPanelSysPage), "DL");
    EXPECT_EQ(codeOf(s.m_oInPieceList_PatioDPanelSysPage), "DP");
    expectQuestions(s.m_oPatioMatQuestSysPage);
    expectRules(s.m_oPatioAttchRulesSysPage, 13, "ATT");
    expectRules(s.m_oPatioStyleRulesSysPage, 14, "STY");
    EXPECT_EQ(s.m_strLenAdjToApply, "LA1");
    expectReport(s.m_oPatioReportSysPage);
}

// Uses the patio door's builder without the two patio parts. The round trip therefore also fails
// if this record writes a dummy panel or a length adjustment.
TEST(ProductSystemLayout, HorizontalSlider) {
    CSecGlzSystemObject s;
    expectRoundTrip(secGlzBytes(91), s);
    expectSliderCommon(s);
    EXPECT_EQ(s.m_strPicture, "SGSysPic3.bmp");
    expectFrame(s.m_oSecGlzOutSysPage, 1, 0.5);
    expectSection(s.m_oSecGlzILenSysPage, 1);
    expectSection(s.m_oSecGlzI2LenSysPage, 2);
    expectSection(s.m_oSecGlzLLenSysPage, 3);
    expectSection(s.m_oSecGlzRLenSysPage, 4);
    expectSection(s.m_oSecGlzMSLenSysPage, 5);
    expectSection(s.m_oSecGlzMLLenSysPage, 6);
    expectRails(s.m_oSecGlzRailSysPage);
    expectBeads(s.m_oSecGlzBeadSysPage);
    expectQuestions(s.m_oSecGlzMatQuestSysPage);
    expectRules(s.m_oSecGlzAttchRulesSysPage, 13, "ATT");
    expectRules(s.m_oSecGlzStyleRulesSysPage, 14, "STY");
    expectReport(s.m_oSecGlzReportSysPage);
}

// ---- vertical slider -------------------------------------------------------------------

std::vector<std::uint8_t> verSldrBytes(int v, Variant var = {"VSSysPic3.bmp"}) {
    Bytes b(v);
    head(b, false);
    // Eight floats with no gate: 1.5 to 4.5 belong to the top vent and 5.5 to 8.5 to the bottom
    // vent, each in the order top, bottom, left, right.
    for (int k = 1; k <= 8; ++k) // top vent top, bottom, left, right; bottom vent the same
        b.f64(k + 0.5);
    // Four floats and a text enter together at version 73. Up to version 72 the spare texts follow
    // the eighth overlap directly.
    if (v > 72) {
        b.raw("00 00 00 00 00 00 29 40 | 00 00 00 00 00 00 F8 3F"); // top vent weight 12.5 kg, balance 1.5
        b.raw("00 00 00 00 00 00 2D 40 | 00 00 00 00 00 00 04 40"); // bottom vent weight 14.5 kg, balance 2.5
        b.text("BAL");                                              // balance rule
    }
    b.raw("02 73 31 | 02 73 32");                // spare texts "s1", "s2"
    // Four unrelated values in one loop, because in the file they are just consecutive floats.
    // This product has three labours where the patio door has seven.
    for (double value : {4.5, 10.0, 11.0, 12.0}) // glass insert, outer, panel and cill labour
        b.f64(value);
    b.text("G4 - Float"); // panel glass
    if (v > 58)
        b.text("GR1");   // glass rule
    b.text("Mitre");     // outer cutting
    b.text(var.picture); // "VSSysPic<key>.bmp"
    b.f64(-1.5);         // height cut adjustments
    b.f64(2.25);
    // Three frames of the same form, told apart by number alone: the outer frame starts at 10.5,
    // the top vent at 20.5, the bottom vent at 30.5. All three switch from integers to floats
    // after version 59.
    frame(b, 1, false); // outer
    frame(b, 2, false); // top vent
    frame(b, 3, false); // bottom vent
    beads(b);
    questions(b);
    rules(b, 13, "ATT");
    rules(b, 14, "STY");
    if (v > 61)
        voRules(b);
    // A fixed name that does not depend on `var`, so a copy is expected to keep it while the
    // system picture is renamed.
    if (v > 63)
        b.text("Alu_WOPic.bmp"); // work-order picture
    report(b);
    return b.out;
}

// The frames are checked with 1, 2 and 3 for outer, top vent and bottom vent, which proves that
// the three equal-looking blocks reach the right members.
TEST(ProductSystemLayout, VerticalSlider) {
    CVerSldrSystemObject s;
    expectRoundTrip(verSldrBytes(91), s);
    expectHead(s);
    EXPECT_EQ(s.m_dTVTopOverlap, 1.5);
    EXPECT_EQ(s.m_dTVBottomOverlap, 2.5);
    EXPECT_EQ(s.m_dTVLeftOverlap, 3.5);
    EXPECT_EQ(s.m_dTVRightOverlap, 4.5);
    EXPECT_EQ(s.m_dBVTopOverlap, 5.5);
    EXPECT_EQ(s.m_dBVRightOverlap, 8.5);
    EXPECT_EQ(s.m_dTVAccWeight, 12.5);
    EXPECT_EQ(s.m_dTVBalanceAdj, 1.5);
    EXPECT_EQ(s.m_dBVAccWeight, 14.5);
    EXPECT_EQ(s.m_dBVBalanceAdj, 2.5);
    EXPECT_EQ(s.m_strBalanceRule, "BAL");
    EXPECT_EQ(s.m_strSpare1, "s1");
    EXPECT_EQ(s.m_dGlassInsert, 4.5);
    EXPECT_EQ(s.m_dOuterLabour, 10.0);
    EXPECT_EQ(s.m_dPanelLabour, 11.0);
    EXPECT_EQ(s.m_dCillLabour, 12.0);
    EXPECT_EQ(s.m_strPanelGlass, "G4 - Float");
    EXPECT_EQ(s.m_strGlassRule, "GR1");
    EXPECT_EQ(s.m_strOuterCutting, "Mitre");
    EXPECT_EQ(s.m_strPicture, "VSSysPic3.bmp");
    EXPECT_EQ(s.m_dHeightCutBtmAdj, 2.25);
    expectFrame(s.m_oVerSldrOutSysPage, 1, 0.5);
    expectFrame(s.m_oVerSldrTVSysPage, 2, 0.5);
    expectFrame(s.m_oVerSldrBVSysPage, 3, 0.5);
    expectBeads(s.m_oVerSldrBeadSysPage);
    expectQuestions(s.m_oVerSldrMatQuestSysPage);
    expectRules(s.m_oVerSldrAttchRulesSysPage, 13, "ATT");
    expectRules(s.m_oVerSldrStyleRulesSysPage, 14, "STY");
    EXPECT_EQ(s.m_strLenRulesToApply, "LR1");
    EXPECT_EQ(*s.m_oOuterQuestions.Lookup("Outer?"), "R3");
    EXPECT_EQ(s.m_strWOPicture, "Alu_WOPic.bmp");
    expectReport(s.m_oVerSldrReportSysPage);
}

// ---- door ----------------------------------------------------------------------------

// A low threshold "LT1" with one material line "K", in this version's form.
void lowThreshold(Bytes& b) {
    b.raw("03 4C 54 31 | 01 4B");                               // type "LT1", codes "K"
    b.raw("00 00 00 00 00 00 40 40 | 00 00 00 00 00 00 F8 3F"); // thickness 32, frame adjustment 1.5
    b.raw("00 00 00 00 00 00 E8 3F");                           // overlap 0.75
    // Present from version 88 but placed before the counter and list, which exist from version 40.
    if (b.v > 87)
        b.raw("00 00 00 00 00 00 0A 40"); // mid rail adjustment from stile 3.25
    // The door holds low thresholds from version 39 on, and this part of them starts at 40.
    // Version 39 is thus the one version whose file has a low threshold without a counter and
    // list.
    if (b.v > 39) {
        b.i32(1);
        b.list("K");
    }
}

// The door stores no picture name; `Variant` is taken for the common test helpers.
std::vector<std::uint8_t> doorBytes(int v, Variant = {}) {
    Bytes b(v);
    head(b, true);
    b.raw("01 00");               // anti finger trap
    // Each value is its position plus 0.25, so the first is 1.25. The gated float after the loop
    // carries on the series with 18.25, which lets the test check all eighteen in one loop.
    for (int k = 1; k <= 17; ++k) // the seventeen adjustments and deductions: 1.25 .. 17.25
        b.f64(k + 0.25);
    if (v > 29)
        b.f64(18.25); // mid rail adjustment
    // Whole numbers in 32 bits, where the other products store their labours as floats: 0x64 to
    // 0x67 are 100 to 103.
    if (v > 7) {
        b.raw("64 00 00 00 | 65 00 00 00 | 66 00 00 00 | 67 00 00 00"); // labours 100..103
        b.text("G6 - Laminated");                                       // door glass
    }
    if (v > 8)
        b.raw("15 00 00 00 | 16 00 00 00 | 17 00 00 00 | 18 00 00 00"); // overlaps 21..24
    // The gates from here on do not rise with the position. A version 12 file goes from the
    // overlap 24 straight to 26, 27 and 28, because the value 25 needs version 24.
    if (v > 23)
        b.i32(25); // low-threshold bottom overlap
    if (v > 9)
        b.i32(26); // lock and strike stile overlap
    if (v > 10) {
        b.i32(27); // glass insert on width, on height
        b.i32(28);
    }
    if (v > 22)
        b.text("Std, Heavy"); // categories
    if (v > 26)
        b.text("Double"); // door leaves
    if (v > 47)
        b.text("Open Out"); // opening
    if (v > 54)
        b.text("sp"); // spare text
    // rails, stiles, bead and drip: three thicknesses, three counters, three
    // lists; bars: two of each
    const char* groups[][3] = {
        {"TR", "BR", "MR"}, {"HS", "LS", "SS"}, {"HB", "VB", nullptr}, {"BD", "DP", "FJ"}};
    // Runs on through all groups without a restart: rails take 30 to 35, stiles 36 to 41, bars 42
    // to 45, and bead, drip and finger jam 46 to 51. The test relies on this unbroken series of 22
    // integers.
    int value = 30;
    for (const auto& group : groups) {
        // A null third name marks the bars, which have two members. They write four integers and
        // two lists where the other groups write six and three.
        const int n = group[2] ? 3 : 2;
        for (int k = 0; k < 2 * n; ++k)
            b.i32(value++);
        for (int k = 0; k < n; ++k)
            b.list(group[k]);
    }
    b.stringMap({{"Handle?", "Lever,Knob"}}); // general questions
    b.text("DLR");                            // door-length rules to apply
    b.stringMap({{"Frame?", "R1, R2"}});      // door-length rule questions
    questions(b);
    rules(b, 13, "ATT");
    // Questions and attachment rules are in the file at every version, while the report, glass
    // material and low thresholds join at its end from versions 4, 14 and 39.
    if (v > 3)
        report(b);
    if (v > 13) {
        b.i32(19);
        b.list("GL"); // glass additional material
    }
    if (v > 38) {
        b.i32(20);
        b.i16(1);
        b.entry("1", "CMatLowThresholdQObject");
        lowThreshold(b);
    }
    return b.out;
}

TEST(ProductSystemLayout, Door) {
    CDoorSystemObject s;
    expectRoundTrip(doorBytes(91), s);
    expectHead(s);
    EXPECT_EQ(s.m_nAntiFingerTrap, 1);
    // In file order, so entry k - 1 must hold k + 0.25. The last pointer is the gated mid rail
    // adjustment, present in the version-91 bytes used here.
    const double* deductions[] = {
        &s.m_dAntiFingerTrapJamAdj,    &s.m_dBeadHeightAdj,        &s.m_dBeadWidthAdj,
        &s.m_dTopGlassHeightDed,       &s.m_dBottomGlassHeightDed, &s.m_dFullGlassHeightDed,
        &s.m_dHBarCuttingAdj,          &s.m_dVBarCuttingAdj,       &s.m_dHingeLockStileDed,
        &s.m_dMidRailFromBottom,       &s.m_dMidRailFromStileDed,  &s.m_dSingleDoorGlassWidthDed,
        &s.m_dDoubleDoorGlassWidthDed, &s.m_dSingleDoorRailDed,    &s.m_dDoubleDoorRailDed,
        &s.m_dSingleDoorDripDed,       &s.m_dDoubleDoorDripDed,    &s.m_dMidRailAdj};
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(*deductions[k - 1], k + 0.25) << k;
    EXPECT_EQ(s.m_nSingleDoorLabour, 100);
    EXPECT_EQ(s.m_nSingleDoorMidRailLabour, 101);
    EXPECT_EQ(s.m_nDoubleDoorLabour, 102);
    EXPECT_EQ(s.m_nDoubleDoorMidRailLabour, 103);
    EXPECT_EQ(s.m_strDoorGlass, "G6 - Laminated");
    EXPECT_EQ(s.m_nTopOverlap, 21);
    EXPECT_EQ(s.m_nBottomOverlap, 22);
    EXPECT_EQ(s.m_nLeftOverlap, 23);
    EXPECT_EQ(s.m_nRightOverlap, 24);
    EXPECT_EQ(s.m_nLTBottomOverlap, 25);
    EXPECT_EQ(s.m_nLockStrikeStileOverlap, 26);
    EXPECT_EQ(s.m_nGlassInsertOnWidth, 27);
    EXPECT_EQ(s.m_nGlassInsertOnHeight, 28);
    EXPECT_EQ(s.m_strCategory, "Std, Heavy");
    EXPECT_EQ(s.m_strDoorType, "Double");
    EXPECT_EQ(s.m_strOpening, "Open Out");
    EXPECT_EQ(s.m_strSpare, "sp");
    // In the order doorBytes writes them: within a group the thicknesses first, then the counters.
    // Entry k must hold 30 + k, so the first bar thickness, entry 12, is 42.
    const std::int32_t* whole[] = {&s.m_nTopRailThk,
                                   &s.m_nBottomRailThk,
                                   &s.m_nMidRailThk,
                                   &s.m_nInLenTRCtr_DoorRailPage,
                                   &s.m_nInLenBRCtr_DoorRailPage,
                                   &s.m_nInLenMRCtr_DoorRailPage,
                                   &s.m_nHingeStileThk,
                                   &s.m_nLockStileThk,
                                   &s.m_nStrikeStileThk,
                                   &s.m_nInLenHSCtr_DoorStlPage,
                                   &s.m_nInLenLSCtr_DoorStlPage,
                                   &s.m_nInLenSSCtr_DoorStlPage,
                                   &s.m_nHBarThk,
                                   &s.m_nVBarThk,
                                   &s.m_nInLenHBCtr_DoorBarPage,
                                   &s.m_nInLenVBCtr_DoorBarPage,
                                   &s.m_nBeadThk,
                                   &s.m_nDripThk,
                                   &s.m_nAntiFingerJamThk,
                                   &s.m_nInLenBDCtr_DoorBdDpPage,
                                   &s.m_nInLenDPCtr_DoorBdDpPage,
                                   &s.m_nInLenFJCtr_DoorBdDpPage};
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(*whole[k], 30 + k) << k;
    EXPECT_EQ(codeOf(s.m_oInLenTRList_DoorRailPage), "TR");
    EXPECT_EQ(codeOf(s.m_oInLenBRList_DoorRailPage), "BR");
    EXPECT_EQ(codeOf(s.m_oInLenMRList_DoorRailPage), "MR");
    EXPECT_EQ(codeOf(s.m_oInLenHSList_DoorStlPage), "HS");
    EXPECT_EQ(codeOf(s.m_oInLenLSList_DoorStlPage), "LS");
    EXPECT_EQ(codeOf(s.m_oInLenSSList_DoorStlPage), "SS");
    EXPECT_EQ(codeOf(s.m_oInLenHBList_DoorBarPage), "HB");
    EXPECT_EQ(codeOf(s.m_oInLenVBList_DoorBarPage), "VB");
    EXPECT_EQ(codeOf(s.m_oInLenBDList_DoorBdDpPage), "BD");
    EXPECT_EQ(codeOf(s.m_oInLenDPList_DoorBdDpPage), "DP");
    EXPECT_EQ(codeOf(s.m_oInLenFJList_DoorBdDpPage), "FJ");
    EXPECT_EQ(*s.m_oGenQuestions.Lookup("Handle?"), "Lever,Knob");
    EXPECT_EQ(s.m_strDoorLenRulesToApply, "DLR");
    EXPECT_EQ(*s.m_oDoorLenRuleQuestions.Lookup("Frame?"), "R1, R2");
    expectQuestions(s.m_oDoorMatQuestPage);
    expectRules(s.m_oDoorMatRPage, 13, "ATT");
    expectReport(s.m_oDoorReportPage);
    EXPECT_EQ(s.m_nInPieceCtr_DoorGlPage, 19);
    EXPECT_EQ(codeOf(s.m_oInPieceList_DoorGlPage), "GL");
    EXPECT_EQ(s.m_nLowThresholdCtr, 20);
    ASSERT_EQ(s.m_oLowThresholdList.size(), 1u);
    // The low threshold mixes a nested record with a nested list of its own. Reading "K" from that
    // list shows that the class tags still match at the very end of the file.
    const CMatLowThresholdQObject& lt = *s.m_oLowThresholdList.Lookup("1");
    EXPECT_EQ(lt.m_strType, "LT1");
    EXPECT_EQ(lt.m_dThickness, 32.0);
    EXPECT_EQ(lt.m_dMidRailAdjFromStile, 3.25);
    EXPECT_EQ(codeOf(lt.m_oMaterialList), "K");
}

// ---- gates ---------------------------------------------------------------------------

// Something a gate governs, shown as text: at the gate's threshold it must
// read as in a new record, one above as in the full current file.
template <class R> struct GateCase {
    // The member's name, which the failure trace prints so that one row of a long table can be
    // found.
    const char* what;
    // The last version whose files lack the member; files with a higher version have it.
    int threshold;
    // Turns the member into text, so members of different types can share one table and be
    // compared in the same way.
    std::function<std::string(const R&)> show;
};

// Seventeen significant digits are enough to keep any two different doubles apart. Types without a
// stream operator need an overload of their own, and overload resolution prefers that to this
// template.
template <class T> std::string show(const T& value) {
    std::ostringstream os;
    os.precision(17);
    os << value;
    return os.str();
}
std::string show(const MaterialList& list) {
    return codeOf(list);
}
// Only the number of entries is shown, which is enough to tell a filled map from one that was not
// read.
std::string show(const platform::StringMap& map) {
    return show(map.size());
}
// Counter and number of rules together, such as "14/1" for the style rules of the fixtures.
std::string show(const MaterialRuleList& rules) {
    return show(rules.m_nRuleCtr) + "/" + show(rules.m_oRuleList.size());
}
std::string show(const ReportRows& rows) {
    return show(rows.m_nReportCtr) + "/" + show(rows.m_oReportList.size());
}
// One float from the start of the section and one list from behind its numbers, "40.25/S4L" for
// the R section of the sliders. The whole section lies behind one gate, so these two stand for the
// rest.
std::string show(const ProfileSection& s) {
    return show(s.m_dOverlap) + "/" + codeOf(s.m_oInLenList);
}

// Builds one table row, and `#member` supplies the name for the trace, so name and member cannot
// drift apart. The member's type must have a `show` overload or a stream operator.
#define GATE(R, threshold, member)                                                                           \
    GateCase<R> {                                                                                            \
#member, threshold, [](const R& r) { return show(r.member); }                                        \
    }

// Loads each member's file twice, at the threshold and one above. For the folding door's default
// flag with threshold 48, the version 48 file lacks the flag and the record must show a new
// system's 1; the version 49 file has it and must give the stored 0. The builder uses the same
// thresholds, so a row has to change whenever its builder gate does.
template <class R>
void expectGates(const std::vector<GateCase<R>>& cases, std::vector<std::uint8_t> (*build)(int, Variant),
                 const Variant& variant) {
    R full;
    recordtest::load(build(91, variant), full);
    const R fresh;
    for (const GateCase<R>& c : cases) {
        SCOPED_TRACE(c.what);
        // If both values were equal, the loads below would pass wherever the gate is. Being fatal,
        // this also ends the table, so later rows are not run until the fixture is corrected.
        ASSERT_NE(c.show(full), c.show(fresh)) << "the fixture must hold a value a new record does not";
        // A new record is loaded for each version. Reusing one could leave a value from the
        // previous load that hides a missing default.
        for (int v : {c.threshold, c.threshold + 1}) {
            R r;
            recordtest::load(build(v, variant), r, systemVersion(v));
            EXPECT_EQ(c.show(r), c.show(v > c.threshold ? full : fresh)) << "version " << v;
        }
    }
}

using FD = CFoldingDoorSystemObject;
// Where several members share a gate, the table picks some of them, such as the first and fifth
// labour and the panel glass behind 44. The display name has no row, because below version 90 it
// takes the system name and not a new record's value.
TEST(ProductSystemGates, FoldingDoor) {
    expectGates<FD>({GATE(FD, 48, m_nDefault), GATE(FD, 78, m_strOpenInOut), GATE(FD, 78, m_strRoller),
                     GATE(FD, 41, m_dGlassInsert), GATE(FD, 42, m_strSpare3), GATE(FD, 44, m_dOuterLabour),
                     GATE(FD, 44, m_dMLLabour), GATE(FD, 44, m_strPanelGlass),
                     // nested in the labours above: at 45 those are read, these not
                     GATE(FD, 45, m_dLLabour), GATE(FD, 45, m_dCillLabour),
                     GATE(FD, 83, m_strStyleLenRuleCategory), GATE(FD, 49, m_strOuterCutting),
                     GATE(FD, 51, m_strPicture), GATE(FD, 46, m_dHeightCutBtmAdj),
                     GATE(FD, 43, m_oFDoorStyleRulesSysPage), GATE(FD, 77, m_oFDoorStyleLenRulesSysPage),
                     GATE(FD, 76, m_oStylePictureMap), GATE(FD, 76, m_oStyleEnabledMap)},
                    foldingDoorBytes, {"FDSysPic3.bmp"});
}

using P = CPatioSystemObject;
TEST(ProductSystemGates, PatioDoor) {
    // Patio files start at version 70; the older gates are the horizontal
    // slider's, checked on the patio record as well since it reads the same.
    expectGates<P>({GATE(P, 58, m_strGlassRule), GATE(P, 66, m_oPatioRLenSysPage),
                    GATE(P, 70, m_dDPanelTotalThk), GATE(P, 70, m_oInPieceList_PatioDPanelSysPage),
                    GATE(P, 85, m_strLenAdjToApply), GATE(P, 60, m_strLenRulesToApply),
                    GATE(P, 60, m_oOuterQuestions), GATE(P, 62, m_oStylePictureMap),
                    GATE(P, 68, m_oStyleEnabledMap)},
                   patioBytes, {"PSysPic3.bmp"});
}

using SG = CSecGlzSystemObject;
// The same thresholds as the patio door for the parts both have. The two patio-only gates, 70 and
// 85, have no counterpart here.
TEST(ProductSystemGates, HorizontalSlider) {
    expectGates<SG>({GATE(SG, 58, m_strGlassRule), GATE(SG, 66, m_oSecGlzRLenSysPage),
                     GATE(SG, 60, m_strLenRulesToApply), GATE(SG, 60, m_oVentQuestions),
                     GATE(SG, 62, m_oStylePictureMap), GATE(SG, 68, m_oStyleEnabledMap)},
                    secGlzBytes, {"SGSysPic3.bmp"});
}

using VS = CVerSldrSystemObject;
// The three rows for 72 take the first float, the last float and the text of that block, so a gate
// that covers only part of it is found.
TEST(ProductSystemGates, VerticalSlider) {
    expectGates<VS>({GATE(VS, 72, m_dTVAccWeight), GATE(VS, 72, m_dBVBalanceAdj),
                     GATE(VS, 72, m_strBalanceRule), GATE(VS, 58, m_strGlassRule),
                     GATE(VS, 61, m_strLenRulesToApply), GATE(VS, 61, m_oOuterQuestions),
                     GATE(VS, 63, m_strWOPicture)},
                    verSldrBytes, {"VSSysPic3.bmp"});
}

using D = CDoorSystemObject;
// The picture is left empty because doorBytes ignores its Variant. Reading the counter at version
// 39 also exercises the low threshold in the form that has no material list.
TEST(ProductSystemGates, Door) {
    expectGates<D>({GATE(D, 48, m_nDefault), GATE(D, 29, m_dMidRailAdj), GATE(D, 7, m_nSingleDoorLabour),
                    GATE(D, 7, m_nDoubleDoorMidRailLabour), GATE(D, 7, m_strDoorGlass),
                    GATE(D, 8, m_nTopOverlap), GATE(D, 8, m_nRightOverlap), GATE(D, 23, m_nLTBottomOverlap),
                    GATE(D, 9, m_nLockStrikeStileOverlap), GATE(D, 10, m_nGlassInsertOnHeight),
                    GATE(D, 22, m_strCategory), GATE(D, 26, m_strDoorType), GATE(D, 47, m_strOpening),
                    GATE(D, 54, m_strSpare), GATE(D, 3, m_oDoorReportPage),
                    GATE(D, 13, m_oInPieceList_DoorGlPage), GATE(D, 38, m_nLowThresholdCtr)},
                   doorBytes, {});
}

// Display names came with version 90; an older system, or one stored with an
// empty display name, shows its name.
template <class R>
void expectDisplayNameFallback(std::vector<std::uint8_t> (*build)(int, Variant), const Variant& variant) {
    // The class name goes into the trace because one test runs this for five products.
    SCOPED_TRACE(R::kClassName);
    R old;
    recordtest::load(build(89, variant), old, systemVersion(89));
    // The fixture's display name ends in " \xC9" and its system name does not, so "Alu" can only
    // come from the name field.
    EXPECT_EQ(old.m_strDisplayName, "Alu");

    R full;
    recordtest::load(build(91, variant), full);
    // The second case is a current file whose display name is present but empty. After one store
    // and load the record must show the system name again.
    full.m_strDisplayName.clear();
    R reread;
    recordtest::load(recordtest::store(full), reread);
    EXPECT_EQ(reread.m_strDisplayName, "Alu");
}

TEST(ProductSystemGates, DisplayNameFallsBackToTheName) {
    expectDisplayNameFallback<FD>(foldingDoorBytes, {"FDSysPic3.bmp"});
    expectDisplayNameFallback<P>(patioBytes, {"PSysPic3.bmp"});
    expectDisplayNameFallback<SG>(secGlzBytes, {"SGSysPic3.bmp"});
    expectDisplayNameFallback<VS>(verSldrBytes, {"VSSysPic3.bmp"});
    expectDisplayNameFallback<D>(doorBytes, {});
}

// The patio, horizontal-slider and vertical-slider frames hold fractions that
// files up to version 59 stored as whole numbers; the folding door's frame
// stays whole at every version.
TEST(ProductSystemGates, FrameThicknessesAreIntegersUpToVersion59) {
    // One version on each side of the change. The thicknesses exist in both, with a different
    // type, so a GATE row, which compares with a new record, cannot express this.
    for (int v : {59, 60}) {
        SCOPED_TRACE(v);
        // At version 59 the builder cuts 10.5 to 10, so the half is gone from the file itself and
        // the reader has to return exactly 10.
        const double fraction = v > 59 ? 0.5 : 0.0;
        P patio;
        recordtest::load(patioBytes(v), patio, systemVersion(v));
        expectFrame(patio.m_oPatioOutSysPage, 1, fraction);
        SG slider;
        recordtest::load(secGlzBytes(v), slider, systemVersion(v));
        expectFrame(slider.m_oSecGlzOutSysPage, 1, fraction);
        VS vertical;
        recordtest::load(verSldrBytes(v), vertical, systemVersion(v));
        expectFrame(vertical.m_oVerSldrOutSysPage, 1, fraction);
        expectFrame(vertical.m_oVerSldrTVSysPage, 2, fraction);
        expectFrame(vertical.m_oVerSldrBVSysPage, 3, fraction);
        // The folding door writes integers at version 60 as well. A reader that switched to floats
        // with the other products would take eight bytes where four are stored and lose its place.
        FD folding;
        recordtest::load(foldingDoorBytes(v), folding, systemVersion(v));
        expectFrame(folding.m_oFDoorOutSysPage, 1, 0.0);
    }
    // Read as whole numbers, written back as floats: the current reader
    // finds the same values.
    P old;
    // The fractions are already lost in these bytes, so 0.0 is also the right expectation after
    // the values have been stored as floats.
    recordtest::load(patioBytes(59), old, systemVersion(59));
    P reread;
    recordtest::load(recordtest::store(old), reread);
    expectFrame(reread.m_oPatioOutSysPage, 1, 0.0);
}

// ---- copies ----------------------------------------------------------------------------

void writeFile(const std::string& path, const std::string& content) {
    // The stream is a temporary and closes at the end of the statement, so the content is on disk
    // before the next line runs.
    std::ofstream(path, std::ios::binary) << content;
}
// A file that cannot be opened gives "<missing>", so the tests can check for an absent picture
// with the same comparison they use for its content.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// Changes the line through the pointer the list returns, without replacing the entry. If a copy
// shared its lines with the source, this would change the source too. The list must hold a line
// under "1", as every list from the builders does.
void touchLine(MaterialList& list) {
    list.Lookup("1")->m_strCode = "X";
}

// The copy holds every value of the source under the new picture name (and,
// where the product drops them, without style picture names), its picture
// file replaces an older one of that name, and changing the copy leaves the
// source as it was.
template <class R>
void expectPictureCopy(std::vector<std::uint8_t> (*build)(int, Variant), const std::string& prefix,
                       bool keepsStylePictures, const std::function<void(R&)>& touchEverything) {
    SCOPED_TRACE(R::kClassName);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    writeFile(folder + prefix + "3.bmp", "picture of 3");
    // The target file exists beforehand with other content, so the test fails if the copy refuses
    // to overwrite it.
    writeFile(folder + prefix + "7.bmp", "stale");
    // The initialiser leaves `stylePictures` at true: the source always has its picture names, and
    // only the expected copy may lack them.
    const std::vector<std::uint8_t> sourceBytes = build(91, {prefix + "3.bmp"});
    R source;
    recordtest::load(sourceBytes, source);

    R copy(source, "7", folder);
    EXPECT_EQ(copy.m_strPicture, prefix + "7.bmp");
    EXPECT_EQ(readFile(folder + prefix + "7.bmp"), "picture of 3");
    EXPECT_EQ(readFile(folder + prefix + "3.bmp"), "picture of 3");
    // Comparing whole files covers every stored field of the copy at once. It is fatal because the
    // changes below look up entries and would dereference a null pointer if the copy lacked them.
    ASSERT_EQ(recordtest::store(copy), build(91, {prefix + "7.bmp", keepsStylePictures}));

    touchEverything(copy);
    // The source must still store its original bytes. A nested record that both share would carry
    // the change into it.
    EXPECT_EQ(recordtest::store(source), sourceBytes);
}

// The changes reach different depths: a list on a page, a question, a line inside a rule, a report
// row and a string map. Each depth is a place where a copy might keep a pointer in place of a new
// object.
TEST(ProductSystemCopy, FoldingDoorKeepsBothStyleMaps) {
    expectPictureCopy<FD>(foldingDoorBytes, "FDSysPic", true, [](FD& c) {
        touchLine(c.m_oFDoorOutSysPage.m_oInLenWTopList);
        touchLine(c.m_oFDoorSLLenSysPage.m_oInPieceList);
        touchLine(c.m_oFDoorRailSysPage.m_oInLenMRList);
        touchLine(c.m_oFDoorBeadSysPage.m_oInLenHList);
        c.m_oFDoorMatQuestSysPage.m_oInLenQuestList.Lookup("1")->m_strQuestion = "X";
        touchLine(c.m_oFDoorStyleLenRulesSysPage.m_oRuleList.Lookup("1")->m_oInLenList);
        c.m_oFDoorReportSysPage.m_oReportList.Lookup("1")->m_strWorkOrder = "N";
        c.m_oStylePictureMap.SetAt("1-FD", "X.bmp");
    });
}

// False makes the expected bytes hold an empty style picture map. The changes use the enabled map
// instead, which the copy does keep.
TEST(ProductSystemCopy, PatioAndHorizontalSliderDropStylePictureNames) {
    expectPictureCopy<P>(patioBytes, "PSysPic", false, [](P& c) {
        touchLine(c.m_oPatioOutSysPage.m_oInLenHList);
        touchLine(c.m_oPatioRLenSysPage.m_oInLenList);
        touchLine(c.m_oPatioRailSysPage.m_oInLenTRList);
        touchLine(c.m_oPatioBeadSysPage.m_oInPieceWList);
        touchLine(c.m_oInLenList_PatioDPanelSysPage);
        touchLine(c.m_oInPieceList_PatioDPanelSysPage);
        c.m_oPatioMatQuestSysPage.m_oInPieceQuestList.Lookup("1")->m_nQuantity = 9;
        touchLine(c.m_oPatioStyleRulesSysPage.m_oRuleList.Lookup("1")->m_oInLenList);
        c.m_oVentQuestions.SetAt("Vent?", "X");
        c.m_oStyleEnabledMap.SetAt("1-P", "Yes");
    });
    expectPictureCopy<SG>(secGlzBytes, "SGSysPic", false, [](SG& c) {
        touchLine(c.m_oSecGlzOutSysPage.m_oInPieceWList);
        touchLine(c.m_oSecGlzI2LenSysPage.m_oInPieceList);
        touchLine(c.m_oSecGlzAttchRulesSysPage.m_oRuleList.Lookup("1")->m_oInLenList);
        c.m_oSecGlzReportSysPage.m_oReportList.Lookup("1")->m_strComponent = "X";
    });
}

// The vertical slider's bytes hold no style maps and its builder ignores `stylePictures`, so
// passing true has no effect. The work-order picture name is expected unchanged in the copy.
TEST(ProductSystemCopy, VerticalSliderCopiesOnlyItsSystemPicture) {
    expectPictureCopy<VS>(verSldrBytes, "VSSysPic", true, [](VS& c) {
        touchLine(c.m_oVerSldrTVSysPage.m_oInLenWBtmList);
        touchLine(c.m_oVerSldrBVSysPage.m_oInPieceWList);
        touchLine(c.m_oVerSldrBeadSysPage.m_oInLenWList);
        c.m_oVerSldrMatQuestSysPage.m_oInPieceQuestList.Lookup("1")->m_strAnswers = "X";
        c.m_oOuterQuestions.SetAt("Outer?", "X");
    });
}

// Uses the ordinary copy constructor, with no key or folder, so the copy must store exactly the
// same bytes as the source.
TEST(ProductSystemCopy, DoorIsCopiedWithoutPicture) {
    const std::vector<std::uint8_t> bytes = doorBytes(91);
    D source;
    recordtest::load(bytes, source);
    D copy(source);
    ASSERT_EQ(recordtest::store(copy), bytes);

    for (MaterialList* list : {&copy.m_oInLenTRList_DoorRailPage, &copy.m_oInLenSSList_DoorStlPage,
                               &copy.m_oInLenVBList_DoorBarPage, &copy.m_oInLenFJList_DoorBdDpPage,
                               &copy.m_oInPieceList_DoorGlPage})
        touchLine(*list);
    // The list lies two levels down, inside a low threshold inside a map, so a copy that goes only
    // one level deep would be caught here.
    touchLine(copy.m_oLowThresholdList.Lookup("1")->m_oMaterialList);
    touchLine(copy.m_oDoorMatRPage.m_oRuleList.Lookup("1")->m_oInLenList);
    copy.m_oDoorMatQuestPage.m_oInLenQuestList.Lookup("1")->m_nSize = 1;
    copy.m_oGenQuestions.SetAt("Handle?", "X");
    EXPECT_EQ(recordtest::store(source), bytes);

    // The record holds no picture name; the browser names the file by key.
    EXPECT_EQ(D::PictureNameFor("12"), "SFDrSysPic12.bmp");
}

TEST(ProductSystemCopy, PictureFileIsLookedUpSafely) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A subfolder, so that "../outside.bmp" below leads to a file that really exists. The missing
    // target then shows that the name was refused and not merely that nothing was found.
    const std::string folder = dir.path().toStdString() + "/System/";
    // Must come before the first writeFile into it, since a file stream does not create folders.
    std::filesystem::create_directory(folder);
    P source;
    recordtest::load(patioBytes(91), source);

    // No picture yet: the copy is made, no file appears.
    P noPicture(source, "7", folder);
    EXPECT_EQ(noPicture.m_strPicture, "PSysPic7.bmp");
    EXPECT_EQ(readFile(folder + "PSysPic7.bmp"), "<missing>");

    // A picture copied from Windows in other letter case is found.
    writeFile(folder + "PSYSPIC3.BMP", "picture of 3");
    // The source still asks for "PSysPic3.bmp" while the folder holds the name in capitals. The
    // new file is written in the usual letter case under key 8.
    P fromWindows(source, "8", folder);
    EXPECT_EQ(readFile(folder + "PSysPic8.bmp"), "picture of 3");

    // A stored name never reaches out of the folder.
    writeFile(dir.path().toStdString() + "/outside.bmp", "outside");
    // Each copy in this test uses its own key, so a file left by an earlier step cannot be taken
    // for the result of a later one.
    source.m_strPicture = "../outside.bmp";
    P outside(source, "9", folder);
    EXPECT_EQ(readFile(folder + "PSysPic9.bmp"), "<missing>");
}

// ---- registration ----------------------------------------------------------------------

TEST(ProductSystemRegistry, SystemsAreReadBackFromTheirMapsByClassName) {
    // Reading back by class name needs the nested classes registered as well as the five systems,
    // because a patio door contains material lines, questions, rules and report rows with tags of
    // their own.
    platform::ClassRegistry registry;
    records::registerCoreRecords(registry);
    records::registerRuleRecords(registry);
    records::registerShopfrontRecords(registry);
    records::registerProductSystemRecords(registry);
    for (const char* name : {"CDoorSystemObject", "CFoldingDoorSystemObject", "CSecGlzSystemObject",
                             "CPatioSystemObject", "CVerSldrSystemObject"})
        EXPECT_TRUE(registry.contains(name)) << name;

    platform::RecordMap<CPatioSystemObject> systems;
    auto patio = std::make_unique<CPatioSystemObject>();
    recordtest::load(patioBytes(91), *patio);
    // The map takes over the record, and `patio` is null from here on.
    systems.SetAt("3", std::move(patio));
    // Both archives get the same versions, so the map is read in the form in which it was written.
    platform::LoadedVersions versions = recordtest::current();
    platform::CArchive out(registry, versions);
    systems.Serialize(out);

    platform::RecordMap<CPatioSystemObject> reread;
    platform::CArchive in(out.buffer(), registry, versions);
    reread.Serialize(in);
    // Nothing may be left over. A record that stopped short could still give plausible values.
    EXPECT_TRUE(in.atEnd());
    ASSERT_NE(reread.Lookup("3"), nullptr);
    // Inside the map the patio class and object take indices 1 and 2, so the first nested class
    // gets 3. Stored alone the record starts counting from 1 again, which is why it can be
    // compared with the plain fixture.
    EXPECT_EQ(recordtest::store(*reread.Lookup("3")), patioBytes(91));
}

} // namespace
