#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/CMatRuleObject.h"
#include "records/COrderMaterialObject.h"
#include "records/CReportObject.h"
#include "records/CUValueObject.h"

// One shopfront or casement window system: identity and options, and for each
// member kind its labour, sizes and material lists, then glass deductions,
// U-value rows, questions, attachment rules and report rows.
//
// Material lists are maps of material lines keyed "1", "2", ..., each with a
// counter of the last key used. "W" and "H" lists are materials in length cut
// along widths and heights, "Piece" lists materials counted in pieces; a
// length line's thickness is its m_nThickness. Sizes called "Thk" are the
// member's total thickness in mm.
class CSystemObject : public platform::CObject {
    BRELM_RECORD(CSystemObject)
public:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    CSystemObject() = default;
    // A copy for another key: every value and list is copied, the picture is
    // renamed "SysPic<newKey>.bmp" and its file copied to that name in
    // `pictureFolder` (which ends with '/'), replacing an older file. The key
    // itself is copied as it is; the caller sets it.
    CSystemObject(const CSystemObject& source, const std::string& newKey, const std::string& pictureFolder);
    CSystemObject(const CSystemObject&) = delete;
    CSystemObject& operator=(const CSystemObject&) = delete;

    // ---- identity --------------------------------------------------------
    std::int16_t m_nDefault = 1;      // 1 = default system
    std::int16_t m_nFixType = 0;      // 0 "Direct Fix", 1 "Timber Fix"
    std::int16_t m_nCasementType = 0; // 0 casement, 1 tilt and turn, 2 pivot, 3 top swing
    std::int16_t m_nSystemType = 0;   // 0 window, 1 shopfront
    std::string m_strSystemName = "-";
    std::string m_strDisplayName = "-";
    std::string m_strNotes;
    std::string m_strColour;
    std::string m_strCategory;
    std::string m_strCategory2;
    std::string m_strPicture; // "SysPic<key>.bmp"
    std::string m_strOuterCategory;
    std::string m_strOuterIcon;
    std::string m_strVentCategory;
    std::string m_strVentIcon;
    std::string m_strTransomeCategory;
    std::string m_strTransomeIcon;
    std::string m_strMullionCategory;
    std::string m_strMullionIcon;

    // ---- outer -----------------------------------------------------------
    double m_dOuterLabour = 0.0;
    std::string m_strDefFixedGlass; // glass code " - " description
    std::int32_t m_nOuterWidthThk = 0;
    std::int32_t m_nOuterHeightThk = 0;
    std::int32_t m_nInLenWCtr_OutPage = 0;
    std::int32_t m_nInPieceWCtr_OutPage = 0;
    std::int32_t m_nInLenHCtr_OutPage = 0;
    MaterialList m_oInLenWList_OutPage;
    MaterialList m_oInPieceWList_OutPage;
    MaterialList m_oInLenHList_OutPage;

    // ---- vent ------------------------------------------------------------
    double m_dVentLabour = 0.0;
    double m_dDummyVentLabour = 0.0;
    std::string m_strDefVentGlass;
    double m_dVentOverlap = 0.0;
    std::int32_t m_nVentWidthThk = 0;
    std::int32_t m_nVentHeightThk = 0;
    std::int32_t m_nInLenWCtr_VntPage = 0;
    std::int32_t m_nInPieceWCtr_VntPage = 0;
    std::int32_t m_nInLenHCtr_VntPage = 0;
    MaterialList m_oInLenWList_VntPage;
    MaterialList m_oInPieceWList_VntPage;
    MaterialList m_oInLenHList_VntPage;
    std::int32_t m_nDummyInPieceWCtr_VntPage = 0;
    MaterialList m_oDummyInPieceWList_VntPage; // dummy vent, in pieces

