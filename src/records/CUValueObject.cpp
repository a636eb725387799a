/*
 * Streams one U-value row in fixed order; a row loaded at system version 90 or below keeps its
 * glass defaults.
 */
#include "records/CUValueObject.h"

void CUValueObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    ar.Io(m_dUFrame);
    ar.Io(m_dULineage);
    ar.Io(m_strSpare);
    ar.Io(m_strCondition);
    if (ar.Above(sys, 90)) {
        ar.Io(m_strGlassCode);
        ar.Io(m_strGlass);
    }
    ar.Io(m_strPicture);
}
