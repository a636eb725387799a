/*
 * Lets the user set the choices a report is built with, holding them in m_params between the order
 * and the controls. OnInitDialog opens or closes controls by the caller's mode flags, fills the
 * lists and loads the order; each handler then reads the controls with takeValues, adjusts
 * m_params and repaints through showValues. A repaint overwrites every control, so takeValues has
 * to come first or entries not yet read are lost. The order receives the choices only in OnOK,
 * once the numeric edits have passed their check.
 */
#include "reports/common/CReportParameterDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/AppConstants.h"
#include "records/CColourReportParamObject.h"
#include "records/COrderObject.h"
#include "records/KeyWalk.h"
#include "ui_CReportParameterDlg.h"

namespace {

constexpr const char* kNoCustomerType = "-";
// Has to equal what "%+04d" gives for 0 in the adjustment lists, or the exact search in
// showListText would select nothing.
constexpr const char* kNoAdjustment = "+000";

// A list shows its entry only when the text is one of them exactly; the
// Windows list would also have taken an entry that merely starts with it.
void showListText(QComboBox* list, const std::string& text) {
    // An unknown text gives index -1 and so no current entry: "0" is not "+000", the list shows
    // blank, and takeListText later keeps the "0".
    list->setCurrentIndex(list->findText(platform::fromAnsi(text), Qt::MatchExactly));
}

void showComboText(QComboBox* combo, const std::string& text) {
    const QString shown = platform::fromAnsi(text);
    const int index = combo->findText(shown, Qt::MatchExactly);
    combo->setCurrentIndex(index);
    // The index is set first because selecting -1 empties an editable combo's text; a value such
    // as "12.5", which is no entry, is then put back.
    if (index < 0)
        combo->setEditText(shown);
}

// A list without a current entry (its value was none of the entries) keeps
// the value it was given rather than turning it into an empty text.
void takeListText(const QComboBox* list, std::string& text) {
    if (list->currentIndex() >= 0)
        text = platform::toAnsi(list->currentText());
}

std::string numberText(double value) {
    return platform::Format("%.15g", value);
}

struct NumberCheck {
    double min;
    double max;
};

// With check, shows the message for a bad entry and gives false; without, a
// bad entry leaves the value as it was.
bool takeNumber(QLineEdit* edit, double& value, NumberCheck range, bool check) {
    const platform::NumberEntry<double> entry =
        platform::parseNumber(platform::toAnsi(edit->text()), range.min, range.max);
    if (entry) {
        // Written only on success, so when the check is off a text such as "abc" leaves the
        // earlier number in place for the next showValues to restore.
        value = *entry.value;
        return true;
    }
    if (check) {
        ui::prompter().message(entry.message);
        edit->setFocus();
        edit->selectAll();
    }
    return false;
}

} // namespace

CReportParameterDlg::CReportParameterDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CReportParameterDlg", parent), m_ui(std::make_unique<Ui::CReportParameterDlg>()),
      m_docs(docs) {
    // Has to run before the pointers are copied, since it creates the widgets. The widgets belong
    // to the dialog's widget tree; the members only point at them.
    m_ui->setupUi(this);
    m_pQuarterCutCombo = m_ui->quarterCutCombo;
    m_pDualColourCombo = m_ui->dualColourCombo;
    m_pAddDiscountCombo = m_ui->addDiscountCombo;
    m_pLenPriceAdjCombo = m_ui->lenPriceAdjCombo;
    m_pSupplierCodeCombo = m_ui->supplierCodeCombo;
    m_pPiecePriceAdjCombo = m_ui->piecePriceAdjCombo;
    m_pLabourPriceAdjCombo = m_ui->labourPriceAdjCombo;
    m_pGlassPriceAdjCombo = m_ui->glassPriceAdjCombo;
    m_pCustomerTypeCombo = m_ui->customerTypeCombo;
    m_pPricePercentageCombo = m_ui->pricePercentageCombo;
    m_pColourCombo = m_ui->colourCombo;
    m_pReplacementCombo = m_ui->replacementCombo;
    m_pColourOverrideCheck = m_ui->colourOverrideCheck;
    m_pQuotationFilteringCheck = m_ui->quotationFilteringCheck;
    m_pMinPaintChargeEdit = m_ui->minPaintChargeEdit;
    m_pPaintFractionEdit = m_ui->paintFractionEdit;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
    // Only the user's choices run the handlers; the dialog's own filling of
    // the lists does not.
    connect(m_pCustomerTypeCombo, &QComboBox::activated, this, [this] { OnCbnSelchangeCustomerType(); });
    connect(m_pDualColourCombo, &QComboBox::activated, this, [this] { OnCbnSelchangeDualColour(); });
    connect(m_pColourOverrideCheck, &QCheckBox::clicked, this, [this] { OnBnClickedColourOverride(); });
    connect(m_pColourCombo, &QComboBox::activated, this, [this] { OnCbnSelchangeColour(); });
}

