#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "reports/glass/GlassStores.h"
#include "reports/glass/ItemRecords.h"
#include "reports/view/CReportView.h"

namespace kernel {
class Kernel;
}

namespace reports {

class CachedLookups;

// The glass of the current order item by item: for each item one block
// with its picture, its lines and a small table of its panes.
class CIndGlassView : public CReportView {
    Q_OBJECT
public:
    explicit CIndGlassView(FrameServices& frame, QWidget* parent = nullptr);
    ~CIndGlassView() override;

    // One item's block as the report shows it.
    struct Block {
        std::vector<std::string> lines;
        std::vector<std::string> panes; // "%d-%s", quantity, glass, size, tab-separated
        int height = 0;
    };
    const std::vector<Block>& blocks() const { return m_blocks; }
    double pieces() const { return m_dPieces; }

protected:
    void resetReport() override;
    void fillReport(COrderObject& order) override;

private:
    // The item's block from the panes the stores hold now.
    void writeBlock(const ItemRecord& item);

    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
    // The stores of the take-off under way.
    const GlassStores* m_stores = nullptr;
    std::vector<Block> m_blocks;
    double m_dPieces = 0;
    double m_dArea = 0;
    double m_dChargeable = 0;
};

} // namespace reports
