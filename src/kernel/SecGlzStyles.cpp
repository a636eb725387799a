/*
 * Holds the horizontal-slider styles with their junction codes and finds the profile section
 * behind each code. Callers go from style to row, from a code in the row to a type number, and
 * from that number to a section or one of its widths. Code numbering and the overlap rule come
 * from SlidingJunctions, while the sections come from the system passed in.
 */
#include "kernel/SecGlzStyles.h"

#include <iterator>

#include "kernel/SlidingJunctions.h"
#include "kernel/StyleTableWalk.h"
#include "records/CSecGlzSystemObject.h"

namespace kernel {

namespace {

// The index of a row is part of its picture id in ProductPictures, so new styles belong at the end
// if existing ids are to stay the same.
constexpr StyleTableText kRows[] = {
    {"20SS", "L", "I", "R"},
    {"30SFS", "L", "I", "I", "R"},
    {"30FSS", "L", "I2", "I", "R"},
    {"30SSF", "L", "I", "I2", "R"},
    {"42SSSS-S", "L", "I", "MS", "ML", "I", "R"},
    {"42SSSS-L", "L", "I", "ML", "MS", "I", "R"},
    {"50SSFSS", "L", "I", "I2", "I2", "I", "R"},
};
// There is no empty closing row as in the patio table, so the row count equals the style count.
static_assert(std::size(kRows) == SecGlzStyles::kStyleCount);

} // namespace

StyleTable SecGlzStyles::GetSGStylesArray() {
    return MakeStyleTable(kRows);
}

void SecGlzStyles::GetSGCutArray(const std::string& style, StyleRow& row) {
    FindStyleRow(kRows, style, row);
}

std::int32_t SecGlzStyles::GetSGLenType(const std::string& code) {
    return SlidingJunctionType(code);
}

// The result points into `s` and is valid only as long as that object.
const ProfileSection* SecGlzStyles::SectionOfLenType(std::int32_t type, const CSecGlzSystemObject& s) {
    switch (type) {
    case kTypeL:
        return &s.m_oSecGlzLLenSysPage;
    case kTypeI:
        return &s.m_oSecGlzILenSysPage;
    case kTypeI2:
        return &s.m_oSecGlzI2LenSysPage;
    case kTypeML:
        return &s.m_oSecGlzMLLenSysPage;
    case kTypeMS:
        return &s.m_oSecGlzMSLenSysPage;
    case kTypeR:
        return &s.m_oSecGlzRLenSysPage;
    default:
        return nullptr;
    }
}

double SecGlzStyles::GetSGThicknessOfLenType(std::int32_t type, const CSecGlzSystemObject& system,
                                             KernelMessages& messages) {
    return SectionValueOr(SectionOfLenType(type, system), kWidthError, messages,
                          &ProfileSection::m_dRailInsert);
}

double SecGlzStyles::GetSGThicknessOfLenTypeAdj(std::int32_t type, const CSecGlzSystemObject& system,
                                                KernelMessages& messages) {
    return SectionValueOr(
        SectionOfLenType(type, system), kWidthError, messages,
        [type](const ProfileSection& s) { return SlidingSectionAdjustedThickness(type, s); });
}

} // namespace kernel
