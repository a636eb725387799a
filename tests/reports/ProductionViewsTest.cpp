/*
 * Drives the cutting order and the work order through a real main frame and checks what they show.
 * The fixture fills the documents by hand, and a test that needs more changes them before it opens
 * a report, because the report is built while its command runs. A view's QTextDocument is checked
 * first; several tests then print it to PDF and read that back with command line tools. Where such
 * a tool is missing, the test is skipped from that point on, after the checks on the view have
 * run. Prompts and dialogs are answered from scripts queued beforehand, and the teardown checks
 * that none is left over.
 */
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
#include "records/CMatInPieceQObject.h"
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

// Runs a tool to its end and returns what it wrote to standard output. ok turns false when the
// program can't be started, runs longer than 20 seconds, crashes or exits with a code other than
// 0, so callers can't tell a missing tool from a failing one. The output is returned in those
// cases too, and may be empty or partial; ok must point to a bool.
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
        // The scripts for the first start on an empty data folder are queued before the frame
        // exists, so that they are in place for whatever its construction and OnCreate ask.
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        reports::registerReportCommands(*frame, "test");
        reports::registerProductionCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
        DocumentSet& docs = frame->docs();

        // The last argument is the bar length: 6000 lets AL1 be cut from bars, while 0 marks NOBAR
        // as a material without one, which the cutting order has to leave out.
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
        // The name has to match the BMP file that is written at the end of this method; the view
        // finds the picture by it.
        design->m_strPicture = "BMP5-1";
        design->m_strOrderNotes = "Fit on site";
        design->m_oGenAnsList.SetAt("Handles", "Brass");
        // A question with an empty answer, kept to show that the work order prints answered
        // questions and drops this one.
        design->m_oGenAnsList.SetAt("Unanswered", "");
        // The first entry spells out std::tuple so that the element type can be deduced; the plain
        // braces after it are converted to that type. The names matter: "Outer Top 1" comes out as
        // OT1 in the work order.
        for (const auto& [name, seq, length] : {std::tuple{"Outer Top 1", 1, 1000},
                                                {"Outer Bottom 1", 2, 1000},
                                                {"Outer Left 1", 3, 800},
                                                {"Outer Right 1", 4, 800}})
            takeofftest::member(*design, name, seq, length, 50, "AL1");
        design->m_nPaneCount = 1;
        // The flag makes the pane a vent, so its glass is listed as V1 and VG1. A fixed pane would
        // come out under FG, as in the test of the rows below.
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
        // The reports work on the current order, so this number has to be the key under which the
        // order was just stored.
        docs.m_pOrderDoc->m_strCurrentOrderNo = "5";

        // Any picture that can be loaded will do. It is saved after OnCreate because the order
        // folder's path is taken from the frame's documents.
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(QString::fromStdString(docs.m_strOrderPath + "/BMP5-1.bmp"), "BMP"));
    }
    // The frame is destroyed before the scripts are checked, so a prompt or dialog raised while it
    // closes is counted as well. setNoSave has to come first, while the documents can still be
    // reached through the frame.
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

    // Opens a report the way the menu does and accepts the parameter dialog as it stands. The
    // script must be queued first, since trigger() doesn't return until the command has run. The
    // result is whichever report view is active afterwards, possibly null or of another class, so
    // callers cast it and check. The caller doesn't own it.
    reports::CReportView* open(int command) {
        driver.expect("CReportParameterDlg",
                      [](ui::CDialog& d) { static_cast<CReportParameterDlg&>(d).m_pOkButton->click(); });
        frame->action(command)->trigger();
        return reports::activeReportView(*frame);
    }

    // Prints into the test's temporary folder. A failed print is recorded without ending the test,
    // and the path is returned all the same.
    std::string pdf(reports::CReportView& view, const std::string& name) {
        const std::string path = tmp.path().toStdString() + "/" + name;
        EXPECT_TRUE(view.printToPdf(path));
        return path;
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // frame goes before the driver and the prompter it talks to, installPrompter before the
    // prompter it refers to, and the temporary folder last of all.
    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

// The order holds two materials: the four AL1 members and its own 500 of NOBAR. Just the first has
// a bar to be cut from, so the report has a single block.
TEST_F(ProductionViewsTest, CuttingDetailsListsTheBarsAndSkipsTheMaterialWithoutABar) {
    // The cast gives null both when no view opened and when a different report did, so the one
    // check below covers both.
    auto* view = dynamic_cast<reports::CCuttingOrderView*>(open(ID_REPORTS_CUTTINGDETAILS));
    ASSERT_NE(view, nullptr);
    const std::string text = view->document()->toPlainText().toStdString();
    // 1000 + 1000 + 800 + 800 = 3600 on one bar, 2400 left: over a quarter, three quarters of a bar.
    for (const char* expected :
         {"*  CUTTING ORDER REPORT  *", " AL1-W   :   Alu frame white", "OFFCUT = 2400",
          "Total Cutting for AL1-W = 3600 \t No of Pieces = 4 \t No. of Bars = 0.75 (6000)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Searching for the plain code also rules out the coloured code NOBAR-W, which contains it.
    EXPECT_EQ(text.find("NOBAR"), std::string::npos);
    // The offcut stands beyond the cuts, in the column the blank line marks.
    const std::size_t line = text.find("OFFCUT = 2400");
    // The distance to the preceding line break is the column plus one, so more than 60 means that
    // at least 60 characters stand before the offcut. On the very first line rfind returns npos,
    // and the unsigned subtraction wraps to line + 1, which is the same measure.
    EXPECT_GT(line - text.rfind('\n', line), 60u);

    bool ok = false;
    // The "-" sends the extracted text to standard output, where run() picks it up.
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
    // These strings trace the fixture's data: the answered question, the order note, the four
    // members under their short names, the vent's glass and the patio's style code, size and
    // system.
    for (const char* expected :
         {"Order Note", "Fit on site", "Handles", "Brass", "Outer",
          "OT1 : 1000, OB1 : 1000, OL1 : 800, OR1 : 800", "V1 : 900 * 700", "Vent Glass", "VG1 = 900 * 700",
          "AL1-W", "Alu frame white", "Patio", "P-2  :  Qty - 1  :  2400 * 2100 - No Cill", "PSYS"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // "Unanswered" is in the design with an empty answer, so finding it would mean that empty
    // answers get through.
    for (const char* absent : {"WOPIC", "WindowEnd", "Unanswered", "Horizontal Slider"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // Two blocks, each ending a page: the patio starts page 2.
    ASSERT_EQ(view->pageTable().pageCount(), 2);
    // find() returns a cursor whose position is the end of the first match; it ignores case unless
    // told otherwise. Were nothing found, the position would be -1. Page numbers start at 1, so 2
    // is the last page here.
    const int patio = view->document()->find("Patio").position();
    EXPECT_EQ(view->pageTable().pageOf(patio), 2);

    const std::string file = pdf(*view, "workorder.pdf");
    bool ok = false;
    const std::string info = run("pdfinfo", {QString::fromStdString(file)}, &ok);
    if (!ok)
        GTEST_SKIP() << "pdfinfo is not available";
    // The blanks are part of the check: pdfinfo pads its labels to a fixed column.
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    const std::string printed = run("pdftotext", {"-layout", QString::fromStdString(file), "-"}, &ok);
    // A failure here is an error and not a reason to skip: pdfinfo has just run, and pdftotext
    // comes with the same set of tools.
    ASSERT_TRUE(ok);
    for (const char* expected :
         {"Customer : Ann Fitter, Ref : Shop", "OT1 : 1000", "VG1 = 900 * 700", "Patio"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected;
    // The window's picture and the patio's style picture.
    const std::string images = run("pdfimages", {"-list", QString::fromStdString(file)}, &ok);
    if (ok) {
        int count = 0;
        // pdfimages prints a line for each picture with the word "image" in its type column, so
        // counting the word counts the pictures. If the tool fails, this check alone is left out
        // and the test still passes.
        for (std::size_t p = images.find("image"); p != std::string::npos; p = images.find("image", p + 1))
            ++count;
        EXPECT_GE(count, 2) << images;
    }
}

// Makes one block longer than a page and checks that it is broken over several without dropping
// lines at the breaks, and that the next item still starts a page.
TEST_F(ProductionViewsTest, LongWorkOrderBlockRunsOnWithoutLosingText) {
    CT9Object& design = *frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("1");
    // The trailing "end" keeps the answers apart: "Answer1" would also be found inside "Answer10",
    // but "Answer1end" is not.
    for (int i = 1; i <= 90; ++i)
        design.m_oGenAnsList.SetAt("Question " + std::to_string(i), "Answer" + std::to_string(i) + "end");
    auto* view = dynamic_cast<reports::CWorkOrderCView*>(open(ID_REPORTS_WORKORDERCONCISE));
    ASSERT_NE(view, nullptr);
    // The window's 100-odd lines run over at least three pages; the patio
    // still has a page of its own.
    const reports::PageTable& pages = view->pageTable();
    ASSERT_GE(pages.pageCount(), 4);
    const int patio = view->document()->find("Patio").position();
    // Pages count from 1 and the entries from 0, so the last page's start is at pageCount() - 1:
    // with 4 pages, entries()[3]. Equality means that the patio is on the last page, however many
    // pages the window took.
    EXPECT_EQ(pages.pageStart(pages.pageOf(patio)), pages.entries()[std::size_t(pages.pageCount() - 1)]);

    bool ok = false;
    const std::string printed = run("pdftotext", {QString::fromStdString(pdf(*view, "long.pdf")), "-"}, &ok);
    if (!ok)
        GTEST_SKIP() << "pdftotext is not available";
    for (int i = 1; i <= 90; ++i)
        EXPECT_NE(printed.find("Answer" + std::to_string(i) + "end"), std::string::npos) << i;
}

// Checks the sizes worked out for the less common rows. The measures of the system are nearly all
// different, so that a mixed-up deduction changes a number in the expected text.
TEST_F(ProductionViewsTest, WorkOrderRowsOfDoorsDummyCasementsAndPatioPanelsReachThePdf) {
    DocumentSet& docs = frame->docs();
    CSystemObject& s = *docs.m_pSystemDoc->m_oSystemMap.Lookup("1");
    s.m_nVentWidthThk = 20;
    s.m_nVentHeightThk = 25;
    s.m_dVentGlassWidthDed = 3;
    s.m_dVentGlassHeightDed = 2;
    s.m_nBdWidthThk = 4;
    s.m_nBdHeightThk = 5;
    s.m_dMulThk = 70;
    s.m_dTrnThk = 30;
    s.m_dMulDummyInsert = 6;
    s.m_dTrnDummyInsert = 4;
    docs.m_pSystemDoc->m_oDoorSystemMap.SetAt("1", takeofftest::doorSystem());
    auto patioSystem = kerneltest::patioSystem();
    // The patio of the fixture looks for its system by this name; the name the helper gave it is
    // replaced to match.
    patioSystem->m_strSystemName = "PSYS";
    docs.m_pSystemDoc->m_oPatioSystemMap.SetAt("1", std::move(patioSystem));
    material("HDL", "HDL-W", "Lever handle", 0);

    // A dummy casement (glass 500 x 900; a dummy mullion 250 in, dummy
    // transoms 300 and 600 down, 350 and 650 from the window's top), a
    // single door of 900 x 2100 with a V bar and an H bar, and a Z-transom
    // changer pane (glass 400 x 800).
    COrderObject& order = *docs.m_pOrderDoc->m_oOrderMap.Lookup("5");
    auto design = std::make_unique<CT9Object>();
    design->m_strSystem = "SYS";
    design->m_nWidth = 2400;
    design->m_nHeight = 2300;
    design->m_nPaneCount = 3;
    // The pane is held by value, yet the rows expected below need these writes to reach the
    // design: it serves as a handle to pane 0, not as a copy.
    auto dummy = design->m_oFrozenPanes[0];
    dummy.paneType() = records::kPaneDummyCasementDummy;
    dummy.paneNumber() = 1;
    dummy.glassWidth() = 500;
    dummy.glassHeight() = 900;
    dummy.dummyMullionCount() = 1;
    dummy.ventDummyMullionPos(0) = 250;
    dummy.dummyTransomCount() = 2;
    // Each transom has two positions. 300 and 600 are expected in the "Drop DV1" row, and 350 and
    // 650, set below, in the one under "DT Drop from Frame".
    dummy.ventDummyTransomPos(0) = 300;
    dummy.ventDummyTransomPos(1) = 600;
    dummy.dummyTransomPos(0) = 350;
    dummy.dummyTransomPos(1) = 650;
    auto doorPane = design->m_oFrozenPanes[1];
    doorPane.paneType() = records::kPaneDoor;
    // The dummy casement also has number 1; the two don't clash because one is printed as DV1 and
    // the other as D1. The number is also what ties the pane to door "1" in the door list.
    doorPane.paneNumber() = 1;
    auto zt = design->m_oFrozenPanes[2];
    zt.paneType() = records::kPaneZTransomRebateChanger;
    zt.paneNumber() = 2;
    zt.glassWidth() = 400;
    zt.glassHeight() = 800;
    auto door = std::make_unique<CDoorOrderObject>();
    door->m_strDoorNo = "1";
    door->m_strSystem = "DSYS";
    door->m_nDoorStyle = 1;
    door->m_nWidth = 900;
    door->m_nHeight = 2100;
    door->m_nTopRail = 100;
    door->m_nBottomRail = 150;
    door->m_nBarBlock1[0] = 1;
    door->m_nBarBlock1[1] = 1;
    // The three positions come back in separate rows: 400 as VB1 from the left, 1000 as HB1 from
    // the stile and 1100 as HB1 from the frame. The two drops differ, so that swapped slots would
    // show.
    door->m_nBarBlock1[7] = 400;
    door->m_nBarBlock1[16] = 1000;
    door->m_nBarBlock1[11] = 1100;
    auto handle = std::make_unique<CMatInPieceQObject>();
    handle->m_strQuestion = "Handle";
    // Code and description in one string; the expected row, "Handle : 1 * Lever handle", shows the
    // description without the code.
    handle->m_strAnswers = "HDL - Lever handle";
    handle->m_nRequired = 1;
    handle->m_nQuantity = 1;
    door->m_oInPieceQuestList.SetAt("1", std::move(handle));
    design->m_oDoorList.SetAt("1", std::move(door));
    order.m_oWindowMap.SetAt("2", std::move(design));
    // A door pane whose door is gone.
    auto lost = std::make_unique<CT9Object>();
    lost->m_strSystem = "SYS";
    lost->m_nWidth = 1000;
    lost->m_nHeight = 2200;
    lost->m_nPaneCount = 1;
    // The pane asks for door 1, but this design's door list stays empty, which is what raises the
    // message expected below.
    lost->m_oFrozenPanes[0].paneType() = records::kPaneDoor;
    lost->m_oFrozenPanes[0].paneNumber() = 1;
    order.m_oWindowMap.SetAt("3", std::move(lost));
    CPatioOrderObject& patio = *order.m_oPatioMap.Lookup("1");
    patio.m_strStyleCode = "2-SF";
    // The two widths add up to the patio's 2400. They are stored from index 1 on, so index 0 is
    // left as it was.
    patio.m_dPaneWidth[1] = 1200;
    patio.m_dPaneWidth[2] = 1200;
    prompter.expectMessage("Door not found.!!");

    auto* view = dynamic_cast<reports::CWorkOrderCView*>(open(ID_REPORTS_WORKORDERCONCISE));
    ASSERT_NE(view, nullptr);
    const std::string text = view->document()->toPlainText().toStdString();
    // Dummy members cut 900 + 2 x 6 and, between the mullion at 250 - 25 -
    // 35 = 190 and the rest 500 - 225 - 35 = 240, 4 longer a side; glass
    // cells of those widths by 300 - 20 - 15 = 265, 270 and 900 - 580 - 15
    // = 305, 3 and 2 larger a side; the dummy casement's beads 4 and 5 a
    // side.
    // The door: a clear 900 - 95 = 805 by 2100 - 250 = 1850, its bar 400 -
    // 45 - 10 = 345 in from the lock stile, its H bar 1000 - 100 - 15 = 885
    // down; glass 5 larger a side, beads 1 and 2.
    const std::vector<std::string> rows = {
        "WFL DV1 : dm1 = 250, DV1 - dm = 1 * 912",
        "Drop DV1 : dt1 = 300, dt2 = 600, DV1 - dt (Column 1) = 2 * 198,",
        "DV1 - dt (Column 2) = 2 * 248",
        "DT Drop from Frame",
        "Drop DV1 : dt1 = 350, dt2 = 650",
        "DV1 : 540 * 950",
        "ZT RC2 : 2 * 800",
        "FG2 = 400 * 800",
        "Dummy MT Glass",
        "V1 = (a)196 * 269, (b)246 * 269, (c)196 * 274, (d)246 * 274, (e)196 * 309,",
        "(f)246 * 309",
        "BDVG1 = 2 * 508, 2 * 910, BDVM = 2 * 910, BDVT = 2 * 508, BFG2 = 2 * 400, 2 * 800",
        "D1 (SD OIRH) : 900 * 2100 (Actual Door size)",
        "Top / Bottom Rail : 2 @ 800",
        "Hinge Stile : 1 @ 2050",
        "Lock Stile : 1 @ 2050",
        "Drip : 1 @ 840",
        "Door VBar :  1 * 1856",
        "Door HBar :  1 * 349,  1 * 444",
        "Left Door Width From Left : VB1 = 400",
        "Left Door Drop From STILE : HB1 = 1000",
        "Left Door Drop From FRAME : HB1 = 1100",
        "Door Glass:(a)355 * 895, (b)450 * 895",
        "(c)355 * 945, (d)450 * 945",
        "Bead : 2 * 347, 2 * 889, 2 * 442, 2 * 889",
        "2 * 347, 2 * 939, 2 * 442, 2 * 939",
        "Handle : 1 * Lever handle",
        "P-2-SF  :  Qty - 1  :  2400 * 2100 - No Cill",
        "Panel 1",
        "Fixed : ",
    };
    for (const std::string& row : rows)
        EXPECT_NE(text.find(row), std::string::npos) << row;
    // The lost door leaves its design's door row out.
    EXPECT_EQ(text.find("D1 (SD OIRH)"), text.rfind("D1 (SD OIRH)"));
    // Four items, four pages at least, the patio on a page of its own.
    const reports::PageTable& pages = view->pageTable();
    ASSERT_GE(pages.pageCount(), 4);
    const int patioAt = view->document()->find("P-2-SF").position();
    EXPECT_EQ(pages.pageStart(pages.pageOf(patioAt)), pages.entries()[std::size_t(pages.pageCount() - 1)]);

    bool ok = false;
    const std::string file = pdf(*view, "rows.pdf");
    const std::string printed = run("pdftotext", {"-layout", QString::fromStdString(file), "-"}, &ok);
    if (!ok)
        GTEST_SKIP() << "pdftotext is not available";
    // Long rows wrap in their cells: the printed text is compared without
    // its blanks and line breaks.
    const auto solid = [](std::string t) {
        // Form feeds are kept. pdftotext puts one at a page's end, so a row torn apart by a page
        // break would not match.
        std::erase_if(t, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
        return t;
    };
    const std::string page = solid(printed);
    for (const std::string& row : rows)
        EXPECT_NE(page.find(solid(row)), std::string::npos) << row;
}

// This command is run by its number through triggerCommand and not through an action, so the
// dialog script is queued here instead of by open().
TEST_F(ProductionViewsTest, UnnamedCommandOpensTheWorkOrderWhichServesPdfSave) {
    EXPECT_FALSE(frame->action(ID_PDFSAVE)->isEnabled());
    driver.expect("CReportParameterDlg",
                  [](ui::CDialog& d) { static_cast<CReportParameterDlg&>(d).m_pOkButton->click(); });
    frame->triggerCommand(ID_REPORTS_WORKORDER_NOMENU);
    auto* view = dynamic_cast<reports::CWorkOrderCView*>(reports::activeReportView(*frame));
    ASSERT_NE(view, nullptr);
    // Served while the work order is in front; it leaves the text as it was.
    ASSERT_TRUE(frame->action(ID_PDFSAVE)->isEnabled());
    const QString before = view->document()->toPlainText();
    frame->action(ID_PDFSAVE)->trigger();
    EXPECT_EQ(view->document()->toPlainText(), before);
    // Opening the cutting order puts another view in front. That alone must switch the PDF command
    // off again, although the work order was not closed by the test.
    ASSERT_NE(dynamic_cast<reports::CCuttingOrderView*>(open(ID_REPORTS_CUTTINGDETAILS)), nullptr);
    EXPECT_FALSE(frame->action(ID_PDFSAVE)->isEnabled());
}

TEST_F(ProductionViewsTest, WorkOrderRebuiltWithoutAnOrderAsksForOneAndCloses) {
    auto* view = dynamic_cast<reports::CWorkOrderCView*>(open(ID_REPORTS_WORKORDERCONCISE));
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->fatal());
    // Without a current order number the rebuild has nothing to report on. The message is queued
    // first because RefreshReport raises it before it returns.
    frame->docs().m_pOrderDoc->m_strCurrentOrderNo.clear();
    prompter.expectMessage("Load the Order First.!!!");
    view->RefreshReport();
    // The view is read straight after the refresh, without running an event loop in between, so a
    // delayed closing can't have removed it yet.
    EXPECT_TRUE(view->fatal());
    EXPECT_TRUE(view->orderNumber().empty());
}
