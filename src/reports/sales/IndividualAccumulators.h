#pragma once

#include <functional>

#include "reports/common/pricing/PricedAccumulators.h"

class COrderObject;

namespace reports {

// The priced accumulators of the per-item reports: besides the order's and
// the item's lengths and pieces, the item's own labour (per unit) and glass
// (one pane per unit). The order's own additional materials are taken only
// when the report asks for them, split by their external flag.
class IndividualAccumulators : public PricedAccumulators {
public:
    using PricedAccumulators::PricedAccumulators;

    void beginItem(const TakeOffItem& item) override;
    void addLength(const std::string& code, double length, std::int32_t count) override;
    void addPieces(const std::string& code, double count, const std::string& key) override;
    void addLabour(const std::string& name, double rate, std::int32_t count,
                   const std::string& unit) override;
    void addGlass(const std::string& code, double width, double height, std::int32_t count,
                  const std::string& label, double minimumArea) override;

    // Runs when an item's take-off is complete, before the next begins.
    void setItemDone(std::function<void()> done) { m_itemDone = std::move(done); }
    // The order's additional materials of one external flag, as one item.
    void addOrderAdditional(const COrderObject& order, std::int32_t externalFlag);

    platform::RecordMap<CLabourStorageObject> m_itemLabour;
    platform::RecordMap<CGlassStorageObject> m_itemGlass;

private:
    std::function<void()> m_itemDone;
    bool m_itemOpen = false;
    // The family's own pass over the order's materials is not taken.
    bool m_muted = false;
};

} // namespace reports
