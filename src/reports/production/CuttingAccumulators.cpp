#include "reports/production/CuttingAccumulators.h"

#include <cmath>

namespace reports {

void CuttingAccumulators::addLength(const std::string& code, double length, std::int32_t count) {
    // Below a millimetre is nothing to cut, before it could round up to one.
    if (!(length >= 1.0) || count < 1)
        return;
    PricedAccumulators::addLength(code, std::floor(length + 0.5), count);
}

} // namespace reports
