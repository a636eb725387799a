/*
 * Decides whether a named component or question takes part in a report, from the "Y" and "N"
 * answers in a system's report rows. The Check functions pick the row list of their system family
 * and pass it to ReportRowPrints, which finds the row through FindReportRow. ReportFilterScope is
 * separate: none of these functions consults it, so a caller has to apply it itself.
 */
#include "reports/common/PrintFilters.h"

#include "records/CDoorSystemObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemObject.h"
#include "records/CVerSldrSystemObject.h"
#include "records/KeyWalk.h"

namespace reports {

FilterScope ReportFilterScope(PrintReport report, ProductKind product) {
    switch (product) {
    case ProductKind::Window:
        return FilterScope::All;
    case ProductKind::Door:
        // For doors the cutting details filter only part of the take-off, while the other reports
        // filter all of it.
        return report == PrintReport::CuttingDetails ? FilterScope::BeadsAndQuestions : FilterScope::All;
    case ProductKind::VerticalSlider:
        return report == PrintReport::CuttingDetails ? FilterScope::None : FilterScope::All;
    case ProductKind::Patio:
        return report == PrintReport::Quotation ? FilterScope::None : FilterScope::All;
    case ProductKind::HorizontalSlider:
    case ProductKind::FoldingDoor:
        return FilterScope::None;
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers can warn
    // when a new kind has no case.
    return FilterScope::None;
}

// Rows are compared by exact name, and with duplicates the lowest in key order wins. The result
// points at a record held by rows, so it must not be used after that record is gone.
const CReportObject* FindReportRow(const platform::RecordMap<CReportObject>& rows, std::string_view name) {
    for (const std::size_t i : records::keyWalkOrder(rows)) {
        const CReportObject& row = *rows.at(i).value;
        if (row.m_strComponent == name)
            return &row;
    }
    return nullptr;
}

bool ReportRowPrints(const platform::RecordMap<CReportObject>& rows, std::string_view name,
                     PrintReport report, bool quotationFiltering) {
    // The flag matters to priced reports only; the other two ignore it.
    if (report == PrintReport::Quotation && !quotationFiltering)
        return true;
    const CReportObject* row = FindReportRow(rows, name);
    switch (report) {
    case PrintReport::WorkOrder:
        // Only an exact "N" stops a component, so a missing row or an "n" lets it run. The
        // filtered quotation below is the opposite: a missing row or a "y" keeps it out.
        return !row || row->m_strWorkOrder != "N";
    case PrintReport::CuttingDetails:
        return !row || row->m_strCuttingOrder != "N";
    case PrintReport::Quotation:
        return row && row->m_strQuotationFilter == "Y";
    }
    return true;
}

// The window system holds its report list directly; the other families keep theirs on a report
// page.
bool CheckReportPrint(const CSystemObject& windowSystem, std::string_view name, PrintReport report,
                      bool quotationFiltering) {
    return ReportRowPrints(windowSystem.m_oReportList, name, report, quotationFiltering);
}

bool CheckDoorReportPrint(const CDoorSystemObject& system, std::string_view name, PrintReport report,
                          bool quotationFiltering) {
    return ReportRowPrints(system.m_oDoorReportPage.m_oReportList, name, report, quotationFiltering);
}

bool CheckVSReportPrint(const CVerSldrSystemObject& system, std::string_view name, PrintReport report,
                        bool quotationFiltering) {
    return ReportRowPrints(system.m_oVerSldrReportSysPage.m_oReportList, name, report, quotationFiltering);
}

bool CheckPReportPrint(const CPatioSystemObject& system, std::string_view name, PrintReport report,
                       bool quotationFiltering) {
    return ReportRowPrints(system.m_oPatioReportSysPage.m_oReportList, name, report, quotationFiltering);
}

bool CheckSGReportPrint(const CSecGlzSystemObject& system, std::string_view name, PrintReport report,
                        bool quotationFiltering) {
    return ReportRowPrints(system.m_oSecGlzReportSysPage.m_oReportList, name, report, quotationFiltering);
}

} // namespace reports
