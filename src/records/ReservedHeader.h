#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"

// Two texts and six 16-bit values in the system and order file headers that
// the program does not interpret but writes back unchanged.
struct ReservedHeader {
    std::string m_strReserved1;
    std::string m_strReserved2;
    std::array<std::int16_t, 6> m_nReserved{};

    void Serialize(platform::CArchive& ar) {
        ar.Io(m_strReserved1);
        ar.Io(m_strReserved2);
        for (auto& v : m_nReserved)
            ar.Io(v);
    }
};
