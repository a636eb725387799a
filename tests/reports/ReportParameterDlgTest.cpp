/*
 * Tests the report parameter dialog and how its choices travel between the controls, the returned
 * ReportParameters and the order. No main frame is needed: a DocumentSet with two customer types
 * and a bare order are enough. A test hands ask() a script, which works the controls once the
 * dialog opens and has to close it; the returned values and the order are checked afterwards. Two
 * things recur: some changes reload the four price adjustments, and the order is written on OK and
 * not on Cancel.
 */
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "records/CColourReportParamObject.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "reports/common/CReportParameterDlg.h"
#include "reports/common/ReportParameters.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

using reports::ReportMode;
using reports::ReportParameters;

namespace {

// Casting to a reference throws std::bad_cast if another dialog was opened, so a script never
// works on the wrong class.
CReportParameterDlg& paramDlg(ui::CDialog& d) {
    return dynamic_cast<CReportParameterDlg&>(d);
}

std::string shown(const QComboBox* combo) {
    return platform::toAnsi(combo->currentText());
}

// Picks an entry the way the user does, so that the dialog's handler runs.
void choose(QComboBox* combo, const std::string& text) {
    // Setting the index from code doesn't emit activated(), which Qt sends for a user's choice, so
    // it is emitted by hand below. The index is set first, because the handler reads the control.
    // An unknown text gives -1 and fails; that ends this helper, not the script that called it.
    const int index = combo->findText(platform::fromAnsi(text), Qt::MatchExactly);
    ASSERT_GE(index, 0) << text;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

std::vector<std::string> entries(const QComboBox* combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.push_back(platform::toAnsi(combo->itemText(i)));
    return texts;
}

// Holds the four adjustments so that one comparison covers them together. The order is length,
// piece, labour, glass, the same as in addCustomerType.
struct Adjustments {
    std::string length, piece, labour, glass;
    bool operator==(const Adjustments&) const = default;
};

Adjustments shownAdjustments(const CReportParameterDlg& dlg) {
    return {shown(dlg.m_pLenPriceAdjCombo), shown(dlg.m_pPiecePriceAdjCombo),
            shown(dlg.m_pLabourPriceAdjCombo), shown(dlg.m_pGlassPriceAdjCombo)};
}

// Lets gtest print the four values when a comparison fails. It has to be in the same namespace as
// the struct to be found.
std::ostream& operator<<(std::ostream& os, const Adjustments& a) {
    return os << a.length << " " << a.piece << " " << a.labour << " " << a.glass;
}

class ReportParameterDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        // Added out of key order: the list follows the keys.
        addCustomerType("2", "Trade", "+010", "-005", "+000", "+100");
        // Retail and Trade differ in each of the four values, so a reload from the wrong type
        // can't go unnoticed. The glass values are the two ends of the list, -100 and +100.
        addCustomerType("1", "Retail", "-020", "+003", "+007", "-100");
    }
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // The adjustments are texts in the form of the lists' entries, a sign and three digits. A
    // value such as "10" would not match "+010".
    void addCustomerType(const std::string& key, const std::string& name, const std::string& length,
                         const std::string& piece, const std::string& labour, const std::string& glass) {
        auto type = std::make_unique<CColourReportParamObject>();
        type->m_strCustType = name;
        type->m_strLenPriceAdj = length;
        type->m_strPcPriceAdj = piece;
        type->m_strLabPriceAdj = labour;
        type->m_strGlassPriceAdj = glass;
        docs.m_pSystemDoc->m_oCustTypeParamMap.SetAt(key, std::move(type));
    }

    ReportParameters ask(ReportMode mode, ui::DialogDriver::Script script) {
        return ask(order, mode, std::move(script));
    }
    // Queues the script and then opens the dialog, which runs the script before this call returns.
    // That is why scripts may capture a test's local variables by reference.
    ReportParameters ask(COrderObject& on, ReportMode mode, ui::DialogDriver::Script script) {
        driver.expect("CReportParameterDlg", std::move(script));
        return reports::AskReportParameters(docs, on, mode);
    }

