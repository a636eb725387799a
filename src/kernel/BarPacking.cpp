#include "kernel/BarPacking.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "kernel/FirstFitTree.h"
#include "kernel/GlassRules.h"
#include "records/CCuttingObject.h"
#include "records/CMaterialObject.h"
#include "records/TakeOffSupport.h"

namespace kernel {

namespace {

constexpr std::string_view kMissing = "\nMATERIAL NOT FOUND IN DATABASE : ";
constexpr std::string_view kMissingTail = " : IGNORING.. Report INCORRECT\n";
constexpr std::string_view kWhite = "White";

std::int32_t cutCount(const CCuttingObject& cuts) {
    return cuts.GetCutCount();
}

// Packs one bar from `start` over lengths[start, end): takes the cut in hand
// when it fits, else pulls the first later cut that fits up to the cut in
// hand, and closes when none fits. A bar takes its first cut even when that
// is longer than the bar, so every bar holds at least one cut. Returns the
// position after the bar; `room` is left with the offcut.
std::int32_t packOneBar(std::span<std::int32_t> lengths, std::int32_t start, std::int32_t end,
                        std::int32_t bar, std::int64_t& room) {
    room = bar;
    std::int32_t i = start;
    while (i < end) {
        if (lengths[i] <= room) {
            room -= lengths[i++];
            continue;
        }
        std::int32_t j = i + 1;
        while (j < end && lengths[j] > room)
            ++j;
        if (j < end) {
            std::rotate(lengths.begin() + i, lengths.begin() + j, lengths.begin() + j + 1);
            room -= lengths[i++];
            continue;
        }
        if (i == start)
            room -= lengths[i++];
        break;
    }
    return i;
}

// The cuts one bar takes from the first cut still in `tree`, as packOneBar
// would take them, without taking them out: the positions in the order
// taken, and the offcut.
std::vector<std::size_t> trialBar(const FirstFitTree& tree, std::span<const std::int32_t> lengths,
                                  std::int32_t bar, std::int64_t& room) {
    std::vector<std::size_t> taken;
    room = bar;
    const std::size_t first = *tree.firstPresent();
    std::size_t from = first;
    // A cut skipped once never fits later, since the room only shrinks, so
    // the search goes on after the last cut taken.
    while (auto q = tree.firstFitting(from, room)) {
        taken.push_back(*q);
        room -= lengths[*q];
        from = *q + 1;
    }
    if (taken.empty()) {
        taken.push_back(first);
        room -= lengths[first];
    }
    return taken;
}

std::int32_t clampOffcut(std::int64_t room) {
    return records::clampToInt32(room);
}

// A negative offcut is a cut longer than its bar, a bar nobody can cut, so it
// never counts as wasting less than a bar that holds its cuts.
bool replacementWastesLess(std::int64_t offcut, std::int64_t replacementOffcut) {
    if (replacementOffcut < 0)
        return false;
    return offcut < 0 || clampOffcut(replacementOffcut) < clampOffcut(offcut);
}

// Whole mm; the bar length a material record gives.
std::int32_t barOf(const CMaterialObject& material) {
    return records::truncateToInt32(material.m_dBarLength);
}

} // namespace

void BarPacking::FixVeryLongMaterialAndSort(std::int32_t bar, CCuttingObject& cuts,
                                            std::int32_t replacementBar) {
    std::vector<std::int32_t>& a = cuts.m_aCutLengths;
    const bool accessory = cuts.m_nAccessory != 0;
    const std::size_t capacity = CCuttingObject::kMaxCuts;
    // Without a bar there is nothing to cut to, and cutting to 0 mm would
    // never end.
    if (bar >= 1) {
        // Pieces appended here are visited too: an accessory's rest can still
        // be a millimetre too long.
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::int32_t p = a[i];
            if (p <= bar || (replacementBar >= 1 && p <= replacementBar))
                continue;
            if (p / 2 > bar) {
                const std::int64_t rest = std::int64_t{p} - bar;
                const std::size_t pieces = static_cast<std::size_t>((rest - 1) / bar + 1);
                if (a.size() + pieces > capacity)
                    continue;
                a[i] = bar;
                std::int64_t left = rest;
                while (left > bar) {
                    a.push_back(bar);
                    left -= bar;
                }
                a.push_back(static_cast<std::int32_t>(left));
            } else {
                if (a.size() + 1 > capacity)
                    continue;
                if (accessory) {
                    a[i] = bar;
                    a.push_back(p - bar);
                } else {
                    a[i] = p / 2;
                    a.push_back(p / 2);
                }
            }
        }
    }
    // Equal lengths cannot be told apart, so any sort gives the exchange
    // sort's order.
    if (a.size() > 1)
        std::sort(a.begin(), a.end(), std::greater<>());
}

