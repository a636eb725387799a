/*
 * Works out glass and panel sizes of a horizontal slider from the outer size of the item and the
 * measurements in its system object. Heights are computed directly here; widths depend on the
 * junctions of the style, so those methods fetch its row and pass it to the stylegeometry
 * functions with a callback giving the thickness of a junction type.
 */
#include "kernel/SecGlzGeometry.h"

#include "kernel/SecGlzStyles.h"
#include "kernel/StyleGeometry.h"
#include "records/CSecGlzSystemObject.h"

namespace kernel {

namespace {

// Starts from a fresh row each time, so an unknown style passes on a default-constructed row and
// not one left from an earlier lookup.
StyleRow rowOf(const std::string& style) {
    StyleRow row;
    SecGlzStyles::GetSGCutArray(style, row);
    return row;
}

} // namespace

// Each rail hides behind the frame by its overlap, so only the rest of it reduces the glass, which
// in turn reaches into both rails by the insert. For height 1200, frame 30 and 30, rails 40,
// overlaps 10 and insert 8: 1200 - 60 - 30 - 30 + 16 = 1096.
double SecGlzGeometry::GetSGGlassHeight(double height, const CSecGlzSystemObject& s) {
    return height - s.m_oSecGlzOutSysPage.m_TopWidthThk - s.m_oSecGlzOutSysPage.m_BottomWidthThk -
           (s.m_oSecGlzRailSysPage.m_dTopRailThk - s.m_dTopOverlap) -
           (s.m_oSecGlzRailSysPage.m_dBottomRailThk - s.m_dBottomOverlap) + 2.0 * s.m_dGlassInsert;
}

// Takes the inserts off again and adds the full rails: a glass height of 1096 gives 1096 - 16 + 80
// = 1160, the frame opening of 1140 plus both overlaps.
double SecGlzGeometry::GetSGPanelHeight(double glassHeight, const CSecGlzSystemObject& s) {
    return glassHeight - 2.0 * s.m_dGlassInsert + s.m_oSecGlzRailSysPage.m_dTopRailThk +
           s.m_oSecGlzRailSysPage.m_dBottomRailThk;
}

double SecGlzGeometry::GetSGDefEqualGlassWidth(const std::string& style, double width,
                                               const CSecGlzSystemObject& s, KernelMessages& messages) {
    return stylegeometry::EqualGlassWidth(
        style, rowOf(style), width, s.m_oSecGlzOutSysPage.m_HeightThk, s.m_dGlassInsert,
        SecGlzStyles::GetSGLenType,
        [&](std::int32_t type) { return SecGlzStyles::GetSGThicknessOfLenTypeAdj(type, s, messages); },
        messages, SecGlzStyles::kWidthError);
}

// Uses the rail inserts, not the adjusted thicknesses used for dividing the item's width.
double SecGlzGeometry::GetSGPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                       const CSecGlzSystemObject& s, std::string& left, std::string& right,
                                       KernelMessages& messages) {
    return stylegeometry::PanelWidth(
        style, rowOf(style), panel, glassWidth, s.m_dGlassInsert, SecGlzStyles::GetSGLenType,
        [&](std::int32_t type) { return SecGlzStyles::GetSGThicknessOfLenType(type, s, messages); }, left,
        right, messages, SecGlzStyles::kWidthError);
}

void SecGlzGeometry::GetSGDefMullionWFL(const std::string& style, double width, const CSecGlzSystemObject& s,
                                        std::span<double, 9> positions, std::span<double, 9> paneWidths,
                                        KernelMessages& messages) {
    // Takes the same frame thickness, glass insert and adjusted section widths as
    // GetSGDefEqualGlassWidth; changing them in one place only would let the two results drift
    // apart.
    stylegeometry::DefaultMullions(
        style, rowOf(style), width, s.m_oSecGlzOutSysPage.m_HeightThk, s.m_dGlassInsert,
        SecGlzStyles::GetSGLenType,
        [&](std::int32_t type) { return SecGlzStyles::GetSGThicknessOfLenTypeAdj(type, s, messages); },
        positions, paneWidths, messages, SecGlzStyles::kWidthError);
}

} // namespace kernel
