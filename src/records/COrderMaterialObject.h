#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"

// The material line of orders, designs, systems and every rule table. Its
// later fields follow the loaded system version wherever the line is stored.
class COrderMaterialObject : public platform::CObject {
    BRELM_RECORD(COrderMaterialObject)
public:
    COrderMaterialObject() = default;
    COrderMaterialObject(const COrderMaterialObject&) = default;
    COrderMaterialObject& operator=(const COrderMaterialObject&) = default;

    std::int32_t m_nThickness = 0;
    // Pieces per item in lists of materials in pieces, length in mm in lists
    // of materials in length.
    std::int32_t m_nQtyOrLength = 0;
    std::string m_strCode;
    std::string m_strDescription;
    std::string m_strPicture;
    std::string m_strCategory;
    std::string m_strUnit;   // external materials only
    double m_dPrice = 0.0;   // external materials only
    std::int32_t m_nExtFlag = 0;
    std::int32_t m_nLengthAdj = 0;
};
