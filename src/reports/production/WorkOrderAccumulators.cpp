#include "reports/production/WorkOrderAccumulators.h"

namespace reports {

void WorkOrderAccumulators::beginItem(const TakeOffItem& item) {
    PricedAccumulators::beginItem(item);
    m_rows.clear();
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
