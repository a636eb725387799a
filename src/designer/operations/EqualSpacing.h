#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace designer {

class DesignSession;

// New centre positions for `count` members spread evenly across `extent` mm
// between two outer members `edgeThk` thick. The millimetres that do not
// divide evenly are handed out one at a time, each shifting every member
// after it, so neighbouring sight sizes differ by at most 1 mm. One member
// goes to the middle; none gives none.
std::vector<std::int32_t> equalPositions(std::size_t count, std::int32_t extent, std::int32_t edgeThk,
                                         double memberThk);

// The one transom of a section placed a third of the way down the sight
// height.
std::int32_t oneThirdTransomPosition(std::int32_t heightNoCill, std::int32_t outerThk, double transomThk);

// "= Mullion's" and "= Transome": every section at the k-th distinct
// position moves to the k-th equal position. False when there is nothing to
// move.
bool equaliseMullions(DesignSession& session);
bool equaliseTransoms(DesignSession& session);

// "1/3 Transome": the message to show when it cannot be done, else empty.
std::string oneThirdTransom(DesignSession& session);

inline constexpr const char* kOneThirdTooManyTransoms =
    "More than one Transome in a section detected. \nPlease move Transome manually.!!";

} // namespace designer
