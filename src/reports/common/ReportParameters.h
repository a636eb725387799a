#pragma once

#include <cstdint>
#include <string>

class COrderObject;
class DocumentSet;
class QWidget;

namespace reports {

// Which report asks: it decides which choices the user may change. The
// individual detail report passes None.
enum class ReportMode { None, Quotation, Sales, Production };

// The choices of the report parameter dialog as the reports read them. The
// texts are the dialog's entries ("YES"/"NO", "0".."100", "%+04d"
// adjustments, a customer type's name or "-", a colour name).
struct ReportParameters {
    std::string m_strQuarterCut = "YES";
    std::string m_strDualColour = "NO";
    std::string m_strAddDiscount = "0";
    std::string m_strLenPriceAdj = "0";
    std::string m_strSupplierCode = "NO";
    std::string m_strPiecePriceAdj = "0";
    std::string m_strLabourPriceAdj = "0";
    std::string m_strGlassPriceAdj = "0";
    std::string m_strCustomerType = "-";
    std::string m_strPricePercentage;
    std::string m_strColour;
    std::string m_strReplacementMaterial = "YES";
    std::int32_t m_nColourOverride = 0;
    std::int32_t m_nQuotationFiltering = 0;
    double m_dMinPaintCharge = 100.0;
    double m_dPaintFraction = 12.0;

    bool operator==(const ReportParameters&) const = default;
};

// The order's stored choices, and the reverse. The mode flags the order
// keeps beside them are not part of these.
ReportParameters StoredReportParameters(const COrderObject& order);
void StoreReportParameters(const ReportParameters& params, COrderObject& order);

// The colour the report works in: the chosen colour under Colour Override,
// else "White".
std::string ReportColour(const ReportParameters& params);

// Runs the report parameter dialog on the order and returns its values
// however it was closed: a confirmed dialog has also written them into the
// order; a cancelled one returns the values as they stood after the user's
// last change of customer type, dual colour, override or colour, and stores
// nothing but the cleared "not yet set" flag.
ReportParameters AskReportParameters(DocumentSet& docs, COrderObject& order, ReportMode mode,
                                     QWidget* parent = nullptr);

} // namespace reports