// Defined here because the unique_ptr can delete the form class only where its full definition is
// included.
CReportParameterDlg::~CReportParameterDlg() = default;

bool CReportParameterDlg::OnInitDialog() {
    // Enabling comes before GetOrderParameters, which may replace the quotation and sales flags
    // with the order's, so the caller's flags decide which controls open.
    if (m_nQuotationMode != 0) {
        m_pSupplierCodeCombo->setEnabled(true);
        m_pQuotationFilteringCheck->setEnabled(true);
    }
    if (m_nSalesMode != 0)
        m_pPricePercentageCombo->setEnabled(true);
    // Placed after the two tests above so that production mode closes these controls whatever the
    // other flags opened.
    if (m_nProductionMode != 0) {
        for (QWidget* w :
             {static_cast<QWidget*>(m_pPricePercentageCombo), static_cast<QWidget*>(m_pLenPriceAdjCombo),
              static_cast<QWidget*>(m_pPiecePriceAdjCombo), static_cast<QWidget*>(m_pLabourPriceAdjCombo),
              static_cast<QWidget*>(m_pGlassPriceAdjCombo), static_cast<QWidget*>(m_pAddDiscountCombo),
              static_cast<QWidget*>(m_pCustomerTypeCombo), static_cast<QWidget*>(m_pSupplierCodeCombo),
              static_cast<QWidget*>(m_pQuarterCutCombo)})
            w->setEnabled(false);
    }

    // The lists need their entries before showValues runs, because it selects by text.
    for (const std::string_view colour : records::kColourNames)
        m_pColourCombo->addItem(platform::fromAnsi(std::string(colour)));
    for (int i = 0; i <= 100; ++i) {
        m_pAddDiscountCombo->addItem(QString::number(i));
        m_pPricePercentageCombo->addItem(QString::number(i));
    }
    for (int i = -100; i <= 100; ++i) {
        // A sign and three digits: -100 gives "-100", 5 gives "+005", 0 gives "+000". Stored
        // adjustments are matched against exactly these texts.
        const QString text = platform::fromAnsi(platform::Format("%+04d", i));
        for (QComboBox* list :
             {m_pLenPriceAdjCombo, m_pPiecePriceAdjCombo, m_pLabourPriceAdjCombo, m_pGlassPriceAdjCombo})
            list->addItem(text);
    }
    if (m_docs.m_pSystemDoc)
        records::forEachInKeyOrder(m_docs.m_pSystemDoc->m_oCustTypeParamMap,
                                   [this](const std::string&, const CColourReportParamObject& type) {
                                       m_pCustomerTypeCombo->addItem(platform::fromAnsi(type.m_strCustType));
                                   });
    m_pCustomerTypeCombo->addItem(QString::fromLatin1(kNoCustomerType));

    // These defaults stand when there is no order or its choices were never set; otherwise
    // GetOrderParameters replaces the whole of m_params.
    m_params.m_strCustomerType = kNoCustomerType;
    m_params.m_strAddDiscount = "0";
    m_params.m_strLenPriceAdj = "0";
    showValues();
    GetOrderParameters();

    // Uses the loaded values, so it has to follow GetOrderParameters. The paint edits need both
    // the override and the colour "RAL".
    if (m_params.m_nColourOverride != 0) {
        m_pColourCombo->setEnabled(true);
        if (m_params.m_strColour == "RAL") {
            m_pMinPaintChargeEdit->setEnabled(true);
            m_pPaintFractionEdit->setEnabled(true);
        }
    }
    return CDialog::OnInitDialog();
}

