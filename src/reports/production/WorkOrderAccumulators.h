#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/common/pricing/PricedAccumulators.h"
#include "reports/common/takeoff/TakeOffOptions.h"

namespace reports {

// How the work order takes off: through the work order's report rows, the
// design's own list of its frame and vent members only, no additional
// materials, rules or style attachments, and a door pane without its door
// named.
TakeOffOptions WorkOrderTakeOffOptions();

// The work order's take-off: the kernel's adders into the item's cut list,
// and the components' summary entries in the order they came, per row.
class WorkOrderAccumulators : public PricedAccumulators {
public:
    using PricedAccumulators::PricedAccumulators;

    struct Row {
        std::string label;
        std::vector<std::string> entries;
        // Entries of the same label join an open row only.
        bool open = true;
    };

    void beginItem(const TakeOffItem& item) override;
    void addLength(const std::string& code, double length, std::int32_t count) override;
    void componentEntry(const std::string& row, const std::string& entry) override;
    void componentRow(const std::string& label, const std::string& text) override;
    void setItemListing(bool listed) override { m_listed = listed; }
    void message(const std::string& text) override { m_messages.push_back(text); }

    const std::vector<Row>& rows() const { return m_rows; }
    // Every message of the item, in turn.
    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<Row> m_rows;
    std::vector<std::string> m_messages;
    bool m_listed = true;
};

} // namespace reports
