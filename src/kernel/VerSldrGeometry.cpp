/*
 * Works out glass sizes, sash sizes and sash weight for a vertical slider by taking frame, rail
 * and overlap sizes off the overall width and height. The equal-split methods give a drop,
 * GetVSGlassHeight turns a drop into the glass height of either sash, and the panel methods turn
 * glass sizes back into sash sizes for the weight. No state is kept, so the caller carries results
 * from step to step and must pass the same system and sash throughout.
 */
#include "kernel/VerSldrGeometry.h"

#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"

namespace kernel {

namespace {

bool isTop(const std::string& sash) {
    return sash == VerSldrGeometry::kTopSash;
}

const FractionalFrameGroup& sashFrame(const std::string& sash, const CVerSldrSystemObject& s) {
    return isTop(sash) ? s.m_oVerSldrTVSysPage : s.m_oVerSldrBVSysPage;
}

// The height the two sashes share where they meet. Sizes for a single sash take half of it, which
// puts the drop at the centre of the meeting rails.
double meetingRails(const CVerSldrSystemObject& s) {
    return s.m_oVerSldrTVSysPage.m_BottomWidthThk + s.m_oVerSldrBVSysPage.m_TopWidthThk -
           s.m_dTVBottomOverlap - s.m_dBVTopOverlap;
}

double topSashTopPart(const CVerSldrSystemObject& s) {
    return s.m_oVerSldrTVSysPage.m_TopWidthThk - s.m_dTVTopOverlap;
}

double bottomSashBottomPart(const CVerSldrSystemObject& s) {
    return s.m_oVerSldrBVSysPage.m_BottomWidthThk - s.m_dBVBottomOverlap;
}

// Cuts at the first " - " with its spaces, so a code with plain hyphens survives: "4-20-4 - Clear"
// gives "4-20-4".
std::string glassCode(const std::string& glass) {
    const std::size_t cut = glass.find(" - ");
    return cut == std::string::npos ? glass : glass.substr(0, cut);
}

} // namespace

// With height 1500, outer rails 50 and 50, sash parts 40 and 60 and meeting rails 40, 1260 is left
// and each sash shows 630.
double VerSldrGeometry::GetVSEqualVisibleGlassHeight(double height, const CVerSldrSystemObject& s) {
    return 0.5 * (height - s.m_oVerSldrOutSysPage.m_TopWidthThk - s.m_oVerSldrOutSysPage.m_BottomWidthThk -
                  topSashTopPart(s) - bottomSashBottomPart(s) - meetingRails(s));
}

// Continuing those numbers: 20 + 40 + 50 + 630 = 740.
double VerSldrGeometry::GetVSEqualGlassDropHeight(double height, const CVerSldrSystemObject& s) {
    return 0.5 * meetingRails(s) + topSashTopPart(s) + s.m_oVerSldrOutSysPage.m_TopWidthThk +
           GetVSEqualVisibleGlassHeight(height, s);
}

double VerSldrGeometry::GetVSGlassWidth(const std::string& sash, double width,
                                        const CVerSldrSystemObject& s) {
    const double sashStile = sashFrame(sash, s).m_HeightThk;
    const double leftOverlap = isTop(sash) ? s.m_dTVLeftOverlap : s.m_dBVLeftOverlap;
    const double rightOverlap = isTop(sash) ? s.m_dTVRightOverlap : s.m_dBVRightOverlap;
    return width - 2.0 * s.m_oVerSldrOutSysPage.m_HeightThk - (sashStile - leftOverlap) -
           (sashStile - rightOverlap) + 2.0 * s.m_dGlassInsert;
}

// The insert counts twice because the glass runs into the frame at both edges. With drop 740 and
// insert 10, both sashes of the 1500 example get 650.
double VerSldrGeometry::GetVSGlassHeight(const std::string& sash, double height, double drop,
                                         const CVerSldrSystemObject& s) {
    if (isTop(sash))
        return drop - s.m_oVerSldrOutSysPage.m_TopWidthThk - topSashTopPart(s) - 0.5 * meetingRails(s) +
               2.0 * s.m_dGlassInsert;
    return (height - drop) - s.m_oVerSldrOutSysPage.m_BottomWidthThk - bottomSashBottomPart(s) -
           0.5 * meetingRails(s) + 2.0 * s.m_dGlassInsert;
}

// Undoes the insert before adding the stiles, so glassWidth must be the full width from
// GetVSGlassWidth, not the visible one.
double VerSldrGeometry::GetVSPanelWidth(const std::string& sash, double glassWidth,
                                        const CVerSldrSystemObject& s) {
    return glassWidth - 2.0 * s.m_dGlassInsert + 2.0 * sashFrame(sash, s).m_HeightThk;
}

double VerSldrGeometry::GetVSPanelHeight(const std::string& sash, double glassHeight,
                                         const CVerSldrSystemObject& s) {
    const FractionalFrameGroup& frame = sashFrame(sash, s);
    return glassHeight - 2.0 * s.m_dGlassInsert + frame.m_TopWidthThk + frame.m_BottomWidthThk;
}

double VerSldrGeometry::GetVSPanelWeight(const std::string& sash, const std::string& glass, double sashWidth,
                                         double sashHeight, double glassWidth, double glassHeight,
                                         const CVerSldrSystemObject& s, const CVerSldrOrderObject& item,
                                         const Lookups& lookups) {
    const double glassPerSquareMetre =
        item.m_nGlassWeightOvr != 0 ? item.m_dGlassWeight : lookups.GetMaterialWeight(glassCode(glass));
    // Square millimetres to square metres: 800 × 650 at 20 kg/m² is 0.52 × 20 = 10.4 kg.
    double weight = glassWidth * glassHeight / 1000000.0 * glassPerSquareMetre;

    const FractionalFrameGroup& frame = sashFrame(sash, s);
    // Both stiles are cut from each height material.
    for (const auto& entry : frame.m_oInLenHList)
        weight += 2.0 * (entry.value->m_nLengthAdj + sashHeight) / 1000.0 *
                  lookups.GetMaterialWeight(entry.value->m_strCode);
    // Top and bottom rails are counted once per line, unlike the stiles.
    for (const auto* list : {&frame.m_oInLenWTopList, &frame.m_oInLenWBtmList}) {
        for (const auto& entry : *list)
            weight += (entry.value->m_nLengthAdj + sashWidth) / 1000.0 *
                      lookups.GetMaterialWeight(entry.value->m_strCode);
    }
    return weight + (isTop(sash) ? s.m_dTVAccWeight : s.m_dBVAccWeight);
}

} // namespace kernel
