/*
 * Works out patio door glass and panel sizes from the outer size and the system's thicknesses.
 * Heights are plain sums; widths go through the shared stylegeometry routines, which receive the
 * style's row, the glass insert and callbacks for junction types and thicknesses. The thickness
 * callback is what sets the rail width and panel width apart.
 */
#include "kernel/PatioGeometry.h"

#include "kernel/PatioStyles.h"
#include "kernel/StyleGeometry.h"
#include "records/CPatioSystemObject.h"

namespace kernel {

namespace {

StyleRow rowOf(const std::string& style) {
    StyleRow row;
    PatioStyles::GetPCutArray(style, row);
    return row;
}

} // namespace

// An overlap reduces what its rail takes off, and the insert is added once for each end. With
// height 2100, frame parts of 50, rails of 80, overlaps of 10 and an insert of 12: 2100 - 100 - 70
// - 70 + 24 = 1884.
double PatioGeometry::GetPGlassHeight(double height, const CPatioSystemObject& s) {
    return height - s.m_oPatioOutSysPage.m_TopWidthThk - s.m_oPatioOutSysPage.m_BottomWidthThk -
           (s.m_oPatioRailSysPage.m_dTopRailThk - s.m_dTopOverlap) -
           (s.m_oPatioRailSysPage.m_dBottomRailThk - s.m_dBottomOverlap) + 2.0 * s.m_dGlassInsert;
}

// The same figures without rails give 2100 - 100 + 24 = 2024.
double PatioGeometry::GetPGlassHeightFixed(double height, const CPatioSystemObject& s) {
    return height - s.m_oPatioOutSysPage.m_TopWidthThk - s.m_oPatioOutSysPage.m_BottomWidthThk +
           2.0 * s.m_dGlassInsert;
}

// Takes the inserts off again first. A fixed glass of 2024 gives 2000, the clear frame height; a
// sliding one of 1884 gives 1860 + 160 = 2020, larger by the two overlaps.
double PatioGeometry::GetPPanelHeight(const std::string& kind, double glassHeight,
                                      const CPatioSystemObject& s) {
    const double clear = glassHeight - 2.0 * s.m_dGlassInsert;
    if (kind == "F")
        return clear;
    return clear + s.m_oPatioRailSysPage.m_dTopRailThk + s.m_oPatioRailSysPage.m_dBottomRailThk;
}

double PatioGeometry::GetPDefEqualGlassWidth(const std::string& style, double width,
                                             const CPatioSystemObject& s, KernelMessages& messages) {
    return stylegeometry::EqualGlassWidth(
        style, rowOf(style), width, s.m_oPatioOutSysPage.m_HeightThk, s.m_dGlassInsert,
        PatioStyles::GetPLenType,
        [&](std::int32_t type) { return PatioStyles::GetPThicknessOfLenTypeAdj(type, s, messages); },
        messages, PatioStyles::kWidthError);
}

double PatioGeometry::GetPPanelRailWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                         const CPatioSystemObject& s, std::string& left, std::string& right,
                                         KernelMessages& messages) {
    return stylegeometry::PanelWidth(
        style, rowOf(style), panel, glassWidth, s.m_dGlassInsert, PatioStyles::GetPLenType,
        [&](std::int32_t type) { return PatioStyles::GetPThicknessOfLenType(type, s, messages); }, left,
        right, messages, PatioStyles::kWidthError);
}

double PatioGeometry::GetPPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                     const CPatioSystemObject& s, std::string& left, std::string& right,
                                     KernelMessages& messages) {
    // For these two types an adjusted thickness of 30 and an overlap of 8 count as 38.
    // SectionOfLenType must give a section for both, as its result is dereferenced directly.
    const auto inserted = [&](std::int32_t type) {
        if (type == PatioStyles::kTypeI || type == PatioStyles::kTypeI2)
            return PatioStyles::GetPThicknessOfLenTypeAdj(type, s, messages) +
                   PatioStyles::SectionOfLenType(type, s)->m_dOverlap;
        return PatioStyles::GetPThicknessOfLenType(type, s, messages);
    };
    return stylegeometry::PanelWidth(style, rowOf(style), panel, glassWidth, s.m_dGlassInsert,
                                     PatioStyles::GetPLenType, inserted, left, right, messages,
                                     PatioStyles::kWidthError);
}

// Passes the same thicknesses as GetPDefEqualGlassWidth, which keeps the default mullions in step
// with the equal glass width.
void PatioGeometry::GetPDefMullionWFL(const std::string& style, double width, const CPatioSystemObject& s,
                                      std::span<double, 9> positions, std::span<double, 9> paneWidths,
                                      KernelMessages& messages) {
    stylegeometry::DefaultMullions(
        style, rowOf(style), width, s.m_oPatioOutSysPage.m_HeightThk, s.m_dGlassInsert,
        PatioStyles::GetPLenType,
        [&](std::int32_t type) { return PatioStyles::GetPThicknessOfLenTypeAdj(type, s, messages); },
        positions, paneWidths, messages, PatioStyles::kWidthError);
}

} // namespace kernel
