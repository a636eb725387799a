#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/RecordMap.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/COrderMaterialObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CT9Object.h"
#include "records/CVerSldrOrderObject.h"

// One work order with its items, extra materials and report parameters.
class COrderObject : public platform::CObject {
    BRELM_RECORD(COrderObject)
public:
    COrderObject() = default;
    // A deep copy under a new order number; the window designs' work-order
    // pictures are copied from `sourceFolder` to `targetFolder` (the source
    // folder when empty) under that number. Item counters are kept, so items
    // keep their numbers.
    COrderObject(const COrderObject& source, std::int32_t newOrderNo, const std::string& sourceFolder,
                 const std::string& targetFolder);
    COrderObject(const COrderObject&) = delete;
    COrderObject& operator=(const COrderObject&) = delete;

    std::string m_strAddress;
    std::string m_strCustomer;
    std::string m_strTelephone;
    std::string m_strCustomerNote;
    std::string m_strSupplierNote;
    std::string m_strReference;
    std::string m_strDate; // "%d-%b-%Y"
    std::string m_strReportNote;
    std::string m_strStatus = "Quotation";

    std::int32_t m_nWindowCounter = 0;
    platform::RecordMap<CT9Object> m_oWindowMap;
    std::int32_t m_nFoldingDoorCounter = 0;
    platform::RecordMap<CFoldingDoorOrderObject> m_oFoldingDoorMap;
    std::int32_t m_nSecGlzCounter = 0;
    platform::RecordMap<CSecGlzOrderObject> m_oSecGlzMap;
    std::int32_t m_nPatioCounter = 0;
    platform::RecordMap<CPatioOrderObject> m_oPatioMap;
    std::int32_t m_nVerSldrCounter = 0;
    platform::RecordMap<CVerSldrOrderObject> m_oVerSldrMap;
    std::int32_t m_nAddInLenCounter = 0;
    platform::RecordMap<COrderMaterialObject> m_oAddInLenMap;
    std::int32_t m_nAddInPieceCounter = 0;
    platform::RecordMap<COrderMaterialObject> m_oAddInPieceMap;
    std::int32_t m_nExtMatCounter = 0;
    platform::RecordMap<COrderMaterialObject> m_oExtMatMap;

    // Report parameters: the choices of the report parameter dialog.
    std::string m_strQuarterCut;
    std::string m_strDualColour;
    std::string m_strAddDiscount;
    std::string m_strLenPriceAdj;
    std::string m_strSupplierCode;
    std::string m_strPiecePriceAdj;
    std::string m_strLabourPriceAdj;
    std::string m_strGlassPriceAdj;
    std::string m_strCustomerType;
    std::string m_strPricePercentage;
    std::string m_strColour;
    std::string m_strReplacementMaterial = "NO";
    std::int32_t m_nSupplierCodeEnabled = 0;
    std::int32_t m_nPricePercentageEnabled = 0;
    std::int32_t m_nColourOverride = 0;
    std::int32_t m_nQuotationFiltering = 0;
    // 1 until the report parameter dialog first opens for this order.
    std::int32_t m_nParamsNotSet = 1;
    std::int32_t m_nSpareParam = 0;
    double m_dMinPaintCharge = 0.0;
    double m_dPaintFraction = 0.0;
};
