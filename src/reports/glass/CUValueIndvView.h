#pragma once

#include <vector>

#include "reports/glass/UValueTable.h"
#include "reports/view/CReportView.h"

namespace reports {

// The individual U-value report: one row per window design with its
// picture, heat loss, area and U-value, and the order's U-value weighted by
// the designs' quantities.
class CUValueIndvView : public CReportView {
    Q_OBJECT
public:
    explicit CUValueIndvView(FrameServices& frame, QWidget* parent = nullptr);

    const std::vector<UValueTable>& tables() const { return m_tables; }
    // Sum of U-value x quantity over the sum of quantities; 0 without any.
    double orderUValue() const { return m_quantity > 0 ? m_weighted / m_quantity : 0.0; }

protected:
    void resetReport() override;
    void fillReport(COrderObject& order) override;

private:
    std::vector<UValueTable> m_tables;
    double m_quantity = 0;
    double m_weighted = 0;
};

} // namespace reports