    DocumentSet docs;
    COrderObject order;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scopedPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

// On an order whose parameters were never set, the dialog offers its own defaults. Cancelling
// writes no choice, but it does leave m_nParamsNotSet at 0, so the second opening no longer counts
// as the first.
TEST_F(ReportParameterDlgTest, FirstOpeningShowsDefaultsAndCancelStoresNothing) {
    const ReportParameters returned = ask(ReportMode::Quotation, [](ui::CDialog& d) {
        CReportParameterDlg& dlg = paramDlg(d);
        EXPECT_EQ(d.windowTitle(), "Report Parameters");
        EXPECT_EQ(shown(dlg.m_pQuarterCutCombo), "YES");
        EXPECT_EQ(shown(dlg.m_pDualColourCombo), "NO");
        EXPECT_EQ(shown(dlg.m_pAddDiscountCombo), "0");
        EXPECT_EQ(shown(dlg.m_pSupplierCodeCombo), "NO");
        EXPECT_EQ(shown(dlg.m_pCustomerTypeCombo), "-");
        EXPECT_EQ(shown(dlg.m_pPricePercentageCombo), "");
        EXPECT_EQ(shown(dlg.m_pReplacementCombo), "YES");
        EXPECT_FALSE(dlg.m_pColourOverrideCheck->isChecked());
        EXPECT_FALSE(dlg.m_pQuotationFilteringCheck->isChecked());
        EXPECT_EQ(dlg.m_pMinPaintChargeEdit->text(), "100");
        EXPECT_EQ(dlg.m_pPaintFractionEdit->text(), "12");

        // The types follow their keys, "1" before "2", although they were added the other way
        // round; the "-" for no type comes last.
        EXPECT_EQ(entries(dlg.m_pCustomerTypeCombo), (std::vector<std::string>{"Retail", "Trade", "-"}));
        EXPECT_EQ(entries(dlg.m_pColourCombo),
                  (std::vector<std::string>{"White", "Brown", "Black", "Silver", "RAL", "Mill", "7016"}));
        const std::vector<std::string> adjustments = entries(dlg.m_pGlassPriceAdjCombo);
        // One entry for each whole number from -100 to +100, so the index is the value plus 100:
        // -5 is at 95 and 0 at 100. The size is asserted first because fixed indexes are read
        // next.
        ASSERT_EQ(adjustments.size(), 201u);
        EXPECT_EQ(adjustments.front(), "-100");
        EXPECT_EQ(adjustments[95], "-005");
        EXPECT_EQ(adjustments[100], "+000");
        EXPECT_EQ(adjustments.back(), "+100");
        const std::vector<std::string> percents = entries(dlg.m_pAddDiscountCombo);
        ASSERT_EQ(percents.size(), 101u);
        EXPECT_EQ(percents.front(), "0");
        EXPECT_EQ(percents.back(), "100");
        dlg.m_pCancelButton->click();
    });

    EXPECT_EQ(returned, ReportParameters{});
    EXPECT_EQ(order.m_nParamsNotSet, 0);
    // The record's own initial values are untouched, and the next opening
    // shows them rather than the dialog's defaults.
    EXPECT_EQ(reports::StoredReportParameters(order), reports::StoredReportParameters(COrderObject{}));
    ask(ReportMode::Quotation, [](ui::CDialog& d) {
        CReportParameterDlg& dlg = paramDlg(d);
        // The record holds an empty text here. It matches neither YES nor NO, so nothing is
        // selected.
        EXPECT_EQ(dlg.m_pQuarterCutCombo->currentIndex(), -1);
        EXPECT_EQ(shown(dlg.m_pReplacementCombo), "NO");
        EXPECT_EQ(dlg.m_pCustomerTypeCombo->currentIndex(), -1);
        EXPECT_EQ(dlg.m_pMinPaintChargeEdit->text(), "0");
        EXPECT_EQ(dlg.m_pPaintFractionEdit->text(), "0");
        dlg.m_pCancelButton->click();
    });
}

TEST_F(ReportParameterDlgTest, OkWritesEveryChoiceIntoTheOrderAndTheNextOpeningShowsThem) {
    const ReportParameters returned = ask(ReportMode::Quotation, [](ui::CDialog& d) {
        CReportParameterDlg& dlg = paramDlg(d);
        // The order of these steps matters. Trade loads its adjustments, the glass value is then
        // changed by hand, and the later dual-colour choice loads Trade's values again.
        choose(dlg.m_pQuarterCutCombo, "NO");
        choose(dlg.m_pCustomerTypeCombo, "Trade");
        // Typed in, because the list has whole numbers only; the text is kept as entered and not
        // rounded to an entry.
        dlg.m_pAddDiscountCombo->setEditText("7.5");
        choose(dlg.m_pSupplierCodeCombo, "YES");
        choose(dlg.m_pGlassPriceAdjCombo, "-050");
        choose(dlg.m_pReplacementCombo, "NO");
        dlg.m_pQuotationFilteringCheck->click();
        choose(dlg.m_pDualColourCombo, "YES");
        dlg.m_pMinPaintChargeEdit->setText("250.5");
        // The blanks around the number are accepted, and 15.0 is stored.
        dlg.m_pPaintFractionEdit->setText(" 15 ");
        dlg.m_pOkButton->click();
    });

    ReportParameters expected;
    expected.m_strQuarterCut = "NO";
    expected.m_strDualColour = "YES";
    expected.m_strAddDiscount = "7.5";
    expected.m_strLenPriceAdj = "+010";
    expected.m_strSupplierCode = "YES";
    expected.m_strPiecePriceAdj = "-005";
    expected.m_strLabourPriceAdj = "+000";
    // The dual-colour change reloaded the type's values over the manual choice.
    expected.m_strGlassPriceAdj = "+100";
    expected.m_strCustomerType = "Trade";
    expected.m_strPricePercentage = "";
    // Neither the colour nor the override was chosen in the script: both come with setting dual
    // colour to YES.
    expected.m_strColour = "RAL";
    expected.m_strReplacementMaterial = "NO";
    expected.m_nColourOverride = 1;
    expected.m_nQuotationFiltering = 1;
    expected.m_dMinPaintCharge = 250.5;
    expected.m_dPaintFraction = 15.0;
    EXPECT_EQ(returned, expected);
    EXPECT_EQ(reports::StoredReportParameters(order), expected);
    // The two flags agree with what a quotation leaves usable: the supplier code but not the price
    // percentage.
    EXPECT_EQ(order.m_nSupplierCodeEnabled, 1);
    EXPECT_EQ(order.m_nPricePercentageEnabled, 0);
    EXPECT_EQ(order.m_nParamsNotSet, 0);
    EXPECT_EQ(reports::ReportColour(returned), "RAL");

    // Reopened for the work order: the stored values, colour list and paint
    // edits usable because override with "RAL" was stored.
    ask(ReportMode::Production, [](ui::CDialog& d) {
        CReportParameterDlg& dlg = paramDlg(d);
        EXPECT_EQ(shown(dlg.m_pQuarterCutCombo), "NO");
        EXPECT_EQ(shown(dlg.m_pCustomerTypeCombo), "Trade");
        EXPECT_EQ(shown(dlg.m_pAddDiscountCombo), "7.5");
        EXPECT_EQ(shownAdjustments(dlg), (Adjustments{"+010", "-005", "+000", "+100"}));
        EXPECT_EQ(shown(dlg.m_pColourCombo), "RAL");
        EXPECT_TRUE(dlg.m_pColourOverrideCheck->isChecked());
        EXPECT_TRUE(dlg.m_pQuotationFilteringCheck->isChecked());
        EXPECT_TRUE(dlg.m_pColourCombo->isEnabled());
        EXPECT_TRUE(dlg.m_pMinPaintChargeEdit->isEnabled());
        EXPECT_EQ(dlg.m_pMinPaintChargeEdit->text(), "250.5");
        EXPECT_EQ(dlg.m_pPaintFractionEdit->text(), "15");
        dlg.m_pCancelButton->click();
    });
}

TEST_F(ReportParameterDlgTest, BadPaintValuesShowTheRangeMessageAndKeepTheDialogOpen) {
    struct Case {
        const char* charge;
        const char* fraction;
        const char* message;
    };
    // One field is wrong in each case, so one message is due. Text that isn't a number, "nan"
    // included, gets the plain message. "inf" and "1e999", which is too large for a double, count
    // as numbers outside the range.
    const std::vector<Case> cases = {
        {"1000.01", "12", "Enter a number between 0 and 1000."},
        {"-0.5", "12", "Enter a number between 0 and 1000."},
        {"100", "100.5", "Enter a number between 0 and 100."},
        {"100", "-1", "Enter a number between 0 and 100."},
        {"12abc", "12", "Enter a number."},
        {"100", "", "Enter a number."},
        {"nan", "12", "Enter a number."},
        {"inf", "12", "Enter a number between 0 and 1000."},
        {"100", "1e999", "Enter a number between 0 and 100."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.charge) + " / " + c.fraction);
        // A new order for each case; values stored by the case before would otherwise spoil the
        // check that nothing has been written.
        COrderObject fresh;
        prompter.expectMessage(c.message);
        ask(fresh, ReportMode::Quotation, [&fresh, &c](ui::CDialog& d) {
            CReportParameterDlg& dlg = paramDlg(d);
            choose(dlg.m_pQuarterCutCombo, "NO");
            // Switches on the two paint edits, which are disabled unless the colour is RAL under
            // override.
            choose(dlg.m_pDualColourCombo, "YES");
            dlg.m_pMinPaintChargeEdit->setText(QString::fromLatin1(c.charge));
            dlg.m_pPaintFractionEdit->setText(QString::fromLatin1(c.fraction));
            dlg.m_pOkButton->click();
            EXPECT_TRUE(d.isVisible());
            // The quarter cut was valid and chosen before OK, yet it is not in the order: nothing
            // is written until the whole dialog passes.
            EXPECT_EQ(fresh.m_strQuarterCut, "");
            // The limits themselves are accepted.
            dlg.m_pMinPaintChargeEdit->setText("1000");
            // The charge is tried at its upper limit and the fraction at its lower one. This
            // second OK must pass without a message, as the one expected was used up by the first.
            dlg.m_pPaintFractionEdit->setText("0");
            dlg.m_pOkButton->click();
        });
        EXPECT_EQ(fresh.m_strQuarterCut, "NO");
        EXPECT_EQ(fresh.m_dMinPaintCharge, 1000.0);
        EXPECT_EQ(fresh.m_dPaintFraction, 0.0);
    }
}

