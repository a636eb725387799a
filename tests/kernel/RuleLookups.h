/*
 * Supplies the kernel under test with rules, materials and coloured variants held in memory. A
 * test first puts records in through the helper methods, and the overrides then find them by a
 * field or hand out a whole map. The pointers returned are not owning: the records belong to the
 * maps of this object.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KernelFixtures.h"
#include "records/CBalanceRuleObject.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CMatRuleObject.h"
#include "records/CMaterialObject.h"
#include "records/COrderMaterialObject.h"

namespace kerneltest {

// The table look-ups plus the system file's rules and a material database,
// answered from maps the test fills.
class RuleLookups : public TableLookups {
public:
    platform::RecordMap<CGlassRuleCategoryObject> glassRules;
    platform::RecordMap<CMatRuleObject> replaceRules;
    platform::RecordMap<CBalanceRuleObject> balanceRules;
    // Tests also reach into the maps directly, for example to give an existing material another
    // bar length.
    platform::RecordMap<CMaterialObject> materials;

    CMaterialObject* GetMaterialObject(const std::string& code) const override {
        // The search compares the record's own code, not the map key. Of two records with the same
        // code the first in map order is found.
        for (const auto& e : materials)
            if (e.value->m_strCode == code)
                return e.value.get();
        return nullptr;
    }
    CGlassRuleCategoryObject* GetGlassRuleCategoryObject(const std::string& name) const override {
        for (const auto& e : glassRules)
            if (e.value->m_strName == name)
                return e.value.get();
        return nullptr;
    }
    // The result is never null; a test without rules gets an empty map.
    const platform::RecordMap<CMatRuleObject>* GetReplaceRuleMap() const override { return &replaceRules; }
    const platform::RecordMap<CBalanceRuleObject>* GetBalanceRuleMap() const override {
        return &balanceRules;
    }

    CMaterialObject& addMaterialRecord(const std::string& code, double barLength) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_dBarLength = barLength;
        // Keys count up from "1" and stay unique as long as nothing is removed.
        return materials.SetAt(std::to_string(materials.size() + 1), std::move(m));
    }
    // A replacement rule under `key` for `code` with these alternatives.
    CMatRuleObject& addReplaceRule(const std::string& key, const std::string& code,
                                   const std::vector<std::string>& alternatives, std::int32_t available = 1) {
        auto r = std::make_unique<CMatRuleObject>();
        r->m_strName = code;
        r->m_nAvailable = available;
        for (const std::string& a : alternatives)
            addMaterial(r->m_oInLenList, a, 0);
        return replaceRules.SetAt(key, std::move(r));
    }
    // `code` in `colour` resolves to `colouredCode` with that bar.
    kernel::ColouredMaterial& colouredMaterial(const std::string& code, const std::string& colour,
                                               const std::string& colouredCode, std::int32_t bar = 6000,
                                               std::int16_t inPieces = 0) {
        kernel::ColouredMaterial m;
        m.found = true;
        m.code = colouredCode;
        m.description = colouredCode + " desc";
        m.price = 2.5;
        m.barLength = bar;
        m.inPieces = inPieces;
        // A second call for the same code and colour replaces the entry. The reference returned is
        // to the stored one, so a test can go on to set fields such as the weight.
        return coloured[{code, colour}] = m;
    }
};

} // namespace kerneltest
