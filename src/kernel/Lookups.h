#pragma once

#include <string>

#include "kernel/ColouredMaterial.h"
#include "platform/archive/RecordMap.h"

class CBalanceRuleObject;
class CGlassRuleCategoryObject;
class CMatRuleObject;
class CMaterialObject;

namespace kernel {

// The look-ups over the documents that the kernel needs. The main frame
// answers them from the documents it owns; tests answer them from a table.
class Lookups {
public:
    virtual ~Lookups() = default;

    // Weight per metre (per square metre for glass) of the first material
    // with this code; 0.0 when no material has it.
    virtual double GetMaterialWeight(const std::string& code) const = 0;

    // The first material with this code in the colour asked, with all the
    // values a take-off accumulator keeps. An empty `code` in the result means
    // the take-off must count the material as missing, also when `found`.
    virtual ColouredMaterial GetColouredMaterial(const std::string& code,
                                                 const std::string& colour) const = 0;

    // The rule and material records below belong to the documents. A look-up
    // without those documents (most tests) answers none.

    // The first material with this code; null when none has it.
    virtual CMaterialObject* GetMaterialObject(const std::string& /*code*/) const { return nullptr; }
    // The first glass rule category of that name; null when none has it.
    virtual CGlassRuleCategoryObject* GetGlassRuleCategoryObject(const std::string& /*name*/) const {
        return nullptr;
    }
    // The system file's replacement and balance rules; null without one.
    virtual const platform::RecordMap<CMatRuleObject>* GetReplaceRuleMap() const { return nullptr; }
    virtual const platform::RecordMap<CBalanceRuleObject>* GetBalanceRuleMap() const { return nullptr; }
};

} // namespace kernel
