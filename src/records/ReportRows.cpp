/*
 * Copies and archives report rows together with their key counter, which is stored ahead of the
 * rows.
 */
#include "records/ReportRows.h"

ReportRows::ReportRows(const ReportRows& other) : m_nReportCtr(other.m_nReportCtr) {
    m_oReportList.copyFrom(other.m_oReportList);
}

void ReportRows::Serialize(platform::CArchive& ar) {
    ar.Io(m_nReportCtr);
    m_oReportList.Serialize(ar);
}
