/*
 * Adds, updates and copies folding-door style length rules in the records, and returns outcomes
 * and messages instead of showing them. Add and update both fill a rule through writeStyleRule,
 * which passes the rows on to the writers of RuleNumbering. New rules take their keys from the
 * category's counter and new categories from the document's, both through storeUnderNextKey.
 */
#include "databases/StyleLengthRules.h"

#include <algorithm>

#include "kernel/FoldingDoorStyles.h"
#include "records/CMatRuleCategoryObject.h"
#include "records/CSystemDoc.h"

namespace databases {

namespace {

// Replaces everything the editor holds for the rule, both line lists and their counters included.
// The rule's key is not touched, so an update keeps it.
void writeStyleRule(CMatRuleObject& rule, const StyleLengthFields& fields,
                    const std::vector<LengthMaterialRow>& lengths,
                    const std::vector<RuleMaterialRow>& pieces) {
    rule.m_strName = fields.style;
    rule.m_nWidth = fields.width;
    rule.m_nHeight = fields.height;
    writeLengthLines(rule.m_oInLenList, rule.m_nLastInLenNo, lengths);
    writePieceLines(rule.m_oInPcList, rule.m_nLastInPcNo, pieces);
}

bool belowThresholds(const StyleLengthFields& fields) {
    // One threshold is enough: width 0 with height 500 passes, while 0 and 0 does not.
    return fields.width < 1 && fields.height < 1;
}

} // namespace

std::vector<std::string> StyleLengthChoices() {
    std::vector<std::string> choices;
    for (const kernel::StyleRow& row : kernel::FoldingDoorStyles::GetFDStylesArray())
        choices.push_back(row[0]);
    choices.insert(choices.end(), std::begin(kCutStyles), std::end(kCutStyles));
    return choices;
}

bool IsCutStyle(const std::string& style) {
    // Compares the whole text, as "Mitre Top, Square Bottom" is a single style despite its comma.
    return std::find(std::begin(kCutStyles), std::end(kCutStyles), style) != std::end(kCutStyles);
}

StyleLengthAdd AddStyleLengthRule(CMatRuleCategoryObject& category, const StyleLengthFields& fields,
                                  const std::vector<LengthMaterialRow>& lengths,
                                  const std::vector<RuleMaterialRow>& pieces) {
    StyleLengthAdd result;
    // Returns with no message and an empty key, so a caller sees that nothing was added but not
    // why.
    if ((lengths.empty() && pieces.empty()) || belowThresholds(fields))
        return result;
    // The caller's rows are const, so the lengths are dropped from a copy; lengthsDropped tells
    // the caller about it.
    std::vector<LengthMaterialRow> kept = lengths;
    if (IsCutStyle(fields.style)) {
        if (!kept.empty()) {
            result.messages.emplace_back("Only Pieces will be added for cut style.!! \nIgnoring Lengths.!!");
            result.lengthsDropped = true;
            kept.clear();
        }
        // Checked after the lengths are dropped, so "Mitre" with two lengths and no pieces
        // collects both messages and adds nothing.
        if (pieces.empty()) {
            result.messages.emplace_back("Only Pieces allowed for cut style.!!");
            return result;
        }
    }
    // A style may occur once per category. The check comes before storing, so a refused duplicate
    // does not use up a number. For a cut style, lengthsDropped can already be true at this point
    // although no rule is added.
    for (const auto& e : category.m_oRuleList)
        if (e.value->m_strName == fields.style) {
            result.messages.emplace_back("Style already present, Use Update Button.!!");
            return result;
        }
    auto rule = std::make_unique<CMatRuleObject>();
    writeStyleRule(*rule, fields, kept, pieces);
    result.key = storeUnderNextKey(category.m_nLastRuleNo, category.m_oRuleList, std::move(rule));
    return result;
}

StyleLengthUpdate UpdateStyleLengthRule(CMatRuleCategoryObject& category, const std::string& key,
                                        const StyleLengthFields& fields,
                                        const std::vector<LengthMaterialRow>& lengths,
                                        const std::vector<RuleMaterialRow>& pieces) {
    CMatRuleObject* rule = category.m_oRuleList.Lookup(key);
    if (!rule)
        return StyleLengthUpdate::Unchanged;
    // Comes before the threshold check, so the lines can be deleted even with both thresholds at
    // 0. The line counters keep their values, which does no harm because writeStyleRule restarts
    // them.
    if (lengths.empty() && pieces.empty()) {
        rule->m_oInLenList.RemoveAll();
        rule->m_oInPcList.RemoveAll();
        return StyleLengthUpdate::LinesDeleted;
    }
    if (belowThresholds(fields))
        return StyleLengthUpdate::Unchanged;
    writeStyleRule(*rule, fields, lengths, pieces);
    return StyleLengthUpdate::Rewritten;
}

// Takes over the category. When no number is left it is destroyed and the key returned is empty.
std::string StoreNewStyleLengthCategory(CSystemDoc& systems,
                                        std::unique_ptr<CMatRuleCategoryObject> category) {
    return storeUnderNextKey(systems.m_nStyleLenRuleCatCounter, systems.m_oStyleLenRuleCatMap,
                             std::move(category));
}

std::unique_ptr<CMatRuleCategoryObject> CopyStyleLengthCategory(const CMatRuleCategoryObject& category) {
    auto copy = std::make_unique<CMatRuleCategoryObject>();
    copy->m_strName = category.m_strName;
    copy->m_strNotes = category.m_strNotes;
    copy->m_strSpare = category.m_strSpare;
    // The counter goes along with the rules, which keep their keys. With rules "1" and "3" and the
    // counter at 3, the next rule added to the copy becomes "4".
    copy->m_nLastRuleNo = category.m_nLastRuleNo;
    copy->m_oRuleList.copyFrom(category.m_oRuleList);
    return copy;
}

std::string CopyStyleLengthCategoryAsNew(CSystemDoc& systems, const std::string& key,
                                         const std::string& name) {
    // The copy is complete and renamed before it enters the map, and the source category stays as
    // it was.
    return copyCategoryUnderNextKey(
        systems.m_nStyleLenRuleCatCounter, systems.m_oStyleLenRuleCatMap, key, name,
        [](const CMatRuleCategoryObject& c) { return CopyStyleLengthCategory(c); });
}

} // namespace databases
