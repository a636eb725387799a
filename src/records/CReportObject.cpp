/*
 * Reads and writes one report row; an empty filter goes to the file as "N" while the row in memory
 * stays empty.
 */
#include "records/CReportObject.h"

void CReportObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strComponent);
    ar.Io(m_strWorkOrder);
    ar.Io(m_strCuttingOrder);
    if (ar.IsStoring()) {
        if (ar.Above(ar.versions().system, 21))
            ar.WriteString(m_strQuotationFilter.empty() ? std::string_view("N") : m_strQuotationFilter);
    } else if (ar.versions().system > 21) {
        ar.Io(m_strQuotationFilter);
    }
}
