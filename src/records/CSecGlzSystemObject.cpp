/*
 * Copies a horizontal slider system under a new key and reads or writes its blocks in a fixed
 * order. Both directions share one Serialize, so moving a call changes the file layout and breaks
 * the reading of existing files.
 */
#include "records/CSecGlzSystemObject.h"

#include "platform/text/Format.h"
#include "records/ProductRecordParts.h"
#include "records/ProductSystemCommon.h"

// A block left out of this list would be default-constructed in the copy without a compile error,
// so a new block has to be added here as well as in Serialize.
CSecGlzSystemObject::CSecGlzSystemObject(const CSecGlzSystemObject& s, const std::string& newKey,
                                         const std::string& pictureFolder)
    : platform::CObject(s), m_strPicture(PictureNameFor(newKey)), m_oSecGlzOutSysPage(s.m_oSecGlzOutSysPage),
      m_oSecGlzILenSysPage(s.m_oSecGlzILenSysPage), m_oSecGlzI2LenSysPage(s.m_oSecGlzI2LenSysPage),
      m_oSecGlzLLenSysPage(s.m_oSecGlzLLenSysPage), m_oSecGlzRLenSysPage(s.m_oSecGlzRLenSysPage),
      m_oSecGlzMSLenSysPage(s.m_oSecGlzMSLenSysPage), m_oSecGlzMLLenSysPage(s.m_oSecGlzMLLenSysPage),
      m_oSecGlzRailSysPage(s.m_oSecGlzRailSysPage), m_oSecGlzBeadSysPage(s.m_oSecGlzBeadSysPage),
      m_oSecGlzMatQuestSysPage(s.m_oSecGlzMatQuestSysPage),
      m_oSecGlzAttchRulesSysPage(s.m_oSecGlzAttchRulesSysPage),
      m_oSecGlzStyleRulesSysPage(s.m_oSecGlzStyleRulesSysPage),
      m_oSecGlzReportSysPage(s.m_oSecGlzReportSysPage) {
    records::parts::copySlidingSystemOptions(*this, s);
    // Takes the source's name as origin and the name already derived from newKey as target; for
    // key 12 that is SGSysPic12.bmp.
    records::productsystem::copyPictureFile(pictureFolder, s.m_strPicture, m_strPicture);
}

std::string CSecGlzSystemObject::PictureNameFor(const std::string& key) {
    return platform::Format("SGSysPic%s.bmp", key.c_str());
}

void CSecGlzSystemObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    records::parts::ioSlidingSystemPage(ar, *this);
    m_oSecGlzOutSysPage.Serialize(ar, sys);
    m_oSecGlzILenSysPage.Serialize(ar);
    m_oSecGlzI2LenSysPage.Serialize(ar);
    m_oSecGlzLLenSysPage.Serialize(ar);
    // A version 60 file lacks this section; without the gate, the data of the next one would be
    // read into it.
    if (ar.Above(sys, 66))
        m_oSecGlzRLenSysPage.Serialize(ar);
    m_oSecGlzMSLenSysPage.Serialize(ar);
    m_oSecGlzMLLenSysPage.Serialize(ar);
    m_oSecGlzRailSysPage.Serialize(ar);
    m_oSecGlzBeadSysPage.Serialize(ar);
    m_oSecGlzMatQuestSysPage.Serialize(ar);
    m_oSecGlzAttchRulesSysPage.Serialize(ar);
    m_oSecGlzStyleRulesSysPage.Serialize(ar);
    records::parts::ioSlidingStyleRules(ar, *this);
    m_oSecGlzReportSysPage.Serialize(ar);
}
