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

// One horizontal slider system: its options, labours and cutting
// adjustments, the outer frame, six profile sections, the panel rails and
// beads, material questions, attachment and style rules, the
// vent-outer-length rules, the per-style pictures and enabled flags, and
// report rows. The patio door record is laid out the same, with a dummy
// panel and a length adjustment on top.
//
// Each block is named after the page that edits it; the lists inside keep
// the first half of their names, so m_oInLenWTopList_SecGlzOutSysPage is
// m_oSecGlzOutSysPage.m_oInLenWTopList.
class CSecGlzSystemObject : public platform::CObject {
    BRELM_RECORD(CSecGlzSystemObject)
public:
    CSecGlzSystemObject() = default;
    // A copy for another key: every value, list and rule and the style
    // enabled flags are copied; the style picture names stay empty (the
    // picture page makes them again from the system name). The picture
    // becomes "SGSysPic<newKey>.bmp" and its file is copied to that name in
    // `pictureFolder` (ending with '/'), replacing an older file. The caller
    // gives the copy its new name.
    CSecGlzSystemObject(const CSecGlzSystemObject& source, const std::string& newKey,
                        const std::string& pictureFolder);
    CSecGlzSystemObject(const CSecGlzSystemObject&) = delete;
    CSecGlzSystemObject& operator=(const CSecGlzSystemObject&) = delete;

    // "SGSysPic<key>.bmp".
    static std::string PictureNameFor(const std::string& key);

    // ---- head ----------------------------------------------------------
    std::int16_t m_nDefault = 1; // 1 = default system
    std::string m_strNotes;
    std::string m_strSystemName;
    std::string m_strDisplayName;

    // ---- system page -----------------------------------------------------
    double m_dTopOverlap = 0.0;
    double m_dBottomOverlap = 0.0;
    double m_dSpare1 = 0.0;
    double m_dSpare2 = 0.0;
    double m_dSpare3 = 0.0;
    std::string m_strSpare1;
    std::string m_strSpare2;
    double m_dGlassInsert = 0.0;
    std::string m_strWODispMaterial; // "WO Disp Material"
    double m_dOuterLabour = 0.0;
    double m_dPanelLabour = 0.0;
    double m_dILabour = 0.0;
    double m_dI2Labour = 0.0;
    double m_dMLLabour = 0.0;
    double m_dLLabour = 0.0;
    double m_dCillLabour = 0.0;
    std::string m_strPanelGlass;             // glass code " - " description
    std::string m_strGlassRule;              // a glass rule category name
    std::string m_strOuterCutting = "Mitre"; // only "Mitre"
    std::string m_strPicture;                // "SGSysPic<key>.bmp"
    double m_dHeightCutTopAdj = 0.0;
    double m_dHeightCutBtmAdj = 0.0;

    // ---- blocks --------------------------------------------------------
    FractionalFrameGroup m_oSecGlzOutSysPage;
    ProfileSection m_oSecGlzILenSysPage;
    ProfileSection m_oSecGlzI2LenSysPage;
    ProfileSection m_oSecGlzLLenSysPage;
    ProfileSection m_oSecGlzRLenSysPage;
    ProfileSection m_oSecGlzMSLenSysPage;
    ProfileSection m_oSecGlzMLLenSysPage;
    RailGroup m_oSecGlzRailSysPage;
    BeadGroup m_oSecGlzBeadSysPage;

    MaterialQuestions m_oSecGlzMatQuestSysPage;
    MaterialRuleList m_oSecGlzAttchRulesSysPage;
    MaterialRuleList m_oSecGlzStyleRulesSysPage;

    // ---- vent-outer-length rules ---------------------------------------------
    std::string m_strLenRulesToApply; // a length rule category name
    // Question text to rule category names joined by ", ".
    platform::StringMap m_oVentQuestions;
    platform::StringMap m_oOuterQuestions;

    // ---- styles, keyed by style code -----------------------------------------
    platform::StringMap m_oStylePictureMap; // "<system name>_<style>.bmp"
    platform::StringMap m_oStyleEnabledMap; // "Yes" or "No"

    ReportRows m_oSecGlzReportSysPage;
};
