/*
 * Collects the take-off's panes into one store per glass description and keeps each store's areas
 * up to date as panes arrive, so the area totals just add up the stores, while pieces counts
 * through the entries.
 */
#include "reports/glass/GlassStores.h"

#include <algorithm>
#include <cstdlib>

namespace reports {

double GlassEntry::chargeableArea() const {
    // A pane of 500 x 400 has 0.2, so a minimum of 0.3 is charged instead. The cast makes the
    // product a double, which large sizes cannot overflow.
    return std::max(static_cast<double>(width) * height / 1000000.0, minimumArea);
}

std::string GlassStores::DescriptionOf(const std::string& entry) {
    const auto at = entry.find(" - ");
    return at == std::string::npos ? entry : entry.substr(at + 3);
}

void GlassStores::addGlassPane(const GlassPane& pane) {
    std::string key = DescriptionOf(pane.text);
    // Products whose descriptions share their first 32 characters share one store.
    if (pane.product)
        key = key.substr(0, 32);
    GlassEntry e;
    // The cast drops any fraction, and the areas below are worked out from the whole numbers.
    e.width = static_cast<std::int32_t>(pane.width);
    e.height = static_cast<std::int32_t>(pane.height);
    e.quantity = pane.count;
    e.itemNo = std::atoi(m_item.itemNo.c_str());
    e.label = pane.label;
    e.reference = m_item.reference;
    e.minimumArea = pane.minimumArea;
    e.pane = pane.pane;
    GlassStore& store = m_stores[key];
    store.largestMinimumArea = std::max(store.largestMinimumArea, e.minimumArea);
    store.area += static_cast<double>(e.width) * e.height / 1000000.0 * e.quantity;
    store.chargeableArea += e.chargeableArea() * e.quantity;
    // Moved last, since the sums above still read the entry.
    store.entries.push_back(std::move(e));
}

void GlassStores::reset() {
    m_stores.clear();
    m_cuts.RemoveAll();
    m_pieces.RemoveAll();
    m_problems.clear();
}

double GlassStores::pieces() const {
    double n = 0;
    for (const auto& [key, store] : m_stores)
        for (const GlassEntry& e : store.entries)
            n += e.quantity;
    return n;
}

double GlassStores::area() const {
    double a = 0;
    for (const auto& [key, store] : m_stores)
        a += store.area;
    return a;
}

double GlassStores::chargeableArea() const {
    double a = 0;
    for (const auto& [key, store] : m_stores)
        a += store.chargeableArea;
    return a;
}

} // namespace reports
