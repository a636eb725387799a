#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/archive/CArchive.h"

// The cutting-order flags the system file holds by value. Nothing sets or
// reads them; they are kept so the file round-trips.
class CCOParamObject : public platform::CObject {
    BRELM_RECORD(CCOParamObject)
public:
    static constexpr std::size_t kFlagCount = 11;

    CCOParamObject() { m_byFlags.fill(1); }
    CCOParamObject(const CCOParamObject&) = delete;
    CCOParamObject& operator=(const CCOParamObject&) = delete;

    std::array<std::uint8_t, kFlagCount> m_byFlags;
};
