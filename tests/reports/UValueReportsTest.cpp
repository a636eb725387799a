/*
 * Runs the U-value report commands on a real main frame and checks the figures behind the views as
 * well as the text they lay out. The fixture fills the frame's documents with order 7 and its two
 * designs, and each test starts from a fresh copy of that state. Tests that need a different order
 * edit it through orderObject before the figures are gathered, then either trigger a command or
 * call the table functions directly. Prompts are scripted ahead of the step that raises them, and
 * teardown fails a test that leaves one unused.
 */
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/CommandIds.h"
#include "app/shell/CMainFrame.h"
#include "designer/DesignCoreFixture.h"
#include "designer/model/DesignSession.h"
#include "records/CCompanyDoc.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "records/CUValueObject.h"
#include "reports/glass/CUValueIndvView.h"
#include "reports/glass/CUValuePicView.h"
#include "reports/glass/CUValueView.h"
#include "reports/glass/RegisterUValueCommands.h"
#include "reports/glass/UValueTable.h"
#include "reports/view/ReportCommands.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The key is the list size plus one, so rows added to an empty list become "1", "2", "3". The name
// is what ties a row to a junction: "OF" here supplies the U and psi for the "OF" row of the
// report table.
void addUValueRow(CT9Object& d, const std::string& name, double u, double psi) {
    CUValueObject& row = designtest::add(d.m_oUValueList, std::to_string(d.m_oUValueList.size() + 1));
    row.m_strCondition = name;
    row.m_dUFrame = u;
    row.m_dULineage = psi;
}

// The real frame on a fresh data folder holding the designer fixture's
// system "SF1" and glasses (G4 U 5.8, G6 U 5.7), and order 7 with two
// designs of that system:
//   1: 1000 x 1200, one fixed pane, quantity 1, its outer sides "OF";
//   2: 1600 x 1200, a fixed pane and a vent beside it, quantity 3.
class UValueReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        // Scripted before the frame is built, so the answers are ready whichever step of start-up
        // asks for them.
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        reports::registerReportCommands(*frame, "test");
        reports::registerUValueCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
        DocumentSet& docs = frame->docs();
        docs.m_pCompanyDoc->m_strCompanyName = "Glaze Co";
        docs.m_pCompanyDoc->m_strTelephone = "0123";
        // The maps are moved, not copied, so from here on the systems and glasses are to be looked
        // up through frame->docs() and not through core.
        docs.m_pSystemDoc->m_oSystemMap = std::move(core.docs.m_pSystemDoc->m_oSystemMap);
        docs.m_pMaterialDoc->m_oMaterialMap = std::move(core.docs.m_pMaterialDoc->m_oMaterialMap);

        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Ann Fitter";
        order->m_strReference = "Shop";
        auto fixed = std::make_unique<CT9Object>();
        designtest::setUpDesign(*fixed, 1000, 1200, 0, 0, "MLM");
        addUValueRow(*fixed, "OF", 1.5, 0.05);
        freeze(*fixed);
        order->m_oWindowMap.SetAt("1", std::move(fixed));

        auto vent = std::make_unique<CT9Object>();
        designtest::setUpDesign(*vent, 1600, 1200, 1, 0, "MLM");
        designtest::mullionOn(*vent, 1, 0);
        designtest::boundPane(*vent, 0, 1, 0, 1, 0);
        designtest::boundPane(*vent, 1, 2, 0, 1, 1);
        addUValueRow(*vent, "FMV", 2.0, 0.1);
        addUValueRow(*vent, "OF", 1.5, 0.05);
        addUValueRow(*vent, "OV", 1.8, 0.08);
        vent->m_nQuantity = 3;
        freeze(*vent);
        order->m_oWindowMap.SetAt("2", std::move(vent));
        // SetAt takes over the order, and orderObject only points at the stored one. It is valid
        // until TearDown destroys the frame.
        orderObject = &docs.m_pOrderDoc->m_oOrderMap.SetAt("7", std::move(order));
        docs.m_pOrderDoc->m_strCurrentOrderNo = "7";
    }
    void TearDown() override {
        frame->docs().setNoSave();
        // The frame goes before the checks below, so prompts raised while it closes are counted
        // too.
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // The session lives only for this call; what open() writes into the design is all that
    // remains. Call it once the design's panes and rows are in place.
    void freeze(CT9Object& design) {
        designer::DesignSession session(design, frame->docs());
        session.open();
    }

    // The trigger runs the command before returning, so its view can be fetched straight away. The
    // result is null when the active view is of another type, so callers assert on it first. The
    // caller doesn't own the view.
    template <class View> View* open(int command) {
        frame->action(command)->trigger();
        return dynamic_cast<View*>(reports::activeReportView(*frame));
    }

    // Needs pdftotext on the path; "-layout" keeps table columns side by side and "-" sends the
    // text to standard output. If the tool is missing, fails or takes over ten seconds, the result
    // is empty. A check that some text is absent passes on an empty result, so pair it with a
    // search that must succeed.
    std::string printed(reports::CReportView& view, const std::string& name) {
        const std::string pdf = tmp.path().toStdString() + "/" + name + ".pdf";
        EXPECT_TRUE(view.printToPdf(pdf));
        QProcess toText;
        toText.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        if (!toText.waitForFinished(10000) || toText.exitCode() != 0)
            return {};
        return toText.readAllStandardOutput().toStdString();
    }

    designtest::CoreDocs core;
    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    // Declared last so that it is destroyed first: the folder, the prompter and the dialog driver
    // must outlive it.
    std::unique_ptr<CMainFrame> frame;
    COrderObject* orderObject = nullptr;
};

