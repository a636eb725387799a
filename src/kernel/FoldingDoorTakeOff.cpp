/*
 * Breaks a folding-door panel or mid rail down into materials and hands each to the TakeOffAdders
 * the caller supplies, together with the item's and the order's lists. Rail lists take the panel
 * width as their length, while junction sections take the panel height. The panel method reaches
 * its junctions through the same section method that can be called alone, so a type without a
 * section ends the same way on both paths. The methods are static and keep nothing between calls.
 */
#include "kernel/FoldingDoorTakeOff.h"

#include "kernel/FoldingDoorStyles.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"

namespace kernel {

void FoldingDoorTakeOff::AddFDMatOfLenType(TakeOffAdders& adders, std::int32_t type, std::int32_t quantity,
                                           double length, const CFoldingDoorSystemObject& system,
                                           const CFoldingDoorOrderObject* item, CutMap& itemCuts,
                                           PieceMap* itemPieces, CutMap* orderCuts, PieceMap* orderPieces,
                                           std::string& errorText, const std::string& colour) {
    const ProfileSection* section = FoldingDoorStyles::SectionOfLenType(type, system);
    if (!section) {
        // The failure goes to the message display alone: errorText stays as it was, so a caller
        // that tests only errorText does not learn that the section was left out.
        adders.messages().show(kJunctionError);
        return;
    }
    adders.AddSectionMaterials(*section, quantity, length, colour, itemCuts, itemPieces,
                               TakeOffAdders::FittingsOf(item), orderCuts, orderPieces, errorText);
}

void FoldingDoorTakeOff::AddFDMidRailMaterial(TakeOffAdders& adders, double panelWidth, std::int32_t quantity,
                                              const CFoldingDoorSystemObject& system, CutMap& itemCuts,
                                              const std::string& colour, CutMap* orderCuts,
                                              std::string& errorText) {
    adders.AddListLengths(system.m_oFDoorRailSysPage.m_oInLenMRList, panelWidth, quantity, colour, itemCuts,
                          orderCuts, errorText);
}

void FoldingDoorTakeOff::AddFDPanelMaterial(
    TakeOffAdders& adders, double panelWidth, double panelHeight, std::int32_t quantity,
    const std::string& leftJunction, const std::string& rightJunction, const CFoldingDoorSystemObject& system,
    const CFoldingDoorOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
    CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText) {
    const RailGroup& rails = system.m_oFDoorRailSysPage;
    adders.AddListLengths(rails.m_oInLenTRList, panelWidth, quantity, colour, itemCuts, orderCuts, errorText);
    adders.AddListLengths(rails.m_oInLenBRList, panelWidth, quantity, colour, itemCuts, orderCuts, errorText);
    // With two panels meeting at "F", quantity 1, the left panel adds the section as its right
    // junction and the right panel skips it here, which gives one section and not two.
    if (leftJunction != "F" && leftJunction != "R")
        AddFDMatOfLenType(adders, FoldingDoorStyles::GetFDLenType(leftJunction), quantity, panelHeight,
                          system, item, itemCuts, itemPieces, orderCuts, orderPieces, errorText, colour);
    // No code is skipped on this side, so F and R sections enter the lists here.
    AddFDMatOfLenType(adders, FoldingDoorStyles::GetFDLenType(rightJunction), quantity, panelHeight, system,
                      item, itemCuts, itemPieces, orderCuts, orderPieces, errorText, colour);
}

} // namespace kernel
