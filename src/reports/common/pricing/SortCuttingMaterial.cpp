/*
 * Checks the chosen replacement against every material not exempt from cutting, then packs the
 * materials one after another into bars.
 */
#include "reports/common/pricing/SortCuttingMaterial.h"

#include "kernel/Kernel.h"
#include "records/CMaterialObject.h"

namespace reports {

bool SortCuttingMaterial(const kernel::Kernel& kernel, const kernel::Lookups& lookups, kernel::CutMap& cuts,
                         const std::string& replacement, std::string& problems) {
    // The check runs over the whole map before any packing, so a refusal leaves the cuts
    // untouched.
    if (replacement != "NO") {
        for (const auto& e : cuts) {
            const CCuttingObject& c = *e.value;
            if (c.m_nOverrideCutting != 0)
                continue;
            const CMaterialObject* other =
                kernel.GetReplacementMaterialObject(c.m_strMaterialCode, replacement);
            if (!other)
                continue;
            // Map keys are coloured codes, so the replacement is compared in the material's own
            // colour.
            if (lookups.GetColouredMaterial(other->m_strCode, c.m_strColour).code == e.key) {
                problems +=
                    "Replacment material is same as coloured material : " + e.key + "\nIgnore report.!!!!";
                return false;
            }
        }
    }
    // Replacement materials join the map as they receive bars; they are
    // packed on their own bar when the loop reaches them.
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        // Fetched by index because packing can add entries, which could invalidate iterators; the
        // size is read again each round.
        const auto& e = cuts.at(i);
        CCuttingObject& c = *e.value;
        if (c.m_nOverrideCutting != 0 || c.m_nBarLength < 1)
            continue;
        kernel.PackMaterialCuts(c.m_strMaterialCode, c, cuts, replacement);
    }
    return true;
}

} // namespace reports