    // ---- rebate changer on fixed glass ------------------------------------
    double m_dRCLabour = 0.0;
    double m_dRCOverlap = 0.0;
    std::int32_t m_nRCWidthThk = 0;
    std::int32_t m_nRCHeightThk = 0;
    // Arrangement a new design starts with: 0 "No Fixed RC", 1 "RC on Vent",
    // 2 "RC on Fixed Glass", 3 "Z Transome".
    std::int32_t m_nDefaultSelection = 0;
    std::int32_t m_nInLenWCtr_RCPage = 0;
    std::int32_t m_nInPieceWCtr_RCPage = 0;
    std::int32_t m_nInLenHCtr_RCPage = 0;
    MaterialList m_oInLenWList_RCPage;
    MaterialList m_oInPieceWList_RCPage;
    MaterialList m_oInLenHList_RCPage;

    // ---- rebate changer on vent -------------------------------------------
    double m_dVntRCLabour = 0.0;
    double m_dVntRCOverlap = 0.0;
    std::int32_t m_nVntRCWidthThk = 0;
    std::int32_t m_nVntRCHeightThk = 0;
    std::int32_t m_nVntRCSpare = 0;
    std::int32_t m_nInLenWCtr_VntRCPage = 0;
    std::int32_t m_nInPieceWCtr_VntRCPage = 0;
    std::int32_t m_nInLenHCtr_VntRCPage = 0;
    MaterialList m_oInLenWList_VntRCPage;
    MaterialList m_oInPieceWList_VntRCPage;
    MaterialList m_oInLenHList_VntRCPage;

    // ---- rebate changer on a Z transom -----------------------------------
    double m_dZTRCLabour = 0.0;
    double m_dZTRCOverlap = 0.0;
    double m_dZTRCInsert = 0.0;
    std::int32_t m_nZTRCTopWidthThk = 0;
    std::int32_t m_nZTRCBtmWidthThk = 0;
    std::int32_t m_nZTRCHeightThk = 0;
    std::int32_t m_nZTRCSpare = 0;
    std::int32_t m_nInLenWTopCtr_ZTRCPage = 0;
    std::int32_t m_nInLenWBtmCtr_ZTRCPage = 0;
    std::int32_t m_nInPieceWCtr_ZTRCPage = 0;
    std::int32_t m_nInLenHCtr_ZTRCPage = 0;
    MaterialList m_oInLenWTopList_ZTRCPage;
    MaterialList m_oInLenWBtmList_ZTRCPage;
    MaterialList m_oInPieceWList_ZTRCPage;
    MaterialList m_oInLenHList_ZTRCPage;

    // ---- pivot transfer --------------------------------------------------
    double m_dPTLabour = 0.0;
    std::int32_t m_nPTOverlap = 0;
    std::int32_t m_nPTHingeThk = 0;
    std::int32_t m_nPTWidthThk = 0;
    std::int32_t m_nPTHeightThk = 0;
    std::int32_t m_nInLenWCtr_PTPage = 0;
    std::int32_t m_nInPieceWCtr_PTPage = 0;
    std::int32_t m_nInLenHCtr_PTPage = 0;
    MaterialList m_oInLenWList_PTPage;
    MaterialList m_oInPieceWList_PTPage;
    MaterialList m_oInLenHList_PTPage;

    // ---- vent bead (inserts on the visible glass) ---------------------------
    double m_dBdLabour = 0.0;
    std::int32_t m_nBdInsertHeight = 0;
    std::int32_t m_nBdInsertWidth = 0;
    std::int32_t m_nBdWidthThk = 0;
    std::int32_t m_nBdHeightThk = 0;
    std::int32_t m_nInLenWCtr_BdPage = 0;
    std::int32_t m_nInPieceWCtr_BdPage = 0;
    std::int32_t m_nInLenHCtr_BdPage = 0;
    MaterialList m_oInLenWList_BdPage;
    MaterialList m_oInPieceWList_BdPage;
    MaterialList m_oInLenHList_BdPage;

    // ---- fixed-glass bead ------------------------------------------------
    double m_dFGBdLabour = 0.0;
    std::int32_t m_nFGBdInsertHeight = 0;
    std::int32_t m_nFGBdInsertWidth = 0;
    std::int32_t m_nFGBdWidthThk = 0;
    std::int32_t m_nFGBdHeightThk = 0;
    std::int32_t m_nInLenWCtr_FGBdPage = 0;
    std::int32_t m_nInPieceWCtr_FGBdPage = 0;
    std::int32_t m_nInLenHCtr_FGBdPage = 0;
    MaterialList m_oInLenWList_FGBdPage;
    MaterialList m_oInPieceWList_FGBdPage;
    MaterialList m_oInLenHList_FGBdPage;

