/*
 * Duplicates the rail measurements with their three material lists, and sends the same members
 * through an archive for loading and saving alike.
 */
#include "records/RailGroup.h"

RailGroup::RailGroup(const RailGroup& other)
    : m_dTopRailThk(other.m_dTopRailThk), m_dBottomRailThk(other.m_dBottomRailThk),
      m_dMidRailThk(other.m_dMidRailThk), m_dMidRailFromBottom(other.m_dMidRailFromBottom),
      m_dMidRailFromStile(other.m_dMidRailFromStile), m_nInLenTRCtr(other.m_nInLenTRCtr),
      m_nInLenBRCtr(other.m_nInLenBRCtr), m_nInLenMRCtr(other.m_nInLenMRCtr) {
    // The lists are filled here while their counters were set in the initialiser list; a new list
    // needs a line in both places.
    m_oInLenTRList.copyFrom(other.m_oInLenTRList);
    m_oInLenBRList.copyFrom(other.m_oInLenBRList);
    m_oInLenMRList.copyFrom(other.m_oInLenMRList);
}

void RailGroup::Serialize(platform::CArchive& ar) {
    // Stored as five measurements, three counters, then the lists in top, bottom, mid order.
    ar.Io(m_dTopRailThk);
    ar.Io(m_dBottomRailThk);
    ar.Io(m_dMidRailThk);
    ar.Io(m_dMidRailFromBottom);
    ar.Io(m_dMidRailFromStile);
    ar.Io(m_nInLenTRCtr);
    ar.Io(m_nInLenBRCtr);
    ar.Io(m_nInLenMRCtr);
    m_oInLenTRList.Serialize(ar);
    m_oInLenBRList.Serialize(ar);
    m_oInLenMRList.Serialize(ar);
}
