#include "records/CColourReportParamObject.h"

CColourReportParamObject::CColourReportParamObject(const CColourReportParamObject& other)
    : platform::CObject(other),
      m_strCustType(other.m_strCustType),
      m_strSetupCharge(other.m_strSetupCharge),
      m_strLenPriceAdj(other.m_strLenPriceAdj),
      m_strPcPriceAdj(other.m_strPcPriceAdj),
      m_strLabPriceAdj(other.m_strLabPriceAdj),
      m_strGlassPriceAdj(other.m_strGlassPriceAdj) {}

void CColourReportParamObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strCustType);
    ar.Io(m_strSetupCharge);
    ar.Io(m_strLenPriceAdj);
    ar.Io(m_strPcPriceAdj);
    ar.Io(m_strLabPriceAdj);
    ar.Io(m_strGlassPriceAdj);
}
