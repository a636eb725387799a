/*
 * Collects what a take-off adds into order maps, which grow from item to item, and item maps,
 * which beginItem empties, so beginItem has to come before an item's first add. Lengths and pieces
 * are resolved to a coloured code that serves as the map key; a length sold in pieces is handed to
 * the piece side, and a piece sold in lengths to the length side. The order maps take the full
 * count, the item maps the count divided by the item's quantity. A length or piece that cannot be
 * resolved is skipped with a line in m_problems.
 */
#include "reports/common/pricing/PricedAccumulators.h"

#include <cmath>
#include <memory>

#include "kernel/TakeOffAdders.h"
#include "records/CMaterialObject.h"
#include "reports/common/pricing/PriceFormulas.h"

namespace reports {

namespace {

void noteMissing(std::string& problems, const std::string& code) {
    pricing::AppendOnce(problems,
                        "\nMATERIAL NOT FOUND IN DATABASE : " + code + " : IGNORING.. Report INCORRECT\n");
}

// The test includes the code's separator so that AL10 is not taken for AL1.
void noteOnce(std::string& problems, const std::string& head, const std::string& code,
              const std::string& description) {
    const std::string key = head + code + " : ";
    if (problems.find(key) == std::string::npos)
        problems += "\n" + key + description + "\n";
}

// The fraction is dropped twice: 7.9 for a quantity of 2 becomes 7 and then 3.
std::int32_t perItem(double count, std::int32_t quantity) {
    return static_cast<std::int32_t>(count) / (quantity < 1 ? 1 : quantity);
}

} // namespace

PricedAccumulators::PricedAccumulators(const kernel::Lookups& lookups, std::string overrideColour)
    : m_lookups(lookups), m_overrideColour(std::move(overrideColour)) {
    // Until beginItem runs, pieces are added outside an item, so no handle or hinge colour is
    // applied.
    m_item.isItem = false;
    m_colour = m_overrideColour.empty() ? "White" : m_overrideColour;
}

void PricedAccumulators::beginItem(const TakeOffItem& item) {
    m_item = item;
    if (m_item.quantity < 1)
        m_item.quantity = 1;
    if (!m_overrideColour.empty())
        m_colour = m_overrideColour;
    else
        m_colour = item.isItem ? item.colour : "White";
    m_itemCuts.RemoveAll();
    m_itemPieces.RemoveAll();
    m_itemStarts.clear();
    m_itemStarts.reserve(m_cuts.size());
    // Notes how long each cut list is now: a list of 5 cuts that grows to 8 during the item gives
    // its last 3 to currentItemCuts. The pointer is only compared, to recognise the list.
    for (const auto& e : m_cuts)
        m_itemStarts.emplace_back(e.value.get(), e.value->m_aCutLengths.size());
}

std::size_t PricedAccumulators::itemStart(const CCuttingObject& cuts) const {
    for (const auto& [list, start] : m_itemStarts)
        if (list == &cuts)
            return start;
    return 0; // new since the item began
}

void PricedAccumulators::addLength(const std::string& code, double length, std::int32_t count) {
    // The negated comparison turns away a NaN length as well.
    if (!(length >= 1.0) || count < 1)
        return;
    const kernel::ColouredMaterial m = m_lookups.GetColouredMaterial(code, m_colour);
    if (m.code.empty()) {
        noteMissing(m_problems, code);
        return;
    }
    CCuttingObject* cut = m_cuts.Lookup(m.code);
    // A material already in m_cuts stays a length here. Otherwise 3 lengths of a material with
    // quantity 4 become 12 pieces.
    if (!cut && m.inPieces != 0) {
        noteOnce(m_problems, "Piece found in Length : ", code, m.description.value_or(std::string()));
        // Counted under its own code: resolving the coloured code a second
        // time would find no material and lose the pieces.
        addPiecesIn(code, static_cast<double>(count) * m.quantity, {}, m_colour);
        return;
    }
    const auto stamp = [&](CCuttingObject& c, std::int32_t times) {
        // The start index has to be taken before AddCuts, so that it points at the item's first
        // new cut; later adds with the same stamps leave it alone.
        if (c.m_strOrderStamp != m_item.orderNo || c.m_strItemStamp != m_item.itemNo) {
            c.m_nItemStartIndex = c.GetCutCount();
            c.m_strOrderStamp = m_item.orderNo;
            c.m_strItemStamp = m_item.itemNo;
        }
        c.AddCuts(length, times, m_problems);
    };
    if (!cut) {
        // The map key is the coloured code, while m_strMaterialCode keeps the code the caller
        // asked for.
        auto added = std::make_unique<CCuttingObject>();
        kernel::FillTakeOffMaterial(*added, m, m_colour);
        added->m_strDisplayCategory = m.displayCategory;
        added->m_strMaterialCode = code;
        cut = &m_cuts.SetAt(m.code, std::move(added));
    }
    stamp(*cut, count);
    // A count of 3 for a quantity of 4 gives 0, and the call then adds nothing to the item map
    // although the order holds all 3.
    const std::int32_t own = perItem(count, m_item.quantity);
    if (own < 1)
        return;
    CCuttingObject* item = m_itemCuts.Lookup(m.code);
    if (!item) {
        auto added = std::make_unique<CCuttingObject>();
        kernel::FillTakeOffMaterial(*added, m, m_colour);
        added->m_strDisplayCategory = m.displayCategory;
        added->m_strMaterialCode = code;
        item = &m_itemCuts.SetAt(m.code, std::move(added));
    }
    item->AddCuts(length, own, m_problems);
}

void PricedAccumulators::addPieces(const std::string& code, double count, const std::string& key) {
    addPiecesIn(code, count, key, m_colour);
}

void PricedAccumulators::addPiecesIn(const std::string& code, double count, const std::string& key,
                                     std::string colour) {
    kernel::ColouredMaterial m = m_lookups.GetColouredMaterial(code, colour);
    if (m_item.isItem) {
        // Handles and hinges are resolved a second time in their own colour, which also wins over
        // an override colour. The category is known only from the first resolution, so both are
        // needed.
        const std::string* fitting = m.internalCategory == "Handle"  ? &m_item.handleColour
                                     : m.internalCategory == "Hinge" ? &m_item.hingeColour
                                                                     : nullptr;
        if (fitting && *fitting != "Default" && !fitting->empty()) {
            colour = *fitting;
            m = m_lookups.GetColouredMaterial(code, colour);
        }
    }
    if (m.code.empty()) {
        noteMissing(m_problems, code);
        return;
    }
    CAddMatPcObject* pieces = m_pieces.Lookup(m.code);
    if (!pieces && m.inPieces == 0) {
        noteOnce(m_problems, "LENGTH FOUND IN PIECE : ", code, m.description.value_or(std::string()));
        const double cuts = count * m.quantity;
        // The bounds keep the cast to 32 bits defined. A count of 2.5 with quantity 3 gives 7.5
        // and so 7 cuts of length 1, the shortest addLength accepts.
        if (cuts >= 1.0 && cuts < 2147483647.0)
            addLength(m.code + "*", 1.0, static_cast<std::int32_t>(cuts));
        return;
    }
    if (!pieces) {
        auto added = std::make_unique<CAddMatPcObject>();
        kernel::FillTakeOffMaterial(*added, m, colour);
        added->m_strDisplayCategory = m.displayCategory;
        added->m_strMaterialCode = code;
        added->Add(count, key);
        m_pieces.SetAt(m.code, std::move(added));
    } else {
        pieces->Update(count, key, m_problems);
    }
    // Unlike a length, a piece gets an item entry even when its share is 0.
    const std::int32_t own = perItem(count, m_item.quantity);
    if (CAddMatPcObject* item = m_itemPieces.Lookup(m.code)) {
        item->Update(own, key, m_problems);
    } else {
        auto added = std::make_unique<CAddMatPcObject>();
        kernel::FillTakeOffMaterial(*added, m, colour);
        added->m_strDisplayCategory = m.displayCategory;
        added->m_strMaterialCode = code;
        added->Add(own, key);
        m_itemPieces.SetAt(m.code, std::move(added));
    }
}

void PricedAccumulators::addLabour(const std::string& name, double rate, std::int32_t count,
                                   const std::string& unit) {
    // The unit is taken from the first call for a name; later calls pass only rate and count.
    if (CLabourStorageObject* labour = m_labour.Lookup(name))
        labour->Add(rate, count);
    else
        m_labour.SetAt(name, std::make_unique<CLabourStorageObject>(rate, count, unit));
}

void PricedAccumulators::addGlass(const std::string& code, double width, double height, std::int32_t count,
                                  const std::string& label, double minimumArea) {
    CGlassStorageObject* glass = m_glass.Lookup(code);
    if (!glass) {
        auto added = std::make_unique<CGlassStorageObject>();
        added->m_strUnit = "SqM";
        // The price is fetched once, when the type is first seen; a code without a material leaves
        // the record's initial price.
        if (const CMaterialObject* material = m_lookups.GetMaterialObject(code))
            added->m_dPricePerUnit = material->m_dSellingPrice;
        glass = &m_glass.SetAt(code, std::move(added));
    }
    const auto whole = [](double v) {
        // Casting a value outside the 32-bit range is undefined, so NaN, infinity and sizes of 2e9
        // or more become 0; 1234.9 becomes 1234.
        return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<std::int32_t>(v) : 0;
    };
    glass->AddPane(whole(width), whole(height), count, std::atoi(m_item.itemNo.c_str()), label,
                   m_item.reference, minimumArea, code, m_problems);
}

void PricedAccumulators::addExtraMaterial(const std::string& code, std::int32_t quantity) {
    for (ExtraMaterial& extra : m_extraMaterials) {
        if (extra.code == code) {
            // A repeated code only raises the quantity: description, unit and price stay those of
            // the first call.
            extra.quantity += quantity;
            return;
        }
    }
    const kernel::ColouredMaterial m = m_lookups.GetColouredMaterial(code, "White");
    if (m.code.empty()) {
        noteMissing(m_problems, code);
        return;
    }
    m_extraMaterials.push_back(
        ExtraMaterial{code, m.description.value_or(std::string()), m.unit, quantity, m.price.value_or(0.0)});
}

bool PricedAccumulators::hasLengthMaterial(const std::string& code) const {
    const kernel::ColouredMaterial m = m_lookups.GetColouredMaterial(code, m_colour);
    // Asks the order's map, so a material cut for an earlier item counts too.
    return !m.code.empty() && m_cuts.contains(m.code);
}

// Gives the cuts for the full item quantity, since they are read from the order's list;
// currentItemPieces gives the share of one.
std::vector<std::int32_t> PricedAccumulators::currentItemCuts(const std::string& code) const {
    const kernel::ColouredMaterial m = m_lookups.GetColouredMaterial(code, m_colour);
    const CCuttingObject* cut = m.code.empty() ? nullptr : m_cuts.Lookup(m.code);
    if (!cut)
        return {};
    const std::size_t start = itemStart(*cut);
    if (start >= cut->m_aCutLengths.size())
        return {};
    return {cut->m_aCutLengths.begin() + static_cast<std::ptrdiff_t>(start), cut->m_aCutLengths.end()};
}

std::int32_t PricedAccumulators::currentItemPieces(const std::string& code) const {
    const kernel::ColouredMaterial m = m_lookups.GetColouredMaterial(code, m_colour);
    const CAddMatPcObject* pieces = m.code.empty() ? nullptr : m_itemPieces.Lookup(m.code);
    return pieces ? pieces->m_nTotal : 0;
}

} // namespace reports
