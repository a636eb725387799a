#pragma once

#include <cstdint>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// One profile section of a folding-door, patio or horizontal-slider system
// (H, F, R, E, L, MS, ML, DS, DL, SS, SL; I, I2): its dimensions and the
// materials cut in length and counted in pieces for it. Held by value in the
// system record, written without an object tag.
//
// A record names each section after its page, so the lists the editor pages
// and the integrity check call m_oInLenList_FDoorHLenSysPage and
// m_oInPieceList_FDoorHLenSysPage are m_oFDoorHLenSysPage.m_oInLenList and
// m_oFDoorHLenSysPage.m_oInPieceList.
class ProfileSection {
public:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    ProfileSection() = default;
    // Deep: the material lines are copied one by one.
    ProfileSection(const ProfileSection& other);
    ProfileSection& operator=(const ProfileSection&) = delete;

    void Serialize(platform::CArchive& ar);

    // mm. The overlap is the page's "Outer Ovlap", "Ovlap" or "Panel Ovlap".
    double m_dOverlap = 0.0;
    double m_dGlassInsert = 0.0;
    double m_dRailInsert = 0.0;
    double m_dMRailInsert = 0.0;
    double m_dBRailInsert = 0.0;
    double m_dTotalWidthThk = 0.0;
    std::int32_t m_nInLenCtr = 0;   // last key used in m_oInLenList
    std::int32_t m_nInPieceCtr = 0; // last key used in m_oInPieceList
    MaterialList m_oInLenList;
    MaterialList m_oInPieceList;
};
