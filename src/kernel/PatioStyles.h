#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/KernelMessages.h"
#include "kernel/StyleRow.h"

class CPatioSystemObject;
class ProfileSection;

namespace kernel {

// The patio-door styles and their junctions. The table ends with a row that
// is entirely empty, so looking up an empty code yields an empty row.
class PatioStyles {
public:
    static constexpr std::size_t kStyleCount = 31;
    static constexpr std::size_t kRowCount = kStyleCount + 1;
    // Junction types 1 to 6, as the horizontal slider's.
    static constexpr std::int32_t kTypeL = 1, kTypeI = 2, kTypeI2 = 3, kTypeML = 4, kTypeMS = 5, kTypeR = 6;

    static constexpr const char* kWidthError =
        "Error computing the Width of the Patio.\nPlease ignore the calculations.!!!";

    // kRowCount rows, the last one empty.
    static StyleTable GetPStylesArray();
    // The style's row; `row` is left as it was when no row has the code.
    static void GetPCutArray(const std::string& style, StyleRow& row);
    // 1 to 6, or 0 for any other text.
    static std::int32_t GetPLenType(const std::string& code);

    // The section's rail insert; an unknown type shows the width error and
    // gives 0.0.
    static double GetPThicknessOfLenType(std::int32_t type, const CPatioSystemObject& system,
                                         KernelMessages& messages);
    // The width the section takes from the opening: its total width less its
    // overlap, except the interlocks I and I2, which overlap nothing.
    static double GetPThicknessOfLenTypeAdj(std::int32_t type, const CPatioSystemObject& system,
                                            KernelMessages& messages);

    // The profile section of a junction type; null outside 1 to 6.
    static const ProfileSection* SectionOfLenType(std::int32_t type, const CPatioSystemObject& system);
};

} // namespace kernel
