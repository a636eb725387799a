/*
 * Drives the folding-door Excel export through a real main frame and checks the report text and
 * the written workbook. The fixture builds a fresh data folder, stores systems, templates and an
 * order in the frame's documents, and scripts the prompts beforehand, because triggering the
 * command runs the export at once. Each frame test then opens the report, reads its rows or plain
 * text, and loads the saved file back as JSON. Workbook checks are passed over when the file
 * cannot be read back. A last test calls the static file-name function without a frame.
 */
#include <filesystem>
#include <functional>

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include "../kernel/KernelFixtures.h"
#include "app/CommandIds.h"
#include "app/shell/CMainFrame.h"
#include "kernel/Kernel.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/COrderDoc.h"
#include "records/CSystemDoc.h"
#include "reports/glass/CFDExcelView.h"
#include "reports/glass/RegisterGlassCommands.h"
#include "reports/view/ReportCommands.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"
#include "support/WorkbookFixtures.h"

namespace {

// A value that is missing or not a string gives an empty string here, so a comparison with
// expected text fails instead of throwing.
std::string str(const QJsonValue& v) {
    return v.toString().toStdString();
}

// QJsonDocument takes an array or an object at its top, so the value is wrapped in a one-element
// array. The number 2400 shows as [2400] and the text "2400" as ["2400"], which keeps the two
// apart in a comparison.
std::string show(const QJsonValue& v) {
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}

// Every table row of the text, its cells joined by '|'.
void collectRows(QTextFrame* frame, std::vector<std::string>& rows) {
    // Walks the frames depth first. A table is itself a frame, so its own rows are added first and
    // the recursion then adds the rows of tables nested in its cells.
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            for (int r = 0; r < table->rows(); ++r) {
                std::string row;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    QTextCursor cursor(cell.firstCursorPosition());
                    // Moving the position with KeepAnchor selects from the first to the last
                    // position of the cell, so selectedText() gives the whole cell even when it
                    // holds several blocks.
                    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    row += (c ? "|" : "") + platform::toAnsi(cursor.selectedText());
                }
                rows.push_back(row);
            }
        }
        collectRows(child, rows);
    }
}

