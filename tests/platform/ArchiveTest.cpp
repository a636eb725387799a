/*
 * Pins down the byte format of CArchive and the ordering rules of RecordMap and StringMap. One
 * Serialize body serves both directions: `store` runs it on a writing archive and returns the
 * bytes, `load` runs it on a reading one and requires that nothing is left over. Expected bytes
 * are mostly spelled out in hex, so a mistake made alike in writing and reading still shows. Tests
 * of damaged input build their archive directly, since they expect ArchiveError instead of a
 * complete read.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive/CArchive.h"
#include "platform/archive/ClassRegistry.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "support/Hex.h"

using platform::ArchiveError;
using platform::CArchive;
using platform::ClassRegistry;
using platform::LoadedVersions;
using platform::RecordMap;
using testsupport::hex;
using testsupport::toHex;

namespace {

// The smallest useful record: its body is one 32-bit integer, so an object adds exactly four bytes
// after its tag.
class CFoo : public platform::CObject {
    BRELM_RECORD(CFoo)
public:
    std::int32_t value = 0;
};
void CFoo::Serialize(CArchive& ar) { ar.Io(value); }

// A record holding a map, so nested objects share the file's index counter;
// its one field is gated on the loaded order version.
class CBar : public platform::CObject {
    BRELM_RECORD(CBar)
public:
    std::string note;
    RecordMap<CFoo> foos;
};
void CBar::Serialize(CArchive& ar) {
    // On loading, the gate opens only above 3: order version 4 reads the note and version 3 leaves
    // it out. On storing, the note is written, as the expected bytes of the nested test show.
    if (ar.Above(ar.versions().order, 3))
        ar.Io(note);
    foos.Serialize(ar);
}

const ClassRegistry& registry() {
    // Built once, on first use, and shared by the archives of these tests. A class is found by the
    // name in the bytes, so a new record class must be added here before it can be loaded.
    static const ClassRegistry r = [] {
        ClassRegistry reg;
        reg.add<CFoo>();
        reg.add<CBar>();
        return reg;
    }();
    return r;
}

// Each call uses a fresh archive, so indices start again at 1 and two stores of the same data can
// be compared byte for byte.
std::vector<std::uint8_t> store(const std::function<void(CArchive&)>& body) {
    LoadedVersions v;
    CArchive ar(registry(), v);
    body(ar);
    return ar.takeBuffer();
}

// Loads `bytes` with `body` and insists every byte was consumed.
void load(const std::vector<std::uint8_t>& bytes, const std::function<void(CArchive&)>& body,
          LoadedVersions v = {}) {
    CArchive ar(bytes, registry(), v);
    body(ar);
    // Catches a body that reads too little, which checks on the loaded values alone could miss.
    EXPECT_TRUE(ar.atEnd()) << ar.remaining() << " bytes left";
}

std::unique_ptr<CFoo> foo(std::int32_t v) {
    auto f = std::make_unique<CFoo>();
    f->value = v;
    return f;
}

} // namespace

TEST(Archive, PrimitivesAreLittleEndian) {
    const auto bytes = store([](CArchive& ar) {
        ar.WriteInt32(-2);
        ar.WriteInt16(-3);
        ar.WriteByte(0xAB);
        ar.WriteDouble(1.5);
    });
    EXPECT_EQ(bytes, hex("FE FF FF FF | FD FF | AB | 00 00 00 00 00 00 F8 3F")) << toHex(bytes);
    load(bytes, [](CArchive& ar) {
        EXPECT_EQ(ar.ReadInt32(), -2);
        EXPECT_EQ(ar.ReadInt16(), -3);
        EXPECT_EQ(ar.ReadByte(), 0xAB);
        EXPECT_EQ(ar.ReadDouble(), 1.5);
    });
}

TEST(Archive, TextLengthFormsAtTheirBoundaries) {
    struct Case {
        std::size_t length;
        const char* prefix;
    };
    // Lengths up to 254 fit in one byte. From 255 an FF leads to a 16-bit length, and from 65534 a
    // further FF FF leads to a 32-bit one: 70000 is 0x00011170, written 70 11 01 00.
    const Case cases[] = {
        {0, "00"},
        {4, "04"},
        {254, "FE"},
        {255, "FF FF 00"},
        {65533, "FF FD FF"},
        {65534, "FF FF FF FE FF 00 00"}, // 0xFFFE as a 16-bit length would read as the wide marker
        {65535, "FF FF FF FF FF 00 00"},
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        std::vector<std::uint8_t> expected = hex(c.prefix);
        expected.insert(expected.end(), text.begin(), text.end());
        const auto bytes = store([&](CArchive& ar) { ar.WriteString(text); });
        EXPECT_EQ(bytes, expected);
        // Reads the spelled-out bytes, not the ones just stored, so reading is judged
        // independently of writing.
        load(expected, [&](CArchive& ar) { EXPECT_EQ(ar.ReadString(), text); });
    }
}

TEST(Archive, TextKeepsEightBitBytesAndEmbeddedNul) {
    const auto bytes = hex("04 80 E9 00 93");
    // The explicit length 4 is needed: without it the string would end at the embedded NUL and
    // hold two bytes.
    load(bytes, [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), std::string("\x80\xE9\0\x93", 4)); });
}

TEST(Archive, CountEscape) {
    struct Case {
        std::uint32_t count;
        const char* bytes;
    };
    // FF FF announces a 32-bit count, so 65535 itself must take the long form. Unlike a text
    // length, 65534 still fits the short form, because counts have no wide marker to collide with.
    for (const Case& c : {Case{0, "00 00"}, Case{2, "02 00"}, Case{65534, "FE FF"},
                          Case{65535, "FF FF FF FF 00 00"}, Case{70000, "FF FF 70 11 01 00"}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(store([&](CArchive& ar) { ar.WriteCount(c.count); }), hex(c.bytes));
        // With an argument of 0, ReadCount accepts 70000 although no bytes follow the count.
        load(hex(c.bytes), [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(0), c.count); });
    }
}

TEST(Archive, NewClassThenKnownClassInARecordMap) {
    // Class CFoo takes index 1, the first object 2; the second object's tag
    // names class 1 (0x8001) and takes index 3.
    const auto expected = hex(R"(
        02 00                               // two entries
        01 31 | FF FF 01 00 04 00 43 46 6F 6F | 07 00 00 00   // "1": new class CFoo, schema 1
        01 32 | 01 80 | 09 00 00 00                           // "2": known class 1
    )");
    RecordMap<CFoo> map;
    map.SetAt("1", foo(7));
    map.SetAt("2", foo(9));
    EXPECT_EQ(store([&](CArchive& ar) { map.Serialize(ar); }), expected);

    RecordMap<CFoo> back;
    load(expected, [&](CArchive& ar) {
        back.Serialize(ar);
        // Three indices are used up, one by the class and two by the objects, so the next is 4.
        EXPECT_EQ(ar.nextIndex(), 4u);
    });
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at(0).key, "1");
    EXPECT_EQ(back.Lookup("2")->value, 9);
}

TEST(Archive, NestedRecordsShareTheIndexCounter) {
    // CBar (class 1, object 2) holds two CFoo: class CFoo takes 3, objects 4
    // and 5; the second CBar is tagged 0x8001, and its CFoo 0x8003.
    const auto expected = hex(R"(
        02 00
        01 31 | FF FF 01 00 04 00 43 42 61 72 | 01 61 | 02 00
            01 31 FF FF 01 00 04 00 43 46 6F 6F 01 00 00 00
            01 32 03 80 02 00 00 00
        01 32 | 01 80 | 01 62 | 01 00
            01 31 03 80 03 00 00 00
    )");
    RecordMap<CBar> bars;
    // SetAt returns a reference to the stored record, which lets the test fill it after insertion.
    auto& b1 = bars.SetAt("1", std::make_unique<CBar>());
    b1.note = "a";
    b1.foos.SetAt("1", foo(1));
    b1.foos.SetAt("2", foo(2));
    auto& b2 = bars.SetAt("2", std::make_unique<CBar>());
    b2.note = "b";
    b2.foos.SetAt("1", foo(3));
    // Numbering does not restart inside a nested map: the second CBar is object 6 and its CFoo
    // object 7, while their tags still name classes 1 and 3.
    EXPECT_EQ(store([&](CArchive& ar) { bars.Serialize(ar); }), expected);

    RecordMap<CBar> back;
    // Order version 4 is the lowest that reads the note; at 3 its bytes would be taken for the
    // start of the nested map.
    load(expected, [&](CArchive& ar) { back.Serialize(ar); }, LoadedVersions{0, 0, 4});
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.Lookup("2")->note, "b");
    EXPECT_EQ(back.Lookup("2")->foos.Lookup("1")->value, 3);
}

TEST(Archive, GatedFieldIsSkippedAtOrBelowItsThreshold) {
    // Order version 3: the note is not in the file and keeps its default.
    const auto bytes = hex("01 00 | 01 31 | FF FF 01 00 04 00 43 42 61 72 | 00 00");
    RecordMap<CBar> back;
    // After the class name only the two-byte count of `foos` remains. Reading a note here would
    // use up its first byte as an empty text and leave the count one byte short.
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); }, LoadedVersions{0, 0, 3});
    EXPECT_EQ(back.Lookup("1")->note, "");
}

TEST(Archive, LargeIndexFormPastTheSmallTags) {
    // 0x7FFF objects of CFoo fill indices 1..0x8000 (class 1, objects 2..0x8000).
    // CBar, met next, takes class index 0x8001: the new-class tag is the same,
    // but its later objects need the 32-bit form 7F FF + 0x80008001.
    constexpr std::uint32_t kFoos = 0x7FFF;
    RecordMap<CFoo> foos;
    for (std::uint32_t i = 0; i < kFoos; ++i)
        foos.SetAt(std::to_string(i + 1), foo(static_cast<std::int32_t>(i)));
    RecordMap<CBar> bars;
    bars.SetAt("1", std::make_unique<CBar>());
    bars.SetAt("2", std::make_unique<CBar>());

    // Both maps go through one archive, in this order, because the CFoo objects must use up the
    // small indices before CBar is met. Reading has to follow the same order for the indices to
    // match.
    const auto bytes = store([&](CArchive& ar) {
        foos.Serialize(ar);
        bars.Serialize(ar);
    });
    const auto tail = hex(R"(
        02 00
        01 31 | FF FF 01 00 04 00 43 42 61 72 | 00 | 00 00
        01 32 | FF 7F 01 80 00 80 | 00 | 00 00
    )");
    // Guards the iterator arithmetic below, which would step before the start of a shorter buffer.
    ASSERT_GT(bytes.size(), tail.size());
    // Only the end is compared with literal bytes; the CFoo entries ahead of it are covered by the
    // round trip at the end of the test.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()),
              tail);

    RecordMap<CFoo> foosBack;
    RecordMap<CBar> barsBack;
    load(bytes, [&](CArchive& ar) {
        foosBack.Serialize(ar);
        barsBack.Serialize(ar);
    }, LoadedVersions{0, 0, 33});
    EXPECT_EQ(foosBack.size(), kFoos);
    EXPECT_EQ(barsBack.size(), 2u);
    EXPECT_EQ(store([&](CArchive& ar) {
                  foosBack.Serialize(ar);
                  barsBack.Serialize(ar);
              }),
              bytes);
}

TEST(Archive, DamageEndsTheReadWithAnError) {
    struct Case {
        const char* what;
        const char* bytes;
    };
    // Some rows are well formed but still refused. The back-references name an index where a new
    // object is required. In the row with an object index, CFoo is class 1 and its first object is
    // 2, so tag 0x8002 points at an index that is in use but is not a class.
    const Case cases[] = {
        {"count of 0xFFFFFFFF", "FF FF FF FF FF FF"},
        {"count larger than the bytes left", "FF FF 00 00 00 10 01 31"},
        {"text longer than the bytes left", "05 41 42"},
        {"32-bit text length beyond the file", "FF FF FF 00 00 00 40 41"},
        {"text length of 0xFFFFFFFF", "FF FF FF FF FF FF FF"},
        {"wide-character marker", "FF FE FF 01 41 00"},
        {"unknown class", "01 00 01 31 FF FF 01 00 04 00 43 51 75 78 00 00 00 00"},
        {"schema 2", "01 00 01 31 FF FF 02 00 04 00 43 46 6F 6F 00 00 00 00"},
        {"null object", "01 00 01 31 00 00"},
        {"back-reference", "01 00 01 31 01 00"},
        {"big back-reference", "01 00 01 31 FF 7F 01 00 00 00"},
        {"class index never defined", "01 00 01 31 05 80 00 00 00 00"},
        {"class tag naming an object index",
         "02 00 01 31 FF FF 01 00 04 00 43 46 6F 6F 00 00 00 00 01 32 02 80 00 00 00 00"},
        {"class name longer than the file", "01 00 01 31 FF FF 01 00 40 00 43"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = hex(c.bytes);
        // The first string-shaped cases are read as a text, the rest as a map.
        LoadedVersions v;
        CArchive ar(bytes, registry(), v);
        // The wording of `what` chooses the reader: a label containing "text" or "wide" goes to
        // ReadString, and other labels go to the map. Keep this in mind when naming a new row.
        const bool isText = std::strstr(c.what, "text") != nullptr || std::strstr(c.what, "wide") != nullptr;
        RecordMap<CFoo> map;
        // The cast to void gives both branches of the conditional the same type. `load` is not
        // used, as its end-of-data check has no meaning after a throw.
        EXPECT_THROW(isText ? (void)ar.ReadString() : map.Serialize(ar), ArchiveError);
    }
}

TEST(Archive, ObjectOfAnotherClassThanTheMapHoldsIsDamage) {
    // These bytes form a complete map with one CBar, a class the registry knows, so the mismatch
    // with the map's CFoo is what must raise the error.
    const auto bytes = hex("01 00 01 31 FF FF 01 00 04 00 43 42 61 72 00 00 00");
    RecordMap<CFoo> map;
    LoadedVersions v{0, 0, 33};
    CArchive ar(bytes, registry(), v);
    EXPECT_THROW(map.Serialize(ar), ArchiveError);
}

TEST(Archive, EveryTruncationFailsCleanly) {
    RecordMap<CBar> bars;
    auto& b = bars.SetAt("1", std::make_unique<CBar>());
    // At 300 characters the text needs the FF form of the length, so some cuts fall inside a
    // multi-byte length as well as inside the text.
    b.note = std::string(300, 'n');
    b.foos.SetAt("1", foo(1));
    b.foos.SetAt("2", foo(2));
    const auto full = store([&](CArchive& ar) { bars.Serialize(ar); });
    // Tries each shorter length from 0 to size - 1; the full buffer is left out because it would
    // load. An archive and a map are made anew for each cut, so no state carries over.
    for (std::size_t n = 0; n < full.size(); ++n) {
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        // The order version must be above 3, so that the reader expects the note that was written.
        LoadedVersions v{0, 0, 33};
        CArchive ar(cut, registry(), v);
        RecordMap<CBar> back;
        EXPECT_THROW(back.Serialize(ar), ArchiveError) << "cut at " << n;
    }
}

TEST(Archive, IntOrDoubleFollowsTheVersion) {
    double v = 0;
    // At or below the threshold the value is a 32-bit integer: version 31 against 31 reads four
    // bytes, 0x2A, as 42. Version 32 reads an eight-byte double instead.
    load(hex("2A 00 00 00"), [&](CArchive& ar) { ar.IoIntOrDouble(v, 31, 31); });
    EXPECT_EQ(v, 42.0);
    load(hex("00 00 00 00 00 00 45 40"), [&](CArchive& ar) { ar.IoIntOrDouble(v, 32, 31); });
    EXPECT_EQ(v, 42.0);
    double w = 42.0;
    // Storing ignores the version: even with 1, well below 31, the eight-byte double is written.
    EXPECT_EQ(store([&](CArchive& ar) { ar.IoIntOrDouble(w, 1, 31); }), hex("00 00 00 00 00 00 45 40"));
}

TEST(Archive, BlocksOfValues) {
    std::int32_t ints[3] = {1, -1, 0x01020304};
    double dbl[2] = {0.5, -2.0};
    // Blocks carry no count, so the reader must supply arrays of the same size and order. Here 3 *
    // 4 + 2 * 8 gives 28 bytes.
    const auto bytes = store([&](CArchive& ar) {
        ar.IoBlock(ints);
        ar.IoBlock(dbl);
    });
    EXPECT_EQ(bytes, hex("01 00 00 00 FF FF FF FF 04 03 02 01 | 00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 00 C0"));
    std::int32_t ints2[3] = {};
    double dbl2[2] = {};
    load(bytes, [&](CArchive& ar) {
        ar.IoBlock(ints2);
        ar.IoBlock(dbl2);
    });
    EXPECT_EQ(ints2[2], 0x01020304);
    EXPECT_EQ(dbl2[1], -2.0);
}

TEST(StringMapTest, KeepsFileOrderAndReplacesInPlace) {
    // The keys come as b, a, c, so a map that sorted them would fail the comparison after the
    // round trip.
    const auto bytes = hex("03 00 | 01 62 01 31 | 01 61 01 32 | 01 63 00");
    platform::StringMap map;
    load(bytes, [&](CArchive& ar) { map.Serialize(ar); });
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at(0).first, "b");
    // An empty value is still an entry: the lookup must find it and not report it as absent.
    EXPECT_EQ(*map.Lookup("c"), "");
    EXPECT_EQ(store([&](CArchive& ar) { map.Serialize(ar); }), bytes);
    map.SetAt("b", "9");
    EXPECT_TRUE(map.RemoveKey("a"));
    // "b" keeps its first place with the new value, and removing "a" moves "c" up behind it.
    EXPECT_EQ(store([&](CArchive& ar) { map.Serialize(ar); }), hex("02 00 01 62 01 39 01 63 00"));
}

TEST(RecordMapTest, RemoveKeyKeepsTheOrderOfTheRest) {
    // Small maps are scanned, large ones indexed: both must behave alike.
    for (int n : {4, 40}) {
        SCOPED_TRACE(n);
        RecordMap<CFoo> map;
        for (int i = 1; i <= n; ++i)
            map.SetAt(std::to_string(i), foo(i));
        EXPECT_EQ(map.Lookup(std::to_string(n))->value, n);
        EXPECT_TRUE(map.RemoveKey("2"));
        EXPECT_FALSE(map.RemoveKey("2"));
        EXPECT_EQ(map.Lookup("2"), nullptr);
        EXPECT_EQ(map.size(), static_cast<std::size_t>(n - 1));
        // Removing "2" moves the later entries down by one, so "3" is now at position 1. The
        // lookup of "4" that follows would go wrong if an index still held the old positions.
        EXPECT_EQ(map.at(1).key, "3");
        EXPECT_EQ(map.Lookup("4")->value, 4);
        // Replacing an existing key keeps its position and the size, unlike the re-added "2"
        // below, which counts as new.
        map.SetAt("3", foo(30));
        EXPECT_EQ(map.at(1).value->value, 30);
        EXPECT_EQ(map.size(), static_cast<std::size_t>(n - 1));
        map.SetAt("2", foo(2));
        EXPECT_EQ(map.at(map.size() - 1).key, "2") << "a new key goes to the end";
        EXPECT_EQ(map.Lookup("2")->value, 2);
    }
}

TEST(StringMapTest, LargeMapsLookUpLikeSmallOnes) {
    platform::StringMap map;
    for (int i = 0; i < 40; ++i)
        map.SetAt("q" + std::to_string(i), "a" + std::to_string(i));
    EXPECT_EQ(*map.Lookup("q39"), "a39");
    EXPECT_TRUE(map.RemoveKey("q0"));
    EXPECT_EQ(map.Lookup("q0"), nullptr);
    // Removing "q0" moved this entry from position 39 to 38, so it is found only if the lookup
    // follows the shift.
    EXPECT_EQ(*map.Lookup("q39"), "a39");
    map.SetAt("q0", "back");
    EXPECT_EQ(map.at(map.size() - 1).first, "q0");
    map.SetAt("q5", "five");
    // One removal and one re-insertion cancel out, and replacing "q5" adds nothing, so the size is
    // 40 again.
    EXPECT_EQ(map.size(), 40u);
    EXPECT_EQ(*map.Lookup("q5"), "five");
}