void CReportParameterDlg::GetOrderParameters() {
    if (m_pOrder) {
        if (m_pOrder->m_nParamsNotSet == 0) {
            m_params = reports::StoredReportParameters(*m_pOrder);
            m_nQuotationMode = m_pOrder->m_nSupplierCodeEnabled;
            m_nSalesMode = m_pOrder->m_nPricePercentageEnabled;
        }
        // Cleared on loading rather than on OK, so even after a cancel the next run reads the
        // order's stored values.
        m_pOrder->m_nParamsNotSet = 0;
    }
    // False keeps the adjustments just loaded; true would replace them with the customer type's.
    KeepComboSettings(false);
}

void CReportParameterDlg::SetOrderParameters() {
    if (!m_pOrder)
        return;
    reports::StoreReportParameters(m_params, *m_pOrder);
    m_pOrder->m_nSupplierCodeEnabled = m_nQuotationMode;
    m_pOrder->m_nPricePercentageEnabled = m_nSalesMode;
}

void CReportParameterDlg::KeepComboSettings(bool reload) {
    // Reset first, so a customer type that matches no record, such as "-", ends with "+000" in all
    // four.
    if (reload) {
        m_params.m_strLenPriceAdj = kNoAdjustment;
        m_params.m_strPiecePriceAdj = kNoAdjustment;
        m_params.m_strLabourPriceAdj = kNoAdjustment;
        m_params.m_strGlassPriceAdj = kNoAdjustment;
    }
    const CColourReportParamObject* found = nullptr;
    if (m_docs.m_pSystemDoc)
        records::forEachInKeyOrder(m_docs.m_pSystemDoc->m_oCustTypeParamMap,
                                   [&](const std::string&, const CColourReportParamObject& type) {
                                       // Compares the record's own name, not the map key. The
                                       // callback cannot end the walk, so the test on found makes
                                       // the first record in key order win when two share a name.
                                       if (!found && type.m_strCustType == m_params.m_strCustomerType)
                                           found = &type;
                                   });
    if (found && reload) {
        m_params.m_strLenPriceAdj = found->m_strLenPriceAdj;
        m_params.m_strPiecePriceAdj = found->m_strPcPriceAdj;
        m_params.m_strLabourPriceAdj = found->m_strLabPriceAdj;
        m_params.m_strGlassPriceAdj = found->m_strGlassPriceAdj;
    }
    // Showing selects each list's entry by its exact text.
    showValues();
}

void CReportParameterDlg::OnCbnSelchangeCustomerType() {
    // Puts the new customer type into m_params, where KeepComboSettings looks it up.
    takeValues(false);
    KeepComboSettings(true);
}

void CReportParameterDlg::OnCbnSelchangeDualColour() {
    takeValues(false);
    // Dual colour settles the colour too: "YES" forces "RAL" with the override on, which opens the
    // paint edits, and "NO" returns to the default colour with it off, which closes them. Other
    // texts leave both alone.
    if (m_params.m_strDualColour == "YES") {
        m_params.m_strColour = "RAL";
        m_params.m_nColourOverride = 1;
    } else if (m_params.m_strDualColour == "NO") {
        m_params.m_strColour = std::string(records::kDefaultColour);
        m_params.m_nColourOverride = 0;
    }
    showValues();
    applyColourOverride();
}

void CReportParameterDlg::OnBnClickedColourOverride() {
    // applyColourOverride reads m_params, not the check box, so the new tick has to be taken
    // first.
    takeValues(false);
    applyColourOverride();
}

void CReportParameterDlg::OnCbnSelchangeColour() {
    takeValues(false);
    enablePaintEdits();
    // Reloads the adjustments as well, so a "+010" picked by hand goes back to "+005" if that is
    // the customer type's.
    KeepComboSettings(true);
}

void CReportParameterDlg::applyColourOverride() {
    if (m_params.m_nColourOverride != 0) {
        m_pColourCombo->setEnabled(true);
        // The colour is empty until one is chosen or loaded, so turning the override on needs a
        // colour to start from.
        if (m_params.m_strColour.empty())
            m_params.m_strColour = std::string(records::kDefaultColour);
        enablePaintEdits();
    } else {
        // The colour text stays in m_params; reports::ReportColour ignores it while the override
        // is off, and turning the override on again brings it back.
        m_pColourCombo->setEnabled(false);
        m_pMinPaintChargeEdit->setEnabled(false);
        m_pPaintFractionEdit->setEnabled(false);
    }
    KeepComboSettings(true);
}

