/*
 * Turns accumulated cuts, pieces, labour and glass into prices, at two levels. The per-item
 * functions read the m_item maps, so they must run before the next beginItem clears that item's
 * labour and glass; they charge bars in quarter steps after packing the pieces.
 * CalculateOverallCuttingMaterial reads the order-wide maps instead, where items share bars, and
 * so belongs after the last item. Trouble found on the way is appended to the accumulators'
 * m_problems, not thrown.
 */
#include "reports/sales/IndividualPricing.h"

#include <algorithm>
#include <cstdio>

#include "kernel/Lookups.h"
#include "records/CMaterialObject.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/sales/IndividualAccumulators.h"

namespace reports {

namespace {

// Without a usable bar length nothing could be packed, so anything below 1 is treated as 10000.
std::int32_t barOf(std::int32_t barLength) {
    return barLength < 1 ? 10000 : barLength;
}

// The item's bars of one material.
double itemBars(const CCuttingObject& c) {
    const std::vector<std::int32_t> pieces = SortIndvCuttingMaterial(c.m_aCutLengths, c.m_nBarLength);
    return CalculateBarSize(pieces, c.m_nBarLength);
}

double glassPrice(const platform::RecordMap<CGlassStorageObject>& glass, double adjustment,
                  std::string& problems) {
    double total = 0.0;
    // The adjustment is applied to each entry and the results are added, so any message it raises
    // concerns a single glass code.
    for (const auto& e : glass)
        total +=
            pricing::Adjust(pricing::GlassArea(*e.value) * e.value->m_dPricePerUnit, adjustment, problems);
    return total;
}

double labourPrice(const platform::RecordMap<CLabourStorageObject>& labour, double adjustment,
                   std::string& problems) {
    double total = 0.0;
    for (const auto& e : labour)
        total += pricing::Adjust(e.value->m_dAmount, adjustment, problems);
    return total;
}

} // namespace

// Returns the pieces in the order they are cut, bar after bar. With a bar of 6000, {4000, 3000,
// 2000, 1000} becomes {4000, 2000, 3000, 1000}: 2000 fills the first bar, then 3000 and 1000 share
// the second.
std::vector<std::int32_t> SortIndvCuttingMaterial(std::vector<std::int32_t> pieces, std::int32_t barLength) {
    const std::int32_t bar = barOf(barLength);
    // Over-long pieces but the last are cut to a bar; the rest follows at
    // the end in bar lengths and a remainder.
    std::vector<std::int32_t> split = std::move(pieces);
    // The count is fixed before splitting, so the parts appended below are not visited again; none
    // of them exceeds a bar.
    const std::size_t count = split.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (split[i] <= bar)
            continue;
        // A piece of 14000 on a 6000 bar becomes 6000 in place, then 6000 and 2000 at the end. The
        // loop stops at a rest equal to the bar, which leaves that last full length to the push
        // after it.
        std::int64_t rest = static_cast<std::int64_t>(split[i]) - bar;
        split[i] = bar;
        for (; rest > bar; rest -= bar)
            split.push_back(bar);
        if (rest > 0)
            split.push_back(static_cast<std::int32_t>(rest));
    }
    // Descending order makes the first later piece that fits also the longest one that fits.
    std::stable_sort(split.begin(), split.end(), std::greater<>());
    // First fit from the front: a piece that does not fit the open bar gives
    // its place to the first later piece that does.
    std::int64_t room = bar;
    for (std::size_t i = 0; i < split.size(); ++i) {
        if (split[i] <= room) {
            room -= split[i];
            continue;
        }
        auto fits = std::find_if(split.begin() + static_cast<std::ptrdiff_t>(i) + 1, split.end(),
                                 [&](std::int32_t p) { return p <= room; });
        if (fits != split.end()) {
            // Rotating, unlike swapping, shifts the skipped pieces back by one and keeps them in
            // descending order, which the next search depends on.
            std::rotate(split.begin() + static_cast<std::ptrdiff_t>(i), fits, fits + 1);
            room -= split[i];
        } else {
            // Nothing left fits, so this piece opens a new bar. An unsplit over-long piece makes
            // room negative, and the next piece then opens another bar; the 64-bit type holds that
            // difference without overflow.
            room = static_cast<std::int64_t>(bar) - split[i];
        }
    }
    return split;
}

