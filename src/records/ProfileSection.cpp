/*
 * Copies a section's dimensions, key counters and material lists, and passes them through an
 * archive in one fixed order.
 */
#include "records/ProfileSection.h"

ProfileSection::ProfileSection(const ProfileSection& other)
    : m_dOverlap(other.m_dOverlap), m_dGlassInsert(other.m_dGlassInsert), m_dRailInsert(other.m_dRailInsert),
      m_dMRailInsert(other.m_dMRailInsert), m_dBRailInsert(other.m_dBRailInsert),
      m_dTotalWidthThk(other.m_dTotalWidthThk), m_nInLenCtr(other.m_nInLenCtr),
      m_nInPieceCtr(other.m_nInPieceCtr) {
    // Each counter belongs to its list, so both have to be copied together for the last used key
    // to stay true.
    m_oInLenList.copyFrom(other.m_oInLenList);
    m_oInPieceList.copyFrom(other.m_oInPieceList);
}

void ProfileSection::Serialize(platform::CArchive& ar) {
    // This order is the stored layout, with no version test; moving a line would misread existing
    // data.
    ar.Io(m_dOverlap);
    ar.Io(m_dGlassInsert);
    ar.Io(m_dRailInsert);
    ar.Io(m_dMRailInsert);
    ar.Io(m_dBRailInsert);
    ar.Io(m_dTotalWidthThk);
    ar.Io(m_nInLenCtr);
    ar.Io(m_nInPieceCtr);
    m_oInLenList.Serialize(ar);
    m_oInPieceList.Serialize(ar);
}
