/*
 * Copies and serializes a named group of glass rules, passing the rules themselves to their record
 * map.
 */
#include "records/CGlassRuleCategoryObject.h"

CGlassRuleCategoryObject::CGlassRuleCategoryObject(const CGlassRuleCategoryObject& other)
    : platform::CObject(other),
      m_strName(other.m_strName),
      m_strNotes(other.m_strNotes),
      m_nLastRuleNo(other.m_nLastRuleNo) {
    m_oRuleList.copyFrom(other.m_oRuleList);
}

void CGlassRuleCategoryObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strName);
    ar.Io(m_strNotes);
    // The stored number is kept as it stands, not worked out from the rule list.
    ar.Io(m_nLastRuleNo);
    m_oRuleList.Serialize(ar);
}
