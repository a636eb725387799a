/*
 * Streams the rule's own fields first and its material list last.
 */
#include "records/CLenAdjRuleObject.h"

void CLenAdjRuleObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strDimension);
    ar.Io(m_dFactor);
    ar.Io(m_nLastMatNo);
    m_oMatList.Serialize(ar);
}
