#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "kernel/Lookups.h"
#include "kernel/TakeOffMaps.h"

class CCuttingObject;

namespace kernel {

// Packs the cut lengths of one coloured material into stock bars, in place
// on its accumulator: a bar is a run of consecutive cuts that sum to at most
// the bar length, bars one after another, packed greedily first-fit. No saw
// kerf or end trim is allowed for. Lengths are whole mm.
class BarPacking {
public:
    explicit BarPacking(const Lookups& lookups) : m_lookups(lookups) {}

    // Splits every cut longer than the bar (and, with a replacement bar
    // `replacementBar` >= 1, longer than that too), then sorts longest first.
    // A cut of more than two bars becomes whole bars and the rest; otherwise
    // an accessory is cut to one bar and the rest, anything else is halved
    // (an odd length loses 1 mm). The total length is left alone. A bar below
    // 1 mm splits nothing, and a cut whose pieces would not fit in the list
    // stays whole rather than lose length.
    static void FixVeryLongMaterialAndSort(std::int32_t bar, CCuttingObject& cuts,
                                           std::int32_t replacementBar);
    // Reorders the cuts into first-fit bar order. A cut that fits no bar
    // (longer than it) makes a bar of its own. O(n log n).
    static void SortSingleBarsize(std::int32_t bar, CCuttingObject& cuts);
    // The offcut of the one bar packed from `start` over the first `count`
    // lengths, which are reordered (pass a working copy); negative when a
    // single cut is longer than the bar.
    static std::int32_t GetOffcutforSingleBarsize(std::int32_t bar, std::int32_t start, std::int32_t count,
                                                  std::span<std::int32_t> lengths);
    // Packs one bar from `start` in place; the position where the next bar
    // starts (the count when every cut was taken).
    static std::int32_t SetOffcutforSingleBarsize(std::int32_t start, std::int32_t bar, CCuttingObject& cuts);
    // Packs one bar of `replacementBar` from `start` and moves its cuts to
    // the replacement material's accumulator in `map`, in `colour`; returns
    // `start`, where the next bar now begins. When the replacement cannot
    // take them (no such coloured material, its list full, or it is this very
    // accumulator) the cuts stay here as one bar and the position after them
    // is returned instead, so no length is lost and the caller moves on.
    std::int32_t RemoveReplMatforSingleBarsize(std::int32_t start, std::int32_t replacementBar,
                                               CCuttingObject& cuts, const std::string& replacementCode,
                                               const std::string& colour, CutMap& map) const;
    // `quantity` cuts of `length` of the material in `colour` (with
    // `useColour`, else "White") into its accumulator in `map`, created on
    // first use. Nothing for a length below 1 mm or a quantity below 1; the
    // missing-material message when the code has no variant in that colour.
    std::string AddMaterial(const std::string& code, double length, std::int32_t quantity, CutMap& map,
                            bool useColour, const std::string& colour) const;

    // The packing a report does for one accumulator: with a replacement for
    // `materialCode` (the material's own code; see GlassRules), each bar goes
    // to whichever bar length wastes less, the replacement's bars moving to
    // its accumulator in `map`; a bar that would hold a cut longer than
    // itself never wins. Without, plain first-fit at the material's bar. `replacementSetting` "NO" turns
    // replacements off. O(n log n).
    void PackMaterialCuts(const std::string& materialCode, CCuttingObject& cuts, CutMap& map,
                          const std::string& replacementSetting) const;

private:
    // The accumulator of that coloured material in `map`, created with the
    // material's values on first use.
    static CCuttingObject& accumulatorFor(const ColouredMaterial& material, const std::string& colour,
                                          CutMap& map);
    // Whether `cuts` more can move from `from` to that coloured material.
    static bool canTake(const ColouredMaterial& material, const CCuttingObject& from, const CutMap& map,
                        std::size_t cuts);

    const Lookups& m_lookups;
};

} // namespace kernel
