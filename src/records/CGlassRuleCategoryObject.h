#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/CGlassRuleObject.h"

// A category of glass attachment rules.
class CGlassRuleCategoryObject : public platform::CObject {
    BRELM_RECORD(CGlassRuleCategoryObject)
public:
    CGlassRuleCategoryObject() = default;
    // Deep: every rule is copied with its material lists.
    CGlassRuleCategoryObject(const CGlassRuleCategoryObject& other);
    CGlassRuleCategoryObject& operator=(const CGlassRuleCategoryObject&) = delete;

    std::string m_strName;
    std::string m_strNotes;
    std::int32_t m_nLastRuleNo = 0;
    platform::RecordMap<CGlassRuleObject> m_oRuleList;
};
