#pragma once

#include <cstdint>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// The rails of a folding-door, patio or horizontal-slider panel: the total
// thickness of each rail list, where the mid rail sits, and the materials cut
// in length for the top, bottom and mid rail. Held by value in the system
// record, written without an object tag. m_oInLenTRList_FDoorRailSysPage is
// m_oFDoorRailSysPage.m_oInLenTRList, and likewise for the other lists and
// products.
class RailGroup {
public:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    RailGroup() = default;
    // Deep: the material lines are copied one by one.
    RailGroup(const RailGroup& other);
    RailGroup& operator=(const RailGroup&) = delete;

    void Serialize(platform::CArchive& ar);

    double m_dTopRailThk = 0.0;        // mm
    double m_dBottomRailThk = 0.0;     // mm
    double m_dMidRailThk = 0.0;        // mm
    double m_dMidRailFromBottom = 0.0; // mm
    // Deducted from the mid rail position at the stile ("Mid Rail from
    // Bottom - ").
    double m_dMidRailFromStile = 0.0;
    // Last key used in each list.
    std::int32_t m_nInLenTRCtr = 0;
    std::int32_t m_nInLenBRCtr = 0;
    std::int32_t m_nInLenMRCtr = 0;
    MaterialList m_oInLenTRList;
    MaterialList m_oInLenBRList;
    MaterialList m_oInLenMRList;
};
