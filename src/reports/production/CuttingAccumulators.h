#pragma once

#include "reports/common/pricing/PricedAccumulators.h"

namespace reports {

// The cutting list's adder: the priced reports' accumulators, item marks
// included (attachment rules copy only the current item's cuts), with each
// cut rounded to the nearest millimetre where the priced reports cut the
// fraction off.
class CuttingAccumulators : public PricedAccumulators {
public:
    using PricedAccumulators::PricedAccumulators;

    void addLength(const std::string& code, double length, std::int32_t count) override;
};

} // namespace reports
