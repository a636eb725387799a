/*
 * Opens the glass reports through the commands of a real main frame and checks what they list for
 * one prepared order. The fixture stores a window system and two designs with fixed pane sizes, so
 * the expected sizes, areas and counts can be worked out by hand. A test may change the order in
 * place, then triggers a command and reads the active view's document and its lists of items,
 * labels or blocks. Three tests also print the view to a PDF and search its text when pdftotext is
 * available.
 */
#include <QAction>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include "TakeOffFixtures.h"
#include "app/CommandIds.h"
#include "app/shell/CMainFrame.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/COrderDoc.h"
#include "reports/glass/CDelvView.h"
#include "reports/glass/CGgianGlassView.h"
#include "reports/glass/CGlassDView.h"
#include "reports/glass/CGlassLabelView.h"
#include "reports/glass/CIndGlassView.h"
#include "reports/glass/RegisterGlassCommands.h"
#include "reports/view/ReportCommands.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The real frame on a fresh data folder with window system "SYS" (fixed
// glass 5 and 4 over the pane's glass on each side, vent glass 3 and 2) and
// order 5 of two designs:
//  1 "Kitchen", quantity 2: a fixed pane of glass 500 x 900 in "GL4 - 4mm
//    float" and a vent of 480 x 880 in "GL6 - 6mm toughened";
//  2 1200 x 1500 without reference: one fixed pane of glass 390 x 492.
// Both charge 0.3 m2 at least.
class GlassViewTest : public ::testing::Test {
protected:
    // The prompts of a first start are scripted before the frame is built, and the records are
    // stored after OnCreate has succeeded, directly in the frame's documents. No file is read for
    // them.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        reports::registerReportCommands(*frame, "test");
        reports::registerGlassCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
        DocumentSet& docs = frame->docs();