// Charges the last bar by how much of it is left over, on top of the bars already counted. With a
// 6000 bar and 2 bars, an offcut of 4600 gives 2.25, 3200 gives 2.5, 1600 gives 2.75 and 1000
// gives 3. The limits are strict, so exactly 4500 falls into the half-bar step.
double DetermineIndvBarSize(double offcut, double bars, std::int32_t barLength) {
    const double L = barOf(barLength);
    if (offcut > 0.75 * L)
        return bars + 0.25;
    if (offcut > 0.5 * L)
        return bars + 0.5;
    if (offcut > 0.25 * L)
        return bars + 0.75;
    return bars + 1.0;
}

double CalculateBarSize(std::span<const std::int32_t> pieces, std::int32_t barLength) {
    // DetermineIndvBarSize adds at least a quarter bar, so an empty list has to leave here to cost
    // nothing.
    if (pieces.empty())
        return 0.0;
    double offcut = 0.0;
    const double bars = pricing::FillBars(pieces, barLength, offcut);
    return DetermineIndvBarSize(offcut, bars, barLength);
}

// A zero quantity returns the price undivided, which keeps infinities and NaN out of the records.
double PerUnit(double price, double quantity) {
    if (quantity == 0.0)
        return price; // 0 over 0 gives 0 too
    return price / quantity;
}

// Prices one unit of the current item, split into four parts. Bars flagged as accessories go to
// the accessory part with the piece adjustment, together with the counted pieces; other bars form
// the length part with the length adjustment.
UnitPrice CalculateIndividualWindow(IndividualAccumulators& acc, const PricingSettings& s) {
    UnitPrice u;
    std::string& problems = acc.m_problems;
    for (const auto& e : acc.m_itemCuts) {
        const CCuttingObject& c = *e.value;
        if (c.GetCutCount() < 1)
            continue;
        if (c.m_nAccessory != 0)
            u.accessory += pricing::Adjust(c.m_dSellingPrice * itemBars(c), s.pieceAdjustment, problems);
        else
            u.length += pricing::Adjust(c.m_dSellingPrice * itemBars(c), s.lengthAdjustment, problems);
    }
    for (const auto& e : acc.m_itemPieces) {
        const CAddMatPcObject& p = *e.value;
        const double units = pricing::PieceCount(p.m_nTotal, p.m_nQuantity, p.m_nSageMatch != 0);
        u.accessory += pricing::Adjust(p.m_dSellingPrice * units, s.pieceAdjustment, problems);
    }
    u.labour = labourPrice(acc.m_itemLabour, s.labourAdjustment, problems);
    u.glass = glassPrice(acc.m_itemGlass, s.glassAdjustment, problems);
    return u;
}

// Lists the current materials as rows of label, quantity and price per unit. The line price is
// adjusted first and then divided by the quantity, so the unit price already contains the
// adjustment.
std::vector<MaterialRecord> CalculateIndividualAdditional(IndividualAccumulators& acc,
                                                          const kernel::Lookups& lookups,
                                                          const PricingSettings& s) {
    std::vector<MaterialRecord> records;
    std::string& problems = acc.m_problems;
    for (const auto& e : acc.m_itemCuts) {
        const CCuttingObject& c = *e.value;
        if (c.GetCutCount() < 1)
            continue;
        const double bars = itemBars(c);
        const double price = pricing::Adjust(
            c.m_dSellingPrice * bars, c.m_nAccessory != 0 ? s.pieceAdjustment : s.lengthAdjustment, problems);
        records.push_back({e.key + " " + c.m_strDescription, bars, PerUnit(price, bars)});
    }
    for (const auto& e : acc.m_itemPieces) {
        const CAddMatPcObject& p = *e.value;
        if (!lookups.GetMaterialObject(p.m_strMaterialCode))
            pricing::AppendOnce(problems, "\nMATERIAL NOT FOUND IN DATABASE : " + p.m_strMaterialCode +
                                              " : IGNORING.. Report INCORRECT\n");
        // The cast comes before the multiplication, so the product is formed in double and cannot
        // overflow an integer.
        const double quantity = static_cast<double>(p.m_nTotal) * p.m_nQuantity;
        const double price = pricing::Adjust(p.m_dSellingPrice * quantity, s.pieceAdjustment, problems);
        records.push_back({e.key + " " + p.m_strDescription, quantity, PerUnit(price, quantity)});
    }
    return records;
}

