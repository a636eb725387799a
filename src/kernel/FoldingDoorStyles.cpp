/*
 * Holds the table of folding-door styles as rows of junction codes and turns those codes into
 * measurements. A caller fetches a style's row, maps each code to a type number, and asks for a
 * thickness of that type. The three thickness functions share one lookup from type to profile
 * section and differ in the value they read and the message they report. Nothing is stored between
 * calls; the measurements come from the system object passed in.
 */
#include "kernel/FoldingDoorStyles.h"

#include <iterator>

#include "kernel/StyleTableWalk.h"
#include "records/CFoldingDoorSystemObject.h"

namespace kernel {

namespace {

// Junctions from the left frame side to the right.
constexpr StyleTableText kRows[] = {
    {"101", "L", "H"},
    {"110", "H", "L"},
    {"202", "E", "F", "H"},
    {"220", "H", "F", "E"},
    {"211M", "H", "DL", "DS", "H"},
    {"211S", "H", "DS", "DL", "H"},
    {"303", "L", "R", "F", "H"},
    {"312", "H", "SL", "SS", "F", "H"},
    {"321", "H", "F", "SS", "SL", "H"},
    {"321FM", "H", "F", "DL", "DS", "H"},
    {"321FS", "H", "F", "DS", "DL", "H"},
    {"312MF", "H", "DL", "DS", "F", "H"},
    {"312SF", "H", "DS", "DL", "F", "H"},
    {"330", "H", "F", "R", "L"},
    {"404", "H", "F", "R", "F", "E"},
    {"413MS", "H", "DL", "DS", "R", "F", "H"},
    {"413SM", "H", "DS", "DL", "R", "F", "H"},
    {"431MS", "H", "F", "R", "DL", "DS", "H"},
    {"431SM", "H", "F", "R", "DS", "DL", "H"},
    {"422", "H", "F", "MS", "ML", "F", "H"},
    {"422FM", "H", "F", "DL", "DS", "F", "H"},
    {"422FS", "H", "F", "DS", "DL", "F", "H"},
    // The same junctions as 404: the two differ only in the side the
    // panels fold to.
    {"440", "H", "F", "R", "F", "E"},
    {"505", "L", "R", "F", "R", "F", "H"},
    {"514", "H", "SL", "SS", "F", "R", "F", "H"},
    {"523", "H", "F", "SS", "SL", "R", "F", "H"},
    {"532", "H", "F", "R", "SL", "SS", "F", "H"},
    {"541", "H", "F", "R", "F", "SS", "SL", "H"},
    {"550", "H", "F", "R", "F", "R", "L"},
    {"606", "E", "F", "R", "F", "R", "F", "H"},
    {"615MS", "H", "DL", "DS", "R", "F", "R", "F", "H"},
    {"615SM", "H", "DS", "DL", "R", "F", "R", "F", "H"},
    {"633MS", "H", "F", "R", "DL", "DS", "R", "F", "H"},
    {"633SM", "H", "F", "R", "DS", "DL", "R", "F", "H"},
    {"651MS", "H", "F", "R", "F", "R", "DL", "DS", "H"},
    {"651SM", "H", "F", "R", "F", "R", "DS", "DL", "H"},
    {"660", "H", "F", "R", "F", "R", "F", "E"},
    {"707", "L", "R", "F", "R", "F", "R", "F", "H"},
    {"716", "H", "SL", "SS", "F", "R", "F", "R", "F", "H"},
    {"734", "H", "F", "R", "SL", "SS", "F", "R", "F", "H"},
    {"770", "H", "F", "R", "F", "R", "F", "R", "L"},
    {"761", "H", "F", "R", "F", "R", "F", "SS", "SL", "H"},
    {"743", "H", "F", "R", "F", "SS", "SL", "R", "F", "H"},
};
// Ties the table to the published count, so adding or dropping a style without changing
// kStyleCount stops the build.
static_assert(std::size(kRows) == FoldingDoorStyles::kStyleCount);

// The order is significant: a code's position plus one is its type number, so this list must stay
// in step with the kType constants. "SL" at index 5 gives 6, which is kTypeSL.
constexpr std::string_view kTypeCodes[] = {"E", "F", "H", "L", "R", "SL", "SS", "DL", "DS", "ML", "MS"};

} // namespace

StyleTable FoldingDoorStyles::GetFDStylesArray() {
    return MakeStyleTable(kRows);
}

// The row is an output that an unknown style leaves untouched, so pass in a fresh one to avoid
// keeping the junctions of an earlier style.
void FoldingDoorStyles::GetFDCutArray(const std::string& style, StyleRow& row) {
    FindStyleRow(kRows, style, row);
}

// The match is exact, including case. The 0 for an unknown code matches no kType constant, so
// passing it on to a thickness function ends in that function's error message.
std::int32_t FoldingDoorStyles::GetFDLenType(const std::string& code) {
    for (std::size_t i = 0; i < std::size(kTypeCodes); ++i) {
        if (kTypeCodes[i] == code)
            return static_cast<std::int32_t>(i) + 1;
    }
    return 0;
}

// The pointer refers into the system object itself, so it is valid only while that object lives. A
// new junction type needs a case here as well as a constant and a code in the list above, or it is
// treated as unknown.
const ProfileSection* FoldingDoorStyles::SectionOfLenType(std::int32_t type,
                                                          const CFoldingDoorSystemObject& s) {
    switch (type) {
    case kTypeE:
        return &s.m_oFDoorELenSysPage;
    case kTypeF:
        return &s.m_oFDoorFLenSysPage;
    case kTypeH:
        return &s.m_oFDoorHLenSysPage;
    case kTypeL:
        return &s.m_oFDoorLLenSysPage;
    case kTypeR:
        return &s.m_oFDoorRLenSysPage;
    case kTypeSL:
        return &s.m_oFDoorSLLenSysPage;
    case kTypeSS:
        return &s.m_oFDoorSSLenSysPage;
    case kTypeDL:
        return &s.m_oFDoorDLLenSysPage;
    case kTypeDS:
        return &s.m_oFDoorDSLenSysPage;
    case kTypeML:
        return &s.m_oFDoorMLLenSysPage;
    case kTypeMS:
        return &s.m_oFDoorMSLenSysPage;
    default:
        return nullptr;
    }
}

// Reads the insert as it stands, without taking the overlap off. The null section of an unknown
// type is what makes the helper report the message.
double FoldingDoorStyles::GetFDThicknessOfLenType(std::int32_t type, const CFoldingDoorSystemObject& system,
                                                  KernelMessages& messages) {
    return SectionValueOr(SectionOfLenType(type, system), kWidthError, messages,
                          &ProfileSection::m_dRailInsert);
}

// Same section lookup as the rail insert, but a different field and its own message, so the user
// can tell which width failed.
double FoldingDoorStyles::GetFDMRailThicknessOfLenType(std::int32_t type,
                                                       const CFoldingDoorSystemObject& system,
                                                       KernelMessages& messages) {
    return SectionValueOr(SectionOfLenType(type, system), kMidRailWidthError, messages,
                          &ProfileSection::m_dMRailInsert);
}

// The value is computed by a function instead of read from one field, because it depends on the
// junction type as well as the section.
double FoldingDoorStyles::GetFDThicknessOfLenTypeAdj(std::int32_t type,
                                                     const CFoldingDoorSystemObject& system,
                                                     KernelMessages& messages) {
    // The fold sections overlap nothing.
    return SectionValueOr(
        SectionOfLenType(type, system), kWidthError, messages, [type](const ProfileSection& s) {
            // With a total width of 80 and an overlap of 12, an H section takes 80 - 12 = 68,
            // while F or R takes the full 80 even if an overlap is entered for it.
            return type == kTypeF || type == kTypeR ? s.m_dTotalWidthThk : s.m_dTotalWidthThk - s.m_dOverlap;
        });
}

} // namespace kernel