        auto system = std::make_unique<CSystemObject>();
        system->m_strSystemName = "SYS";
        // Despite the names, these values are added to the glass on both sides: the fixed pane
        // becomes 500 + 2 x 5 by 900 + 2 x 4 = 510 x 908, the vent 480 + 2 x 3 by 880 + 2 x 2 =
        // 486 x 884.
        system->m_dFixedGlassWidthDed = 5;
        system->m_dFixedGlassHeightDed = 4;
        system->m_dVentGlassWidthDed = 3;
        system->m_dVentGlassHeightDed = 2;
        docs.m_pSystemDoc->m_oSystemMap.SetAt("1", std::move(system));

        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Ann Fitter";
        order->m_strReference = "Shop";
        auto first = std::make_unique<CT9Object>();
        first->m_strSystem = "SYS";
        first->m_strReference = "Kitchen";
        first->m_nWidth = 1200;
        first->m_nHeight = 1000;
        first->m_nQuantity = 2;
        first->m_dMinGlassArea = 0.3;
        first->m_strDefFixedGlass = "GL4 - 4mm float";
        first->m_strDefVentGlass = "GL6 - 6mm toughened";
        // The count decides how many frozen panes the reports use. Tests below raise or lower it
        // and leave the pane records as they are.
        first->m_nPaneCount = 2;
        first->m_oFrozenPanes[0].paneNumber() = 1;
        first->m_oFrozenPanes[0].glassWidth() = 500;
        first->m_oFrozenPanes[0].glassHeight() = 900;
        // The flag makes this pane a vent: it takes the vent glass and the vent additions. Both
        // panes can carry number 1, because their labels differ in the prefix, FG1 and VG1.
        first->m_oFrozenPanes[1].ventFlag() = 1;
        first->m_oFrozenPanes[1].paneNumber() = 1;
        first->m_oFrozenPanes[1].glassWidth() = 480;
        first->m_oFrozenPanes[1].glassHeight() = 880;
        order->m_oWindowMap.SetAt("1", std::move(first));
        auto second = std::make_unique<CT9Object>();
        // Reference and quantity are left unset. The reports show this design once, and the glass
        // list gives it its size as reference.
        second->m_strSystem = "SYS";
        second->m_nWidth = 1200;
        second->m_nHeight = 1500;
        second->m_dMinGlassArea = 0.3;
        second->m_strDefFixedGlass = "GL4 - 4mm float";
        second->m_nPaneCount = 1;
        second->m_oFrozenPanes[0].paneNumber() = 1;
        second->m_oFrozenPanes[0].glassWidth() = 390;
        second->m_oFrozenPanes[0].glassHeight() = 492;
        order->m_oWindowMap.SetAt("2", std::move(second));
        docs.m_pOrderDoc->m_oOrderMap.SetAt("5", std::move(order));
        docs.m_pOrderDoc->m_strCurrentOrderNo = "5";
    }
    // The frame is released before the checks, so a prompt raised during its destruction is still
    // measured against the script. The documents are told not to save while they can still be
    // reached.
    void TearDown() override {
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // Gives null when the active report is not the glass list. A script for expected messages has
    // to be in place before, since the trigger runs the command directly.
    reports::CGlassDView* openGlass() {
        frame->action(ID_REPORTS_GLASS)->trigger();
        return dynamic_cast<reports::CGlassDView*>(reports::activeReportView(*frame));
    }

    // Prints the view to a file and lets pdftotext write the text to standard output. A failed
    // print fails the test, while a tool that is missing, takes over ten seconds or returns an
    // error gives an empty string, on which the callers leave out the printed checks.
    std::string pdfText(reports::CReportView& view) {
        const std::string pdf = tmp.path().toStdString() + "/report.pdf";
        EXPECT_TRUE(view.printToPdf(pdf));
        QProcess toText;
        toText.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        if (!toText.waitForFinished(10000) || toText.exitCode() != 0)
            return {};
        return toText.readAllStandardOutput().toStdString();
    }

    // Declared first and so destroyed last: the data folder outlives the frame that works in it.
    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

// Texts in the order given, each after the one before.
void expectInOrder(const std::string& text, std::initializer_list<const char*> parts) {
    // A missing part ends this helper but not the calling test, since ASSERT returns from the
    // function it stands in.
    std::size_t at = 0;
    for (const char* part : parts) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        // Going on one character after the hit keeps a repeated part from matching the same place
        // twice: "0.86" listed two times must occur two times.
        at = found + 1;
    }
}

} // namespace

TEST_F(GlassViewTest, ListsThePanesByGlassWithTheirSquareMetres) {
    reports::CGlassDView* view = openGlass();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->fatal());
    // 4mm float: 510 x 908 = 0.46308 m2, twice; 400 x 500 = 0.2, charged
    // 0.3. Area 1.12616, charged 1.22616. 6mm toughened: 486 x 884 =
    // 0.429624, twice: 0.859248. Pieces 2 + 1 + 2; the order's larger area
    // is the charged 2.085408.
    const std::string text = view->document()->toPlainText().toStdString();
    // Material headings come with their own rows and totals. The pane of 0.2 m2 shows its charged
    // 0.30 in the row, while the total gives both sums, 1.13 real and 1.23 charged. The heading
    // rounds the charged 2.085408 to 2.09.
    expectInOrder(text, {"Shop : Glass 5 pcs, 2.09 sqmt",
                         "Material: 4mm float",
                         "1",
                         "Kitchen",
                         "FG1",
                         "510 X 908",
                         "0.46",
                         "2",
                         "1200 * 1500",
                         "FG1",
                         "400 X 500",
                         "0.30",
                         "1",
                         "Total SqM",
                         "1.13",
                         "1.23",
                         "Material: 6mm toughened",
                         "Kitchen",
                         "VG1",
                         "486 X 884",
                         "0.43",
                         "2",
                         "Total SqM",
                         "0.86",
                         "0.86",
                         "Total number of Glass pieces : 5"});
    // GlassEnd is a marker for the place where rows are inserted and must not be left in the
    // finished text.
    EXPECT_EQ(text.find("GlassEnd"), std::string::npos);
    // The size became the design's reference in the order itself.
    EXPECT_EQ(frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("2")->m_strReference,
              "1200 * 1500");

    const std::string printed = pdfText(*view);
    // The skip comes last, so the checks on the document have run by then even where the tool is
    // missing.
    if (printed.empty())
        GTEST_SKIP() << "pdftotext is not available";
    for (const char* expected : {"Shop : Glass 5 pcs, 2.09 sqmt", "Material: 6mm toughened", "1200 * 1500",
                                 "Total number of Glass pieces : 5", "Customer : Ann Fitter"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected;
}

TEST_F(GlassViewTest, DesignWithoutItsSystemClosesTheReport) {
    // The name matches no stored system. The command still yields a view, and fatal() tells that
    // the report was given up.
    frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("2")->m_strSystem = "GONE";
    prompter.expectMessage("System Not Found..!!! Ignore the Report..!!!");
    reports::CGlassDView* view = openGlass();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->fatal());
}

