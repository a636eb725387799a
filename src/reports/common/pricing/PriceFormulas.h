#pragma once

#include <cstdint>
#include <span>
#include <string>

class CGlassStorageObject;

// The formulas that turn take-off quantities into money, as plain functions
// over numbers so that every priced report shares them. Problems that make a
// price undefined are appended once to the report's problem text and the
// price is then left as it was.
namespace reports::pricing {

// Appends `line` to `problems` unless the text already holds it.
void AppendOnce(std::string& problems, const std::string& line);

// The order's adjustment `a` (percent) on a price: p x 100 / (100 - a) for a
// of 0 or more, p x (1 + a / 100) below 0. At +100 and above the price has no
// value: the problem is noted and `p` is returned unadjusted.
double Adjust(double p, double a, std::string& problems);

// A mark-up `percent` on a price, p x 100 / (100 - percent); 100 and above
// are noted and give `p` unchanged.
double MarkUp(double p, double percent, std::string& problems);

// The discount amount of `total` at `discount` percent; a discount outside 0
// to 100 is noted and gives no discount.
double DiscountAmount(double total, double discount, std::string& problems);

// Up to the next quarter: whole numbers stay, else w + 1 above .75, w + .75
// above .5, w + .5 above .25, else w + .25.
double RoundBarSize(double x);

// The share of the last bar: a whole bar with the material's own
// override, else a quarter when more than three quarters of it are left over,
// a half when more than half is, and a whole bar otherwise; without quarter
// cuts always a whole bar.
double DetermineBarSize(double offcut, double bars, std::int32_t barLength, bool overrideQuarterCuts,
                        bool quarterCutsAllowed);

// Stock bars for cuts in their packed order on bars of `barLength` (below 1
// counts as 10,000 mm), the last bar by DetermineBarSize. No cuts, no bars.
double CountBars(std::span<const std::int32_t> cuts, std::int32_t barLength, bool overrideQuarterCuts,
                 bool quarterCutsAllowed);

// Bars as priced: sage-match materials are sold in packs of `quantity` bars,
// rounded up to the quarter; a quantity below 1 counts as 1.
double SageBars(double bars, std::int32_t quantity);

// The count of a material in pieces: packs of `quantity` rounded up to the
// quarter for sage-match materials, else quantity x pieces. A quantity below
// 1 counts as 1 where it divides.
double PieceCount(std::int32_t pieces, std::int32_t quantity, bool sageMatch);

// The sage-match description: its first 25 characters and " [pieces]".
std::string SageDescription(const std::string& description, std::int32_t pieces);

// m2 of one glass type: each pane's count x its area, no pane below the
// store's largest minimum area.
double GlassArea(const CGlassStorageObject& glass);

// Rounded to two decimals as "%.2f" writes it in the C locale and read back.
double Round2(double x);
// "%.2f" in the C locale.
std::string Money(double x);

// A material's selling price at a cost price and a mark-up: cost x 100 /
// (100 - markup) cut to two decimals and raised by 0.01 when the third
// decimal is 5 or more. A mark-up of 100 or more gives the cost price.
double SellingPrice(double cost, double markup, std::string& problems);

// Minimum paint and handling charge for RAL work over a material total; 0
// when the fraction already covers it.
double PaintCharge(double minimumCharge, double fraction, double materialTotal);

} // namespace reports::pricing
