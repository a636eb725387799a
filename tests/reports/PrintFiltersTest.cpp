/*
 * Checks which components are printed on the work order, the cutting details and the quotation. A
 * component is looked up by name among the report rows of its system, and the row's answer for
 * that report decides, with a separate default where no row exists. The first test works on a bare
 * map of rows, the second goes through the filter function of each product family, and the last
 * covers ReportFilterScope, which needs no rows at all.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/CDoorSystemObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemObject.h"
#include "records/CVerSldrSystemObject.h"
#include "reports/common/PrintFilters.h"

using reports::FilterScope;
using reports::PrintReport;
using reports::ProductKind;

namespace {

// The map key and the component name are separate: searches go by name, and the key only sets the
// order. The three answers are plain strings in the order work order, cutting details, quotation,
// so swapping two still compiles. The map takes ownership of the row.
void addRow(platform::RecordMap<CReportObject>& rows, const std::string& key, const std::string& name,
            const std::string& workOrder, const std::string& cutting, const std::string& quotation) {
    auto row = std::make_unique<CReportObject>();
    row->m_strComponent = name;
    row->m_strWorkOrder = workOrder;
    row->m_strCuttingOrder = cutting;
    row->m_strQuotationFilter = quotation;
    rows.SetAt(key, std::move(row));
}

// One question to ReportRowPrints: runs is the expected answer, and filtering is the switch that
// makes the quotation heed its answers.
struct FilterCase {
    const char* name;
    PrintReport report;
    bool filtering;
    bool runs;
};

// The two kinds of report treat doubt in opposite ways. The work order and cutting details drop a
// component only on an exact "N", so "n", an empty answer or no row keeps it. A filtered quotation
// keeps it only on an exact "Y", so the same doubtful cases leave it out.
TEST(PrintFiltersTest, RowAnswersDecideEachReport) {
    platform::RecordMap<CReportObject> rows;
    // Added out of key order, and with a second "Mullion" row: the first in
    // key order ("1") is the one that counts.
    addRow(rows, "3", "Mullion", "Y", "Y", "N");
    // Its work order and quotation answers are the reverse of those under key "3", so picking the
    // wrong "Mullion" row would flip the results below.
    addRow(rows, "1", "Mullion", "N", "Y", "Y");
    addRow(rows, "2", "Transome", "Y", "N", "Y");
    addRow(rows, "4", "Bead", "n", "", "y");
    addRow(rows, "5", "Vent Glass", "Y", "Y", ""); // a row from a file older than the quotation answer
    addRow(rows, "A", "Add On", "N", "N", "Y");    // a key the number walk never reaches is still searched

    const std::vector<FilterCase> cases = {
        // No "Cill" row: kept on the work order and cutting details, left out of a filtered quotation.
        {"Cill", PrintReport::WorkOrder, true, true},
        {"Cill", PrintReport::CuttingDetails, true, true},
        {"Cill", PrintReport::Quotation, true, false},
        {"Cill", PrintReport::Quotation, false, true},
        // "N" for the work order, "Y" for the quotation: off the work order only.
        {"Mullion", PrintReport::WorkOrder, false, false},
        {"Mullion", PrintReport::CuttingDetails, false, true},
        {"Mullion", PrintReport::Quotation, true, true},
        {"Transome", PrintReport::WorkOrder, true, true},
        {"Transome", PrintReport::CuttingDetails, true, false},
        // Answers and names compare exactly.
        {"Bead", PrintReport::WorkOrder, false, true},
        {"Bead", PrintReport::CuttingDetails, false, true},
        {"Bead", PrintReport::Quotation, true, false},
        {"bead", PrintReport::Quotation, true, false},
        {"Vent Glass", PrintReport::Quotation, true, false},
        {"Vent Glass", PrintReport::Quotation, false, true},
        {"Add On", PrintReport::WorkOrder, false, false},
        {"Add On", PrintReport::Quotation, true, true},
        // A question's text without a row.
        {"Handle Colour ?", PrintReport::WorkOrder, true, true},
        {"Handle Colour ?", PrintReport::Quotation, true, false},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(reports::ReportRowPrints(rows, c.name, c.report, c.filtering), c.runs)
            << c.name << " report " << static_cast<int>(c.report) << " filtering " << c.filtering;

    const CReportObject* found = reports::FindReportRow(rows, "Mullion");
    ASSERT_NE(found, nullptr);
    // "N" identifies the row under key "1", as the one under "3" says "Y".
    EXPECT_EQ(found->m_strWorkOrder, "N");
    EXPECT_EQ(reports::FindReportRow(rows, "Cill"), nullptr);
}

// Each family's filter reads its own system's rows, not another block.
TEST(PrintFiltersTest, EachFamilyReadsItsOwnRows) {
    CSystemObject window;
    CDoorSystemObject door;
    CVerSldrSystemObject verSldr;
    CPatioSystemObject patio;
    CSecGlzSystemObject secGlz;
    addRow(window.m_oReportList, "1", "Outer", "N", "Y", "Y");
    addRow(door.m_oDoorReportPage.m_oReportList, "1", "Outer", "N", "Y", "Y");
    addRow(verSldr.m_oVerSldrReportSysPage.m_oReportList, "1", "Outer", "N", "Y", "Y");
    addRow(patio.m_oPatioReportSysPage.m_oReportList, "1", "Outer", "N", "Y", "Y");
    addRow(secGlz.m_oSecGlzReportSysPage.m_oReportList, "1", "Outer", "N", "Y", "Y");

    // A missing row would let "Outer" print on the work order, so false here proves that the
    // filter found the row in its own system. True would mean it had looked elsewhere.
    EXPECT_FALSE(reports::CheckReportPrint(window, "Outer", PrintReport::WorkOrder, false));
    EXPECT_FALSE(reports::CheckDoorReportPrint(door, "Outer", PrintReport::WorkOrder, false));
    EXPECT_FALSE(reports::CheckVSReportPrint(verSldr, "Outer", PrintReport::WorkOrder, false));
    EXPECT_FALSE(reports::CheckPReportPrint(patio, "Outer", PrintReport::WorkOrder, false));
    EXPECT_FALSE(reports::CheckSGReportPrint(secGlz, "Outer", PrintReport::WorkOrder, false));

    // No system has a "Cill" row, so the defaults apply through the family functions too: printed
    // on the work order, left out of a filtered quotation.
    EXPECT_TRUE(reports::CheckReportPrint(window, "Cill", PrintReport::WorkOrder, false));
    EXPECT_FALSE(reports::CheckReportPrint(window, "Cill", PrintReport::Quotation, true));
    // The same door row that blocks the work order lets the quotation through, so the function
    // passes on which report is asked for.
    EXPECT_TRUE(reports::CheckDoorReportPrint(door, "Outer", PrintReport::Quotation, true));
}

TEST(PrintFiltersTest, WhichReportFiltersWhichProduct) {
    struct ScopeCase {
        ProductKind product;
        FilterScope workOrder, cutting, quotation;
    };
    // The scope depends on both the report and the product: a patio is filtered on the work order
    // and cutting details but not on the quotation, while a vertical slider is left unfiltered
    // only on the cutting details. Doors have the one partial scope, on the cutting details.
    const std::vector<ScopeCase> table = {
        {ProductKind::Window, FilterScope::All, FilterScope::All, FilterScope::All},
        {ProductKind::Door, FilterScope::All, FilterScope::BeadsAndQuestions, FilterScope::All},
        {ProductKind::VerticalSlider, FilterScope::All, FilterScope::None, FilterScope::All},
        {ProductKind::Patio, FilterScope::All, FilterScope::All, FilterScope::None},
        {ProductKind::HorizontalSlider, FilterScope::None, FilterScope::None, FilterScope::None},
        {ProductKind::FoldingDoor, FilterScope::None, FilterScope::None, FilterScope::None},
    };
    for (const ScopeCase& c : table) {
        // Adds the product's number to a failure message, since the three checks below would not
        // tell which row of the table they were on.
        SCOPED_TRACE(static_cast<int>(c.product));
        EXPECT_EQ(reports::ReportFilterScope(PrintReport::WorkOrder, c.product), c.workOrder);
        EXPECT_EQ(reports::ReportFilterScope(PrintReport::CuttingDetails, c.product), c.cutting);
        EXPECT_EQ(reports::ReportFilterScope(PrintReport::Quotation, c.product), c.quotation);
    }
}

} // namespace
