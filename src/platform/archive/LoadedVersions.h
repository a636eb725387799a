#pragma once

#include <cstdint>

namespace platform {

// The versions of the material, system and order files read last. Nested
// records read their later fields against these, whichever file holds them.
// Owned by the document set and reached through the archive.
struct LoadedVersions {
    std::int32_t system = 0;
    std::int32_t material = 0;
    std::int32_t order = 0;
};

} // namespace platform
