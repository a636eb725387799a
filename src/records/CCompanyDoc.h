#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/RecordMap.h"
#include "platform/document/CDocument.h"
#include "records/CCustomerObject.h"

// Company details, general notes, the switch-order folder and the customers.
class CCompanyDoc : public platform::CDocument {
public:
    explicit CCompanyDoc(platform::LoadedVersions& versions);
    void Serialize(platform::CArchive& ar) override;

    std::string m_strCompanyName;
    std::string m_strTelephone;
    std::string m_strAddress;
    std::string m_strEmail;
    std::string m_strFax;
    std::string m_strGeneralNotes;
    // As stored: files from Windows hold a Windows path here.
    std::string m_strSwitchOrderFolder;
    std::int32_t m_nVersion = 0;
    std::int32_t m_nLastCustomerNo = 0;
    platform::RecordMap<CCustomerObject> m_oCustomerMap;
};
