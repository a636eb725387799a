#include "kernel/Round.h"

#include <cmath>

namespace kernel {

double Round(double value, std::int32_t decimals) {
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    if (!std::isfinite(scale))
        return value;
    if (scale == 0.0)
        return 0.0;
    const double half = 5.0 / std::pow(10.0, static_cast<double>(decimals) + 1.0);
    const double scaled = (value + half) * scale;
    // The 32-bit cut as it always was, where it is defined.
    if (scaled > -2147483649.0 && scaled < 2147483648.0)
        return static_cast<std::int32_t>(scaled) / scale;
    // Beyond it: the same cut in double. An intermediate that overflows
    // (a huge value, or a half unit beyond the double range) is worked the
    // other way round, scaling first.
    const double whole = std::isfinite(scaled) ? std::trunc(scaled) : std::trunc(value * scale + 0.5);
    if (!std::isfinite(whole))
        return value;
    return whole / scale;
}

} // namespace kernel
