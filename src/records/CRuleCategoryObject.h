#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/CRuleObject.h"

// A category of vent and outer material rules, or of length rules. The rule
// databases copy these field by field.
class CRuleCategoryObject : public platform::CObject {
    BRELM_RECORD(CRuleCategoryObject)
public:
    CRuleCategoryObject() = default;
    CRuleCategoryObject(const CRuleCategoryObject&) = delete;
    CRuleCategoryObject& operator=(const CRuleCategoryObject&) = delete;

    std::string m_strName;
    std::string m_strNotes;
    std::int32_t m_nLastRuleNo = 0;
    std::uint8_t m_byKind = 0; // 0 vent rules, 1 outer rules
    // 1: at most the first matching rule of the category applies.
    std::uint8_t m_bySingleSelect = 0;
    platform::RecordMap<CRuleObject> m_oRuleList;
};
