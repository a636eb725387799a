#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// One material rule: a replacement rule, an entry of a system's attachment,
// style and style-length rule lists, or a rule of a style-length category.
// The thresholds matter only to style-length rules, the available flag only
// to replacement rules.
class CMatRuleObject : public platform::CObject {
    BRELM_RECORD(CMatRuleObject)
public:
    CMatRuleObject() = default;
    // Deep: both material lists are copied line by line.
    CMatRuleObject(const CMatRuleObject& other);
    CMatRuleObject& operator=(const CMatRuleObject&) = delete;

    // The material, style code or answer the rule is for.
    std::string m_strName;
    // Replacement rules: 1 while the replacement is available.
    std::int32_t m_nAvailable = 1;
    // Style-length rules apply above these sizes (mm).
    std::int32_t m_nWidth = 0;
    std::int32_t m_nSpare = 0;
    std::int32_t m_nHeight = 0;
    std::int32_t m_nSpare2 = 0;
    std::int32_t m_nLastInLenNo = 0;
    std::int32_t m_nLastInPcNo = 0;
    platform::RecordMap<COrderMaterialObject> m_oInLenList;
    platform::RecordMap<COrderMaterialObject> m_oInPcList;
};
