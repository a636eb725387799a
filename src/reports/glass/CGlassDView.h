#pragma once

#include <memory>

#include "reports/glass/GlassStores.h"
#include "reports/view/CReportView.h"

namespace kernel {
class Kernel;
}

namespace reports {

class CachedLookups;

// The glass list of the current order: every pane of its window designs,
// doors and products from the take-off's glass steps, grouped by glass
// description, with each type's square metres and the order's piece count.
class CGlassDView : public CReportView {
    Q_OBJECT
public:
    explicit CGlassDView(FrameServices& frame, QWidget* parent = nullptr);
    ~CGlassDView() override;

    const GlassStores& stores() const { return m_stores; }
    double pieces() const { return m_dPieces; }

protected:
    void resetReport() override;
    void fillReport(COrderObject& order) override;

private:
    void DisplayCuttingMaterial();
    void DisplayGlassColumns(const GlassEntry& entry);

    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
    GlassStores m_stores;
    double m_dPieces = 0;
};

} // namespace reports
