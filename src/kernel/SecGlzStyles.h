#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/KernelMessages.h"
#include "kernel/StyleRow.h"

class CSecGlzSystemObject;
class ProfileSection;

namespace kernel {

// The horizontal-slider (secondary glazing) styles and their junctions.
class SecGlzStyles {
public:
    static constexpr std::size_t kStyleCount = 7;
    // Junction types 1 to 6, shared with the patio door.
    static constexpr std::int32_t kTypeL = 1, kTypeI = 2, kTypeI2 = 3, kTypeML = 4, kTypeMS = 5, kTypeR = 6;

    static constexpr const char* kWidthError =
        "Error computing the Width of the Horizontal Slider.\nPlease ignore the calculations.!!!";

    static StyleTable GetSGStylesArray();
    // The style's row; `row` is left as it was when no style has the code.
    static void GetSGCutArray(const std::string& style, StyleRow& row);
    // 1 to 6, or 0 for any other text.
    static std::int32_t GetSGLenType(const std::string& code);

    // The section's rail insert; an unknown type shows the width error and
    // gives 0.0.
    static double GetSGThicknessOfLenType(std::int32_t type, const CSecGlzSystemObject& system,
                                          KernelMessages& messages);
    // The width the section takes from the opening: its total width less its
    // overlap, except the interlocks I and I2, which overlap nothing.
    static double GetSGThicknessOfLenTypeAdj(std::int32_t type, const CSecGlzSystemObject& system,
                                             KernelMessages& messages);

    // The profile section of a junction type; null outside 1 to 6.
    static const ProfileSection* SectionOfLenType(std::int32_t type, const CSecGlzSystemObject& system);
};

} // namespace kernel
