#pragma once

#include <string>

#include "platform/archive/CArchive.h"

// One report row of a system: a take-off component or a question, and "Y" or
// "N" for the work order, the cutting details and the quotation filter.
class CReportObject : public platform::CObject {
    BRELM_RECORD(CReportObject)
public:
    CReportObject() = default;
    CReportObject(const CReportObject&) = default;
    CReportObject& operator=(const CReportObject&) = default;

    std::string m_strComponent;
    std::string m_strWorkOrder;
    std::string m_strCuttingOrder;
    // Empty in rows from files older than the filter; stored as "N".
    std::string m_strQuotationFilter;
};
