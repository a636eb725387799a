/*
 * Turns a door style number into its display name by indexing a fixed table, with an empty string
 * for numbers outside it.
 */
#include "kernel/DoorStyles.h"

#include <iterator>
#include <string_view>

namespace kernel {

std::string DoorStyles::GetDoorStyle(std::int16_t style) {
    // 0 and 1 both name the first style.
    static constexpr std::string_view kNames[] = {
        "SD OIRH",  "SD OIRH",  "SD OILH",  "SD OORH",  "SD OOLH",  "SDM OIRH",
        "SDM OILH", "SDM OORH", "SDM OOLH", "DD OIRH",  "DD OILH",  "DD OORH",
        "DD OOLH",  "DDM OIRH", "DDM OILH", "DDM OORH", "DDM OOLH",
    };
    // Extending the table also widens the accepted range, since the bound is its size.
    if (style < 0 || static_cast<std::size_t>(style) >= std::size(kNames))
        return {};
    return std::string(kNames[static_cast<std::size_t>(style)]);
}

} // namespace kernel
