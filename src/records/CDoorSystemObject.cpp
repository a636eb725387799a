/*
 * Copies and serializes one door system record and derives its picture name from a key. The copy
 * constructor takes plain values and value-like blocks in its initialiser list, then fills the
 * record maps in its body. Serialize walks the same members in one fixed sequence, and the
 * archive's system version decides which of the later additions take part. No picture name is held
 * in the record, so copying and serializing leave pictures alone; a caller asks for the name by
 * key.
 */
#include "records/CDoorSystemObject.h"

#include "platform/text/Format.h"
#include "records/ProductSystemCommon.h"

CDoorSystemObject::CDoorSystemObject(const CDoorSystemObject& s)
    : platform::CObject(s), m_nDefault(s.m_nDefault), m_strNotes(s.m_strNotes),
      m_strSystemName(s.m_strSystemName), m_strDisplayName(s.m_strDisplayName),
      m_nAntiFingerTrap(s.m_nAntiFingerTrap), m_dAntiFingerTrapJamAdj(s.m_dAntiFingerTrapJamAdj),
      m_dBeadHeightAdj(s.m_dBeadHeightAdj), m_dBeadWidthAdj(s.m_dBeadWidthAdj),
      m_dTopGlassHeightDed(s.m_dTopGlassHeightDed), m_dBottomGlassHeightDed(s.m_dBottomGlassHeightDed),
      m_dFullGlassHeightDed(s.m_dFullGlassHeightDed), m_dHBarCuttingAdj(s.m_dHBarCuttingAdj),
      m_dVBarCuttingAdj(s.m_dVBarCuttingAdj), m_dHingeLockStileDed(s.m_dHingeLockStileDed),
      m_dMidRailFromBottom(s.m_dMidRailFromBottom), m_dMidRailFromStileDed(s.m_dMidRailFromStileDed),
      m_dSingleDoorGlassWidthDed(s.m_dSingleDoorGlassWidthDed),
      m_dDoubleDoorGlassWidthDed(s.m_dDoubleDoorGlassWidthDed), m_dSingleDoorRailDed(s.m_dSingleDoorRailDed),
      m_dDoubleDoorRailDed(s.m_dDoubleDoorRailDed), m_dSingleDoorDripDed(s.m_dSingleDoorDripDed),
      m_dDoubleDoorDripDed(s.m_dDoubleDoorDripDed), m_dMidRailAdj(s.m_dMidRailAdj),
      m_nSingleDoorLabour(s.m_nSingleDoorLabour), m_nSingleDoorMidRailLabour(s.m_nSingleDoorMidRailLabour),
      m_nDoubleDoorLabour(s.m_nDoubleDoorLabour), m_nDoubleDoorMidRailLabour(s.m_nDoubleDoorMidRailLabour),
      m_strDoorGlass(s.m_strDoorGlass), m_nTopOverlap(s.m_nTopOverlap), m_nBottomOverlap(s.m_nBottomOverlap),
      m_nLeftOverlap(s.m_nLeftOverlap), m_nRightOverlap(s.m_nRightOverlap),
      m_nLTBottomOverlap(s.m_nLTBottomOverlap), m_nLockStrikeStileOverlap(s.m_nLockStrikeStileOverlap),
      m_nGlassInsertOnWidth(s.m_nGlassInsertOnWidth), m_nGlassInsertOnHeight(s.m_nGlassInsertOnHeight),
      m_strCategory(s.m_strCategory), m_strDoorType(s.m_strDoorType), m_strOpening(s.m_strOpening),
      m_strSpare(s.m_strSpare), m_nTopRailThk(s.m_nTopRailThk), m_nBottomRailThk(s.m_nBottomRailThk),
      m_nMidRailThk(s.m_nMidRailThk), m_nInLenTRCtr_DoorRailPage(s.m_nInLenTRCtr_DoorRailPage),
      m_nInLenBRCtr_DoorRailPage(s.m_nInLenBRCtr_DoorRailPage),
      m_nInLenMRCtr_DoorRailPage(s.m_nInLenMRCtr_DoorRailPage), m_nHingeStileThk(s.m_nHingeStileThk),
      m_nLockStileThk(s.m_nLockStileThk), m_nStrikeStileThk(s.m_nStrikeStileThk),
      m_nInLenHSCtr_DoorStlPage(s.m_nInLenHSCtr_DoorStlPage),
      m_nInLenLSCtr_DoorStlPage(s.m_nInLenLSCtr_DoorStlPage),
      m_nInLenSSCtr_DoorStlPage(s.m_nInLenSSCtr_DoorStlPage), m_nHBarThk(s.m_nHBarThk),
      m_nVBarThk(s.m_nVBarThk), m_nInLenHBCtr_DoorBarPage(s.m_nInLenHBCtr_DoorBarPage),
      m_nInLenVBCtr_DoorBarPage(s.m_nInLenVBCtr_DoorBarPage), m_nBeadThk(s.m_nBeadThk),
      m_nDripThk(s.m_nDripThk), m_nAntiFingerJamThk(s.m_nAntiFingerJamThk),
      m_nInLenBDCtr_DoorBdDpPage(s.m_nInLenBDCtr_DoorBdDpPage),
      m_nInLenDPCtr_DoorBdDpPage(s.m_nInLenDPCtr_DoorBdDpPage),
      m_nInLenFJCtr_DoorBdDpPage(s.m_nInLenFJCtr_DoorBdDpPage), m_oGenQuestions(s.m_oGenQuestions),
      m_strDoorLenRulesToApply(s.m_strDoorLenRulesToApply),
      m_oDoorLenRuleQuestions(s.m_oDoorLenRuleQuestions), m_oDoorMatQuestPage(s.m_oDoorMatQuestPage),
      m_oDoorMatRPage(s.m_oDoorMatRPage), m_oDoorReportPage(s.m_oDoorReportPage),
      m_nInPieceCtr_DoorGlPage(s.m_nInPieceCtr_DoorGlPage), m_nLowThresholdCtr(s.m_nLowThresholdCtr) {
    // The record maps start empty and are filled through copyFrom, since the initialiser list
    // leaves them out. Each length counter was already copied above as it stands, not recounted
    // from its list, so counter and list must both be carried over. A new map member needs a line
    // here as well, or copies will silently have it empty.
    m_oInLenTRList_DoorRailPage.copyFrom(s.m_oInLenTRList_DoorRailPage);
    m_oInLenBRList_DoorRailPage.copyFrom(s.m_oInLenBRList_DoorRailPage);
    m_oInLenMRList_DoorRailPage.copyFrom(s.m_oInLenMRList_DoorRailPage);
    m_oInLenHSList_DoorStlPage.copyFrom(s.m_oInLenHSList_DoorStlPage);
    m_oInLenLSList_DoorStlPage.copyFrom(s.m_oInLenLSList_DoorStlPage);
    m_oInLenSSList_DoorStlPage.copyFrom(s.m_oInLenSSList_DoorStlPage);
    m_oInLenHBList_DoorBarPage.copyFrom(s.m_oInLenHBList_DoorBarPage);
    m_oInLenVBList_DoorBarPage.copyFrom(s.m_oInLenVBList_DoorBarPage);
    m_oInLenBDList_DoorBdDpPage.copyFrom(s.m_oInLenBDList_DoorBdDpPage);
    m_oInLenDPList_DoorBdDpPage.copyFrom(s.m_oInLenDPList_DoorBdDpPage);
    m_oInLenFJList_DoorBdDpPage.copyFrom(s.m_oInLenFJList_DoorBdDpPage);
    m_oInPieceList_DoorGlPage.copyFrom(s.m_oInPieceList_DoorGlPage);
    m_oLowThresholdList.copyFrom(s.m_oLowThresholdList);
}

