#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/view/CReportView.h"

namespace kernel {
class Kernel;
}

namespace reports {

class CachedLookups;
class CuttingAccumulators;

// The cutting details of the current order: every material in length it
// needs, packed into stock bars and listed bar by bar with the offcuts, the
// total cut, the pieces and the bars per material. Plain text, no template.
class CCuttingOrderView : public CReportView {
    Q_OBJECT
public:
    explicit CCuttingOrderView(FrameServices& frame, QWidget* parent = nullptr);
    ~CCuttingOrderView() override;

    // The last build's accumulators; null before the first.
    const CuttingAccumulators* accumulators() const { return m_acc.get(); }

protected:
    void resetReport() override;
    void fillReport(COrderObject& order) override;

private:
    void DisplayCuttingMaterial();
    std::string paddingTo(const std::string& line) const;

    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
    std::unique_ptr<CuttingAccumulators> m_acc;
    std::vector<std::string> m_messages;
};

} // namespace reports
