#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/RecordMap.h"

class CMatRuleObject;
class CRuleCategoryObject;
class CRuleObject;

namespace reports {

class TakeOffSink;

// The first category of that name, in key order; null when none has it.
const CRuleCategoryObject* FindRuleCategory(const platform::RecordMap<CRuleCategoryObject>& categories,
                                            std::string_view name);

// One opening measured against a category of vent rules.
struct VentRuleQuery {
    std::string hung; // "TOP HUNG", ...; empty takes rules of any type
    double width = 0.0;
    double height = 0.0;
    double weight = 0.0; // kg
};

struct VentRuleResult {
    bool matched = false;
    bool failedOnWeight = false;
    bool failedOnWidth = false;  // a height rule's limit on the width
    bool failedOnHeight = false; // a width rule's limit on the height
    // The rules that matched, in the order they were applied.
    std::vector<const CRuleObject*> rules;
};

// Applies the category's rules to the opening: each matching rule adds its
// materials' quantities x `times` pieces; a single-select category stops at
// the first match.
VentRuleResult MatchVentRules(const CRuleCategoryObject& category, const VentRuleQuery& query,
                              std::int32_t times, TakeOffSink& sink);

// Why no rule matched: the weight, then the width, then the height limit.
std::string FailureText(const VentRuleResult& result);

// The "OUTER" rules on the frame's width (width rules) or height (height
// rules), without limits.
void MatchOuterRules(const CRuleCategoryObject& category, double width, double height, std::int32_t times,
                     TakeOffSink& sink);

// Material attachment rules: each rule whose source the item already uses
// adds its attached materials, lengths as copies of the source's cuts for
// this item and pieces in proportion to the source's count.
void ApplyMaterialRules(const platform::RecordMap<CMatRuleObject>& rules, std::int32_t times,
                        TakeOffSink& sink, bool lengthsOnly = false);

} // namespace reports
