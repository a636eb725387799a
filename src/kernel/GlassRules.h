#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kernel/Lookups.h"
#include "kernel/TakeOffAdders.h"
#include "kernel/TakeOffMaps.h"

class CGlassRuleCategoryObject;
class CGlassRuleObject;
class CMaterialObject;

namespace kernel {

// The system file's rules as the take-off applies them: the materials a
// glass pane brings with it, the replacement material offered for packing
// another material's bars, and the balance that suits a vertical-slider sash.
class GlassRules {
public:
    explicit GlassRules(const Lookups& lookups) : m_lookups(lookups) {}

    // The rule of `category` for exactly this glass text; null when none.
    static CGlassRuleObject* GetGlassRuleObject(const std::string& glass,
                                                const CGlassRuleCategoryObject& category);

    // The materials of the glass's rule in the named category for `quantity`
    // panes of `width` x `height` mm: the rule's width and height materials
    // in length cut to their adjustment plus the pane's width or height, when
    // an item cut list is given; its materials in pieces, their quantity per
    // pane, when an item piece list is given. Nothing without a rule.
    void CalculateGlassRule(TakeOffAdders& adders, std::optional<TakeOffAdders::FittingColours> fittings,
                            const std::string& glass, const std::string& category, const std::string& colour,
                            double width, double height, std::int32_t quantity, CutMap* itemCuts,
                            PieceMap* itemPieces, std::string& errorText, CutMap* orderCuts,
                            PieceMap* orderPieces) const;

    // The material offered in place of `code` when its bars are packed: the
    // first alternative other than itself of the first available rule for
    // the code that has one, in key order. None when `setting` is "NO".
    CMaterialObject* GetReplacementMaterialObject(const std::string& code, const std::string& setting) const;

    // The balance material text of the first rule of that name, in key
    // order, whose length and weight ranges (bounds included) hold the sash;
    // empty when none does or the name is empty. `sash` does not matter.
    std::string GetVSBalanceMat(const std::string& sash, const std::string& rule, double length,
                                double weight) const;

private:
    const Lookups& m_lookups;
};

} // namespace kernel
