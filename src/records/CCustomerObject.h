#pragma once

#include <string>

#include "platform/archive/CArchive.h"

class CCustomerObject : public platform::CObject {
    BRELM_RECORD(CCustomerObject)
public:
    CCustomerObject() = default;
    CCustomerObject(const CCustomerObject&) = default;
    CCustomerObject& operator=(const CCustomerObject&) = default;

    std::string m_strName;
    std::string m_strAddress;
    std::string m_strTelephone;
    std::string m_strNotes;
};
