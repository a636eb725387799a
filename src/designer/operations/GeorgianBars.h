#pragma once

#include <string>

class CT9Object;

namespace designer {

class DesignSession;

inline constexpr const char* kGeorgianFewerThanMullions = "Error : Georgian bars less than Mullions.!!!";
inline constexpr const char* kGeorgianFewerThanTransoms = "Error : Georgian bars less than Transome's.!!!";

// Clears every georgian bar position, the window's and the panes'.
void clearGeorgianPositions(CT9Object& design);

// Clears the positions and, when the georgian is on, places the bars again:
// spread over the frame, or pane by pane along the reference pane's row and
// column, a bar that comes close to a mullion (transom) put on it. Each
// pane keeps the bars inside it as offsets from its glass edge. Returns the
// message when there are too few bars for the members crossed (the
// georgian is then turned off), else empty.
std::string computeGeorgian(DesignSession& session);

} // namespace designer
