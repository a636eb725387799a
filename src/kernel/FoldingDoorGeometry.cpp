/*
 * Works out glass and panel sizes by taking frame and rail parts off the opening and adding the
 * glass inserts back. Heights are plain sums over the system's pages. Widths depend on the style,
 * so they look up its junction row and hand it to the shared stylegeometry code with a callback
 * that gives the thickness of each junction type. The glass size comes first, because the panel
 * functions take it as input.
 */
#include "kernel/FoldingDoorGeometry.h"

#include "kernel/FoldingDoorStyles.h"
#include "kernel/StyleGeometry.h"
#include "records/CFoldingDoorSystemObject.h"

namespace kernel {

namespace {

double outerTop(const CFoldingDoorSystemObject& s) {
    return static_cast<double>(s.m_oFDoorOutSysPage.m_TopWidthThk);
}
double outerBottom(const CFoldingDoorSystemObject& s) {
    return static_cast<double>(s.m_oFDoorOutSysPage.m_BottomWidthThk);
}
double outerHeight(const CFoldingDoorSystemObject& s) {
    return static_cast<double>(s.m_oFDoorOutSysPage.m_HeightThk);
}
// Only the rail beyond its overlap takes height: a 70 mm rail with a 10 mm overlap counts as 60.
double topRailPart(const CFoldingDoorSystemObject& s) {
    return s.m_oFDoorRailSysPage.m_dTopRailThk - s.m_dTopOverlap;
}
double bottomRailPart(const CFoldingDoorSystemObject& s) {
    return s.m_oFDoorRailSysPage.m_dBottomRailThk - s.m_dBottomOverlap;
}

// For an unknown style the row stays default-constructed, and the width code receives it like
// that.
StyleRow rowOf(const std::string& style) {
    StyleRow row;
    FoldingDoorStyles::GetFDCutArray(style, row);
    return row;
}

} // namespace

// The insert counts twice, for the top and bottom edges. With height 2100, outer parts of 50, rail
// parts of 60 and an insert of 10, the glass is 2100 - 100 - 120 + 20 = 1900.
double FoldingDoorGeometry::GetFDGlassHeight(double height, const CFoldingDoorSystemObject& s) {
    return height - outerTop(s) - outerBottom(s) - topRailPart(s) - bottomRailPart(s) +
           2.0 * s.m_dGlassInsert;
}

// Half of the mid rail is charged here and half to the glass below, so both part heights must be
// measured to the rail's centre line.
double FoldingDoorGeometry::GetFDGlassTopHeight(double height, const CFoldingDoorSystemObject& s) {
    return height - outerTop(s) - topRailPart(s) - 0.5 * s.m_oFDoorRailSysPage.m_dMidRailThk +
           2.0 * s.m_dGlassInsert;
}

double FoldingDoorGeometry::GetFDGlassBottomHeight(double height, const CFoldingDoorSystemObject& s) {
    return height - outerBottom(s) - bottomRailPart(s) - 0.5 * s.m_oFDoorRailSysPage.m_dMidRailThk +
           2.0 * s.m_dGlassInsert;
}

// Takes the inserts off again and adds the full rails, overlaps included: glass of 1900 with
// inserts of 10 and rails of 70 gives 1900 - 20 + 140 = 2020.
double FoldingDoorGeometry::GetFDPanelHeight(double glassHeight, const CFoldingDoorSystemObject& s) {
    return glassHeight - 2.0 * s.m_dGlassInsert + s.m_oFDoorRailSysPage.m_dTopRailThk +
           s.m_oFDoorRailSysPage.m_dBottomRailThk;
}

// Uses the adjusted thicknesses, total width less overlap, where the panel widths below use rail
// inserts.
double FoldingDoorGeometry::GetFDGlassWidth(const std::string& style, double width,
                                            const CFoldingDoorSystemObject& s, KernelMessages& messages) {
    return stylegeometry::EqualGlassWidth(
        style, rowOf(style), width, outerHeight(s), s.m_dGlassInsert, FoldingDoorStyles::GetFDLenType,
        [&](std::int32_t type) { return FoldingDoorStyles::GetFDThicknessOfLenTypeAdj(type, s, messages); },
        messages, FoldingDoorStyles::kWidthError);
}

double FoldingDoorGeometry::GetFDPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                            const CFoldingDoorSystemObject& s, std::string& left,
                                            std::string& right, KernelMessages& messages) {
    return stylegeometry::PanelWidth(
        style, rowOf(style), panel, glassWidth, s.m_dGlassInsert, FoldingDoorStyles::GetFDLenType,
        [&](std::int32_t type) { return FoldingDoorStyles::GetFDThicknessOfLenType(type, s, messages); },
        left, right, messages, FoldingDoorStyles::kWidthError);
}

// Differs from the panel width only in reading the mid-rail inserts and reporting the mid-rail
// message.
double FoldingDoorGeometry::GetFDMidRailWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                              const CFoldingDoorSystemObject& s, std::string& left,
                                              std::string& right, KernelMessages& messages) {
    return stylegeometry::PanelWidth(
        style, rowOf(style), panel, glassWidth, s.m_dGlassInsert, FoldingDoorStyles::GetFDLenType,
        [&](std::int32_t type) { return FoldingDoorStyles::GetFDMRailThicknessOfLenType(type, s, messages); },
        left, right, messages, FoldingDoorStyles::kMidRailWidthError);
}

} // namespace kernel
