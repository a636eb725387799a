/*
 * Holds a named category together with the rules that belong to it, kept by key in a record map.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/CLenAdjRuleObject.h"

// A length-adjustment category. The database copies these field by field.
class CLenAdjRuleCatgObject : public platform::CObject {
    BRELM_RECORD(CLenAdjRuleCatgObject)
public:
    CLenAdjRuleCatgObject() = default;
    // The rules in m_oRuleList delete their copying as well, so neither a category nor its rules
    // can be duplicated by plain assignment.
    CLenAdjRuleCatgObject(const CLenAdjRuleCatgObject&) = delete;
    CLenAdjRuleCatgObject& operator=(const CLenAdjRuleCatgObject&) = delete;

    std::string m_strName;
    std::string m_strNotes;
    std::int32_t m_nLastRuleNo = 0;
    platform::RecordMap<CLenAdjRuleObject> m_oRuleList;
};
