/*
 * Collects the cut material of a horizontal slider, panel by panel, into the caller's item and
 * order lists. AddSGPanelMaterial takes both rails at the panel width and the uprights at the
 * panel height, sending each upright through AddSGMatOfLenType, which looks up its section.
 * Nothing is cleared or checked for repeats, so each panel must be passed once.
 */
#include "kernel/SecGlzTakeOff.h"

#include "kernel/SecGlzStyles.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"

namespace kernel {

void SecGlzTakeOff::AddSGMatOfLenType(TakeOffAdders& adders, std::int32_t type, std::int32_t quantity,
                                      double length, const CSecGlzSystemObject& system,
                                      const CSecGlzOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                                      CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText,
                                      const std::string& colour) {
    const ProfileSection* section = SecGlzStyles::SectionOfLenType(type, system);
    // Type 0, which GetSGLenType returns for an unknown code, ends here; what the panel has added
    // before stays in the lists.
    if (!section) {
        adders.messages().show(kJunctionError);
        return;
    }
    adders.AddSectionMaterials(*section, quantity, length, colour, itemCuts, itemPieces,
                               TakeOffAdders::FittingsOf(item), orderCuts, orderPieces, errorText);
}

void SecGlzTakeOff::AddSGPanelMaterial(TakeOffAdders& adders, double panelWidth, double panelHeight,
                                       std::int32_t quantity, const std::string& leftJunction,
                                       const std::string& rightJunction, const CSecGlzSystemObject& system,
                                       const CSecGlzOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                                       const std::string& colour, CutMap* orderCuts, PieceMap* orderPieces,
                                       std::string& errorText) {
    const RailGroup& rails = system.m_oSecGlzRailSysPage;
    adders.AddListLengths(rails.m_oInLenTRList, panelWidth, quantity, colour, itemCuts, orderCuts, errorText);
    adders.AddListLengths(rails.m_oInLenBRList, panelWidth, quantity, colour, itemCuts, orderCuts, errorText);
    if (leftJunction != "I" && leftJunction != "I2")
        AddSGMatOfLenType(adders, SecGlzStyles::GetSGLenType(leftJunction), quantity, panelHeight, system,
                          item, itemCuts, itemPieces, orderCuts, orderPieces, errorText, colour);
    // The right junction is taken whatever its code, and at the plain panel height, with no
    // overlaps added.
    AddSGMatOfLenType(adders, SecGlzStyles::GetSGLenType(rightJunction), quantity, panelHeight, system, item,
                      itemCuts, itemPieces, orderCuts, orderPieces, errorText, colour);
}

} // namespace kernel
