#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// A length-adjustment rule: its materials' lengths are factor x dimension.
// The database copies these field by field.
class CLenAdjRuleObject : public platform::CObject {
    BRELM_RECORD(CLenAdjRuleObject)
public:
    CLenAdjRuleObject() = default;
    CLenAdjRuleObject(const CLenAdjRuleObject&) = delete;
    CLenAdjRuleObject& operator=(const CLenAdjRuleObject&) = delete;

    // "OUTER WIDTH" for the outer width; any other text means the height
    // less the cill.
    std::string m_strDimension;
    double m_dFactor = 0.0;
    std::int32_t m_nLastMatNo = 0;
    platform::RecordMap<COrderMaterialObject> m_oMatList;
};
