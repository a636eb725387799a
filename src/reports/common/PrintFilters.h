#pragma once

#include <string_view>

#include "platform/archive/RecordMap.h"
#include "records/CReportObject.h"

class CDoorSystemObject;
class CPatioSystemObject;
class CSecGlzSystemObject;
class CSystemObject;
class CVerSldrSystemObject;

namespace reports {

// The reports whose take-off a system's report rows filter. Quotation
// stands for every priced report (quotation, merged quotation, sales,
// individual detail).
enum class PrintReport { WorkOrder, CuttingDetails, Quotation };

// The kinds of item a report takes off.
enum class ProductKind { Window, Door, VerticalSlider, Patio, HorizontalSlider, FoldingDoor };

// How much of a product's take-off a report passes through the filter.
enum class FilterScope { None, All, BeadsAndQuestions };

FilterScope ReportFilterScope(PrintReport report, ProductKind product);

// The first row, in key order, named exactly so; null when there is none.
const CReportObject* FindReportRow(const platform::RecordMap<CReportObject>& rows, std::string_view name);

// Whether the component or question of that name runs in the report. The
// work order and the cutting details run everything their rows do not
// answer "N"; a priced report runs everything without quotation filtering
// and, with it, only what a row answers "Y".
bool ReportRowPrints(const platform::RecordMap<CReportObject>& rows, std::string_view name,
                     PrintReport report, bool quotationFiltering);

// The same for each family of system; the window filter takes the item's
// window system.
bool CheckReportPrint(const CSystemObject& windowSystem, std::string_view name, PrintReport report,
                      bool quotationFiltering);
bool CheckDoorReportPrint(const CDoorSystemObject& system, std::string_view name, PrintReport report,
                          bool quotationFiltering);
bool CheckVSReportPrint(const CVerSldrSystemObject& system, std::string_view name, PrintReport report,
                        bool quotationFiltering);
bool CheckPReportPrint(const CPatioSystemObject& system, std::string_view name, PrintReport report,
                       bool quotationFiltering);
bool CheckSGReportPrint(const CSecGlzSystemObject& system, std::string_view name, PrintReport report,
                        bool quotationFiltering);

} // namespace reports
