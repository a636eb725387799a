/*
 * Copies and streams a material rule with its two material lists. Reading and writing share one
 * order, in which the counters come before both lists.
 */
#include "records/CMatRuleObject.h"

CMatRuleObject::CMatRuleObject(const CMatRuleObject& other)
    : platform::CObject(other),
      m_strName(other.m_strName),
      m_nAvailable(other.m_nAvailable),
      m_nWidth(other.m_nWidth),
      m_nSpare(other.m_nSpare),
      m_nHeight(other.m_nHeight),
      m_nSpare2(other.m_nSpare2),
      m_nLastInLenNo(other.m_nLastInLenNo),
      m_nLastInPcNo(other.m_nLastInPcNo) {
    m_oInLenList.copyFrom(other.m_oInLenList);
    m_oInPcList.copyFrom(other.m_oInPcList);
}

void CMatRuleObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    ar.Io(m_strName);
    // Versions 78 to 86 hold the sizes but not this flag, so a new record read from them stays at
    // 1, available. Up to version 77 the sizes are absent too and stay 0.
    if (ar.Above(sys, 86))
        ar.Io(m_nAvailable);
    if (ar.Above(sys, 77)) {
        ar.Io(m_nWidth);
        ar.Io(m_nSpare);
        ar.Io(m_nHeight);
        ar.Io(m_nSpare2);
    }
    ar.Io(m_nLastInLenNo);
    ar.Io(m_nLastInPcNo);
    m_oInLenList.Serialize(ar);
    m_oInPcList.Serialize(ar);
}
