/*
 * Streams the embedded design first, then the picture name and description.
 */
#include "records/CLibraryObject.h"

void CLibraryObject::Serialize(platform::CArchive& ar) {
    m_oDesign.Serialize(ar);
    ar.Io(m_strPicture);
    ar.Io(m_strDescription);
}
