#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "reports/common/pricing/PricedBody.h"

namespace kernel {
class Lookups;
}

namespace reports {

class IndividualAccumulators;

// One unit of an item priced from its own take-off.
struct UnitPrice {
    double length = 0.0;    // materials in length that are not accessories
    double accessory = 0.0; // accessory lengths and materials in pieces
    double labour = 0.0;
    double glass = 0.0;
    double unit() const { return length + accessory + labour + glass; }
};

// A priced material row of the per-item reports.
struct MaterialRecord {
    std::string title;
    double quantity = 0.0;
    double unitPrice = 0.0;
};

// The whole order priced from its shared bars.
struct OrderPrice {
    double materialTotal = 0.0;
    double lengthTotal = 0.0; // materials in length that are not accessories
    double labourTotal = 0.0;
    double glassTotal = 0.0;
    double setupCharge = 0.0;   // adjusted; 0 at or below 0.005
    double rollingCharge = 0.0; // 0 at or below 0.005
    double paintCharge = 0.0;   // 0 unless positive
    double cost = 0.0;          // rounded subtotals and the charges
    bool closeReport = false;
};

// An item's pieces of one material in the order they are cut: over-long
// pieces split into bar lengths, longest first, each open bar topped up with
// the first later piece that still fits.
std::vector<std::int32_t> SortIndvCuttingMaterial(std::vector<std::int32_t> pieces, std::int32_t barLength);

// The share of an item's last bar: a quarter above three quarters left, a
// half above a half, three quarters above a quarter, else a whole bar.
double DetermineIndvBarSize(double offcut, double bars, std::int32_t barLength);
// Bars of an item's pieces in cutting order, the last by DetermineIndvBarSize.
double CalculateBarSize(std::span<const std::int32_t> pieces, std::int32_t barLength);

// `price` over `quantity` for a unit price: a quantity of 0 counts as 1, so
// that nothing priced goes missing; 0 over 0 is 0.
double PerUnit(double price, double quantity);

// The current item's one unit, with the report's adjustments.
UnitPrice CalculateIndividualWindow(IndividualAccumulators& acc, const PricingSettings& s);
// A row per material of the item's lengths and pieces (the order's own
// materials).
std::vector<MaterialRecord> CalculateIndividualAdditional(IndividualAccumulators& acc,
                                                          const kernel::Lookups& lookups,
                                                          const PricingSettings& s);
// The unadjusted price of the item's lengths and pieces.
double CalculateIndividualExtra(IndividualAccumulators& acc, const kernel::Lookups& lookups);
// The order over its packed bars.
OrderPrice CalculateOverallCuttingMaterial(IndividualAccumulators& acc, const PricingSettings& s);

} // namespace reports
