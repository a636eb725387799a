#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive/RecordMap.h"
#include "platform/document/CDocument.h"
#include "records/COrderObject.h"
#include "records/ReservedHeader.h"

class COrderDoc : public platform::CDocument {
public:
    explicit COrderDoc(platform::LoadedVersions& versions);
    void Serialize(platform::CArchive& ar) override;

    // Empties the merge list of the merged quotation.
    void InitMergeOrdersList();

    platform::RecordMap<COrderObject> m_oOrderMap;
    std::int32_t m_nLastOrderNo = 0;
    std::int32_t m_nVersion = 1;
    // Key of the order being worked on; not stored.
    std::string m_strCurrentOrderNo;
    ReservedHeader m_oReserved;
    // Log-on id of the user holding the file; empty when nobody does.
    std::string m_strLogOnHolder;
    std::array<std::string, 100> m_strMergeList;
    std::int32_t m_nMergeCount = 0;
    std::string m_strPriceUpdateStamp;
    std::string m_strProgramUpdateStamp;
    std::string m_strSkipPriceUpdateStamp;
    std::string m_strSkipProgramUpdateStamp;
};
