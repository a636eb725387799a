#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/KernelMessages.h"
#include "kernel/StyleRow.h"

class CFoldingDoorSystemObject;
class ProfileSection;

namespace kernel {

// The folding-door styles and their junctions. A style's first digit is its
// number of panels, the second the panels that fold to the left.
class FoldingDoorStyles {
public:
    static constexpr std::size_t kStyleCount = 43;
    // Junction types 1 to 11.
    static constexpr std::int32_t kTypeE = 1, kTypeF = 2, kTypeH = 3, kTypeL = 4, kTypeR = 5, kTypeSL = 6,
                                  kTypeSS = 7, kTypeDL = 8, kTypeDS = 9, kTypeML = 10, kTypeMS = 11;

    static constexpr const char* kWidthError =
        "Error computing the Width of the Folding Door.\nPlease ignore the calculations.!!!";
    static constexpr const char* kMidRailWidthError =
        "Error computing the Width of the MidRail for Folding Door.\nPlease ignore the calculations.!!!";

    static StyleTable GetFDStylesArray();
    // The style's row; `row` is left as it was when no style has the code.
    static void GetFDCutArray(const std::string& style, StyleRow& row);
    // 1 to 11, or 0 for any other text.
    static std::int32_t GetFDLenType(const std::string& code);

    // The section's rail insert; an unknown type shows the width error and
    // gives 0.0.
    static double GetFDThicknessOfLenType(std::int32_t type, const CFoldingDoorSystemObject& system,
                                          KernelMessages& messages);
    // The section's mid-rail insert; an unknown type shows the mid-rail error.
    static double GetFDMRailThicknessOfLenType(std::int32_t type, const CFoldingDoorSystemObject& system,
                                               KernelMessages& messages);
    // The width the section takes from the opening: its total width less its
    // overlap, except the fold sections F and R, which overlap nothing.
    static double GetFDThicknessOfLenTypeAdj(std::int32_t type, const CFoldingDoorSystemObject& system,
                                             KernelMessages& messages);

    // The profile section of a junction type; null outside 1 to 11.
    static const ProfileSection* SectionOfLenType(std::int32_t type, const CFoldingDoorSystemObject& system);
};

} // namespace kernel
