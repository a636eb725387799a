/*
 * Copies and serializes one glass rule: its glass, four last-number counters, and the four
 * material lists they go with.
 */
#include "records/CGlassRuleObject.h"

CGlassRuleObject::CGlassRuleObject(const CGlassRuleObject& other)
    : platform::CObject(other),
      m_strGlass(other.m_strGlass),
      m_nLastWInLenNo(other.m_nLastWInLenNo),
      m_nLastWInPcNo(other.m_nLastWInPcNo),
      m_nLastHInLenNo(other.m_nLastHInLenNo),
      m_nLastHInPcNo(other.m_nLastHInPcNo) {
    m_oWInLenList.copyFrom(other.m_oWInLenList);
    m_oWInPcList.copyFrom(other.m_oWInPcList);
    m_oHInLenList.copyFrom(other.m_oHInLenList);
    m_oHInPcList.copyFrom(other.m_oHInPcList);
}

void CGlassRuleObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strGlass);
    ar.Io(m_nLastWInLenNo);
    ar.Io(m_nLastWInPcNo);
    ar.Io(m_nLastHInLenNo);
    ar.Io(m_nLastHInPcNo);
    // The lists follow the counters in the same order: width lengths, width pieces, height
    // lengths, height pieces. All four share one type, so a swap would go unnoticed.
    m_oWInLenList.Serialize(ar);
    m_oWInPcList.Serialize(ar);
    m_oHInLenList.Serialize(ar);
    m_oHInPcList.Serialize(ar);
}
