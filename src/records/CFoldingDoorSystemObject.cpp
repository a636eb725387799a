/*
 * Copies a folding-door system to a new key and serializes it. Unlike the plain door system, this
 * record stores its picture name, so making a copy also involves a file on disk: the new name is
 * built from the new key, then the file is copied under it. Serialize runs from the head through
 * options and labours to the page blocks and style maps, with the system version gating later
 * additions.
 */
#include "records/CFoldingDoorSystemObject.h"

#include "platform/text/Format.h"
#include "records/ProductSystemCommon.h"

// Every member comes from the source except m_strPicture, which is built from newKey. The blocks
// and style maps are copied by their own copy constructors, so the body has only the picture file
// to deal with. The system names are still those of the source when this returns.
CFoldingDoorSystemObject::CFoldingDoorSystemObject(const CFoldingDoorSystemObject& s,
                                                   const std::string& newKey,
                                                   const std::string& pictureFolder)
    : platform::CObject(s), m_nDefault(s.m_nDefault), m_strNotes(s.m_strNotes),
      m_strSystemName(s.m_strSystemName), m_strDisplayName(s.m_strDisplayName),
      m_strOpenInOut(s.m_strOpenInOut), m_strThreshold(s.m_strThreshold), m_strRoller(s.m_strRoller),
      m_dTopOverlap(s.m_dTopOverlap), m_dBottomOverlap(s.m_dBottomOverlap), m_dSpare1(s.m_dSpare1),
      m_dSpare2(s.m_dSpare2), m_dSpare3(s.m_dSpare3), m_strSpare1(s.m_strSpare1), m_strSpare2(s.m_strSpare2),
      m_dGlassInsert(s.m_dGlassInsert), m_strSpare3(s.m_strSpare3), m_dOuterLabour(s.m_dOuterLabour),
      m_dPanelLabour(s.m_dPanelLabour), m_dSLLabour(s.m_dSLLabour), m_dDLLabour(s.m_dDLLabour),
      m_dMLLabour(s.m_dMLLabour), m_dLLabour(s.m_dLLabour), m_dELabour(s.m_dELabour),
      m_dCillLabour(s.m_dCillLabour), m_strPanelGlass(s.m_strPanelGlass),
      m_strStyleLenRuleCategory(s.m_strStyleLenRuleCategory), m_strOuterCutting(s.m_strOuterCutting),
      m_strPicture(PictureNameFor(newKey)), m_dHeightCutTopAdj(s.m_dHeightCutTopAdj),
      m_dHeightCutBtmAdj(s.m_dHeightCutBtmAdj), m_oFDoorOutSysPage(s.m_oFDoorOutSysPage),
      m_oFDoorHLenSysPage(s.m_oFDoorHLenSysPage), m_oFDoorFLenSysPage(s.m_oFDoorFLenSysPage),
      m_oFDoorRLenSysPage(s.m_oFDoorRLenSysPage), m_oFDoorELenSysPage(s.m_oFDoorELenSysPage),
      m_oFDoorLLenSysPage(s.m_oFDoorLLenSysPage), m_oFDoorMSLenSysPage(s.m_oFDoorMSLenSysPage),
      m_oFDoorMLLenSysPage(s.m_oFDoorMLLenSysPage), m_oFDoorDSLenSysPage(s.m_oFDoorDSLenSysPage),
      m_oFDoorDLLenSysPage(s.m_oFDoorDLLenSysPage), m_oFDoorSSLenSysPage(s.m_oFDoorSSLenSysPage),
      m_oFDoorSLLenSysPage(s.m_oFDoorSLLenSysPage), m_oFDoorRailSysPage(s.m_oFDoorRailSysPage),
      m_oFDoorBeadSysPage(s.m_oFDoorBeadSysPage), m_oFDoorMatQuestSysPage(s.m_oFDoorMatQuestSysPage),
      m_oFDoorAttchRulesSysPage(s.m_oFDoorAttchRulesSysPage),
      m_oFDoorStyleRulesSysPage(s.m_oFDoorStyleRulesSysPage),
      m_oFDoorStyleLenRulesSysPage(s.m_oFDoorStyleLenRulesSysPage),
      m_oFDoorReportSysPage(s.m_oFDoorReportSysPage), m_oStylePictureMap(s.m_oStylePictureMap),
      m_oStyleEnabledMap(s.m_oStyleEnabledMap) {
    // Both names must be known here: the source's stored name and the new one set in the
    // initialiser list. The folder and file name are joined as they are, which is why the folder
    // has to end with '/'.
    records::productsystem::copyPictureFile(pictureFolder, s.m_strPicture, m_strPicture);
}

