#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "designer/model/DrawingScale.h"
#include "designer/model/SystemValues.h"
#include "platform/archive/RecordMap.h"

class CRuleCategoryObject;
class CT9Object;

namespace designer {

// The "CheckWindow" result: the vents' opening types must all be of one
// casement family (0-3, 4-5, 6 and above); then the text of every member
// piece with its junction code and the pane counts.
struct WindowCheckResult {
    bool correct = false;
    std::string text; // empty when not correct
};
WindowCheckResult windowCheck(const CT9Object& design, const SystemValues& values, EffectiveSize size);
// The piece text alone, whatever the opening types.
std::string pieceText(const CT9Object& design, const SystemValues& values, EffectiveSize size);

// The hung text a vent rule matches for an opening type.
std::string_view ventRuleHungText(std::int32_t openingType);

// One vent that no vent rule of its question's category allows.
struct VentRuleFailure {
    std::string question;
    std::size_t pane; // frozen-pane index of the vent
    std::string message;
};
// The vent rule check over the design's vent answers in map order; a
// category that does not exist ends the check. `glassWeight` is the default
// vent glass's weight per square metre.
std::vector<VentRuleFailure> ventRuleFailures(const CT9Object& design, const SystemValues& values,
                                              const platform::RecordMap<CRuleCategoryObject>& categories,
                                              double glassWeight);

} // namespace designer
