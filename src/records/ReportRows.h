#pragma once

#include <cstdint>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/CReportObject.h"

// A product system's report rows (which components and questions the work
// order, the cutting order and the quotation filter show) with the last key
// used. Held by value in the system record, written without an object tag.
class ReportRows {
public:
    ReportRows() = default;
    // Deep: every row is copied.
    ReportRows(const ReportRows& other);
    ReportRows& operator=(const ReportRows&) = delete;

    void Serialize(platform::CArchive& ar);

    std::int32_t m_nReportCtr = 0;
    platform::RecordMap<CReportObject> m_oReportList;
};
