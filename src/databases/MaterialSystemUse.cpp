/*
 * Finds which systems carry a material code by scanning their material lists and gives back the
 * system names, one joined string per kind of system. Control runs from SystemsUsingMaterial into
 * systemNames, which walks one system map and puts each system to the predicate for its kind. The
 * predicates gather the addresses of a system's lists, directly or through the helpers for groups
 * of lists, and all of them end in inLists, where the codes are compared. Nothing is cached or
 * changed, so each call reads the document as it stands.
 */
#include "databases/MaterialSystemUse.h"

#include <initializer_list>

#include "records/CSystemDoc.h"

namespace databases {

namespace {

using MaterialList = platform::RecordMap<COrderMaterialObject>;
using Lists = std::initializer_list<const MaterialList*>;

// Takes pointers so that no list is copied for the search. The braced lists built by the callers
// live until the call returns, which is long enough because nothing here keeps them. The first
// match ends the search; a code that is not found costs a pass over every line of every list
// given.
bool inLists(Lists lists, const std::string& code) {
    for (const MaterialList* list : lists)
        for (const auto& line : *list)
            if (line.value->m_strCode == code)
                return true;
    return false;
}

// A template because FrameGroup varies in its thickness type, while the four lists searched here
// have the same type in each instance. The thickness itself plays no part in the answer.
template <class Thickness> bool inFrame(const FrameGroup<Thickness>& g, const std::string& code) {
    return inLists({&g.m_oInLenWTopList, &g.m_oInLenWBtmList, &g.m_oInPieceWList, &g.m_oInLenHList}, code);
}
bool inSection(const ProfileSection& s, const std::string& code) {
    return inLists({&s.m_oInLenList, &s.m_oInPieceList}, code);
}
bool inRails(const RailGroup& g, const std::string& code) {
    return inLists({&g.m_oInLenTRList, &g.m_oInLenBRList, &g.m_oInLenMRList}, code);
}
bool inBead(const BeadGroup& g, const std::string& code) {
    return inLists({&g.m_oInLenWList, &g.m_oInPieceWList, &g.m_oInLenHList}, code);
}
// Takes the sections by address, so a predicate can name many of them in one call. It stops at the
// first section that has the code.
bool inSections(std::initializer_list<const ProfileSection*> sections, const std::string& code) {
    for (const ProfileSection* s : sections)
        if (inSection(*s, code))
            return true;
    return false;
}

// This kind keeps its lists directly in the system object, so each one is named here. A list added
// to CSystemObject is not searched until its address is added too, and nothing at compile time
// points out the omission. m_oDummyInPieceWList_VntPage counts like the others: a code found there
// alone makes the system a user of the material.
bool IsMatInSFWinSystem(const CSystemObject& s, const std::string& code) {
    return inLists(
        {
            &s.m_oInLenWList_OutPage,        &s.m_oInPieceWList_OutPage,    &s.m_oInLenHList_OutPage,
            &s.m_oInLenWList_VntPage,        &s.m_oInPieceWList_VntPage,    &s.m_oInLenHList_VntPage,
            &s.m_oDummyInPieceWList_VntPage, &s.m_oInLenWList_RCPage,       &s.m_oInPieceWList_RCPage,
            &s.m_oInLenHList_RCPage,         &s.m_oInLenWList_VntRCPage,    &s.m_oInPieceWList_VntRCPage,
            &s.m_oInLenHList_VntRCPage,      &s.m_oInLenWTopList_ZTRCPage,  &s.m_oInLenWBtmList_ZTRCPage,
            &s.m_oInPieceWList_ZTRCPage,     &s.m_oInLenHList_ZTRCPage,     &s.m_oInLenWList_PTPage,
            &s.m_oInPieceWList_PTPage,       &s.m_oInLenHList_PTPage,       &s.m_oInLenWList_BdPage,
            &s.m_oInPieceWList_BdPage,       &s.m_oInLenHList_BdPage,       &s.m_oInLenWList_FGBdPage,
            &s.m_oInPieceWList_FGBdPage,     &s.m_oInLenHList_FGBdPage,     &s.m_oInLenWNTList_ZTFGBdPage,
            &s.m_oInLenWList_ZTFGBdPage,     &s.m_oInPieceWList_ZTFGBdPage, &s.m_oInLenHList_ZTFGBdPage,
            &s.m_oInLenList_MulPage,         &s.m_oInPieceList_MulPage,     &s.m_oInLenList_TrnPage,
            &s.m_oInPieceList_TrnPage,       &s.m_oInLenList_SpTrnPage,     &s.m_oInPieceList_SpTrnPage,
            &s.m_oInLenList_ZTTrnPage,       &s.m_oInPieceList_ZTTrnPage,   &s.m_oInLenList_CilPage,
            &s.m_oInPieceList_CilPage,       &s.m_oInLenOList_DRPage,       &s.m_oInLenTList_DRPage,
            &s.m_oInLenBList_DRPage,         &s.m_oInLenLRList_DRPage,
        },
        code);
}

// The rail lists are separate members of this object and not a RailGroup, so inRails cannot be
// used and they are listed with the rest.
bool IsMatInDoorSystem(const CDoorSystemObject& s, const std::string& code) {
    return inLists(
        {&s.m_oInLenTRList_DoorRailPage, &s.m_oInLenBRList_DoorRailPage, &s.m_oInLenMRList_DoorRailPage,
         &s.m_oInLenHSList_DoorStlPage, &s.m_oInLenLSList_DoorStlPage, &s.m_oInLenSSList_DoorStlPage,
         &s.m_oInLenHBList_DoorBarPage, &s.m_oInLenVBList_DoorBarPage, &s.m_oInLenBDList_DoorBdDpPage,
         &s.m_oInLenDPList_DoorBdDpPage, &s.m_oInLenFJList_DoorBdDpPage, &s.m_oInPieceList_DoorGlPage},
        code);
}

// The groups are tried in turn and the || stops at the first hit. Their order affects only the
// time taken, not the result.
bool IsMatInFDoorSystem(const CFoldingDoorSystemObject& s, const std::string& code) {
    return inFrame(s.m_oFDoorOutSysPage, code) ||
           inSections({&s.m_oFDoorHLenSysPage, &s.m_oFDoorFLenSysPage, &s.m_oFDoorRLenSysPage,
                       &s.m_oFDoorELenSysPage, &s.m_oFDoorLLenSysPage, &s.m_oFDoorMSLenSysPage,
                       &s.m_oFDoorMLLenSysPage, &s.m_oFDoorDSLenSysPage, &s.m_oFDoorDLLenSysPage,
                       &s.m_oFDoorSSLenSysPage, &s.m_oFDoorSLLenSysPage},
                      code) ||
           inRails(s.m_oFDoorRailSysPage, code) || inBead(s.m_oFDoorBeadSysPage, code);
}

bool IsMatInSGSystem(const CSecGlzSystemObject& s, const std::string& code) {
    return inFrame(s.m_oSecGlzOutSysPage, code) ||
           inSections({&s.m_oSecGlzILenSysPage, &s.m_oSecGlzI2LenSysPage, &s.m_oSecGlzLLenSysPage,
                       &s.m_oSecGlzRLenSysPage, &s.m_oSecGlzMSLenSysPage, &s.m_oSecGlzMLLenSysPage},
                      code) ||
           inRails(s.m_oSecGlzRailSysPage, code) || inBead(s.m_oSecGlzBeadSysPage, code);
}

// Three frame groups and a bead group are searched for this kind; it passes nothing to inSections
// or inRails.
bool IsMatInVSSystem(const CVerSldrSystemObject& s, const std::string& code) {
    return inFrame(s.m_oVerSldrOutSysPage, code) || inFrame(s.m_oVerSldrTVSysPage, code) ||
           inFrame(s.m_oVerSldrBVSysPage, code) || inBead(s.m_oVerSldrBeadSysPage, code);
}

// Besides the grouped pages, the two lists of the PatioDPanel page sit directly in the object and
// need the inLists call of their own at the end.
bool IsMatInPatSystem(const CPatioSystemObject& s, const std::string& code) {
    return inFrame(s.m_oPatioOutSysPage, code) ||
           inSections({&s.m_oPatioILenSysPage, &s.m_oPatioI2LenSysPage, &s.m_oPatioLLenSysPage,
                       &s.m_oPatioRLenSysPage, &s.m_oPatioMSLenSysPage, &s.m_oPatioMLLenSysPage},
                      code) ||
           inRails(s.m_oPatioRailSysPage, code) || inBead(s.m_oPatioBeadSysPage, code) ||
           inLists({&s.m_oInLenList_PatioDPanelSysPage, &s.m_oInPieceList_PatioDPanelSysPage}, code);
}

// Works for any system type that has m_strSystemName, with `uses` as the matching predicate. With
// systems A, B and C in the map and the code in A and C, the result is "A,C". Two systems of the
// same name are both listed, since names are not compared with each other.
template <class System, class Uses>
std::string systemNames(const platform::RecordMap<System>& map, const std::string& code, Uses uses) {
    std::string names;
    for (const auto& e : map)
        if (uses(*e.value, code)) {
            // The comma goes in front of a further name, so the text neither starts nor ends with
            // one.
            if (!names.empty())
                names += ',';
            names += e.value->m_strSystemName;
        }
    return names;
}

} // namespace

std::array<std::string, kSystemKinds> SystemsUsingMaterial(const CSystemDoc& d, const std::string& code) {
    // The position in this list is the SystemKind value by which callers index the array, so the
    // order must follow the enum: m_oSystemMap at kShopfront (0) through m_oPatioSystemMap at
    // kPatio (5). A swapped pair would still compile and report names under the wrong kind.
    return {systemNames(d.m_oSystemMap, code, IsMatInSFWinSystem),
            systemNames(d.m_oDoorSystemMap, code, IsMatInDoorSystem),
            systemNames(d.m_oFDSystemMap, code, IsMatInFDoorSystem),
            systemNames(d.m_oSGSystemMap, code, IsMatInSGSystem),
            systemNames(d.m_oVSSystemMap, code, IsMatInVSSystem),
            systemNames(d.m_oPatioSystemMap, code, IsMatInPatSystem)};
}

} // namespace databases
