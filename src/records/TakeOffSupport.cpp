/*
 * Narrows numbers to 32 bits by saturating instead of wrapping, and collects problem lines without
 * repeats.
 */
#include "records/TakeOffSupport.h"

#include <cmath>
#include <limits>

namespace records {

std::int32_t truncateToInt32(double value) {
    // Tested first because NaN fails both range comparisons and would reach the cast.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    // Only values inside the range arrive here: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int32_t>(value);
}

std::int32_t clampToInt32(std::int64_t value) {
    // The comparison is made in 64 bits, so 3000000000 becomes 2147483647.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

void appendProblemOnce(std::string& problems, std::string_view line) {
    if (problems.find(line) == std::string::npos)
        problems += line;
}

} // namespace records
