/*
 * Takes off one sash frame by passing its material lists to the shared adders, which fill the
 * item's and the order's accumulators and collect problems in errorText. Heights go in first, then
 * the top and bottom rails, then the pieces.
 */
#include "kernel/VerSldrTakeOff.h"

#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"

namespace kernel {

void VerSldrTakeOff::AddVSPanelMaterial(TakeOffAdders& adders, const std::string& sash, double sashWidth,
                                        double sashHeight, std::int32_t quantity,
                                        const CVerSldrSystemObject& system, const CVerSldrOrderObject* item,
                                        CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
                                        CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText) {
    static const std::string kNoItem;
    const FractionalFrameGroup& frame =
        sash == "Top" ? system.m_oVerSldrTVSysPage : system.m_oVerSldrBVSysPage;
    // Each side is a separate call, so with quantity 3 a line gives the item 6 cuts but the order
    // 2, as the order's count is fixed at 1 per call.
    for (const auto& entry : frame.m_oInLenHList) {
        const COrderMaterialObject& line = *entry.value;
        for (int side = 0; side < 2; ++side)
            adders.AddMaterialLength(line.m_strCode, line.m_nLengthAdj + sashHeight, quantity, colour,
                                     itemCuts, 1, orderCuts, errorText, kNoItem, kNoItem);
    }
    adders.AddListLengths(frame.m_oInLenWTopList, sashWidth, quantity, colour, itemCuts, orderCuts,
                          errorText);
    adders.AddListLengths(frame.m_oInLenWBtmList, sashWidth, quantity, colour, itemCuts, orderCuts,
                          errorText);
    // Without an item piece list the order's pieces are skipped too, even when orderPieces is
    // given.
    if (itemPieces)
        adders.AddListPieces(frame.m_oInPieceWList, quantity, colour, *itemPieces,
                             TakeOffAdders::FittingsOf(item), orderPieces, errorText);
}

} // namespace kernel
