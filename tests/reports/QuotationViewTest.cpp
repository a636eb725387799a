/*
 * Prices a small order through the real main frame and checks the figures in the view's priced
 * body, in its text and in the printed PDF. The fixture's system asks for a material that the
 * database lacks, so building the quotation raises a message, and a test has to queue it for each
 * build it causes. The other tests cover an order whose system is missing, where the view closes
 * itself after a delay, and the rebuild that follows the external materials dialog.
 */
#include <QAction>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include "TakeOffFixtures.h"
#include "app/CommandIds.h"
#include "app/shell/CMainFrame.h"
#include "records/CMaterialColourObject.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "reports/common/CReportParameterDlg.h"
#include "reports/quotation/CQuotationView.h"
#include "reports/quotation/RegisterQuotationCommands.h"
#include "reports/view/ReportCommands.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The real frame on a fresh data folder, with a material database, a
// window system and order 5: one window 1000 x 800 of a single fixed pane
// (glass 900 x 700), its four frame members all of AL1, and one external
// material.
class QuotationViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        // Queued before the frame is made, so that whatever a first start on the empty folder asks
        // is already answered.
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        reports::registerReportCommands(*frame, "test");
        reports::registerQuotationCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
        DocumentSet& docs = frame->docs();

        // The price of AL1 is for a whole bar and that of GL4 for a square metre; the bar length 0
        // says that the glass isn't cut from bars.
        material("AL1", "AL1-W", "Alu frame white", 2.0, 6000);
        material("GL4", "GL4", "4mm float", 40.0, 0);

        auto system = std::make_unique<CSystemObject>();
        system->m_strSystemName = "SYS";
        system->m_dOuterLabour = 10;
        // Two lines of a material that is not in the database.
        takeofftest::addPieces(system->m_oInPieceWList_OutPage, "GONE", 1);
        // Two lines with the same unknown code, yet the tests queue one message for each build:
        // the problem is reported per material and not per line.
        takeofftest::addPieces(system->m_oInPieceWList_OutPage, "GONE", 3);
        docs.m_pSystemDoc->m_oSystemMap.SetAt("1", std::move(system));

        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Ann Fitter";
        order->m_strReference = "Shop";
        order->m_strDate = "05-Mar-2024";
        auto design = std::make_unique<CT9Object>();
        design->m_strSystem = "SYS";
        design->m_nWidth = 1000;
        design->m_nHeight = 800;
        // Code and description in one string. The glass row is priced by GL4, the code in front.
        design->m_strDefFixedGlass = "GL4 - 4mm float";
        for (const auto& [name, seq, length] : {std::tuple{"Outer Top 1", 1, 1000},
                                                {"Outer Bottom 1", 2, 1000},
                                                {"Outer Left 1", 3, 800},
                                                {"Outer Right 1", 4, 800}})
            takeofftest::member(*design, name, seq, length, 50, "AL1");
        design->m_nPaneCount = 1;
        // The vent flag is left unset, so the pane counts as fixed and takes the design's default
        // fixed glass.
        design->m_oFrozenPanes[0].glassWidth() = 900;
        design->m_oFrozenPanes[0].glassHeight() = 700;
        order->m_oWindowMap.SetAt("1", std::move(design));
        auto ext = std::make_unique<COrderMaterialObject>();
        // This code isn't in the material database and needn't be: the entry brings its own
        // description, unit and price.
        ext->m_strCode = "EXT1";
        ext->m_strDescription = "Delivery";
        ext->m_strUnit = "Each";
        ext->m_nQtyOrLength = 2;
        ext->m_dPrice = 5.0;
        order->m_oExtMatMap.SetAt("1", std::move(ext));
        docs.m_pOrderDoc->m_oOrderMap.SetAt("5", std::move(order));
        docs.m_pOrderDoc->m_strCurrentOrderNo = "5";
    }
    // The scripts are checked after the frame is gone, so that anything asked while it closes is
    // included. The documents are marked first, as they can't be reached once the frame is
    // destroyed.
    void TearDown() override {
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    void material(const std::string& code, const std::string& coloured, const std::string& description,
                  double price, double bar) {
        takeofftest::whiteMaterial(*frame->docs().m_pMaterialDoc, code, coloured, description, price, bar);
    }

    // Opens the quotation with the dialog's values as they stand. The report is built during
    // trigger(), so messages it will raise must be queued before this call. Returns null if the
    // active view isn't a quotation; the view isn't the caller's to delete.
    reports::CQuotationView* openQuotation() {
        driver.expect("CReportParameterDlg",
                      [](ui::CDialog& d) { static_cast<CReportParameterDlg&>(d).m_pOkButton->click(); });
        frame->action(ID_REPORTS_QUOTATION)->trigger();
        return dynamic_cast<reports::CQuotationView*>(reports::activeReportView(*frame));
    }

    // Waits while events are still handled, which a plain sleep would not do: a view's delayed
    // closing needs a running event loop.
    static void waitMs(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Destroyed from the last to the first, so the frame goes while the driver, the prompter and
    // the data folder still exist.
    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(QuotationViewTest, PricesTheOrderAndPrintsItToPdf) {
    EXPECT_TRUE(frame->action(ID_REPORTS_QUOTATION)->isEnabled());
    // Has to be queued before the quotation is opened, with the line breaks as they are in the
    // message.
    prompter.expectMessage("\nMATERIAL NOT FOUND IN DATABASE : GONE : IGNORING.. Report INCORRECT\n");
    reports::CQuotationView* view = openQuotation();
    ASSERT_NE(view, nullptr);
    for (int id : {ID_UPDATEINTMATERIALS, ID_ADDINTMATERIALS, ID_ADDEXTMATERIALS})
        EXPECT_TRUE(frame->action(id)->isEnabled()) << id;

    // AL1: 1000 + 1000 + 800 + 800 on one 6000 bar leave 2400 (less than
    // half): one bar at 2.00. Labour "Outer" 1 x 10.00. Glass 0.9 x 0.7 =
    // 0.63 m2 at 40.00 = 25.20. Grand 37.20, no discount; external 2 x 5.00.
    const reports::PricedBody& body = view->body();
    // Ends the test if the row count is wrong, because the next line reads the first row.
    ASSERT_EQ(body.lengthRows.size(), 1u);
    EXPECT_DOUBLE_EQ(body.lengthRows[0].quantity, 1.0);
    EXPECT_DOUBLE_EQ(body.materialTotal, 2.0);
    EXPECT_DOUBLE_EQ(body.labourTotal, 10.0);
    // Compared with a tolerance because 0.63 has no exact binary form; the bar and labour totals
    // above are whole numbers and can be compared directly.
    EXPECT_NEAR(body.glassTotal, 25.2, 1e-9);
    EXPECT_NEAR(body.finalTotal, 37.2, 1e-9);

    const std::string text = view->document()->toPlainText().toStdString();
    // The header shows the dialog's first values, White and quarter cut Y, and the order's date
    // with a two-digit year. The last sum is 37.20 + 10.00 = 47.20: external materials are added
    // after the order's own total.
    for (const char* expected :
         {"Ann Fitter", "Order : 5 : 05-Mar-24, #Items : 1", "Col : White, QCut : Y, Adj Len : 0", "AL1-W",
          "Alu frame white", "Material Length Total", "Accessory Total", "Outer", "GL4", "0.63", "25.20",
          "37.20 +VAT", "EXT1", "10.00", "EXT + FINAL TOTAL (Excluding VAT)", "47.20"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // These words steer the layout and must have been replaced or removed by the time the text is
    // shown.
    for (const char* marker :
         {"MaterialEnd", "LabourEnd", "GlassEnd", "ExtMatEnd", "ExtraMaterialEnd", "GTOTAL"})
        EXPECT_EQ(text.find(marker), std::string::npos) << marker;
    // The problem once, at the end.
    const std::string problem = "MATERIAL NOT FOUND IN DATABASE : GONE";
    ASSERT_NE(text.find(problem), std::string::npos);
    // The second search starts one character after the first match, so it finds nothing unless the
    // problem is listed twice.
    EXPECT_EQ(text.find(problem, text.find(problem) + 1), std::string::npos);

    const std::string pdf = tmp.path().toStdString() + "/quotation.pdf";
    ASSERT_TRUE(view->printToPdf(pdf));
    QProcess toText;
    toText.start("pdftotext", {QString::fromStdString(pdf), "-"});
    // True as well when the program can't be started, so a machine without pdftotext skips the
    // rest.
    if (!toText.waitForFinished(10000) || toText.exitCode() != 0)
        GTEST_SKIP() << "pdftotext is not available";
    const std::string printed = toText.readAllStandardOutput().toStdString();
    for (const char* expected : {"Ann Fitter", "AL1-W", "25.20", "37.20 +VAT", "47.20"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected;
}

// No system is called GONE, so the build stops. The view still opens, marked as fatal, and is
// taken away later.
TEST_F(QuotationViewTest, DesignWithoutItsSystemClosesTheView) {
    frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("1")->m_strSystem = "GONE";
    prompter.expectMessage("System Not Found..!!! Ignore the Report..!!!");
    reports::CQuotationView* view = openQuotation();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->fatal());
    // The extra 300 ms leave room for the closing to be carried out. Afterwards the active view is
    // asked for again and the old pointer is left alone, since the view may no longer exist.
    waitMs(reports::CReportView::kCloseDelayMs + 300);
    EXPECT_EQ(reports::activeReportView(*frame), nullptr);
}

TEST_F(QuotationViewTest, AddExtMaterialsRebuildsWithTheDialogsChanges) {
    prompter.expectMessage("\nMATERIAL NOT FOUND IN DATABASE : GONE : IGNORING.. Report INCORRECT\n");
    reports::CQuotationView* view = openQuotation();
    ASSERT_NE(view, nullptr);
    // The dialog is closed without changes; the rebuild shows the same text.
    driver.expect("CExternalMaterialDlg", [](ui::CDialog& d) { d.reject(); });
    // The same message a second time: the command rebuilds the report even though the dialog was
    // rejected, and each build reports the missing material anew.
    prompter.expectMessage("\nMATERIAL NOT FOUND IN DATABASE : GONE : IGNORING.. Report INCORRECT\n");
    frame->action(ID_ADDEXTMATERIALS)->trigger();
    // Read through the pointer from before the command, as the rebuild happens inside the same
    // view. The external 10.00 isn't part of this total.
    EXPECT_NEAR(view->body().finalTotal, 37.2, 1e-9);
}
