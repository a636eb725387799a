#pragma once

#include <cstdint>

#include "platform/archive/RecordMap.h"
#include "platform/document/CDocument.h"
#include "records/CMaterialObject.h"

// The copy of the customer's own materials (numbered from 5000).
class CMaterialCustDoc : public platform::CDocument {
public:
    explicit CMaterialCustDoc(platform::LoadedVersions& versions);
    void Serialize(platform::CArchive& ar) override;

    std::int32_t m_nNextCustMaterialNo = 5000;
    platform::RecordMap<CMaterialObject> m_oMaterialMap;
};
