/*
 * Turns the accumulated cuts, pieces, labour and glass of a report into priced rows and totals.
 * Cut materials are sorted once and walked twice, first as plain lengths and then as accessories;
 * pieces, labour and glass follow. Each amount goes through pricing::Adjust with the percentage of
 * its section, and problem text gathers in the accumulators. The order matters: charge rows rest
 * on sums built while the length rows are booked, and the grand total needs the three section
 * totals finished. Counting bars may also write a bar length back into the accumulators, so
 * pricing changes its input.
 */
#include "reports/common/pricing/PricedBody.h"

#include <algorithm>
#include <cstdio>

#include "kernel/Lookups.h"
#include "records/CMaterialObject.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/common/pricing/PricedAccumulators.h"

namespace reports {

// Only the ends of the joined key are trimmed, so category " BAR " with code "X1 " gives "BAR
// -X1". The dash keeps the key from being blank even when both parts are empty.
std::string DisplaySortKey(const std::string& category, const std::string& code) {
    std::string key = category + "-" + code;
    const auto first = key.find_first_not_of(' ');
    const auto last = key.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : key.substr(first, last - first + 1);
}

namespace {

// Builds each key once instead of on every comparison. Materials with equal keys, such as "A-B"
// with "C" and "A" with "B-C", stay in map order. The pointers still belong to the map, so the
// result must not outlive it.
template <class T> std::vector<T*> sortedByDisplay(const platform::RecordMap<T>& map) {
    std::vector<std::pair<std::string, T*>> keyed;
    keyed.reserve(map.size());
    for (const auto& e : map)
        keyed.emplace_back(DisplaySortKey(e.value->m_strDisplayCategory, e.key), e.value.get());
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(keyed.size());
    for (auto& k : keyed)
        out.push_back(k.second);
    return out;
}

// The star is more than print: book reads it back from the row to decide whether a material
// carries dual-colour charges.
std::string unitOf(const TakeOffMaterial& m) {
    return m.m_nPaintSurcharge != 0 ? m.m_strUnit + "*" : m.m_strUnit;
}

// The amount is adjusted from the raw price times the quantity, not multiplied up from the
// adjusted unit price.
PricedRow materialRow(const TakeOffMaterial& m, double quantity, double adjustment, std::string& problems) {
    PricedRow row;
    row.code = m.m_strColouredCode;
    row.supplierCode = m.m_strSupplierCode;
    row.description = m.m_strDescription;
    row.quantity = quantity;
    row.unit = unitOf(m);
    row.unitPrice = pricing::Adjust(m.m_dSellingPrice, adjustment, problems);
    row.amount = pricing::Adjust(m.m_dSellingPrice * quantity, adjustment, problems);
    row.picturePath = m.m_strPicturePath;
    return row;
}

} // namespace

PricedBody PriceAccumulators(PricedAccumulators& acc, const kernel::Lookups& lookups,
                             const PricingSettings& s) {
    PricedBody body;
    std::string& problems = acc.m_problems;
    double setup = 0.0;
    double rolling = 0.0;
    // Adds setup once per starred material but rolling by quantity: 3 units at a rolling charge of
    // 2 add 6, whatever the setup.
    const auto book = [&](const TakeOffMaterial& m, const PricedRow& row, double& total) {
        total += row.amount;
        if (s.dualColour && !row.unit.empty() && row.unit.back() == '*') {
            setup += m.m_dSetupCharge;
            rolling += m.m_dRollingCharge * row.quantity;
        }
    };
    // Replaces a bar length below 1 before CountBars sees it, and keeps the new value in the
    // material. Only a material that is not cut in pieces either is reported; its row is still
    // priced and closeReport tells the caller.
    const auto bars = [&](CCuttingObject& c) {
        if (c.m_nBarLength < 1) {
            c.m_nBarLength = 10000;
            if (c.m_nInPieces == 0) {
                char buf[256];
                std::snprintf(buf, sizeof buf,
                              "Material %s with bar length 0.\nIncorrect material. Ignore the report",
                              c.m_strColouredCode.c_str());
                pricing::AppendOnce(problems, buf);
                body.closeReport = true;
            }
        }
        double count =
            pricing::CountBars(c.m_aCutLengths, c.m_nBarLength, c.m_nOverrideQuarterCuts != 0, s.quarterCuts);
        if (c.m_nSageMatch != 0)
            count = pricing::SageBars(count, c.m_nQuantity);
        return count;
    };

    const std::vector<CCuttingObject*> lengths = sortedByDisplay(acc.m_cuts);
    double total = 0.0;
    for (CCuttingObject* c : lengths) {
        // A material without cuts is passed over before bars runs, so its missing bar length
        // raises no problem.
        if (c->m_nAccessory != 0 || c->GetCutCount() < 1)
            continue;
        PricedRow row = materialRow(*c, bars(*c), s.lengthAdjustment, problems);
        book(*c, row, total);
        // The row has to be booked before this move, which leaves its strings unspecified.
        body.lengthRows.push_back(std::move(row));
    }
    // Taken before setup and rolling are added, so the paint charge is measured against the
    // material rows alone.
    const double beforeCharges = total;
    if (s.dualColour) {
        // Sums of half a cent or less give no charge row. Setup takes the length adjustment;
        // rolling is entered as summed.
        if (setup > 0.005) {
            const double charge = pricing::Adjust(setup, s.lengthAdjustment, problems);
            // Filled by position: the charge is the seventh field, the amount. A field added to
            // PricedRow before it would shift every charge row.
            body.chargeRows.push_back(PricedRow{"", "", "Dual Thermal setup charge", 0, "", 0, charge, ""});
            total += charge;
        }
        if (rolling > 0.005) {
            body.chargeRows.push_back(PricedRow{"", "", "Polyamide Rolling charge", 0, "", 0, rolling, ""});
            total += rolling;
        }
    }
    if (s.colourOverride && s.colour == "RAL") {
        const double paint = pricing::PaintCharge(s.minimumPaintCharge, s.paintFraction, beforeCharges);
        if (paint > 0.0) {
            body.chargeRows.push_back(PricedRow{"", "", "Min Paint handling charge", 0, "", 0, paint, ""});
            total += paint;
        }
    }
    body.materialLengthTotal = total;

    double accessories = 0.0;
    // The accessory flag splits the list between the two loops, so bars runs at most once per
    // material. Accessories take the piece adjustment although they are counted in bars.
    for (CCuttingObject* c : lengths) {
        if (c->m_nAccessory == 0 || c->GetCutCount() < 1)
            continue;
        PricedRow row = materialRow(*c, bars(*c), s.pieceAdjustment, problems);
        book(*c, row, accessories);
        body.accessoryRows.push_back(std::move(row));
    }
    for (CAddMatPcObject* p : sortedByDisplay(acc.m_pieces)) {
        const bool sage = p->m_nSageMatch != 0;
        PricedRow row = materialRow(*p, pricing::PieceCount(p->m_nTotal, p->m_nQuantity, sage),
                                    s.pieceAdjustment, problems);
        if (sage)
            row.description = pricing::SageDescription(row.description, p->m_nTotal);
        book(*p, row, accessories);
        body.pieceRows.push_back(std::move(row));
    }
    body.accessoryTotal = accessories;
    body.materialTotal = total + accessories;

    // Labour and glass rows keep map order; only materials are sorted for display.
    for (const auto& e : acc.m_labour) {
        const CLabourStorageObject& l = *e.value;
        PricedRow row;
        row.code = e.key;
        row.description = "-";
        row.quantity = l.m_nQuantity;
        row.unit = l.m_strUnit;
        // A code without a material object keeps "-" and the unit stored with the labour.
        if (const CMaterialObject* m = lookups.GetMaterialObject(e.key)) {
            row.description = m->m_strDescription;
            row.unit = m->m_strUnit;
        }
        row.unitPrice = pricing::Adjust(l.m_dRate, s.labourAdjustment, problems);
        row.amount = pricing::Adjust(l.m_dAmount, s.labourAdjustment, problems);
        body.labourTotal += row.amount;
        body.labourRows.push_back(std::move(row));
    }
    for (const auto& e : acc.m_glass) {
        const CGlassStorageObject& g = *e.value;
        PricedRow row;
        row.code = e.key;
        if (const CMaterialObject* m = lookups.GetMaterialObject(e.key))
            row.description = m->m_strDescription;
        row.quantity = pricing::GlassArea(g);
        row.unit = "SqM";
        row.unitPrice = pricing::Adjust(g.m_dPricePerUnit, s.glassAdjustment, problems);
        row.amount = pricing::Adjust(row.quantity * g.m_dPricePerUnit, s.glassAdjustment, problems);
        body.glassTotal += row.amount;
        body.glassRows.push_back(std::move(row));
    }
    // Rounding each section first makes the grand total agree with the sections as printed: three
    // totals of 10.004 give 30.00, where rounding only their sum would give 30.01.
    body.grandTotal = pricing::Round2(pricing::Round2(body.materialTotal) +
                                      pricing::Round2(body.labourTotal) + pricing::Round2(body.glassTotal));
    body.discountAmount = pricing::DiscountAmount(body.grandTotal, s.discount, problems);
    body.finalTotal = body.grandTotal - body.discountAmount;
    return body;
}

} // namespace reports
