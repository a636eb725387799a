#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kernel/TakeOffMaps.h"
#include "reports/common/takeoff/TakeOffSink.h"

namespace reports {

// One pane entry of a glass store.
struct GlassEntry {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t quantity = 0;
    std::int32_t itemNo = 0;
    std::string label;
    std::string reference;
    double minimumArea = 0;
    // The design's pane, or -1.
    std::int32_t pane = -1;

    // The area one pane is charged at: never below the item's minimum.
    double chargeableArea() const;
};

// The panes of one glass type.
struct GlassStore {
    std::vector<GlassEntry> entries;
    double largestMinimumArea = 0;
    double area = 0;
    double chargeableArea = 0;
};

// The glass reports' sink: the take-off's panes, grouped by the description
// of their glass; everything else the take-off gives is not theirs.
class GlassStores : public TakeOffSink {
public:
    // Keyed by glass description, in key order.
    const std::map<std::string, GlassStore>& stores() const { return m_stores; }
    void clearStores() { m_stores.clear(); }
    // Empty again, problems and all.
    void reset();
    const std::string& problemText() const { return m_problems; }
    double pieces() const;
    double area() const;
    double chargeableArea() const;

    // The text after " - " of a "code - description" entry; the whole text
    // when it has none.
    static std::string DescriptionOf(const std::string& entry);

    void beginItem(const TakeOffItem& item) override { m_item = item; }
    const TakeOffItem& currentItem() const override { return m_item; }
    const std::string& colour() const override { return m_item.colour; }
    void addLength(const std::string&, double, std::int32_t) override {}
    void addPieces(const std::string&, double, const std::string&) override {}
    void addLabour(const std::string&, double, std::int32_t, const std::string&) override {}
    void addGlass(const std::string&, double, double, std::int32_t, const std::string&, double) override {}
    void addGlassPane(const GlassPane& pane) override;
    void addExtraMaterial(const std::string&, std::int32_t) override {}
    bool hasLengthMaterial(const std::string&) const override { return false; }
    std::vector<std::int32_t> currentItemCuts(const std::string&) const override { return {}; }
    std::int32_t currentItemPieces(const std::string&) const override { return 0; }
    kernel::CutMap& itemCutMap() override { return m_cuts; }
    kernel::PieceMap& itemPieceMap() override { return m_pieces; }
    kernel::CutMap* orderCutMap() override { return &m_cuts; }
    kernel::PieceMap* orderPieceMap() override { return &m_pieces; }
    std::string& problems() override { return m_problems; }

private:
    TakeOffItem m_item;
    std::map<std::string, GlassStore> m_stores;
    // What the kernel's product adders write; never read.
    kernel::CutMap m_cuts;
    kernel::PieceMap m_pieces;
    std::string m_problems;
};

} // namespace reports
