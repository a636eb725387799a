/*
 * Edits the replacement rules held in the system document and converts their alternatives to and
 * from plain structs. Adding and updating both go through setAlternatives, which replaces a rule's
 * whole list, and a new rule gets its key from nextRuleNumber. Rules are addressed by their map
 * key, the decimal text of their number.
 */
#include "databases/ReplacementRuleEdits.h"

#include <limits>
#include <memory>

#include "platform/text/Text.h"
#include "records/CMatRuleObject.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"

namespace databases {

namespace {

// Rebuilds the list from nothing, so keys always run from "1" in the order given and
// m_nLastInLenNo ends as the number of alternatives. Fields of COrderMaterialObject not set here
// keep their defaults.
void setAlternatives(CMatRuleObject& rule, const std::vector<ReplacementAlternative>& alternatives) {
    rule.m_oInLenList.RemoveAll();
    rule.m_nLastInLenNo = 0;
    for (const ReplacementAlternative& a : alternatives) {
        auto line = std::make_unique<COrderMaterialObject>();
        line->m_strCode = a.code;
        line->m_nThickness = a.thickness;
        line->m_strDescription = a.description;
        line->m_strPicture = a.picture;
        line->m_strCategory = a.category;
        line->m_nLengthAdj = a.adjustment;
        ++rule.m_nLastInLenNo;
        rule.m_oInLenList.SetAt(platform::Format("%d", rule.m_nLastInLenNo), std::move(line));
    }
}

// The counter plus one, moved on past a key already in use, so that a file
// whose counter fell behind its keys never loses a rule to a new one.
std::int32_t nextRuleNumber(const CSystemDoc& doc) {
    // Widened to 64 bits so that adding one to the largest 32-bit counter cannot overflow. With
    // the counter at 3 and keys 1 to 4 in use, 4 is tried and passed over and 5 is returned.
    std::int64_t next = static_cast<std::int64_t>(doc.m_nReplaceRuleCounter) + 1;
    if (next < 1)
        next = 1;
    for (; next <= std::numeric_limits<std::int32_t>::max(); ++next)
        if (!doc.m_oReplaceRuleMap.contains(platform::Format("%ld", static_cast<long>(next))))
            return static_cast<std::int32_t>(next);
    // Zero can stand for "none left" because the search starts at 1 or above.
    return 0;
}

} // namespace

std::vector<ReplacementAlternative> ReplacementAlternatives(const CMatRuleObject& rule) {
    std::vector<ReplacementAlternative> alternatives;
    records::forEachInKeyOrder(rule.m_oInLenList, [&](const std::string&, const COrderMaterialObject& m) {
        alternatives.push_back(ReplacementAlternative{m.m_strCode, m.m_nThickness, m.m_strDescription,
                                                      m.m_strPicture, m.m_strCategory, m.m_nLengthAdj});
    });
    return alternatives;
}

std::string AddReplacementRule(CSystemDoc& doc, const std::string& name,
                               const std::vector<ReplacementAlternative>& alternatives) {
    if (alternatives.empty())
        return {};
    // The number is settled before anything is built or stored, so a failure leaves the document
    // untouched.
    const std::int32_t number = nextRuleNumber(doc);
    if (number == 0)
        return {};
    auto rule = std::make_unique<CMatRuleObject>();
    rule->m_strName = name;
    rule->m_nAvailable = 0;
    setAlternatives(*rule, alternatives);
    std::string key = platform::Format("%ld", static_cast<long>(number));
    doc.m_oReplaceRuleMap.SetAt(key, std::move(rule));
    doc.m_nReplaceRuleCounter = number;
    return key;
}

ReplacementUpdate UpdateReplacementRule(CSystemDoc& doc, const std::string& key, const std::string& name,
                                        const std::vector<ReplacementAlternative>& alternatives) {
    CMatRuleObject* rule = key.empty() ? nullptr : doc.m_oReplaceRuleMap.Lookup(key);
    if (rule == nullptr)
        return ReplacementUpdate::NoRule;
    if (alternatives.empty()) {
        // The name, the availability and the rule itself stay. m_nLastInLenNo is left too, but
        // setAlternatives starts it again from zero when the rule next gets alternatives.
        rule->m_oInLenList.RemoveAll();
        return ReplacementUpdate::AlternativesDeleted;
    }
    rule->m_strName = name;
    setAlternatives(*rule, alternatives);
    return ReplacementUpdate::Updated;
}

// The counter is not turned back, so removing rule 5 while the counter is 5 makes the next new
// rule 6.
bool RemoveReplacementRule(CSystemDoc& doc, const std::string& key) {
    return doc.m_oReplaceRuleMap.RemoveKey(key);
}

bool FlipReplacementAvailable(CSystemDoc& doc, const std::string& key) {
    CMatRuleObject* rule = doc.m_oReplaceRuleMap.Lookup(key);
    if (rule == nullptr)
        return false;
    rule->m_nAvailable = rule->m_nAvailable == 0 ? 1 : 0;
    return true;
}

} // namespace databases
