/*
 * Picks the rules that fit an opening, a frame or an item's materials and books their materials in
 * the TakeOffSink the caller passes. FindRuleCategory supplies a category, MatchVentRules or
 * MatchOuterRules walks its rules in key order, and FailureText words the flags left by
 * MatchVentRules. ApplyMaterialRules instead reads back what the sink already holds for the
 * current item, so the source materials must be taken off before it runs.
 */
#include "reports/common/takeoff/RuleMatching.h"

#include "records/CMatRuleObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/KeyWalk.h"
#include "reports/common/takeoff/TakeOffSink.h"

namespace reports {

const CRuleCategoryObject* FindRuleCategory(const platform::RecordMap<CRuleCategoryObject>& categories,
                                            std::string_view name) {
    if (name.empty())
        return nullptr;
    for (std::size_t i : records::keyWalkOrder(categories)) {
        const CRuleCategoryObject& c = *categories.at(i).value;
        if (c.m_strName == name)
            return &c;
    }
    return nullptr;
}

namespace {

void addRulePieces(const CRuleObject& rule, std::int32_t times, TakeOffSink& sink) {
    for (const auto& e : rule.m_oMatList)
        sink.addPieces(e.value->m_strCode, static_cast<double>(e.value->m_nQtyOrLength) * times, {});
}

} // namespace

VentRuleResult MatchVentRules(const CRuleCategoryObject& category, const VentRuleQuery& query,
                              std::int32_t times, TakeOffSink& sink) {
    VentRuleResult result;
    for (std::size_t i : records::keyWalkOrder(category.m_oRuleList)) {
        const CRuleObject& rule = *category.m_oRuleList.at(i).value;
        if (!query.hung.empty() && rule.m_strType != query.hung)
            continue;
        const bool heightRule = rule.m_nRangeDim == 1;
        const double measured = heightRule ? query.height : query.width;
        const double other = heightRule ? query.width : query.height;
        // Both ends are exclusive: with a range of 600 to 900, 600 and 900 miss while 601 fits. A
        // miss here sets no flag, so it ends as "No Rules Applicable" unless another rule fails on
        // a limit.
        if (!(measured > rule.m_nRangeMin && measured < rule.m_nRangeMax))
            continue;
        // A maximum below 0.0005 counts as no limit; otherwise a weight equal to the maximum
        // already fails.
        if (rule.m_dMaxWeight >= 0.0005 && !(query.weight < rule.m_dMaxWeight)) {
            result.failedOnWeight = true;
            continue;
        }
        if (rule.m_nOtherDimLimit != 0 && !(other < rule.m_nOtherDimLimit)) {
            (heightRule ? result.failedOnWidth : result.failedOnHeight) = true;
            continue;
        }
        result.matched = true;
        // The pointers refer into the category, which must outlive the result. Flags from rules
        // rejected earlier stay set, so matched has to be tested before FailureText is used.
        result.rules.push_back(&rule);
        addRulePieces(rule, times, sink);
        if (category.m_bySingleSelect != 0)
            break;
    }
    return result;
}

std::string FailureText(const VentRuleResult& result) {
    if (result.failedOnWeight)
        return " Failed on Weight.";
    if (result.failedOnWidth)
        return " Failed on Width.";
    if (result.failedOnHeight)
        return " Failed on Height.";
    return " No Rules Applicable.";
}

void MatchOuterRules(const CRuleCategoryObject& category, double width, double height, std::int32_t times,
                     TakeOffSink& sink) {
    for (std::size_t i : records::keyWalkOrder(category.m_oRuleList)) {
        const CRuleObject& rule = *category.m_oRuleList.at(i).value;
        if (rule.m_strType != "OUTER")
            continue;
        const double measured = rule.m_nRangeDim == 1 ? height : width;
        if (!(measured > rule.m_nRangeMin && measured < rule.m_nRangeMax))
            continue;
        addRulePieces(rule, times, sink);
        if (category.m_bySingleSelect != 0)
            break;
    }
}

void ApplyMaterialRules(const platform::RecordMap<CMatRuleObject>& rules, std::int32_t times,
                        TakeOffSink& sink, bool lengthsOnly) {
    for (const auto& r : rules) {
        const CMatRuleObject& rule = *r.value;
        if (sink.hasLengthMaterial(rule.m_strName)) {
            // Taken once as a copy, so lengths added below do not extend this loop even if a rule
            // attaches its own source.
            const std::vector<std::int32_t> cuts = sink.currentItemCuts(rule.m_strName);
            for (const auto& e : rule.m_oInLenList)
                for (std::int32_t cut : cuts)
                    sink.addLength(e.value->m_strCode, cut, 1);
            if (lengthsOnly)
                continue;
            // Three cuts, a quantity of 2 and times 4 give 24 pieces; the lengths above are not
            // multiplied by times.
            for (const auto& e : rule.m_oInPcList)
                sink.addPieces(e.value->m_strCode,
                               static_cast<double>(cuts.size()) * e.value->m_nQtyOrLength * times, {});
            continue;
        }
        if (lengthsOnly)
            continue;
        const std::int32_t count = sink.currentItemPieces(rule.m_strName);
        if (count <= 0)
            continue;
        for (const auto& e : rule.m_oInPcList)
            sink.addPieces(e.value->m_strCode, static_cast<double>(e.value->m_nQtyOrLength) * count * times,
                           {});
    }
}

} // namespace reports
