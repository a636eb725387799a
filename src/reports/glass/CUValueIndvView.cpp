/*
 * Writes one table row per window design with its picture cell, heat loss, area and U-value, then
 * the order's weighted U-value. fillReport walks the designs in key order, and a design without
 * U-value inputs is reported to the user and skipped before it touches m_tables or the sums.
 * m_quantity and m_weighted grow with the rows, so orderUValue is complete only after the loop,
 * which is where TOTUWIN is filled.
 */
#include "reports/glass/CUValueIndvView.h"

#include <cstdlib>

#include "app/FrameServices.h"
#include "documents/DocumentSet.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "reports/sales/CSalesView.h"

namespace reports {

namespace {

ReportSettings indvSettings() {
    ReportSettings s;
    s.templateName = "IndUValueView";
    s.pageHeightInches = 9.4;
    s.margins = Margins{1080, 720, 720, 720};
    s.header = HeaderSource::CompanyLine;
    s.footer = FooterStyle::Customer;
    s.appendReportNote = false;
    s.insertNote = false;
    return s;
}

// 255 characters at most, each line break pair made ", ".
std::string oneLineText(const std::string& text) {
    // The replacement is as long as the break, so the text stays within 255 characters. The search
    // resumes at the replaced spot, which can no longer match, so the loop ends.
    std::string t = text.substr(0, 255);
    for (std::size_t at = 0; (at = t.find("\r\n", at)) != std::string::npos;)
        t.replace(at, 2, ", ");
    return t;
}

// The description of a "code - description" entry.
std::string described(const std::string& entry) {
    // Splits at the first separator only: "C1 - Clear - 4mm" gives "Clear - 4mm".
    const auto at = entry.find(" - ");
    return at == std::string::npos ? entry : entry.substr(at + 3);
}

std::string number(double x) {
    return platform::Format("%.5f", x);
}

} // namespace

CUValueIndvView::CUValueIndvView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, indvSettings(), parent) {}

void CUValueIndvView::resetReport() {
    m_tables.clear();
    m_quantity = 0;
    m_weighted = 0;
}

void CUValueIndvView::fillReport(COrderObject& order) {
    ReportText& t = report();
    t.ReplaceString("CNAME", oneLineText(order.m_strCustomer));
    t.ReplaceString("CREF", oneLineText(order.m_strReference));
    t.ReplaceString("CNOTE", oneLineText(order.m_strCustomerNote));
    t.ReplaceString("CADDRESS", oneLineText(order.m_strAddress));
    t.ReplaceString("CSNOTE", oneLineText(order.m_strSupplierNote));
    t.AddLineAndReplace("WindowEnd", std::vector<std::string>{""});

    const std::string orderFolder = platform::files::withTrailingSeparator(frame().docs().m_strOrderPath);
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const auto& entry = order.m_oWindowMap.at(i);
        const CT9Object& design = *entry.value;
        // Left out of the totals: its figures would be another design's.
        const auto inputs = reportUValueInputs(frame().lookups(), design);
        if (!inputs) {
            ui::prompter().message("System Not Found..!!! Ignore the Report..!!!");
            continue;
        }
        m_tables.push_back(uValueTable(design, *inputs));
        // Refers into the vector, so it holds only until the next push_back, which comes in the
        // next turn of the loop.
        const UValueTable& table = m_tables.back();

        stIndvPriceStruct r;
        // A key that does not start with a number gives 0 here.
        r.title = platform::Format("%d - %s", std::atoi(entry.key.c_str()), design.m_strReference.c_str());
        r.system = design.m_strSystem;
        r.colour = design.m_strColour;
        r.cill = described(design.m_strCillMaterial);
        r.glass = described(design.m_strDefFixedGlass);
        r.ventGlass = described(design.m_strDefVentGlass);
        // A design holds no door glass of its own at this level.
        r.doorGlass = r.ventGlass;
        r.width = design.m_nWidth;
        r.height = design.m_nHeight;
        r.quantity = design.m_nQuantity;
        const QImage cell = CSalesView::pictureCell(
            r, platform::bitmap::readBitmapFile(orderFolder + design.m_strOutlinePicture + ".bmp"), 1.0);
        t.AddLineAndReplace(
            "WindowEnd",
            {"", number(table.totalHeatLoss), number(table.totalArea), number(table.uWindow()), "", ""},
            &cell);
        // Two windows at 1.4 and one at 2.0 make 4.8 over 3, so the order's value is 1.6.
        m_quantity += design.m_nQuantity;
        m_weighted += table.uWindow() * design.m_nQuantity;
    }
    // With no quantity at all orderUValue gives 0, printed as 0.00000, so there is no division by
    // zero.
    t.ReplaceString("TOTUWIN", number(orderUValue()));
    t.removeMarker("WindowEnd");
}

} // namespace reports
