#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/CLibraryDoc.h"
#include "records/COrderDoc.h"
#include "records/COrderObject.h"
#include "records/RecordRegistry.h"
#include "records/VersionRefused.h"
#include "records/RecordTestUtil.h"
#include "support/Hex.h"

using testsupport::appendBytes;
using testsupport::appendF64;
using testsupport::appendI32;
using testsupport::appendText;
using testsupport::hex;

namespace {

void appendClass(std::vector<std::uint8_t>& b, std::string_view name) {
    appendBytes(b, hex("FF FF 01 00"));
    testsupport::appendI16(b, static_cast<std::int16_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
}

// The own fields of a new window design and of a new folding door as the
// design and item tests pin them down byte by byte; here only the order's
// layout around them is under test. Neither holds a nested record, so the
// object tags below stay as counted.
std::vector<std::uint8_t> designBody(std::int32_t v) {
    CT9Object design;
    design.m_nWidth = 1200;
    platform::LoadedVersions lv{91, 11, v};
    platform::CArchive ar(records::recordRegistry(), lv);
    design.Serialize(ar);
    return ar.takeBuffer();
}
std::vector<std::uint8_t> foldingDoorBody(std::int32_t v) {
    CFoldingDoorOrderObject door;
    door.m_strStyleCode = "3L";
    platform::LoadedVersions lv{91, 11, v};
    platform::CArchive ar(records::recordRegistry(), lv);
    door.Serialize(ar);
    return ar.takeBuffer();
}

// One order written out by hand from the order layout for order version
// `v` (system version 91 for its material line). With items (current
// version only: our writer gives the items' current layout), class indices
// are: COrderObject 1 (object 2), the first order's design CT9Object 3
// (object 4), its material line COrderMaterialObject 5 (object 6) and its
// folding door CFoldingDoorOrderObject 7 (object 8); the second order and its
// records are tagged 0x8001, 0x8003, 0x8005, 0x8007. Without items the
// material line is class 3 and the second order's line 0x8003.
std::vector<std::uint8_t> orderBody(std::int32_t v, bool first, bool items) {
    std::vector<std::uint8_t> b;
    if (items) {
        appendBytes(b, hex("01 00 | 01 31"));  // window designs: "1"
        if (first)
            appendClass(b, "CT9Object");
        else
            appendBytes(b, hex("03 80"));
        appendBytes(b, designBody(v));
    } else {
        appendBytes(b, hex("00 00"));
    }
    appendI32(b, items ? 1 : 0);            // window counter
    appendText(b, first ? "Smith" : "Jones");  // customer
    appendText(b, "1 High St");             // address
    appendText(b, "0123");                  // telephone
    appendText(b, "05-Mar-2024");           // date
    appendText(b, "cust note");
    appendText(b, "supp note");
    appendText(b, first ? "REF1" : "REF2");
    if (v > 3)
        appendText(b, "report note \xE9");
    appendI32(b, 1);                        // additional-in-length counter
    appendI32(b, 0);                        // additional-in-pieces counter
    if (v > 2) {
        appendI32(b, 0);                    // external counter
        appendBytes(b, hex("00 00"));       // external map
    }
    // Additional materials in length: one line.
    appendBytes(b, hex("01 00 | 01 31"));
    if (first)
        appendClass(b, "COrderMaterialObject");
    else
        appendBytes(b, items ? hex("05 80") : hex("03 80"));
    appendI32(b, 0);                        // thickness
    appendI32(b, 2400);                     // length
    appendText(b, "PROF1");
    appendText(b, "Outer frame");
    appendText(b, "MAT1");
    appendText(b, "Outer");
    appendText(b, "");                      // unit (system > 18)
    appendF64(b, 0.0);                      // price
    appendI32(b, 1);                        // extra-material flag (> 27)
    appendI32(b, 0);                        // length adjustment (> 30)
    appendBytes(b, hex("00 00"));           // additional materials in pieces
    if (v > 4) {
        for (const char* t : {"YES", "NO", "5", "1", "NO", "2", "3", "4", "Trade", "10", "Brown"})
            appendText(b, t);
        for (std::int32_t i : {1, 0, 1, 0, 0, 7})
            appendI32(b, i);
    }
    if (v > 22)
        appendText(b, "YES");               // replacement material
    if (v > 8 && items) {
        appendI32(b, 1);                    // folding doors: "1"
        appendBytes(b, hex("01 00 | 01 31"));
        if (first)
            appendClass(b, "CFoldingDoorOrderObject");
        else
            appendBytes(b, hex("07 80"));
        appendBytes(b, foldingDoorBody(v));
    } else if (v > 8) {
        appendI32(b, 0);
        appendBytes(b, hex("00 00"));
    }
    if (v > 11) {
        appendI32(b, 0);
        appendBytes(b, hex("00 00"));       // horizontal sliders
    }
    if (v > 21) {
        appendI32(b, 0);
        appendBytes(b, hex("00 00"));       // patio doors
    }
    if (v > 13) {
        appendI32(b, 0);
        appendBytes(b, hex("00 00"));       // vertical sliders
    }
    if (v > 9) {
        appendF64(b, 25.0);                 // minimum paint and handling
        appendF64(b, 12.5);                 // paint fraction
    }
    if (v > 12)
        appendText(b, "Order");
    return b;
}

std::vector<std::uint8_t> orderFile(std::int32_t v, bool items = false) {
    std::vector<std::uint8_t> b;
    appendI32(b, v);
    appendI32(b, 42);                                         // last order number
    appendBytes(b, hex("00 00 | 00 00 00 00 00 00 00 00 00 00 00 00"));  // reserved
    if (v > 20)
        appendText(b, "ABC");
    if (v > 29)
        appendText(b, "20240101");
    if (v > 30)
        appendText(b, "20240102");
    if (v > 31) {
        appendText(b, "");
        appendText(b, "");
    }
    appendBytes(b, hex("02 00 | 02 34 31"));                  // two orders: "41"
    appendClass(b, "COrderObject");
    appendBytes(b, orderBody(v, true, items));
    appendBytes(b, hex("02 34 32 | 01 80"));                  // "42"
    appendBytes(b, orderBody(v, false, items));
    return b;
}

} // namespace

TEST(OrderFile, CurrentVersionReadsAndWritesTheSameBytes) {
    const auto bytes = orderFile(33, true);
    platform::LoadedVersions v{91, 11, 0};
    COrderDoc doc(v);
    doc.LoadFromBytes(bytes);
    EXPECT_EQ(v.order, 33);
    ASSERT_EQ(doc.m_oOrderMap.size(), 2u);
    const COrderObject* o = doc.m_oOrderMap.Lookup("41");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->m_strCustomer, "Smith");
    EXPECT_EQ(o->m_strAddress, "1 High St");
    EXPECT_EQ(o->m_strDate, "05-Mar-2024");
    EXPECT_EQ(o->m_strReportNote, "report note \xE9");
    EXPECT_EQ(o->m_nAddInLenCounter, 1);
    ASSERT_NE(o->m_oAddInLenMap.Lookup("1"), nullptr);
    EXPECT_EQ(o->m_oAddInLenMap.Lookup("1")->m_nQtyOrLength, 2400);
    EXPECT_EQ(o->m_oAddInLenMap.Lookup("1")->m_nExtFlag, 1);
    EXPECT_EQ(o->m_strCustomerType, "Trade");
    EXPECT_EQ(o->m_strColour, "Brown");
    EXPECT_EQ(o->m_nSpareParam, 7);
    EXPECT_EQ(o->m_nParamsNotSet, 0);
    EXPECT_EQ(o->m_strReplacementMaterial, "YES");
    EXPECT_EQ(o->m_dPaintFraction, 12.5);
    EXPECT_EQ(o->m_strStatus, "Order");
    EXPECT_EQ(doc.m_oOrderMap.Lookup("42")->m_strReference, "REF2");
    EXPECT_EQ(o->m_oWindowMap.Lookup("1")->m_nWidth, 1200);
    EXPECT_EQ(o->m_nWindowCounter, 1);
    EXPECT_EQ(doc.m_oOrderMap.Lookup("42")->m_oFoldingDoorMap.Lookup("1")->m_strStyleCode, "3L");
    EXPECT_EQ(doc.StoreToBytes(), bytes);
}