void BarPacking::SortSingleBarsize(std::int32_t bar, CCuttingObject& cuts) {
    std::vector<std::int32_t>& a = cuts.m_aCutLengths;
    if (a.size() < 2)
        return;
    FirstFitTree tree(a);
    std::vector<std::int32_t> packed;
    packed.reserve(a.size());
    std::int64_t room = bar;
    while (!tree.empty()) {
        // The first cut left that fits is the one in hand when it fits, else
        // the one first-fit pulls forward; with none a new bar begins with
        // the cut in hand, whether it fits the bar or not.
        std::size_t next;
        if (auto q = tree.firstFitting(0, room)) {
            next = *q;
            room -= a[next];
        } else {
            next = *tree.firstPresent();
            room = std::int64_t{bar} - a[next];
        }
        packed.push_back(a[next]);
        tree.remove(next);
    }
    a = std::move(packed);
}

std::int32_t BarPacking::GetOffcutforSingleBarsize(std::int32_t bar, std::int32_t start, std::int32_t count,
                                                   std::span<std::int32_t> lengths) {
    const std::int32_t end = std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(lengths.size()));
    if (start < 0 || start >= end)
        return bar;
    std::int64_t room = 0;
    packOneBar(lengths, start, end, bar, room);
    return clampOffcut(room);
}

std::int32_t BarPacking::SetOffcutforSingleBarsize(std::int32_t start, std::int32_t bar,
                                                   CCuttingObject& cuts) {
    const std::int32_t end = cutCount(cuts);
    if (start < 0 || start >= end)
        return end;
    std::int64_t room = 0;
    return packOneBar(cuts.m_aCutLengths, start, end, bar, room);
}

std::int32_t BarPacking::RemoveReplMatforSingleBarsize(std::int32_t start, std::int32_t replacementBar,
                                                       CCuttingObject& cuts,
                                                       const std::string& replacementCode,
                                                       const std::string& colour, CutMap& map) const {
    const std::int32_t end = cutCount(cuts);
    if (start < 0 || start >= end)
        return end;
    std::vector<std::int32_t>& a = cuts.m_aCutLengths;
    std::int64_t room = 0;
    const std::int32_t closed = packOneBar(a, start, end, replacementBar, room);

    // Resolved once for the bar: the cuts all go to the same accumulator.
    const ColouredMaterial m = m_lookups.GetColouredMaterial(replacementCode, colour);
    if (!canTake(m, cuts, map, static_cast<std::size_t>(closed - start)))
        return closed;
    CCuttingObject& target = accumulatorFor(m, colour, map);
    std::string ignored;
    for (std::int32_t i = start; i < closed; ++i) {
        target.AddCuts(a[i], 1, ignored);
        cuts.m_nTotalLength = records::clampToInt32(std::int64_t{cuts.m_nTotalLength} - a[i]);
    }
    // The list closes up over the bar; the count is the vector's size, so
    // there are no vacated places to clear.
    a.erase(a.begin() + start, a.begin() + closed);
    return start;
}

