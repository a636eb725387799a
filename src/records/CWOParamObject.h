#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/archive/CArchive.h"

// The work-order flags the system file holds by value. Nothing sets or reads
// them; they are kept so the file round-trips.
class CWOParamObject : public platform::CObject {
    BRELM_RECORD(CWOParamObject)
public:
    static constexpr std::size_t kFlagCount = 17;

    CWOParamObject() { m_byFlags.fill(1); }
    CWOParamObject(const CWOParamObject&) = delete;
    CWOParamObject& operator=(const CWOParamObject&) = delete;

    std::array<std::uint8_t, kFlagCount> m_byFlags;
};
