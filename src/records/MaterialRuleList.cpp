/*
 * Copies and serializes a rule list, keeping its key counter ahead of the rules.
 */
#include "records/MaterialRuleList.h"

MaterialRuleList::MaterialRuleList(const MaterialRuleList& other) : m_nRuleCtr(other.m_nRuleCtr) {
    m_oRuleList.copyFrom(other.m_oRuleList);
}

void MaterialRuleList::Serialize(platform::CArchive& ar) {
    ar.Io(m_nRuleCtr);
    m_oRuleList.Serialize(ar);
}
