/*
 * Reads and writes the system file: version and header, rule categories, door systems, systems,
 * parameters, then blocks tied to later versions. The version is put into the archive's shared
 * versions first, since records inside the maps choose their fields by it. On loading, systems get
 * missing keys and their picture names from the map keys.
 */
#include "records/CSystemDoc.h"

#include "platform/text/Text.h"
#include "records/AppConstants.h"
#include "records/RecordRegistry.h"
#include "records/VersionRefused.h"

CSystemDoc::CSystemDoc(platform::LoadedVersions& versions) : CDocument(records::recordRegistry(), versions) {}

namespace {
template <class Map>
void counterAndMap(platform::CArchive& ar, std::int32_t& counter, Map& map) {
    ar.Io(counter);
    map.Serialize(ar);
}
} // namespace

void CSystemDoc::FixSystemNames() {
    for (auto& [key, system] : m_oSystemMap) {
        // Only a system without its own key has its row pictures renamed: map key 4 with row 2
        // gives Sys4-UV2.bmp. A system that has its key keeps the row pictures it loaded.
        if (system->m_strKey.empty()) {
            system->m_strKey = key;
            for (auto& [rowKey, row] : system->m_oUValueList)
                row->m_strPicture = platform::Format("Sys%s-UV%s.bmp", key.c_str(), rowKey.c_str());
        }
        const std::string picture = platform::Format("SysPic%s.bmp", key.c_str());
        if (system->m_strPicture != picture)
            system->m_strPicture = picture;
    }
}

// The file order differs from the member order; it is the one below.
void CSystemDoc::Serialize(platform::CArchive& ar) {
    if (ar.IsStoring() && !ar.writesAsLoaded())
        m_nVersion = records::kSystemVersion;
    ar.Io(m_nVersion);
    if (ar.IsLoading())
        ar.versions().system = m_nVersion;
    const std::int32_t v = m_nVersion;
    ar.Io(m_nSystemCounter);
    m_oReserved.Serialize(ar);
    // Thrown before the first map is read, so no record of a newer layout is parsed; the system
    // counter and reserved header have been read by then.
    if (ar.IsLoading() && v > records::kSystemVersion)
        throw VersionRefused(platform::Format("System Version %d Incompatible!!!", v), v);

    counterAndMap(ar, m_nRuleCatCounter, m_oRuleCatMap);
    counterAndMap(ar, m_nLenRuleCatCounter, m_oLenRuleCatMap);
    if (ar.Above(v, 83))
        counterAndMap(ar, m_nStyleLenRuleCatCounter, m_oStyleLenRuleCatMap);
    counterAndMap(ar, m_nDoorSystemCounter, m_oDoorSystemMap);
    // m_nSystemCounter was handled up in the header, so this map goes without counterAndMap.
    m_oSystemMap.Serialize(ar);
    if (ar.IsLoading())
        FixSystemNames();

    m_oWOParam.Serialize(ar);
    m_oCOParam.Serialize(ar);

    if (ar.Above(v, 19))
        counterAndMap(ar, m_nCustTypeParamCounter, m_oCustTypeParamMap);
    if (ar.Above(v, 34))
        counterAndMap(ar, m_nStdExtMatCounter, m_oStdExtMatMap);
    if (ar.Above(v, 35))
        counterAndMap(ar, m_nCommonNotesCounter, m_oCommonNotesMap);
    if (ar.Above(v, 40))
        counterAndMap(ar, m_nFDSystemCounter, m_oFDSystemMap);
    if (ar.Above(v, 53))
        counterAndMap(ar, m_nSGSystemCounter, m_oSGSystemMap);
    // The gates are not in ascending order: a version 60 file passes over this block and goes on
    // to the VS systems. Sorting them by number would misread files above 69, which hold the patio
    // systems first.
    if (ar.Above(v, 69))
        counterAndMap(ar, m_nPatioSystemCounter, m_oPatioSystemMap);
    if (ar.Above(v, 55))
        counterAndMap(ar, m_nVSSystemCounter, m_oVSSystemMap);
    if (ar.Above(v, 57))
        counterAndMap(ar, m_nGlassRuleCatCounter, m_oGlassRuleCatMap);
    if (ar.Above(v, 71))
        counterAndMap(ar, m_nReplaceRuleCounter, m_oReplaceRuleMap);
    if (ar.Above(v, 73))
        counterAndMap(ar, m_nBalanceRuleCounter, m_oBalanceRuleMap);
    if (ar.Above(v, 84))
        counterAndMap(ar, m_nLenAdjCatCounter, m_oLenAdjCatMap);
    if (ar.Above(v, 88))
        counterAndMap(ar, m_nNotesRuleCounter, m_oNotesRuleMap);
}
