#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small pieces the take-off accumulators share.
namespace records {

// The C conversion of a count or length to a 32-bit integer (the fraction
// dropped towards zero), except that a value beyond the 32-bit range gives the
// nearest end of it and NaN gives 0: damaged design sizes must not become
// undefined behaviour.
std::int32_t truncateToInt32(double value);

// A 64-bit sum brought back into the 32-bit range of the accumulators.
std::int32_t clampToInt32(std::int64_t value);

// Appends `line` to a report's problem text unless the text already holds it,
// so each problem shows once however often the take-off meets it.
void appendProblemOnce(std::string& problems, std::string_view line);

} // namespace records
