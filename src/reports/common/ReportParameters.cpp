/*
 * Moves the report choices between an order and the plain values the reports read, and runs the
 * dialog that edits them. AskReportParameters sets up the dialog, which calls
 * StoredReportParameters on loading and StoreReportParameters on OK.
 */
#include "reports/common/ReportParameters.h"

#include "records/AppConstants.h"
#include "records/COrderObject.h"
#include "reports/common/CReportParameterDlg.h"

namespace reports {

// Copies the same sixteen fields as StoreReportParameters; one added to only one of the two would
// be lost between runs.
ReportParameters StoredReportParameters(const COrderObject& order) {
    ReportParameters p;
    p.m_strQuarterCut = order.m_strQuarterCut;
    p.m_strDualColour = order.m_strDualColour;
    p.m_strAddDiscount = order.m_strAddDiscount;
    p.m_strLenPriceAdj = order.m_strLenPriceAdj;
    p.m_strSupplierCode = order.m_strSupplierCode;
    p.m_strPiecePriceAdj = order.m_strPiecePriceAdj;
    p.m_strLabourPriceAdj = order.m_strLabourPriceAdj;
    p.m_strGlassPriceAdj = order.m_strGlassPriceAdj;
    p.m_strCustomerType = order.m_strCustomerType;
    p.m_strPricePercentage = order.m_strPricePercentage;
    p.m_strColour = order.m_strColour;
    p.m_strReplacementMaterial = order.m_strReplacementMaterial;
    p.m_nColourOverride = order.m_nColourOverride;
    p.m_nQuotationFiltering = order.m_nQuotationFiltering;
    p.m_dMinPaintCharge = order.m_dMinPaintCharge;
    p.m_dPaintFraction = order.m_dPaintFraction;
    return p;
}

void StoreReportParameters(const ReportParameters& p, COrderObject& order) {
    order.m_strQuarterCut = p.m_strQuarterCut;
    order.m_strDualColour = p.m_strDualColour;
    order.m_strAddDiscount = p.m_strAddDiscount;
    order.m_strLenPriceAdj = p.m_strLenPriceAdj;
    order.m_strSupplierCode = p.m_strSupplierCode;
    order.m_strPiecePriceAdj = p.m_strPiecePriceAdj;
    order.m_strLabourPriceAdj = p.m_strLabourPriceAdj;
    order.m_strGlassPriceAdj = p.m_strGlassPriceAdj;
    order.m_strCustomerType = p.m_strCustomerType;
    order.m_strPricePercentage = p.m_strPricePercentage;
    order.m_strColour = p.m_strColour;
    order.m_strReplacementMaterial = p.m_strReplacementMaterial;
    order.m_nColourOverride = p.m_nColourOverride;
    order.m_nQuotationFiltering = p.m_nQuotationFiltering;
    order.m_dMinPaintCharge = p.m_dMinPaintCharge;
    order.m_dPaintFraction = p.m_dPaintFraction;
}

// The override decides, not the text: with the override off a stored "RAL" is ignored, because the
// dialog leaves the colour in place when the box is unticked.
std::string ReportColour(const ReportParameters& params) {
    return params.m_nColourOverride != 0 ? params.m_strColour : std::string(records::kDefaultColour);
}

ReportParameters AskReportParameters(DocumentSet& docs, COrderObject& order, ReportMode mode,
                                     QWidget* parent) {
    CReportParameterDlg dlg(docs, parent);
    // At most one flag is set; with ReportMode::None all three are 0, and the dialog neither opens
    // nor closes controls by mode.
    dlg.m_nQuotationMode = mode == ReportMode::Quotation ? 1 : 0;
    dlg.m_nSalesMode = mode == ReportMode::Sales ? 1 : 0;
    dlg.m_nProductionMode = mode == ReportMode::Production ? 1 : 0;
    // Has to be set before DoModal, because OnInitDialog loads the choices from it.
    dlg.m_pOrder = &order;
    dlg.DoModal();
    // The result of DoModal is not looked at, so a caller cannot tell OK from Cancel by the
    // returned values.
    return dlg.m_params;
}

} // namespace reports
