/*
 * Reads and writes one material line; versions().system must be right even when the line belongs
 * to an order, or the gated fields are misread.
 */
#include "records/COrderMaterialObject.h"

void COrderMaterialObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    ar.Io(m_nThickness);
    ar.Io(m_nQtyOrLength);
    ar.Io(m_strCode);
    ar.Io(m_strDescription);
    ar.Io(m_strPicture);
    ar.Io(m_strCategory);
    if (ar.Above(sys, 18)) {
        ar.Io(m_strUnit);
        ar.Io(m_dPrice);
    }
    if (ar.Above(sys, 27))
        ar.Io(m_nExtFlag);
    if (ar.Above(sys, 30))
        ar.Io(m_nLengthAdj);
}
