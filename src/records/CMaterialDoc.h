#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/RecordMap.h"
#include "platform/document/CDocument.h"
#include "records/CMaterialObject.h"

class CMaterialDoc : public platform::CDocument {
public:
    explicit CMaterialDoc(platform::LoadedVersions& versions);
    void Serialize(platform::CArchive& ar) override;

    std::int32_t m_nVersion = 1;
    // Both counters hold the next free number, not the last one used.
    std::int32_t m_nNextMaterialNo = 1;
    std::int32_t m_nNextCustMaterialNo = 5000;
    platform::RecordMap<CMaterialObject> m_oMaterialMap;
};
