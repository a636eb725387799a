#pragma once

#include <string>

#include "platform/archive/CArchive.h"

// The report parameters of one customer type. Every value is kept as the
// text the user typed; the reports read the numbers out of it.
class CColourReportParamObject : public platform::CObject {
    BRELM_RECORD(CColourReportParamObject)
public:
    CColourReportParamObject() = default;
    CColourReportParamObject(const CColourReportParamObject& other);
    CColourReportParamObject& operator=(const CColourReportParamObject&) = delete;

    std::string m_strCustType;
    std::string m_strSetupCharge;
    std::string m_strLenPriceAdj;   // percent
    std::string m_strPcPriceAdj;    // percent
    std::string m_strLabPriceAdj;   // percent
    std::string m_strGlassPriceAdj; // percent
};
