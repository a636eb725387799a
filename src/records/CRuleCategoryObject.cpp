#include "records/CRuleCategoryObject.h"

void CRuleCategoryObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    ar.Io(m_strName);
    ar.Io(m_strNotes);
    // The counter sits ahead of the two flags, not beside its map.
    ar.Io(m_nLastRuleNo);
    ar.Io(m_byKind);
    if (ar.Above(sys, 52))
        ar.Io(m_bySingleSelect);
    m_oRuleList.Serialize(ar);
}
