/*
 * Reads and writes three numbers and two texts, with no version gate.
 */
#include "records/CSysTableObject.h"

void CSysTableObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_dValue1);
    ar.Io(m_dValue2);
    ar.Io(m_dValue3);
    ar.Io(m_strText1);
    ar.Io(m_strText2);
}
