#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "designer/operations/PaneOperations.h"

class CSystemObject;
class CT9Object;

namespace designer {

inline constexpr const char* kTrickleVentQuestion = "Trickle Vent";
inline constexpr const char* kNumberOfVentsPrompt = "Number of Vents";

// Answer options are separated by commas and line feeds, each trimmed; empty
// ones are no options.
std::vector<std::string> splitAnswerOptions(const std::string& text);

// Frame trickle vents are counted in the first pane.
bool hasFrameTrickleVents(const CT9Object& design);
// Takes them off, lowering the "Trickle Vent" answer by their count.
OperationResult removeFrameTrickleVents(CT9Object& design);
// Adds `text`'s leading number of them (none for an empty text or a count
// below 1): the answer's quantity grows, it becomes required and an answer
// "Not Required" takes the system's default answer.
OperationResult addFrameTrickleVents(CT9Object& design, const CSystemObject* system, const std::string& text);

// "Vent Trickle Vent" and "Restrictor" on vent `pane`: on when off, off
// when on, their answers following.
OperationResult toggleVentTrickleVent(CT9Object& design, const CSystemObject* system, std::size_t pane);
OperationResult toggleRestrictor(CT9Object& design, const CSystemObject* system, std::size_t pane);

} // namespace designer
