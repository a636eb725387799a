/*
 * Copies the system's thicknesses and overlaps into one plain struct and classifies systems by
 * their category text. The struct is a snapshot, so it must be loaded again after the system
 * changes.
 */
#include "designer/model/SystemValues.h"

#include "designer/model/DesignVocabulary.h"
#include "records/CSystemObject.h"

namespace designer {

SystemValues loadSystemValues(const CSystemObject& system) {
    SystemValues v;
    v.mullionThk = system.m_dMulThk;
    v.transomThk = system.m_dTrnThk;
    v.outerWidthThk = system.m_nOuterWidthThk;
    v.outerHeightThk = system.m_nOuterHeightThk;
    v.ventOverlap = system.m_dVentOverlap;
    v.ventWidthThk = system.m_nVentWidthThk;
    v.ventHeightThk = system.m_nVentHeightThk;
    // Both rebate changer groups are filled in either branch, so the size and U-value calculations
    // can use them without asking for the casement type.
    if (system.m_nCasementType == kPivot) {
        v.fixedRCOverlap = system.m_nPTOverlap;
        v.fixedRCWidthThk = system.m_nPTWidthThk;
        v.fixedRCHeightThk = system.m_nPTHeightThk;
        v.ventRCOverlap = system.m_nPTOverlap;
        v.ventRCWidthThk = system.m_nPTWidthThk;
        v.ventRCHeightThk = system.m_nPTHeightThk;
    } else {
        v.fixedRCOverlap = system.m_dRCOverlap;
        v.fixedRCWidthThk = system.m_nRCWidthThk;
        v.fixedRCHeightThk = system.m_nRCHeightThk;
        v.ventRCOverlap = system.m_dVntRCOverlap;
        v.ventRCWidthThk = system.m_nVntRCWidthThk;
        v.ventRCHeightThk = system.m_nVntRCHeightThk;
    }
    // These do not depend on the casement type.
    v.zRCOverlap = system.m_dZTRCOverlap;
    v.zRCWidthThk = system.m_nZTRCTopWidthThk;
    v.zRCHeightThk = system.m_nZTRCHeightThk;
    v.specialVentOverlapAdj = system.m_dSpTrnVentOverlapAdj;
    v.specialTransomThk = system.m_dSpTrnThk;
    v.zTransomThk = system.m_dZTTrnThk;
    return v;
}

// A case-sensitive search anywhere in the category; an empty category gives false.
bool isVerticalSliderSystem(const CSystemObject& system) {
    return system.m_strCategory.find("VS") != std::string::npos;
}

// Independent of the slider test: a category containing both texts satisfies both.
bool isDoorSystem(const CSystemObject& system) {
    return system.m_strCategory.find("Door") != std::string::npos;
}

} // namespace designer
