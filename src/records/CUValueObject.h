#pragma once

#include <string>

#include "platform/archive/CArchive.h"

// One U-value row of a system or design: the frame's U-value and the linear
// transmittance of one junction with one glass, with a picture of the junction.
class CUValueObject : public platform::CObject {
    BRELM_RECORD(CUValueObject)
public:
    CUValueObject() = default;
    CUValueObject(const CUValueObject&) = default;
    CUValueObject& operator=(const CUValueObject&) = default;

    double m_dUFrame = 0.0;
    double m_dULineage = 0.0;
    std::string m_strSpare;
    // The junction code, one of records::kJunctionCodes.
    std::string m_strCondition;
    // Rows made before glass blocks existed hold no glass: they are the
    // default rows.
    std::string m_strGlassCode = "Default";
    // Code and description joined by " - ".
    std::string m_strGlass;
    std::string m_strPicture;
};
