/*
 * One field list serves reading and writing, so the order of the Io calls is the file layout.
 */
#include "records/CGlassUpdateObject.h"

void CGlassUpdateObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_nKind);
    ar.Io(m_nChanged);
    ar.Io(m_strGlass);
    for (std::string& glass : m_strDoorGlass)
        ar.Io(glass);
    ar.Io(m_strLabel);
    for (std::string& label : m_strDoorLabel)
        ar.Io(label);
    // When this is skipped on loading, the member keeps its earlier value, 0.0 in a new record.
    if (ar.Above(ar.versions().order, 5))
        ar.Io(m_dUGlass);
}