TEST_F(ReportParameterDlgTest, CustomerTypeAndColourChangesReloadTheAdjustments) {
    ask(ReportMode::Quotation, [](ui::CDialog& d) {
        CReportParameterDlg& dlg = paramDlg(d);
        choose(dlg.m_pCustomerTypeCombo, "Retail");
        EXPECT_EQ(shownAdjustments(dlg), (Adjustments{"-020", "+003", "+007", "-100"}));
        // A change by hand, made so that the next customer type has something to overwrite: +050
        // must turn into Trade's +010.
        choose(dlg.m_pLenPriceAdjCombo, "+050");
        choose(dlg.m_pCustomerTypeCombo, "Trade");
        EXPECT_EQ(shownAdjustments(dlg), (Adjustments{"+010", "-005", "+000", "+100"}));
        // "-" has no stored values, so the four go back to +000 instead of keeping Trade's.
        choose(dlg.m_pCustomerTypeCombo, "-");
        EXPECT_EQ(shownAdjustments(dlg), (Adjustments{"+000", "+000", "+000", "+000"}));

        // Override and colour changes reload them too, overwriting manual choices.
        choose(dlg.m_pCustomerTypeCombo, "Retail");
        choose(dlg.m_pPiecePriceAdjCombo, "+001");
        dlg.m_pColourOverrideCheck->click();
        // The override opens the colour list, but the paint edits need RAL as well and stay
        // disabled while White is shown.
        EXPECT_TRUE(dlg.m_pColourCombo->isEnabled());
        EXPECT_EQ(shown(dlg.m_pColourCombo), "White");
        EXPECT_FALSE(dlg.m_pMinPaintChargeEdit->isEnabled());
        EXPECT_EQ(shownAdjustments(dlg), (Adjustments{"-020", "+003", "+007", "-100"}));
        choose(dlg.m_pGlassPriceAdjCombo, "+001");
        choose(dlg.m_pColourCombo, "RAL");
        EXPECT_TRUE(dlg.m_pMinPaintChargeEdit->isEnabled());
        EXPECT_TRUE(dlg.m_pPaintFractionEdit->isEnabled());
        EXPECT_EQ(shown(dlg.m_pGlassPriceAdjCombo), "-100");
        // Leaving RAL disables the paint edits again although the override is still on.
        choose(dlg.m_pColourCombo, "Brown");
        EXPECT_FALSE(dlg.m_pMinPaintChargeEdit->isEnabled());
        dlg.m_pColourOverrideCheck->click();
        EXPECT_FALSE(dlg.m_pColourCombo->isEnabled());
        dlg.m_pCancelButton->click();
    });
}

