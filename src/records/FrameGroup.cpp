/*
 * Copies and serializes a frame's thicknesses, counters and four material lists for both thickness
 * types. The member type picks the ioThickness overload, so one Serialize body covers both.
 */
#include "records/FrameGroup.h"

namespace {

// Files up to this version hold the fractional thicknesses as integers.
constexpr std::int32_t kLastIntegerThicknessVersion = 59;

// Whole millimetres have the same form in every version, so the version goes unused.
void ioThickness(platform::CArchive& ar, std::int32_t& v, std::int32_t) {
    ar.Io(v);
}
// Version 59 still holds an integer here, version 60 a double.
void ioThickness(platform::CArchive& ar, double& v, std::int32_t version) {
    ar.IoIntOrDouble(v, version, kLastIntegerThicknessVersion);
}

} // namespace

template <class Thickness>
FrameGroup<Thickness>::FrameGroup(const FrameGroup& other)
    : m_TopWidthThk(other.m_TopWidthThk), m_BottomWidthThk(other.m_BottomWidthThk),
      m_HeightThk(other.m_HeightThk), m_nInLenWTopCtr(other.m_nInLenWTopCtr),
      m_nInLenWBtmCtr(other.m_nInLenWBtmCtr), m_nInPieceWCtr(other.m_nInPieceWCtr),
      m_nInLenHCtr(other.m_nInLenHCtr) {
    // The counters are copied along with the lists, so the next key in the copy follows the last
    // one used.
    m_oInLenWTopList.copyFrom(other.m_oInLenWTopList);
    m_oInLenWBtmList.copyFrom(other.m_oInLenWBtmList);
    m_oInPieceWList.copyFrom(other.m_oInPieceWList);
    m_oInLenHList.copyFrom(other.m_oInLenHList);
}

template <class Thickness>
void FrameGroup<Thickness>::Serialize(platform::CArchive& ar, std::int32_t version) {
    ioThickness(ar, m_TopWidthThk, version);
    ioThickness(ar, m_BottomWidthThk, version);
    ioThickness(ar, m_HeightThk, version);
    ar.Io(m_nInLenWTopCtr);
    ar.Io(m_nInLenWBtmCtr);
    ar.Io(m_nInPieceWCtr);
    ar.Io(m_nInLenHCtr);
    m_oInLenWTopList.Serialize(ar);
    m_oInLenWBtmList.Serialize(ar);
    m_oInPieceWList.Serialize(ar);
    m_oInLenHList.Serialize(ar);
}

// The member bodies are visible only here, and the header declares both instantiations extern;
// without these lines other files would fail to link.
template class FrameGroup<std::int32_t>;
template class FrameGroup<double>;
