#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/ColouredMaterial.h"
#include "kernel/KernelMessages.h"
#include "kernel/Lookups.h"
#include "kernel/TakeOffMaps.h"
#include "platform/archive/RecordMap.h"

class COrderMaterialObject;
class ProfileSection;

struct TakeOffMaterial;

namespace kernel {

// Copies the coloured material's values into a new accumulator of `colour`.
void FillTakeOffMaterial(TakeOffMaterial& target, const ColouredMaterial& material,
                         const std::string& colour);

// Feeds the take-off accumulators of one item and, when given, of the whole
// order: resolves each material in its colour, refuses a material of the
// wrong kind, creates the accumulator on first use with the material's values
// and adds the lengths or pieces. Problems go into the caller's problem text,
// each line once; a material of the wrong kind also shows the whole text,
// because the report built from it is wrong.
class TakeOffAdders {
public:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    // The handle and hinge colours of an item; "Default" means the item's
    // own colour.
    struct FittingColours {
        std::string_view handle;
        std::string_view hinge;
    };
    // None without an item: its materials keep the colour given.
    template <class Item> static std::optional<FittingColours> FittingsOf(const Item* item) {
        if (!item)
            return std::nullopt;
        return FittingColours{item->m_strHandleColour, item->m_strHingeColour};
    }

    TakeOffAdders(const Lookups& lookups, KernelMessages& messages)
        : m_lookups(lookups), m_messages(messages) {}

    KernelMessages& messages() { return m_messages; }

    // `quantity` cuts of `length` (whole mm) into the item's list and
    // `orderQuantity` into the order's. A length below 1 mm or a quantity
    // below 1 adds nothing. The two item texts name the order and item adding
    // the cuts: when they change, the accumulator marks where the new item's
    // cuts begin.
    void AddMaterialLength(const std::string& code, double length, std::int32_t quantity,
                           const std::string& colour, CutMap& itemCuts, std::int32_t orderQuantity,
                           CutMap* orderCuts, std::string& errorText, const std::string& itemText1,
                           const std::string& itemText2);
    // The same into one list, without the kind check and without the item's
    // display category and own code; nothing at all without a list.
    void AddIndvMaterialLength(const std::string& code, double length, std::int32_t quantity,
                               const std::string& colour, CutMap* cuts, std::string& errorText,
                               const std::string& itemText1, const std::string& itemText2);
    // `count` pieces (fraction dropped) under `subKey` into the item's list and
    // `orderCount` into the order's. With `fittings`, handles and hinges are
    // counted in the item's handle or hinge colour unless that is "Default".
    void AddMaterialPieces(const std::string& code, double count, const std::string& subKey,
                           const std::string& colour, PieceMap& itemPieces,
                           std::optional<FittingColours> fittings, std::int32_t orderCount,
                           PieceMap* orderPieces, std::string& errorText);

    // Every line of `list` cut to its adjustment + `length`, `quantity` times
    // for the item and once for the order. The lines' problems go into the
    // caller's text like any other's: a system list naming a material that is
    // gone must not leave a short report that nobody is told about.
    void AddListLengths(const MaterialList& list, double length, std::int32_t quantity,
                        const std::string& colour, CutMap& itemCuts, CutMap* orderCuts,
                        std::string& errorText);
    // Every line of `list`: its quantity × `quantity` pieces for the item, its
    // quantity for the order.
    void AddListPieces(const MaterialList& list, std::int32_t quantity, const std::string& colour,
                       PieceMap& itemPieces, std::optional<FittingColours> fittings, PieceMap* orderPieces,
                       std::string& errorText);
    // A junction's profile section: its materials in length cut to their
    // adjustment + `length`, and, when an item piece list is given, its
    // materials in pieces.
    void AddSectionMaterials(const ProfileSection& section, std::int32_t quantity, double length,
                             const std::string& colour, CutMap& itemCuts, PieceMap* itemPieces,
                             std::optional<FittingColours> fittings, CutMap* orderCuts, PieceMap* orderPieces,
                             std::string& errorText);

private:
    void reportMissing(const std::string& code, std::string& errorText) const;
    void reportWrongKind(std::string_view what, const ColouredMaterial& material, std::string& errorText);
    // False when the material, new to `pieces`, is not one in pieces.
    bool addPieces(PieceMap& pieces, const ColouredMaterial& material, const std::string& colour,
                   const std::string& ownCode, double count, const std::string& subKey,
                   std::string& errorText);

    const Lookups& m_lookups;
    KernelMessages& m_messages;
};

} // namespace kernel
