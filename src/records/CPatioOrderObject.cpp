#include "records/CPatioOrderObject.h"

#include "records/ItemColour.h"

CPatioOrderObject::CPatioOrderObject(const CPatioOrderObject& other)
    : platform::CObject(other),
      m_nSpareNo(other.m_nSpareNo),
      m_nSpareFlag(other.m_nSpareFlag),
      m_nSysFlag1(other.m_nSysFlag1),
      m_nSysFlag2(other.m_nSysFlag2),
      m_nWidth(other.m_nWidth),
      m_nHeight(other.m_nHeight),
      m_nBottomRailThk(other.m_nBottomRailThk),
      m_nQuantity(other.m_nQuantity),
      m_nTopRailThk(other.m_nTopRailThk),
      m_nLabour(other.m_nLabour),
      m_strNotes(other.m_strNotes),
      m_strSystem(other.m_strSystem),
      m_strSpareText1(other.m_strSpareText1),
      m_strReference(other.m_strReference),
      m_strDoorGlass(other.m_strDoorGlass),
      m_strStyleCode(other.m_strStyleCode),
      m_strSpareText2(other.m_strSpareText2),
      m_strColour(other.m_strColour),
      m_strHandleColour(other.m_strHandleColour),
      m_strHingeColour(other.m_strHingeColour),
      m_strSpareText3(other.m_strSpareText3),
      m_nCillThk(other.m_nCillThk),
      m_strCillMaterial(other.m_strCillMaterial),
      m_dCillWidthAdd(other.m_dCillWidthAdd),
      m_dMullionPos(other.m_dMullionPos),
      m_dPaneWidth(other.m_dPaneWidth),
      m_dAddLabour(other.m_dAddLabour),
      m_oOuterAnsList(other.m_oOuterAnsList),
      m_oGenAnsList(other.m_oGenAnsList),
      m_oVentAnsList(other.m_oVentAnsList) {
    m_oInPieceQuestList.copyFrom(other.m_oInPieceQuestList);
    m_oInLenQuestList.copyFrom(other.m_oInLenQuestList);
}

void CPatioOrderObject::Serialize(platform::CArchive& ar) {
    const std::int32_t ord = ar.versions().order;
    ar.Io(m_nSpareNo);
    ar.Io(m_nSpareFlag);
    ar.Io(m_nSysFlag1);
    ar.Io(m_nSysFlag2);
    ar.Io(m_nWidth);
    ar.Io(m_nHeight);
    ar.Io(m_nBottomRailThk);
    ar.Io(m_nQuantity);
    ar.Io(m_nTopRailThk);
    ar.Io(m_nLabour);
    ar.Io(m_strNotes);
    ar.Io(m_strSystem);
    ar.Io(m_strSpareText1);
    ar.Io(m_strReference);
    ar.Io(m_strDoorGlass);
    ar.Io(m_strStyleCode);
    ar.Io(m_strSpareText2);
    records::ioItemColour(ar, m_strColour);
    if (ar.Above(ord, 26)) {
        ar.Io(m_strHandleColour);
        ar.Io(m_strHingeColour);
    }
    ar.Io(m_strSpareText3);
    ar.Io(m_nCillThk);
    ar.Io(m_strCillMaterial);
    ar.Io(m_dCillWidthAdd);
    if (ar.Above(ord, 14))
        ar.IoBlock(m_dMullionPos);
    if (ar.Above(ord, 15))
        ar.IoBlock(m_dPaneWidth);
    if (ar.Above(ord, 19))
        ar.Io(m_dAddLabour);
    if (ar.Above(ord, 17))
        m_oOuterAnsList.Serialize(ar);
    m_oGenAnsList.Serialize(ar);
    m_oVentAnsList.Serialize(ar);
    m_oInPieceQuestList.Serialize(ar);
    m_oInLenQuestList.Serialize(ar);
}
