#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/common/pricing/PricedAccumulators.h"
#include "reports/common/pricing/PricedBody.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/TakeOffOptions.h"
#include "reports/view/CReportView.h"

namespace kernel {
class Kernel;
}

namespace reports {

// How the merged quotation takes its orders off where it differs from the
// quotation.
TakeOffOptions MergedTakeOffOptions(bool quotationFiltering);

// Every order of the merge list quoted as one in "MQuotView.rtf": their cuts
// packed into shared bars, one priced body and one set of totals. Its
// parameters come from a throwaway order, so no order is changed.
class CQuotMergeView : public CReportView {
    Q_OBJECT
public:
    explicit CQuotMergeView(FrameServices& frame, QWidget* parent = nullptr);
    ~CQuotMergeView() override;

    const PricedBody& body() const { return m_body; }
    // "No : " and the merged order numbers.
    const std::string& mergedOrders() const { return m_strMerged; }

protected:
    bool prepareReport() override;
    COrderObject* reportOrder() override;
    void resetReport() override;
    void fillReport(COrderObject& order) override;
    std::string ownFooterText(int page) const override;

private:
    std::vector<const COrderObject*> mergedOrderList();
    void DisplayCuttingMaterial(const std::vector<const COrderObject*>& orders);
    void row(const std::string& code, const std::string& description, const std::string& quantity,
             const std::string& unit, const std::string& unitPrice, const std::string& amount,
             const char* marker = "MaterialEnd");
    void materialRow(const PricedRow& r);

    // Carries the parameters' dialog; never stored.
    std::unique_ptr<COrderObject> m_paramOrder;
    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
    std::unique_ptr<PricedAccumulators> m_acc;
    PricedBody m_body;
    std::string m_strMerged;
    std::vector<std::string> m_messages;
};

} // namespace reports
