/*
 * Adds and updates glass rules within a category, and stores, renames and copies whole categories
 * in the system document. Each new item goes through the shared numbering helpers, which take a
 * counter together with its map, and an empty returned key means that nothing was stored. Add and
 * update write a rule through one common function, so both fill the same fields.
 */
#include "databases/GlassRules.h"

#include "platform/text/Ansi.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CSystemDoc.h"

namespace databases {

namespace {

// Each of the four lists has its own last-number counter, which must be passed along with its own
// list.
void writeGlassRule(CGlassRuleObject& rule, const std::string& glass, const GlassRuleLists& lists) {
    rule.m_strGlass = glass;
    writeLengthLines(rule.m_oWInLenList, rule.m_nLastWInLenNo, lists.widthInLength);
    writePieceLines(rule.m_oWInPcList, rule.m_nLastWInPcNo, lists.widthInPieces);
    writeLengthLines(rule.m_oHInLenList, rule.m_nLastHInLenNo, lists.heightInLength);
    writePieceLines(rule.m_oHInPcList, rule.m_nLastHInPcNo, lists.heightInPieces);
}

} // namespace

// The kit test comes first, so a KOLV code is refused even when its sort category is glass. It is
// case-sensitive, while the category test is not: "Glass" and "GLASS" both give the code.
GlassNamePick GlassNameFor(const std::string& code, const std::string& sortCategory) {
    if (code.starts_with("KOLV"))
        return {{}, std::string("Cannot add KOLV material.!!!")};
    if (platform::toUpper(sortCategory) == "GLASS")
        return {code, std::nullopt};
    return {};
}

// The category name is tested first, so with both names empty only "Enter Rule name." is given.
std::optional<std::string> GlassRuleAddRefusal(const std::string& categoryName, const std::string& glass) {
    if (categoryName.empty())
        return std::string("Enter Rule name.");
    if (glass.empty())
        return std::string("Enter Glass name.");
    return std::nullopt;
}

std::string AddGlassRule(CGlassRuleCategoryObject& category, const std::string& glass,
                         const GlassRuleLists& lists) {
    auto rule = std::make_unique<CGlassRuleObject>();
    writeGlassRule(*rule, glass, lists);
    return storeUnderNextKey(category.m_nLastRuleNo, category.m_oRuleList, std::move(rule));
}

// False means that the key is not in the category, and nothing is written then.
bool UpdateGlassRule(CGlassRuleCategoryObject& category, const std::string& key, const std::string& glass,
                     const GlassRuleLists& lists) {
    CGlassRuleObject* rule = category.m_oRuleList.Lookup(key);
    if (!rule)
        return false;
    writeGlassRule(*rule, glass, lists);
    return true;
}

std::string StoreNewGlassCategory(CSystemDoc& systems, std::unique_ptr<CGlassRuleCategoryObject> category,
                                  const std::string& editorName) {
    // The number is needed before storing because the default name contains it: number 7 gives
    // "Def#7". No category is added between here and the store call, which works from the same
    // counter and map.
    const std::optional<std::int32_t> number =
        nextFreeNumber(systems.m_nGlassRuleCatCounter, systems.m_oGlassRuleCatMap);
    if (!number)
        return {};
    const std::string name = platform::trim(editorName);
    category->m_strName = name.empty() ? "Def#" + keyText(*number) : name;
    return storeUnderNextKey(systems.m_nGlassRuleCatCounter, systems.m_oGlassRuleCatMap, std::move(category));
}

void RenameGlassCategory(CGlassRuleCategoryObject& category, const std::string& editorName) {
    const std::string name = platform::trim(editorName);
    if (!name.empty())
        category.m_strName = name;
}

std::string CopyGlassCategoryAsNew(CSystemDoc& systems, const std::string& key) {
    // Looked up here only for its name, as the copying helper takes the key again. "Door" becomes
    // "Copy_Door".
    const CGlassRuleCategoryObject* source = systems.m_oGlassRuleCatMap.Lookup(key);
    if (!source)
        return {};
    return copyCategoryUnderNextKey(
        systems.m_nGlassRuleCatCounter, systems.m_oGlassRuleCatMap, key, "Copy_" + source->m_strName,
        [](const CGlassRuleCategoryObject& c) { return std::make_unique<CGlassRuleCategoryObject>(c); });
}

} // namespace databases
