#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/RuleCategories.h"
#include "databases/RuleNumbering.h"

class CLenAdjRuleCatgObject;
class CLenAdjRuleObject;
class CSystemDoc;

// The editing of the length rules and the length-adjustment rules, apart
// from their windows.
namespace databases {

// The member types a length rule is for, in the order the editor offers them.
inline constexpr const char* kMemberTypes[] = {"OUTER", "TRANSOME",       "MULLION",
                                               "VENT",  "REBATE CHANGER", "CILL"};
// The overall dimension a length-adjustment rule follows.
inline constexpr const char* kLengthTypes[] = {"OUTER WIDTH", "OUTER HEIGHT"};

// Length rules are rules of the vent kind on the width with no weight or
// other-dimension limit: what the editor's fields give.
RuleFields LengthRuleFields(const std::string& type, std::int32_t min, std::int32_t max);

// A new length-rule category under the map's next key.
std::string StoreNewLengthCategory(CSystemDoc& systems, std::unique_ptr<CRuleCategoryObject> category);
// "Copy": named "Copy_" + the name, rules and numbering as they were.
std::string CopyLengthCategoryAsNew(CSystemDoc& systems, const std::string& key);

std::unique_ptr<CLenAdjRuleObject> CopyLenAdjRule(const CLenAdjRuleObject& rule);
std::unique_ptr<CLenAdjRuleCatgObject> CopyLenAdjCategory(const CLenAdjRuleCatgObject& category);
std::string StoreNewLenAdjCategory(CSystemDoc& systems, std::unique_ptr<CLenAdjRuleCatgObject> category);
// "Copy" under the name the user gave.
std::string CopyLenAdjCategoryAsNew(CSystemDoc& systems, const std::string& key, const std::string& name);

// "&Add": nothing, and nullopt, without rows; otherwise a rule under the
// category's next rule number, the number kept in step at once.
std::optional<std::string> AddLenAdjRule(CLenAdjRuleCatgObject& category, const std::string& type,
                                         double factor, const std::vector<LengthMaterialRow>& rows);
// "&Update": type, factor and every line rewritten (renumbered from 1).
bool UpdateLenAdjRule(CLenAdjRuleCatgObject& category, const std::string& key, const std::string& type,
                      double factor, const std::vector<LengthMaterialRow>& rows);

} // namespace databases