TEST(OrderFile, OlderVersionsKeepDefaultsAndWriteBackAsCurrent) {
    for (std::int32_t version : {2, 3, 4, 8, 9, 12, 13, 20, 21, 22, 29, 30, 31}) {
        SCOPED_TRACE(version);
        platform::LoadedVersions v{91, 11, 0};
        COrderDoc doc(v);
        doc.LoadFromBytes(orderFile(version));
        const COrderObject& o = *doc.m_oOrderMap.Lookup("41");
        EXPECT_EQ(o.m_strReportNote, version > 3 ? "report note \xE9" : "");
        EXPECT_EQ(o.m_strCustomerType, version > 4 ? "Trade" : "");
        EXPECT_EQ(o.m_nParamsNotSet, version > 4 ? 0 : 1);
        EXPECT_EQ(o.m_strReplacementMaterial, version > 22 ? "YES" : "NO");
        EXPECT_EQ(o.m_dMinPaintCharge, version > 9 ? 25.0 : 0.0);
        EXPECT_EQ(o.m_strStatus, version > 12 ? "Order" : "Quotation");
        EXPECT_EQ(doc.m_strLogOnHolder, version > 20 ? "ABC" : "");
        EXPECT_EQ(doc.m_strPriceUpdateStamp, version > 29 ? "20240101" : "");

        // Written as version 33 with every field; read back it is the same
        // order, and the bytes are stable from then on.
        const auto written = doc.StoreToBytes();
        platform::LoadedVersions v2{91, 11, 0};
        COrderDoc back(v2);
        back.LoadFromBytes(written);
        EXPECT_EQ(v2.order, 33);
        EXPECT_EQ(back.m_oOrderMap.Lookup("41")->m_strStatus, o.m_strStatus);
        EXPECT_EQ(back.m_oOrderMap.Lookup("42")->m_strCustomer, "Jones");
        EXPECT_EQ(back.StoreToBytes(), written);
    }
}