// The real frame on a fresh data folder with folding-door systems "FDS" and
// "FDT" (outer top 40, bottom 30, height 50; overlaps 5 and 4; rails 70,
// 90, mid 60; glass insert 10), and order 5 for "Ann Fitter" of two doors:
//  1 "312" of FDS, 2400 x 2100, quantity 2, no cill, no mid rail, square cut;
//  2 "202" of FDT, 1800 x 2000, cill 20 (width + 100), mid rail 900 from the
//    bottom, mitred.
// FDS's template has the sheets "413MS" and "312", FDT's "202" in another font.
class FDExcelViewTest : public ::testing::Test {
protected:
    // Builds the state in a fixed order: the prompts of a first start are scripted before the
    // frame exists, the frame creates its documents, and the systems, templates and order go in
    // after that. The template paths come from the frame's documents, so writeTemplate() cannot
    // run earlier.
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
        // Both systems come from the same fixture and differ in name alone. The key is the map's
        // size plus one, so with an empty map FDS gets "1", the key system() looks up, and FDT
        // gets "2".
        for (const char* name : {"FDS", "FDT"}) {
            auto s = kerneltest::foldingDoorSystem();
            s->m_strSystemName = name;
            docs.m_pSystemDoc->m_oFDSystemMap.SetAt(
                std::to_string(docs.m_pSystemDoc->m_oFDSystemMap.size() + 1), std::move(s));
        }
        writeTemplate("FDS.xlsm", {"413MS", "312"}, "Arial");
        writeTemplate("FDT.xlsm", {"202"}, "Verdana");

        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Ann Fitter";
        auto first = std::make_unique<CFoldingDoorOrderObject>();
        first->m_strSystem = "FDS";
        first->m_strStyleCode = "312";
        first->m_nWidth = 2400;
        first->m_nHeight = 2100;
        first->m_nQuantity = 2;
        first->m_strOuterCutting = "Square";
        first->m_strDoorGlass = "GL4 - 4mm float";
        // Leading blanks, a CRLF, a trailing blank and a closing line feed are mixed on purpose:
        // the report must show two trimmed rows, "Left side" and "second line", and no third empty
        // one.
        first->m_strNotes = "  Left side\r\nsecond line \n";
        order->m_oFoldingDoorMap.SetAt("1", std::move(first));
        auto second = std::make_unique<CFoldingDoorOrderObject>();
        second->m_strSystem = "FDT";
        second->m_strStyleCode = "202";
        second->m_nWidth = 1800;
        second->m_nHeight = 2000;
        // The cill comes off the height: 2000 - 20 leaves 1980 for the frame, the figure from
        // which this door's other heights follow.
        second->m_nCillThk = 20;
        second->m_strCillMaterial = "CILL - Cill 20 - 20";
        second->m_dCillWidthAdd = 100;
        second->m_strMidRail = "Yes";
        second->m_dMidRailFromBottom = 900;
        second->m_strOuterCutting = "Mitre";
        second->m_strColour = "Black";
        second->m_strDoorGlass = "GL6 - 6mm toughened";
        order->m_oFoldingDoorMap.SetAt("2", std::move(second));
        docs.m_pOrderDoc->m_oOrderMap.SetAt("5", std::move(order));
        docs.m_pOrderDoc->m_strCurrentOrderNo = "5";
    }
    // setNoSave() needs the documents, so it comes before the frame is released. The frame goes
    // before the prompter is checked, so prompts raised while it is destroyed still count.
    void TearDown() override {
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    std::string reportsFolder() const { return frame->docs().m_strReportsPath; }
    // Built from the document's current Excel path at each call, so a test that changes
    // m_strExcelPath also changes the path expected here.
    std::string workbookPath() const {
        return platform::files::withTrailingSeparator(frame->docs().m_strExcelPath) + "Ord_5_Ann Fitter.xlsx";
    }
    // Writes into the frame's reports folder and replaces a template of the same name, which the
    // tests below use to change what SetUp laid down.
    void writeTemplate(const std::string& name, const std::vector<std::string>& sheets,
                       const std::string& font) {
        ASSERT_TRUE(testsupport::writeBytes(platform::files::withTrailingSeparator(reportsFolder()) + name,
                                            testsupport::templateWorkbook(sheets, font)));
    }
    // Returns the live record in the order, so a change made through it is seen by the next
    // export. The key must exist, since the lookup result is dereferenced unchecked.
    CFoldingDoorOrderObject& door(const char* key) {
        return *frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oFoldingDoorMap.Lookup(key);
    }
    const CFoldingDoorSystemObject& system() {
        return *frame->docs().m_pSystemDoc->m_oFDSystemMap.Lookup("1");
    }
    // The system name goes in exactly as the order holds it, path parts included: "../FDS" must
    // appear unaltered in the message.
    std::string notPresent(const std::string& system) const {
        return "System File " + platform::files::withTrailingSeparator(reportsFolder()) + system +
               ".xlsm not present.!!!\n\nCannot Generate Excel report.!!!";
    }
    // The result is null when the active report is of another type, so the tests assert on it
    // before use. Prompts must be scripted before this call.
    reports::CFDExcelView* open() {
        frame->action(ID_REPORTS_FDEXCEL)->trigger();
        return dynamic_cast<reports::CFDExcelView*>(reports::activeReportView(*frame));
    }
    std::string text(const reports::CFDExcelView& view) const {
        return platform::toAnsi(view.document()->toPlainText());
    }
    // The rows of the text, one line each.
    std::string rows(const reports::CFDExcelView& view) const {
        std::vector<std::string> all;
        collectRows(view.document()->rootFrame(), all);
        std::string joined;
        for (const std::string& r : all)
            joined += r + "\n";
        return joined;
    }
    // Tells two failures apart. No value from the reader gives an empty object, on which the
    // callers leave out their workbook checks; a value that is itself empty fails the test with
    // the reader's message.
    QJsonObject readWorkbook() {
        std::string failure;
        const auto read = testsupport::readWithOpenpyxl(workbookPath(), &failure);
        if (read) {
            EXPECT_FALSE(read->isEmpty()) << failure;
        }
        return read.value_or(QJsonObject());
    }

    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    // Declared after the prompter it refers to, so it is destroyed before it.
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(FDExcelViewTest, TwoDoorsOfTwoSystemsGiveOneWorkbookWithTheirSheetsFilled) {
    prompter.expectOpenWith(workbookPath());
    reports::CFDExcelView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->savedWorkbook(), workbookPath());

    // The text: one work-order block per door.
    const std::string built = rows(*view);
    // Rows end in a line feed, so an entry with "\n" fixes the end of its row, while "3 * " leaves
    // the glass size open. Counts are for one door: quantity 2 still gives three panes. Square
    // cutting takes top and bottom off the sides, 2100 - 40 - 30 = 2030; the mitred door keeps
    // 2000 - 20 = 1980. Its mid rail lies 1980 - 900 = 1080 from the frame's top, and 1080 - 40 +
    // 5 = 1045 from the stile's.
    for (const char* line :
         {"Order Note|Left side\n-|\tsecond line\n",
          "Folding Door|FD-312  :  Qty - 2  :  2400 * 2100 - No Cill\n", "System|FDS\n",
          "Outer Cut Style|Square\n", "Outer Top / Bottom|2 * 2400\n", "Outer Left / Right|2 * 2030\n",
          "Panel Glass|3 * ", "Folding Door|FD-202  :  Qty - 1  :  1800 * 2000 - Including Cill\n",
          "Outer Left / Right|2 * 1980\n", "Cill|1 * 1900  :  CILL\n",
          "Mid Rail|from Top of Frame = 1080 :  from Top of Stile = 1045\n", "Top Panel Glass|2 * ",
          "Bottom Panel Glass|2 * "})
        EXPECT_NE(built.find(line), std::string::npos) << line << "\nin\n" << built;
    // The first and last hit are equal when the text occurs once, but also when it is absent. The
    // loop above has already proved that it is there.
    EXPECT_EQ(built.find("Mid Rail"), built.rfind("Mid Rail")) << "only the mid-rail door has the line";
    EXPECT_EQ(built.find("\nCill|"), built.rfind("\nCill|")) << "only the door with a cill has the line";
    EXPECT_EQ(view->pageTable().entries().size(), 3u) << "each door starts a page";

    const QJsonObject book = readWorkbook();
    if (book.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // The second door's copy first, the new workbook's own sheet last.
    EXPECT_EQ(book["sheets"].toArray(), (QJsonArray{"202", "312", "Sheet1"}));
    // The templates are .xlsm files and the result is an .xlsx, so the flag must be off although
    // sheets were copied from them.
    EXPECT_FALSE(book["vba"].toBool());
    EXPECT_TRUE(book["cells"]["Sheet1"].toObject().isEmpty());

    kernel::Kernel& k = frame->kernel();
    const CFoldingDoorSystemObject& s = system();
    // The expected width comes from the kernel, so this checks that the view hands the result on
    // to the cell. The heights are fixed numbers worked out from the fixture's measures.
    const double gw1 = k.GetFDGlassWidth("312", 2400, s);
    const QJsonObject first = book["cells"]["312"].toObject();
    struct Cell {
        std::string ref;
        QJsonValue value;
    };
    // C32 follows from the panel height 2039: less the rails 70 and 90, plus the glass insert 10
    // at both ends, gives 1899. D32 is the pane count of one door, not multiplied by the quantity
    // 2.
    std::vector<Cell> firstCells = {{"B1", "Ann Fitter"},
                                    {"A2", "System:"},
                                    {"B2", "FDS"},
                                    {"C2", "White"},
                                    {"H2", 2400},
                                    {"I2", 2100},
                                    {"J2", 0},
                                    {"D20", "Square"},
                                    {"B20", 2400},
                                    {"C20", 2030},
                                    {"A30", "Glass"},
                                    {"B30", "GL4 - 4mm float"},
                                    {"B32", gw1},
                                    {"C32", 1899},
                                    {"D32", 3},
                                    // What the template held stays.
                                    {"A5", "Sheet 312"},
                                    {"A20", "Outer"},
                                    {"E20", "=B20*2"}};
    // Panels 1 to 3 fill rows 22 to 24. GetFDPanelWidth returns the width and fills left and
    // right, which column D joins with " - ". The panel height is the square-cut side plus both
    // overlaps: 2030 + 5 + 4 = 2039.
    for (int panel = 1; panel <= 3; ++panel) {
        std::string left;
        std::string right;
        const double pw = k.GetFDPanelWidth("312", panel, gw1, s, left, right);
        const std::string row = std::to_string(21 + panel);
        firstCells.push_back({"B" + row, pw});
        firstCells.push_back({"C" + row, 2039});
        firstCells.push_back({"D" + row, QString::fromStdString(left + " - " + right)});
    }
    for (const Cell& c : firstCells)
        EXPECT_EQ(show(first[QString::fromStdString(c.ref)]), show(c.value)) << "312 " << c.ref;
    EXPECT_FALSE(first.contains("A33")) << "no mid rail, no second glass row";
    // The two templates use different fonts, so a copied sheet that took its styles from the other
    // template would show here or in the matching check on "202".
    EXPECT_EQ(str(book["fonts"]["312"]["A5"]), "Arial|1|0");

    // The FDS record serves for the FDT door as well, because both systems have the same measures.
    const double gw2 = k.GetFDGlassWidth("202", 1800, s);
    const QJsonObject second = book["cells"]["202"].toObject();
    // The mid rail splits the glass in two. Top: 1045 - 70 - 30 (half the mid rail) + 20 = 965.
    // The panel is 1980 - 70 + 9 = 1919 high, so the part below is 1919 - 1045 = 874, and 874 - 30
    // - 90 + 20 = 774.
    for (const Cell& c : std::vector<Cell>{{"B2", "FDT"},
                                           {"C2", "Black"},
                                           {"J2", 20},
                                           {"D20", "Mitre"},
                                           {"C20", 1980},
                                           {"A32", "GL6 - 6mm toughened"},
                                           {"B32", gw2},
                                           {"C32", 965},
                                           {"D32", 2},
                                           {"A33", "GL6 - 6mm toughened"},
                                           {"B33", gw2},
                                           {"C33", 774},
                                           {"D33", 2},
                                           {"A5", "Sheet 202"}})
        EXPECT_EQ(show(second[QString::fromStdString(c.ref)]), show(c.value)) << "202 " << c.ref;
    EXPECT_FALSE(second.contains("A30")) << "the mid-rail door writes no single glass row";
    EXPECT_EQ(str(book["fonts"]["202"]["A5"]), "Verdana|1|0");
}

TEST_F(FDExcelViewTest, ADoorWithoutItsSheetIsNamedAndLeavesTheOtherDoorsSheetAlone) {
    // Replaces the FDT template by one that can be opened but lacks the sheet named after the
    // door's style code 202.
    writeTemplate("FDT.xlsm", {"404"}, "Verdana");
    prompter.expectMessage("Sheet 202 not present in System File " +
                           platform::files::withTrailingSeparator(reportsFolder()) +
                           "FDT.xlsm.!!!\n\nFolding Door 2 (FD-202) not exported.!!!");
    prompter.expectOpenWith(workbookPath());
    reports::CFDExcelView* view = open();
    ASSERT_NE(view, nullptr);
    // A missing sheet costs the door its place in the workbook alone. A missing template, tested
    // below, takes its text block away too.
    EXPECT_NE(text(*view).find("FD-202  :  Qty - 1"), std::string::npos)
        << "its block still stands in the text";

    const QJsonObject book = readWorkbook();
    if (book.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(book["sheets"].toArray(), (QJsonArray{"312", "Sheet1"}));
    const QJsonObject first = book["cells"]["312"].toObject();
    EXPECT_EQ(str(first["B2"]), "FDS");
    EXPECT_EQ(first["H2"].toDouble(), 2400);
    // Row 33 is filled for a door with a mid rail. Its absence shows that the second door's values
    // did not land on the first door's sheet.
    EXPECT_FALSE(first.contains("A33"));
    EXPECT_TRUE(book["cells"]["Sheet1"].toObject().isEmpty());
}

TEST_F(FDExcelViewTest, ATemplateThatCannotBeUsedIsNotPresentAndTheExportGoesOn) {
    // A case names the system that door 1 asks for and a step that spoils or places files. The
    // system text is also what the message must quote.
    struct Case {
        const char* what;
        std::string system;
        std::function<void()> arrange;
    };
    const std::string reports = platform::files::withTrailingSeparator(reportsFolder());
    const std::vector<Case> cases = {
        {"missing", "FDS", [&] { std::filesystem::remove(reports + "FDS.xlsm"); }},
        {"damaged", "FDS",
         [&] {
             // The file exists but cannot be opened as a workbook, and it must be reported in the
             // same words as a missing one.
             testsupport::writeBytes(reports + "FDS.xlsm", {'P', 'K', 3, 4, 'x'});
         }},
        // A real template one folder up must not be reached.
        {"climbing", "../FDS",
         [&] { testsupport::writeBytes(reports + "../FDS.xlsm", testsupport::templateWorkbook({"312"})); }},
        {"separator", "sub/FDS", [&] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good template is written before each case spoils it, so what the former case removed
        // or damaged does not carry over.
        writeTemplate("FDS.xlsm", {"312"}, "Arial");
        c.arrange();
        door("1").m_strSystem = c.system;
        prompter.expectMessage(notPresent(c.system));
        // The second door can still be exported, so the workbook is saved and opened after the
        // message.
        prompter.expectOpenWith(workbookPath());
        reports::CFDExcelView* view = open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(text(*view).find("FD-312"), std::string::npos) << "the door is skipped";
        EXPECT_NE(text(*view).find("FD-202"), std::string::npos);
        const QJsonObject book = readWorkbook();
        // A plain condition is used here because GTEST_SKIP would return from the test and leave
        // the remaining cases unrun.
        if (!book.isEmpty()) {
            EXPECT_EQ(book["sheets"].toArray(), (QJsonArray{"202", "Sheet1"}));
        }
        view->parentWidget()->close();
    }
}

TEST_F(FDExcelViewTest, AnOrderWithoutFoldingDoorsAndAFailedSaveAreSaid) {
    // The folder does not exist, so the save must fail. No opening of a workbook is scripted, and
    // savedWorkbook() stays empty.
    frame->docs().m_strExcelPath = tmp.path().toStdString() + "/no such folder/";
    prompter.expectMessage("Error exporting xlsx as pdf file.!!!");
    reports::CFDExcelView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->savedWorkbook().empty());
    view->parentWidget()->close();

    // The same order is kept and only its doors go, so the message concerns an order that exists
    // but has nothing to export. The view is still created.
    frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oFoldingDoorMap.RemoveAll();
    prompter.expectMessage("Order does not have Folding Doors.!!!");
    view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(std::filesystem::exists(workbookPath()));
}

TEST(FDExcelView, WorkbookNamesHoldNothingAFileSystemRefuses) {
    EXPECT_EQ(reports::CFDExcelView::WorkbookFileName("5", "Ann Fitter"), "Ord_5_Ann Fitter.xlsx");
    // The escape in the last name ends at \x01 because 'y' is no hex digit. A letter from a to f
    // in its place would be read as part of the character code.
    for (const char* customer : {"A/B\\C:D", "../../etc/passwd", "<Bob> \"Q\" | Co*?", "..", "x\x01y"}) {
        const std::string name = reports::CFDExcelView::WorkbookFileName("5", customer);
        // rfind with position 0 can match at the start alone, so this is a test for the prefix.
        EXPECT_EQ(name.rfind("Ord_5_", 0), 0u) << name;
        EXPECT_EQ(name.substr(name.size() - 5), ".xlsx") << name;
        // The extension brings a dot of its own, so even a single dot left at the end of the
        // customer's name would make ".." here.
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
        EXPECT_EQ(name.find_first_of("/\\:<>\"|*?\x01"), std::string::npos) << name;
    }
}
