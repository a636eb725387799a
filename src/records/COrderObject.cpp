/*
 * Copies a work order under a new number and reads or writes it in a versioned layout. Serialize
 * handles both directions with one sequence of calls, so a field has the same place in loading and
 * storing. Fields an older file lacks are passed over and keep the value they had, which in a new
 * order is the header default.
 */
#include "records/COrderObject.h"

namespace {
// The counter comes ahead of its map in the file. The windows and the two add-in lists don't
// follow this pattern, so Serialize writes them out by hand.
template <class T>
void counterAndMap(platform::CArchive& ar, std::int32_t& counter, platform::RecordMap<T>& map) {
    ar.Io(counter);
    map.Serialize(ar);
}
} // namespace

// newOrderNo is not kept in the order; it only goes to the window designs. The order's own values,
// date and status included, are taken over as they stand. The list is written by hand, so a member
// added to the class but not here would silently take its default in copies.
COrderObject::COrderObject(const COrderObject& s, std::int32_t newOrderNo, const std::string& sourceFolder,
                           const std::string& targetFolder)
    : m_strAddress(s.m_strAddress), m_strCustomer(s.m_strCustomer), m_strTelephone(s.m_strTelephone),
      m_strCustomerNote(s.m_strCustomerNote), m_strSupplierNote(s.m_strSupplierNote),
      m_strReference(s.m_strReference), m_strDate(s.m_strDate), m_strReportNote(s.m_strReportNote),
      m_strStatus(s.m_strStatus), m_nWindowCounter(s.m_nWindowCounter),
      m_nFoldingDoorCounter(s.m_nFoldingDoorCounter), m_nSecGlzCounter(s.m_nSecGlzCounter),
      m_nPatioCounter(s.m_nPatioCounter), m_nVerSldrCounter(s.m_nVerSldrCounter),
      m_nAddInLenCounter(s.m_nAddInLenCounter), m_nAddInPieceCounter(s.m_nAddInPieceCounter),
      m_nExtMatCounter(s.m_nExtMatCounter), m_strQuarterCut(s.m_strQuarterCut), m_strDualColour(s.m_strDualColour),
      m_strAddDiscount(s.m_strAddDiscount), m_strLenPriceAdj(s.m_strLenPriceAdj),
      m_strSupplierCode(s.m_strSupplierCode), m_strPiecePriceAdj(s.m_strPiecePriceAdj),
      m_strLabourPriceAdj(s.m_strLabourPriceAdj), m_strGlassPriceAdj(s.m_strGlassPriceAdj),
      m_strCustomerType(s.m_strCustomerType), m_strPricePercentage(s.m_strPricePercentage),
      m_strColour(s.m_strColour), m_strReplacementMaterial(s.m_strReplacementMaterial),
      m_nSupplierCodeEnabled(s.m_nSupplierCodeEnabled), m_nPricePercentageEnabled(s.m_nPricePercentageEnabled),
      m_nColourOverride(s.m_nColourOverride), m_nQuotationFiltering(s.m_nQuotationFiltering),
      m_nParamsNotSet(s.m_nParamsNotSet), m_nSpareParam(s.m_nSpareParam), m_dMinPaintCharge(s.m_dMinPaintCharge),
      m_dPaintFraction(s.m_dPaintFraction) {
    // Windows need their own factory because a design's copy takes the new number and both
    // folders; the other maps copy their records without them.
    m_oWindowMap.copyFrom(s.m_oWindowMap, [&](const CT9Object& d) {
        return std::make_unique<CT9Object>(d, newOrderNo, sourceFolder, /*itemMode=*/false, targetFolder);
    });
    m_oFoldingDoorMap.copyFrom(s.m_oFoldingDoorMap);
    m_oSecGlzMap.copyFrom(s.m_oSecGlzMap);
    m_oPatioMap.copyFrom(s.m_oPatioMap);
    m_oVerSldrMap.copyFrom(s.m_oVerSldrMap);
    m_oAddInLenMap.copyFrom(s.m_oAddInLenMap);
    m_oAddInPieceMap.copyFrom(s.m_oAddInPieceMap);
    m_oExtMatMap.copyFrom(s.m_oExtMatMap);
}

// The file order differs from the member order; it is the one below.
void COrderObject::Serialize(platform::CArchive& ar) {
    const std::int32_t v = ar.versions().order;
    m_oWindowMap.Serialize(ar);
    ar.Io(m_nWindowCounter);
    ar.Io(m_strCustomer);
    ar.Io(m_strAddress);
    ar.Io(m_strTelephone);
    ar.Io(m_strDate);
    ar.Io(m_strCustomerNote);
    ar.Io(m_strSupplierNote);
    ar.Io(m_strReference);
    // The gates follow file position, not age. A version 10 order passes those for 3, 2, 4, 8 and
    // 9 and skips those for 22, 11, 21, 13 and 12, so a newly made order keeps the status
    // "Quotation".
    if (ar.Above(v, 3))
        ar.Io(m_strReportNote);
    ar.Io(m_nAddInLenCounter);
    ar.Io(m_nAddInPieceCounter);
    if (ar.Above(v, 2))
        counterAndMap(ar, m_nExtMatCounter, m_oExtMatMap);
    m_oAddInLenMap.Serialize(ar);
    m_oAddInPieceMap.Serialize(ar);
    if (ar.Above(v, 4)) {
        // Position in this list is position in the file. The members are all strings, so swapping
        // two would still load, with the values in the wrong places.
        for (std::string* text : {&m_strQuarterCut, &m_strDualColour, &m_strAddDiscount, &m_strLenPriceAdj,
                                  &m_strSupplierCode, &m_strPiecePriceAdj, &m_strLabourPriceAdj,
                                  &m_strGlassPriceAdj, &m_strCustomerType, &m_strPricePercentage, &m_strColour})
            ar.Io(*text);
        for (std::int32_t* flag : {&m_nSupplierCodeEnabled, &m_nPricePercentageEnabled, &m_nColourOverride,
                                   &m_nQuotationFiltering, &m_nParamsNotSet, &m_nSpareParam})
            ar.Io(*flag);
    }
    if (ar.Above(v, 22))
        ar.Io(m_strReplacementMaterial);
    if (ar.Above(v, 8))
        counterAndMap(ar, m_nFoldingDoorCounter, m_oFoldingDoorMap);
    if (ar.Above(v, 11))
        counterAndMap(ar, m_nSecGlzCounter, m_oSecGlzMap);
    if (ar.Above(v, 21))
        counterAndMap(ar, m_nPatioCounter, m_oPatioMap);
    if (ar.Above(v, 13))
        counterAndMap(ar, m_nVerSldrCounter, m_oVerSldrMap);
    if (ar.Above(v, 9)) {
        ar.Io(m_dMinPaintCharge);
        ar.Io(m_dPaintFraction);
    }
    if (ar.Above(v, 12))
        ar.Io(m_strStatus);
}
