/*
 * Copies and streams the two texts of a note, the rule before the description.
 */
#include "records/CNotesObject.h"

CNotesObject::CNotesObject(const CNotesObject& other)
    : platform::CObject(other), m_strNotesRule(other.m_strNotesRule), m_strNotesDesc(other.m_strNotesDesc) {}

void CNotesObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strNotesRule);
    ar.Io(m_strNotesDesc);
}
