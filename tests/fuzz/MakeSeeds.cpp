// Writes the fuzzer's seed documents: each of the six document kinds with a
// record of most kinds in it, in the layouts of many file versions, written
// by our own writer and framed with the versions to read them against.
// Usage: fuzz_seeds <folder>. Every seed is read back before it is kept, so
// a layout our reader does not take never becomes a seed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/DocumentFuzz.h"
#include "platform/archive/CArchive.h"
#include "records/CBalanceRuleObject.h"
#include "records/CColourReportParamObject.h"
#include "records/CCompanyDoc.h"
#include "records/CCustomerObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CGlassRuleObject.h"
#include "records/CLenAdjRuleCatgObject.h"
#include "records/CLenAdjRuleObject.h"
#include "records/CLibraryDoc.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/CMatLowThresholdQObject.h"
#include "records/CMatRuleCategoryObject.h"
#include "records/CMatRuleObject.h"
#include "records/CMaterialCustDoc.h"
#include "records/CMaterialDoc.h"
#include "records/CNotesObject.h"
#include "records/COrderDoc.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CReportObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/CRuleObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemDoc.h"
#include "records/CUValueObject.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"
#include "records/RecordRegistry.h"

namespace {

// Puts a default-made record into the map, which owns it, and returns a reference so the caller
// can fill it in place. A second record in the same map needs a key of its own, since the default
// key is always "1".
template <class T, class Map>
T& add(Map& map, const std::string& key = "1") {
    return map.SetAt(key, std::make_unique<T>());
}

// Gives the list a single line under key "1". The fields get values other than empty or zero, so
// that they are visible in the written bytes. The quantity field holds a length in some lists and
// a count in others: order passes 1200 for AL1 and 2 for KEY.
void line(platform::RecordMap<COrderMaterialObject>& list, const char* code, std::int32_t qty) {
    auto& m = add<COrderMaterialObject>(list);
    m.m_nThickness = 70;
    m.m_nQtyOrLength = qty;
    m.m_strCode = code;
    m.m_strDescription = "Profile";
    m.m_strCategory = "Outer";
    m.m_strUnit = "Bar";
    m.m_dPrice = 2.5;
}

// A template because the four order item types are used here through members of the same names,
// not through a common base.
template <class Item> void answers(Item& item) {
    item.m_oGenAnsList.SetAt("Handle ?", "Chrome");
    add<CMatInLenQObject>(item.m_oInLenQuestList).m_strQuestion = "Cill ?";
    add<CMatInPieceQObject>(item.m_oInPieceQuestList).m_strQuestion = "Keys ?";
}

// Makes one material in length and one in pieces, so both kinds occur in the seed.
void materials(platform::RecordMap<CMaterialObject>& map, const std::string& firstKey) {
    auto& bar = add<CMaterialObject>(map, firstKey);
    bar.m_strCode = "AL1";
    bar.m_dBarLength = 6000;
    bar.m_strPicture = "MAT1";
    // This joins text and does not add numbers: "5000" gives "50001", and "1" gives "11".
    auto& piece = add<CMaterialObject>(map, firstKey + "1");
    piece.m_strCode = "KEY";
    piece.m_nInPieces = 1;
}

void company(CCompanyDoc& doc) {
    doc.m_strCompanyName = "Glaze & Co";
    auto& c = add<CCustomerObject>(doc.m_oCustomerMap);
    c.m_strName = "A Customer";
    c.m_strAddress = "1 High Street";
    // Agrees with the single customer, stored under key "1".
    doc.m_nLastCustomerNo = 1;
}

// Puts a record into each map it touches, so that the nested record types are written too. Nested
// add calls read from the inside out: the inner one makes the category in the document's map, the
// outer one makes a rule in that category's list.
void system(CSystemDoc& doc) {
    auto& sys = add<CSystemObject>(doc.m_oSystemMap);
    line(sys.m_oInLenWList_OutPage, "AL1", 0);
    line(sys.m_oInPieceWList_VntPage, "KEY", 2);
    line(sys.m_oInLenList_MulPage, "AL2", 0);
    add<CUValueObject>(sys.m_oUValueList);
    sys.m_oGenQuestions.SetAt("Handle ?", "Chrome,Gold");
    add<CMatInLenQObject>(sys.m_oInLenQuestList_MatQuestPage).m_strQuestion = "Cill ?";
    add<CMatInPieceQObject>(sys.m_oInPieceQuestList_MatQuestPage).m_strQuestion = "Keys ?";
    line(add<CMatRuleObject>(sys.m_oMatRuleList_MatRPage).m_oInLenList, "AL3", 0);
    add<CReportObject>(sys.m_oReportList).m_strComponent = "Outer";

    auto& door = add<CDoorSystemObject>(doc.m_oDoorSystemMap);
    line(door.m_oInLenTRList_DoorRailPage, "AL4", 0);
    line(add<CMatLowThresholdQObject>(door.m_oLowThresholdList).m_oMaterialList, "AL5", 0);
    line(add<CFoldingDoorSystemObject>(doc.m_oFDSystemMap).m_oFDoorHLenSysPage.m_oInLenList, "AL6", 0);
    add<CSecGlzSystemObject>(doc.m_oSGSystemMap);
    add<CPatioSystemObject>(doc.m_oPatioSystemMap);
    add<CVerSldrSystemObject>(doc.m_oVSSystemMap);

    add<CRuleObject>(add<CRuleCategoryObject>(doc.m_oRuleCatMap).m_oRuleList);
    // Left without rules, so the seeds also hold a category whose list is empty.
    add<CRuleCategoryObject>(doc.m_oLenRuleCatMap);
    add<CMatRuleObject>(add<CMatRuleCategoryObject>(doc.m_oStyleLenRuleCatMap).m_oRuleList);
    add<CColourReportParamObject>(doc.m_oCustTypeParamMap).m_strCustType = "Trade";
    line(doc.m_oStdExtMatMap, "EXT", 1);
    doc.m_oCommonNotesMap.SetAt("1", "A note");
    line(add<CGlassRuleObject>(add<CGlassRuleCategoryObject>(doc.m_oGlassRuleCatMap).m_oRuleList).m_oWInLenList,
         "GL1", 0);
    line(add<CMatRuleObject>(doc.m_oReplaceRuleMap).m_oInLenList, "AL7", 0);
    add<CBalanceRuleObject>(doc.m_oBalanceRuleMap).m_strBalanceMat = "BAL";
    line(add<CLenAdjRuleObject>(add<CLenAdjRuleCatgObject>(doc.m_oLenAdjCatMap).m_oRuleList).m_oMatList, "AL8",
         0);
    add<CNotesObject>(doc.m_oNotesRuleMap).m_strNotesRule = "Rule";
}

// One order with an item of each of the four kinds, each with answers, plus extra materials
// directly on the order.
void order(COrderDoc& doc) {
    auto& o = add<COrderObject>(doc.m_oOrderMap);
    o.m_strCustomer = "A Customer";
    o.m_strDate = "05-Mar-2024";
    answers(add<CFoldingDoorOrderObject>(o.m_oFoldingDoorMap));
    answers(add<CSecGlzOrderObject>(o.m_oSecGlzMap));
    answers(add<CPatioOrderObject>(o.m_oPatioMap));
    answers(add<CVerSldrOrderObject>(o.m_oVerSldrMap));
    line(o.m_oAddInLenMap, "AL1", 1200);
    line(o.m_oAddInPieceMap, "KEY", 2);
    line(o.m_oExtMatMap, "EXT", 1);
    doc.m_nLastOrderNo = 1;
}

// The document in the layout of `versions`, or nothing when our reader does
// not take it back.
template <class Doc>
std::vector<std::uint8_t> written(void (*fill)(Doc&), const platform::LoadedVersions& versions,
                                  std::int32_t ownVersion) {
    // The document and the archive share this copy, while the read-back below starts from a fresh
    // one. Nothing changed during writing can therefore help the reading.
    platform::LoadedVersions v = versions;
    Doc doc(v);
    // A null fill gives an empty document, as used for the library seeds.
    if (fill)
        fill(doc);
    // Compiled in for document types that have the member; for the others ownVersion has no
    // effect.
    if constexpr (requires { doc.m_nVersion; })
        doc.m_nVersion = ownVersion;
    platform::CArchive out(records::recordRegistry(), v);
    // Has to be set before Serialize, since it governs the layout in which the fields are written.
    out.setWriteAsLoaded(true);
    doc.Serialize(out);
    std::vector<std::uint8_t> bytes = out.takeBuffer();
    platform::LoadedVersions back = versions;
    Doc check(back);
    try {
        check.LoadFromBytes(bytes);
    } catch (const std::exception& e) {
        // Names the versions that failed and returns nothing. The empty result is what keep counts
        // as a failure, so the remaining seeds are still made.
        std::fprintf(stderr, "not read back (%d %d %d): %s\n", versions.system, versions.material,
                     versions.order, e.what());
        return {};
    }
    return bytes;
}

} // namespace

