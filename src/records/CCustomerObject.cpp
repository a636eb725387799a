#include "records/CCustomerObject.h"

void CCustomerObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strName);
    ar.Io(m_strAddress);
    ar.Io(m_strTelephone);
    ar.Io(m_strNotes);
}
