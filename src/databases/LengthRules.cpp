/*
 * Stores and copies the length rule categories and the length-adjustment categories, and adds or
 * updates single adjustment rules. The two kinds live in separate maps of the system document,
 * each with its own counter, and a counter must always go with its own map. Adjustment records are
 * copied field by field through functions of this namespace, with a category copy calling the rule
 * copy for each rule.
 */
#include "databases/LengthRules.h"

#include "records/CLenAdjRuleCatgObject.h"
#include "records/CSystemDoc.h"

namespace databases {

namespace {

// Shared by add and update, so both write the same fields. The material counter is passed with the
// list because the lines are numbered afresh.
void writeLenAdjRule(CLenAdjRuleObject& rule, const std::string& type, double factor,
                     const std::vector<LengthMaterialRow>& rows) {
    rule.m_strDimension = type;
    rule.m_dFactor = factor;
    writeLengthLines(rule.m_oMatList, rule.m_nLastMatNo, rows);
}

} // namespace

// Sets three fields only; the others keep the defaults of RuleFields.
RuleFields LengthRuleFields(const std::string& type, std::int32_t min, std::int32_t max) {
    RuleFields fields;
    fields.type = type;
    fields.rangeMin = min;
    fields.rangeMax = max;
    return fields;
}

// The record type is the one the vent and outer categories use too; the counter and map given here
// are what make it a length category.
std::string StoreNewLengthCategory(CSystemDoc& systems, std::unique_ptr<CRuleCategoryObject> category) {
    return storeUnderNextKey(systems.m_nLenRuleCatCounter, systems.m_oLenRuleCatMap, std::move(category));
}

std::string CopyLengthCategoryAsNew(CSystemDoc& systems, const std::string& key) {
    return CopyCategoryAsNew(systems.m_nLenRuleCatCounter, systems.m_oLenRuleCatMap, key);
}

// A field added to the rule record must be added here as well, or copies will lose it. The last
// number goes along with the lines so that the two still agree.
std::unique_ptr<CLenAdjRuleObject> CopyLenAdjRule(const CLenAdjRuleObject& rule) {
    auto copy = std::make_unique<CLenAdjRuleObject>();
    copy->m_strDimension = rule.m_strDimension;
    copy->m_dFactor = rule.m_dFactor;
    copy->m_nLastMatNo = rule.m_nLastMatNo;
    copy->m_oMatList.copyFrom(rule.m_oMatList);
    return copy;
}

// The rule list is copied with a function that makes a new rule for each entry, so editing the
// copy leaves the source's rules alone. Rules keep their keys, which is why m_nLastRuleNo is
// copied too.
std::unique_ptr<CLenAdjRuleCatgObject> CopyLenAdjCategory(const CLenAdjRuleCatgObject& category) {
    auto copy = std::make_unique<CLenAdjRuleCatgObject>();
    copy->m_strName = category.m_strName;
    copy->m_strNotes = category.m_strNotes;
    copy->m_nLastRuleNo = category.m_nLastRuleNo;
    copy->m_oRuleList.copyFrom(category.m_oRuleList,
                               [](const CLenAdjRuleObject& r) { return CopyLenAdjRule(r); });
    return copy;
}

std::string StoreNewLenAdjCategory(CSystemDoc& systems, std::unique_ptr<CLenAdjRuleCatgObject> category) {
    return storeUnderNextKey(systems.m_nLenAdjCatCounter, systems.m_oLenAdjCatMap, std::move(category));
}

std::string CopyLenAdjCategoryAsNew(CSystemDoc& systems, const std::string& key, const std::string& name) {
    return copyCategoryUnderNextKey(systems.m_nLenAdjCatCounter, systems.m_oLenAdjCatMap, key, name,
                                    [](const CLenAdjRuleCatgObject& c) { return CopyLenAdjCategory(c); });
}

// Nullopt stands for two cases: no rows, and no free rule number. The helper's empty key is turned
// into nullopt so that callers have one test.
std::optional<std::string> AddLenAdjRule(CLenAdjRuleCatgObject& category, const std::string& type,
                                         double factor, const std::vector<LengthMaterialRow>& rows) {
    if (rows.empty())
        return std::nullopt;
    auto rule = std::make_unique<CLenAdjRuleObject>();
    writeLenAdjRule(*rule, type, factor, rows);
    std::string key = storeUnderNextKey(category.m_nLastRuleNo, category.m_oRuleList, std::move(rule));
    if (key.empty())
        return std::nullopt;
    return key;
}

// Changes nothing and returns false when the key is unknown. Empty rows are not turned down here,
// unlike in the add.
bool UpdateLenAdjRule(CLenAdjRuleCatgObject& category, const std::string& key, const std::string& type,
                      double factor, const std::vector<LengthMaterialRow>& rows) {
    CLenAdjRuleObject* rule = category.m_oRuleList.Lookup(key);
    if (!rule)
        return false;
    writeLenAdjRule(*rule, type, factor, rows);
    return true;
}

} // namespace databases
