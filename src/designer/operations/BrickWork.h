#pragma once

#include <cstddef>
#include <cstdint>

#include "designer/operations/PaneOperations.h"

class CT9Object;

namespace designer {

class DesignSession;

inline constexpr const char* kBrickWorkNotPossible = "Brick work not possible";
inline constexpr const char* kBrickWorkFromLeft = "Brick work Possible from Left";
inline constexpr const char* kBrickWorkFromRight = "Brick work Possible from Right";

// Brick work needs a fixed pane on the bottom outer of an "FHLM" design.
// What "Brick Work" does on pane `pane`.
enum class BrickWorkAction { NotPossible, AskWidth, TurnOff };
BrickWorkAction brickWorkAction(const CT9Object& design, std::size_t pane);

// Brick work on: a pane with one outer side must come out at the requested
// width (else the message says by how much to move the mullion); a pane
// between mullions only beside brick work at the same height. The bottom
// piece goes, the outer side (or the mullion shared with the brick work
// beside) is shortened, the member above carries the outer frame's
// materials, and the panes across the other mullion show their widths to
// the brick work's edge. An information message may come with success.
OperationResult brickWorkOn(DesignSession& session, std::size_t pane, std::int32_t requestedWidth);
// Brick work off: the pieces get their lengths and materials back.
OperationResult brickWorkOff(DesignSession& session, std::size_t pane);

} // namespace designer
