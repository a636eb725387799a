#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/StringMap.h"
#include "records/BeadGroup.h"
#include "records/FrameGroup.h"
#include "records/MaterialQuestions.h"
#include "records/MaterialRuleList.h"
#include "records/ReportRows.h"

// One vertical slider system: the overlaps, weights and balance of its top
// and bottom vent, labours and cutting adjustments, the outer frame and the
// two vent frames, beads, material questions, attachment and style rules,
// the vent-outer-length rules, its work-order picture and report rows.
//
// Each block is named after the page that edits it; the lists inside keep
// the first half of their names, so m_oInLenWTopList_VerSldrTVSysPage is
// m_oVerSldrTVSysPage.m_oInLenWTopList and
// m_oInPieceQuestList_VerSldrMatQuestSysPage is
// m_oVerSldrMatQuestSysPage.m_oInPieceQuestList.
class CVerSldrSystemObject : public platform::CObject {
    BRELM_RECORD(CVerSldrSystemObject)
public:
    CVerSldrSystemObject() = default;
    // A copy for another key: every value, list and rule is copied; the
    // picture becomes "VSSysPic<newKey>.bmp" and its file is copied to that
    // name in `pictureFolder` (ending with '/'), replacing an older file. The
    // work-order picture name is copied as it is; the picture page makes it
    // again from the system name. The caller gives the copy its new name.
    CVerSldrSystemObject(const CVerSldrSystemObject& source, const std::string& newKey,
                         const std::string& pictureFolder);
    CVerSldrSystemObject(const CVerSldrSystemObject&) = delete;
    CVerSldrSystemObject& operator=(const CVerSldrSystemObject&) = delete;

    // "VSSysPic<key>.bmp".
    static std::string PictureNameFor(const std::string& key);

    // ---- head ----------------------------------------------------------
    std::int16_t m_nDefault = 1; // 1 = default system
    std::string m_strNotes;
    std::string m_strSystemName;
    std::string m_strDisplayName;

    // ---- system page: TV top vent, BV bottom vent ----------------------------
    double m_dTVTopOverlap = 0.0;
    double m_dTVBottomOverlap = 0.0;
    double m_dTVLeftOverlap = 0.0;
    double m_dTVRightOverlap = 0.0;
    double m_dBVTopOverlap = 0.0;
    double m_dBVBottomOverlap = 0.0;
    double m_dBVLeftOverlap = 0.0;
    double m_dBVRightOverlap = 0.0;
    double m_dTVAccWeight = 0.0; // kg
    double m_dTVBalanceAdj = 0.0;
    double m_dBVAccWeight = 0.0; // kg
    double m_dBVBalanceAdj = 0.0;
    std::string m_strBalanceRule; // a balance rule name
    std::string m_strSpare1;
    std::string m_strSpare2;
    double m_dGlassInsert = 0.0;
    double m_dOuterLabour = 0.0;
    double m_dPanelLabour = 0.0;
    double m_dCillLabour = 0.0;
    std::string m_strPanelGlass;             // glass code " - " description
    std::string m_strGlassRule;              // a glass rule category name
    std::string m_strOuterCutting = "Mitre"; // only "Mitre"
    std::string m_strPicture;                // "VSSysPic<key>.bmp"
    double m_dHeightCutTopAdj = 0.0;
    double m_dHeightCutBtmAdj = 0.0;

    // ---- blocks --------------------------------------------------------
    FractionalFrameGroup m_oVerSldrOutSysPage;
    FractionalFrameGroup m_oVerSldrTVSysPage;
    FractionalFrameGroup m_oVerSldrBVSysPage;
    BeadGroup m_oVerSldrBeadSysPage;
    MaterialQuestions m_oVerSldrMatQuestSysPage;
    MaterialRuleList m_oVerSldrAttchRulesSysPage;
    MaterialRuleList m_oVerSldrStyleRulesSysPage;

    // ---- vent-outer-length rules ---------------------------------------------
    std::string m_strLenRulesToApply; // a length rule category name
    // Question text to rule category names joined by ", ".
    platform::StringMap m_oVentQuestions;
    platform::StringMap m_oOuterQuestions;

    std::string m_strWOPicture; // "<system name>_WOPic.bmp"

    ReportRows m_oVerSldrReportSysPage;
};
