#pragma once

#include <cstdint>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// The glazing beads of a folding-door, patio, horizontal-slider or
// vertical-slider system: how far the bead sits on the glass, the total
// thickness of each length list, the beads cut along the glass width and
// height and the pieces that go with them. Held by value in the system
// record, written without an object tag. m_oInLenWList_FDoorBeadSysPage is
// m_oFDoorBeadSysPage.m_oInLenWList, and likewise for the other lists and
// products (the vertical slider calls its pieces list
// m_oInPieceList_VerSldrBeadSysPage; it is m_oInPieceWList here as well).
class BeadGroup {
public:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    BeadGroup() = default;
    // Deep: the material lines are copied one by one.
    BeadGroup(const BeadGroup& other);
    BeadGroup& operator=(const BeadGroup&) = delete;

    void Serialize(platform::CArchive& ar);

    double m_dInsertOnGlassHeight = 0.0; // mm
    double m_dInsertOnGlassWidth = 0.0;  // mm
    double m_dTotalWidthThk = 0.0;       // mm
    double m_dTotalHeightThk = 0.0;      // mm
    // Last key used in each list.
    std::int32_t m_nInLenWCtr = 0;
    std::int32_t m_nInPieceWCtr = 0;
    std::int32_t m_nInLenHCtr = 0;
    MaterialList m_oInLenWList;
    MaterialList m_oInPieceWList;
    MaterialList m_oInLenHList;
};
