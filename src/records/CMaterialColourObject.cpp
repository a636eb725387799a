/*
 * Streams the four fields of a colour variant, unconditionally.
 */
#include "records/CMaterialColourObject.h"

void CMaterialColourObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strColour);
    ar.Io(m_strCode);
    ar.Io(m_strDescription);
    ar.Io(m_dSellingPrice);
}
