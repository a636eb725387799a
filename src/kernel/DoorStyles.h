#pragma once

#include <cstdint>
#include <string>

namespace kernel {

// Names of the door styles of doors set into window designs.
class DoorStyles {
public:
    // "SD OIRH" for 0 and 1 up to "DDM OOLH" for 16; empty for any other.
    static std::string GetDoorStyle(std::int16_t style);
};

} // namespace kernel
