#pragma once

#include <array>
#include <cstdint>

#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "platform/document/CDocument.h"
#include "records/CBalanceRuleObject.h"
#include "records/CVerSldrSystemObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CCOParamObject.h"
#include "records/CColourReportParamObject.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CLenAdjRuleCatgObject.h"
#include "records/CMatRuleCategoryObject.h"
#include "records/CMatRuleObject.h"
#include "records/CNotesObject.h"
#include "records/COrderMaterialObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/CSystemObject.h"
#include "records/CWOParamObject.h"
#include "records/ReservedHeader.h"

// Product systems, the rule databases, the customer-type report parameters,
// the standard external materials and the common report notes.
class CSystemDoc : public platform::CDocument {
public:
    explicit CSystemDoc(platform::LoadedVersions& versions);
    void Serialize(platform::CArchive& ar) override;
    // Keys and picture names of the shopfront systems made to agree with
    // their map keys, as files from older versions need.
    void FixSystemNames();

    std::int32_t m_nVersion = 1;
    ReservedHeader m_oReserved;

    std::int32_t m_nSystemCounter = 0;
    platform::RecordMap<CSystemObject> m_oSystemMap;
    CWOParamObject m_oWOParam;
    CCOParamObject m_oCOParam;
    std::int32_t m_nRuleCatCounter = 0;
    platform::RecordMap<CRuleCategoryObject> m_oRuleCatMap;
    std::int32_t m_nLenRuleCatCounter = 0;
    platform::RecordMap<CRuleCategoryObject> m_oLenRuleCatMap;
    std::int32_t m_nStyleLenRuleCatCounter = 0;
    platform::RecordMap<CMatRuleCategoryObject> m_oStyleLenRuleCatMap;
    std::int32_t m_nDoorSystemCounter = 0;
    platform::RecordMap<CDoorSystemObject> m_oDoorSystemMap;
    std::int32_t m_nFDSystemCounter = 0;
    platform::RecordMap<CFoldingDoorSystemObject> m_oFDSystemMap;
    std::int32_t m_nSGSystemCounter = 0;
    platform::RecordMap<CSecGlzSystemObject> m_oSGSystemMap;
    std::int32_t m_nPatioSystemCounter = 0;
    platform::RecordMap<CPatioSystemObject> m_oPatioSystemMap;
    std::int32_t m_nVSSystemCounter = 0;
    platform::RecordMap<CVerSldrSystemObject> m_oVSSystemMap;
    std::int32_t m_nCustTypeParamCounter = 0;
    platform::RecordMap<CColourReportParamObject> m_oCustTypeParamMap;
    std::int32_t m_nStdExtMatCounter = 0;
    platform::RecordMap<COrderMaterialObject> m_oStdExtMatMap;
    std::int32_t m_nCommonNotesCounter = 0;
    platform::StringMap m_oCommonNotesMap;
    std::int32_t m_nGlassRuleCatCounter = 0;
    platform::RecordMap<CGlassRuleCategoryObject> m_oGlassRuleCatMap;
    std::int32_t m_nReplaceRuleCounter = 0;
    platform::RecordMap<CMatRuleObject> m_oReplaceRuleMap;
    std::int32_t m_nBalanceRuleCounter = 0;
    platform::RecordMap<CBalanceRuleObject> m_oBalanceRuleMap;
    std::int32_t m_nLenAdjCatCounter = 0;
    platform::RecordMap<CLenAdjRuleCatgObject> m_oLenAdjCatMap;
    std::int32_t m_nNotesRuleCounter = 0;
    platform::RecordMap<CNotesObject> m_oNotesRuleMap;
};
