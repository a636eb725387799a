/*
 * Passes take-off entries to the base class for the order while keeping a per-unit copy of labour
 * and glass for the current item. beginItem opens an item, the add calls fill it, and the
 * following beginItem closes it, running the callback before the per-item maps are emptied.
 * Outside an item the add calls are muted and drop their input; addOrderAdditional lifts the mute
 * for its own entries.
 */
#include "reports/sales/IndividualAccumulators.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "records/COrderObject.h"

namespace reports {

void IndividualAccumulators::beginItem(const TakeOffItem& item) {
    // The callback has to run before the clearing below, while the finished item's labour and
    // glass can still be read. The last item is closed by a beginItem whose isItem is false, which
    // runs the callback but opens nothing.
    if (m_itemOpen && m_itemDone)
        m_itemDone();
    m_itemOpen = item.isItem;
    m_muted = !item.isItem;
    m_itemLabour.RemoveAll();
    m_itemGlass.RemoveAll();
    PricedAccumulators::beginItem(item);
}

void IndividualAccumulators::addLength(const std::string& code, double length, std::int32_t count) {
    if (!m_muted)
        PricedAccumulators::addLength(code, length, count);
}

void IndividualAccumulators::addPieces(const std::string& code, double count, const std::string& key) {
    if (!m_muted)
        PricedAccumulators::addPieces(code, count, key);
}

void IndividualAccumulators::addLabour(const std::string& name, double rate, std::int32_t count,
                                       const std::string& unit) {
    if (m_muted)
        return;
    PricedAccumulators::addLabour(name, rate, count, unit);
    // The count is shared over the item's quantity: 6 on an item of 3 units gives 2 for one unit.
    // The max keeps a quantity of 0 from dividing by zero.
    const std::int32_t own = count / std::max<std::int32_t>(1, currentItem().quantity);
    if (CLabourStorageObject* labour = m_itemLabour.Lookup(name))
        labour->Add(rate, own);
    else
        m_itemLabour.SetAt(name, std::make_unique<CLabourStorageObject>(rate, own, unit));
}

void IndividualAccumulators::addGlass(const std::string& code, double width, double height,
                                      std::int32_t count, const std::string& label, double minimumArea) {
    if (m_muted)
        return;
    // The base call comes first because a new item entry takes its price from m_glass below; a
    // code absent there is priced at 0.
    PricedAccumulators::addGlass(code, width, height, count, label, minimumArea);
    // The item's own copy of the pane, one to a unit, priced like the order's.
    const CGlassStorageObject* order = m_glass.Lookup(code);
    CGlassStorageObject* glass = m_itemGlass.Lookup(code);
    if (!glass) {
        auto added = std::make_unique<CGlassStorageObject>();
        added->m_strUnit = "SqM";
        added->m_dPricePerUnit = order ? order->m_dPricePerUnit : 0.0;
        glass = &m_itemGlass.SetAt(code, std::move(added));
    }
    // Casting a double outside the int32 range is undefined, so NaN, infinities and sizes from 2e9
    // up become 0; 1234.9 becomes 1234.
    const auto whole = [](double v) {
        return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<std::int32_t>(v) : 0;
    };
    std::string ignored;
    glass->AddPane(whole(width), whole(height), 1, std::atoi(currentItem().itemNo.c_str()), label,
                   currentItem().reference, minimumArea, code, ignored);
}

void IndividualAccumulators::addOrderAdditional(const COrderObject& order, std::int32_t externalFlag) {
    TakeOffItem none;
    none.isItem = false;
    // This closes the last item and sets the mute, so the mute can only be lifted after it.
    beginItem(none);
    m_muted = false;
    // Any non-zero flag on an entry counts as 1, so externalFlag must be 0 or 1 to match anything.
    for (const auto& e : order.m_oAddInLenMap)
        if ((e.value->m_nExtFlag != 0 ? 1 : 0) == externalFlag)
            addLength(e.value->m_strCode, e.value->m_nQtyOrLength, 1);
    for (const auto& e : order.m_oAddInPieceMap)
        if ((e.value->m_nExtFlag != 0 ? 1 : 0) == externalFlag)
            addPieces(e.value->m_strCode, e.value->m_nQtyOrLength, {});
    m_muted = true;
}

} // namespace reports
