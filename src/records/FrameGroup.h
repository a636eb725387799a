#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"

// A frame of a folding-door, patio, horizontal-slider or vertical-slider
// system (the outer frame; the vertical slider's top and bottom vents too):
// the total profile thickness of each length list, the materials cut in
// length for the top width, bottom width and height, and the frame's pieces.
// Held by value in the system record, written without an object tag.
//
// The folding door keeps its thicknesses as whole millimetres; the other
// products hold fractions, stored as integers in files up to version 59.
// A record names each frame after its page: m_oInLenWTopList_PatioOutSysPage
// is m_oPatioOutSysPage.m_oInLenWTopList, and so on for the other three
// lists (the vertical slider's vent pages call their pieces list
// m_oInPieceList_VerSldrTVSysPage; it is m_oInPieceWList here as well).
template <class Thickness> class FrameGroup {
    static_assert(std::is_same_v<Thickness, std::int32_t> || std::is_same_v<Thickness, double>);

public:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    FrameGroup() = default;
    // Deep: the material lines are copied one by one.
    FrameGroup(const FrameGroup& other);
    FrameGroup& operator=(const FrameGroup&) = delete;

    // `version` is the loaded system version the thicknesses follow.
    void Serialize(platform::CArchive& ar, std::int32_t version);

    Thickness m_TopWidthThk = 0;    // mm
    Thickness m_BottomWidthThk = 0; // mm
    Thickness m_HeightThk = 0;      // mm
    // Last key used in each list.
    std::int32_t m_nInLenWTopCtr = 0;
    std::int32_t m_nInLenWBtmCtr = 0;
    std::int32_t m_nInPieceWCtr = 0;
    std::int32_t m_nInLenHCtr = 0;
    MaterialList m_oInLenWTopList;
    MaterialList m_oInLenWBtmList;
    MaterialList m_oInPieceWList;
    MaterialList m_oInLenHList;
};

// The folding door's frame, in whole millimetres.
using WholeMmFrameGroup = FrameGroup<std::int32_t>;
// The patio, horizontal-slider and vertical-slider frames.
using FractionalFrameGroup = FrameGroup<double>;

extern template class FrameGroup<std::int32_t>;
extern template class FrameGroup<double>;
