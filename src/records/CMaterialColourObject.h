#pragma once

#include <string>

#include "platform/archive/CArchive.h"

// One colour variant of a material: the code, description and price the
// material takes in that colour.
class CMaterialColourObject : public platform::CObject {
    BRELM_RECORD(CMaterialColourObject)
public:
    CMaterialColourObject() = default;
    CMaterialColourObject(const CMaterialColourObject&) = default;
    CMaterialColourObject& operator=(const CMaterialColourObject&) = default;

    std::string m_strColour;
    std::string m_strCode;
    std::string m_strDescription;
    double m_dSellingPrice = 0.0;
};
