#include "records/CSecGlzSystemObject.h"

#include "platform/text/Format.h"
#include "records/ProductSystemCommon.h"

CSecGlzSystemObject::CSecGlzSystemObject(const CSecGlzSystemObject& s, const std::string& newKey,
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
      m_oSecGlzOutSysPage(s.m_oSecGlzOutSysPage), m_oSecGlzILenSysPage(s.m_oSecGlzILenSysPage),
      m_oSecGlzI2LenSysPage(s.m_oSecGlzI2LenSysPage), m_oSecGlzLLenSysPage(s.m_oSecGlzLLenSysPage),
      m_oSecGlzRLenSysPage(s.m_oSecGlzRLenSysPage), m_oSecGlzMSLenSysPage(s.m_oSecGlzMSLenSysPage),
      m_oSecGlzMLLenSysPage(s.m_oSecGlzMLLenSysPage), m_oSecGlzRailSysPage(s.m_oSecGlzRailSysPage),
      m_oSecGlzBeadSysPage(s.m_oSecGlzBeadSysPage), m_oSecGlzMatQuestSysPage(s.m_oSecGlzMatQuestSysPage),
      m_oSecGlzAttchRulesSysPage(s.m_oSecGlzAttchRulesSysPage),
      m_oSecGlzStyleRulesSysPage(s.m_oSecGlzStyleRulesSysPage), m_strLenRulesToApply(s.m_strLenRulesToApply),
      m_oVentQuestions(s.m_oVentQuestions), m_oOuterQuestions(s.m_oOuterQuestions),
      m_oStyleEnabledMap(s.m_oStyleEnabledMap), m_oSecGlzReportSysPage(s.m_oSecGlzReportSysPage) {
    records::productsystem::copyPictureFile(pictureFolder, s.m_strPicture, m_strPicture);
}

std::string CSecGlzSystemObject::PictureNameFor(const std::string& key) {
    return platform::Format("SGSysPic%s.bmp", key.c_str());
}

void CSecGlzSystemObject::Serialize(platform::CArchive& ar) {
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

    m_oSecGlzOutSysPage.Serialize(ar, sys);
    m_oSecGlzILenSysPage.Serialize(ar);
    m_oSecGlzI2LenSysPage.Serialize(ar);
    m_oSecGlzLLenSysPage.Serialize(ar);
    if (ar.Above(sys, 66))
        m_oSecGlzRLenSysPage.Serialize(ar);
    m_oSecGlzMSLenSysPage.Serialize(ar);
    m_oSecGlzMLLenSysPage.Serialize(ar);
    m_oSecGlzRailSysPage.Serialize(ar);
    m_oSecGlzBeadSysPage.Serialize(ar);
    m_oSecGlzMatQuestSysPage.Serialize(ar);
    m_oSecGlzAttchRulesSysPage.Serialize(ar);
    m_oSecGlzStyleRulesSysPage.Serialize(ar);
    if (ar.Above(sys, 60)) {
        ar.Io(m_strLenRulesToApply);
        m_oVentQuestions.Serialize(ar);
        m_oOuterQuestions.Serialize(ar);
    }
    if (ar.Above(sys, 62))
        m_oStylePictureMap.Serialize(ar);
    if (ar.Above(sys, 68))
        m_oStyleEnabledMap.Serialize(ar);
    m_oSecGlzReportSysPage.Serialize(ar);
}
