/*
 * Picks records from the rule maps that Lookups supplies and turns them into materials. A glass
 * pane goes from category to rule to the adders; the replacement and balance searches walk their
 * maps in key order and stop at the first fit. An absent map, category or rule is an ordinary
 * outcome that gives null, an empty text or no materials, and sets no error text.
 */
#include "kernel/GlassRules.h"

#include "records/CBalanceRuleObject.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CGlassRuleObject.h"
#include "records/CMatRuleObject.h"
#include "records/CMaterialObject.h"
#include "records/COrderMaterialObject.h"
#include "records/KeyWalk.h"

namespace kernel {

// The result points into the category's own list, so the caller must not delete it or use it after
// the category is gone.
CGlassRuleObject* GlassRules::GetGlassRuleObject(const std::string& glass,
                                                 const CGlassRuleCategoryObject& category) {
    for (const auto& e : category.m_oRuleList)
        if (e.value->m_strGlass == glass)
            return e.value.get();
    return nullptr;
}

void GlassRules::CalculateGlassRule(TakeOffAdders& adders,
                                    std::optional<TakeOffAdders::FittingColours> fittings,
                                    const std::string& glass, const std::string& category,
                                    const std::string& colour, double width, double height,
                                    std::int32_t quantity, CutMap* itemCuts, PieceMap* itemPieces,
                                    std::string& errorText, CutMap* orderCuts, PieceMap* orderPieces) const {
    if (category.empty())
        return;
    const CGlassRuleCategoryObject* rules = m_lookups.GetGlassRuleCategoryObject(category);
    if (!rules)
        return;
    const CGlassRuleObject* rule = GetGlassRuleObject(glass, *rules);
    if (!rule)
        return;
    // A rule naming a material that is gone is reported like any other
    // missing material; dropping the message would leave a short cutting
    // list that nobody is told about.
    if (itemCuts) {
        // Without an item cut list the order's list gets no lengths either. With an adjustment of
        // -5, a pane 600 mm wide gives a width material of 595 mm.
        adders.AddListLengths(rule->m_oWInLenList, width, quantity, colour, *itemCuts, orderCuts, errorText);
        adders.AddListLengths(rule->m_oHInLenList, height, quantity, colour, *itemCuts, orderCuts, errorText);
    }
    if (itemPieces) {
        adders.AddListPieces(rule->m_oWInPcList, quantity, colour, *itemPieces, fittings, orderPieces,
                             errorText);
        adders.AddListPieces(rule->m_oHInPcList, quantity, colour, *itemPieces, fittings, orderPieces,
                             errorText);
    }
}

CMaterialObject* GlassRules::GetReplacementMaterialObject(const std::string& code,
                                                          const std::string& setting) const {
    // The comparison is exact: "no" in small letters does not switch replacement off.
    if (setting == "NO")
        return nullptr;
    const platform::RecordMap<CMatRuleObject>* rules = m_lookups.GetReplaceRuleMap();
    if (!rules)
        return nullptr;
    for (const std::size_t i : records::keyWalkOrder(*rules)) {
        const CMatRuleObject& rule = *rules->at(i).value;
        if (rule.m_strName != code || rule.m_oInLenList.size() == 0 || rule.m_nAvailable != 1)
            continue;
        // Entries naming the code itself are passed over; if a rule holds nothing else, the walk
        // goes on to the next rule. The first other code settles the answer, even if its lookup
        // finds no material.
        for (const auto& e : rule.m_oInLenList)
            if (e.value->m_strCode != code)
                return m_lookups.GetMaterialObject(e.value->m_strCode);
    }
    return nullptr;
}

std::string GlassRules::GetVSBalanceMat(const std::string& /*sash*/, const std::string& rule, double length,
                                        double weight) const {
    if (rule.empty())
        return {};
    const platform::RecordMap<CBalanceRuleObject>* rules = m_lookups.GetBalanceRuleMap();
    if (!rules)
        return {};
    for (const std::size_t i : records::keyWalkOrder(*rules)) {
        const CBalanceRuleObject& r = *rules->at(i).value;
        // Where one rule ends at length 1000 and another starts there, a length of 1000 fits both
        // and key order decides.
        if (r.m_strBalanceRule == rule && r.m_dMinLength <= length && length <= r.m_dMaxLength &&
            r.m_dMinWeight <= weight && weight <= r.m_dMaxWeight)
            return r.m_strBalanceMat;
    }
    return {};
}

} // namespace kernel
