/*
 * Turns take-off counts, cuts and pane sizes into bars, packs, areas and prices. The functions
 * keep no state; a percentage out of range leaves the price as it was, or gives no discount, and
 * adds a line to the caller's problem text. CountBars leaves the last bar to DetermineBarSize,
 * while SageBars and PieceCount round packs through RoundBarSize. Round2 reads back what Money
 * writes, so a rounded number and its printed text agree.
 */
#include "reports/common/pricing/PriceFormulas.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "records/CGlassStorageObject.h"

namespace reports::pricing {

void AppendOnce(std::string& problems, const std::string& line) {
    if (problems.find(line) == std::string::npos)
        problems += line;
}

namespace {

std::string percentText(double a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", a);
    return buf;
}

} // namespace

double Adjust(double p, double a, std::string& problems) {
    if (a >= 100.0) {
        AppendOnce(problems, "\nA price adjustment of " + percentText(a) +
                                 " % gives no price: the prices are shown unadjusted.\n");
        return p;
    }
    // At 20 a price of 100 becomes 100 x 100 / 80 = 125; at -20 it becomes 80. The test above
    // keeps the divisor over zero.
    if (a >= 0.0)
        return p * 100.0 / (100.0 - a);
    return p * (1.0 + a / 100.0);
}

double MarkUp(double p, double percent, std::string& problems) {
    if (percent >= 100.0) {
        AppendOnce(problems, "\nA price percentage of " + percentText(percent) +
                                 " gives no price: the prices are shown without it.\n");
        return p;
    }
    return p * 100.0 / (100.0 - percent);
}

double DiscountAmount(double total, double discount, std::string& problems) {
    if (discount > 100.0 || discount < 0.0) {
        AppendOnce(problems, "\nA discount of " + percentText(discount) +
                                 " % is outside 0 to 100: no discount is given.\n");
        return 0.0;
    }
    return total * discount / 100.0;
}

double RoundBarSize(double x) {
    const double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction == 0.0)
        return x;
    if (fraction > 0.75)
        return whole + 1.0;
    if (fraction > 0.5)
        return whole + 0.75;
    if (fraction > 0.25)
        return whole + 0.5;
    return whole + 0.25;
}

double DetermineBarSize(double offcut, double bars, std::int32_t barLength, bool overrideQuarterCuts,
                        bool quarterCutsAllowed) {
    if (overrideQuarterCuts || !quarterCutsAllowed)
        return bars + 1.0;
    const double length = barLength;
    // On a 6000 bar an offcut of 4600 charges a quarter bar, exactly 4500 a half, and exactly 3000
    // a whole one.
    if (offcut > 0.75 * length)
        return bars + 0.25;
    if (offcut > 0.5 * length)
        return bars + 0.5;
    return bars + 1.0;
}

double CountBars(std::span<const std::int32_t> cuts, std::int32_t barLength, bool overrideQuarterCuts,
                 bool quarterCutsAllowed) {
    if (cuts.empty())
        return 0.0;
    const std::int64_t bar = barLength < 1 ? 10000 : barLength;
    std::int64_t rem = bar;
    double bars = 0.0;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const std::int64_t p = cuts[i];
        if (p > bar) {
            // Whole bars come off the long cut at once; the loop is bounded
            // because the bar is at least 1 mm.
            const std::int64_t whole = (p - 1) / bar;
            // A 13000 cut on 6000 bars takes 2 whole bars and leaves 5000 of the third. With the -
            // 1 above, an exact 12000 counts one whole bar and rem 0; the second is counted when
            // it is closed.
            bars += static_cast<double>(whole);
            rem = bar - (p - whole * bar);
        } else {
            rem -= p;
        }
        // A bar is closed here only when another cut follows that does not fit, so the last one
        // stays open for DetermineBarSize. Cuts of 2500, 2500 and 2000 on 6000 close one bar,
        // leave 4000 of the next and give 1.5 with quarter cuts allowed.
        if (i + 1 < cuts.size() && rem < cuts[i + 1]) {
            rem = bar;
            bars += 1.0;
        }
    }
    return DetermineBarSize(static_cast<double>(rem), bars, static_cast<std::int32_t>(bar),
                            overrideQuarterCuts, quarterCutsAllowed);
}

double SageBars(double bars, std::int32_t quantity) {
    return RoundBarSize(bars / (quantity < 1 ? 1 : quantity));
}

double PieceCount(std::int32_t pieces, std::int32_t quantity, bool sageMatch) {
    if (sageMatch)
        return RoundBarSize(static_cast<double>(pieces) / (quantity < 1 ? 1 : quantity));
    return static_cast<double>(quantity) * pieces;
}

std::string SageDescription(const std::string& description, std::int32_t pieces) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " [%d]", pieces);
    return description.substr(0, 25) + buf;
}

double GlassArea(const CGlassStorageObject& glass) {
    double area = 0.0;
    for (const auto& pane : glass.m_aPanes) {
        const double own = static_cast<double>(pane.m_nWidth) * pane.m_nHeight / 1000000.0;
        area += pane.m_nQuantity * std::max(own, glass.m_dLargestMinArea);
    }
    return area;
}

std::string Money(double x) {
    char buf[64];
    // to_chars is locale-free and rounds the exact binary value as printf does.
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
    if (res.ec != std::errc())
        return "0.00";
    return std::string(buf, res.ptr);
}

double Round2(double x) {
    if (!std::isfinite(x))
        return x;
    // Goes through the text so that 2.675, held in binary just below that, gives 2.67 here as it
    // does in print.
    const std::string text = Money(x);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double SellingPrice(double cost, double markup, std::string& problems) {
    const double s = MarkUp(cost, markup, problems);
    // Such prices are returned unrounded; the limit keeps the product with 1000 inside 64 bits.
    if (!std::isfinite(s) || std::fabs(s) > 1e12)
        return s;
    const auto thousandths = static_cast<std::int64_t>(s * 1000.0);
    // A cost of 10 at 30 gives 14.2857: thousandths is 14285, cut to 14.28, and the last digit 5
    // raises it to 14.29.
    double price = static_cast<double>(thousandths / 10) / 100.0;
    if (thousandths % 10 > 4)
        price += 0.01;
    return price;
}

double PaintCharge(double minimumCharge, double fraction, double materialTotal) {
    // With a minimum of 150 and a fraction of 10, a total of 1000 leaves 50 to charge and 2000
    // leaves none.
    const double paint = minimumCharge - fraction / 100.0 * materialTotal;
    return paint > 0.0 ? paint : 0.0;
}

} // namespace reports::pricing
