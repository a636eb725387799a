#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "reports/glass/GlassStores.h"
#include "reports/view/CReportView.h"

class CT9Object;

namespace kernel {
class Kernel;
}

namespace reports {

class CachedLookups;

// A sticker for every pane of the current order's window designs, two side
// by side in each row of the template's table. Products get none.
class CGlassLabelView : public CReportView {
    Q_OBJECT
public:
    explicit CGlassLabelView(FrameServices& frame, QWidget* parent = nullptr);
    ~CGlassLabelView() override;

    // The text lines of every label placed, in order.
    const std::vector<std::vector<std::string>>& labels() const { return m_labels; }

protected:
    void resetReport() override;
    void fillReport(COrderObject& order) override;

private:
    void CopyLineAndReplace(const COrderObject& order, const CT9Object& design, const std::string& glass,
                            const GlassEntry& entry);
    void AddNewLine();
    void ReplaceLabelWithPic(const QImage& label);
    // The last row and all after it, when it holds no label.
    void RemoveLine();

    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
    GlassStores m_stores;
    std::int32_t m_nLabels = 0;
    std::vector<std::vector<std::string>> m_labels;
};

} // namespace reports