std::string CFoldingDoorSystemObject::PictureNameFor(const std::string& key) {
    // Key "7" gives "FDSysPic7.bmp". The prefix differs from that of the plain door system, so
    // equal keys in the two kinds do not share a picture name.
    return platform::Format("FDSysPic%s.bmp", key.c_str());
}

void CFoldingDoorSystemObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;
    records::productsystem::serializeHead(ar, true, m_nDefault, m_strNotes, m_strSystemName,
                                          m_strDisplayName);

    // These options sit near the front although they need version 79 or later. Older records go
    // from the head straight to the overlaps, and a fresh object keeps "Open Out", "Normal" and
    // "Standard".
    if (ar.Above(sys, 78)) {
        ar.Io(m_strOpenInOut);
        ar.Io(m_strThreshold);
        ar.Io(m_strRoller);
    }
    ar.Io(m_dTopOverlap);
    ar.Io(m_dBottomOverlap);
    ar.Io(m_dSpare1);
    ar.Io(m_dSpare2);
    ar.Io(m_dSpare3);
    ar.Io(m_strSpare1);
    ar.Io(m_strSpare2);
    if (ar.Above(sys, 41))
        ar.Io(m_dGlassInsert);
    if (ar.Above(sys, 42))
        ar.Io(m_strSpare3);
    if (ar.Above(sys, 44)) {
        ar.Io(m_dOuterLabour);
        ar.Io(m_dPanelLabour);
        ar.Io(m_dSLLabour);
        ar.Io(m_dDLLabour);
        ar.Io(m_dMLLabour);
        // The inner gate splits the labour block. Version 45 has the first five labours followed
        // directly by the panel glass; version 46 has three more labours in between. Moving the
        // glass ahead of this test would misread both.
        if (ar.Above(sys, 45)) {
            ar.Io(m_dLLabour);
            ar.Io(m_dELabour);
            ar.Io(m_dCillLabour);
        }
        ar.Io(m_strPanelGlass);
    }
    if (ar.Above(sys, 83))
        ar.Io(m_strStyleLenRuleCategory);
    if (ar.Above(sys, 49))
        ar.Io(m_strOuterCutting);
    // At version 51 or below no name is taken from the archive, so a new object's picture name
    // stays empty rather than being derived from the key.
    if (ar.Above(sys, 51))
        ar.Io(m_strPicture);
    if (ar.Above(sys, 46)) {
        ar.Io(m_dHeightCutTopAdj);
        ar.Io(m_dHeightCutBtmAdj);
    }

    // The outer frame is the one block that is handed the system version as an argument.
    m_oFDoorOutSysPage.Serialize(ar, sys);
    // Eleven sections of one type are stored back to back with nothing here to tell them apart, so
    // position in this list is their only identity.
    for (ProfileSection* section :
         {&m_oFDoorHLenSysPage, &m_oFDoorFLenSysPage, &m_oFDoorRLenSysPage, &m_oFDoorELenSysPage,
          &m_oFDoorLLenSysPage, &m_oFDoorMSLenSysPage, &m_oFDoorMLLenSysPage, &m_oFDoorDSLenSysPage,
          &m_oFDoorDLLenSysPage, &m_oFDoorSSLenSysPage, &m_oFDoorSLLenSysPage})
        section->Serialize(ar);
    m_oFDoorRailSysPage.Serialize(ar);
    m_oFDoorBeadSysPage.Serialize(ar);
    m_oFDoorMatQuestSysPage.Serialize(ar);
    m_oFDoorAttchRulesSysPage.Serialize(ar);
    // The two style rule lists arrived at different versions: a version 60 record has this one but
    // not the style-length rules, which start at 78.
    if (ar.Above(sys, 43))
        m_oFDoorStyleRulesSysPage.Serialize(ar);
    if (ar.Above(sys, 77))
        m_oFDoorStyleLenRulesSysPage.Serialize(ar);
    m_oFDoorReportSysPage.Serialize(ar);
    // Pictures and enabled flags are both keyed by style code and share one gate, so a record
    // never has one map without the other.
    if (ar.Above(sys, 76)) {
        m_oStylePictureMap.Serialize(ar);
        m_oStyleEnabledMap.Serialize(ar);
    }
}
