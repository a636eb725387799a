#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/CSystemDoc.h"
#include "records/RecordRegistry.h"
#include "support/Hex.h"

using testsupport::appendBytes;
using testsupport::appendI32;
using testsupport::appendText;
using testsupport::hex;

namespace {

// A record's own fields as the record tests pin them down byte by byte;
// here only the system file's order of steps and tags around them is under
// test, so each body must hold no nested object (its tags would be counted
// from the wrong place).
template <class T>
std::vector<std::uint8_t> body(T& record) {
    platform::LoadedVersions v{91, 11, 33};
    platform::CArchive ar(records::recordRegistry(), v);
    record.Serialize(ar);
    EXPECT_EQ(ar.nextIndex(), 1u) << T::kClassName << " body holds a nested object";
    return ar.takeBuffer();
}

struct FileBuilder {
    std::vector<std::uint8_t> bytes;
    std::uint16_t nextClass = 1;

    // counter, one entry "1" of a class met for the first time, its body
    template <class T>
    void counterAndOne(std::int32_t counter, T& record) {
        appendI32(bytes, counter);
        one(record);
    }
    template <class T>
    void one(T& record) {
        appendBytes(bytes, hex("01 00 | 01 31 | FF FF 01 00"));
        const std::string name = T::kClassName;
        testsupport::appendI16(bytes, static_cast<std::int16_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        nextClass += 2;  // the class and its object
        appendBytes(bytes, body(record));
    }
};

} // namespace

TEST(SystemFile, OneOfEachKindReadsAndWritesTheSameBytes) {
    CRuleCategoryObject ruleCat;
    ruleCat.m_strName = "Vent rules";
    CRuleCategoryObject lenCat;
    lenCat.m_strName = "Length rules";
    CMatRuleCategoryObject styleCat;
    styleCat.m_strName = "Style";
    CDoorSystemObject door;
    door.m_strSystemName = "Door A";
    door.m_strDisplayName = "Door A shown";  // an empty one reads as the name
    CColourReportParamObject custType;
    custType.m_strCustType = "Trade";
    COrderMaterialObject stdExt;
    stdExt.m_strCode = "EXT1";
    CFoldingDoorSystemObject fd;
    fd.m_strSystemName = "FD A";
    fd.m_strDisplayName = "FD A shown";  // an empty one reads as the name
    CSecGlzSystemObject sg;
    sg.m_strSystemName = "SG A";
    sg.m_strDisplayName = "SG A shown";  // an empty one reads as the name
    CPatioSystemObject patio;
    patio.m_strSystemName = "P A";
    patio.m_strDisplayName = "P A shown";  // an empty one reads as the name
    CVerSldrSystemObject vs;
    vs.m_strSystemName = "VS A";
    vs.m_strDisplayName = "VS A shown";  // an empty one reads as the name
    CGlassRuleCategoryObject glassCat;
    glassCat.m_strName = "Glass";
    CMatRuleObject replace;
    replace.m_strName = "Replace";
    CBalanceRuleObject balance;
    balance.m_strBalanceRule = "Bal";
    CLenAdjRuleCatgObject lenAdj;
    lenAdj.m_strName = "Adj";
    CNotesObject notes;
    notes.m_strNotesRule = "Note";

    FileBuilder f;
    appendI32(f.bytes, 91);
    appendI32(f.bytes, 0);
    appendBytes(f.bytes, hex("01 41 00 | 01 00 02 00 03 00 04 00 05 00 06 00"));
    f.counterAndOne(1, ruleCat);                                      // 5: class 1, object 2
    appendI32(f.bytes, 1);                                            // 6: known class 1
    appendBytes(f.bytes, hex("01 00 | 01 31 | 01 80"));
    appendBytes(f.bytes, body(lenCat));
    f.nextClass += 1;
    f.counterAndOne(1, styleCat);                                     // 7
    f.counterAndOne(1, door);                                         // 8
    appendBytes(f.bytes, hex("00 00"));                               // 9 shopfront systems
    appendBytes(f.bytes, std::vector<std::uint8_t>(17, 1));           // 10
    appendBytes(f.bytes, std::vector<std::uint8_t>(11, 0));           // 11
    f.counterAndOne(1, custType);                                     // 12
    f.counterAndOne(1, stdExt);                                       // 13
    appendI32(f.bytes, 1);                                            // 14 common notes
    appendBytes(f.bytes, hex("01 00 | 01 31 | 04 4E 6F 74 65"));
    f.counterAndOne(1, fd);                                           // 15
    f.counterAndOne(1, sg);                                           // 16
    f.counterAndOne(1, patio);                                        // 17
    f.counterAndOne(1, vs);                                           // 18
    f.counterAndOne(1, glassCat);                                     // 19
    f.counterAndOne(1, replace);                                      // 20
    f.counterAndOne(1, balance);                                      // 21
    f.counterAndOne(1, lenAdj);                                       // 22
    f.counterAndOne(1, notes);                                        // 23

    platform::LoadedVersions v;
    CSystemDoc doc(v);
    doc.LoadFromBytes(f.bytes);
    EXPECT_EQ(v.system, 91);
    EXPECT_EQ(doc.m_oReserved.m_strReserved1, "A");
    EXPECT_EQ(doc.m_oReserved.m_nReserved[5], 6);
    EXPECT_EQ(doc.m_oRuleCatMap.Lookup("1")->m_strName, "Vent rules");
    EXPECT_EQ(doc.m_oLenRuleCatMap.Lookup("1")->m_strName, "Length rules");
    EXPECT_EQ(doc.m_oStyleLenRuleCatMap.Lookup("1")->m_strName, "Style");
    EXPECT_EQ(doc.m_oDoorSystemMap.Lookup("1")->m_strSystemName, "Door A");
    EXPECT_EQ(doc.m_oCOParam.m_byFlags[10], 0);
    EXPECT_EQ(doc.m_oCustTypeParamMap.Lookup("1")->m_strCustType, "Trade");
    EXPECT_EQ(doc.m_oStdExtMatMap.Lookup("1")->m_strCode, "EXT1");
    EXPECT_EQ(*doc.m_oCommonNotesMap.Lookup("1"), "Note");
    EXPECT_EQ(doc.m_oFDSystemMap.Lookup("1")->m_strSystemName, "FD A");
    EXPECT_EQ(doc.m_oSGSystemMap.Lookup("1")->m_strSystemName, "SG A");
    EXPECT_EQ(doc.m_oPatioSystemMap.Lookup("1")->m_strSystemName, "P A");
    EXPECT_EQ(doc.m_oVSSystemMap.Lookup("1")->m_strSystemName, "VS A");
    EXPECT_EQ(doc.m_oGlassRuleCatMap.Lookup("1")->m_strName, "Glass");
    EXPECT_EQ(doc.m_oReplaceRuleMap.Lookup("1")->m_strName, "Replace");
    EXPECT_EQ(doc.m_oBalanceRuleMap.Lookup("1")->m_strBalanceRule, "Bal");
    EXPECT_EQ(doc.m_oLenAdjCatMap.Lookup("1")->m_strName, "Adj");
    EXPECT_EQ(doc.m_oNotesRuleMap.Lookup("1")->m_strNotesRule, "Note");
    const auto out = doc.StoreToBytes();
    const auto diff = std::mismatch(out.begin(), out.end(), f.bytes.begin(), f.bytes.end());
    EXPECT_EQ(out, f.bytes) << "first difference at byte " << (diff.first - out.begin()) << " of " << out.size()
                            << " / " << f.bytes.size();
}

TEST(SystemFile, ShopfrontSystemsRoundTrip) {
    platform::LoadedVersions v;
    CSystemDoc doc(v);
    auto& sys = doc.m_oSystemMap.SetAt("1", std::make_unique<CSystemObject>());
    sys.m_strSystemName = "Casement 70";
    sys.m_strKey = "1";
    doc.m_nSystemCounter = 1;
    const auto once = doc.StoreToBytes();
    CSystemDoc back(v);
    back.LoadFromBytes(once);
    const auto twice = back.StoreToBytes();
    EXPECT_EQ(back.m_oSystemMap.Lookup("1")->m_strSystemName, "Casement 70");
    // A system is read with its twelve U-value rows, then stays stable.
    CSystemDoc third(v);
    third.LoadFromBytes(twice);
    EXPECT_EQ(third.StoreToBytes(), twice);
}

TEST(SystemFile, ManyObjectsUseTheLargeIndexForAClassMetLate) {
    // 33,000 standard external materials (step 13) take indices 1 to 33,001,
    // so the balance rules of step 21 meet their class past 0x7FFE.
    platform::LoadedVersions v;
    CSystemDoc doc(v);
    for (int i = 1; i <= 33000; ++i) {
        auto line = std::make_unique<COrderMaterialObject>();
        line->m_strCode = "M" + std::to_string(i);
        doc.m_oStdExtMatMap.SetAt(std::to_string(i), std::move(line));
    }
    doc.m_nStdExtMatCounter = 33000;
    for (int i = 1; i <= 2; ++i) {
        auto rule = std::make_unique<CBalanceRuleObject>();
        rule->m_strBalanceRule = "B" + std::to_string(i);
        doc.m_oBalanceRuleMap.SetAt(std::to_string(i), std::move(rule));
    }
    doc.m_nBalanceRuleCounter = 2;
    const auto bytes = doc.StoreToBytes();
    // The second balance rule's tag: 7F FF then 0x80000000 | the class index
    // (33,002: one class and 33,000 lines, then the class of the rules).
    const auto bigTag = hex("01 32 | FF 7F | EA 80 00 80");
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), bigTag.begin(), bigTag.end()), bytes.end());
    CSystemDoc back(v);
    back.LoadFromBytes(bytes);
    EXPECT_EQ(back.m_oBalanceRuleMap.Lookup("2")->m_strBalanceRule, "B2");
    EXPECT_EQ(back.m_oStdExtMatMap.size(), 33000u);
    EXPECT_EQ(back.StoreToBytes(), bytes);
}
