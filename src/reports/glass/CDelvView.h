#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/glass/ItemRecords.h"
#include "reports/view/CReportView.h"

namespace reports {

// The delivery note of the current order: one row per item with its
// picture, its descriptive lines and its quantity, without prices.
class CDelvView : public CReportView {
    Q_OBJECT
public:
    using Item = ItemRecord;

    explicit CDelvView(FrameServices& frame, QWidget* parent = nullptr);

    const std::vector<Item>& items() const { return m_items; }
    // The lines beside an item's picture.
    static std::vector<std::string> pictureLines(const Item& item);

protected:
    void resetReport() override { m_items.clear(); }
    void fillReport(COrderObject& order) override;

private:
    void DisplayIndividualWindow();

    std::vector<Item> m_items;
};

} // namespace reports
