#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// A glass attachment rule: what a glass adds along the pane's width and
// along its height, in length and in pieces.
class CGlassRuleObject : public platform::CObject {
    BRELM_RECORD(CGlassRuleObject)
public:
    CGlassRuleObject() = default;
    // Deep: all four material lists are copied line by line.
    CGlassRuleObject(const CGlassRuleObject& other);
    CGlassRuleObject& operator=(const CGlassRuleObject&) = delete;

    std::string m_strGlass;
    std::int32_t m_nLastWInLenNo = 0;
    std::int32_t m_nLastWInPcNo = 0;
    std::int32_t m_nLastHInLenNo = 0;
    std::int32_t m_nLastHInPcNo = 0;
    platform::RecordMap<COrderMaterialObject> m_oWInLenList;
    platform::RecordMap<COrderMaterialObject> m_oWInPcList;
    platform::RecordMap<COrderMaterialObject> m_oHInLenList;
    platform::RecordMap<COrderMaterialObject> m_oHInPcList;
};