// Design 1: the four outer sides share one "OF" row: 0.199 m², 4.02 m,
// heat loss 0.199 x 1.5 + 4.02 x 0.05 = 0.4995; glass 910 x 1100 = 1.001 m²
// at 5.8 = 5.8058. Total 1.2 m², 6.3053 W/K: U 5.25442.
// Design 2 (rows as the designer shows them):
//   FMV 0.04025 + 0.07438 = 0.11463 m², 1.1 + 1.037 = 2.137 m -> 0.44296
//   OF  0.05175 + 2 x 0.038 = 0.12775 m², 1.1 + 2 x 0.72 = 2.54 m -> 0.318625
//   OV  0.08557 + 2 x 0.05807 = 0.20171 m², 1.037 + 2 x 0.661 = 2.359 m -> 0.551798
//   G4 0.792 m² x 5.8 = 4.5936; G6 0.68546 m² x 5.7 = 3.907122
//   total 1.92155 m², 9.814105 W/K: U 5.10739.
TEST_F(UValueReportsTest, TablesGatherJunctionsAndGlassesAndPrint) {
    auto* view = open<reports::CUValueView>(ID_REPORTS_UVALUE);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->tables().size(), 2u);

    const reports::UValueTable& one = view->tables()[0];
    ASSERT_EQ(one.rows.size(), 2u);
    EXPECT_EQ(one.rows[0].name, "OF");
    EXPECT_NEAR(one.rows[0].area, 0.199, 1e-12);
    // The length runs along the glass edge, not the outer frame: 2 x (0.91 + 1.1) = 4.02, where
    // the outside would give 4.4.
    EXPECT_NEAR(one.rows[0].length, 4.02, 1e-12);
    EXPECT_NEAR(one.rows[0].heatLoss(), 0.4995, 1e-12);
    EXPECT_EQ(one.rows[1].name, "G4 - Float 4mm");
    EXPECT_EQ(one.rows[1].id, "99");
    EXPECT_NEAR(one.totalArea, 1.2, 1e-12);
    EXPECT_NEAR(one.uWindow(), 6.3053 / 1.2, 1e-9);

    const reports::UValueTable& two = view->tables()[1];
    ASSERT_EQ(two.rows.size(), 5u);
    // Junction rows come first, then glasses. A glass has no length, so its loss is area times U
    // alone. Areas are rounded to five decimals before use: 0.661 x 1.037 = 0.685457 counts as
    // 0.68546, and the 1e-9 tolerance depends on that.
    const std::vector<std::tuple<std::string, double, double, double>> expected = {
        {"FMV", 0.11463, 2.137, 0.44296},
        {"OF", 0.12775, 2.54, 0.318625},
        {"OV", 0.20171, 2.359, 0.551798},
        {"G4 - Float 4mm", 0.792, 0.0, 4.5936},
        {"G6 - Toughened 6mm", 0.68546, 0.0, 3.907122},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, area, length, loss] = expected[i];
        EXPECT_EQ(two.rows[i].name, name) << i;
        EXPECT_NEAR(two.rows[i].area, area, 1e-9) << name;
        EXPECT_NEAR(two.rows[i].length, length, 1e-9) << name;
        EXPECT_NEAR(two.rows[i].heatLoss(), loss, 1e-9) << name;
    }
    // The total is the sum of the rows' areas, which here differs slightly from the outer size,
    // 1.6 x 1.2 = 1.92.
    EXPECT_NEAR(two.totalArea, 1.92155, 1e-9);
    EXPECT_NEAR(two.uWindow(), 9.814105 / 1.92155, 1e-9);

    const std::string text = printed(*view, "uvalue");
    // Figures are printed with five decimals, so 0.4995 shows as 0.49950. The total loss 9.814105
    // lies halfway between two such values and shows as 9.81410.
    for (const char* e : {"G4 - Float", "0.49950", "5.25442", "TOTAL", "1.92155", "9.81410", "5.10739",
                          "UWindow", "W/(m\u00b2-K)", "Company Name : Glaze Co     Tel No. : 0123",
                          "Customer : Ann Fitter", "Order No : 7"})
        EXPECT_NE(text.find(e), std::string::npos) << e;
    EXPECT_EQ(text.find("UVEnd"), std::string::npos);
    EXPECT_EQ(text.find("WOPIC"), std::string::npos);
}

