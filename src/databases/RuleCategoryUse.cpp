/*
 * Searches the question answers of the product systems for a rule category's name and returns the
 * systems found as comma-separated text. A predicate per product picks the question maps to search
 * and hands them to AnswersNameCategory, which splits the answers through textNames. systemsNaming
 * applies one predicate to one system map, and joined turns its result into text.
 */
#include "databases/RuleCategoryUse.h"

#include <string_view>
#include <vector>

#include "platform/text/Text.h"
#include "records/CSystemDoc.h"

namespace databases {

namespace {

bool textNames(std::string_view text, const std::string& name) {
    std::size_t start = 0;
    // The bound includes text.size(), so the part after a closing separator is compared too: "A,"
    // gives "A" and then an empty part. "A\r\nB" also gives an empty part between its two line-end
    // characters, which can match only an empty name.
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of(",\r\n", start);
        const std::string_view part =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (platform::trim(part) == name)
            return true;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return false;
}

bool shopfrontNames(const CSystemObject& s, const std::string& name) {
    return AnswersNameCategory(s.m_oVentQuestions, name) || AnswersNameCategory(s.m_oOuterQuestions, name);
}
bool doorNames(const CDoorSystemObject& s, const std::string& name) {
    return AnswersNameCategory(s.m_oDoorLenRuleQuestions, name);
}
template <class System> bool productNames(const System& s, const std::string& name) {
    return AnswersNameCategory(s.m_oVentQuestions, name) || AnswersNameCategory(s.m_oOuterQuestions, name);
}

// The pointers returned still belong to the map's records, so they must not be kept past a change
// to the map.
template <class System, class Names>
std::vector<const System*> systemsNaming(const platform::RecordMap<System>& map, const std::string& name,
                                         Names names) {
    std::vector<const System*> found;
    for (const auto& e : map)
        if (names(*e.value, name))
            found.push_back(e.value.get());
    return found;
}

template <class System> std::string joined(const std::vector<const System*>& systems) {
    std::string text;
    for (const System* s : systems)
        text += s->m_strSystemName + ",";
    // Drops the comma after the last name, so "A,B," becomes "A,B". Calling pop_back on an empty
    // string is undefined, hence the test.
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace

bool AnswersNameCategory(const platform::StringMap& answers, const std::string& name) {
    for (const auto& [question, answer] : answers)
        if (textNames(answer, name))
            return true;
    return false;
}

std::array<std::string, kRuleUseKinds> SystemsNamingCategory(const CSystemDoc& d, const std::string& name) {
    // The entries follow the order of RuleUseKind; position alone ties a text to its kind.
    return {joined(systemsNaming(d.m_oSystemMap, name, shopfrontNames)),
            joined(systemsNaming(d.m_oDoorSystemMap, name, doorNames)),
            joined(systemsNaming(d.m_oSGSystemMap, name, productNames<CSecGlzSystemObject>)),
            joined(systemsNaming(d.m_oVSSystemMap, name, productNames<CVerSldrSystemObject>)),
            joined(systemsNaming(d.m_oPatioSystemMap, name, productNames<CPatioSystemObject>))};
}

std::string ShopfrontUsageText(const CSystemDoc& systems, const std::string& name) {
    const auto found = systemsNaming(systems.m_oSystemMap, name, shopfrontNames);
    // Tests the systems found rather than the joined text, which is also empty for a single system
    // with an empty name.
    if (found.empty())
        return {};
    return "System : " + joined(found) + ",";
}

} // namespace databases
