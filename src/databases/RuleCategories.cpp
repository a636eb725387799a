#include "databases/RuleCategories.h"

#include <algorithm>
#include <limits>

#include "platform/text/Text.h"
#include "records/CSystemDoc.h"

namespace databases {

namespace {

template <class T>
std::optional<std::int32_t> nextFreeNumber(std::int32_t counter, const platform::RecordMap<T>& map) {
    for (std::int64_t number = static_cast<std::int64_t>(std::max<std::int32_t>(counter, 0)) + 1;
         number <= std::numeric_limits<std::int32_t>::max(); ++number)
        if (!map.contains(platform::Format("%ld", static_cast<long>(number))))
            return static_cast<std::int32_t>(number);
    return std::nullopt;
}

std::string keyText(std::int32_t number) {
    return platform::Format("%ld", static_cast<long>(number));
}

void writeRule(CRuleObject& rule, std::uint8_t kind, const RuleFields& fields,
               const std::vector<RuleMaterialRow>& rows) {
    const bool outer = kind == kOuterRules;
    rule.m_strType = outer ? std::string(kOuterType) : fields.type;
    rule.m_nRangeDim = fields.rangeDim;
    rule.m_nRangeMin = fields.rangeMin;
    rule.m_nRangeMax = fields.rangeMax;
    rule.m_dMaxWeight = outer ? 0.0 : fields.maxWeight;
    rule.m_nOtherDimLimit = outer ? 0 : fields.otherDimLimit;
    rule.m_oMatList.RemoveAll();
    rule.m_nLastMatNo = 0;
    for (const RuleMaterialRow& row : rows) {
        auto line = std::make_unique<COrderMaterialObject>();
        line->m_strCode = row.code;
        line->m_nQtyOrLength = row.quantity;
        line->m_strDescription = row.description;
        line->m_strPicture = row.picture;
        line->m_strCategory = row.category;
        ++rule.m_nLastMatNo;
        rule.m_oMatList.SetAt(keyText(rule.m_nLastMatNo), std::move(line));
    }
}

} // namespace

std::optional<std::int32_t> NextCategoryNumber(const CSystemDoc& systems) {
    return nextFreeNumber(systems.m_nRuleCatCounter, systems.m_oRuleCatMap);
}

std::string StoreNewCategory(CSystemDoc& systems, std::unique_ptr<CRuleCategoryObject> category) {
    const std::optional<std::int32_t> number = NextCategoryNumber(systems);
    if (!number)
        return {};
    std::string key = keyText(*number);
    systems.m_oRuleCatMap.SetAt(key, std::move(category));
    systems.m_nRuleCatCounter = *number;
    return key;
}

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
    copy->m_oRuleList.copyFrom(category.m_oRuleList, [](const CRuleObject& r) { return CopyRule(r); });
    return copy;
}

std::string CopyCategoryAsNew(CSystemDoc& systems, const std::string& key) {
    const CRuleCategoryObject* source = systems.m_oRuleCatMap.Lookup(key);
    if (!source)
        return {};
    auto copy = CopyRuleCategory(*source);
    copy->m_strName = "Copy_" + source->m_strName;
    return StoreNewCategory(systems, std::move(copy));
}

std::optional<std::string> AddRule(CRuleCategoryObject& category, std::uint8_t kind, const RuleFields& fields,
                                   const std::vector<RuleMaterialRow>& rows) {
    if (fields.rangeMax < fields.rangeMin || rows.empty())
        return std::nullopt;
    const std::optional<std::int32_t> number = nextFreeNumber(category.m_nLastRuleNo, category.m_oRuleList);
    if (!number)
        return std::nullopt;
    auto rule = std::make_unique<CRuleObject>();
    writeRule(*rule, kind, fields, rows);
    std::string key = keyText(*number);
    category.m_oRuleList.SetAt(key, std::move(rule));
    category.m_nLastRuleNo = *number;
    return key;
}

bool UpdateRule(CRuleCategoryObject& category, const std::string& key, std::uint8_t kind,
                const RuleFields& fields, const std::vector<RuleMaterialRow>& rows) {
    CRuleObject* rule = category.m_oRuleList.Lookup(key);
    if (!rule)
        return false;
    writeRule(*rule, kind, fields, rows);
    return true;
}

std::optional<std::string> KindChangeRefusal(const CRuleCategoryObject& category, std::uint8_t current,
                                             std::uint8_t wanted) {
    if (category.m_oRuleList.empty())
        return std::nullopt;
    if (wanted == kVentRules && current == kOuterRules)
        return "Delete the Outer Rules first.!!!";
    if (wanted == kOuterRules && current == kVentRules)
        return "Delete the Vent Rules first.!!!";
    return std::nullopt;
}

} // namespace databases