// Two panes of one glass share its row with their areas summed.
TEST_F(UValueReportsTest, PanesOfOneGlassShareARow) {
    CT9Object& design = *orderObject->m_oWindowMap.Lookup("2");
    // Key "1" is the second pane, which had the G6 glass. SetUp has already frozen the design, so
    // its sizes stay and only the glass changes.
    design.m_oGlassList.Lookup("1")->m_strGlass = "G4 - Float 4mm";
    const auto inputs = reports::reportUValueInputs(frame->lookups(), design);
    ASSERT_TRUE(inputs);
    const reports::UValueTable t = reports::uValueTable(design, *inputs);
    // Three junction rows and one glass row, where the unchanged design gives five.
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows[3].name, "G4 - Float 4mm");
    EXPECT_NEAR(t.rows[3].area, 0.792 + 0.68546, 1e-9);
    EXPECT_DOUBLE_EQ(t.rows[3].u, 5.8);
}

// The order's U-value weighs each design by its quantity:
// (5.25442 + 3 x 5.10739) / 4 = 5.14415. A design whose system has gone is
// named and left out of it.
TEST_F(UValueReportsTest, IndividualReportWeighsByQuantityAndLeavesOutAMissingSystem) {
    auto gone = std::make_unique<CT9Object>();
    gone->m_strSystem = "GONE";
    gone->m_nWidth = 500;
    gone->m_nHeight = 500;
    // A large quantity makes a wrong inclusion obvious: counting these 10 in the divisor alone
    // would give 20.57659 / 14, about 1.47, instead of 5.14415.
    gone->m_nQuantity = 10;
    orderObject->m_oWindowMap.SetAt("3", std::move(gone));
    // Queued before the command runs, because the message appears while the report is being
    // gathered.
    prompter.expectMessage("System Not Found..!!! Ignore the Report..!!!");

    auto* view = open<reports::CUValueIndvView>(ID_REPORTS_UVALUEINDV);
    ASSERT_NE(view, nullptr);
    // Two tables for three designs: the one without a system gets none.
    ASSERT_EQ(view->tables().size(), 2u);
    EXPECT_NEAR(view->orderUValue(), (6.3053 / 1.2 + 3 * 9.814105 / 1.92155) / 4, 1e-9);
    const std::string text = view->toPlainText().toStdString();
    EXPECT_NE(text.find("5.14415"), std::string::npos);
    EXPECT_NE(text.find("5.10739"), std::string::npos);
    EXPECT_EQ(text.find("TOTUWIN"), std::string::npos);
    EXPECT_EQ(text.find("WindowEnd"), std::string::npos);
}

// Reads the view's own text, so this test doesn't need pdftotext.
TEST_F(UValueReportsTest, PictureReportDrawsEveryRow) {
    auto* view = open<reports::CUValuePicView>(ID_REPORTS_UVALUEPIC);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->tables().size(), 2u);
    const std::string text = view->toPlainText().toStdString();
    EXPECT_NE(text.find("UWindow - W/(m\u00b2-K)"), std::string::npos);
    EXPECT_NE(text.find("5.10739"), std::string::npos);
    // A junction without a picture file still gets one.
    EXPECT_FALSE(view->rowPicture(view->tables()[0].rows[0]).isNull());
}

} // namespace
