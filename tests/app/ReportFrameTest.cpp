/*
 * Checks what opening and closing report windows does to the main frame's tool bars, background
 * picture and title. Every test runs a real CMainFrame on a temporary folder, changes it and reads
 * its state back through small predicates. closeReport() also delivers Qt's deferred deletes, so
 * QPointers can show what was destroyed. The title is rewritten later by kTitleTimer, so
 * waitForTimer() has to run the event loop before titles are compared. Whether the background
 * appears is static state in CSplashWnd that outlives a test, so TearDown() turns it back on.
 */
#include <memory>
#include <string>

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/shell/CAboutDlg.h"
#include "app/shell/CBrelm2024Doc.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CSplashWnd.h"
#include "app/shell/ReportWindows.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

using reportwindows::openReportWindow;

namespace {

// An object passed to deleteLater() dies when its DeferredDelete event is delivered. Sending those
// events here, for every receiver because of the null argument, makes the deletion happen at a
// known point in the test.
void processDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop until the frame's timer has fired (bounded).
bool waitForTimer(CMainFrame& frame, int id) {
    // At most 200 rounds of about 10 ms each, so a timer that never fires gives false instead of
    // hanging the test run.
    for (int i = 0; i < 200 && frame.timers().isPending(id); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A timer that was never started is not pending either and also gives true, so a test that
    // must prove the request was made checks isPending() first.
    return !frame.timers().isPending(id);
}

// The real main frame on a temporary data folder, with the background
// picture shown as the frame's start-up shows it.
class ReportFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The switch has to be set before the frame starts and before ShowSplashScreen() below,
        // which makes no window when it is off.
        CSplashWnd::EnableSplashScreen(enableBackground);
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        // Queued before OnCreate(), because the start-up asks its questions while that call is
        // still running.
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        ASSERT_TRUE(frame->OnCreate());
        CSplashWnd::ShowSplashScreen(frame.get());
        // The start-up's own title request is not what these tests watch.
        waitForTimer(*frame, CMainFrame::kTitleTimer);
    }
    void TearDown() override {
        // The frame is null here when a test destroyed it itself or when SetUp() stopped before
        // making it.
        if (frame)
            frame->docs().setNoSave();
        // Destroyed before the checks below, so that a prompt raised during destruction is counted
        // too.
        frame.reset();
        CSplashWnd::EnableSplashScreen(true);
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // Both predicates need both bars to agree. With one bar shown and the other hidden,
    // barsShown() and barsHidden() are both false, so neither may be replaced by the negation of
    // the other.
    bool barsShown() const { return frame->topToolBar()->isVisible() && frame->reportToolBar()->isVisible(); }
    bool barsHidden() const { return frame->topToolBar()->isHidden() && frame->reportToolBar()->isHidden(); }
    // False both when there is no background window and when there is one that is hidden.
    bool backgroundShown() const { return CSplashWnd::current() && CSplashWnd::current()->isVisible(); }
    QString generalTitle() const {
        const DocumentSet& docs = frame->docs();
        return platform::fromAnsi(platform::Format(
            "Brelm2024 - %s - Order Path - %s", docs.m_strDataFolder.c_str(), docs.m_strOrderPath.c_str()));
    }
    // Closes a report window as its close box does and lets Qt delete it.
    static void closeReport(CChildFrame* child) {
        // The child may be gone once this returns, so callers hold it in a QPointer.
        child->close();
        processDeferredDeletes();
    }

    bool enableBackground = true;
    // Members are destroyed in reverse order: the frame goes first, while the driver and the
    // prompter still exist, and the folder is removed last.
    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

class NoBackgroundTest : public ReportFrameTest {
protected:
    // Set in the constructor because SetUp(), which reads the flag, runs after it.
    NoBackgroundTest() { enableBackground = false; }
};

} // namespace

TEST_F(ReportFrameTest, BackgroundIsOneExactSizeWindowCentredInTheWorkArea) {
    CSplashWnd* splash = CSplashWnd::current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(520, 317));
    EXPECT_EQ(CSplashWnd::picture().size(), QSize(520, 317));

    // Asking again makes no second window.
    CSplashWnd::ShowSplashScreen(frame.get());
    EXPECT_EQ(frame->mdiArea()->findChildren<CSplashWnd*>().size(), 1);
    EXPECT_EQ(CSplashWnd::current(), splash);

