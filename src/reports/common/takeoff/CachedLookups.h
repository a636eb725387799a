#pragma once

#include <string>
#include <unordered_map>

#include "kernel/Lookups.h"

namespace reports {

// The look-ups of one report build, each answer kept after it was first
// asked: the documents do not change while a report is built, and a
// take-off asks for the same few materials thousands of times.
class CachedLookups : public kernel::Lookups {
public:
    explicit CachedLookups(const kernel::Lookups& source) : m_source(source) {}

    double GetMaterialWeight(const std::string& code) const override;
    kernel::ColouredMaterial GetColouredMaterial(const std::string& code,
                                                 const std::string& colour) const override;
    CMaterialObject* GetMaterialObject(const std::string& code) const override;
    CGlassRuleCategoryObject* GetGlassRuleCategoryObject(const std::string& name) const override {
        return m_source.GetGlassRuleCategoryObject(name);
    }
    const platform::RecordMap<CMatRuleObject>* GetReplaceRuleMap() const override {
        return m_source.GetReplaceRuleMap();
    }
    const platform::RecordMap<CBalanceRuleObject>* GetBalanceRuleMap() const override {
        return m_source.GetBalanceRuleMap();
    }

private:
    const kernel::Lookups& m_source;
    mutable std::unordered_map<std::string, double> m_weights;
    mutable std::unordered_map<std::string, kernel::ColouredMaterial> m_coloured;
    mutable std::unordered_map<std::string, CMaterialObject*> m_materials;
};

} // namespace reports
