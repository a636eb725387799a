/*
 * Books the materials of an item into maps keyed by the coloured material's own code: lengths go
 * into cut lists, counts into piece entries, and an optional second map collects the same for the
 * whole order. An adder looks the material up by code and colour, reports it when nothing is
 * found, and otherwise extends the entry or creates it. The list and section adders go through a
 * section's materials and hand each line to the single-material adders. Reports gather in the
 * caller's errorText, which is also searched so that the same report is not added twice.
 */
#include "kernel/TakeOffAdders.h"

#include <memory>

#include "records/COrderMaterialObject.h"
#include "records/ProfileSection.h"

namespace kernel {

namespace {

constexpr std::string_view kMissing = "MATERIAL NOT FOUND IN DATABASE : ";
constexpr std::string_view kMissingTail = " : IGNORING.. Report INCORRECT";
constexpr std::string_view kPieceInLength = "Piece found in Length : ";
constexpr std::string_view kLengthInPiece = "LENGTH FOUND IN PIECE : ";
constexpr std::string_view kDefaultColour = "Default";

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

// Shared by cut lists and piece entries, so both carry the same material data. The colour is the
// one the caller looked up with; a material without a description or price gets an empty text and
// 0.0.
void FillTakeOffMaterial(TakeOffMaterial& t, const ColouredMaterial& m, const std::string& colour) {
    t.m_strColour = colour;
    t.m_strDescription = m.description.value_or(std::string());
    t.m_strPicturePath = m.picturePath;
    t.m_dSellingPrice = m.price.value_or(0.0);
    t.m_dWeightPerMetre = m.weightPerMetre;
    t.m_nBarLength = m.barLength;
    t.m_nQuantity = m.quantity;
    t.m_nOverrideCutting = m.noBar;
    t.m_nOverrideQuarterCuts = m.quarterCut;
    t.m_strUnit = m.unit;
    t.m_strSupplierCode = m.supplierCode;
    t.m_dCostPrice = m.costPrice;
    t.m_dSetupCharge = m.setupCharge;
    t.m_dRollingCharge = m.rollingCharge;
    t.m_nInPieces = m.inPieces;
    t.m_nAccessory = m.accessory;
    t.m_nPaintSurcharge = m.surcharge;
    t.m_nSageMatch = m.sage;
    t.m_strColouredCode = m.code;
}

namespace {

// Only the item's own lists carry the display category and the uncoloured
// code; the order-wide list leaves them empty.
std::unique_ptr<CCuttingObject> newCutList(const ColouredMaterial& m, const std::string& colour,
                                           const std::string* ownCode) {
    auto cut = std::make_unique<CCuttingObject>();
    FillTakeOffMaterial(*cut, m, colour);
    if (ownCode) {
        cut->m_strDisplayCategory = m.displayCategory;
        cut->m_strMaterialCode = *ownCode;
    }
    return cut;
}

void addCuts(CCuttingObject& cut, double length, std::int32_t times, std::string& errorText,
             const std::string& itemText1, const std::string& itemText2) {
    // Later steps copy "this item's cuts" from the mark on, so the mark moves
    // whenever another order or item starts adding.
    if (cut.m_strOrderStamp != itemText1 || cut.m_strItemStamp != itemText2) {
        // The mark must be taken before the new cuts go in. If the list already holds 5 cuts when
        // another item starts, the mark becomes 5 and that item's first cut follows it; further
        // cuts with the same stamps leave the mark alone.
        cut.m_nItemStartIndex = cut.GetCutCount();
        cut.m_strOrderStamp = itemText1;
        cut.m_strItemStamp = itemText2;
    }
    cut.AddCuts(length, times, errorText);
}

// Also false for NaN, which a damaged size can give.
bool isCutLength(double length) {
    // A length of exactly 1.0 still counts. Turning the test round to reject length < 1.0 would
    // let NaN through, since every ordered comparison with NaN is false.
    return length >= 1.0;
}

} // namespace

void TakeOffAdders::reportMissing(const std::string& code, std::string& errorText) const {
    std::string line(kMissing);
    line += code;
    line += kMissingTail;
    // The whole line is compared, so a material that is missing for many items is reported once
    // per errorText. Unlike reportWrongKind, this shows no message.
    if (!contains(errorText, line))
        errorText += "\n" + line + "\n";
}

void TakeOffAdders::reportWrongKind(std::string_view what, const ColouredMaterial& m,
                                    std::string& errorText) {
    // The code's own separator is part of the test, so that a report of
    // AL10 does not pass for one of AL1.
    std::string head(what);
    head += m.code;
    head += " : ";
    if (!contains(errorText, head))
        errorText += "\n" + head + m.description.value_or(std::string()) + "\n";
    // Shows everything gathered so far, not just the new line, and does so even when the line was
    // already there.
    m_messages.show(errorText);
}

void TakeOffAdders::AddMaterialLength(const std::string& code, double length, std::int32_t quantity,
                                      const std::string& colour, CutMap& itemCuts, std::int32_t orderQuantity,
                                      CutMap* orderCuts, std::string& errorText, const std::string& itemText1,
                                      const std::string& itemText2) {
    // Too short a length or no quantity ends the call before the lookup, so it leaves no entry and
    // no report.
    if (!isCutLength(length) || quantity < 1)
        return;
    const ColouredMaterial m = m_lookups.GetColouredMaterial(code, colour);
    if (m.code.empty()) {
        reportMissing(code, errorText);
        return;
    }
    CCuttingObject* cut = itemCuts.Lookup(m.code);
    if (!cut) {
        // The kind is tested when the item gets its first list for this material. A refusal
        // returns before the order's map is touched, so neither map gets the cut.
        if (m.inPieces != 0) {
            reportWrongKind(kPieceInLength, m, errorText);
            return;
        }
        cut = &itemCuts.SetAt(m.code, newCutList(m, colour, &code));
    }
    addCuts(*cut, length, quantity, errorText, itemText1, itemText2);

    if (!orderCuts)
        return;
    CCuttingObject* orderCut = orderCuts->Lookup(m.code);
    if (!orderCut)
        orderCut = &orderCuts->SetAt(m.code, newCutList(m, colour, nullptr));
    // The order's list has its own count: with a quantity of 4 and an order quantity of 1, the
    // item gets four cuts and the order one.
    addCuts(*orderCut, length, orderQuantity, errorText, itemText1, itemText2);
}

void TakeOffAdders::AddIndvMaterialLength(const std::string& code, double length, std::int32_t quantity,
                                          const std::string& colour, CutMap* cuts, std::string& errorText,
                                          const std::string& itemText1, const std::string& itemText2) {
    // Here the map itself is optional, and without one nothing is looked up or reported. The lists
    // made below carry no uncoloured code or display category.
    if (!cuts || !isCutLength(length) || quantity < 1)
        return;
    const ColouredMaterial m = m_lookups.GetColouredMaterial(code, colour);
    if (m.code.empty()) {
        reportMissing(code, errorText);
        return;
    }
    CCuttingObject* cut = cuts->Lookup(m.code);
    if (!cut)
        cut = &cuts->SetAt(m.code, newCutList(m, colour, nullptr));
    addCuts(*cut, length, quantity, errorText, itemText1, itemText2);
}

bool TakeOffAdders::addPieces(PieceMap& pieces, const ColouredMaterial& m, const std::string& colour,
                              const std::string& ownCode, double count, const std::string& subKey,
                              std::string& errorText) {
    // An entry that exists has passed the kind test before, so it is just updated. For a new one,
    // false tells the caller that nothing was added.
    if (CAddMatPcObject* existing = pieces.Lookup(m.code)) {
        existing->Update(count, subKey, errorText);
        return true;
    }
    if (m.inPieces == 0) {
        reportWrongKind(kLengthInPiece, m, errorText);
        return false;
    }
    auto added = std::make_unique<CAddMatPcObject>();
    FillTakeOffMaterial(*added, m, colour);
    added->m_strDisplayCategory = m.displayCategory;
    added->m_strMaterialCode = ownCode;
    added->Add(count, subKey);
    pieces.SetAt(m.code, std::move(added));
    return true;
}

void TakeOffAdders::AddMaterialPieces(const std::string& code, double count, const std::string& subKey,
                                      const std::string& colour, PieceMap& itemPieces,
                                      std::optional<FittingColours> fittings, std::int32_t orderCount,
                                      PieceMap* orderPieces, std::string& errorText) {
    // The fitting colour is decided before the frame colour's result is
    // judged: a handle made only in the handle colour is no missing material.
    ColouredMaterial m = m_lookups.GetColouredMaterial(code, colour);
    std::string usedColour = colour;
    if (fittings) {
        // The category comes from the lookup in the frame colour. With a white frame and a chrome
        // handle, a "Handle" is looked up again in chrome and booked under that result's code; the
        // colour "Default" keeps the first result.
        const std::string_view* fitting = m.internalCategory == "Handle"  ? &fittings->handle
                                          : m.internalCategory == "Hinge" ? &fittings->hinge
                                                                          : nullptr;
        if (fitting && *fitting != kDefaultColour) {
            usedColour = std::string(*fitting);
            m = m_lookups.GetColouredMaterial(code, usedColour);
        }
    }
    if (m.code.empty()) {
        reportMissing(code, errorText);
        return;
    }
    // A refused item entry also keeps the pieces out of the order's map.
    if (!addPieces(itemPieces, m, usedColour, code, count, subKey, errorText))
        return;
    if (orderPieces)
        addPieces(*orderPieces, m, usedColour, code, static_cast<double>(orderCount), subKey, errorText);
}

void TakeOffAdders::AddListLengths(const MaterialList& list, double length, std::int32_t quantity,
                                   const std::string& colour, CutMap& itemCuts, CutMap* orderCuts,
                                   std::string& errorText) {
    static const std::string kNoItem;
    for (const auto& entry : list) {
        const COrderMaterialObject& line = *entry.value;
        // The line's adjustment is added to the length, so -10 with 1000 books 990; a sum below
        // 1.0 is dropped by the callee. The empty stamps mean these cuts belong to no named item.
        AddMaterialLength(line.m_strCode, line.m_nLengthAdj + length, quantity, colour, itemCuts, 1,
                          orderCuts, errorText, kNoItem, kNoItem);
    }
}

void TakeOffAdders::AddListPieces(const MaterialList& list, std::int32_t quantity, const std::string& colour,
                                  PieceMap& itemPieces, std::optional<FittingColours> fittings,
                                  PieceMap* orderPieces, std::string& errorText) {
    static const std::string kNoKey;
    for (const auto& entry : list) {
        const COrderMaterialObject& line = *entry.value;
        // The conversion comes before the multiplication, so a large product cannot overflow a
        // 32-bit integer. A line of 2 with a quantity of 3 adds 6 to the item and 2 to the order.
        AddMaterialPieces(line.m_strCode, static_cast<double>(line.m_nQtyOrLength) * quantity, kNoKey, colour,
                          itemPieces, fittings, line.m_nQtyOrLength, orderPieces, errorText);
    }
}

void TakeOffAdders::AddSectionMaterials(const ProfileSection& section, std::int32_t quantity, double length,
                                        const std::string& colour, CutMap& itemCuts, PieceMap* itemPieces,
                                        std::optional<FittingColours> fittings, CutMap* orderCuts,
                                        PieceMap* orderPieces, std::string& errorText) {
    AddListLengths(section.m_oInLenList, length, quantity, colour, itemCuts, orderCuts, errorText);
    // Without a piece map for the item the section's pieces are left out altogether, from the
    // order's map too.
    if (itemPieces)
        AddListPieces(section.m_oInPieceList, quantity, colour, *itemPieces, fittings, orderPieces,
                      errorText);
}

} // namespace kernel
