#pragma once

#include <array>
#include <string>

class CSystemDoc;

namespace platform {
class StringMap;
}

// Which product systems name a vent or outer rule category in the answers of
// their vent and outer questions (the door's in its door-length rule
// questions). Folding doors have no such questions.
namespace databases {

enum RuleUseKind : int { kUseShopfront, kUseDoor, kUseSlider, kUseVerticalSlider, kUsePatio, kRuleUseKinds };

// Whether one answer of `answers`, split at "," and line ends and trimmed of
// blanks, is exactly `name`.
bool AnswersNameCategory(const platform::StringMap& answers, const std::string& name);

// Per kind, the names of the systems naming the category, in map order,
// joined with ","; empty where none does.
std::array<std::string, kRuleUseKinds> SystemsNamingCategory(const CSystemDoc& systems,
                                                             const std::string& name);

// "Usage Check": "System : " and each shopfront system naming the category
// followed by ","; empty when none does.
std::string ShopfrontUsageText(const CSystemDoc& systems, const std::string& name);

} // namespace databases
