#include "records/CDoorOrderObject.h"

CDoorOrderObject::CDoorOrderObject(const CDoorOrderObject& other)
    : platform::CObject(other), m_nUnequalDoor(other.m_nUnequalDoor),
      m_nMidrailOverride(other.m_nMidrailOverride), m_nDefaultOverride(other.m_nDefaultOverride),
      m_nDoorStyle(other.m_nDoorStyle), m_nSpare1(other.m_nSpare1), m_nSpare2(other.m_nSpare2),
      m_nWidth(other.m_nWidth), m_nHeight(other.m_nHeight), m_nWidthFromLeft(other.m_nWidthFromLeft),
      m_nMidrailFromBottom(other.m_nMidrailFromBottom), m_nRightVSections(other.m_nRightVSections),
      m_nLeftVSections(other.m_nLeftVSections), m_nBottomHSections(other.m_nBottomHSections),
      m_nTopHSections(other.m_nTopHSections), m_nBottomRail(other.m_nBottomRail),
      m_nMidRail(other.m_nMidRail), m_nQuantity(other.m_nQuantity), m_nTopRail(other.m_nTopRail),
      m_nLabour(other.m_nLabour), m_nDerivedHeight(other.m_nDerivedHeight),
      m_nSpareValues(other.m_nSpareValues), m_nTopOverlap(other.m_nTopOverlap),
      m_nBottomOverlap(other.m_nBottomOverlap), m_nLeftOverlap(other.m_nLeftOverlap),
      m_nRightOverlap(other.m_nRightOverlap), m_nLsSsOverlap(other.m_nLsSsOverlap),
      m_nBarBlock1(other.m_nBarBlock1), m_nBarBlock2(other.m_nBarBlock2), m_strNotes(other.m_strNotes),
      m_strSystem(other.m_strSystem), m_strDoorNo(other.m_strDoorNo), m_strSpareText(other.m_strSpareText),
      m_strGlass(other.m_strGlass), m_strDoorType(other.m_strDoorType), m_strFixType(other.m_strFixType),
      m_strColour(other.m_strColour), m_strHandleColour(other.m_strHandleColour),
      m_strHingeColour(other.m_strHingeColour), m_strLowThresholdType(other.m_strLowThresholdType),
      m_dFrameThickness(other.m_dFrameThickness), m_dFrameAdjustment(other.m_dFrameAdjustment),
      m_dBottomOverlap(other.m_dBottomOverlap), m_oGenAnsList(other.m_oGenAnsList),
      m_oVentAnsList(other.m_oVentAnsList) {
    m_oInPieceQuestList.copyFrom(other.m_oInPieceQuestList);
    m_oInLenQuestList.copyFrom(other.m_oInLenQuestList);
}

void CDoorOrderObject::Serialize(platform::CArchive& ar) {
    const std::int32_t ord = ar.versions().order;
    ar.Io(m_nUnequalDoor);
    ar.Io(m_nMidrailOverride);
    ar.Io(m_nDefaultOverride);
    ar.Io(m_nDoorStyle);
    ar.Io(m_nSpare1);
    ar.Io(m_nSpare2);
    ar.Io(m_nWidth);
    ar.Io(m_nHeight);
    ar.Io(m_nWidthFromLeft);
    ar.Io(m_nMidrailFromBottom);
    ar.Io(m_nRightVSections);
    ar.Io(m_nLeftVSections);
    ar.Io(m_nBottomHSections);
    ar.Io(m_nTopHSections);
    ar.Io(m_nBottomRail);
    ar.Io(m_nMidRail);
    ar.Io(m_nQuantity);
    ar.Io(m_nTopRail);
    ar.Io(m_nLabour);
    ar.Io(m_nDerivedHeight);
    for (std::int32_t& v : m_nSpareValues)
        ar.Io(v);
    ar.Io(m_nTopOverlap);
    ar.Io(m_nBottomOverlap);
    ar.Io(m_nLeftOverlap);
    ar.Io(m_nRightOverlap);
    ar.Io(m_nLsSsOverlap);
    // Files up to order version 1 hold the 44 values one by one, which are
    // the same bytes as the two blocks.
    ar.IoBlock(m_nBarBlock1);
    ar.IoBlock(m_nBarBlock2);
    ar.Io(m_strNotes);
    ar.Io(m_strSystem);
    ar.Io(m_strDoorNo);
    ar.Io(m_strSpareText);
    ar.Io(m_strGlass);
    ar.Io(m_strDoorType);
    ar.Io(m_strFixType);
    ar.Io(m_strColour);
    if (ar.Above(ord, 25)) {
        ar.Io(m_strHandleColour);
        ar.Io(m_strHingeColour);
    }
    if (ar.Above(ord, 7)) {
        ar.Io(m_strLowThresholdType);
        ar.Io(m_dFrameThickness);
        ar.Io(m_dFrameAdjustment);
        ar.Io(m_dBottomOverlap);
    }
    m_oGenAnsList.Serialize(ar);
    m_oVentAnsList.Serialize(ar);
    m_oInPieceQuestList.Serialize(ar);
    m_oInLenQuestList.Serialize(ar);
}
