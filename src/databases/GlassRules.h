#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/RuleNumbering.h"

class CGlassRuleCategoryObject;
class CSystemDoc;

// The editing of the glass attachment rules, apart from their windows.
namespace databases {

// A rule's four lists, in the order the rule stores them.
struct GlassRuleLists {
    std::vector<LengthMaterialRow> widthInLength;
    std::vector<RuleMaterialRow> widthInPieces;
    std::vector<LengthMaterialRow> heightInLength;
    std::vector<RuleMaterialRow> heightInPieces;

    bool empty() const {
        return widthInLength.empty() && widthInPieces.empty() && heightInLength.empty() &&
               heightInPieces.empty();
    }
};

// "Rule for Material >>": the glass name a material gives (its code when its
// sort category is glass in any case, else empty), and the message that
// refuses a kit.
struct GlassNamePick {
    std::string glass;
    std::optional<std::string> refusal;
};
GlassNamePick GlassNameFor(const std::string& code, const std::string& sortCategory);

// Why "&Add" adds nothing for these names, or nullopt when it may.
std::optional<std::string> GlassRuleAddRefusal(const std::string& categoryName, const std::string& glass);
// A rule under the category's next rule number, the number written at once.
// Empty when the numbers are used up.
std::string AddGlassRule(CGlassRuleCategoryObject& category, const std::string& glass,
                         const GlassRuleLists& lists);
// The glass name rewritten and the four lists replaced (renumbered from 1).
bool UpdateGlassRule(CGlassRuleCategoryObject& category, const std::string& key, const std::string& glass,
                     const GlassRuleLists& lists);

// "&Add" of the list: stored under the map's next key, named with the
// editor's name trimmed of blanks, or "Def#" + the key when that is empty.
std::string StoreNewGlassCategory(CSystemDoc& systems, std::unique_ptr<CGlassRuleCategoryObject> category,
                                  const std::string& editorName);
// "&View": a name that is not empty once trimmed replaces the old one.
void RenameGlassCategory(CGlassRuleCategoryObject& category, const std::string& editorName);
std::string CopyGlassCategoryAsNew(CSystemDoc& systems, const std::string& key);

} // namespace databases
