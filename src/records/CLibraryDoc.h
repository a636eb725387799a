#pragma once

#include <cstdint>

#include "platform/archive/RecordMap.h"
#include "platform/document/CDocument.h"
#include "records/CLibraryObject.h"

// One library of window designs; the program keeps two (customer and default).
class CLibraryDoc : public platform::CDocument {
public:
    explicit CLibraryDoc(platform::LoadedVersions& versions);
    void Serialize(platform::CArchive& ar) override;

    std::int32_t m_nLastDesignNo = 0;
    std::int32_t m_nVersion = 1;
    platform::RecordMap<CLibraryObject> m_oDesignMap;
};
