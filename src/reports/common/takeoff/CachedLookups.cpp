/*
 * Answers repeated look-ups from maps and asks the wrapped source only on a miss.
 */
#include "reports/common/takeoff/CachedLookups.h"

namespace reports {

// One try_emplace both searches and reserves the slot, which the source then fills.
double CachedLookups::GetMaterialWeight(const std::string& code) const {
    const auto [it, added] = m_weights.try_emplace(code, 0.0);
    if (added)
        it->second = m_source.GetMaterialWeight(code);
    return it->second;
}

kernel::ColouredMaterial CachedLookups::GetColouredMaterial(const std::string& code,
                                                            const std::string& colour) const {
    // A line feed is in no code or colour name.
    std::string key = code;
    // Without a separator "AB" with "C" and "A" with "BC" would share one entry.
    key += '\n';
    key += colour;
    const auto it = m_coloured.find(key);
    if (it != m_coloured.end())
        return it->second;
    return m_coloured.emplace(std::move(key), m_source.GetColouredMaterial(code, colour)).first->second;
}

// A null answer is kept too, so an unknown code reaches the source once.
CMaterialObject* CachedLookups::GetMaterialObject(const std::string& code) const {
    const auto [it, added] = m_materials.try_emplace(code, nullptr);
    if (added)
        it->second = m_source.GetMaterialObject(code);
    return it->second;
}

} // namespace reports
