/*
 * Streams the category's texts and last rule number, then its rules.
 */
#include "records/CMatRuleCategoryObject.h"

void CMatRuleCategoryObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strName);
    ar.Io(m_strNotes);
    ar.Io(m_strSpare);
    ar.Io(m_nLastRuleNo);
    m_oRuleList.Serialize(ar);
}