std::string CDoorSystemObject::PictureNameFor(const std::string& key) {
    // The name depends on the key alone: key "12" gives "SFDrSysPic12.bmp", and an empty key gives
    // "SFDrSysPic.bmp". The key goes in unchecked, so it must already be fit for a file name.
    return platform::Format("SFDrSysPic%s.bmp", key.c_str());
}

void CDoorSystemObject::Serialize(platform::CArchive& ar) {
    // This is the system version, not the order version that order items use. Every gate below
    // compares against it, and a field whose gate fails is not touched, so a newly built object
    // keeps the default from its member initialiser.
    const std::int32_t sys = ar.versions().system;
    records::productsystem::serializeHead(ar, true, m_nDefault, m_strNotes, m_strSystemName,
                                          m_strDisplayName);

    ar.Io(m_nAntiFingerTrap);
    // The order of this pointer list is the order of the values in the archive. All of them are
    // doubles, so swapping two would still compile and would exchange their meaning in existing
    // files.
    for (double* d :
         {&m_dAntiFingerTrapJamAdj, &m_dBeadHeightAdj, &m_dBeadWidthAdj, &m_dTopGlassHeightDed,
          &m_dBottomGlassHeightDed, &m_dFullGlassHeightDed, &m_dHBarCuttingAdj, &m_dVBarCuttingAdj,
          &m_dHingeLockStileDed, &m_dMidRailFromBottom, &m_dMidRailFromStileDed, &m_dSingleDoorGlassWidthDed,
          &m_dDoubleDoorGlassWidthDed, &m_dSingleDoorRailDed, &m_dDoubleDoorRailDed, &m_dSingleDoorDripDed,
          &m_dDoubleDoorDripDed})
        ar.Io(*d);
    // This adjustment belongs with the doubles above but stands apart because only versions from
    // 30 on carry it.
    if (ar.Above(sys, 29))
        ar.Io(m_dMidRailAdj);
    if (ar.Above(sys, 7)) {
        ar.Io(m_nSingleDoorLabour);
        ar.Io(m_nSingleDoorMidRailLabour);
        ar.Io(m_nDoubleDoorLabour);
        ar.Io(m_nDoubleDoorMidRailLabour);
        ar.Io(m_strDoorGlass);
    }
    if (ar.Above(sys, 8)) {
        ar.Io(m_nTopOverlap);
        ar.Io(m_nBottomOverlap);
        ar.Io(m_nLeftOverlap);
        ar.Io(m_nRightOverlap);
    }
    // Gates follow field position, not ascending version. A version 20 record skips this value,
    // yet goes on to take the stile overlap (above 9) and the glass inserts (above 10). Sorting
    // the gates by number would shift every later field out of step.
    if (ar.Above(sys, 23))
        ar.Io(m_nLTBottomOverlap);
    if (ar.Above(sys, 9))
        ar.Io(m_nLockStrikeStileOverlap);
    if (ar.Above(sys, 10)) {
        ar.Io(m_nGlassInsertOnWidth);
        ar.Io(m_nGlassInsertOnHeight);
    }
    if (ar.Above(sys, 22))
        ar.Io(m_strCategory);
    // At version 25 the category just before is present, but door type, opening and spare text are
    // not, so a fresh object stays at "Both", "Open In" and an empty text.
    if (ar.Above(sys, 26))
        ar.Io(m_strDoorType);
    if (ar.Above(sys, 47))
        ar.Io(m_strOpening);
    if (ar.Above(sys, 54))
        ar.Io(m_strSpare);

    // From here to the door-length questions nothing is gated, so these fields are expected at
    // every version. Each group has the same shape: thicknesses, then the length counters, then
    // the lists in the order of those counters.
    ar.Io(m_nTopRailThk);
    ar.Io(m_nBottomRailThk);
    ar.Io(m_nMidRailThk);
    ar.Io(m_nInLenTRCtr_DoorRailPage);
    ar.Io(m_nInLenBRCtr_DoorRailPage);
    ar.Io(m_nInLenMRCtr_DoorRailPage);
    m_oInLenTRList_DoorRailPage.Serialize(ar);
    m_oInLenBRList_DoorRailPage.Serialize(ar);
    m_oInLenMRList_DoorRailPage.Serialize(ar);

    ar.Io(m_nHingeStileThk);
    ar.Io(m_nLockStileThk);
    ar.Io(m_nStrikeStileThk);
    ar.Io(m_nInLenHSCtr_DoorStlPage);
    ar.Io(m_nInLenLSCtr_DoorStlPage);
    ar.Io(m_nInLenSSCtr_DoorStlPage);
    m_oInLenHSList_DoorStlPage.Serialize(ar);
    m_oInLenLSList_DoorStlPage.Serialize(ar);
    m_oInLenSSList_DoorStlPage.Serialize(ar);

    ar.Io(m_nHBarThk);
    ar.Io(m_nVBarThk);
    ar.Io(m_nInLenHBCtr_DoorBarPage);
    ar.Io(m_nInLenVBCtr_DoorBarPage);
    m_oInLenHBList_DoorBarPage.Serialize(ar);
    m_oInLenVBList_DoorBarPage.Serialize(ar);

    ar.Io(m_nBeadThk);
    ar.Io(m_nDripThk);
    ar.Io(m_nAntiFingerJamThk);
    ar.Io(m_nInLenBDCtr_DoorBdDpPage);
    ar.Io(m_nInLenDPCtr_DoorBdDpPage);
    ar.Io(m_nInLenFJCtr_DoorBdDpPage);
    m_oInLenBDList_DoorBdDpPage.Serialize(ar);
    m_oInLenDPList_DoorBdDpPage.Serialize(ar);
    m_oInLenFJList_DoorBdDpPage.Serialize(ar);

    m_oGenQuestions.Serialize(ar);
    ar.Io(m_strDoorLenRulesToApply);
    m_oDoorLenRuleQuestions.Serialize(ar);
    m_oDoorMatQuestPage.Serialize(ar);
    m_oDoorMatRPage.Serialize(ar);
    // The report rows came into the layout early: a record at version 3 or below goes straight
    // from the material rules to the gates that follow.
    if (ar.Above(sys, 3))
        m_oDoorReportPage.Serialize(ar);
    // Counter and list share one gate, so they are either both present or both left at zero and
    // empty. The low thresholds below keep the same pairing from version 39 on.
    if (ar.Above(sys, 13)) {
        ar.Io(m_nInPieceCtr_DoorGlPage);
        m_oInPieceList_DoorGlPage.Serialize(ar);
    }
    if (ar.Above(sys, 38)) {
        ar.Io(m_nLowThresholdCtr);
        m_oLowThresholdList.Serialize(ar);
    }
}
