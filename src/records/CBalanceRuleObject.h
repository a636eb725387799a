#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"

// A vertical-slider balance rule: the balance material that suits a sash of
// the given length and weight range.
class CBalanceRuleObject : public platform::CObject {
    BRELM_RECORD(CBalanceRuleObject)
public:
    CBalanceRuleObject() = default;
    CBalanceRuleObject(const CBalanceRuleObject& other);
    CBalanceRuleObject& operator=(const CBalanceRuleObject&) = delete;

    // The rule name a vertical-slider system chooses.
    std::string m_strBalanceRule;
    std::string m_strBalanceMat; // material code
    std::string m_strSpare;      // kept for the file; set by nothing
    double m_dMinLength = 0.0;   // mm
    double m_dMaxLength = 0.0;   // mm
    double m_dMinWeight = 0.0;   // kg
    double m_dMaxWeight = 0.0;   // kg
};
