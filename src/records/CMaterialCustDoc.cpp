/*
 * Streams the customer's materials. No version is stored here, so the materials follow the
 * material version already set in the archive.
 */
#include "records/CMaterialCustDoc.h"

#include "records/RecordRegistry.h"

CMaterialCustDoc::CMaterialCustDoc(platform::LoadedVersions& versions)
    : CDocument(records::recordRegistry(), versions) {}

void CMaterialCustDoc::Serialize(platform::CArchive& ar) {
    ar.Io(m_nNextCustMaterialNo);
    m_oMaterialMap.Serialize(ar);
}
