/*
 * Streams the material database, with its version first because the later fields depend on it.
 */
#include "records/CMaterialDoc.h"

#include "platform/text/Text.h"
#include "records/AppConstants.h"
#include "records/RecordRegistry.h"
#include "records/VersionRefused.h"

CMaterialDoc::CMaterialDoc(platform::LoadedVersions& versions)
    : CDocument(records::recordRegistry(), versions) {}

void CMaterialDoc::Serialize(platform::CArchive& ar) {
    if (ar.IsStoring() && !ar.writesAsLoaded())
        m_nVersion = records::kMaterialVersion;
    ar.Io(m_nVersion);
    ar.Io(m_nNextMaterialNo);
    // This has to be set before the map is read, because CMaterialObject::Serialize chooses its
    // fields by it.
    if (ar.IsLoading())
        ar.versions().material = m_nVersion;
    if (ar.Above(m_nVersion, 6))
        ar.Io(m_nNextCustMaterialNo);
    // A newer file is refused before any material is read; the current version itself passes.
    if (ar.IsLoading() && m_nVersion > records::kMaterialVersion)
        throw VersionRefused(platform::Format("Material Version %d Incompatible!!!", m_nVersion), m_nVersion);
    m_oMaterialMap.Serialize(ar);
}
