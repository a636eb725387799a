#pragma once

#include <string>

#include "platform/archive/CArchive.h"

// An entry of the notes list: a rule name and the note it stands for.
class CNotesObject : public platform::CObject {
    BRELM_RECORD(CNotesObject)
public:
    CNotesObject() = default;
    CNotesObject(const CNotesObject& other);
    CNotesObject& operator=(const CNotesObject&) = delete;

    std::string m_strNotesRule;
    std::string m_strNotesDesc;
};
