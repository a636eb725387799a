/*
 * Runs a report view inside the real main frame and checks what it builds, shows, enables and
 * prints. The fixture starts the frame on a temporary folder; a test then usually stores order 42,
 * opens a small view with its own template and rows, and looks at the document, the command states
 * or the PDF. Prompts and dialogs are answered from scripts, so an expectation has to be queued
 * before the call that raises it, and one left unused fails the test in TearDown. A report that
 * cannot be built closes on a timer and is deleted later, so those tests pump the event loop and
 * watch the view through a QPointer.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/CommandIds.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CSplashWnd.h"
#include "orders/CAddNotesDlg.h"
#include "platform/text/Text.h"
#include "records/CCompanyDoc.h"
#include "records/COrderObject.h"
#include "reports/common/CReportParameterDlg.h"
#include "reports/view/CReportView.h"
#include "reports/view/ReportCommands.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

using reports::CReportView;
using reports::ReportSettings;

namespace {

// CNAME and MaterialEnd are the markers that fillReport replaces. The marker row has six cells,
// one for each of the six texts given to AddLineAndReplace.
constexpr const char* kTemplate =
    "<p>Customer: CNAME</p>"
    "<table><tr><td>Code</td><td>Desc</td><td>Qty</td><td>Unit</td><td>Price</td><td>Amount</td></tr>"
    "<tr><td>MaterialEnd</td><td></td><td></td><td></td><td></td><td></td></tr></table>";

// A report of the engine alone: the customer's name and as many rows as
// asked for.
class TestReportView : public CReportView {
public:
    TestReportView(FrameServices& frame, ReportSettings settings, int rows)
        : CReportView(frame, std::move(settings)), m_rows(rows) {}

    // Tells a rebuild from a mere redraw: 0 when there was no order, 1 after opening, 2 after
    // Insert Note.
    int fills = 0;
    // Set these before CReportView::open, which already builds the report; they are handed to
    // addProblem again at each fill.
    std::vector<std::string> problems;

protected:
    void loadReportTemplate() override {
        QTextDocument source;
        source.setHtml(kTemplate);
        report().setTemplate(source);
    }
    // Row codes are padded to three digits so that a search for one cannot hit another: unpadded,
    // R1 would also be found in R10. This holds up to 1000 rows.
    void fillReport(COrderObject& order) override {
        ++fills;
        report().ReplaceString("CNAME", order.m_strCustomer);
        for (int i = 0; i < m_rows; ++i)
            report().AddLineAndReplace("MaterialEnd", platform::Format("R%03d", i), "Frame profile", "1.00",
                                       "Bar", "10.00", "10.00");
        // Comes after the loop because each new row is placed by this same marker.
        report().removeMarker("MaterialEnd");
        for (const std::string& p : problems)
            addProblem(p);
    }

private:
    int m_rows;
};

// The quotation mode brings up the parameter dialog, so a test that opens a view with these
// settings and an order must call expectParameters first. The page height also decides how many
// rows make a page, and so the page count of the 110-row test.
ReportSettings quotationSettings() {
    ReportSettings s;
    s.parameterMode = reports::ReportMode::Quotation;
    s.pageHeightInches = 9.2;
    s.header = reports::HeaderSource::PictureAcross;
    s.checkOrderWhenPrinting = true;
    return s;
}

// Runs the event loop until the view's window has gone (at most 3 s), and
// says how long that took.
qint64 waitForClose(QPointer<TestReportView>& view) {
    QElapsedTimer clock;
    clock.start();
    while (view && clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents leaves deferred deletions alone when no outer event loop is running, so
        // they are sent by hand; without this the QPointer would not become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The -1 for a timeout also fails the callers' check for at least 400 ms.
    return view ? -1 : clock.elapsed();
}

std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A program that cannot start or needs more than 30 s gives an empty string, so the caller's
    // search of the output fails instead of the test hanging.
    if (!p.waitForFinished(30000))
        return {};
    return p.readAllStandardOutput().toStdString();
}

bool havePoppler() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdfimages").isEmpty();
}

class ReportViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        // Queued before the frame exists, since a first start on an empty data folder raises its
        // questions while the frame comes up.
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        // The date given here is the version text that the footers print, as in
        // "BrelmVer:03-Feb-2024".
        reports::registerReportCommands(*frame, "03-Feb-2024");
        ASSERT_TRUE(frame->OnCreate());
        CSplashWnd::ShowSplashScreen(frame.get());
    }
    void TearDown() override {
        // TearDown runs even after a failed assertion in SetUp, and the frame is still null if the
        // temporary folder was the one that failed.
        if (frame)
            frame->docs().setNoSave();
        // The frame goes before the two checks, so that a prompt or dialog expected during
        // shutdown still counts as used.
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    COrderObject& addCurrentOrder() {
        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "CREF Ltd";
        order->m_strReference = "Back door";
        order->m_strDate = "05-Mar-2024";
        order->m_strReportNote = "Fit on Monday";
        // Taken before the move empties the pointer. The reference is good only while entry 42
        // stays in the map.
        COrderObject& stored = *order;
        frame->docs().m_pOrderDoc->m_oOrderMap.SetAt("42", std::move(order));
        // The number and the map entry are separate conditions: an empty number gives "Load the
        // Order First.!!!", a number without its entry gives "Order not found.!!!".
        frame->docs().m_pOrderDoc->m_strCurrentOrderNo = "42";
        return stored;
    }
    // Answers one parameter dialog. By default it presses Cancel, after which the report is still
    // built; OK is for the test that looks at m_nParamsNotSet. The flag is captured by value
    // because the script runs later, when the dialog opens.
    void expectParameters(bool ok = false) {
        driver.expect("CReportParameterDlg", [ok](ui::CDialog& d) {
            auto& dlg = static_cast<CReportParameterDlg&>(d);
            EXPECT_EQ(dlg.m_nQuotationMode, 1);
            (ok ? dlg.m_pOkButton : dlg.m_pCancelButton)->click();
        });
    }
    // The build, with its dialogs and prompts, happens inside open. The caller does not own the
    // view returned and must not delete it; a view that may close by itself belongs in a QPointer.
    TestReportView* openReport(int rows, ReportSettings settings = quotationSettings()) {
        auto* view = new TestReportView(*frame, std::move(settings), rows);
        CReportView::open(*frame, view);
        return view;
    }
    bool enabled(int id) const { return frame->action(id)->isEnabled(); }
    std::string text(const CReportView& view) const {
        return platform::toAnsi(view.document()->toPlainText());
    }

    // Members are destroyed in reverse order, so the folder outlives whatever works in it, and the
    // prompter outlives the object that installs it.
    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(ReportViewTest, WithoutAnOrderTheReportSaysSoAndItsWindowClosesHalfASecondLater) {
    prompter.expectMessage("Load the Order First.!!!");
    QPointer<TestReportView> view = openReport(3);
    EXPECT_EQ(view->fills, 0);
    EXPECT_TRUE(frame->topToolBar()->isHidden());
    EXPECT_FALSE(enabled(ID_FILE_PRINT));
    EXPECT_FALSE(enabled(ID_INSERTNOTE));
    // The window closes on a timer, not inside open, which is why the view could still be examined
    // above.
    ASSERT_TRUE(view->timers().isPending(CReportView::kCloseTimer));
    const qint64 took = waitForClose(view);
    // The 400 leaves some slack below the half second for timer accuracy.
    EXPECT_GE(took, 400);
    EXPECT_FALSE(view);
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(frame->topToolBar()->isVisible()) << "the bars come back with the view";
    EXPECT_TRUE(CSplashWnd::current()->isVisible());
}

TEST_F(ReportViewTest, AReportAsksItsParametersBuildsAndServesItsCommandsWhileOpen) {
    COrderObject& order = addCurrentOrder();
    EXPECT_TRUE(enabled(ID_FILE_PRINT_SETUP));
    EXPECT_FALSE(enabled(ID_FILE_PRINT));
    expectParameters(true);
    QPointer<TestReportView> view = openReport(2);
    EXPECT_EQ(view->fills, 1);
    EXPECT_EQ(order.m_nParamsNotSet, 0);
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_FALSE(view->document()->isModified());
    const std::string built = text(*view);
    EXPECT_NE(built.find("Customer: CREF Ltd"), std::string::npos);
    EXPECT_LT(built.find("R000"), built.find("R001"));
    // The note ends the report after one empty paragraph: 2 line breaks and the 13 characters of
    // the note make 15.
    EXPECT_EQ(built.substr(built.size() - 15), "\n\nFit on Monday");
    // One page gives two entries, its start and the end of the text. The end is one less than
    // characterCount, which also counts the final paragraph separator.
    EXPECT_EQ(view->pageTable().entries(), (std::vector<int>{0, view->document()->characterCount() - 1}));
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_INSERTNOTE, ID_FILE_PRINT_SETUP})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_FALSE(enabled(ID_SAVETOCSV));
    EXPECT_EQ(reports::activeReportView(*frame), view.data());

    // Insert Note edits the order's note and builds the report again.
    driver.expect("CAddNotesDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CAddNotesDlg&>(d);
        EXPECT_EQ(dlg.m_pNoteEdit->toPlainText(), "Fit on Monday");
        dlg.m_pNoteEdit->setPlainText("Fit on Tuesday");
        dlg.m_pOkButton->click();
    });
    frame->triggerCommand(ID_INSERTNOTE);
    EXPECT_EQ(order.m_strReportNote, "Fit on Tuesday");
    EXPECT_EQ(view->fills, 2);
    EXPECT_NE(text(*view).find("Fit on Tuesday"), std::string::npos);

    view->parentWidget()->close();
    // Closing only schedules the deletion, so it is sent by hand. The event loop then runs once
    // before the command states are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view);
    QCoreApplication::processEvents();
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_INSERTNOTE})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(ID_FILE_PRINT_SETUP));
    EXPECT_EQ(reports::activeReportView(*frame), nullptr);
}

TEST_F(ReportViewTest, ProblemsAreShownOnceTogetherAndKeptInTheReport) {
    addCurrentOrder();
    expectParameters();
    // Not made through openReport, because the problems must be in place before the build.
    auto* view = new TestReportView(*frame, quotationSettings(), 1);
    view->problems = {"\nMATERIAL NOT FOUND IN DATABASE : X1 : IGNORING.. Report INCORRECT\n",
                      "\nMATERIAL NOT FOUND IN DATABASE : X1 : IGNORING.. Report INCORRECT\n",
                      "\nPiece found in Length : P7\n"};
    // The first two problems are equal, so the message holds that text once, followed by the
    // third.
    const std::string once = view->problems[0] + view->problems[2];
    prompter.expectMessage(once);
    CReportView::open(*frame, view);
    EXPECT_EQ(view->problemText(), once);
    const std::string built = text(*view);
    // The line breaks add up from the parts: one ending the first problem and one starting the
    // next give two; the one after P7 and the two before the note give three.
    EXPECT_NE(built.find("Report INCORRECT\n\nPiece found in Length : P7\n\n\nFit on Monday"),
              std::string::npos)
        << built;
    EXPECT_FALSE(view->fatal());
}

TEST_F(ReportViewTest, AnOrderGoneBeforeTheRebuildClosesTheReport) {
    addCurrentOrder();
    expectParameters();
    QPointer<TestReportView> view = openReport(1);
    // The current order number stays 42, so the rebuild fails on the lookup and not for want of a
    // number.
    frame->docs().m_pOrderDoc->m_oOrderMap.RemoveKey("42");
    prompter.expectMessage("Order not found.!!!");
    view->RefreshReport();
    EXPECT_TRUE(view->fatal());
    EXPECT_TRUE(view->document()->isEmpty());
    EXPECT_GE(waitForClose(view), 400);
}

TEST_F(ReportViewTest, AThreePageReportPrintsThreePagesEachWithHeaderPictureAndFooter) {
    addCurrentOrder();
    expectParameters();
    TestReportView* view = openReport(110);
    ASSERT_EQ(view->pageTable().pageCount(), 3) << "the fixture is sized for three pages";
    // The preview opens where the selection starts.
    QTextCursor c = view->textCursor();
    // One position past the page's start, so the cursor is clearly inside page 2 and not on the
    // boundary.
    c.setPosition(view->pageTable().pageStart(2) + 1);
    view->setTextCursor(c);
    EXPECT_EQ(view->previewStartPage(), 2);

    const std::string pdf = tmp.path().toStdString() + "/report.pdf";
    ASSERT_TRUE(view->printToPdf(pdf));
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    const std::string info = run("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    std::string rows;
    for (int page = 1; page <= 3; ++page) {
        const QString p = QString::number(page);
        const std::string t =
            run("pdftotext", {"-layout", "-f", p, "-l", p, QString::fromStdString(pdf), "-"});
        // The blank after the number ends it, so page 1 could not be matched by a "Pg: 10".
        EXPECT_NE(
            t.find(platform::Format("CREF Ltd Ref: Back door ONo: 42 ODate: 05-Mar-2024 Pg: %d ", page)),
            std::string::npos)
            << t;
        EXPECT_NE(t.find("BrelmVer:03-Feb-2024"), std::string::npos);
        rows += t;
    }
    // Every row printed, each once, in order.
    std::size_t at = 0;
    for (int i = 0; i < 110; ++i) {
        // Searching on from the previous row's place makes a row out of order fail; the second
        // search, from just behind the hit, catches a repeated one.
        const std::size_t next = rows.find(platform::Format("R%03d", i), at);
        ASSERT_NE(next, std::string::npos) << i;
        EXPECT_EQ(rows.find(platform::Format("R%03d", i), next + 1), std::string::npos) << i;
        at = next;
    }
    // The header picture (the shipped Header.bmp) on every page.
    const QStringList images =
        QString::fromStdString(run("pdfimages", {"-list", QString::fromStdString(pdf)}))
            .split('\n', Qt::SkipEmptyParts)
            .mid(2);
    std::vector<int> pagesWithHeader;
    for (const QString& line : images) {
        const QStringList f = line.simplified().split(' ');
        // The columns used are page, type, width and height, at 0, 2, 3 and 4; the two heading
        // lines were dropped above. The size check keeps f[4] in range.
        if (f.size() > 4 && f[2] == "image" && f[3] == "600" && f[4] == "96")
            pagesWithHeader.push_back(f[0].toInt());
    }
    EXPECT_EQ(pagesWithHeader, (std::vector<int>{1, 2, 3})) << images.join('\n').toStdString();
}

TEST_F(ReportViewTest, PrintingWithoutACurrentOrderPrintsNothing) {
    addCurrentOrder();
    expectParameters();
    TestReportView* view = openReport(1);
    // The order itself stays in the map; only the choice of it is gone. Printing checks for it
    // again because quotationSettings sets checkOrderWhenPrinting.
    frame->docs().m_pOrderDoc->m_strCurrentOrderNo.clear();
    prompter.expectMessage("Load the Order First.!!!");
    const std::string pdf = tmp.path().toStdString() + "/none.pdf";
    EXPECT_FALSE(view->printToPdf(pdf));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

TEST_F(ReportViewTest, FooterFormatsCarryTheOrderThePageAndTodaysDate) {
    addCurrentOrder();
    const std::string today = platform::formatNow("%d-%b-%Y");
    const std::string longToday = platform::formatNow("%B %d %Y");
    struct Case {
        reports::FooterStyle style;
        std::string expected;
    };
    const Case cases[] = {
        {reports::FooterStyle::Order,
         " CREF Ltd Ref: Back door ONo: 42 ODate: 05-Mar-2024 Pg: 2  " + today + " BrelmVer:03-Feb-2024"},
        {reports::FooterStyle::Cutting,
         " Customer: CREF Ltd  Ref: Back door  ONo: 42  ODate: 05-Mar-2024 Pg: 2  " + longToday},
        {reports::FooterStyle::Customer,
         "   Customer : CREF Ltd  Order Ref : Back door  Order No : 42  Page : 2  " + longToday},
        {reports::FooterStyle::CustomerVersion,
         "   Customer : CREF Ltd  Order Ref : Back door  Order No : 42  Page : 2  " + longToday +
             "  03-Feb-2024"},
        {reports::FooterStyle::None, ""},
    };
    for (const Case& c : cases) {
        ReportSettings s;
        s.footer = c.style;
        // The view lives on the stack and is initialised directly, not through open, so each style
        // gets a fresh one. It has no rows: the page number in the footer is simply the argument,
        // 2. The default parameter mode is expected to ask nothing, so no dialog is queued.
        TestReportView view(*frame, s, 0);
        view.OnInitialUpdate();
        EXPECT_EQ(view.footerText(2), c.expected);
    }
}

TEST_F(ReportViewTest, ATextHeaderWithTheCompanyAndMarginsInTwipsArePrinted) {
    addCurrentOrder();
    frame->docs().m_pCompanyDoc->m_strCompanyName = "Glaze & Co";
    frame->docs().m_pCompanyDoc->m_strTelephone = "01234 567890";
    ReportSettings s;
    s.header = reports::HeaderSource::CompanyLine;
    s.footer = reports::FooterStyle::Cutting;
    // A point is 20 twips, so 1080 becomes 54 pt on the left and 720 becomes 36 pt on the other
    // sides.
    s.margins = {1080, 720, 720, 720};
    auto* view = new TestReportView(*frame, s, 2);
    CReportView::open(*frame, view);
    const QPageLayout page = reports::withMargins(reports::reportPrinter().pageLayout(), s.margins);
    EXPECT_EQ(page.margins(QPageLayout::Point), QMarginsF(54, 36, 36, 36));

    const std::string pdf = tmp.path().toStdString() + "/cutting.pdf";
    ASSERT_TRUE(view->printToPdf(pdf));
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    const std::string t = run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    // pdftotext closes up runs of blanks.
    EXPECT_NE(t.find("Company Name : Glaze & Co"), std::string::npos) << t;
    EXPECT_NE(t.find("Tel No. : 01234 567890"), std::string::npos) << t;
    EXPECT_NE(t.find("Customer: CREF Ltd Ref: Back door ONo: 42 ODate: 05-Mar-2024 Pg: 1"), std::string::npos)
        << t;
    // The text in the table's first cell starts just inside three quarters
    // of an inch from the left edge (54 pt); the header line there too,
    // after its three blanks.
    const std::string box = run("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    // Finds the word's element in the -bbox output, steps back to the nearest xMin before it and
    // reads the number after the six characters of the attribute's opening; stod stops at the
    // closing quote. A missing word gives -1, which fails the lower bounds below.
    auto left = [&](const std::string& word) {
        const std::size_t at = box.find(">" + word + "<");
        const std::size_t x = box.rfind("xMin=\"", at);
        return at == std::string::npos || x == std::string::npos ? -1.0 : std::stod(box.substr(x + 6));
    };
    EXPECT_GT(left("Company"), 56.0);
    EXPECT_LT(left("Company"), 68.0);
    EXPECT_GE(left("R000"), 54.0);
    EXPECT_LT(left("R000"), 57.0);
}
