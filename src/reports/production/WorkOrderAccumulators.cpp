#include "reports/production/WorkOrderAccumulators.h"

namespace reports {

TakeOffOptions WorkOrderTakeOffOptions() {
    TakeOffOptions options;
    options.report = PrintReport::WorkOrder;
    options.windowAdditionalAndRules = false;
    options.listFrameMembersOnly = true;
    options.missingDoorMessage = "Door not found.!!";
    options.vsGlassFilter = false;
    options.patioFilters = true;
    options.productAttachments = false;
    return options;
}

void WorkOrderAccumulators::beginItem(const TakeOffItem& item) {
    PricedAccumulators::beginItem(item);
    m_rows.clear();
    m_messages.clear();
    m_listed = true;
}

// The work order prints nothing of the order's totals: a length that is not
// the item's to list is not wanted at all.
void WorkOrderAccumulators::addLength(const std::string& code, double length, std::int32_t count) {
    if (m_listed)
        PricedAccumulators::addLength(code, length, count);
}

void WorkOrderAccumulators::componentEntry(const std::string& row, const std::string& entry) {
    for (Row& r : m_rows)
        if (r.open && r.label == row) {
            r.entries.push_back(entry);
            return;
        }
    m_rows.push_back(Row{row, {entry}});
}

void WorkOrderAccumulators::componentRow(const std::string& label, const std::string& text) {
    m_rows.push_back(Row{label, {text}, false});
}

} // namespace reports
