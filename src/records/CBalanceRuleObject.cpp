#include "records/CBalanceRuleObject.h"

CBalanceRuleObject::CBalanceRuleObject(const CBalanceRuleObject& other)
    : platform::CObject(other),
      m_strBalanceRule(other.m_strBalanceRule),
      m_strBalanceMat(other.m_strBalanceMat),
      m_strSpare(other.m_strSpare),
      m_dMinLength(other.m_dMinLength),
      m_dMaxLength(other.m_dMaxLength),
      m_dMinWeight(other.m_dMinWeight),
      m_dMaxWeight(other.m_dMaxWeight) {}

void CBalanceRuleObject::Serialize(platform::CArchive& ar) {
    if (ar.Above(ar.versions().system, 74))
        ar.Io(m_strBalanceRule);
    ar.Io(m_strBalanceMat);
    ar.Io(m_strSpare);
    ar.Io(m_dMinLength);
    ar.Io(m_dMaxLength);
    ar.Io(m_dMinWeight);
    ar.Io(m_dMaxWeight);
}
