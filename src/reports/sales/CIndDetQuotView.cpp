/*
 * Prints the sales report with each item's price split into materials, labour and glass.
 * CSalesView does the take-off and the pricing and fills m_records and m_order; the overrides here
 * change the take-off options, the cells of external rows and the final display. No mark-up is
 * applied, so the unit prices and the order cost are used as they were calculated.
 */
#include "reports/sales/CIndDetQuotView.h"

#include "platform/text/Format.h"
#include "reports/common/pricing/PriceFormulas.h"

namespace reports {

namespace {

ReportSettings detailSettings() {
    ReportSettings s;
    s.templateName = "IndQuotView";
    // The dialog in its default mode: no mark-up is asked.
    s.parameterMode = ReportMode::None;
    s.pageHeightInches = 9.4;
    s.margins = Margins{720, 2160, 360, 360};
    s.header = HeaderSource::PictureScaled;
    s.footer = FooterStyle::Order;
    s.checkOrderWhenPrinting = true;
    return s;
}

// The trailing space keeps the figure off the right edge of its cell.
std::string money(double x) {
    return pricing::Money(x) + " ";
}

} // namespace

CIndDetQuotView::CIndDetQuotView(FrameServices& frame, QWidget* parent)
    : CSalesView(frame, detailSettings(), parent) {}

void CIndDetQuotView::adjustTakeOff(TakeOffOptions& options) const {
    // Questions in length add the bare width or height.
    options.matInLenAdjustment = false;
}

// Code, description, unit and quantity share the first cell, since the middle columns belong to
// materials, labour and glass. Four handles at 5.00 give "H1 - Handle : Qty : pcs * 4", three
// empty cells, 5.00 and 20.00: six cells, as in the item rows.
std::vector<std::string> CIndDetQuotView::externalCells(const std::string& code,
                                                        const std::string& description,
                                                        const std::string& unit, std::int32_t quantity,
                                                        double price) const {
    return {platform::Format("%s - %s : Qty : %s * %ld", code.c_str(), description.c_str(), unit.c_str(),
                             static_cast<long>(quantity)),
            "",
            "",
            "",
            pricing::Money(price),
            pricing::Money(quantity * price)};
}

// Relies on fillReport having filled m_records and m_order. The item total is added onto
// m_itemTotal, which resetReport sets to zero.
void CIndDetQuotView::DisplayIndividualWindow(const COrderObject& order) {
    ReportText& t = report();
    double materials = 0.0;
    for (stIndvPriceStruct& r : m_records) {
        r.lineValue = r.unitPrice * r.quantity;
        m_itemTotal += r.lineValue;
        const double labour = r.labourPrice * r.quantity;
        const double glass = r.glassPrice * r.quantity;
        // Materials are what remains of the line, so the three parts add up to it. With a unit
        // price of 100, labour 15, glass 25 and a quantity of 2, the line is 200, labour 30, glass
        // 50 and materials 120.
        const double own = r.lineValue - (labour + glass);
        materials += own;
        const std::vector<std::string> cells{r.isItem() ? std::string() : r.title,
                                             money(own),
                                             money(labour),
                                             money(glass),
                                             money(r.unitPrice),
                                             money(r.lineValue)};
        if (r.isItem()) {
            const QImage cell = CopyLineAndReplace(r, itemPicture(r));
            t.AddLineAndReplace("WindowEnd", cells, &cell);
        } else {
            t.AddLineAndReplace("WindowEnd", cells);
        }
    }
    // Charge rows are added at the "BBDESC" marker, so they must be written before that text is
    // replaced below.
    m_chargesTotal = writeCharges(4);
    const double external = writeExternal(order);
    t.ReplaceString("ETOT", pricing::Money(external));
    t.ReplaceString("ETOT", pricing::Money(external));
    t.ReplaceString("PTOT", pricing::Money(materials));
    t.ReplaceString("LBTOT", pricing::Money(m_order.labourTotal));
    t.ReplaceString("GLTOT", pricing::Money(m_order.glassTotal));
    t.ReplaceString("GTOT", pricing::Money(m_itemTotal));

    const double C = m_order.cost;
    const double sum = m_itemTotal + m_chargesTotal;
    // The difference between the order's cost and the printed rows. A cost of 100 against 99.50
    // leaves 0.50, which is within the limit and prints blank; against 100.50 it is -0.50 and
    // prints as a recovery of 0.50. In the blank case m_wastage keeps its reset value.
    const double d = C - sum;
    if (d > 0.9) {
        t.ReplaceString("BBDESC", "SMALL ORDER WASTAGE");
        t.ReplaceString("BBTOT", pricing::Money(d));
        m_wastage = d;
    } else if (d < -0.01) {
        t.ReplaceString("BBDESC", "Wastage Recovery");
        t.ReplaceString("BBTOT", "-" + pricing::Money(sum - C));
        m_wastage = d;
    } else {
        t.ReplaceString("BBDESC", " ");
        t.ReplaceString("BBTOT", " ");
    }
    t.ReplaceString("TYPE", parameters().m_strQuarterCut == "YES" ? "Quarter Cuts" : "Full BarLengths");
    const double D = pricingSettings().discount;
    const double discount = pricing::DiscountAmount(C, D, m_acc->m_problems);
    t.ReplaceString("DISCP", D > 0.0 ? platform::Format("%.2f %%", D) : " ");
    t.ReplaceString("DDESC", D > 0.0 ? "DISCOUNT" : " ");
    t.ReplaceString("DTOT", "-" + pricing::Money(discount));
    // The discount is taken from the order's cost, not from the sum of the rows. External
    // materials are added after it and get no discount.
    const double final = C - discount;
    t.ReplaceString("FTOT", pricing::Money(final) + " +VAT");
    t.ReplaceString("EXTOT", pricing::Money(external + final) + " +VAT");
}

} // namespace reports
