/*
 * Copies a vertical slider system for another key and moves its fields through an archive in one
 * fixed sequence. The copy takes over the values and blocks of its source but derives its picture
 * name from the new key, then has the picture file copied to match. Serialize writes no field
 * names or tags of its own, so the order of its calls is the file layout, and version checks
 * decide which later fields take part.
 */
#include "records/CVerSldrSystemObject.h"

#include "platform/text/Format.h"
#include "records/ProductSystemCommon.h"

CVerSldrSystemObject::CVerSldrSystemObject(const CVerSldrSystemObject& s, const std::string& newKey,
                                           const std::string& pictureFolder)
    : platform::CObject(s), m_nDefault(s.m_nDefault), m_strNotes(s.m_strNotes),
      m_strSystemName(s.m_strSystemName), m_strDisplayName(s.m_strDisplayName),
      m_dTVTopOverlap(s.m_dTVTopOverlap), m_dTVBottomOverlap(s.m_dTVBottomOverlap),
      m_dTVLeftOverlap(s.m_dTVLeftOverlap), m_dTVRightOverlap(s.m_dTVRightOverlap),
      m_dBVTopOverlap(s.m_dBVTopOverlap), m_dBVBottomOverlap(s.m_dBVBottomOverlap),
      m_dBVLeftOverlap(s.m_dBVLeftOverlap), m_dBVRightOverlap(s.m_dBVRightOverlap),
      m_dTVAccWeight(s.m_dTVAccWeight), m_dTVBalanceAdj(s.m_dTVBalanceAdj), m_dBVAccWeight(s.m_dBVAccWeight),
      m_dBVBalanceAdj(s.m_dBVBalanceAdj), m_strBalanceRule(s.m_strBalanceRule), m_strSpare1(s.m_strSpare1),
      m_strSpare2(s.m_strSpare2), m_dGlassInsert(s.m_dGlassInsert), m_dOuterLabour(s.m_dOuterLabour),
      m_dPanelLabour(s.m_dPanelLabour), m_dCillLabour(s.m_dCillLabour), m_strPanelGlass(s.m_strPanelGlass),
      m_strGlassRule(s.m_strGlassRule), m_strOuterCutting(s.m_strOuterCutting),
      m_strPicture(PictureNameFor(newKey)), m_dHeightCutTopAdj(s.m_dHeightCutTopAdj),
      m_dHeightCutBtmAdj(s.m_dHeightCutBtmAdj), m_oVerSldrOutSysPage(s.m_oVerSldrOutSysPage),
      m_oVerSldrTVSysPage(s.m_oVerSldrTVSysPage), m_oVerSldrBVSysPage(s.m_oVerSldrBVSysPage),
      m_oVerSldrBeadSysPage(s.m_oVerSldrBeadSysPage), m_oVerSldrMatQuestSysPage(s.m_oVerSldrMatQuestSysPage),
      m_oVerSldrAttchRulesSysPage(s.m_oVerSldrAttchRulesSysPage),
      m_oVerSldrStyleRulesSysPage(s.m_oVerSldrStyleRulesSysPage),
      m_strLenRulesToApply(s.m_strLenRulesToApply), m_oVentQuestions(s.m_oVentQuestions),
      m_oOuterQuestions(s.m_oOuterQuestions), m_strWOPicture(s.m_strWOPicture),
      m_oVerSldrReportSysPage(s.m_oVerSldrReportSysPage) {
    // Runs after the initialisers because it needs both names: the source's old picture and the
    // one just built from newKey. Key "7" gives "VSSysPic7.bmp".
    records::productsystem::copyPictureFile(pictureFolder, s.m_strPicture, m_strPicture);
}

std::string CVerSldrSystemObject::PictureNameFor(const std::string& key) {
    return platform::Format("VSSysPic%s.bmp", key.c_str());
}

void CVerSldrSystemObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    records::productsystem::serializeHead(ar, false, m_nDefault, m_strNotes, m_strSystemName,
                                          m_strDisplayName);

    ar.Io(m_dTVTopOverlap);
    ar.Io(m_dTVBottomOverlap);
    ar.Io(m_dTVLeftOverlap);
    ar.Io(m_dTVRightOverlap);
    ar.Io(m_dBVTopOverlap);
    ar.Io(m_dBVBottomOverlap);
    ar.Io(m_dBVLeftOverlap);
    ar.Io(m_dBVRightOverlap);
    // At version 72 the stream goes straight from the bottom vent's right overlap to the first
    // spare text; from 73 these five values lie between them. Skipped members keep the value they
    // had before the call.
    if (ar.Above(sys, 72)) {
        ar.Io(m_dTVAccWeight);
        ar.Io(m_dTVBalanceAdj);
        ar.Io(m_dBVAccWeight);
        ar.Io(m_dBVBalanceAdj);
        ar.Io(m_strBalanceRule);
    }
    ar.Io(m_strSpare1);
    ar.Io(m_strSpare2);
    ar.Io(m_dGlassInsert);
    ar.Io(m_dOuterLabour);
    ar.Io(m_dPanelLabour);
    ar.Io(m_dCillLabour);
    ar.Io(m_strPanelGlass);
    if (ar.Above(sys, 58))
        ar.Io(m_strGlassRule);
    ar.Io(m_strOuterCutting);
    ar.Io(m_strPicture);
    ar.Io(m_dHeightCutTopAdj);
    ar.Io(m_dHeightCutBtmAdj);

    // The frames need the version because their thicknesses changed from integers to fractions;
    // the blocks after them take none.
    m_oVerSldrOutSysPage.Serialize(ar, sys);
    m_oVerSldrTVSysPage.Serialize(ar, sys);
    m_oVerSldrBVSysPage.Serialize(ar, sys);
    m_oVerSldrBeadSysPage.Serialize(ar);
    m_oVerSldrMatQuestSysPage.Serialize(ar);
    m_oVerSldrAttchRulesSysPage.Serialize(ar);
    m_oVerSldrStyleRulesSysPage.Serialize(ar);
    // This product has its own threshold: patio and horizontal-slider systems carry the same three
    // fields from version 61, this one from 62.
    if (ar.Above(sys, 61)) {
        ar.Io(m_strLenRulesToApply);
        m_oVentQuestions.Serialize(ar);
        m_oOuterQuestions.Serialize(ar);
    }
    // Tested apart from the rules above, since versions 62 and 63 hold those rules but no
    // work-order picture name.
    if (ar.Above(sys, 63))
        ar.Io(m_strWOPicture);
    m_oVerSldrReportSysPage.Serialize(ar);
}
