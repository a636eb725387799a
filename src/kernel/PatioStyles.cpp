/*
 * Holds the patio-door styles as constant rows, a style code followed by its junction codes, and
 * turns those codes into measurements. A style leads through GetPCutArray to its row, a junction
 * code from the row through GetPLenType to a number, and the number through SectionOfLenType to a
 * profile section of the system passed in. The two thickness methods end that path by reading a
 * width off the section.
 */
#include "kernel/PatioStyles.h"

#include <iterator>

#include "kernel/SlidingJunctions.h"
#include "kernel/StyleTableWalk.h"
#include "records/CPatioSystemObject.h"

namespace kernel {

namespace {

// The row order matters outside this table: ProductPictures adds a row's index to a picture base,
// so a row inserted or moved shifts the ids after it. "2-SS" is at index 2, which makes its wide
// picture 1402.
constexpr StyleTableText kRows[] = {
    {"2-SF", "L", "I", "R"},
    // The fixed panel on the left: the right-hand section comes first.
    {"2-FS", "R", "I", "L"},
    {"2-SS", "L", "I", "R"},
    {"2-SS-L", "L", "I", "R"},
    {"2-SS-R", "L", "I", "R"},
    {"2-SD", "L", "I", "R"},
    {"2-DS", "R", "I", "L"},
    {"3-SFS", "L", "I", "I2", "R"},
    {"3-SDS", "L", "I", "I2", "R"},
    {"3-FSF-L", "L", "I", "I2", "R"},
    {"3-FSF-R", "L", "I", "I2", "R"},
    {"3-SFF", "L", "I", "I2", "R"},
    {"3-FFS", "L", "I", "I2", "R"},
    {"31DSS", "L", "MS", "ML", "I2", "R"},
    {"32SSD", "L", "I2", "MS", "ML", "R"},
    {"3-DSS-L", "L", "I", "I2", "R"},
    {"3-SSD-R", "L", "I", "I2", "R"},
    {"3-DWS-L", "L", "I", "I2", "R"},
    {"3-SWD-R", "L", "I", "I2", "R"},
    {"32DSD-R", "L", "I2", "MS", "ML", "R"},
    {"31DSD-L", "L", "MS", "ML", "I2", "R"},
    {"3-SSS-L", "L", "I", "I2", "R"},
    {"3-SSS-R", "L", "I", "I2", "R"},
    {"3-SWS-L", "L", "I", "I2", "R"},
    {"3-SWS-R", "L", "I", "I2", "R"},
    {"4-SSSS", "L", "I", "MS", "I2", "R"},
    {"4-DSSD", "L", "I", "MS", "I2", "R"},
    {"4-FSSF", "L", "I", "MS", "I2", "R"},
    {"6-DSSSSD", "L", "I", "I2", "MS", "I2", "I", "R"},
    {"6-DWSSWD", "L", "I", "I2", "MS", "I2", "I", "R"},
    {"6-SWSSWS", "L", "I", "I2", "MS", "I2", "I", "R"},
    {},
};
// Ties the table to the count in the header, 31 styles and the empty row; a new style must raise
// kStyleCount or the build stops here.
static_assert(std::size(kRows) == PatioStyles::kRowCount);

} // namespace

StyleTable PatioStyles::GetPStylesArray() {
    return MakeStyleTable(kRows);
}

void PatioStyles::GetPCutArray(const std::string& style, StyleRow& row) {
    FindStyleRow(kRows, style, row);
}

std::int32_t PatioStyles::GetPLenType(const std::string& code) {
    return SlidingJunctionType(code);
}

// The pointer leads into `s` itself, so it must not outlive that system object.
const ProfileSection* PatioStyles::SectionOfLenType(std::int32_t type, const CPatioSystemObject& s) {
    switch (type) {
    case kTypeL:
        return &s.m_oPatioLLenSysPage;
    case kTypeI:
        return &s.m_oPatioILenSysPage;
    case kTypeI2:
        return &s.m_oPatioI2LenSysPage;
    case kTypeML:
        return &s.m_oPatioMLLenSysPage;
    case kTypeMS:
        return &s.m_oPatioMSLenSysPage;
    case kTypeR:
        return &s.m_oPatioRLenSysPage;
    default:
        return nullptr;
    }
}

double PatioStyles::GetPThicknessOfLenType(std::int32_t type, const CPatioSystemObject& system,
                                           KernelMessages& messages) {
    return SectionValueOr(SectionOfLenType(type, system), kWidthError, messages,
                          &ProfileSection::m_dRailInsert);
}

double PatioStyles::GetPThicknessOfLenTypeAdj(std::int32_t type, const CPatioSystemObject& system,
                                              KernelMessages& messages) {
    return SectionValueOr(
        SectionOfLenType(type, system), kWidthError, messages,
        [type](const ProfileSection& s) { return SlidingSectionAdjustedThickness(type, s); });
}

} // namespace kernel