TEST_F(GlassViewTest, DeliveryNoteListsEachItemWithItsLinesAndQuantity) {
    auto fd = std::make_unique<CFoldingDoorOrderObject>();
    // SetUp stores no folding-door system, so this name leads nowhere. The delivery note needs no
    // sizes from the system and prints the name as the order holds it.
    fd->m_strSystem = "FD";
    fd->m_strStyleCode = "321";
    fd->m_nWidth = 2400;
    fd->m_nHeight = 2100;
    fd->m_nQuantity = 3;
    fd->m_strDoorGlass = "GL4 - 4mm float";
    fd->m_strCillMaterial = "C1 - Cill";
    frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oFoldingDoorMap.SetAt("1", std::move(fd));
    frame->action(ID_REPORTS_DELIVERY)->trigger();
    auto* view = dynamic_cast<reports::CDelvView*>(reports::activeReportView(*frame));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->fatal());

    // Window designs first, then the products.
    const auto& items = view->items();
    ASSERT_EQ(items.size(), 3u);
    using Lines = std::vector<std::string>;
    // The reference line joins the item's number and its reference, and the glass lines drop the
    // code before " - ". With no cill and no door glass to name, those labels stay with nothing
    // after them.
    EXPECT_EQ(reports::CDelvView::pictureLines(items[0]),
              (Lines{"1200W * 1000H  -  Qty : 2", "System : SYS", "Ref : 1 - Kitchen",
                     "Cill : ", "FGlass : 4mm float", "VGlass : 6mm toughened", "DGlass : "}));
    // No vent: its vent glass is not named.
    EXPECT_EQ(reports::CDelvView::pictureLines(items[1])[5], "VGlass : ");
    // A folding door gives six lines: its style code stands as the reference, and cill and glass
    // keep their full text, code included.
    EXPECT_EQ(reports::CDelvView::pictureLines(items[2]),
              (Lines{"2400W * 2100H  -  Qty : 3", "System : FD", "Ref : 321", "Cill : C1 - Cill",
                     "Glass Panel's : ", "GL4 - 4mm float"}));

    const std::string text = view->document()->toPlainText().toStdString();
    EXPECT_EQ(text.find("WindowEnd"), std::string::npos);
    // The numbers 2, 1 and 3 are the quantities of the two designs and the door, in the order in
    // which the items are listed.
    expectInOrder(text, {"Ann Fitter", "Shop", "Item", "Quantity", "2", "1", "3", "Received in good order"});

    const std::string printed = pdfText(*view);
    if (printed.empty())
        GTEST_SKIP() << "pdftotext is not available";
    for (const char* expected : {"DELIVERY", "Ann Fitter", "Received in good order", "Customer : Ann Fitter"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << printed;
}

namespace {

// The pictures in each row of the document's last table.
std::vector<int> picturesByRow(QTextDocument& doc) {
    // Keeps the last table found directly under the root frame. Nested tables are not considered,
    // and a document without a table gives an empty list.
    QTextTable* last = nullptr;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            last = t;
    std::vector<int> rows;
    if (!last)
        return rows;
    // A picture sits in the text as a fragment with an image format. Counting those per row gives
    // the number of labels, as a label has one picture.
    for (int r = 0; r < last->rows(); ++r) {
        int n = 0;
        for (int c = 0; c < last->columns(); ++c) {
            const QTextTableCell cell = last->cellAt(r, c);
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
                for (QTextBlock::iterator b = it.currentBlock().begin(); !b.atEnd(); ++b)
                    if (b.fragment().charFormat().isImageFormat())
                        ++n;
        }
        rows.push_back(n);
    }
    return rows;
}

} // namespace

// One label per pane, two to a row. After an odd count the last label
// stands alone (and the emptied marker row stays below it); after an even
// count the row no label fills goes, with everything after it.
TEST_F(GlassViewTest, GlassLabelsTwoToARow) {
    COrderObject& order = *frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5");
    CT9Object& second = *order.m_oWindowMap.Lookup("2");
    // The quantity does not add labels. It appears on the label as the glass quantity, so three of
    // this design still give one label per pane.
    second.m_nQuantity = 3;
    // The expected rows follow from the sum of panes: 2 + 1 = 3 labels fill a row of two and a row
    // of one, with the emptied row after it, while 2 + 2 = 4 fill two rows and leave none behind.
    struct Case {
        std::int32_t firstPanes, secondPanes;
        std::vector<int> rows;
    } cases[] = {{1, 0, {1, 0}}, {2, 0, {2}}, {2, 1, {2, 1, 0}}, {2, 2, {2, 2}}};
    for (const Case& c : cases) {
        order.m_oWindowMap.Lookup("1")->m_nPaneCount = c.firstPanes;
        second.m_nPaneCount = c.secondPanes;
        // SetUp fills in the second design's first pane alone, so the case with two panes has to
        // provide the other one.
        if (c.secondPanes == 2) {
            second.m_oFrozenPanes[1].paneNumber() = 2;
            second.m_oFrozenPanes[1].glassWidth() = 300;
            second.m_oFrozenPanes[1].glassHeight() = 400;
        }
        frame->action(ID_REPORTS_GLASSLABEL)->trigger();
        auto* view = dynamic_cast<reports::CGlassLabelView*>(reports::activeReportView(*frame));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(picturesByRow(*view->document()), c.rows) << c.secondPanes;
        const std::string text = view->document()->toPlainText().toStdString();
        EXPECT_EQ(text.find("LABEL"), std::string::npos) << c.secondPanes;
        EXPECT_EQ(text.find("WindowEnd"), std::string::npos) << c.secondPanes;
        // The view's own list must agree with the pictures: one entry per pane over both designs.
        ASSERT_EQ(view->labels().size(), static_cast<std::size_t>(c.firstPanes + c.secondPanes));
        // The first design takes indexes 0 and 1 in this case, so the second design's pane is
        // label 2. Its first line is empty.
        if (c.secondPanes == 1) {
            // The second design's only pane: 390 + 2 x 5 by 492 + 2 x 4, its
            // glass quantity the design's 3.
            EXPECT_EQ(view->labels()[2],
                      (std::vector<std::string>{"", "Cust : Ann Fitter", "Ord No : 5 Ord Ref : Shop",
                                                "1200W * 1500H - Qty : 3", "GlassRef : 2-FG1 GlassQty : 3",
                                                "Mat : 4mm float", "Size : 400 X 500"}));
        }
    }
}

TEST_F(GlassViewTest, IndividualGlassGivesEachItemItsBlock) {
    frame->action(ID_REPORTS_INDGLASS)->trigger();
    auto* view = dynamic_cast<reports::CIndGlassView*>(reports::activeReportView(*frame));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->fatal());
    const auto& blocks = view->blocks();
    ASSERT_EQ(blocks.size(), 2u);
    using Lines = std::vector<std::string>;
    // Seven lines describe the window design, and they set the smallest height of a block. This
    // design has only two panes, so it stays at seven lines, 91 pixels.
    EXPECT_EQ(blocks[0].lines,
              (Lines{"1200W * 1000H  -  Qty : 2", "Sys : SYS", "Ref : Kitchen - Colour : White",
                     "Cill : ", "FGlass : 4mm float", "VGlass : 6mm toughened", "DGlass : "}));
    // A pane line has four parts separated by tabs: item number with label, quantity, glass
    // without its code, and the size with the additions applied.
    EXPECT_EQ(blocks[0].panes,
              (Lines{"1-FG1\t2\t4mm float\t510 X 908", "1-VG1\t2\t6mm toughened\t486 X 884"}));
    // At least seven lines of 13 pixels.
    EXPECT_EQ(blocks[0].height, 7 * 13);
    EXPECT_EQ(blocks[1].panes, (Lines{"2-FG1\t1\t4mm float\t400 X 500"}));
    const std::string text = view->document()->toPlainText().toStdString();
    EXPECT_NE(text.find("Shop : Glass 5 pcs, 2.09 sqmt"), std::string::npos);
    for (const char* marker : {"WindowEnd", "ExtMatEnd", "CREF"})
        EXPECT_EQ(text.find(marker), std::string::npos) << marker;
    const std::string printed = pdfText(*view);
    // No skip here, as it would end the test before the refresh below is checked.
    if (!printed.empty()) {
        EXPECT_NE(printed.find("Shop : Glass 5 pcs, 2.09 sqmt"), std::string::npos) << printed;
    }

    // Twelve panes: a block of twelve lines.
    frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("2")->m_nPaneCount = 12;
    // Rebuilds the open view from the changed order without triggering the command again. The
    // blocks are fetched anew afterwards, because the reference taken above belongs to the earlier
    // result.
    view->RefreshReport();
    ASSERT_EQ(view->blocks().size(), 2u);
    // SetUp gave a size to the first pane alone, yet the pane count makes twelve lines. Beyond
    // seven, the panes set the height: 12 x 13 = 156 pixels.
    EXPECT_EQ(view->blocks()[1].panes.size(), 12u);
    EXPECT_EQ(view->blocks()[1].height, 12 * 13);
}

