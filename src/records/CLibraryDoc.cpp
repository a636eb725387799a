/*
 * Streams a library of designs: the last design number, the version, then the designs.
 */
#include "records/CLibraryDoc.h"

#include "records/AppConstants.h"
#include "records/RecordRegistry.h"

CLibraryDoc::CLibraryDoc(platform::LoadedVersions& versions) : CDocument(records::recordRegistry(), versions) {}

void CLibraryDoc::Serialize(platform::CArchive& ar) {
    // Saving as loaded leaves the number the file came with.
    if (ar.IsStoring() && !ar.writesAsLoaded())
        m_nVersion = records::kLibraryVersion;
    ar.Io(m_nLastDesignNo);
    ar.Io(m_nVersion);
    m_oDesignMap.Serialize(ar);
}
