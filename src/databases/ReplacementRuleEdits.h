#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMatRuleObject;
class CSystemDoc;

// The edits of the replacement rule database. They change the system
// document at once: the rule dialog has no OK, whatever was done stays.
namespace databases {

// One alternative of a replacement rule, as its row in the dialog shows it.
struct ReplacementAlternative {
    std::string code;
    std::int32_t thickness = 0;
    std::string description;
    std::string picture;
    std::string category;
    std::int32_t adjustment = 0;
};

// The rule's alternatives (its materials in length), in key order.
std::vector<ReplacementAlternative> ReplacementAlternatives(const CMatRuleObject& rule);

// A new rule for `name` (not checked) that is not yet in force, with the
// alternatives numbered from 1, stored under the next key; the counter is
// written at once. Nothing without an alternative. Returns the key, empty
// when nothing was stored.
std::string AddReplacementRule(CSystemDoc& doc, const std::string& name,
                               const std::vector<ReplacementAlternative>& alternatives);

enum class ReplacementUpdate {
    // No rule under that key (none selected, or removed since).
    NoRule,
    // The alternatives were empty: the rule lost its alternatives, nothing else.
    AlternativesDeleted,
    // The rule took the name and the alternatives.
    Updated,
};
ReplacementUpdate UpdateReplacementRule(CSystemDoc& doc, const std::string& key, const std::string& name,
                                        const std::vector<ReplacementAlternative>& alternatives);

// False when no rule has the key.
bool RemoveReplacementRule(CSystemDoc& doc, const std::string& key);

// Puts the rule in force or out of it: 0 becomes 1, any other value 0.
bool FlipReplacementAvailable(CSystemDoc& doc, const std::string& key);

} // namespace databases
