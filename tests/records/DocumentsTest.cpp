/*
 * Feeds hand-written hex layouts to the record documents and checks the fields they load and the
 * bytes they store again. A document is built over a platform::LoadedVersions, and the material,
 * order and system tests show that loading leaves the file's version there. A plain store uses the
 * current layout whatever was loaded, so an old file gains the newer fields with their defaults.
 * Material, order and system files one version too new end in VersionRefused. The last tests
 * switch the archive to write as loaded, which depends on the same LoadedVersions still describing
 * the document being written.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive/CArchive.h"
#include "records/CCompanyDoc.h"
#include "records/CLibraryDoc.h"
#include "records/CMaterialCustDoc.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "records/CSystemDoc.h"
#include "records/CSystemObject.h"
#include "records/RecordRegistry.h"
#include "records/VersionRefused.h"
#include "support/Hex.h"

using testsupport::hex;

namespace {

// "C:\ProgramData\Brelm2024\Order" as a counted text.
const char* const kDefaultSwitchFolder =
    "1E 43 3A 5C 50 72 6F 67 72 61 6D 44 61 74 61 5C 42 72 65 6C 6D 32 30 32 34 5C 4F 72 64 65 72";

// Loads and stores through one temporary document. Equal bytes are to be expected only for input
// already in the current layout, since storing upgrades older ones. The caller passes v in and so
// can look at the loaded version afterwards.
template <class Doc>
std::vector<std::uint8_t> roundTrip(const std::vector<std::uint8_t>& bytes, platform::LoadedVersions& v) {
    Doc doc(v);
    doc.LoadFromBytes(bytes);
    return doc.StoreToBytes();
}

} // namespace

TEST(CompanyDoc, ReadsAndWritesItsLayout) {
    // Numbers are little-endian and a text is a length byte followed by its characters. The map is
    // a 16-bit count, then key and object. FF FF announces a class not met before in this archive,
    // followed by schema 1 and the name length 0F 00, which is 15 for CCustomerObject.
    const auto bytes = hex(std::string(R"(
        03 00 00 00                     // last customer number
        04 41 63 6D 65 | 01 31 | 00 | 01 40 | 01 32   // name "Acme", tel, address, e-mail, fax
        02 00 00 00                     // version
        05 4E 6F 74 E9 73               // general notes "Not\xE9s"
        02 2F 73                        // switch folder "/s"
        01 00 | 01 33 | FF FF 01 00 0F 00 43 43 75 73 74 6F 6D 65 72 4F 62 6A 65 63 74
              | 03 42 6F 62 | 00 | 01 39 | 00        // customer "3": Bob, tel 9
    )"));
    platform::LoadedVersions v;
    CCompanyDoc doc(v);
    doc.LoadFromBytes(bytes);
    EXPECT_EQ(doc.m_nLastCustomerNo, 3);
    EXPECT_EQ(doc.m_strCompanyName, "Acme");
    EXPECT_EQ(doc.m_strEmail, "@");
    EXPECT_EQ(doc.m_strGeneralNotes, "Not\xE9s");
    EXPECT_EQ(doc.m_strSwitchOrderFolder, "/s");
    ASSERT_NE(doc.m_oCustomerMap.Lookup("3"), nullptr);
    EXPECT_EQ(doc.m_oCustomerMap.Lookup("3")->m_strName, "Bob");
    EXPECT_EQ(doc.m_oCustomerMap.Lookup("3")->m_strTelephone, "9");
    EXPECT_EQ(doc.StoreToBytes(), bytes);
}

TEST(CompanyDoc, VersionOneKeepsTheDefaultSwitchFolderAndIsWrittenAsTwo) {
    platform::LoadedVersions v;
    CCompanyDoc doc(v);
    // After the five empty company texts and version 1 come the empty notes and directly the map
    // count 00 00. No folder text is in between, so the value checked below can only be the
    // document's default.
    doc.LoadFromBytes(hex("00 00 00 00 | 00 00 00 00 00 | 01 00 00 00 | 00 | 00 00"));
    EXPECT_EQ(doc.m_strSwitchOrderFolder, "C:\\ProgramData\\Brelm2024\\Order");
    EXPECT_EQ(doc.StoreToBytes(),
              hex(std::string("00 00 00 00 | 00 00 00 00 00 | 02 00 00 00 | 00 |") + kDefaultSwitchFolder + "| 00 00"));
}

// Loads two old headers and checks that both are stored in the version 11 layout. For version 6
// the customer-material number is not in the file and stays at the default 5000; for version 7 it
// is read as 8A 13, which is 0x138A or 5002.
TEST(MaterialDoc, HeaderAndLoadedVersion) {
    struct Case {
        const char* bytes;
        std::int32_t nextCust;
    };
    // Version 6 has no customer-material number; version 7 has.
    for (const Case& c : {Case{"06 00 00 00 | 0C 00 00 00 | 00 00", 5000},
                          Case{"07 00 00 00 | 0C 00 00 00 | 8A 13 00 00 | 00 00", 5002}}) {
        SCOPED_TRACE(c.bytes);
        platform::LoadedVersions v;
        CMaterialDoc doc(v);
        doc.LoadFromBytes(hex(c.bytes));
        EXPECT_EQ(v.material, doc.m_nVersion);
        EXPECT_EQ(doc.m_nNextMaterialNo, 12);
        EXPECT_EQ(doc.m_nNextCustMaterialNo, c.nextCust);
        // 3 is neither the loaded version nor the written one. A store that took its version from
        // here would not begin with 0B, and one that recorded its own version here would fail the
        // last check.
        v.material = 3;
        auto expected = hex("0B 00 00 00 | 0C 00 00 00");
        testsupport::appendI32(expected, c.nextCust);
        testsupport::appendBytes(expected, hex("00 00"));
        EXPECT_EQ(doc.StoreToBytes(), expected);
        EXPECT_EQ(v.material, 3) << "writing never changes a loaded version";
    }
}

TEST(CustMaterialDoc, Layout) {
    platform::LoadedVersions v;
    const auto bytes = hex("8C 13 00 00 | 00 00");
    // This layout has no version field: the bytes are the counter, 0x138C or 5004, and an empty
    // map. A fresh document starts the counter at 5000, written 88 13 00 00.
    EXPECT_EQ(roundTrip<CMaterialCustDoc>(bytes, v), bytes);
    CMaterialCustDoc fresh(v);
    EXPECT_EQ(fresh.StoreToBytes(), hex("88 13 00 00 00 00"));
}

TEST(LibraryDoc, NewDocumentWritesZeroOneAndAnEmptyMap) {
    platform::LoadedVersions v;
    CLibraryDoc doc(v);
    EXPECT_EQ(doc.StoreToBytes(), hex("00 00 00 00 | 01 00 00 00 | 00 00"));
    // The 7 differs from the 0 a new document writes, so the first field must really be carried
    // from the file.
    const auto bytes = hex("07 00 00 00 | 01 00 00 00 | 00 00");
    EXPECT_EQ(roundTrip<CLibraryDoc>(bytes, v), bytes);
}

// Builds an order file for each version, with just the header texts that version holds, then
// checks the fields and the upgraded output. Version 20 ends its header after the reserved values,
// 21 adds the log-on holder, 30 the price stamp, and 32 has all four stamps.
TEST(OrderDoc, HeaderGatesByVersion) {
    struct Case {
        std::int32_t version;
        const char* afterReserved;  // holder and stamps present in the file
        const char* holder;
        const char* lastSkip;
    };
    // The stamps follow the holder in the order price, program, skip price, skip program. In the
    // version 32 case the three 00 bytes are therefore empty texts and the "9" lands in the last
    // stamp.
    const Case cases[] = {
        {20, "", "", ""},
        {21, "02 41 42", "AB", ""},
        {29, "02 41 42", "AB", ""},
        {30, "02 41 42 | 08 32 30 32 34 30 31 30 31", "AB", ""},
        {32, "02 41 42 | 00 | 00 | 00 | 01 39", "AB", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::vector<std::uint8_t> bytes;
        testsupport::appendI32(bytes, c.version);
        // Last order number 42, reserved texts "R" and empty, then six signed 16-bit values. The
        // first is 7 and the sixth is F6 FF, that is 0xFFF6 or -10, which shows whether the sign
        // survives.
        testsupport::appendBytes(bytes, hex("2A 00 00 00 | 01 52 00 | 07 00 00 00 00 00 00 00 00 00 F6 FF"));
        testsupport::appendBytes(bytes, hex(c.afterReserved));
        testsupport::appendBytes(bytes, hex("00 00"));
        platform::LoadedVersions v;
        COrderDoc doc(v);
        doc.LoadFromBytes(bytes);
        EXPECT_EQ(v.order, c.version);
        EXPECT_EQ(doc.m_nLastOrderNo, 42);
        EXPECT_EQ(doc.m_oReserved.m_strReserved1, "R");
        EXPECT_EQ(doc.m_oReserved.m_nReserved[0], 7);
        EXPECT_EQ(doc.m_oReserved.m_nReserved[5], -10);
        EXPECT_EQ(doc.m_strLogOnHolder, c.holder);
        EXPECT_EQ(doc.m_strSkipProgramUpdateStamp, c.lastSkip);
        if (c.version == 30) {
            EXPECT_EQ(doc.m_strPriceUpdateStamp, "20240101");
        }
        // Written back as version 33 with every header field, reserved values unchanged.
        const auto out = doc.StoreToBytes();
        // 0x21 is version 33. The five texts are appended from the loaded document, so fields the
        // file lacked appear as empty texts: the version 20 case gets five 00 bytes between the
        // reserved values and the map.
        auto expected = hex("21 00 00 00 | 2A 00 00 00 | 01 52 00 | 07 00 00 00 00 00 00 00 00 00 F6 FF");
        testsupport::appendText(expected, doc.m_strLogOnHolder);
        testsupport::appendText(expected, doc.m_strPriceUpdateStamp);
        testsupport::appendText(expected, doc.m_strProgramUpdateStamp);
        testsupport::appendText(expected, doc.m_strSkipPriceUpdateStamp);
        testsupport::appendText(expected, doc.m_strSkipProgramUpdateStamp);
        testsupport::appendBytes(expected, hex("00 00"));
        EXPECT_EQ(out, expected);
    }
}

TEST(OrderDoc, NewerVersionIsRefusedBeforeTheOrderMap) {
    // Version 34 with a damaged map: the refusal must come first.
    const auto bytes = hex("22 00 00 00 00 00 00 00 | 00 00 | 00 00 00 00 00 00 00 00 00 00 00 00 "
                           "| 00 | 00 | 00 | 00 00 | FF FF");
    // The count FF FF is the end of the input, so a reader that went on into the map would run out
    // of bytes. Any error other than VersionRefused passes the catch below and fails the test.
    platform::LoadedVersions v;
    COrderDoc doc(v);
    try {
        doc.LoadFromBytes(bytes);
        FAIL() << "not refused";
    } catch (const VersionRefused& e) {
        EXPECT_STREQ(e.what(), "Order Version 34 Incompatible!!!");
        EXPECT_EQ(e.version(), 34);
    }
}

// Uses the first version past the current one for both kinds: 0C is 12 against 11, and 5C is 92
// against 91. Both inputs stop right after the header, with no map to read, so the refusal has to
// come before the first map.
TEST(VersionRefusal, MaterialAndSystem) {
    platform::LoadedVersions v;
    CMaterialDoc mat(v);
    EXPECT_THROW(mat.LoadFromBytes(hex("0C 00 00 00 01 00 00 00 88 13 00 00")), VersionRefused);
    CSystemDoc sys(v);
    try {
        sys.LoadFromBytes(hex("5C 00 00 00 00 00 00 00 | 00 00 | 00 00 00 00 00 00 00 00 00 00 00 00"));
        FAIL() << "not refused";
    } catch (const VersionRefused& e) {
        EXPECT_STREQ(e.what(), "System Version 92 Incompatible!!!");
    }
}

namespace {
// A system file's bytes from its version on, every map empty, counters
// `ctr`; `v` decides which steps are present.
std::vector<std::uint8_t> systemFile(std::int32_t v) {
    std::vector<std::uint8_t> b;
    // Most steps are a 32-bit counter followed by a 16-bit map count of zero, six bytes in all.
    // The counters passed in differ from one another, so a step read from the wrong place shows up
    // as a wrong number.
    auto counterAndEmptyMap = [&](std::int32_t ctr) {
        testsupport::appendI32(b, ctr);
        testsupport::appendBytes(b, hex("00 00"));
    };
    testsupport::appendI32(b, v);
    // The shopfront counter stands here, far ahead of its own map, which follows the door systems
    // and has no counter beside it.
    testsupport::appendI32(b, 4);                                           // shopfront counter
    testsupport::appendBytes(b, hex("00 00 | 00 00 00 00 00 00 00 00 00 00 00 00"));  // reserved
    counterAndEmptyMap(1);                                                  // rule categories
    counterAndEmptyMap(2);                                                  // length rule categories
    if (v > 83)
        counterAndEmptyMap(3);                                              // style-length categories
    counterAndEmptyMap(5);                                                  // door systems
    testsupport::appendBytes(b, hex("00 00"));                              // shopfront systems
    // Version 1 stores 15 flags in this first group and later versions 17. They are all 1 and the
    // next 11 are all 0, so a reader that takes the wrong number of flags puts the border between
    // the groups in the wrong place.
    testsupport::appendBytes(b, std::vector<std::uint8_t>(v > 1 ? 17 : 15, 1));
    testsupport::appendBytes(b, std::vector<std::uint8_t>(11, 0));
    // Each pair is the last version without the step and the step's counter. The order is that of
    // the file and not of the gates: 69 stands before 55 and 57. Sorting the table would change
    // the layout. A version 58 file, for example, has the steps for 19, 34, 35, 40, 53, 55 and 57,
    // but not the one for 69 in their midst.
    const std::pair<std::int32_t, std::int32_t> later[] = {{19, 6},  {34, 7},  {35, 8},  {40, 9},
                                                           {53, 10}, {69, 11}, {55, 12}, {57, 13},
                                                           {71, 14}, {73, 15}, {84, 16}, {88, 17}};
    for (auto [gate, ctr] : later)
        if (v > gate)
            counterAndEmptyMap(ctr);
    return b;
}
} // namespace

// Loads a generated file for versions on both sides of every gate in systemFile, such as 19 and
// 20, or 54 and 56 around gate 55. An absent step must leave its counter at 0 and must not shift
// the steps after it.
TEST(SystemDoc, StepsFollowTheVersion) {
    for (std::int32_t v : {1, 2, 19, 20, 31, 34, 35, 37, 38, 40, 41, 53, 54, 56, 57, 58, 59, 66, 69, 70, 72, 74, 83, 84, 88, 89, 91}) {
        SCOPED_TRACE(v);
        platform::LoadedVersions lv;
        CSystemDoc doc(lv);
        doc.LoadFromBytes(systemFile(v));
        EXPECT_EQ(lv.system, v);
        EXPECT_EQ(doc.m_nSystemCounter, 4);
        EXPECT_EQ(doc.m_nDoorSystemCounter, 5);
        EXPECT_EQ(doc.m_nSGSystemCounter, v > 53 ? 10 : 0);
        EXPECT_EQ(doc.m_nVSSystemCounter, v > 55 ? 12 : 0);
        EXPECT_EQ(doc.m_nPatioSystemCounter, v > 69 ? 11 : 0);
        EXPECT_EQ(doc.m_nNotesRuleCounter, v > 88 ? 17 : 0);
        EXPECT_EQ(doc.m_oCOParam.m_byFlags[0], 0);
        // For version 1 the file ends this group at index 14, so index 16 shows the default; for
        // the later versions the 1 comes from the file.
        EXPECT_EQ(doc.m_oWOParam.m_byFlags[16], 1) << "flags not in the file stay 1";
        // Every step is written, in file order, at version 91.
        auto expected = systemFile(91);
        const auto out = doc.StoreToBytes();
        // Only the sizes can be compared, because a counter the old file lacked is written as 0
        // while systemFile(91) has its number there. Both take four bytes.
        ASSERT_EQ(out.size(), expected.size());
        // Counters the old file did not hold are written as 0.
        CSystemDoc back(lv);
        // This load also sets lv.system to the version of the rewritten bytes. The second store
        // must give the same bytes, so one upgrade is enough to reach a stable file.
        back.LoadFromBytes(out);
        EXPECT_EQ(back.m_nNotesRuleCounter, doc.m_nNotesRuleCounter);
        EXPECT_EQ(back.StoreToBytes(), out);
    }
    platform::LoadedVersions lv;
    EXPECT_EQ(roundTrip<CSystemDoc>(systemFile(91), lv), systemFile(91));
}

TEST(SystemDoc, NewDocumentWritesAllFlagsOne) {
    platform::LoadedVersions lv;
    CSystemDoc doc(lv);
    const auto out = doc.StoreToBytes();
    // version 91, counter 0, reserved, 3 x (counter, map), door (counter, map), shopfront map
    const std::size_t flagsAt = 4 + 4 + 14 + 3 * 6 + 6 + 2;
    // Has to be an ASSERT, since the iterators below would run past the end of a shorter buffer.
    ASSERT_GT(out.size(), flagsAt + 28);
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + flagsAt, out.begin() + flagsAt + 28),
              std::vector<std::uint8_t>(28, 1));
    EXPECT_EQ(out.size(), flagsAt + 28 + 12 * 6);
}

TEST(SystemDoc, ShopfrontNamesFollowTheirMapKeysOnReading) {
    platform::LoadedVersions lv;
    CSystemDoc doc(lv);
    // The map takes ownership of the object and SetAt returns a reference to it, which is used to
    // fill it in place. The map key "12" and the empty m_strKey disagree on purpose: an empty key
    // is what makes the names be derived anew.
    auto& moved = doc.m_oSystemMap.SetAt("12", std::make_unique<CSystemObject>());
    moved.m_strKey = "";
    moved.m_strPicture = "SysPic7.bmp";
    auto& kept = doc.m_oSystemMap.SetAt("3", std::make_unique<CSystemObject>());
    kept.m_strKey = "3";
    kept.m_strPicture = "SysPic3.bmp";
    const auto bytes = doc.StoreToBytes();

    CSystemDoc back(lv);
    back.LoadFromBytes(bytes);
    const CSystemObject* s12 = back.m_oSystemMap.Lookup("12");
    ASSERT_NE(s12, nullptr);
    EXPECT_EQ(s12->m_strKey, "12");
    // The 7 in the stored name is gone: the picture name is built from the map key, not just kept
    // or completed.
    EXPECT_EQ(s12->m_strPicture, "SysPic12.bmp");
    // Without this check an empty list would let the loop below pass with nothing compared.
    ASSERT_FALSE(s12->m_oUValueList.empty());
    for (const auto& [rowKey, row] : s12->m_oUValueList)
        EXPECT_EQ(row->m_strPicture, "Sys12-UV" + rowKey + ".bmp");
    const CSystemObject* s3 = back.m_oSystemMap.Lookup("3");
    // rfind with position 0 can match only at the start, so a result other than 0 means the name
    // does not begin with "Sys3-UV".
    for (const auto& [rowKey, row] : s3->m_oUValueList)
        EXPECT_NE(row->m_strPicture.rfind("Sys3-UV", 0), 0u) << "a system with its key keeps its row pictures";
}

// Hand-builds a version 4 file with one material that has neither unit nor colours. Loading must
// supply both, and the upgraded file must then hold them as ordinary data.
TEST(MaterialDoc, VersionFourFileGetsTheSevenColoursAndWritesAsEleven) {
    std::vector<std::uint8_t> b = hex("04 00 00 00 | 02 00 00 00");  // version 4, next material 2
    // One entry with key "1", then the new-class mark, schema 1 and the name length 15. The class
    // name's characters are added next without a length byte of their own, unlike the counted
    // texts.
    testsupport::appendBytes(b, hex("01 00 | 01 31 | FF FF 01 00 0F 00"));
    const std::string cls = "CMaterialObject";
    b.insert(b.end(), cls.begin(), cls.end());
    testsupport::appendBytes(b, hex("00 00 | 00 00 | 01 00 | 01 00 | 00 00"));  // flags; in pieces; paint; accessory
    testsupport::appendI32(b, 0);   // spare
    testsupport::appendI32(b, 10);  // quantity
    testsupport::appendI32(b, 25);  // markup
    for (double d : {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})  // thickness .. setup charge
        testsupport::appendF64(b, d);
    for (double d : {1.0, 2.0, 3.5})  // mill cost, cost, selling
        testsupport::appendF64(b, d);
    // The second text, "H1", is the one that turns up again as the code of colour 7, and the
    // selling price 3.5 above becomes that colour's price.
    for (const char* t : {"MAT1", "H1", "Handle", "", "", "", "Handle"})
        testsupport::appendText(b, t);
    testsupport::appendText(b, "");  // unit, empty: becomes "Piece"

    platform::LoadedVersions v;
    CMaterialDoc doc(v);
    doc.LoadFromBytes(b);
    EXPECT_EQ(v.material, 4);
    EXPECT_EQ(doc.m_nNextCustMaterialNo, 5000);
    const CMaterialObject& m = *doc.m_oMaterialMap.Lookup("1");
    EXPECT_EQ(m.m_strUnit, "Piece");
    EXPECT_EQ(m.m_nColourCounter, 7);
    ASSERT_EQ(m.m_oColourMap.size(), 7u);
    EXPECT_EQ(m.m_oColourMap.Lookup("1")->m_strColour, "White");
    EXPECT_EQ(m.m_oColourMap.Lookup("7")->m_strColour, "7016");
    EXPECT_EQ(m.m_oColourMap.Lookup("7")->m_strCode, "H1");
    EXPECT_EQ(m.m_oColourMap.Lookup("7")->m_dSellingPrice, 3.5);

    // Written as version 11 with every field; it then reads back the same.
    const auto out = doc.StoreToBytes();
    // Version 11, next material 2, and 0x1388 or 5000, the customer-material number the version 4
    // file did not hold.
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 12), hex("0B 00 00 00 02 00 00 00 88 13 00 00"));
    CMaterialDoc back(v);
    // back shares v with doc, so this load replaces the 4 checked earlier with 11.
    back.LoadFromBytes(out);
    EXPECT_EQ(v.material, 11);
    EXPECT_EQ(back.m_oMaterialMap.Lookup("1")->m_oColourMap.size(), 7u);
    EXPECT_EQ(back.StoreToBytes(), out);
}

namespace {
// Stores a document in the layout of the version held in v, where StoreToBytes would use the
// current one. The mode must be set before Serialize runs, and v must still hold the version of
// this document's file: loading another document of the same kind through v first would select the
// wrong layout.
template <class Doc> std::vector<std::uint8_t> writtenAsLoaded(Doc& doc, platform::LoadedVersions& v) {
    platform::CArchive ar(records::recordRegistry(), v);
    ar.setWriteAsLoaded(true);
    doc.Serialize(ar);
    return ar.takeBuffer();
}
} // namespace

// Older layouts are written only for the fuzzer's seeds, but they must be
// the layouts older files really have.
TEST(WriteAsLoaded, AnOldFileComesBackByteForByte) {
    const char* const company = "00 00 00 00 | 00 00 00 00 00 | 01 00 00 00 | 00 | 00 00";
    const char* const materials[] = {"06 00 00 00 | 0C 00 00 00 | 00 00",
                                     "07 00 00 00 | 0C 00 00 00 | 8A 13 00 00 | 00 00"};
    std::vector<std::vector<std::uint8_t>> systems;
    for (std::int32_t v : {1, 2, 20, 35, 41, 54, 70, 84, 89, 91})
        systems.push_back(systemFile(v));

    platform::LoadedVersions v;
    CCompanyDoc comp(v);
    comp.LoadFromBytes(hex(company));
    // The default switch folder is in memory after loading version 1 but must stay out of the
    // output, which a plain store would write as version 2.
    EXPECT_EQ(writtenAsLoaded(comp, v), hex(company));
    for (const char* m : materials) {
        // A new document per file, written before the next load changes v.material. Version 6 must
        // drop the 5000 held in memory, while version 7 must write its 5002.
        CMaterialDoc doc(v);
        doc.LoadFromBytes(hex(m));
        EXPECT_EQ(writtenAsLoaded(doc, v), hex(m)) << m;
    }
    for (const auto& bytes : systems) {
        CSystemDoc doc(v);
        doc.LoadFromBytes(bytes);
        // For version 1 this also means writing 15 flags in the first group although 17 are in
        // memory. On failure the message names the version that v holds.
        EXPECT_EQ(writtenAsLoaded(doc, v), bytes) << v.system;
    }
}
