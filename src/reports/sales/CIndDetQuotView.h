#pragma once

#include "reports/sales/CSalesView.h"

namespace reports {

// The sales report without the mark-up, each item's price split into its
// materials, labour and glass, in "IndQuotView.rtf".
class CIndDetQuotView : public CSalesView {
    Q_OBJECT
public:
    explicit CIndDetQuotView(FrameServices& frame, QWidget* parent = nullptr);

protected:
    double markUp() const override { return 0.0; }
    void DisplayIndividualWindow(const COrderObject& order) override;
    void adjustTakeOff(TakeOffOptions& options) const override;
    double productCellWidth() const override { return 1.7; }
    std::vector<std::string> externalCells(const std::string& code, const std::string& description,
                                           const std::string& unit, std::int32_t quantity,
                                           double price) const override;
};

} // namespace reports
