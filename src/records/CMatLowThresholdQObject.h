#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// A low-threshold type of a door system, with the materials it brings.
class CMatLowThresholdQObject : public platform::CObject {
    BRELM_RECORD(CMatLowThresholdQObject)
public:
    CMatLowThresholdQObject() = default;
    // Deep: the material lines are copied one by one.
    CMatLowThresholdQObject(const CMatLowThresholdQObject& other);
    CMatLowThresholdQObject& operator=(const CMatLowThresholdQObject&) = delete;

    std::string m_strType;
    std::string m_strLowThreshold;
    double m_dThickness = 0.0;
    double m_dFrameAdj = 0.0;
    double m_dOverlap = 0.0;
    double m_dMidRailAdjFromStile = 0.0;
    std::int32_t m_nLastMaterialNo = 0;
    platform::RecordMap<COrderMaterialObject> m_oMaterialList;
};
