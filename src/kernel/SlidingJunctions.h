#pragma once

#include <cstdint>
#include <string>

class ProfileSection;

// What the horizontal slider and the patio door share: their junction codes
// and how much of the opening a section takes.
namespace kernel {

// "L" 1, "I" 2, "I2" 3, "ML" 4, "MS" 5, "R" 6; anything else 0.
std::int32_t SlidingJunctionType(const std::string& code);

// The section's total width less its overlap; the interlocks I and I2 give
// their total width alone.
double SlidingSectionAdjustedThickness(std::int32_t type, const ProfileSection& section);

} // namespace kernel
