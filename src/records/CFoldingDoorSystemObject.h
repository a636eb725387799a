#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/StringMap.h"
#include "records/BeadGroup.h"
#include "records/FrameGroup.h"
#include "records/MaterialQuestions.h"
#include "records/MaterialRuleList.h"
#include "records/ProfileSection.h"
#include "records/RailGroup.h"
#include "records/ReportRows.h"

// One folding-door system: its options, labours and cutting adjustments, the
// outer frame, eleven profile sections, the panel rails and beads, material
// questions, three rule lists, report rows and the per-style pictures and
// enabled flags.
//
// Each block is named after the page that edits it; the lists inside keep
// the first half of their names, so m_oInLenList_FDoorHLenSysPage is
// m_oFDoorHLenSysPage.m_oInLenList.
class CFoldingDoorSystemObject : public platform::CObject {
    BRELM_RECORD(CFoldingDoorSystemObject)
public:
    CFoldingDoorSystemObject() = default;
    // A copy for another key: every value, list, rule and both style maps are
    // copied; the picture becomes "FDSysPic<newKey>.bmp" and its file is
    // copied to that name in `pictureFolder` (ending with '/'), replacing an
    // older file. The caller gives the copy its new name.
    CFoldingDoorSystemObject(const CFoldingDoorSystemObject& source, const std::string& newKey,
                             const std::string& pictureFolder);
    CFoldingDoorSystemObject(const CFoldingDoorSystemObject&) = delete;
    CFoldingDoorSystemObject& operator=(const CFoldingDoorSystemObject&) = delete;

    // "FDSysPic<key>.bmp".
    static std::string PictureNameFor(const std::string& key);

    // ---- head ----------------------------------------------------------
    std::int16_t m_nDefault = 1; // 1 = default system
    std::string m_strNotes;
    std::string m_strSystemName;
    std::string m_strDisplayName;

    // ---- system page -----------------------------------------------------
    std::string m_strOpenInOut = "Open Out"; // "Open In" or "Open Out"
    std::string m_strThreshold = "Normal";   // "Low Threshold Type 1", "Low Threshold Type 2", "Normal"
    std::string m_strRoller = "Standard";    // "Top / Bottom Roller" or "Standard"
    double m_dTopOverlap = 0.0;
    double m_dBottomOverlap = 0.0;
    double m_dSpare1 = 0.0;
    double m_dSpare2 = 0.0;
    double m_dSpare3 = 0.0;
    std::string m_strSpare1;
    std::string m_strSpare2;
    double m_dGlassInsert = 0.0;
    std::string m_strSpare3;
    double m_dOuterLabour = 0.0;
    double m_dPanelLabour = 0.0;
    double m_dSLLabour = 0.0;
    double m_dDLLabour = 0.0;
    double m_dMLLabour = 0.0;
    double m_dLLabour = 0.0;
    double m_dELabour = 0.0;
    double m_dCillLabour = 0.0;
    std::string m_strPanelGlass;             // glass code " - " description
    std::string m_strStyleLenRuleCategory;   // a style-length rule category name
    std::string m_strOuterCutting = "Mitre"; // "Mitre", "Square", "Mitre Top, Square Bottom"
    std::string m_strPicture;                // "FDSysPic<key>.bmp"
    double m_dHeightCutTopAdj = 0.0;
    double m_dHeightCutBtmAdj = 0.0;

    // ---- blocks --------------------------------------------------------
    WholeMmFrameGroup m_oFDoorOutSysPage;
    ProfileSection m_oFDoorHLenSysPage;
    ProfileSection m_oFDoorFLenSysPage;
    ProfileSection m_oFDoorRLenSysPage;
    ProfileSection m_oFDoorELenSysPage;
    ProfileSection m_oFDoorLLenSysPage;
    ProfileSection m_oFDoorMSLenSysPage;
    ProfileSection m_oFDoorMLLenSysPage;
    ProfileSection m_oFDoorDSLenSysPage;
    ProfileSection m_oFDoorDLLenSysPage;
    ProfileSection m_oFDoorSSLenSysPage;
    ProfileSection m_oFDoorSLLenSysPage;
    RailGroup m_oFDoorRailSysPage;
    BeadGroup m_oFDoorBeadSysPage;
    MaterialQuestions m_oFDoorMatQuestSysPage;
    MaterialRuleList m_oFDoorAttchRulesSysPage;
    MaterialRuleList m_oFDoorStyleRulesSysPage;
    MaterialRuleList m_oFDoorStyleLenRulesSysPage;
    ReportRows m_oFDoorReportSysPage;

    // ---- styles, keyed by style code -----------------------------------------
    platform::StringMap m_oStylePictureMap; // "<system name>_<style>.bmp"
    platform::StringMap m_oStyleEnabledMap; // "Yes" or "No"
};