// Dual colour works the other controls: YES selects RAL and ticks the override, which in turn
// enables the colour list and the paint edits. NO takes all of that back, down to White.
TEST_F(ReportParameterDlgTest, DualColourSetsColourAndOverride) {
    ask(ReportMode::Production, [](ui::CDialog& d) {
        CReportParameterDlg& dlg = paramDlg(d);
        choose(dlg.m_pDualColourCombo, "YES");
        EXPECT_EQ(shown(dlg.m_pColourCombo), "RAL");
        EXPECT_TRUE(dlg.m_pColourOverrideCheck->isChecked());
        EXPECT_TRUE(dlg.m_pColourCombo->isEnabled());
        EXPECT_TRUE(dlg.m_pMinPaintChargeEdit->isEnabled());
        EXPECT_TRUE(dlg.m_pPaintFractionEdit->isEnabled());
        choose(dlg.m_pDualColourCombo, "NO");
        EXPECT_EQ(shown(dlg.m_pColourCombo), "White");
        EXPECT_FALSE(dlg.m_pColourOverrideCheck->isChecked());
        EXPECT_FALSE(dlg.m_pColourCombo->isEnabled());
        EXPECT_FALSE(dlg.m_pMinPaintChargeEdit->isEnabled());
        EXPECT_FALSE(dlg.m_pPaintFractionEdit->isEnabled());
        dlg.m_pCancelButton->click();
    });
}

