#pragma once

#include <string>
#include <vector>

namespace kernel {
class Lookups;
}

namespace reports {

class PricedAccumulators;

// The order's choices that price the rows.
struct PricingSettings {
    double lengthAdjustment = 0.0; // percent
    double pieceAdjustment = 0.0;
    double labourAdjustment = 0.0;
    double glassAdjustment = 0.0;
    double discount = 0.0; // percent
    bool quarterCuts = true;
    bool dualColour = false;
    bool colourOverride = false;
    std::string colour;
    double minimumPaintCharge = 0.0;
    double paintFraction = 0.0;
};

// One priced row: code, description, quantity, unit, unit price, amount.
struct PricedRow {
    std::string code;
    std::string supplierCode;
    std::string description;
    double quantity = 0.0;
    std::string unit;
    double unitPrice = 0.0;
    double amount = 0.0;
    std::string picturePath;
};

// The priced body of a quotation, section by section, with its totals.
struct PricedBody {
    std::vector<PricedRow> lengthRows;    // materials in length, not accessories
    std::vector<PricedRow> chargeRows;    // dual-colour setup and rolling, paint
    double materialLengthTotal = 0.0;     // after the charges
    std::vector<PricedRow> accessoryRows; // accessories in length
    std::vector<PricedRow> pieceRows;
    double accessoryTotal = 0.0;
    double materialTotal = 0.0;
    std::vector<PricedRow> labourRows;
    double labourTotal = 0.0;
    std::vector<PricedRow> glassRows;
    double glassTotal = 0.0;
    double grandTotal = 0.0; // the three totals, each rounded to two decimals
    double discountAmount = 0.0;
    double finalTotal = 0.0;
    // A material in length without a bar length: the report is to close.
    bool closeReport = false;
};

// Display order: category, "-", code, trimmed, compared byte by byte.
std::string DisplaySortKey(const std::string& category, const std::string& code);

// Prices the report's (packed) accumulators. Problems go to their problem
// text.
PricedBody PriceAccumulators(PricedAccumulators& acc, const kernel::Lookups& lookups,
                             const PricingSettings& settings);

} // namespace reports
