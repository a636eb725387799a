#pragma once

#include <string>

#include "platform/archive/CArchive.h"

// A registered record class that no record holds; only a file that happens
// to contain one creates it.
class CSysTableObject : public platform::CObject {
    BRELM_RECORD(CSysTableObject)
public:
    CSysTableObject() = default;
    CSysTableObject(const CSysTableObject&) = default;
    CSysTableObject& operator=(const CSysTableObject&) = default;

    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    std::string m_strText1;
    std::string m_strText2;
};
