/*
 * Copies a patio door system under a new key and reads or writes it as one fixed run of blocks.
 * The options it shares with the horizontal sliders go through helpers in records::parts, called
 * at two points of the run: the system page first, the sliding style rules just before the report
 * rows. The system version in the archive decides which later additions are present.
 */
#include "records/CPatioSystemObject.h"

#include "platform/text/Format.h"
#include "records/ProductRecordParts.h"
#include "records/ProductSystemCommon.h"

// The picture name is made from the new key, not copied: key 7 gives PSysPic7.bmp. The body relies
// on it being set already when it copies the file.
CPatioSystemObject::CPatioSystemObject(const CPatioSystemObject& s, const std::string& newKey,
                                       const std::string& pictureFolder)
    : platform::CObject(s), m_strPicture(PictureNameFor(newKey)), m_oPatioOutSysPage(s.m_oPatioOutSysPage),
      m_oPatioILenSysPage(s.m_oPatioILenSysPage), m_oPatioI2LenSysPage(s.m_oPatioI2LenSysPage),
      m_oPatioLLenSysPage(s.m_oPatioLLenSysPage), m_oPatioRLenSysPage(s.m_oPatioRLenSysPage),
      m_oPatioMSLenSysPage(s.m_oPatioMSLenSysPage), m_oPatioMLLenSysPage(s.m_oPatioMLLenSysPage),
      m_oPatioRailSysPage(s.m_oPatioRailSysPage), m_oPatioBeadSysPage(s.m_oPatioBeadSysPage),
      m_dDPanelTotalThk(s.m_dDPanelTotalThk),
      m_nInLenCtr_PatioDPanelSysPage(s.m_nInLenCtr_PatioDPanelSysPage),
      m_nInPieceCtr_PatioDPanelSysPage(s.m_nInPieceCtr_PatioDPanelSysPage),
      m_oPatioMatQuestSysPage(s.m_oPatioMatQuestSysPage),
      m_oPatioAttchRulesSysPage(s.m_oPatioAttchRulesSysPage),
      m_oPatioStyleRulesSysPage(s.m_oPatioStyleRulesSysPage), m_strLenAdjToApply(s.m_strLenAdjToApply),
      m_oPatioReportSysPage(s.m_oPatioReportSysPage) {
    records::parts::copySlidingSystemOptions(*this, s);
    // These two lists are filled here through copyFrom, while their counters came over in the
    // initializer list; a change to one has to keep the other in step.
    m_oInLenList_PatioDPanelSysPage.copyFrom(s.m_oInLenList_PatioDPanelSysPage);
    m_oInPieceList_PatioDPanelSysPage.copyFrom(s.m_oInPieceList_PatioDPanelSysPage);
    records::productsystem::copyPictureFile(pictureFolder, s.m_strPicture, m_strPicture);
}

std::string CPatioSystemObject::PictureNameFor(const std::string& key) {
    return platform::Format("PSysPic%s.bmp", key.c_str());
}

void CPatioSystemObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    records::parts::ioSlidingSystemPage(ar, *this);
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
    // A version 70 file has no panel block and goes from the beads straight to the material
    // questions; thickness, counters and lists then keep their present values.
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
    records::parts::ioSlidingStyleRules(ar, *this);
    m_oPatioReportSysPage.Serialize(ar);
}
