#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "databases/RuleNumbering.h"

class CMatRuleCategoryObject;
class CSystemDoc;

// The editing of the folding-door style length rules, apart from their
// windows.
namespace databases {

// The cut styles a rule may be for besides the style codes; their rules add
// pieces only.
inline constexpr const char* kCutStyles[] = {"Mitre", "Square", "Mitre Top, Square Bottom"};
inline constexpr std::int32_t kMaxStyleThreshold = 10000;

// The folding-door style codes of the style table, then the cut styles.
std::vector<std::string> StyleLengthChoices();
bool IsCutStyle(const std::string& style);

struct StyleLengthFields {
    std::string style;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// What "&Add" did: the messages to show in order, whether the rows in length
// were dropped (a cut style), and the new rule's key (empty when nothing was
// added).
struct StyleLengthAdd {
    std::vector<std::string> messages;
    bool lengthsDropped = false;
    std::string key;
};
StyleLengthAdd AddStyleLengthRule(CMatRuleCategoryObject& category, const StyleLengthFields& fields,
                                  const std::vector<LengthMaterialRow>& lengths,
                                  const std::vector<RuleMaterialRow>& pieces);

enum class StyleLengthUpdate { LinesDeleted, Unchanged, Rewritten };
// "&Update" on an existing rule: with no rows at all its material lines go
// and nothing else changes; with both thresholds below 1 nothing changes;
// otherwise it takes the fields and the rows. No cut-style or duplicate
// check.
StyleLengthUpdate UpdateStyleLengthRule(CMatRuleCategoryObject& category, const std::string& key,
                                        const StyleLengthFields& fields,
                                        const std::vector<LengthMaterialRow>& lengths,
                                        const std::vector<RuleMaterialRow>& pieces);

std::string StoreNewStyleLengthCategory(CSystemDoc& systems,
                                        std::unique_ptr<CMatRuleCategoryObject> category);
std::unique_ptr<CMatRuleCategoryObject> CopyStyleLengthCategory(const CMatRuleCategoryObject& category);
// "Copy" under the name the user gave.
std::string CopyStyleLengthCategoryAsNew(CSystemDoc& systems, const std::string& key,
                                         const std::string& name);

} // namespace databases
