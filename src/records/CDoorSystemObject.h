#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "records/CMatLowThresholdQObject.h"
#include "records/COrderMaterialObject.h"
#include "records/MaterialQuestions.h"
#include "records/MaterialRuleList.h"
#include "records/ReportRows.h"

// One system of doors set into window designs: deductions and adjustments
// for cutting rails, stiles, bars, beads and drips and sizing the glass,
// overlaps, labours, the length lists of rails, stiles, bars, beads, drips
// and anti-finger-trap jambs, general and door-length questions, material
// questions, attachment rules, report rows, the glass's extra pieces and the
// low thresholds. Older than the other product systems and laid out apart
// from them.
//
// The record stores no picture name: the door's picture is always
// PictureNameFor(key) in the System folder.
class CDoorSystemObject : public platform::CObject {
    BRELM_RECORD(CDoorSystemObject)
public:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    CDoorSystemObject() = default;
    // Deep: every list, question, rule, report row and low threshold is
    // copied. No picture file goes with it.
    CDoorSystemObject(const CDoorSystemObject& other);
    CDoorSystemObject& operator=(const CDoorSystemObject&) = delete;

    // "SFDrSysPic<key>.bmp".
    static std::string PictureNameFor(const std::string& key);

    // ---- head ----------------------------------------------------------
    std::int16_t m_nDefault = 1; // 1 = default system
    std::string m_strNotes;
    std::string m_strSystemName;
    std::string m_strDisplayName;

    // ---- system page (mm unless noted) ---------------------------------------
    std::int16_t m_nAntiFingerTrap = 0; // 1 = anti finger trap
    double m_dAntiFingerTrapJamAdj = 0.0;
    double m_dBeadHeightAdj = 0.0;
    double m_dBeadWidthAdj = 0.0;
    double m_dTopGlassHeightDed = 0.0;    // Height - Mid Rail from Bottom - this
    double m_dBottomGlassHeightDed = 0.0; // Mid Rail from Bottom - this
    double m_dFullGlassHeightDed = 0.0;   // Height - this
    double m_dHBarCuttingAdj = 0.0;
    double m_dVBarCuttingAdj = 0.0;
    double m_dHingeLockStileDed = 0.0; // Height - this
    double m_dMidRailFromBottom = 0.0;
    double m_dMidRailFromStileDed = 0.0;     // Mid Rail from Bottom - this
    double m_dSingleDoorGlassWidthDed = 0.0; // Width - this
    double m_dDoubleDoorGlassWidthDed = 0.0; // Width / 2 - this
    double m_dSingleDoorRailDed = 0.0;       // Width - this
    double m_dDoubleDoorRailDed = 0.0;       // Width / 2 - this
    double m_dSingleDoorDripDed = 0.0;       // Width - this
    double m_dDoubleDoorDripDed = 0.0;       // Width / 2 - this
    double m_dMidRailAdj = 0.0;
    std::int32_t m_nSingleDoorLabour = 0;
    std::int32_t m_nSingleDoorMidRailLabour = 0;
    std::int32_t m_nDoubleDoorLabour = 0;
    std::int32_t m_nDoubleDoorMidRailLabour = 0;
    std::string m_strDoorGlass; // glass code " - " description
    std::int32_t m_nTopOverlap = 0;
    std::int32_t m_nBottomOverlap = 0;
    std::int32_t m_nLeftOverlap = 0;
    std::int32_t m_nRightOverlap = 0;
    std::int32_t m_nLTBottomOverlap = 0; // bottom overlap on a low threshold
    std::int32_t m_nLockStrikeStileOverlap = 0;
    std::int32_t m_nGlassInsertOnWidth = 0;
    std::int32_t m_nGlassInsertOnHeight = 0;
    std::string m_strCategory;            // shopfront system categories joined by ", "
    std::string m_strDoorType = "Both";   // "Single", "Double" or "Both"
    std::string m_strOpening = "Open In"; // "Open In" or "Open Out"
    std::string m_strSpare;

    // ---- rails, stiles, bars, bead and drip: thickness (mm) and lengths --------
    std::int32_t m_nTopRailThk = 0;
    std::int32_t m_nBottomRailThk = 0;
    std::int32_t m_nMidRailThk = 0;
    std::int32_t m_nInLenTRCtr_DoorRailPage = 0;
    std::int32_t m_nInLenBRCtr_DoorRailPage = 0;
    std::int32_t m_nInLenMRCtr_DoorRailPage = 0;
    MaterialList m_oInLenTRList_DoorRailPage;
    MaterialList m_oInLenBRList_DoorRailPage;
    MaterialList m_oInLenMRList_DoorRailPage;

    std::int32_t m_nHingeStileThk = 0;
    std::int32_t m_nLockStileThk = 0;
    std::int32_t m_nStrikeStileThk = 0;
    std::int32_t m_nInLenHSCtr_DoorStlPage = 0;
    std::int32_t m_nInLenLSCtr_DoorStlPage = 0;
    std::int32_t m_nInLenSSCtr_DoorStlPage = 0;
    MaterialList m_oInLenHSList_DoorStlPage;
    MaterialList m_oInLenLSList_DoorStlPage;
    MaterialList m_oInLenSSList_DoorStlPage;

    std::int32_t m_nHBarThk = 0;
    std::int32_t m_nVBarThk = 0;
    std::int32_t m_nInLenHBCtr_DoorBarPage = 0;
    std::int32_t m_nInLenVBCtr_DoorBarPage = 0;
    MaterialList m_oInLenHBList_DoorBarPage;
    MaterialList m_oInLenVBList_DoorBarPage;

    std::int32_t m_nBeadThk = 0;
    std::int32_t m_nDripThk = 0;
    std::int32_t m_nAntiFingerJamThk = 0;
    std::int32_t m_nInLenBDCtr_DoorBdDpPage = 0;
    std::int32_t m_nInLenDPCtr_DoorBdDpPage = 0;
    std::int32_t m_nInLenFJCtr_DoorBdDpPage = 0;
    MaterialList m_oInLenBDList_DoorBdDpPage;
    MaterialList m_oInLenDPList_DoorBdDpPage;
    MaterialList m_oInLenFJList_DoorBdDpPage;

    // ---- questions and rules -------------------------------------------------
    // Question text to its possible answers, comma-separated.
    platform::StringMap m_oGenQuestions;
    std::string m_strDoorLenRulesToApply; // a length rule category name
    // Question text to rule category names joined by ", ".
    platform::StringMap m_oDoorLenRuleQuestions;
    MaterialQuestions m_oDoorMatQuestPage;
    // m_oMatRuleList_DoorMatRPage is m_oDoorMatRPage.m_oRuleList.
    MaterialRuleList m_oDoorMatRPage;
    ReportRows m_oDoorReportPage;

    // ---- glass additional material and low thresholds ------------------------
    std::int32_t m_nInPieceCtr_DoorGlPage = 0;
    MaterialList m_oInPieceList_DoorGlPage; // pieces per glass
    std::int32_t m_nLowThresholdCtr = 0;
    platform::RecordMap<CMatLowThresholdQObject> m_oLowThresholdList;
};
