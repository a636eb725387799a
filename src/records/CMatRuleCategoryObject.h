#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/CMatRuleObject.h"

// A style-length rule category. The database copies these field by field.
class CMatRuleCategoryObject : public platform::CObject {
    BRELM_RECORD(CMatRuleCategoryObject)
public:
    CMatRuleCategoryObject() = default;
    CMatRuleCategoryObject(const CMatRuleCategoryObject&) = delete;
    CMatRuleCategoryObject& operator=(const CMatRuleCategoryObject&) = delete;

    std::string m_strName;
    std::string m_strNotes;
    std::string m_strSpare; // kept for the file; set by nothing
    std::int32_t m_nLastRuleNo = 0;
    platform::RecordMap<CMatRuleObject> m_oRuleList;
};
