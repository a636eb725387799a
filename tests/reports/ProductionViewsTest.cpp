#include <QAction>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "TakeOffFixtures.h"
#include "app/CommandIds.h"
#include "app/shell/CMainFrame.h"
#include "records/CMaterialColourObject.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "records/CPatioOrderObject.h"
#include "reports/common/CReportParameterDlg.h"
#include "reports/production/CCuttingOrderView.h"
#include "reports/production/CWorkOrderCView.h"
#include "reports/production/RegisterProductionCommands.h"
#include "reports/view/ReportCommands.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

std::string run(const QString& program, const QStringList& args, bool* ok) {
    QProcess p;
    p.start(program, args);
    *ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput().toStdString();
}

// The real frame on a fresh data folder and order 5: a window 1000 x 800
// of one vent (glass 900 x 700) framed in AL1 on 6000 bars, with its work
// order picture in the order folder; a patio door; and the order's own
// 500 of a material without a bar length.
class ProductionViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        reports::registerReportCommands(*frame, "test");
        reports::registerProductionCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
        DocumentSet& docs = frame->docs();

        material("AL1", "AL1-W", "Alu frame white", 6000);
        material("NOBAR", "NOBAR-W", "Cut to size", 0);

        auto system = std::make_unique<CSystemObject>();
        system->m_strSystemName = "SYS";
        docs.m_pSystemDoc->m_oSystemMap.SetAt("1", std::move(system));

        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Ann Fitter";
        order->m_strReference = "Shop";
        order->m_strDate = "05-Mar-2024";
        auto design = std::make_unique<CT9Object>();
        design->m_strSystem = "SYS";
        design->m_nWidth = 1000;
        design->m_nHeight = 800;
        design->m_strPicture = "BMP5-1";
        design->m_strOrderNotes = "Fit on site";
        design->m_oGenAnsList.SetAt("Handles", "Brass");
        design->m_oGenAnsList.SetAt("Unanswered", "");
        for (const auto& [name, seq, length] : {std::tuple{"Outer Top 1", 1, 1000},
                                                {"Outer Bottom 1", 2, 1000},
                                                {"Outer Left 1", 3, 800},
                                                {"Outer Right 1", 4, 800}})
            takeofftest::member(*design, name, seq, length, 50, "AL1");
        design->m_nPaneCount = 1;
        design->m_oFrozenPanes[0].ventFlag() = 1;
        design->m_oFrozenPanes[0].paneNumber() = 1;
        design->m_oFrozenPanes[0].glassWidth() = 900;
        design->m_oFrozenPanes[0].glassHeight() = 700;
        order->m_oWindowMap.SetAt("1", std::move(design));
        auto patio = std::make_unique<CPatioOrderObject>();
        patio->m_strStyleCode = "2";
        patio->m_nWidth = 2400;
        patio->m_nHeight = 2100;
        patio->m_strSystem = "PSYS";
        order->m_oPatioMap.SetAt("1", std::move(patio));
        auto own = std::make_unique<COrderMaterialObject>();
        own->m_strCode = "NOBAR";
        own->m_nQtyOrLength = 500;
        order->m_oAddInLenMap.SetAt("1", std::move(own));
        docs.m_pOrderDoc->m_oOrderMap.SetAt("5", std::move(order));
        docs.m_pOrderDoc->m_strCurrentOrderNo = "5";

        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(QString::fromStdString(docs.m_strOrderPath + "/BMP5-1.bmp"), "BMP"));
    }
    void TearDown() override {
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    void material(const std::string& code, const std::string& coloured, const std::string& description,
                  double bar) {
        takeofftest::whiteMaterial(*frame->docs().m_pMaterialDoc, code, coloured, description, 0.0, bar);
    }

    reports::CReportView* open(int command) {
        driver.expect("CReportParameterDlg",
                      [](ui::CDialog& d) { static_cast<CReportParameterDlg&>(d).m_pOkButton->click(); });
        frame->action(command)->trigger();
        return reports::activeReportView(*frame);
    }

    std::string pdf(reports::CReportView& view, const std::string& name) {
        const std::string path = tmp.path().toStdString() + "/" + name;
        EXPECT_TRUE(view.printToPdf(path));
        return path;
    }

    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(ProductionViewsTest, CuttingDetailsListsTheBarsAndSkipsTheMaterialWithoutABar) {
    auto* view = dynamic_cast<reports::CCuttingOrderView*>(open(ID_REPORTS_CUTTINGDETAILS));
    ASSERT_NE(view, nullptr);
    const std::string text = view->document()->toPlainText().toStdString();
    // 1000 + 1000 + 800 + 800 = 3600 on one bar, 2400 left: over a quarter, three quarters of a bar.
    for (const char* expected :
         {"*  CUTTING ORDER REPORT  *", " AL1-W   :   Alu frame white", "OFFCUT = 2400",
          "Total Cutting for AL1-W = 3600 \t No of Pieces = 4 \t No. of Bars = 0.75 (6000)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("NOBAR"), std::string::npos);
    // The offcut stands beyond the cuts, in the column the blank line marks.
    const std::size_t line = text.find("OFFCUT = 2400");
    EXPECT_GT(line - text.rfind('\n', line), 60u);

    bool ok = false;
    const std::string printed =
        run("pdftotext", {QString::fromStdString(pdf(*view, "cutting.pdf")), "-"}, &ok);
    if (!ok)
        GTEST_SKIP() << "pdftotext is not available";
    for (const char* expected : {"CUTTING ORDER REPORT", "AL1-W", "OFFCUT = 2400", "Customer: Ann Fitter"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected;
}

TEST_F(ProductionViewsTest, WorkOrderGivesEachItemItsBlockAndPage) {
    auto* view = dynamic_cast<reports::CWorkOrderCView*>(open(ID_REPORTS_WORKORDERCONCISE));
    ASSERT_NE(view, nullptr);
    const std::string text = view->document()->toPlainText().toStdString();
    for (const char* expected :
         {"Order Note", "Fit on site", "Handles", "Brass", "Outer",
          "OT1 : 1000, OB1 : 1000, OL1 : 800, OR1 : 800", "V1 : 900 * 700", "Vent Glass", "VG1 = 900 * 700",
          "AL1-W", "Alu frame white", "Patio", "P-2  :  Qty - 1  :  2400 * 2100 - No Cill", "PSYS"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    for (const char* absent : {"WOPIC", "WindowEnd", "Unanswered", "Horizontal Slider"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // Two blocks, each ending a page: the patio starts page 2.
    ASSERT_EQ(view->pageTable().pageCount(), 2);
    const int patio = view->document()->find("Patio").position();
    EXPECT_EQ(view->pageTable().pageOf(patio), 2);

    const std::string file = pdf(*view, "workorder.pdf");
    bool ok = false;
    const std::string info = run("pdfinfo", {QString::fromStdString(file)}, &ok);
    if (!ok)
        GTEST_SKIP() << "pdfinfo is not available";
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    const std::string printed = run("pdftotext", {"-layout", QString::fromStdString(file), "-"}, &ok);
    ASSERT_TRUE(ok);
    for (const char* expected :
         {"Customer : Ann Fitter, Ref : Shop", "OT1 : 1000", "VG1 = 900 * 700", "Patio"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected;
    // The window's picture and the patio's style picture.
    const std::string images = run("pdfimages", {"-list", QString::fromStdString(file)}, &ok);
    if (ok) {
        int count = 0;
        for (std::size_t p = images.find("image"); p != std::string::npos; p = images.find("image", p + 1))
            ++count;
        EXPECT_GE(count, 2) << images;
    }
}

TEST_F(ProductionViewsTest, LongWorkOrderBlockRunsOnWithoutLosingText) {
    CT9Object& design = *frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("1");
    for (int i = 1; i <= 90; ++i)
        design.m_oGenAnsList.SetAt("Question " + std::to_string(i), "Answer" + std::to_string(i) + "end");
    auto* view = dynamic_cast<reports::CWorkOrderCView*>(open(ID_REPORTS_WORKORDERCONCISE));
    ASSERT_NE(view, nullptr);
    // The window's 100-odd lines run over at least three pages; the patio
    // still has a page of its own.
    const reports::PageTable& pages = view->pageTable();
    ASSERT_GE(pages.pageCount(), 4);
    const int patio = view->document()->find("Patio").position();
    EXPECT_EQ(pages.pageStart(pages.pageOf(patio)), pages.entries()[std::size_t(pages.pageCount() - 1)]);

    bool ok = false;
    const std::string printed = run("pdftotext", {QString::fromStdString(pdf(*view, "long.pdf")), "-"}, &ok);
    if (!ok)
        GTEST_SKIP() << "pdftotext is not available";
    for (int i = 1; i <= 90; ++i)
        EXPECT_NE(printed.find("Answer" + std::to_string(i) + "end"), std::string::npos) << i;
}