TEST(OrderFile, TruncatedAndCorruptedFilesFailCleanly) {
    const auto bytes = orderFile(33, true);
    // Every byte of the header and the first items, then points spread over
    // the design tables (a design alone is half a megabyte).
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 0; cut < 200; ++cut)
        cuts.push_back(cut);
    for (std::size_t cut = 200; cut < bytes.size(); cut += bytes.size() / 97)
        cuts.push_back(cut);
    cuts.push_back(bytes.size() - 1);
    for (std::size_t cut : cuts) {
        platform::LoadedVersions v{91, 11, 0};
        COrderDoc doc(v);
        EXPECT_THROW(doc.LoadFromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut)),
                     platform::ArchiveError)
            << "cut at " << cut;
    }
    // The second order's tag names the material-line class: damage.
    auto wrongClass = bytes;
    const auto tag = hex("02 34 32 01 80");
    auto it = std::search(wrongClass.begin(), wrongClass.end(), tag.begin(), tag.end());
    ASSERT_NE(it, wrongClass.end());
    *(it + 3) = 0x03;
    platform::LoadedVersions v{91, 11, 0};
    COrderDoc doc(v);
    EXPECT_THROW(doc.LoadFromBytes(wrongClass), platform::ArchiveError);
}

TEST(OrderFile, CopyConstructorIsDeepAndKeepsCounters) {
    platform::LoadedVersions v{91, 11, 0};
    COrderDoc doc(v);
    doc.LoadFromBytes(orderFile(33, true));
    COrderObject& src = *doc.m_oOrderMap.Lookup("41");
    QTemporaryDir tmp;
    const std::string from = tmp.path().toStdString() + "/from/", to = tmp.path().toStdString() + "/to/";
    std::filesystem::create_directories(from);
    std::filesystem::create_directories(to);
    CT9Object& design = *src.m_oWindowMap.Lookup("1");
    design.m_strPicture = "BMP41-1";
    design.m_strOutlinePicture = "BMPRA41-1";
    std::ofstream(from + "BMP41-1.bmp") << "a";
    std::ofstream(from + "BMPRA41-1.bmp") << "b";

    COrderObject copy(src, 77, from, to);
    EXPECT_EQ(copy.m_oWindowMap.Lookup("1")->m_strPicture, "BMP77-1");
    EXPECT_EQ(copy.m_oWindowMap.Lookup("1")->m_strOutlinePicture, "BMPRA77-1");
    EXPECT_TRUE(std::filesystem::exists(to + "BMP77-1.bmp"));
    EXPECT_TRUE(std::filesystem::exists(to + "BMPRA77-1.bmp"));
    EXPECT_EQ(design.m_strPicture, "BMP41-1");
    EXPECT_EQ(copy.m_oFoldingDoorMap.Lookup("1")->m_strStyleCode, "3L");
    EXPECT_EQ(copy.m_strCustomer, "Smith");
    EXPECT_EQ(copy.m_nAddInLenCounter, 1);
    EXPECT_EQ(copy.m_strColour, "Brown");
    copy.m_oAddInLenMap.Lookup("1")->m_strCode = "CHANGED";
    EXPECT_EQ(src.m_oAddInLenMap.Lookup("1")->m_strCode, "PROF1");
}

