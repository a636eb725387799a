#pragma once

#include <string>

#include "records/CT9Object.h"

// A window design kept in a library, with its picture name ("LIB" and the
// design code) and description.
class CLibraryObject : public platform::CObject {
    BRELM_RECORD(CLibraryObject)
public:
    CLibraryObject() = default;
    CLibraryObject(const CLibraryObject&) = delete;
    CLibraryObject& operator=(const CLibraryObject&) = delete;

    // Held by value: written with its own fields and version, without a tag.
    CT9Object m_oDesign;
    std::string m_strPicture;
    std::string m_strDescription;
};
