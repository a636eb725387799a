#include "records/BeadGroup.h"

BeadGroup::BeadGroup(const BeadGroup& other)
    : m_dInsertOnGlassHeight(other.m_dInsertOnGlassHeight),
      m_dInsertOnGlassWidth(other.m_dInsertOnGlassWidth), m_dTotalWidthThk(other.m_dTotalWidthThk),
      m_dTotalHeightThk(other.m_dTotalHeightThk), m_nInLenWCtr(other.m_nInLenWCtr),
      m_nInPieceWCtr(other.m_nInPieceWCtr), m_nInLenHCtr(other.m_nInLenHCtr) {
    m_oInLenWList.copyFrom(other.m_oInLenWList);
    m_oInPieceWList.copyFrom(other.m_oInPieceWList);
    m_oInLenHList.copyFrom(other.m_oInLenHList);
}

void BeadGroup::Serialize(platform::CArchive& ar) {
    ar.Io(m_dInsertOnGlassHeight);
    ar.Io(m_dInsertOnGlassWidth);
    ar.Io(m_dTotalWidthThk);
    ar.Io(m_dTotalHeightThk);
    ar.Io(m_nInLenWCtr);
    ar.Io(m_nInPieceWCtr);
    ar.Io(m_nInLenHCtr);
    m_oInLenWList.Serialize(ar);
    m_oInPieceWList.Serialize(ar);
    m_oInLenHList.Serialize(ar);
}
