#pragma once

#include <cstdint>

#include "platform/archive/CArchive.h"
#include "records/ItemColour.h"
#include "records/ProductSystemCommon.h"

// Runs of fields that several product records keep under the same names and
// write in the same order. Each record stays its own class with its own
// members; these walk the members that the records have in common, so a
// record's Serialize still reads top to bottom in file order.
namespace records::parts {

// ---- order items -------------------------------------------------------

// Spare number and flag, the two system flags, width and height: how the
// folding-door, patio and horizontal-slider items start.
template <class Item> void ioItemHead(platform::CArchive& ar, Item& item) {
    ar.Io(item.m_nSpareNo);
    ar.Io(item.m_nSpareFlag);
    ar.Io(item.m_nSysFlag1);
    ar.Io(item.m_nSysFlag2);
    ar.Io(item.m_nWidth);
    ar.Io(item.m_nHeight);
}

// Notes to the third spare text, as those items keep them after their rails.
// Each product gained the handle and hinge colours at its own order version:
// they are kept above `handleColoursAbove`.
template <class Item> void ioItemTexts(platform::CArchive& ar, Item& item, std::int32_t handleColoursAbove) {
    ar.Io(item.m_strNotes);
    ar.Io(item.m_strSystem);
    ar.Io(item.m_strSpareText1);
    ar.Io(item.m_strReference);
    ar.Io(item.m_strDoorGlass);
    ar.Io(item.m_strStyleCode);
    ar.Io(item.m_strSpareText2);
    records::ioItemColour(ar, item.m_strColour);
    if (ar.Above(ar.versions().order, handleColoursAbove)) {
        ar.Io(item.m_strHandleColour);
        ar.Io(item.m_strHingeColour);
    }
    ar.Io(item.m_strSpareText3);
}

// A patio-door or horizontal-slider item. The two have the same fields in the
// same order; only the version of the handle and hinge colours differs.
template <class Item>
void serializeSlidingItem(platform::CArchive& ar, Item& item, std::int32_t handleColoursAbove) {
    const std::int32_t ord = ar.versions().order;
    ioItemHead(ar, item);
    ar.Io(item.m_nBottomRailThk);
    ar.Io(item.m_nQuantity);
    ar.Io(item.m_nTopRailThk);
    ar.Io(item.m_nLabour);
    ioItemTexts(ar, item, handleColoursAbove);
    ar.Io(item.m_nCillThk);
    ar.Io(item.m_strCillMaterial);
    ar.Io(item.m_dCillWidthAdd);
    if (ar.Above(ord, 14))
        ar.IoBlock(item.m_dMullionPos);
    if (ar.Above(ord, 15))
        ar.IoBlock(item.m_dPaneWidth);
    if (ar.Above(ord, 19))
        ar.Io(item.m_dAddLabour);
    if (ar.Above(ord, 17))
        item.m_oOuterAnsList.Serialize(ar);
    item.m_oGenAnsList.Serialize(ar);
    item.m_oVentAnsList.Serialize(ar);
    item.m_oInPieceQuestList.Serialize(ar);
    item.m_oInLenQuestList.Serialize(ar);
}

// Gives a newly made patio or slider item every value of `from`: answers
// entry by entry, questions record by record.
template <class Item> void copySlidingItem(Item& to, const Item& from) {
    to.m_nSpareNo = from.m_nSpareNo;
    to.m_nSpareFlag = from.m_nSpareFlag;
    to.m_nSysFlag1 = from.m_nSysFlag1;
    to.m_nSysFlag2 = from.m_nSysFlag2;
    to.m_nWidth = from.m_nWidth;
    to.m_nHeight = from.m_nHeight;
    to.m_nBottomRailThk = from.m_nBottomRailThk;
    to.m_nQuantity = from.m_nQuantity;
    to.m_nTopRailThk = from.m_nTopRailThk;
    to.m_nLabour = from.m_nLabour;
    to.m_strNotes = from.m_strNotes;
    to.m_strSystem = from.m_strSystem;
    to.m_strSpareText1 = from.m_strSpareText1;
    to.m_strReference = from.m_strReference;
    to.m_strDoorGlass = from.m_strDoorGlass;
    to.m_strStyleCode = from.m_strStyleCode;
    to.m_strSpareText2 = from.m_strSpareText2;
    to.m_strColour = from.m_strColour;
    to.m_strHandleColour = from.m_strHandleColour;
    to.m_strHingeColour = from.m_strHingeColour;
    to.m_strSpareText3 = from.m_strSpareText3;
    to.m_nCillThk = from.m_nCillThk;
    to.m_strCillMaterial = from.m_strCillMaterial;
    to.m_dCillWidthAdd = from.m_dCillWidthAdd;
    to.m_dMullionPos = from.m_dMullionPos;
    to.m_dPaneWidth = from.m_dPaneWidth;
    to.m_dAddLabour = from.m_dAddLabour;
    to.m_oOuterAnsList = from.m_oOuterAnsList;
    to.m_oGenAnsList = from.m_oGenAnsList;
    to.m_oVentAnsList = from.m_oVentAnsList;
    to.m_oInPieceQuestList.copyFrom(from.m_oInPieceQuestList);
    to.m_oInLenQuestList.copyFrom(from.m_oInLenQuestList);
}

// ---- patio and horizontal-slider systems --------------------------------

// The head and the options of the system page, up to the height-cut
// adjustments: everything before the outer frame.
template <class System> void ioSlidingSystemPage(platform::CArchive& ar, System& s) {
    records::productsystem::serializeHead(ar, false, s.m_nDefault, s.m_strNotes, s.m_strSystemName,
                                          s.m_strDisplayName);
    ar.Io(s.m_dTopOverlap);
    ar.Io(s.m_dBottomOverlap);
    ar.Io(s.m_dSpare1);
    ar.Io(s.m_dSpare2);
    ar.Io(s.m_dSpare3);
    ar.Io(s.m_strSpare1);
    ar.Io(s.m_strSpare2);
    ar.Io(s.m_dGlassInsert);
    ar.Io(s.m_strWODispMaterial);
    ar.Io(s.m_dOuterLabour);
    ar.Io(s.m_dPanelLabour);
    ar.Io(s.m_dILabour);
    ar.Io(s.m_dI2Labour);
    ar.Io(s.m_dMLLabour);
    ar.Io(s.m_dLLabour);
    ar.Io(s.m_dCillLabour);
    ar.Io(s.m_strPanelGlass);
    if (ar.Above(ar.versions().system, 58))
        ar.Io(s.m_strGlassRule);
    ar.Io(s.m_strOuterCutting);
    ar.Io(s.m_strPicture);
    ar.Io(s.m_dHeightCutTopAdj);
    ar.Io(s.m_dHeightCutBtmAdj);
}

// The vent-outer-length rules and the per-style maps, which come after the
// rules blocks.
template <class System> void ioSlidingStyleRules(platform::CArchive& ar, System& s) {
    const std::int32_t sys = ar.versions().system;
    if (ar.Above(sys, 60)) {
        ar.Io(s.m_strLenRulesToApply);
        s.m_oVentQuestions.Serialize(ar);
        s.m_oOuterQuestions.Serialize(ar);
    }
    if (ar.Above(sys, 62))
        s.m_oStylePictureMap.Serialize(ar);
    if (ar.Above(sys, 68))
        s.m_oStyleEnabledMap.Serialize(ar);
}

// What a copy of a system for another key takes over of the fields the two
// functions above walk: all but the picture, which the copy names after its
// key, and the style pictures, which the picture page makes again from the
// system name.
template <class System> void copySlidingSystemOptions(System& to, const System& from) {
    to.m_nDefault = from.m_nDefault;
    to.m_strNotes = from.m_strNotes;
    to.m_strSystemName = from.m_strSystemName;
    to.m_strDisplayName = from.m_strDisplayName;
    to.m_dTopOverlap = from.m_dTopOverlap;
    to.m_dBottomOverlap = from.m_dBottomOverlap;
    to.m_dSpare1 = from.m_dSpare1;
    to.m_dSpare2 = from.m_dSpare2;
    to.m_dSpare3 = from.m_dSpare3;
    to.m_strSpare1 = from.m_strSpare1;
    to.m_strSpare2 = from.m_strSpare2;
    to.m_dGlassInsert = from.m_dGlassInsert;
    to.m_strWODispMaterial = from.m_strWODispMaterial;
    to.m_dOuterLabour = from.m_dOuterLabour;
    to.m_dPanelLabour = from.m_dPanelLabour;
    to.m_dILabour = from.m_dILabour;
    to.m_dI2Labour = from.m_dI2Labour;
    to.m_dMLLabour = from.m_dMLLabour;
    to.m_dLLabour = from.m_dLLabour;
    to.m_dCillLabour = from.m_dCillLabour;
    to.m_strPanelGlass = from.m_strPanelGlass;
    to.m_strGlassRule = from.m_strGlassRule;
    to.m_strOuterCutting = from.m_strOuterCutting;
    to.m_dHeightCutTopAdj = from.m_dHeightCutTopAdj;
    to.m_dHeightCutBtmAdj = from.m_dHeightCutBtmAdj;
    to.m_strLenRulesToApply = from.m_strLenRulesToApply;
    to.m_oVentQuestions = from.m_oVentQuestions;
    to.m_oOuterQuestions = from.m_oOuterQuestions;
    to.m_oStyleEnabledMap = from.m_oStyleEnabledMap;
}

} // namespace records::parts
