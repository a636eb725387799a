/*
 * Streams one question; the adjustment comes last and is present only above system version 50.
 */
#include "records/CMatInLenQObject.h"

void CMatInLenQObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strQuestion);
    ar.Io(m_strAnswers);
    ar.Io(m_nRequired);
    ar.Io(m_nTop);
    ar.Io(m_nBottom);
    ar.Io(m_nLeft);
    ar.Io(m_nRight);
    ar.Io(m_nSize);
    ar.Io(m_nQuantity);
    if (ar.Above(ar.versions().system, 50))
        ar.Io(m_dAdjustment);
}