TEST_F(GlassViewTest, GeorgianGlassGivesEachPaneItsBarPositions) {
    CT9Object& first = *frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("1");
    // Three vertical bars are declared but only two offsets are set below. The list must leave out
    // the unset third one, so the result is "300 ,600" with no trailing separator.
    first.m_nGeorgianVBars = 3;
    first.m_nGeorgianHBars = 1;
    // Pane 0: vertical bars at 300 and 600, then none; one horizontal at 450.
    first.m_oPaneGeorgianV.offset(0, 0) = 300;
    // The first index is the pane and the second the bar, both counted from 0.
    first.m_oPaneGeorgianV.offset(0, 1) = 600;
    first.m_oPaneGeorgianH.offset(0, 0) = 450;
    EXPECT_EQ(reports::CGgianGlassView::BarPositions(first, 0, true), "300 ,600");
    EXPECT_EQ(reports::CGgianGlassView::BarPositions(first, 0, false), "450");
    // The bar counts belong to the whole design, but pane 1 has no offsets set, so its list is
    // empty.
    EXPECT_EQ(reports::CGgianGlassView::BarPositions(first, 1, true), "");

    frame->action(ID_REPORTS_GGIANGLASS)->trigger();
    auto* view = dynamic_cast<reports::CGgianGlassView*>(reports::activeReportView(*frame));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->fatal());
    const std::string text = view->document()->toPlainText().toStdString();
    // A block per design, its rows in its own block.
    expectInOrder(text, {"Material: 4mm float", "1-FG1", "2", "510 X 908", "300 ,600", "450",
                         "Material: 6mm toughened", "1-VG1", "486 X 884", "Material: 4mm float", "2-FG1",
                         "400 X 500"});
    // The names of the template's markers must be gone once the rows are in place.
    for (const char* marker : {"GlassEnd", "WOPIC"})
        EXPECT_EQ(text.find(marker), std::string::npos) << marker;
}
