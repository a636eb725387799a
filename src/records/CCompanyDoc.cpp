#include "records/CCompanyDoc.h"

#include "records/AppConstants.h"
#include "records/RecordRegistry.h"

CCompanyDoc::CCompanyDoc(platform::LoadedVersions& versions)
    : CDocument(records::recordRegistry(), versions),
      m_strSwitchOrderFolder(std::string(records::kWindowsDataFolder) + "\\Order") {}

void CCompanyDoc::Serialize(platform::CArchive& ar) {
    if (ar.IsStoring() && !ar.writesAsLoaded())
        m_nVersion = records::kCompanyVersion;
    ar.Io(m_nLastCustomerNo);
    ar.Io(m_strCompanyName);
    ar.Io(m_strTelephone);
    ar.Io(m_strAddress);
    ar.Io(m_strEmail);
    ar.Io(m_strFax);
    ar.Io(m_nVersion);
    ar.Io(m_strGeneralNotes);
    if (ar.Above(m_nVersion, 1))
        ar.Io(m_strSwitchOrderFolder);
    m_oCustomerMap.Serialize(ar);
}