    // ---- fixed-glass bead in a Z-transom design -----------------------------
    double m_dZTFGBdLabour = 0.0;
    std::int32_t m_nZTFGBdInsertHeight = 0;
    std::int32_t m_nZTFGBdInsertWidth = 0;
    std::int32_t m_nZTFGBdWidthThk = 0;
    std::int32_t m_nZTFGBdHeightThk = 0;
    std::int32_t m_nInLenWCtr_ZTFGBdPage = 0;
    std::int32_t m_nInPieceWCtr_ZTFGBdPage = 0;
    std::int32_t m_nInLenHCtr_ZTFGBdPage = 0;
    // Width pieces along a normal transom next to fixed glass.
    std::int32_t m_nZTFGBdNTWidthThk = 0;
    std::int32_t m_nInLenWNTCtr_ZTFGBdPage = 0;
    MaterialList m_oInLenWNTList_ZTFGBdPage;
    MaterialList m_oInLenWList_ZTFGBdPage;
    MaterialList m_oInPieceWList_ZTFGBdPage;
    MaterialList m_oInLenHList_ZTFGBdPage;

    // ---- mullion ---------------------------------------------------------
    double m_dMulLabour = 0.0;
    double m_dMulThk = 0.0;
    double m_dMulMitreInsert = 0.0;
    double m_dMulDummyInsert = 0.0;
    std::int32_t m_nInLenCtr_MulPage = 0;
    std::int32_t m_nInPieceCtr_MulPage = 0;
    MaterialList m_oInLenList_MulPage;
    MaterialList m_oInPieceList_MulPage;

    // ---- transome --------------------------------------------------------
    double m_dTrnLabour = 0.0;
    double m_dTrnThk = 0.0;
    double m_dTrnMitreInsert = 0.0;
    double m_dTrnDummyInsert = 0.0;
    std::int32_t m_nInLenCtr_TrnPage = 0;
    std::int32_t m_nInPieceCtr_TrnPage = 0;
    MaterialList m_oInLenList_TrnPage;
    MaterialList m_oInPieceList_TrnPage;

    // ---- special (100 mm) transome -----------------------------------------
    double m_dSpTrnLabour = 0.0;
    double m_dSpTrnThk = 0.0;
    double m_dSpTrnMitreInsert = 0.0;
    double m_dSpTrnDummyInsert = 0.0;
    double m_dSpTrnVentOverlapAdj = 0.0;
    std::int32_t m_nInLenCtr_SpTrnPage = 0;
    std::int32_t m_nInPieceCtr_SpTrnPage = 0;
    MaterialList m_oInLenList_SpTrnPage;
    MaterialList m_oInPieceList_SpTrnPage;

    // ---- Z transome ------------------------------------------------------
    double m_dZTTrnLabour = 0.0;
    double m_dZTTrnThk = 0.0;
    double m_dZTTrnMitreInsert = 0.0;
    double m_dZTTrnDummyInsert = 0.0;
    double m_dZTTrnFGInsertAdj = 0.0;
    std::int32_t m_nInLenCtr_ZTTrnPage = 0;
    std::int32_t m_nInPieceCtr_ZTTrnPage = 0;
    MaterialList m_oInLenList_ZTTrnPage;
    MaterialList m_oInPieceList_ZTTrnPage;

    // ---- cill ------------------------------------------------------------
    double m_dCillLabour = 0.0;
    std::int32_t m_nInLenCtr_CilPage = 0;
    std::int32_t m_nInPieceCtr_CilPage = 0;
    MaterialList m_oInLenList_CilPage;
    MaterialList m_oInPieceList_CilPage;

