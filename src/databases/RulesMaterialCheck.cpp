/*
 * Walks categories, their rules and the rules' material lines, and reports the codes that the
 * look-up does not know. The text starts with its heading even when nothing is reported, so the
 * found flag is what tells the two outcomes apart.
 */
#include "databases/RulesMaterialCheck.h"

#include "kernel/Lookups.h"
#include "platform/text/Text.h"
#include "records/CRuleCategoryObject.h"

namespace databases {

MaterialCheckResult
SystemIntegrityCheckRulesDatabase(const platform::RecordMap<CRuleCategoryObject>& categories,
                                  const kernel::Lookups& lookups) {
    MaterialCheckResult result;
    result.text = "Rules : following material's dont exist in material database.\n";
    for (const auto& c : categories) {
        // Both headers wait until a code is reported and are then cleared, so they appear once.
        // Category 2 named "V", with X reported in rule 1 and Y in rule 3, gives "Rule 2 : V :  No
        // 1 : X, No 3 : Y,".
        std::string categoryHeader =
            platform::Format("\nRule %s : %s : ", c.key.c_str(), c.value->m_strName.c_str());
        for (const auto& r : c.value->m_oRuleList) {
            std::string ruleHeader = " No " + r.key + " : ";
            for (const auto& line : r.value->m_oMatList) {
                const std::string& code = line.value->m_strCode;
                if (!code.empty() && lookups.GetMaterialObject(code) != nullptr)
                    continue;
                result.found = true;
                result.text += categoryHeader + ruleHeader + code + ",";
                categoryHeader.clear();
                ruleHeader.clear();
            }
        }
    }
    return result;
}

} // namespace databases
