/*
 * Copies and streams one member of a window design, material list included. The cut entry is the
 * one field whose stored size depends on the order version.
 */
#include "records/CLengthObject.h"

#include <algorithm>
#include <span>

CLengthObject::CLengthObject(const CLengthObject& other)
    : platform::CObject(other), m_strName(other.m_strName), m_nLength(other.m_nLength),
      m_nSpare(other.m_nSpare), m_nEndKind(other.m_nEndKind), m_nKind(other.m_nKind),
      m_nSequence(other.m_nSequence), m_nThickness(other.m_nThickness), m_nSpare2(other.m_nSpare2),
      m_nSystemCount(other.m_nSystemCount), m_nCutEntry(other.m_nCutEntry) {
    m_oMaterialList.copyFrom(other.m_oMaterialList);
}

void CLengthObject::Serialize(platform::CArchive& ar) {
    const std::int32_t ord = ar.versions().order;
    m_oMaterialList.Serialize(ar);
    ar.Io(m_strName);
    ar.Io(m_nLength);
    ar.Io(m_nSpare);
    ar.Io(m_nEndKind);
    ar.Io(m_nKind);
    ar.Io(m_nSequence);
    ar.Io(m_nThickness);
    ar.Io(m_nSpare2);
    ar.Io(m_nSystemCount);
    // The cut entry grew twice; older files hold only its first slots and the
    // rest start empty.
    std::size_t stored = m_nCutEntry.size();
    // Version 6 has 10 slots, versions 7 to 23 have 12, and 24 onwards the whole array. A save in
    // the current layout skips this and writes every slot.
    if (ar.IsLoading() || ar.writesAsLoaded())
        stored = ord < 7 ? 10 : ord < 24 ? 12 : m_nCutEntry.size();
    // IoBlock fills only the stored slots, so without this a reused record would keep old values
    // in the rest.
    if (ar.IsLoading())
        std::ranges::fill(m_nCutEntry, 0);
    ar.IoBlock(std::span(m_nCutEntry).first(stored));
}