    // ---- door: additional materials around a door ---------------------------
    double m_dDoorLabour = 0.0;
    std::int32_t m_nDoorGlassAdjAboveTrn = 0;
    std::int32_t m_nDoorOuterThk = 0;
    std::int32_t m_nDoorTrnThk = 0;
    std::int32_t m_nDoorBtmThk = 0;
    std::int32_t m_nInLenOCtr_DRPage = 0;
    std::int32_t m_nInLenTCtr_DRPage = 0;
    std::int32_t m_nInLenBCtr_DRPage = 0;
    std::int32_t m_nInLenLRCtr_DRPage = 0;
    MaterialList m_oInLenOList_DRPage;  // outer above the door
    MaterialList m_oInLenTList_DRPage;  // transome above the door
    MaterialList m_oInLenBList_DRPage;  // bottom below the door
    MaterialList m_oInLenLRList_DRPage; // sides of the door

    // ---- glass deductions (mm less than the opening) ------------------------
    double m_dFixedGlassHeightDed = 0.0;
    double m_dFixedGlassWidthDed = 0.0;
    double m_dVentGlassHeightDed = 0.0;
    double m_dVentGlassWidthDed = 0.0;
    double m_dRCGlassHeightDed = 0.0;
    double m_dRCGlassWidthDed = 0.0;
    double m_dZTGlassHeightDed = 0.0;
    double m_dZTGlassWidthDed = 0.0;

    // ---- order options -----------------------------------------------------
    std::int32_t m_nAllowDummy = 1; // dummy transomes and mullions
    std::int32_t m_nAllowZTransome = 0;
    double m_dLipWidth = 0.0;
    double m_dLipHeight = 0.0;

    // ---- U-value rows, key, questions, rules, report rows -------------------
    std::int32_t m_nUValueCtr = 0;
    platform::RecordMap<CUValueObject> m_oUValueList;
    std::string m_strKey; // the system's key in the shopfront map
    // Name of the length-rule category applied to this system.
    std::string m_strVORuleAnswers;
    // Question text to comma-separated options.
    platform::StringMap m_oVentQuestions;
    platform::StringMap m_oOuterQuestions;
    platform::StringMap m_oGenQuestions;
    std::int32_t m_nInPieceQuestCtr = 0;
    std::int32_t m_nInLenQuestCtr = 0;
    platform::RecordMap<CMatInPieceQObject> m_oInPieceQuestList_MatQuestPage;
    platform::RecordMap<CMatInLenQObject> m_oInLenQuestList_MatQuestPage;
    std::int32_t m_nMatRuleCtr = 0;
    platform::RecordMap<CMatRuleObject> m_oMatRuleList_MatRPage;
    std::int32_t m_nReportCtr = 0;
    platform::RecordMap<CReportObject> m_oReportList;

private:
    // One material list of a member with its counter. Members store all their
    // counters first, then all their lists, each in the same order; a list
    // added in a later version is left out of both when the file predates it.
    struct ListSlot {
        std::int32_t& counter;
        MaterialList& list;
        bool present = true;
    };
    static void ioCounters(platform::CArchive& ar, std::initializer_list<ListSlot> slots);
    static void ioLists(platform::CArchive& ar, std::initializer_list<ListSlot> slots);
    static void ioCountersAndLists(platform::CArchive& ar, std::initializer_list<ListSlot> slots);

    // The two bead members: labour, four sizes, width, pieces and height lists.
    static void ioBead(platform::CArchive& ar, double& labour, std::int32_t& insertHeight,
                       std::int32_t& insertWidth, std::int32_t& widthThk, std::int32_t& heightThk,
                       ListSlot width, ListSlot pieces, ListSlot height);
    // Mullion and transome: labour, thickness and two inserts that older files
    // hold as integers, then the length and pieces lists.
    static void ioSingleDirection(platform::CArchive& ar, double& labour, double& thickness,
                                  double& mitreInsert, double& dummyInsert, ListSlot length, ListSlot pieces);
    // Special and Z transome: five floats, then the length and pieces lists.
    static void ioFiveFloatMember(platform::CArchive& ar, double& labour, double& thickness,
                                  double& mitreInsert, double& dummyInsert, double& adjustment,
                                  ListSlot length, ListSlot pieces);

    // Fewer than a full block of twelve U-value rows cannot be edited sensibly:
    // they are replaced by the twelve default rows.
    void resetIncompleteUValueRows();
    void copyValuesFrom(const CSystemObject& source);
};
