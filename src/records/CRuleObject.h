#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// A vent, outer or length rule: when the chosen dimension lies in the range,
// the rule adds its pieces. The rule databases copy these field by field.
class CRuleObject : public platform::CObject {
    BRELM_RECORD(CRuleObject)
public:
    CRuleObject() = default;
    CRuleObject(const CRuleObject&) = delete;
    CRuleObject& operator=(const CRuleObject&) = delete;

    std::int16_t m_nRangeDim = 0; // 0 width, 1 height
    std::int32_t m_nRangeMin = 0; // mm
    std::int32_t m_nRangeMax = 0; // mm
    std::int32_t m_nLastMatNo = 0;
    // "LEFT HUNG", "RIGHT HUNG", "TOP HUNG", "BOTTOM HUNG" or "OUTER".
    std::string m_strType;
    double m_dMaxWeight = 0.0;        // kg; 0 means no limit
    std::int32_t m_nOtherDimLimit = 0; // mm; 0 means none
    platform::RecordMap<COrderMaterialObject> m_oMatList;
};
