#pragma once

#include <cstdint>

#include "designer/model/DrawingScale.h"

class CT9Object;

namespace designer {

// Moving a mullion (transom) to a new position in mm from the window's left
// (top) edge: the member's pixel line, the ends of the transoms (mullions)
// that meet it, the edges and nominal sizes of the panes beside it and, for
// "FHLM" ("FWLT"), the outer pieces that end at it follow by the same delta.
// Vents lose their dummy members. The member records, side links and sizes
// are the caller's next steps. False when no member has that number or the
// design has nothing to draw.
bool moveMullionSection(CT9Object& design, std::int32_t number, std::int32_t position, EffectiveSize size);
bool moveTransomSection(CT9Object& design, std::int32_t number, std::int32_t position, EffectiveSize size);

} // namespace designer