CCuttingObject& BarPacking::accumulatorFor(const ColouredMaterial& m, const std::string& colour,
                                           CutMap& map) {
    if (CCuttingObject* cuts = map.Lookup(m.code))
        return *cuts;
    auto fresh = std::make_unique<CCuttingObject>();
    fresh->m_strColour = colour;
    fresh->m_strDescription = m.description.value_or(std::string());
    fresh->m_strPicturePath = m.picturePath;
    fresh->m_dSellingPrice = m.price.value_or(0.0);
    fresh->m_dWeightPerMetre = m.weightPerMetre;
    fresh->m_nBarLength = m.barLength;
    fresh->m_nQuantity = m.quantity;
    fresh->m_nSageMatch = m.sage;
    fresh->m_nOverrideCutting = m.noBar;
    fresh->m_nOverrideQuarterCuts = m.quarterCut;
    fresh->m_strColouredCode = m.code;
    return map.SetAt(m.code, std::move(fresh));
}

bool BarPacking::canTake(const ColouredMaterial& m, const CCuttingObject& from, const CutMap& map,
                         std::size_t cuts) {
    if (m.code.empty())
        return false;
    const CCuttingObject* into = map.Lookup(m.code);
    return into != &from && (!into || into->m_aCutLengths.size() + cuts <= CCuttingObject::kMaxCuts);
}

std::string BarPacking::AddMaterial(const std::string& code, double length, std::int32_t quantity,
                                    CutMap& map, bool useColour, const std::string& colour) const {
    if (!(length >= 1.0) || quantity < 1)
        return {};
    const std::string inColour = useColour ? colour : std::string(kWhite);
    const ColouredMaterial m = m_lookups.GetColouredMaterial(code, inColour);
    if (m.code.empty())
        return std::string(kMissing) + code + std::string(kMissingTail);
    CCuttingObject& cuts = accumulatorFor(m, inColour, map);
    // A full list notes itself in a text nobody reads here; the callers
    // check for room first.
    std::string ignored;
    cuts.AddCuts(length, quantity, ignored);
    return {};
}

void BarPacking::PackMaterialCuts(const std::string& materialCode, CCuttingObject& cuts, CutMap& map,
                                  const std::string& replacementSetting) const {
    const std::int32_t bar = cuts.m_nBarLength;
    const CMaterialObject* replacement =
        GlassRules(m_lookups).GetReplacementMaterialObject(materialCode, replacementSetting);
    // A replacement without a bar has no bar to pack on.
    const std::int32_t replacementBar = replacement ? barOf(*replacement) : 0;
    if (replacementBar < 1) {
        FixVeryLongMaterialAndSort(bar, cuts, 0);
        SortSingleBarsize(bar, cuts);
        return;
    }
    FixVeryLongMaterialAndSort(bar, cuts, replacementBar);

    // Bar after bar, each on the length that wastes less. The trial packings
    // leave the list alone, as packing a copy would; the bars kept here end
    // up one after another, and the list closes up over the ones moved.
    std::vector<std::int32_t>& a = cuts.m_aCutLengths;
    const ColouredMaterial target = m_lookups.GetColouredMaterial(replacement->m_strCode, cuts.m_strColour);
    FirstFitTree tree(a);
    std::vector<std::int32_t> kept;
    kept.reserve(a.size());
    while (!tree.empty()) {
        std::int64_t offcut = 0;
        std::int64_t replacementOffcut = 0;
        std::vector<std::size_t> own = trialBar(tree, a, bar, offcut);
        std::vector<std::size_t> other = trialBar(tree, a, replacementBar, replacementOffcut);
        if (replacementWastesLess(offcut, replacementOffcut)) {
            for (const std::size_t i : other)
                tree.remove(i);
            // Kept as a bar of its own when the replacement cannot take it;
            // see RemoveReplMatforSingleBarsize.
            CCuttingObject* into = canTake(target, cuts, map, other.size())
                                       ? &accumulatorFor(target, cuts.m_strColour, map)
                                       : nullptr;
            std::string ignored;
            for (const std::size_t i : other) {
                if (into) {
                    into->AddCuts(a[i], 1, ignored);
                    cuts.m_nTotalLength = records::clampToInt32(std::int64_t{cuts.m_nTotalLength} - a[i]);
                } else {
                    kept.push_back(a[i]);
                }
            }
        } else {
            for (const std::size_t i : own) {
                tree.remove(i);
                kept.push_back(a[i]);
            }
        }
    }
    a = std::move(kept);
}

} // namespace kernel