// Sums the current materials at their plain selling prices: no adjustment is applied, and pieces
// count as total times quantity without going through PieceCount.
double CalculateIndividualExtra(IndividualAccumulators& acc, const kernel::Lookups& /*lookups*/) {
    double sum = 0.0;
    for (const auto& e : acc.m_itemCuts)
        if (e.value->GetCutCount() > 0)
            sum += e.value->m_dSellingPrice * itemBars(*e.value);
    for (const auto& e : acc.m_itemPieces)
        sum += e.value->m_dSellingPrice * static_cast<double>(e.value->m_nTotal) * e.value->m_nQuantity;
    return sum;
}

// Prices the whole order from the shared maps. It also writes to them: a cut with a bar length
// below 1 keeps the substituted 10000 afterwards.
OrderPrice CalculateOverallCuttingMaterial(IndividualAccumulators& acc, const PricingSettings& s) {
    OrderPrice o;
    std::string& problems = acc.m_problems;
    double setup = 0.0;
    double rolling = 0.0;
    // Setup is charged once for a material and rolling by quantity: a setup of 20 and a rolling
    // charge of 3 over 4 bars add 20 and 12. Both need dual colour and the material's surcharge
    // flag.
    const auto charges = [&](const TakeOffMaterial& m, double quantity) {
        if (s.dualColour && m.m_nPaintSurcharge != 0) {
            setup += m.m_dSetupCharge;
            rolling += m.m_dRollingCharge * quantity;
        }
    };
    // Two passes over the same map take plain lengths first and accessories second, so messages
    // about lengths come first.
    for (const bool accessories : {false, true}) {
        for (const auto& e : acc.m_cuts) {
            CCuttingObject& c = *e.value;
            if ((c.m_nAccessory != 0) != accessories || c.GetCutCount() < 1)
                continue;
            if (c.m_nBarLength < 1) {
                c.m_nBarLength = 10000;
                // Materials with m_nInPieces set take the default length silently; for the others
                // a message is added and the caller is told to close the report.
                if (c.m_nInPieces == 0) {
                    char buf[256];
                    std::snprintf(buf, sizeof buf,
                                  "Material %s with bar length 0.\nIncorrect material. Ignore the report",
                                  c.m_strColouredCode.c_str());
                    pricing::AppendOnce(problems, buf);
                    o.closeReport = true;
                }
            }
            double bars = pricing::CountBars(c.m_aCutLengths, c.m_nBarLength, c.m_nOverrideQuarterCuts != 0,
                                             s.quarterCuts);
            if (c.m_nSageMatch != 0)
                bars = pricing::SageBars(bars, c.m_nQuantity);
            const double line = pricing::Adjust(
                c.m_dSellingPrice * bars, accessories ? s.pieceAdjustment : s.lengthAdjustment, problems);
            o.materialTotal += line;
            // lengthTotal leaves accessories out because the paint charge below is based on it.
            if (!accessories)
                o.lengthTotal += line;
            charges(c, bars);
        }
    }
    for (const auto& e : acc.m_pieces) {
        const CAddMatPcObject& p = *e.value;
        const double units = pricing::PieceCount(p.m_nTotal, p.m_nQuantity, p.m_nSageMatch != 0);
        o.materialTotal += pricing::Adjust(p.m_dSellingPrice * units, s.pieceAdjustment, problems);
        charges(p, units);
    }
    o.labourTotal = labourPrice(acc.m_labour, s.labourAdjustment, problems);
    o.glassTotal = glassPrice(acc.m_glass, s.glassAdjustment, problems);
    // Each part is rounded before adding, so the cost agrees with the three totals as rounded
    // amounts. The surcharges are added later, unrounded.
    o.cost =
        pricing::Round2(o.materialTotal) + pricing::Round2(o.labourTotal) + pricing::Round2(o.glassTotal);
    if (s.dualColour) {
        // Sums of 0.005 or less are dropped as rounding noise. Setup receives the length
        // adjustment, while rolling is passed on as summed.
        if (setup > 0.005)
            o.setupCharge = pricing::Adjust(setup, s.lengthAdjustment, problems);
        if (rolling > 0.005)
            o.rollingCharge = rolling;
    }
    // The paint charge applies to an overridden colour of exactly "RAL", and a negative result is
    // held at 0 so it cannot lower the cost.
    if (s.colourOverride && s.colour == "RAL")
        o.paintCharge =
            std::max(0.0, pricing::PaintCharge(s.minimumPaintCharge, s.paintFraction, o.lengthTotal));
    o.cost += o.setupCharge + o.rollingCharge + o.paintCharge;
    return o;
}

} // namespace reports