    // Centred also after the frame changes size.
    for (QSize size : {QSize(1200, 900), QSize(700, 500)}) {
        // Leaves any maximised state first, so that the resize applies to an ordinary window.
        frame->showNormal();
        frame->resize(size);
        QCoreApplication::processEvents();
        const QRect area = frame->mdiArea()->rect();
        // One pixel is allowed for integer rounding: 520 wide in an area of 701 may start at x =
        // 90, which puts the centres at 349 and 350.
        EXPECT_LE(std::abs(splash->geometry().center().x() - area.center().x()), 1) << size.width();
        EXPECT_LE(std::abs(splash->geometry().center().y() - area.center().y()), 1) << size.width();
    }

    // It goes with its frame.
    frame->docs().setNoSave();
    frame.reset();
    EXPECT_EQ(CSplashWnd::current(), nullptr);
}

TEST_F(ReportFrameTest, AReportOpensMaximisedOverHiddenBarsAndClosingRestoresThemAndTheTitle) {
    ASSERT_TRUE(barsShown());
    ASSERT_TRUE(backgroundShown());

    // A QPointer turns null when its object is deleted, which is how the checks after closing see
    // that the view went with its window.
    QPointer<QTextEdit> view = new QTextEdit;
    QPointer<CChildFrame> child = openReportWindow(*frame, view);
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(child->mdiArea(), frame->mdiArea());
    EXPECT_EQ(child->view(), view.data());
    EXPECT_EQ(CChildFrame::frameOf(view), child.data());
    EXPECT_NE(child->document(), nullptr);
    EXPECT_TRUE(barsHidden());
    EXPECT_FALSE(backgroundShown());
    EXPECT_FALSE(frame->timers().isPending(CMainFrame::kTitleTimer)) << "hiding does not touch the title";

    // A title the frame would not produce itself, so the comparison at the end shows that the
    // timer rewrote it.
    frame->setWindowTitle("Brelm2024 - [Brelm20241]");
    closeReport(child);
    EXPECT_FALSE(child);
    EXPECT_FALSE(view);
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(barsShown());
    EXPECT_TRUE(backgroundShown());
    ASSERT_TRUE(frame->timers().isPending(CMainFrame::kTitleTimer));
    ASSERT_TRUE(waitForTimer(*frame, CMainFrame::kTitleTimer));
    EXPECT_EQ(frame->windowTitle(), generalTitle());
}

TEST_F(ReportFrameTest, ClosingTheFirstOfTwoReportsAlreadyRestoresTheBarsAndBackground) {
    QPointer<CChildFrame> first = openReportWindow(*frame, new QTextEdit);
    QPointer<CChildFrame> second = openReportWindow(*frame, new QTextEdit);
    EXPECT_TRUE(second->isMaximized());
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 2);
    EXPECT_TRUE(barsHidden());
    EXPECT_FALSE(backgroundShown());

    // The bars and the background come back at the first close, although the second report is
    // still open.
    closeReport(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(barsShown());
    EXPECT_TRUE(backgroundShown());
    EXPECT_TRUE(waitForTimer(*frame, CMainFrame::kTitleTimer));

    // A report that closes itself restores them the same way.
    openReportWindow(*frame, new QTextEdit);
    EXPECT_TRUE(barsHidden());
    // A third report has hidden the bars again, and it stays open while the second one closes.
    second->OnClose();
    processDeferredDeletes();
    EXPECT_FALSE(second);
    EXPECT_TRUE(barsShown());
    EXPECT_TRUE(backgroundShown());
}

TEST_F(ReportFrameTest, ClosingTheProgramWithReportsOpenIsSafe) {
    QPointer<QTextEdit> view = new QTextEdit;
    openReportWindow(*frame, view);
    openReportWindow(*frame, new QTextEdit);
    // Nothing is closed beforehand: destroying the frame has to take both report windows and their
    // views with it.
    frame->docs().setNoSave();
    frame.reset();
    EXPECT_FALSE(view);
}

TEST_F(NoBackgroundTest, WithoutTheBackgroundReportsStillOpenAndCloseAndTheTitleIsRewritten) {
    EXPECT_EQ(CSplashWnd::current(), nullptr);
    EXPECT_TRUE(frame->mdiArea()->findChildren<CSplashWnd*>().isEmpty());

    QPointer<CChildFrame> child = openReportWindow(*frame, new QTextEdit);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_TRUE(barsHidden());
    closeReport(child);
    EXPECT_TRUE(barsShown());
    EXPECT_EQ(CSplashWnd::current(), nullptr) << "the window is not created later";
    // closeReport() delivers deferred deletes but no timers, so the title request is still waiting
    // and has to replace this text.
    frame->setWindowTitle("stale");
    ASSERT_TRUE(waitForTimer(*frame, CMainFrame::kTitleTimer));
    EXPECT_EQ(frame->windowTitle(), generalTitle());
}
