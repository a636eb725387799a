#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/CDialog.h"
#include "reports/common/ReportParameters.h"

class COrderObject;
class DocumentSet;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class CReportParameterDlg;
}

// The choices a priced or production report is built with, shown from the
// order and written back into it on OK. The caller sets one mode flag (or
// none) and the order, runs the dialog and reads m_params whatever the
// result.
class CReportParameterDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CReportParameterDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CReportParameterDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    // Loads the order's stored choices unless they were never set, and
    // clears the order's "not yet set" flag either way.
    void GetOrderParameters();
    // Copies the choices and the quotation and sales flags into the order.
    void SetOrderParameters();
    // With reload, the four adjustments become the chosen customer type's
    // ("+000" without one); then the values are shown.
    void KeepComboSettings(bool reload);

    void OnCbnSelchangeCustomerType();
    void OnCbnSelchangeDualColour();
    void OnBnClickedColourOverride();
    void OnCbnSelchangeColour();

    reports::ReportParameters m_params;
    std::int32_t m_nQuotationMode = 0;
    std::int32_t m_nSalesMode = 0;
    std::int32_t m_nProductionMode = 0;
    COrderObject* m_pOrder = nullptr;

    QComboBox* m_pQuarterCutCombo = nullptr;
    QComboBox* m_pDualColourCombo = nullptr;
    QComboBox* m_pAddDiscountCombo = nullptr;
    QComboBox* m_pLenPriceAdjCombo = nullptr;
    QComboBox* m_pSupplierCodeCombo = nullptr;
    QComboBox* m_pPiecePriceAdjCombo = nullptr;
    QComboBox* m_pLabourPriceAdjCombo = nullptr;
    QComboBox* m_pGlassPriceAdjCombo = nullptr;
    QComboBox* m_pCustomerTypeCombo = nullptr;
    QComboBox* m_pPricePercentageCombo = nullptr;
    QComboBox* m_pColourCombo = nullptr;
    QComboBox* m_pReplacementCombo = nullptr;
    QCheckBox* m_pColourOverrideCheck = nullptr;
    QCheckBox* m_pQuotationFilteringCheck = nullptr;
    QLineEdit* m_pMinPaintChargeEdit = nullptr;
    QLineEdit* m_pPaintFractionEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    // Controls into m_params. With check, a numeric edit that is not a
    // number in its range shows the message, takes the focus and gives
    // false; without, such an edit keeps its previous value.
    bool takeValues(bool check);
    void showValues();
    void enablePaintEdits();
    void applyColourOverride();

    std::unique_ptr<Ui::CReportParameterDlg> m_ui;
    DocumentSet& m_docs;
};
