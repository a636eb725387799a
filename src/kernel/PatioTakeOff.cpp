/*
 * Breaks a patio door down into material to cut: a panel yields its rails, cut to the panel width,
 * and its upright junctions, cut to the panel height. AddPPanelMaterial decides which junctions a
 * panel owns and how long they are, then hands each to AddPMatOfLenType, which finds the profile
 * section and passes it to the adders. Results gather in the caller's item and order lists, so
 * calling twice for one panel counts it twice.
 */
#include "kernel/PatioTakeOff.h"

#include "kernel/PatioStyles.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"

namespace kernel {

namespace {

bool isInterlock(const std::string& junction) {
    return junction == "I" || junction == "I2";
}

} // namespace

void PatioTakeOff::AddPMatOfLenType(TakeOffAdders& adders, std::int32_t type, std::int32_t quantity,
                                    double length, const CPatioSystemObject& system,
                                    const CPatioOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                                    CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText,
                                    const std::string& colour) {
    // A code that GetPLenType does not know arrives here as type 0 and finds no section. Only this
    // junction is left out: rails already added stay, and the panel's other junction is still
    // taken.
    const ProfileSection* section = PatioStyles::SectionOfLenType(type, system);
    if (!section) {
        adders.messages().show(kJunctionError);
        return;
    }
    adders.AddSectionMaterials(*section, quantity, length, colour, itemCuts, itemPieces,
                               TakeOffAdders::FittingsOf(item), orderCuts, orderPieces, errorText);
}

void PatioTakeOff::AddPPanelMaterial(TakeOffAdders& adders, double panelWidth, double panelHeight,
                                     const std::string& kind, std::int32_t quantity,
                                     const std::string& leftJunction, const std::string& rightJunction,
                                     const CPatioSystemObject& system, const CPatioOrderObject* item,
                                     CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
                                     CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText) {
    const bool fixed = kind == "F";
    if (!fixed) {
        const RailGroup& rails = system.m_oPatioRailSysPage;
        adders.AddListLengths(rails.m_oInLenTRList, panelWidth, quantity, colour, itemCuts, orderCuts,
                              errorText);
        adders.AddListLengths(rails.m_oInLenBRList, panelWidth, quantity, colour, itemCuts, orderCuts,
                              errorText);
    }
    // Skipping the shared junctions keeps them from being counted twice. For panels (L, I) and (I,
    // R), the first takes L and I, the second only R. ML is not skipped, so in (L, MS) and (ML, R)
    // the second panel takes its own ML.
    if (!isInterlock(leftJunction) && leftJunction != "MS")
        AddPMatOfLenType(adders, PatioStyles::GetPLenType(leftJunction), quantity, panelHeight, system, item,
                         itemCuts, itemPieces, orderCuts, orderPieces, errorText, colour);
    const double rightLength = fixed && isInterlock(rightJunction)
                                   ? system.m_dTopOverlap + panelHeight + system.m_dBottomOverlap
                                   : panelHeight;
    AddPMatOfLenType(adders, PatioStyles::GetPLenType(rightJunction), quantity, rightLength, system, item,
                     itemCuts, itemPieces, orderCuts, orderPieces, errorText, colour);
}

} // namespace kernel
