#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/common/pricing/PricedAccumulators.h"
#include "reports/common/pricing/PricedBody.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/view/CReportView.h"

namespace kernel {
class Kernel;
}

namespace reports {

// The quotation of the current order: one take-off pass over its items,
// packing, and the priced rows and totals in "QuotView.rtf", with the
// external and extra materials. Its material commands edit the order and
// rebuild.
class CQuotationView : public CReportView {
    Q_OBJECT
public:
    explicit CQuotationView(FrameServices& frame, QWidget* parent = nullptr);
    ~CQuotationView() override;

    // "&Update Materials", "&Add Materials", "Add &Ext Materials".
    void OnUpdateIntMaterials();
    void OnAddIntMaterials();
    void OnAddExtMaterials();

    // The last build's accumulators and priced body; null before the first.
    const PricedAccumulators* accumulators() const { return m_acc.get(); }
    const PricedBody& body() const { return m_body; }

protected:
    void resetReport() override;
    void fillReport(COrderObject& order) override;

private:
    void build(COrderObject& order);
    void fillHeader(const COrderObject& order);
    void DisplayCuttingMaterial(const COrderObject& order);
    void DisplayColumns(const PricedRow& row, bool picture);
    void row(const std::string& code, const std::string& description, const std::string& quantity,
             const std::string& unit, const std::string& unitPrice, const std::string& amount,
             const char* marker = "MaterialEnd");

    // One build's cached look-ups and the kernel over them.
    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
    std::unique_ptr<PricedAccumulators> m_acc;
    PricedBody m_body;
    // Messages met while the text is built, shown after it.
    std::vector<std::string> m_messages;
};

} // namespace reports
