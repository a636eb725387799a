/*
 * Copies and serializes one folding-door order line. Values shared with other item kinds go
 * through helpers in records::parts, which receive the whole object, while the fields special to
 * this item are handled here. The order version controls the later fields, and the answers and
 * question lists close the record.
 */
#include "records/CFoldingDoorOrderObject.h"

#include "records/ProductRecordParts.h"

namespace {

// The order version above which the item keeps its handle and hinge colours.
constexpr std::int32_t kHandleColoursAbove = 24;

} // namespace

CFoldingDoorOrderObject::CFoldingDoorOrderObject(const CFoldingDoorOrderObject& other)
    : platform::CObject(other),
      m_nSpareNo(other.m_nSpareNo),
      m_nSpareFlag(other.m_nSpareFlag),
      m_nSysFlag1(other.m_nSysFlag1),
      m_nSysFlag2(other.m_nSysFlag2),
      m_nWidth(other.m_nWidth),
      m_nHeight(other.m_nHeight),
      m_nSpareInt1(other.m_nSpareInt1),
      m_nBottomRailThk(other.m_nBottomRailThk),
      m_nMidRailThk(other.m_nMidRailThk),
      m_nQuantity(other.m_nQuantity),
      m_nTopRailThk(other.m_nTopRailThk),
      m_nLabour(other.m_nLabour),
      m_nSpareInt2(other.m_nSpareInt2),
      m_nSpareInt3(other.m_nSpareInt3),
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
      m_strOuterCutting(other.m_strOuterCutting),
      m_nCillThk(other.m_nCillThk),
      m_strCillMaterial(other.m_strCillMaterial),
      m_dCillWidthAdd(other.m_dCillWidthAdd),
      m_dMidRailFromBottom(other.m_dMidRailFromBottom),
      m_strMidRail(other.m_strMidRail),
      m_dAddLabour(other.m_dAddLabour),
      m_oGenAnsList(other.m_oGenAnsList),
      m_oGenAnsList2(other.m_oGenAnsList2) {
    // The two question maps are filled here, while the answer maps above are copied by their own
    // copy constructors.
    m_oInPieceQuestList.copyFrom(other.m_oInPieceQuestList);
    m_oInLenQuestList.copyFrom(other.m_oInLenQuestList);
}

void CFoldingDoorOrderObject::Serialize(platform::CArchive& ar) {
    const std::int32_t ord = ar.versions().order;
    // The helper takes the item itself, so the members it handles are not named here. It must run
    // first because its values open the record.
    records::parts::ioItemHead(ar, *this);
    ar.Io(m_nSpareInt1);
    ar.Io(m_nBottomRailThk);
    ar.Io(m_nMidRailThk);
    ar.Io(m_nQuantity);
    ar.Io(m_nTopRailThk);
    ar.Io(m_nLabour);
    ar.Io(m_nSpareInt2);
    ar.Io(m_nSpareInt3);
    // The threshold is passed in so that the shared helper can decide on the handle and hinge
    // colours for this item kind; with 24, they belong to order version 25 and later.
    records::parts::ioItemTexts(ar, *this, kHandleColoursAbove);
    ar.Io(m_strOuterCutting);
    ar.Io(m_nCillThk);
    ar.Io(m_strCillMaterial);
    ar.Io(m_dCillWidthAdd);
    // An order at version 10 or below has neither field, so a new object keeps 0.0 and "No",
    // meaning no mid rail. Version 15 has both but still lacks the added labour, which needs 20.
    if (ar.Above(ord, 10)) {
        ar.Io(m_dMidRailFromBottom);
        ar.Io(m_strMidRail);
    }
    if (ar.Above(ord, 19))
        ar.Io(m_dAddLabour);
    // Both answer maps have the same type, so the compiler would not notice them being swapped.
    // They are processed even when empty, because the lists after them depend on their place in
    // the archive.
    m_oGenAnsList.Serialize(ar);
    m_oGenAnsList2.Serialize(ar);
    m_oInPieceQuestList.Serialize(ar);
    m_oInLenQuestList.Serialize(ar);
}
