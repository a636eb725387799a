#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/TakeOffMaps.h"

namespace reports {

// The item being taken off, as the sink needs it to colour and count.
struct TakeOffItem {
    std::string orderNo;
    std::string itemNo;
    std::string reference;
    // The colour its materials are resolved in; handles and hinges take their
    // own unless "Default".
    std::string colour = "White";
    std::string handleColour = "Default";
    std::string hingeColour = "Default";
    std::int32_t quantity = 1;
    // False for the order's own materials, which no item adds.
    bool isItem = true;
};

// The take-off item of an order's item (window design or product) under its
// key.
template <class Item>
TakeOffItem TakeOffItemOf(const Item& item, const std::string& orderNo, const std::string& key) {
    TakeOffItem t;
    t.orderNo = orderNo;
    t.itemNo = key;
    t.reference = item.m_strReference;
    t.colour = item.m_strColour;
    t.handleColour = item.m_strHandleColour;
    t.hingeColour = item.m_strHingeColour;
    t.quantity = item.m_nQuantity;
    return t;
}
// One pane of glass as the take-off sizes it: the glass code, and the
// pane's whole glass entry ("code - description") for the reports that
// group by description.
struct GlassPane {
    std::string code;
    std::string text;
    double width = 0;
    double height = 0;
    std::int32_t count = 0;
    std::string label;
    double minimumArea = 0;
    // A product's pane, whose glass is known by the first 32 characters of
    // its description.
    bool product = false;
    // The design's pane it glazes, or -1.
    std::int32_t pane = -1;
};

// Where the take-off family puts what an item needs. Every report gives its
// own: the priced reports price it, the production reports list it. Counts
// are totals for the item with its quantity in them.
class TakeOffSink {
public:
    virtual ~TakeOffSink() = default;

    // Starts an item: its per-item lists are emptied.
    virtual void beginItem(const TakeOffItem& item) = 0;
    virtual const TakeOffItem& currentItem() const = 0;
    // The colour the current item's materials are resolved in.
    virtual const std::string& colour() const = 0;

    virtual void addLength(const std::string& code, double length, std::int32_t count) = 0;
    virtual void addPieces(const std::string& code, double count, const std::string& key) = 0;
    virtual void addLabour(const std::string& name, double rate, std::int32_t count,
                           const std::string& unit) = 0;
    virtual void addGlass(const std::string& code, double width, double height, std::int32_t count,
                          const std::string& label, double minimumArea) = 0;
    // Every pane comes here; the reports that list panes take the whole entry.
    virtual void addGlassPane(const GlassPane& pane) {
        addGlass(pane.code, pane.width, pane.height, pane.count, pane.label, pane.minimumArea);
    }
    // The material bought in apart for the order (a trickle vent in the priced
    // reports), resolved in "White".
    virtual void addExtraMaterial(const std::string& code, std::int32_t quantity) = 0;

    // What attachment rules copy: the lengths of the material (resolved in
    // the item's colour) cut for the current item, and its pieces.
    virtual bool hasLengthMaterial(const std::string& code) const = 0;
    virtual std::vector<std::int32_t> currentItemCuts(const std::string& code) const = 0;
    virtual std::int32_t currentItemPieces(const std::string& code) const = 0;

    // The accumulators the kernel's product adders write into directly.
    virtual kernel::CutMap& itemCutMap() = 0;
    virtual kernel::PieceMap& itemPieceMap() = 0;
    virtual kernel::CutMap* orderCutMap() = 0;
    virtual kernel::PieceMap* orderPieceMap() = 0;

    // The report's problem text.
    virtual std::string& problems() = 0;

    // One entry of a component's summary row ("Outer", "OT1 : 1000"), in the
    // order the take-off meets them; only the work order prints them.
    virtual void componentEntry(const std::string& /*row*/, const std::string& /*entry*/) {}
    // A row of its own, whatever rows of that label came before; a label of
    // one blank is a spacer row.
    virtual void componentRow(const std::string& /*label*/, const std::string& /*text*/) {}
    // Whether the lengths that follow belong to the current item's own list
    // as well as to the order's; every item begins listed.
    virtual void setItemListing(bool /*listed*/) {}
    // A message the report shows when it is built.
    virtual void message(const std::string& /*text*/) {}
};

} // namespace reports
