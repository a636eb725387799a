#pragma once

#include <cstdint>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/CMatRuleObject.h"

// A product system's list of material rules (attachment, style or
// style-length rules) with the last key used. Held by value in the system
// record, written without an object tag. m_oMatRuleList_FDoorAttchRulesSysPage
// is m_oFDoorAttchRulesSysPage.m_oRuleList, m_oStyleRuleList_FDoorStyleRulesSysPage
// is m_oFDoorStyleRulesSysPage.m_oRuleList and m_oMatRuleList_DoorMatRPage is
// m_oDoorMatRPage.m_oRuleList.
class MaterialRuleList {
public:
    MaterialRuleList() = default;
    // Deep: every rule is copied with its material lines.
    MaterialRuleList(const MaterialRuleList& other);
    MaterialRuleList& operator=(const MaterialRuleList&) = delete;

    void Serialize(platform::CArchive& ar);

    std::int32_t m_nRuleCtr = 0;
    platform::RecordMap<CMatRuleObject> m_oRuleList;
};
