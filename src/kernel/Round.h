#pragma once

#include <cstdint>

namespace kernel {

// Rounds to `decimals` places by adding half a unit of the last place and
// cutting toward zero, so that negative values move toward zero
// (Round(-2.6, 0) is -2.0). Values whose scaled whole part leaves the 32-bit
// range are cut in double arithmetic instead; a NaN or an infinity comes
// back unchanged, as does any value asked for more places than a double can
// scale to, and asking for fewer places than that gives 0.0.
double Round(double value, std::int32_t decimals);

} // namespace kernel