void CReportParameterDlg::enablePaintEdits() {
    const bool ral = m_params.m_strColour == "RAL";
    m_pMinPaintChargeEdit->setEnabled(ral);
    m_pPaintFractionEdit->setEnabled(ral);
}

void CReportParameterDlg::OnOK() {
    // On a bad number the order stays untouched and the base OnOK is not reached, though m_params
    // already holds the values read before it.
    if (!takeValues(true))
        return;
    SetOrderParameters();
    CDialog::OnOK();
}

// The reverse of showValues: a new choice needs a line in both, and in StoredReportParameters and
// StoreReportParameters to reach the order.
bool CReportParameterDlg::takeValues(bool check) {
    takeListText(m_pQuarterCutCombo, m_params.m_strQuarterCut);
    takeListText(m_pDualColourCombo, m_params.m_strDualColour);
    m_params.m_strAddDiscount = platform::toAnsi(m_pAddDiscountCombo->currentText());
    takeListText(m_pLenPriceAdjCombo, m_params.m_strLenPriceAdj);
    takeListText(m_pSupplierCodeCombo, m_params.m_strSupplierCode);
    takeListText(m_pPiecePriceAdjCombo, m_params.m_strPiecePriceAdj);
    takeListText(m_pLabourPriceAdjCombo, m_params.m_strLabourPriceAdj);
    takeListText(m_pGlassPriceAdjCombo, m_params.m_strGlassPriceAdj);
    takeListText(m_pCustomerTypeCombo, m_params.m_strCustomerType);
    m_params.m_strPricePercentage = platform::toAnsi(m_pPricePercentageCombo->currentText());
    takeListText(m_pColourCombo, m_params.m_strColour);
    takeListText(m_pReplacementCombo, m_params.m_strReplacementMaterial);
    m_params.m_nColourOverride = m_pColourOverrideCheck->isChecked() ? 1 : 0;
    m_params.m_nQuotationFiltering = m_pQuotationFilteringCheck->isChecked() ? 1 : 0;
    // With check, the first bad edit ends the run, so one OK shows at most one message. Without it
    // both edits are tried and the result is true whatever they hold.
    if (!takeNumber(m_pMinPaintChargeEdit, m_params.m_dMinPaintCharge, {0.0, 1000.0}, check) && check)
        return false;
    if (!takeNumber(m_pPaintFractionEdit, m_params.m_dPaintFraction, {0.0, 100.0}, check) && check)
        return false;
    return true;
}

void CReportParameterDlg::showValues() {
    showListText(m_pQuarterCutCombo, m_params.m_strQuarterCut);
    showListText(m_pDualColourCombo, m_params.m_strDualColour);
    showComboText(m_pAddDiscountCombo, m_params.m_strAddDiscount);
    showListText(m_pLenPriceAdjCombo, m_params.m_strLenPriceAdj);
    showListText(m_pSupplierCodeCombo, m_params.m_strSupplierCode);
    showListText(m_pPiecePriceAdjCombo, m_params.m_strPiecePriceAdj);
    showListText(m_pLabourPriceAdjCombo, m_params.m_strLabourPriceAdj);
    showListText(m_pGlassPriceAdjCombo, m_params.m_strGlassPriceAdj);
    showListText(m_pCustomerTypeCombo, m_params.m_strCustomerType);
    showComboText(m_pPricePercentageCombo, m_params.m_strPricePercentage);
    showListText(m_pColourCombo, m_params.m_strColour);
    showListText(m_pReplacementCombo, m_params.m_strReplacementMaterial);
    // setChecked does not emit clicked, so repainting does not re-enter OnBnClickedColourOverride.
    m_pColourOverrideCheck->setChecked(m_params.m_nColourOverride != 0);
    m_pQuotationFilteringCheck->setChecked(m_params.m_nQuotationFiltering != 0);
    m_pMinPaintChargeEdit->setText(platform::fromAnsi(numberText(m_params.m_dMinPaintCharge)));
    m_pPaintFractionEdit->setText(platform::fromAnsi(numberText(m_params.m_dPaintFraction)));
}
