/*
 * Creates, copies and changes rule categories and the rules inside them. New records at both
 * levels are stored through storeUnderNextKey, which works on a counter and map pair, so the same
 * steps serve categories in the document and rules in a category. AddRule and UpdateRule both fill
 * a rule through writeRule, which keeps the fields in line with the category's kind.
 */
#include "databases/RuleCategories.h"

#include "platform/text/Text.h"
#include "records/CSystemDoc.h"

namespace databases {

namespace {

// For outer rules the type, weight and other-dimension limit in `fields` are ignored: type "LEFT
// HUNG" with weight 80 is stored as "OUTER" with 0. The range is taken over for either kind. The
// caller passes the kind, which is not read from the category here.
void writeRule(CRuleObject& rule, std::uint8_t kind, const RuleFields& fields,
               const std::vector<RuleMaterialRow>& rows) {
    const bool outer = kind == kOuterRules;
    rule.m_strType = outer ? std::string(kOuterType) : fields.type;
    rule.m_nRangeDim = fields.rangeDim;
    rule.m_nRangeMin = fields.rangeMin;
    rule.m_nRangeMax = fields.rangeMax;
    rule.m_dMaxWeight = outer ? 0.0 : fields.maxWeight;
    rule.m_nOtherDimLimit = outer ? 0 : fields.otherDimLimit;
    writePieceLines(rule.m_oMatList, rule.m_nLastMatNo, rows);
}

} // namespace

std::optional<std::int32_t> NextCategoryNumber(const CSystemDoc& systems) {
    return nextFreeNumber(systems.m_nRuleCatCounter, systems.m_oRuleCatMap);
}

std::string StoreNewCategory(CSystemDoc& systems, std::unique_ptr<CRuleCategoryObject> category) {
    return storeUnderNextKey(systems.m_nRuleCatCounter, systems.m_oRuleCatMap, std::move(category));
}

// Each field is copied by hand, so a field added to CRuleObject must be added here as well or
// copies will lose it.
std::unique_ptr<CRuleObject> CopyRule(const CRuleObject& rule) {
    auto copy = std::make_unique<CRuleObject>();
    copy->m_nRangeDim = rule.m_nRangeDim;
    copy->m_nRangeMin = rule.m_nRangeMin;
    copy->m_nRangeMax = rule.m_nRangeMax;
    copy->m_nLastMatNo = rule.m_nLastMatNo;
    copy->m_strType = rule.m_strType;
    copy->m_dMaxWeight = rule.m_dMaxWeight;
    copy->m_nOtherDimLimit = rule.m_nOtherDimLimit;
    copy->m_oMatList.copyFrom(rule.m_oMatList);
    return copy;
}

std::unique_ptr<CRuleCategoryObject> CopyRuleCategory(const CRuleCategoryObject& category) {
    auto copy = std::make_unique<CRuleCategoryObject>();
    copy->m_strName = category.m_strName;
    copy->m_strNotes = category.m_strNotes;
    copy->m_nLastRuleNo = category.m_nLastRuleNo;
    copy->m_byKind = category.m_byKind;
    copy->m_bySingleSelect = category.m_bySingleSelect;
    // A rule holds a material map of its own, so CopyRule is handed in to duplicate each one. The
    // copy then shares no rule with the source, and editing one leaves the other alone.
    copy->m_oRuleList.copyFrom(category.m_oRuleList, [](const CRuleObject& r) { return CopyRule(r); });
    return copy;
}

std::string CopyCategoryAsNew(CSystemDoc& systems, const std::string& key) {
    return CopyCategoryAsNew(systems.m_nRuleCatCounter, systems.m_oRuleCatMap, key);
}

// The counter comes by reference because storing the copy moves it on. It must be the counter that
// belongs to `map`, or the numbering of the two drifts apart.
std::string CopyCategoryAsNew(std::int32_t& counter, platform::RecordMap<CRuleCategoryObject>& map,
                              const std::string& key) {
    const CRuleCategoryObject* source = map.Lookup(key);
    if (!source)
        return {};
    return copyCategoryUnderNextKey(counter, map, key, "Copy_" + source->m_strName,
                                    [](const CRuleCategoryObject& c) { return CopyRuleCategory(c); });
}

std::optional<std::string> AddRule(CRuleCategoryObject& category, std::uint8_t kind, const RuleFields& fields,
                                   const std::vector<RuleMaterialRow>& rows) {
    // A range of a single value passes, such as 500 to 500, while 500 to 400 is refused. This is
    // checked before a number is taken, so a refused rule leaves the category as it was.
    if (fields.rangeMax < fields.rangeMin || rows.empty())
        return std::nullopt;
    auto rule = std::make_unique<CRuleObject>();
    writeRule(*rule, kind, fields, rows);
    std::string key = storeUnderNextKey(category.m_nLastRuleNo, category.m_oRuleList, std::move(rule));
    // An empty key means that no number was left and the rule was not stored.
    if (key.empty())
        return std::nullopt;
    return key;
}

bool UpdateRule(CRuleCategoryObject& category, const std::string& key, std::uint8_t kind,
                const RuleFields& fields, const std::vector<RuleMaterialRow>& rows) {
    CRuleObject* rule = category.m_oRuleList.Lookup(key);
    if (!rule)
        return false;
    // Rewrites the stored object in place, so the rule keeps its key and m_nLastRuleNo does not
    // move.
    writeRule(*rule, kind, fields, rows);
    return true;
}

std::optional<std::string> KindChangeRefusal(const CRuleCategoryObject& category, std::uint8_t current,
                                             std::uint8_t wanted) {
    if (category.m_oRuleList.empty())
        return std::nullopt;
    // Only a real switch between the two kinds is refused. Choosing the current kind again falls
    // through to nullopt, even when the category holds rules.
    if (wanted == kVentRules && current == kOuterRules)
        return "Delete the Outer Rules first.!!!";
    if (wanted == kOuterRules && current == kVentRules)
        return "Delete the Vent Rules first.!!!";
    return std::nullopt;
}

} // namespace databases
