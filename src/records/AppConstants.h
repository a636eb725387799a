#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Values every part of the program reads: the application's colour names and
// the U-value junction codes, and the file versions this program writes.
namespace records {

inline constexpr std::array<std::string_view, 7> kColourNames = {"White", "Brown", "Black", "Silver",
                                                                  "RAL",   "Mill",  "7016"};
inline constexpr std::string_view kDefaultColour = "White";

inline constexpr std::array<std::string_view, 12> kJunctionCodes = {
    "OF", "OV", "FMF", "FMV", "VMV", "ORC", "OVRC", "FMVRC", "VMFRC", "FRCMFRC", "VRCMVRC", "FMRC"};

inline constexpr std::int32_t kMaterialVersion = 11;
inline constexpr std::int32_t kSystemVersion = 91;
inline constexpr std::int32_t kOrderVersion = 33;
inline constexpr std::int32_t kCompanyVersion = 2;
inline constexpr std::int32_t kLibraryVersion = 1;

// The Windows data folder that files written by the original program name.
inline constexpr std::string_view kWindowsDataFolder = "C:\\ProgramData\\Brelm2024";

} // namespace records
