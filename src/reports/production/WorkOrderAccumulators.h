#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/common/pricing/PricedAccumulators.h"

namespace reports {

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
    void componentEntry(const std::string& row, const std::string& entry) override;
    void componentRow(const std::string& label, const std::string& text) override;

    const std::vector<Row>& rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};

} // namespace reports
