#include "records/CPatioSystemObject.h"

#include "platform/text/Format.h"
#include "records/ProductSystemCommon.h"

CPatioSystemObject::CPatioSystemObject(const CPatioSystemObject& s, const std::string& newKey,
                                       const std::string& pictureFolder)
    : platform::CObject(s), m_nDefault(s.m_nDefault), m_strNotes(s.m_strNotes),
      m_strSystemName(s.m_strSystemName), m_strDisplayName(s.m_strDisplayName),
      m_dTopOverlap(s.m_dTopOverlap), m_dBottomOverlap(s.m_dBottomOverlap), m_dSpare1(s.m_dSpare1),
      m_dSpare2(s.m_dSpare2), m_dSpare3(s.m_dSpare3), m_strSpare1(s.m_strSpare1), m_strSpare2(s.m_strSpare2),
      m_dGlassInsert(s.m_dGlassInsert), m_strWODispMaterial(s.m_strWODispMaterial),
      m_dOuterLabour(s.m_dOuterLabour), m_dPanelLabour(s.m_dPanelLabour), m_dILabour(s.m_dILabour),
      m_dI2Labour(s.m_dI2Labour), m_dMLLabour(s.m_dMLLabour), m_dLLabour(s.m_dLLabour),
      m_dCillLabour(s.m_dCillLabour), m_strPanelGlass(s.m_strPanelGlass), m_strGlassRule(s.m_strGlassRule),
      m_strOuterCutting(s.m_strOuterCutting), m_strPicture(PictureNameFor(newKey)),
      m_dHeightCutTopAdj(s.m_dHeightCutTopAdj), m_dHeightCutBtmAdj(s.m_dHeightCutBtmAdj),
      m_oPatioOutSysPage(s.m_oPatioOutSysPage), m_oPatioILenSysPage(s.m_oPatioILenSysPage),
      m_oPatioI2LenSysPage(s.m_oPatioI2LenSysPage), m_oPatioLLenSysPage(s.m_oPatioLLenSysPage),
      m_oPatioRLenSysPage(s.m_oPatioRLenSysPage), m_oPatioMSLenSysPage(s.m_oPatioMSLenSysPage),
      m_oPatioMLLenSysPage(s.m_oPatioMLLenSysPage), m_oPatioRailSysPage(s.m_oPatioRailSysPage),
      m_oPatioBeadSysPage(s.m_oPatioBeadSysPage), m_dDPanelTotalThk(s.m_dDPanelTotalThk),
      m_nInLenCtr_PatioDPanelSysPage(s.m_nInLenCtr_PatioDPanelSysPage),
      m_nInPieceCtr_PatioDPanelSysPage(s.m_nInPieceCtr_PatioDPanelSysPage),
      m_oPatioMatQuestSysPage(s.m_oPatioMatQuestSysPage),
      m_oPatioAttchRulesSysPage(s.m_oPatioAttchRulesSysPage),
      m_oPatioStyleRulesSysPage(s.m_oPatioStyleRulesSysPage), m_strLenAdjToApply(s.m_strLenAdjToApply),
      m_strLenRulesToApply(s.m_strLenRulesToApply), m_oVentQuestions(s.m_oVentQuestions),
      m_oOuterQuestions(s.m_oOuterQuestions), m_oStyleEnabledMap(s.m_oStyleEnabledMap),
      m_oPatioReportSysPage(s.m_oPatioReportSysPage) {
    m_oInLenList_PatioDPanelSysPage.copyFrom(s.m_oInLenList_PatioDPanelSysPage);
    m_oInPieceList_PatioDPanelSysPage.copyFrom(s.m_oInPieceList_PatioDPanelSysPage);
    records::productsystem::copyPictureFile(pictureFolder, s.m_strPicture, m_strPicture);
}

std::string CPatioSystemObject::PictureNameFor(const std::string& key) {
    return platform::Format("PSysPic%s.bmp", key.c_str());
}

void CPatioSystemObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    records::productsystem::serializeHead(ar, false, m_nDefault, m_strNotes, m_strSystemName,
                                          m_strDisplayName);

    ar.Io(m_dTopOverlap);
    ar.Io(m_dBottomOverlap);
    ar.Io(m_dSpare1);
    ar.Io(m_dSpare2);
    ar.Io(m_dSpare3);
    ar.Io(m_strSpare1);
    ar.Io(m_strSpare2);
    ar.Io(m_dGlassInsert);
    ar.Io(m_strWODispMaterial);
    ar.Io(m_dOuterLabour);
    ar.Io(m_dPanelLabour);
    ar.Io(m_dILabour);
    ar.Io(m_dI2Labour);
    ar.Io(m_dMLLabour);
    ar.Io(m_dLLabour);
    ar.Io(m_dCillLabour);
    ar.Io(m_strPanelGlass);
    if (ar.Above(sys, 58))
        ar.Io(m_strGlassRule);
    ar.Io(m_strOuterCutting);
    ar.Io(m_strPicture);
    ar.Io(m_dHeightCutTopAdj);
    ar.Io(m_dHeightCutBtmAdj);

    m_oPatioOutSysPage.Serialize(ar, sys);
    m_oPatioILenSysPage.Serialize(ar);
    m_oPatioI2LenSysPage.Serialize(ar);
    m_oPatioLLenSysPage.Serialize(ar);
    if (ar.Above(sys, 66))
        m_oPatioRLenSysPage.Serialize(ar);
    m_oPatioMSLenSysPage.Serialize(ar);
    m_oPatioMLLenSysPage.Serialize(ar);
    m_oPatioRailSysPage.Serialize(ar);
    m_oPatioBeadSysPage.Serialize(ar);
    if (ar.Above(sys, 70)) {
        ar.Io(m_dDPanelTotalThk);
        ar.Io(m_nInLenCtr_PatioDPanelSysPage);
        ar.Io(m_nInPieceCtr_PatioDPanelSysPage);
        m_oInLenList_PatioDPanelSysPage.Serialize(ar);
        m_oInPieceList_PatioDPanelSysPage.Serialize(ar);
    }
    m_oPatioMatQuestSysPage.Serialize(ar);
    m_oPatioAttchRulesSysPage.Serialize(ar);
    m_oPatioStyleRulesSysPage.Serialize(ar);
    if (ar.Above(sys, 85))
        ar.Io(m_strLenAdjToApply);
    if (ar.Above(sys, 60)) {
        ar.Io(m_strLenRulesToApply);
        m_oVentQuestions.Serialize(ar);
        m_oOuterQuestions.Serialize(ar);
    }
    if (ar.Above(sys, 62))
        m_oStylePictureMap.Serialize(ar);
    if (ar.Above(sys, 68))
        m_oStyleEnabledMap.Serialize(ar);
    m_oPatioReportSysPage.Serialize(ar);
}
