/*
 * Copies and streams a low-threshold type and its materials, with two parts of the layout
 * depending on the system version.
 */
#include "records/CMatLowThresholdQObject.h"

CMatLowThresholdQObject::CMatLowThresholdQObject(const CMatLowThresholdQObject& other)
    : platform::CObject(other), m_strType(other.m_strType), m_strLowThreshold(other.m_strLowThreshold),
      m_dThickness(other.m_dThickness), m_dFrameAdj(other.m_dFrameAdj), m_dOverlap(other.m_dOverlap),
      m_dMidRailAdjFromStile(other.m_dMidRailAdjFromStile), m_nLastMaterialNo(other.m_nLastMaterialNo) {
    m_oMaterialList.copyFrom(other.m_oMaterialList);
}

void CMatLowThresholdQObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    ar.Io(m_strType);
    ar.Io(m_strLowThreshold);
    ar.Io(m_dThickness);
    ar.Io(m_dFrameAdj);
    ar.Io(m_dOverlap);
    // The newer field sits ahead of the older list. A version 50 file therefore goes from the
    // overlap straight to the last material number, while one of version 39 or lower ends at the
    // overlap.
    if (ar.Above(sys, 87))
        ar.Io(m_dMidRailAdjFromStile);
    if (ar.Above(sys, 39)) {
        ar.Io(m_nLastMaterialNo);
        m_oMaterialList.Serialize(ar);
    }
}
