/*
 * Gives the horizontal slider and the patio door one numbering of junction codes and one rule for
 * the width a section takes up.
 */
#include "kernel/SlidingJunctions.h"

#include <iterator>
#include <string_view>

#include "kernel/SecGlzStyles.h"
#include "records/ProfileSection.h"

namespace kernel {

namespace {

// The position plus one is the type, so this order must match the kType constants: "ML" at index 3
// is type 4.
constexpr std::string_view kTypeCodes[] = {"L", "I", "I2", "ML", "MS", "R"};

} // namespace

std::int32_t SlidingJunctionType(const std::string& code) {
    for (std::size_t i = 0; i < std::size(kTypeCodes); ++i) {
        if (kTypeCodes[i] == code)
            return static_cast<std::int32_t>(i) + 1;
    }
    return 0;
}

double SlidingSectionAdjustedThickness(std::int32_t type, const ProfileSection& section) {
    if (type == SecGlzStyles::kTypeI || type == SecGlzStyles::kTypeI2)
        return section.m_dTotalWidthThk;
    return section.m_dTotalWidthThk - section.m_dOverlap;
}

} // namespace kernel