TEST_F(ReportParameterDlgTest, ModeDecidesWhichChoicesAreUsable) {
    // One row of the table says what a mode enables. The supplier code and the filtering share a
    // flag because they go together in all four modes.
    struct Case {
        ReportMode mode;
        bool supplierAndFiltering;
        bool pricePercent;
        bool priceChoices; // quarter cut, discount, customer type, the four adjustments
    };
    const std::vector<Case> cases = {
        {ReportMode::None, false, false, true},
        {ReportMode::Quotation, true, false, true},
        {ReportMode::Sales, false, true, true},
        {ReportMode::Production, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new order opens with the override off, which the checks on the colour list and the
        // paint edit below depend on.
        COrderObject fresh;
        ask(fresh, c.mode, [&c](ui::CDialog& d) {
            CReportParameterDlg& dlg = paramDlg(d);
            EXPECT_EQ(dlg.m_pSupplierCodeCombo->isEnabled(), c.supplierAndFiltering);
            EXPECT_EQ(dlg.m_pQuotationFilteringCheck->isEnabled(), c.supplierAndFiltering);
            EXPECT_EQ(dlg.m_pPricePercentageCombo->isEnabled(), c.pricePercent);
            for (const QWidget* w : std::vector<const QWidget*>{
                     dlg.m_pQuarterCutCombo, dlg.m_pAddDiscountCombo, dlg.m_pCustomerTypeCombo,
                     dlg.m_pLenPriceAdjCombo, dlg.m_pPiecePriceAdjCombo, dlg.m_pLabourPriceAdjCombo,
                     dlg.m_pGlassPriceAdjCombo})
                EXPECT_EQ(w->isEnabled(), c.priceChoices) << w->objectName().toStdString();
            // Always usable; colour and paint only under override.
            EXPECT_TRUE(dlg.m_pDualColourCombo->isEnabled());
            EXPECT_TRUE(dlg.m_pReplacementCombo->isEnabled());
            EXPECT_TRUE(dlg.m_pColourOverrideCheck->isEnabled());
            EXPECT_FALSE(dlg.m_pColourCombo->isEnabled());
            EXPECT_FALSE(dlg.m_pMinPaintChargeEdit->isEnabled());
            dlg.m_pCancelButton->click();
        });
    }
}

TEST_F(ReportParameterDlgTest, CancelReturnsTheValuesOfTheLastChange) {
    // The customer type's handler reads the whole dialog, so the quarter cut chosen before it is
    // included. The replacement choice comes after it and is not picked up on Cancel, which leaves
    // the default YES.
    const ReportParameters returned = ask(ReportMode::Quotation, [](ui::CDialog& d) {
        CReportParameterDlg& dlg = paramDlg(d);
        choose(dlg.m_pQuarterCutCombo, "NO");
        choose(dlg.m_pCustomerTypeCombo, "Trade"); // takes every control's value
        choose(dlg.m_pReplacementCombo, "NO");     // after the last change: lost on cancel
        dlg.m_pCancelButton->click();
    });
    EXPECT_EQ(returned.m_strQuarterCut, "NO");
    EXPECT_EQ(returned.m_strCustomerType, "Trade");
    EXPECT_EQ(returned.m_strLenPriceAdj, "+010");
    EXPECT_EQ(returned.m_strReplacementMaterial, "YES");
    // The returned values have changed but the order has not: it still equals a new one.
    EXPECT_EQ(reports::StoredReportParameters(order), reports::StoredReportParameters(COrderObject{}));
    // The override is off here, and the report colour is White; in the OK test, with the override
    // stored, it was RAL.
    EXPECT_EQ(reports::ReportColour(returned), "White");
}

} // namespace