TEST(LibraryFile, DesignsReadTheirNestedRecordsAgainstTheLoadedOrderVersion) {
    // A new design's own fields end with three empty maps: doors, glass
    // overrides, U-value rows. The glass map is replaced by one override
    // written as an order file of version 5 holds it (no U-glass value).
    CT9Object empty;
    auto design = recordtest::store(empty);
    ASSERT_GT(design.size(), 6u);
    design.resize(design.size() - 4);
    testsupport::appendBytes(design, hex("01 00 | 01 31 | FF FF 01 00 12 00"));
    const std::string cls = "CGlassUpdateObject";
    design.insert(design.end(), cls.begin(), cls.end());
    testsupport::appendI32(design, 2);                                  // kind
    testsupport::appendBytes(design, hex("01 00"));                      // changed
    testsupport::appendText(design, "4-16-4");                           // glass
    testsupport::appendBytes(design, hex("00 00 00 00"));                // door glasses
    testsupport::appendText(design, "Glass");                            // label
    testsupport::appendBytes(design, hex("00 00 00 00"));                // door labels
    testsupport::appendBytes(design, hex("00 00"));                      // U-value rows

    std::vector<std::uint8_t> file = hex("03 00 00 00 | 01 00 00 00 | 01 00 | 04 4C 49 42 31 | FF FF 01 00 0E 00");
    const std::string lib = "CLibraryObject";
    file.insert(file.end(), lib.begin(), lib.end());
    testsupport::appendBytes(file, design);
    testsupport::appendText(file, "LIBLIB1");
    testsupport::appendText(file, "Two-pane casement");

    // The glass override's tag follows the library object (class 1, object
    // 2): CGlassUpdateObject is class 3, so the file above is consistent.
    platform::LoadedVersions v{91, 11, 5};  // the order file read before was of version 5
    CLibraryDoc doc(v);
    doc.LoadFromBytes(file);
    const CLibraryObject& entry = *doc.m_oDesignMap.Lookup("LIB1");
    EXPECT_EQ(entry.m_strDescription, "Two-pane casement");
    ASSERT_EQ(entry.m_oDesign.m_oGlassList.size(), 1u);
    EXPECT_EQ(entry.m_oDesign.m_oGlassList.Lookup("1")->m_strGlass, "4-16-4");
    EXPECT_EQ(entry.m_oDesign.m_oGlassList.Lookup("1")->m_dUGlass, 0.0);

    // Against order version 33 the same bytes do not line up.
    platform::LoadedVersions v33{91, 11, 33};
    CLibraryDoc wrong(v33);
    EXPECT_THROW(wrong.LoadFromBytes(file), platform::ArchiveError);
}
