/*
 * Reads and writes one rule; files up to version 12 lack both limits, so a new rule loads
 * unlimited.
 */
#include "records/CRuleObject.h"

void CRuleObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    ar.Io(m_nRangeDim);
    ar.Io(m_nRangeMin);
    ar.Io(m_nRangeMax);
    ar.Io(m_nLastMatNo);
    ar.Io(m_strType);
    if (ar.Above(sys, 12)) {
        ar.Io(m_dMaxWeight);
        ar.Io(m_nOtherDimLimit);
    }
    m_oMatList.Serialize(ar);
}
