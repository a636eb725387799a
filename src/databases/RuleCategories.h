#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/RuleNumbering.h"

class CRuleCategoryObject;
class CRuleObject;
class CSystemDoc;

// The editing of the vent and outer material rules, kept apart from the list
// and the editor so that the numbering and the copies can be relied on
// without a window.
namespace databases {

inline constexpr std::uint8_t kVentRules = 0;
inline constexpr std::uint8_t kOuterRules = 1;

// The hung types a vent rule is for, in the order the editor offers them.
inline constexpr const char* kHungTypes[] = {"LEFT HUNG", "RIGHT HUNG", "TOP HUNG", "BOTTOM HUNG"};
inline constexpr const char* kOuterType = "OUTER";

// The key a new category takes: one past the map's counter, moved on past
// any key already in use so that a file whose counter fell behind never loses
// a category. Nullopt when the numbers are used up.
std::optional<std::int32_t> NextCategoryNumber(const CSystemDoc& systems);
// Stores the category under that key and sets the counter to it; the key,
// or empty (and the category dropped) when the numbers are used up.
std::string StoreNewCategory(CSystemDoc& systems, std::unique_ptr<CRuleCategoryObject> category);

// Field by field, with every rule and material line under its own key and
// the counters as they were.
std::unique_ptr<CRuleObject> CopyRule(const CRuleObject& rule);
std::unique_ptr<CRuleCategoryObject> CopyRuleCategory(const CRuleCategoryObject& category);
// "Copy" of the list: a deep copy named "Copy_" + the name, stored as a new
// category. The new key, or empty when `key` names no category.
std::string CopyCategoryAsNew(CSystemDoc& systems, const std::string& key);
// The same for another map of these categories (the length rules').
std::string CopyCategoryAsNew(std::int32_t& counter, platform::RecordMap<CRuleCategoryObject>& map,
                              const std::string& key);

// What the editor's fields give a rule.
struct RuleFields {
    std::string type = kHungTypes[0];
    std::int16_t rangeDim = 0; // 0 width, 1 height
    std::int32_t rangeMin = 0;
    std::int32_t rangeMax = 0;
    double maxWeight = 0.0;
    std::int32_t otherDimLimit = 0;
};

// "&Add": a new rule under the category's last rule number + 1 (moved on
// past any key in use), the number kept in step at once so that rules added
// in an editor that is then cancelled are never overwritten. Nothing, and
// nullopt, when the maximum is below the minimum or there are no rows. An
// outer category's rules are "OUTER" rules with no weight or other-dimension
// limit, whatever the fields held.
std::optional<std::string> AddRule(CRuleCategoryObject& category, std::uint8_t kind, const RuleFields& fields,
                                   const std::vector<RuleMaterialRow>& rows);
// "&Update": the rule under `key` rewritten, its lines replaced by the rows
// renumbered from 1; no check of the range or the rows. False when there is
// no such rule.
bool UpdateRule(CRuleCategoryObject& category, const std::string& key, std::uint8_t kind,
                const RuleFields& fields, const std::vector<RuleMaterialRow>& rows);

// The message that refuses a change of the editor's kind to `wanted`, or
// nullopt when the change is allowed: a category holding rules keeps its kind.
std::optional<std::string> KindChangeRefusal(const CRuleCategoryObject& category, std::uint8_t current,
                                             std::uint8_t wanted);

} // namespace databases
