/*
 * Copies an order item and moves it to or from an archive, with one Serialize serving both
 * directions. The item stores no version of its own: the order version held by the archive decides
 * which later fields are present. Field order and version thresholds together therefore define the
 * file layout.
 */
#include "records/CVerSldrOrderObject.h"

#include "records/ItemColour.h"

CVerSldrOrderObject::CVerSldrOrderObject(const CVerSldrOrderObject& other)
    : platform::CObject(other),
      m_nGlassWeightOvr(other.m_nGlassWeightOvr),
      m_nSpareFlag(other.m_nSpareFlag),
      m_nEqualGlass(other.m_nEqualGlass),
      m_nSysFlag1(other.m_nSysFlag1),
      m_nSysFlag2(other.m_nSysFlag2),
      m_nWidth(other.m_nWidth),
      m_nHeight(other.m_nHeight),
      m_nDrop(other.m_nDrop),
      m_nSpareInt1(other.m_nSpareInt1),
      m_nQuantity(other.m_nQuantity),
      m_nSpareInt2(other.m_nSpareInt2),
      m_nLabour(other.m_nLabour),
      m_strNotes(other.m_strNotes),
      m_strSystem(other.m_strSystem),
      m_strSpareText1(other.m_strSpareText1),
      m_strReference(other.m_strReference),
      m_strGlass(other.m_strGlass),
      m_strStyleCode(other.m_strStyleCode),
      m_strSpareText2(other.m_strSpareText2),
      m_strColour(other.m_strColour),
      m_strHandleColour(other.m_strHandleColour),
      m_strHingeColour(other.m_strHingeColour),
      m_strSpareText3(other.m_strSpareText3),
      m_nCillThk(other.m_nCillThk),
      m_strCillMaterial(other.m_strCillMaterial),
      m_dCillWidthAdd(other.m_dCillWidthAdd),
      m_dAddLabour(other.m_dAddLabour),
      m_dGlassWeight(other.m_dGlassWeight),
      m_oGenAnsList(other.m_oGenAnsList),
      m_oVentAnsList(other.m_oVentAnsList),
      m_oOuterAnsList(other.m_oOuterAnsList) {
    // The question maps are filled here, after the initializer list has copied the rest. A member
    // left out of both would silently hold its default in the copy.
    m_oInPieceQuestList.copyFrom(other.m_oInPieceQuestList);
    m_oInLenQuestList.copyFrom(other.m_oInLenQuestList);
}

void CVerSldrOrderObject::Serialize(platform::CArchive& ar) {
    const std::int32_t ord = ar.versions().order;
    ar.Io(m_nGlassWeightOvr);
    ar.Io(m_nSpareFlag);
    // When loading at order version 16, nothing is read here and the next value goes to
    // m_nSysFlag1; from 17 on this field comes first.
    if (ar.Above(ord, 16))
        ar.Io(m_nEqualGlass);
    ar.Io(m_nSysFlag1);
    ar.Io(m_nSysFlag2);
    ar.Io(m_nWidth);
    ar.Io(m_nHeight);
    ar.Io(m_nDrop);
    ar.Io(m_nSpareInt1);
    ar.Io(m_nQuantity);
    ar.Io(m_nSpareInt2);
    ar.Io(m_nLabour);
    ar.Io(m_strNotes);
    ar.Io(m_strSystem);
    ar.Io(m_strSpareText1);
    ar.Io(m_strReference);
    ar.Io(m_strGlass);
    ar.Io(m_strStyleCode);
    ar.Io(m_strSpareText2);
    records::ioItemColour(ar, m_strColour);
    if (ar.Above(ord, 28)) {
        ar.Io(m_strHandleColour);
        ar.Io(m_strHingeColour);
    }
    ar.Io(m_strSpareText3);
    ar.Io(m_nCillThk);
    ar.Io(m_strCillMaterial);
    ar.Io(m_dCillWidthAdd);
    // Thresholds don't rise with position: an order loaded at version 25 holds this labour value,
    // but neither the glass weight below nor the handle and hinge colours above.
    if (ar.Above(ord, 19))
        ar.Io(m_dAddLabour);
    if (ar.Above(ord, 32))
        ar.Io(m_dGlassWeight);
    m_oGenAnsList.Serialize(ar);
    m_oVentAnsList.Serialize(ar);
    // Loading at version 18 or below goes straight from the vent answers to the piece questions.
    if (ar.Above(ord, 18))
        m_oOuterAnsList.Serialize(ar);
    m_oInPieceQuestList.Serialize(ar);
    m_oInLenQuestList.Serialize(ar);
}
