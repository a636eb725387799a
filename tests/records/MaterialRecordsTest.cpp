#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/archive/CArchive.h"
#include "platform/archive/ClassRegistry.h"
#include "platform/archive/RecordMap.h"
#include "records/CMaterialColourObject.h"
#include "records/CMaterialObject.h"
#include "records/RecordRegistry.h"
#include "records/RegisterMaterialRecords.h"
#include "support/Hex.h"

namespace {

namespace fs = std::filesystem;
using testsupport::hex;
using testsupport::toHex;

static_assert(std::is_copy_constructible_v<CMaterialObject>);
static_assert(std::is_copy_constructible_v<CMaterialColourObject>);

// The colour variants are read through the class registry, so these tests
// use one that holds the material classes.
const platform::ClassRegistry& registry() {
    static const platform::ClassRegistry r = [] {
        platform::ClassRegistry reg;
        records::registerCoreRecords(reg);
        records::registerMaterialRecords(reg);
        return reg;
    }();
    return r;
}

std::vector<std::uint8_t> store(CMaterialObject& m) {
    platform::LoadedVersions v{91, 11, 33};
    platform::CArchive ar(registry(), v);
    m.Serialize(ar);
    return ar.takeBuffer();
}

void load(const std::vector<std::uint8_t>& bytes, CMaterialObject& m, std::int32_t materialVersion = 11) {
    platform::LoadedVersions v{91, materialVersion, 33};
    platform::CArchive ar(bytes, registry(), v);
    m.Serialize(ar);
    EXPECT_TRUE(ar.atEnd()) << ar.remaining() << " bytes left of " << bytes.size();
}

// New-class tag of the colour variant: 0xFFFF, schema 1, 16-bit name length, name.
const std::string kColourTag =
    "FF FF 01 00 15 00 43 4D 61 74 65 72 69 61 6C 43 6F 6C 6F 75 72 4F 62 6A 65 63 74 ";

// Pieces of the material layout, in file order; the gated ones stand alone.
const std::string kFlags = "01 00 | 00 00 | 00 00 ";    // override cutting 1, quarter cuts 0, in length
const std::string kFlagsPcs = "01 00 | 00 00 | 01 00 "; // the same, in pieces
const std::string kPaint = "01 00 ";                    // > 2
const std::string kAccessory = "01 00 ";                // > 3
const std::string kSage = "01 00 ";                     // > 10
const std::string kInts = "07 00 00 00 | 0A 00 00 00 | 19 00 00 00 "; // spare 7, quantity 10, markup 25
const std::string kDoubles7 =
    "00 00 00 00 00 00 F8 3F | 00 00 00 00 00 64 B9 40 | " // thickness 1.5, bar 6500
    "00 00 00 00 00 00 F4 3F | 00 00 00 00 00 00 E0 3F | " // weight 1.25, perimeter 0.5
    "00 00 00 00 00 00 00 40 | 00 00 00 00 00 00 08 40 | " // packing 2, thermal 3
    "00 00 00 00 00 00 10 40 ";                            // setup 4
const std::string kRolling = "00 00 00 00 00 00 16 40 ";   // 5.5, > 8
const std::string kDoubles3 = "00 00 00 00 00 00 1F 40 | 00 00 00 00 00 00 20 40 | " // mill cost 7.75, cost 8
                              "00 00 00 00 00 00 23 40 ";                            // selling 9.5
const std::string kTexts7 = "04 4D 41 54 33 | 04 41 42 31 32 | 04 43 61 66 E9 | " // "MAT3", "AB12", "Caf\xE9"
                            "04 53 6F 72 74 | 03 53 55 50 | "                     // "Sort", "SUP"
                            "08 53 75 70 70 6C 69 65 72 | 04 42 65 61 64 ";       // "Supplier", "Bead"
const std::string kUnit = "05 4D 65 74 72 65 ";                                   // "Metre", > 1
const std::string kDisplay = "04 44 69 73 70 ";                                   // "Disp", > 7
const std::string kUValue = "9A 99 99 99 99 99 F1 3F ";                           // 1.1, > 5
// Counter 1 and one variant "1": "White", "AB12-W", "Caf\xE9", 9.5; > 4.
const std::string kOneColour = "01 00 00 00 | 01 00 | 01 31 | " + kColourTag +
                               "05 57 68 69 74 65 | 06 41 42 31 32 2D 57 | 04 43 61 66 E9 | "
                               "00 00 00 00 00 00 23 40 ";

void expectUngatedFields(const CMaterialObject& m) {
    EXPECT_EQ(m.m_nOverrideCutting, 1);
    EXPECT_EQ(m.m_nOverrideQuarterCuts, 0);
    EXPECT_EQ(m.m_nSpare, 7);
    EXPECT_EQ(m.m_nQuantity, 10);
    EXPECT_EQ(m.m_nMarkup, 25);
    EXPECT_EQ(m.m_dThickness, 1.5);
    EXPECT_EQ(m.m_dBarLength, 6500.0);
    EXPECT_EQ(m.m_dWeightPerMetre, 1.25);
    EXPECT_EQ(m.m_dExtPerimeter, 0.5);
    EXPECT_EQ(m.m_dPackingPerMetre, 2.0);
    EXPECT_EQ(m.m_dThermalPerMetre, 3.0);
    EXPECT_EQ(m.m_dSetupCharge, 4.0);
    EXPECT_EQ(m.m_dMillCostPrice, 7.75);
    EXPECT_EQ(m.m_dCostPrice, 8.0);
    EXPECT_EQ(m.m_dSellingPrice, 9.5);
    EXPECT_EQ(m.m_strPicture, "MAT3");
    EXPECT_EQ(m.m_strCode, "AB12");
    EXPECT_EQ(m.m_strDescription, "Caf\xE9");
    EXPECT_EQ(m.m_strSortCategory, "Sort");
    EXPECT_EQ(m.m_strSupplierCode, "SUP");
    EXPECT_EQ(m.m_strSupplierName, "Supplier");
    EXPECT_EQ(m.m_strInternalCategory, "Bead");
}

std::vector<std::string> coloursOf(const CMaterialObject& m) {
    std::vector<std::string> out;
    for (const auto& e : m.m_oColourMap)
        out.push_back(e.key + "=" + e.value->m_strColour);
    return out;
}

const std::vector<std::string> kSevenColours = {"1=White", "2=Brown", "3=Black", "4=Silver",
                                                "5=RAL",   "6=Mill",  "7=7016"};

// ---- layout ----------------------------------------------------------------

TEST(MaterialRecordLayout, CurrentVersionWithTwoColours) {
    const auto bytes = hex(kFlags + R"(
        01 00 | 01 00 | 01 00                   // paint surcharge, accessory, sage match
    )" + kInts + kDoubles7 +
                           kRolling + kDoubles3 + kTexts7 + kUnit + kDisplay + kUValue + R"(
        02 00 00 00                             // colour counter 2
        02 00                                   // two variants
        01 31 | )" + kColourTag +
                           R"(           // "1", first object of its class
            05 57 68 69 74 65 | 06 41 42 31 32 2D 57 | 04 43 61 66 E9 // "White", "AB12-W", "Caf\xE9"
            00 00 00 00 00 00 23 40             // 9.5
        01 32 | 01 80                           // "2", class index 1
            05 42 6C 61 63 6B | 06 41 42 31 32 2D 42 | 00 // "Black", "AB12-B", ""
            00 00 00 00 00 80 28 40             // 12.25
    )");
    CMaterialObject m;
    load(bytes, m);
    expectUngatedFields(m);
    EXPECT_EQ(m.m_nInPieces, 0);
    EXPECT_EQ(m.m_nPaintSurcharge, 1);
    EXPECT_EQ(m.m_nAccessory, 1);
    EXPECT_EQ(m.m_nSageMatch, 1);
    EXPECT_EQ(m.m_dRollingCharge, 5.5);
    EXPECT_EQ(m.m_strUnit, "Metre");
    EXPECT_EQ(m.m_strDisplayCategory, "Disp");
    EXPECT_EQ(m.m_dGlassUValue, 1.1);
    EXPECT_EQ(m.m_nColourCounter, 2);
    ASSERT_EQ(coloursOf(m), (std::vector<std::string>{"1=White", "2=Black"}));
    const CMaterialColourObject* black = m.m_oColourMap.Lookup("2");
    EXPECT_EQ(black->m_strCode, "AB12-B");
    EXPECT_EQ(black->m_strDescription, "");
    EXPECT_EQ(black->m_dSellingPrice, 12.25);
    EXPECT_EQ(store(m), bytes) << toHex(store(m));
}