// Returns 2 for wrong arguments, 1 when at least one seed could not be read back, and 0 otherwise.
// Seeds that did read back are kept even when others fail.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int failures = 0;
    // Counts an empty document as a failure and writes no file for it. Otherwise the document is
    // framed with the same versions it was written for, so the fuzzer reads it against them.
    auto keep = [&](const std::string& name, const platform::LoadedVersions& v,
                    const std::vector<std::uint8_t>& doc) {
        if (doc.empty()) {
            ++failures;
            return;
        }
        const std::vector<std::uint8_t> input = fuzzInput(v, doc);
        std::ofstream(folder / ("seed-" + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    };

    for (std::int32_t c : {1, 2})
        keep("company-" + std::to_string(c), {}, written<CCompanyDoc>(company, {}, c));
    // The version goes in twice: as the loaded material version, second in {system, material,
    // order}, and as the document's own.
    for (std::int32_t m : {0, 2, 4, 5, 6, 8, 11}) {
        const platform::LoadedVersions v{0, m, 0};
        // The lambda captures nothing, so it converts to the plain function pointer that written
        // takes; naming the document type explicitly is what allows the conversion.
        keep("material-" + std::to_string(m), v,
             written<CMaterialDoc>([](CMaterialDoc& d) { materials(d.m_oMaterialMap, "1"); }, v, m));
    }
    for (std::int32_t m : {0, 5, 11}) {
        const platform::LoadedVersions v{0, m, 0};
        keep("custmat-" + std::to_string(m), v,
             written<CMaterialCustDoc>([](CMaterialCustDoc& d) { materials(d.m_oMaterialMap, "5000"); }, v, m));
    }
    for (std::int32_t s : {0, 10, 20, 22, 30, 33, 38, 45, 53, 58, 70, 76, 84, 88, 91}) {
        // Material and order stay at 11 and 33, the highest values in the lists here, so the
        // system version is all that varies.
        const platform::LoadedVersions v{s, 11, 33};
        keep("system-" + std::to_string(s), v, written<CSystemDoc>(system, v, s));
    }
    // An order is also read against a system version, so the ten order versions take these four in
    // turn. The fifth, 15, starts again at 0, and the tenth, 33, gets 51 and is named
    // "order-33-51".
    const std::int32_t systems[] = {0, 51, 60, 91};
    int next = 0;
    for (std::int32_t o : {0, 6, 8, 11, 15, 17, 20, 26, 30, 33}) {
        const platform::LoadedVersions v{systems[next++ % 4], 11, o};
        keep("order-" + std::to_string(o) + "-" + std::to_string(v.system), v, written<COrderDoc>(order, v, o));
    }
    for (std::int32_t l : {0, 1})
        keep("library-" + std::to_string(l), {}, written<CLibraryDoc>(nullptr, {}, l));
    return failures == 0 ? 0 : 1;
}
