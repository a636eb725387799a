#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "reports/glass/GlassStores.h"
#include "reports/view/CReportView.h"

class CT9Object;

namespace kernel {
class Kernel;
}

namespace reports {

class CachedLookups;

// The georgian bars of the current order's window designs: per design a
// block with its work-order picture and one row per pane with the bar
// positions in each direction.
class CGgianGlassView : public CReportView {
    Q_OBJECT
public:
    explicit CGgianGlassView(FrameServices& frame, QWidget* parent = nullptr);
    ~CGgianGlassView() override;

    // A pane's bar positions in one direction: "%.0f" each, joined by " ,",
    // up to `count` and ending at the first below 1 mm.
    static std::string BarPositions(const CT9Object& design, std::int32_t pane, bool vertical);

protected:
    void resetReport() override;
    void loadReportTemplate() override;
    void fillReport(COrderObject& order) override;

private:
    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
};

} // namespace reports