TEST(MaterialRecordLayout, ReadByClassNameInsideAMap) {
    // A material with counter 3 and no variants is written back as it is.
    const auto bytes = hex("01 00 | 01 34 | FF FF 01 00 0F 00 43 4D 61 74 65 72 69 61 6C 4F 62 6A 65 63 74 " +
                           kFlags + kPaint + kAccessory + kSage + kInts + kDoubles7 + kRolling + kDoubles3 +
                           kTexts7 + kUnit + kDisplay + kUValue + "03 00 00 00 | 00 00");
    platform::LoadedVersions v{91, 11, 33};
    platform::RecordMap<CMaterialObject> map;
    {
        platform::CArchive ar(bytes, registry(), v);
        map.Serialize(ar);
        EXPECT_TRUE(ar.atEnd());
    }
    ASSERT_NE(map.Lookup("4"), nullptr);
    EXPECT_EQ(map.Lookup("4")->m_strCode, "AB12");
    platform::CArchive out(registry(), v);
    map.Serialize(out);
    EXPECT_EQ(out.buffer(), bytes) << toHex(out.buffer());
}

// ---- gates and read fix-ups --------------------------------------------------

TEST(MaterialRecordGates, EveryVersion) {
    struct Case {
        std::int32_t version;
        std::string bytes;
        std::int16_t paint, accessory, sage;
        double rolling;
        const char* unit;
        const char* display;
        double uValue;
        std::int32_t counter;
        std::vector<std::string> colours;
    };
    const std::string head = kFlags;
    const std::string mid = kInts + kDoubles7;
    const std::string tail = kDoubles3 + kTexts7;
    const std::vector<std::string> white = {"1=White"};
    const Case cases[] = {
        {1, head + mid + tail, 0, 0, 0, 0.0, "Bar", "", 0.0, 7, kSevenColours},
        {2, head + mid + tail + kUnit, 0, 0, 0, 0.0, "Metre", "", 0.0, 7, kSevenColours},
        {3, head + kPaint + mid + tail + kUnit, 1, 0, 0, 0.0, "Metre", "", 0.0, 7, kSevenColours},
        {4, head + kPaint + kAccessory + mid + tail + kUnit, 1, 1, 0, 0.0, "Metre", "", 0.0, 7,
         kSevenColours},
        {5, head + kPaint + kAccessory + mid + tail + kUnit + kOneColour, 1, 1, 0, 0.0, "Metre", "", 0.0, 1,
         white},
        {6, head + kPaint + kAccessory + mid + tail + kUnit + kUValue + kOneColour, 1, 1, 0, 0.0, "Metre", "",
         1.1, 1, white},
        {7, head + kPaint + kAccessory + mid + tail + kUnit + kUValue + kOneColour, 1, 1, 0, 0.0, "Metre", "",
         1.1, 1, white},
        {8, head + kPaint + kAccessory + mid + tail + kUnit + kDisplay + kUValue + kOneColour, 1, 1, 0, 0.0,
         "Metre", "Disp", 1.1, 1, white},
        {9, head + kPaint + kAccessory + mid + kRolling + tail + kUnit + kDisplay + kUValue + kOneColour, 1,
         1, 0, 5.5, "Metre", "Disp", 1.1, 1, white},
        {10, head + kPaint + kAccessory + mid + kRolling + tail + kUnit + kDisplay + kUValue + kOneColour, 1,
         1, 0, 5.5, "Metre", "Disp", 1.1, 1, white},
        {11,
         head + kPaint + kAccessory + kSage + mid + kRolling + tail + kUnit + kDisplay + kUValue + kOneColour,
         1, 1, 1, 5.5, "Metre", "Disp", 1.1, 1, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CMaterialObject m;
        load(hex(c.bytes), m, c.version);
        expectUngatedFields(m);
        EXPECT_EQ(m.m_nPaintSurcharge, c.paint);
        EXPECT_EQ(m.m_nAccessory, c.accessory);
        EXPECT_EQ(m.m_nSageMatch, c.sage);
        EXPECT_EQ(m.m_dRollingCharge, c.rolling);
        EXPECT_EQ(m.m_strUnit, c.unit);
        EXPECT_EQ(m.m_strDisplayCategory, c.display);
        EXPECT_EQ(m.m_dGlassUValue, c.uValue);
        EXPECT_EQ(m.m_nColourCounter, c.counter);
        EXPECT_EQ(coloursOf(m), c.colours);
        for (const auto& e : m.m_oColourMap) {
            EXPECT_EQ(e.value->m_strDescription, "Caf\xE9");
            EXPECT_EQ(e.value->m_dSellingPrice, 9.5);
        }
        if (c.version <= 4) {
            EXPECT_EQ(m.m_oColourMap.Lookup("7")->m_strCode, "AB12");
        }
    }
}

// The oldest file: every gated field at its default, the unit and the seven
// colours made up on reading, and the whole current layout on writing.
TEST(MaterialRecordGates, OldestFileWritesBackInTheCurrentLayout) {
    CMaterialObject m;
    load(hex(kFlags + kInts + kDoubles7 + kDoubles3 + kTexts7), m, 1);

    std::string colours = "07 00 00 00 | 07 00 ";
    const char* names[] = {"05 57 68 69 74 65",    "05 42 72 6F 77 6E", "05 42 6C 61 63 6B",
                           "06 53 69 6C 76 65 72", "03 52 41 4C",       "04 4D 69 6C 6C",
                           "04 37 30 31 36"};
    for (int i = 0; i < 7; ++i) {
        colours += "01 3" + std::to_string(i + 1) + " | " + (i == 0 ? kColourTag : std::string("01 80 ")) +
                   names[i] + " | 04 41 42 31 32 | 04 43 61 66 E9 | 00 00 00 00 00 00 23 40 | ";
    }
    const auto expected =
        hex(kFlags + "00 00 | 00 00 | 00 00 " + kInts + kDoubles7 + "00 00 00 00 00 00 00 00 " + kDoubles3 +
            kTexts7 + "03 42 61 72 | 00 | 00 00 00 00 00 00 00 00 " + colours);
    EXPECT_EQ(store(m), expected) << toHex(store(m));
}

TEST(MaterialRecordFixups, EmptyUnitTakesTheKind) {
    struct Case {
        std::string flags;
        std::string unit;
        const char* expected;
    };
    const Case cases[] = {
        {kFlagsPcs, "00 ", "Piece"},
        {kFlags, "00 ", "Bar"},
        {kFlagsPcs, kUnit, "Metre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CMaterialObject m;
        load(hex(c.flags + kPaint + kAccessory + kSage + kInts + kDoubles7 + kRolling + kDoubles3 + kTexts7 +
                 c.unit + kDisplay + kUValue + kOneColour),
             m);
        EXPECT_EQ(m.m_strUnit, c.expected);
    }
}

// ---- write fix-ups -------------------------------------------------------------

TEST(MaterialRecordFixups, WritingTopsUpTheColours) {
    struct Case {
        std::int32_t variants; // keyed "1".. with the application colours in order
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {0, kSevenColours}, {3, {"1=White", "2=Brown", "3=Black"}}, {5, kSevenColours}, {6, kSevenColours},
        {7, kSevenColours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variants);
        CMaterialObject m;
        m.m_strCode = "C1";
        m.m_strDescription = "D\xE9";
        m.m_dSellingPrice = 3.45;
        const char* all[] = {"White", "Brown", "Black", "Silver", "RAL", "Mill", "7016"};
        for (int i = 0; i < c.variants; ++i) {
            auto v = std::make_unique<CMaterialColourObject>();
            v->m_strColour = all[i];
            v->m_strCode = "OLD";
            m.m_oColourMap.SetAt(std::to_string(i + 1), std::move(v));
        }
        m.m_nColourCounter = c.variants;

        const auto bytes = store(m);
        EXPECT_EQ(coloursOf(m), c.written);
        EXPECT_EQ(m.m_nColourCounter, static_cast<std::int32_t>(c.written.size()));
        // Added variants are filled from the material, existing ones untouched.
        for (const auto& e : m.m_oColourMap) {
            const bool added = std::stoi(e.key) > c.variants;
            EXPECT_EQ(e.value->m_strCode, added ? "C1" : "OLD") << e.key;
            if (added) {
                EXPECT_EQ(e.value->m_strDescription, "D\xE9");
                EXPECT_EQ(e.value->m_dSellingPrice, 3.45);
            }
        }
        CMaterialObject back;
        load(bytes, back);
        EXPECT_EQ(coloursOf(back), c.written);
        EXPECT_EQ(back.m_nColourCounter, m.m_nColourCounter);
    }
}

// ---- copies --------------------------------------------------------------------

CMaterialObject sampleMaterial() {
    CMaterialObject m;
    load(hex(kFlags + kPaint + kAccessory + kSage + kInts + kDoubles7 + kRolling + kDoubles3 + kTexts7 +
             kUnit + kDisplay + kUValue + kOneColour),
         m);
    return CMaterialObject(m);
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(MaterialRecordCopy, DeepCopyOfEveryField) {
    CMaterialObject source = sampleMaterial();
    source.m_nOverrideQuarterCuts = 1;
    source.m_nInPieces = 1;
    CMaterialObject copy(source);
    EXPECT_EQ(store(copy), store(source));
    copy.m_oColourMap.Lookup("1")->m_strCode = "CHANGED";
    copy.m_strCode = "X";
    EXPECT_EQ(source.m_oColourMap.Lookup("1")->m_strCode, "AB12-W");
    EXPECT_EQ(source.m_strCode, "AB12");
}

struct IconFolders {
    QTemporaryDir dir;
    fs::path root() const { return fs::path(dir.path().toStdString()); }
    std::string source() const { return (root() / "CustMat").string() + "/"; }
    std::string target() const { return (root() / "Material").string() + "/"; }
    IconFolders() {
        fs::create_directories(root() / "CustMat");
        fs::create_directories(root() / "Material");
    }
};

TEST(MaterialRecordCopy, IconIsCopiedOrMovedOverAnOlderOne) {
    using T = CMaterialObject::IconTransfer;
    for (T transfer : {T::Copy, T::Move}) {
        SCOPED_TRACE(transfer == T::Copy ? "copy" : "move");
        IconFolders f;
        ASSERT_TRUE(f.dir.isValid());
        writeFile(fs::path(f.source()) / "MAT3.bmp", "new icon");
        writeFile(fs::path(f.target()) / "MAT3.bmp", "old icon");
        CMaterialObject source = sampleMaterial();

        CMaterialObject copy(source, f.source(), f.target(), transfer);
        EXPECT_EQ(store(copy), store(source));
        EXPECT_EQ(readFile(fs::path(f.target()) / "MAT3.bmp"), "new icon");
        EXPECT_EQ(fs::exists(fs::path(f.source()) / "MAT3.bmp"), transfer == T::Copy);
    }
}

TEST(MaterialRecordCopy, IconEdgeCases) {
    using T = CMaterialObject::IconTransfer;
    {
        SCOPED_TRACE("missing icon: the record is still copied");
        IconFolders f;
        CMaterialObject copy(sampleMaterial(), f.source(), f.target(), T::Move);
        EXPECT_EQ(copy.m_strCode, "AB12");
        EXPECT_TRUE(fs::is_empty(fs::path(f.target())));
    }
    {
        SCOPED_TRACE("icon from Windows in another letter case keeps the stored name");
        IconFolders f;
        writeFile(fs::path(f.source()) / "mat3.BMP", "icon");
        CMaterialObject copy(sampleMaterial(), f.source(), f.target());
        EXPECT_EQ(readFile(fs::path(f.target()) / "MAT3.bmp"), "icon");
    }
    {
        SCOPED_TRACE("moving within one folder keeps the file");
        IconFolders f;
        writeFile(fs::path(f.source()) / "MAT3.bmp", "icon");
        CMaterialObject copy(sampleMaterial(), f.source(), f.source(), T::Move);
        EXPECT_EQ(readFile(fs::path(f.source()) / "MAT3.bmp"), "icon");
    }
    {
        SCOPED_TRACE("a picture name cannot reach outside the folders");
        IconFolders f;
        writeFile(f.root() / "MAT9.bmp", "outside");
        fs::create_directories(f.root() / "Material" / "Sub");
        CMaterialObject source = sampleMaterial();
        source.m_strPicture = "../MAT9";
        CMaterialObject copy(source, f.source(), f.target() + "Sub/", T::Move);
        EXPECT_EQ(readFile(f.root() / "MAT9.bmp"), "outside");
        EXPECT_FALSE(fs::exists(f.root() / "Material" / "MAT9.bmp"));
        EXPECT_EQ(copy.m_strPicture, "../MAT9");
    }
}

} // namespace
