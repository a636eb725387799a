/*
 * Reads and writes the order file through one Serialize that serves both directions: version,
 * header fields, then the map of orders. The version goes into the archive's shared versions
 * before the map is reached, because each order picks its own fields by it.
 */
#include "records/COrderDoc.h"

#include "platform/text/Text.h"
#include "records/AppConstants.h"
#include "records/RecordRegistry.h"
#include "records/VersionRefused.h"

COrderDoc::COrderDoc(platform::LoadedVersions& versions) : CDocument(records::recordRegistry(), versions) {
    InitMergeOrdersList();
}

void COrderDoc::InitMergeOrdersList() {
    for (auto& s : m_strMergeList)
        s.clear();
    m_nMergeCount = 0;
}

void COrderDoc::Serialize(platform::CArchive& ar) {
    if (ar.IsStoring() && !ar.writesAsLoaded())
        m_nVersion = records::kOrderVersion;
    ar.Io(m_nVersion);
    if (ar.IsLoading())
        ar.versions().order = m_nVersion;
    ar.Io(m_nLastOrderNo);
    m_oReserved.Serialize(ar);
    if (ar.Above(m_nVersion, 20))
        ar.Io(m_strLogOnHolder);
    if (ar.Above(m_nVersion, 29))
        ar.Io(m_strPriceUpdateStamp);
    if (ar.Above(m_nVersion, 30))
        ar.Io(m_strProgramUpdateStamp);
    if (ar.Above(m_nVersion, 31)) {
        ar.Io(m_strSkipPriceUpdateStamp);
        ar.Io(m_strSkipProgramUpdateStamp);
    }
    // Refusing here leaves the orders of a newer file unread, but the header members above have
    // already been overwritten.
    if (ar.IsLoading() && m_nVersion > records::kOrderVersion)
        throw VersionRefused(platform::Format("Order Version %d Incompatible!!!", m_nVersion), m_nVersion);
    m_oOrderMap.Serialize(ar);
}
