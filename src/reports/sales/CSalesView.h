#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "reports/common/pricing/PricedBody.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/TakeOffOptions.h"
#include "reports/sales/IndividualAccumulators.h"
#include "reports/sales/IndividualPricing.h"
#include "reports/view/CReportView.h"

namespace kernel {
class Kernel;
}

namespace reports {

// One row of the per-item reports: an item with its unit prices, or a
// priced material.
struct stIndvPriceStruct {
    std::string pictureName;
    std::string title;
    std::string reference;
    std::string system;
    std::string category;
    std::string glass;
    std::string ventGlass;
    std::string doorGlass;
    std::string cill;
    std::string colour;
    std::string style;
    std::int32_t width = 0;
    std::int32_t height = 0;
    double quantity = 0.0;
    std::int16_t pictureVariant = 0;
    std::int16_t productKind = 0; // 0 window, 1 folding door, 2 horizontal slider, 3 vertical slider, 4 patio
    double lengthPrice = 0.0;
    double accessoryPrice = 0.0;
    double labourPrice = 0.0;
    double glassPrice = 0.0;
    double unitPrice = 0.0;
    double lineValue = 0.0;
    bool isItem() const { return width != 0 || height != 0; }
};

// The sales report: every item of the current order priced for one unit
// from its own take-off, with its picture, and the order priced again over
// shared bars, the difference shown as the wastage line. Prices carry the
// customer's mark-up.
class CSalesView : public CReportView {
    Q_OBJECT
public:
    explicit CSalesView(FrameServices& frame, QWidget* parent = nullptr);
    ~CSalesView() override;

    const std::vector<stIndvPriceStruct>& priceRecords() const { return m_records; }
    const OrderPrice& orderPrice() const { return m_order; }
    double itemTotal() const { return m_itemTotal; }
    double chargesTotal() const { return m_chargesTotal; }
    // The wastage (positive) or recovery (negative) shown, 0 when none.
    double wastage() const { return m_wastage; }

    // The picture cell of an item: its picture reduced, its text lines on
    // the right.
    QImage CopyLineAndReplace(const stIndvPriceStruct& record, const QImage& picture) const;
    // The same for a report without a sales view of its own; a product
    // picture takes `cellWidth` times its own width.
    static QImage pictureCell(const stIndvPriceStruct& record, const QImage& picture, double cellWidth);

protected:
    CSalesView(FrameServices& frame, ReportSettings settings, QWidget* parent);
    void resetReport() override;
    void fillReport(COrderObject& order) override;

    // The customer's mark-up percent.
    virtual double markUp() const;
    // The rows and totals below the items.
    virtual void DisplayIndividualWindow(const COrderObject& order);
    // Where this report takes off differently.
    virtual void adjustTakeOff(TakeOffOptions& /*options*/) const {}
    // A product picture's width in its cell, times the picture's own.
    virtual double productCellWidth() const { return 1.75; }

    QImage itemPicture(const stIndvPriceStruct& record) const;
    // Charge rows above BBDESC and external rows above ExtMatEnd; their sums.
    double writeCharges(int emptyCells);
    double writeExternal(const COrderObject& order);
    // One external row's cells.
    virtual std::vector<std::string> externalCells(const std::string& code, const std::string& description,
                                                   const std::string& unit, std::int32_t quantity,
                                                   double price) const;
    PricingSettings pricingSettings() const;

    std::vector<stIndvPriceStruct> m_records;
    OrderPrice m_order;
    double m_itemTotal = 0.0;
    double m_chargesTotal = 0.0;
    double m_wastage = 0.0;
    std::unique_ptr<IndividualAccumulators> m_acc;

private:
    void fillHeader(const COrderObject& order);
    std::vector<stIndvPriceStruct> itemsOf(const COrderObject& order) const;

    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
    std::vector<std::string> m_messages;
};

} // namespace reports
