/*
 * Drives the modal dialogs, the dialog driver, the timer host and both prompters through the live
 * Qt event loop, so a QApplication must already exist. Dialog tests queue scripts under a dialog's
 * name and then call DoModal, which blocks while the matching script works the widgets and ends
 * the dialog. Code under test asks its questions through ui::prompter(), which a ScopedPrompter
 * points at a ScriptedPrompter for the length of a scope. The QtPrompter tests open real boxes
 * instead, and answer them from a zero-delay timer started just before the blocking call. In both
 * styles the answer has to be prepared before the call that waits for it.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/text/Text.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/TimerHost.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testsupport::ScopedDialogDriver;
using testsupport::ScopedPrompter;
using testsupport::ScriptedPrompter;

namespace {

const std::string kPressOk = "Please press OK to proceed.!!";

// sendEvent delivers at once and does not take ownership, so the events can live on the stack and
// their effect is visible when this returns. A key that the widget ignores travels on to its
// parent. The widget must outlive the press, since the release goes to the same pointer.
void pressKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Runs the event loop until the condition holds; false after a second.
bool spinUntil(const std::function<bool()>& done) {
    // The condition is tested before the clock on each round, so one that already holds returns
    // true without running any events, and one met during the last round still counts.
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 1000)
            return false;
        // Each pass is capped at 50 ms, so a timer that keeps firing cannot hold off the next look
        // at the condition and the time limit.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The start-up About box: it can only be closed with OK.
class MustPressOkDialog : public ui::CDialog {
public:
    // The string given to CDialog is the name under which the driver looks up scripts. The layout
    // and both buttons are children of the dialog and are deleted with it.
    MustPressOkDialog() : CDialog("CAboutDlg") {
        auto* layout = new QVBoxLayout(this);
        ok = new QPushButton("OK", this);
        cancel = new QPushButton("Cancel", this);
        ok->setDefault(true);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        connectOk(ok);
        connectCancel(cancel);
    }
    // Leaving out CDialog::OnCancel is what keeps the dialog open. Each refused attempt shows one
    // message through the installed prompter, so a test can count the attempts by the messages it
    // expects.
    void OnCancel() override { ui::prompter().message(kPressOk); }

    QPushButton* ok;
    QPushButton* cancel;
};

// Records what it saw when OnInitDialog ran.
class InitRecordingDialog : public ui::CDialog {
public:
    // The edit stays empty until OnInitDialog runs, so a script that reads "filled" proves that
    // the initialisation came before it.
    explicit InitRecordingDialog(std::string_view name) : CDialog(name) { edit = new QLineEdit(this); }
    bool OnInitDialog() override {
        ++initCalls;
        visibleAtInit = isVisible();
        edit->setText("filled");
        return true;
    }

    QLineEdit* edit;
    int initCalls = 0;
    // Starts as true, the value a test does not want, so a later false can only come from
    // OnInitDialog having run while the dialog was hidden.
    bool visibleAtInit = true;
};

// Counts cancels without ending the dialog. If the driver tried to close it through OnCancel, the
// count would rise and the dialog would stay open.
class CountingCancelDialog : public ui::CDialog {
public:
    CountingCancelDialog() : CDialog("CCountingDlg") {}
    void OnCancel() override { ++cancelCalls; }
    int cancelCalls = 0;
};

} // namespace

// ---- CDialog and the dialog driver ------------------------------------

TEST(CDialogTest, RefusingOnCancelKeepsTheDialogOpenUntilOk) {
    // The prompter is declared before the guard that installs it. Locals are destroyed in reverse
    // order, so the guard goes first and ui::prompter() is not left pointing at a dead object.
    ScriptedPrompter prompts;
    ScopedPrompter usePrompts(prompts);
    ScopedDialogDriver driver;
    // One message for each attempt the script makes to get out: Escape, the close box and the
    // Cancel button. A path that bypassed OnCancel would leave a message over, which
    // verifyAllConsumed reports.
    for (int i = 0; i < 3; ++i)
        prompts.expectMessage(kPressOk);

    MustPressOkDialog dialog;
    driver.expect("CAboutDlg", [](ui::CDialog& d) {
        // The driver hands over the base class. Casting to a reference throws std::bad_cast if
        // another dialog type turns up under this name, where a pointer cast would give null.
        auto& about = dynamic_cast<MustPressOkDialog&>(d);
        pressKey(about.ok, Qt::Key_Escape); // from a child: the key reaches the dialog
        EXPECT_TRUE(about.isVisible());
        about.close(); // the window's close box
        EXPECT_TRUE(about.isVisible());
        about.cancel->click();
        EXPECT_TRUE(about.isVisible());
        about.ok->click();
    });

    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_THAT(driver.pendingScripts(), IsEmpty());
    prompts.verifyAllConsumed();
}

// Covers Enter twice over: first with the default set by hand on one of two plain buttons, then
// with a QDialogButtonBox choosing it.
TEST(CDialogTest, EnterInALineEditPressesOnlyTheDefaultButton) {
    struct Case {
        const char* name;
        bool okIsDefault;
        bool closes;
    };
    const Case cases[] = {
        {"another button is default", false, false},
        {"OK is default", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDialogDriver driver;
        ui::CDialog dialog("CFilterDlg");
        auto* layout = new QVBoxLayout(&dialog);
        auto* edit = new QLineEdit(&dialog);
        auto* filter = new QPushButton("&Filter", &dialog);
        auto* ok = new QPushButton("OK", &dialog);
        layout->addWidget(edit);
        layout->addWidget(filter);
        layout->addWidget(ok);
        (c.okIsDefault ? ok : filter)->setDefault(true);
        int filterRuns = 0;
        QObject::connect(filter, &QPushButton::clicked, [&] { ++filterRuns; });
        dialog.connectOk(ok);

        bool openAfterEnter = false;
        driver.expect("CFilterDlg", [&](ui::CDialog& d) {
            // An auto-default button that has the focus takes over as the default button in a Qt
            // dialog. Focus in the edit leaves the choice to setDefault above.
            edit->setFocus();
            pressKey(edit, Qt::Key_Return);
            openAfterEnter = d.isVisible();
            // When Enter only ran the filter, nothing has closed the dialog, and the script must
            // end it itself or the driver would report it as still open. That case gives IDCANCEL
            // and one filter run; with OK as default, Enter gives IDOK and no filter run.
            if (openAfterEnter)
                d.EndDialog(ui::IDCANCEL);
        });
        const int result = dialog.DoModal();
        EXPECT_EQ(openAfterEnter, !c.closes);
        EXPECT_EQ(result, c.closes ? ui::IDOK : ui::IDCANCEL);
        EXPECT_EQ(filterRuns, c.closes ? 0 : 1);
    }

    // A form's button box makes its OK the default, so Enter ends in OnOK.
    class CountingOkDialog : public ui::CDialog {
    public:
        CountingOkDialog() : CDialog("CBoxDlg") {}
        // Calls the base after counting, because CDialog::OnOK is what ends the dialog with IDOK.
        // Without that call the script would leave the dialog open.
        void OnOK() override {
            ++okCalls;
            CDialog::OnOK();
        }
        int okCalls = 0;
    } boxDialog;
    auto* layout = new QVBoxLayout(&boxDialog);
    auto* edit = new QLineEdit(&boxDialog);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &boxDialog);
    layout->addWidget(edit);
    layout->addWidget(box);
    boxDialog.connectButtons(box);
    ScopedDialogDriver driver;
    // Key_Enter is the key on the numeric pad; the cases above send Key_Return. Both have to press
    // the default button.
    driver.expect("CBoxDlg", [&](ui::CDialog&) { pressKey(edit, Qt::Key_Enter); });
    EXPECT_EQ(boxDialog.DoModal(), ui::IDOK);
    EXPECT_EQ(boxDialog.okCalls, 1);
}

TEST(CDialogTest, EveryOkPathRunsOnOk) {
    // A form's button box is often wired to QDialog::accept; that, the box
    // helper and the button helper must all reach the dialog's OnOK, which
    // here refuses the first time (as a dialog refuses a bad number).
    enum class Wiring { ButtonBoxHelper, QtAccept, ButtonHelper };
    for (Wiring wiring : {Wiring::ButtonBoxHelper, Wiring::QtAccept, Wiring::ButtonHelper}) {
        // The trace prints the wiring as its number, from 0 for ButtonBoxHelper to 2 for
        // ButtonHelper.
        SCOPED_TRACE(static_cast<int>(wiring));
        class RefuseOnceDialog : public ui::CDialog {
        public:
            RefuseOnceDialog() : CDialog("CRefuseOnceDlg") {}
            // The first call raises the count to 1 and returns with the dialog still open; the
            // second raises it to 2 and lets the base close it. A wiring that went round OnOK
            // would close the dialog on the first click and leave the count at 0.
            void OnOK() override {
                if (++okCalls > 1)
                    CDialog::OnOK();
            }
            int okCalls = 0;
        } dialog;
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QAbstractButton* ok = box->button(QDialogButtonBox::Ok);
        if (wiring == Wiring::ButtonBoxHelper)
            dialog.connectButtons(box);
        else if (wiring == Wiring::QtAccept)
            QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        else
            dialog.connectOk(ok);

        ScopedDialogDriver driver;
        driver.expect("CRefuseOnceDlg", [&](ui::CDialog& d) {
            ok->click();
            EXPECT_TRUE(d.isVisible());
            ok->click();
        });
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
        EXPECT_EQ(dialog.okCalls, 2);
    }
}

TEST(CDialogTest, EndDialogInOnInitDialogReturnsWithoutShowing) {
    class EndsAtOnceDialog : public ui::CDialog {
    public:
        EndsAtOnceDialog() : CDialog("CEndsAtOnceDlg") {}
        bool OnInitDialog() override {
            // The result is set before the dialog has been shown. DoModal has to notice this after
            // OnInitDialog and return IDOK, even though OnInitDialog itself returns true.
            EndDialog(ui::IDOK);
            return true;
        }
    } dialog;
    ScopedDialogDriver driver; // fails the test if the dialog were shown
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogDriverTest, ScriptsRunInQueuedOrderForEachClass) {
    // Scripts are matched by dialog name, and only those with the same name wait for each other.
    // The second CFirstDlg script therefore runs on the second DoModal of that dialog, although a
    // CSecondDlg script was queued ahead of it.
    ScopedDialogDriver driver;
    std::vector<std::string> ran;
    driver.expect("CFirstDlg", [&](ui::CDialog& d) {
        ran.push_back("first 1: " + dynamic_cast<InitRecordingDialog&>(d).edit->text().toStdString());
        d.OnOK();
    });
    driver.expect("CSecondDlg", [&](ui::CDialog& d) {
        ran.push_back("second 1");
        d.OnCancel();
    });
    driver.expect("CFirstDlg", [&](ui::CDialog& d) {
        ran.push_back("first 2");
        d.OnCancel();
    });
    // The list keeps the queued order and repeats a name for each script still waiting under it.
    EXPECT_THAT(driver.pendingScripts(), ElementsAre("CFirstDlg", "CSecondDlg", "CFirstDlg"));

    InitRecordingDialog first("CFirstDlg");
    InitRecordingDialog second("CSecondDlg");
    EXPECT_EQ(first.DoModal(), ui::IDOK);
    EXPECT_EQ(first.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(second.DoModal(), ui::IDCANCEL);

    EXPECT_THAT(ran, ElementsAre("first 1: filled", "first 2", "second 1"));
    EXPECT_THAT(driver.pendingScripts(), IsEmpty());
    // The first dialog was run twice but initialised once: a second DoModal on the same object
    // does not call OnInitDialog again, so its widgets keep their contents.
    EXPECT_EQ(first.initCalls, 1);
    EXPECT_FALSE(first.visibleAtInit);
}

TEST(DialogDriverTest, ADialogOpenedFromAScriptRunsItsOwnScript) {
    ScopedDialogDriver driver;
    ui::CDialog outer("COuterDlg");
    auto* open = new QPushButton("Open", &outer);
    int innerResult = 0;
    // The inner DoModal runs inside the click, which runs inside the outer script. click() returns
    // only when the inner dialog has ended, so innerResult is set before the outer script calls
    // OnOK.
    QObject::connect(open, &QPushButton::clicked, [&] {
        ui::CDialog inner("CInnerDlg", &outer);
        innerResult = inner.DoModal();
    });
    driver.expect("COuterDlg", [&](ui::CDialog& d) {
        open->click();
        d.OnOK();
    });
    // Queued before outer.DoModal because the inner dialog opens and closes within that one call.
    driver.expect("CInnerDlg", [](ui::CDialog& d) { d.OnOK(); });

    EXPECT_EQ(outer.DoModal(), ui::IDOK);
    EXPECT_EQ(innerResult, ui::IDOK);
    EXPECT_THAT(driver.pendingScripts(), IsEmpty());
}

TEST(DialogDriverTest, UnscriptedOrUnfinishedDialogsFailAndEndCancelled) {
    // Uses the plain driver with its own failure callback, so that the failures provoked here are
    // collected as text and do not fail the test.
    ui::DialogDriver driver;
    std::vector<std::string> failures;
    driver.setOnFailure([&](const std::string& what) { failures.push_back(what); });
    ui::DialogDriver::install(&driver);

    CountingCancelDialog unscripted;
    // With no script to run, DoModal must not hang: the driver reports the dialog by name, ends
    // it, and the caller sees IDCANCEL.
    EXPECT_EQ(unscripted.DoModal(), ui::IDCANCEL);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr("CCountingDlg"));
    EXPECT_THAT(failures[0], HasSubstr("no script"));

    // The script leaves the dialog open; OnCancel, which might refuse, is
    // not asked.
    CountingCancelDialog unfinished;
    bool ran = false;
    driver.expect("CCountingDlg", [&](ui::CDialog&) { ran = true; });
    EXPECT_EQ(unfinished.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(ran);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_THAT(failures[1], HasSubstr("still open"));
    // Zero calls show that the driver ended the dialog directly. Asking OnCancel would not have
    // helped, since this class only counts and never closes.
    EXPECT_EQ(unfinished.cancelCalls, 0);
    EXPECT_FALSE(unfinished.isVisible());

    ui::DialogDriver::install(nullptr);
}

// ---- TimerHost ----------------------------------------------------------

TEST(TimerHostTest, RequestsBeforeTheTimerFiresCoalesce) {
    std::vector<int> calls;
    ui::TimerHost host;
    // Killing the timer inside its own handler turns a repeating timer into one that runs once, so
    // each id should be recorded a single time.
    host.setHandler([&](int id) {
        host.KillTimer(id);
        calls.push_back(id);
    });
    host.SetTimer(61, 60000);
    // Setting an id again replaces its pending request. Had the 60-second one survived, 61 would
    // still be pending after the loop has run.
    host.SetTimer(61, 1); // restarts with the new interval
    host.SetTimer(57, 1);
    // An id set twice is listed once, and the ids come back in ascending order, not in the order
    // they were set.
    EXPECT_EQ(host.pendingIds(), (std::vector<int>{57, 61}));

    // A 1 ms timer needs no wall-clock wait, only the event loop's next pass.
    QCoreApplication::processEvents();
    EXPECT_THAT(host.pendingIds(), IsEmpty());
    // A second pass gives a timer that was not really killed the chance to fire again. The calls
    // are then sorted because the order in which two timers of equal interval fire is not part of
    // the test.
    QCoreApplication::processEvents();
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<int>{57, 61}));
}

TEST(TimerHostTest, TimersRepeatUntilKilledAndKilledTimersStaySilent) {
    int ticks = 0;
    ui::TimerHost host([&](int) { ++ticks; });
    // An interval of 0 makes the timer fire whenever the event loop gets round to it, so three
    // ticks show that it repeats without a real wait.
    host.SetTimer(65, 0);
    host.SetTimer(59, 0);
    // Killed before the event loop has run at all, so timer 59 has had no chance to tick.
    host.KillTimer(59);
    host.KillTimer(12); // never set: nothing happens
    EXPECT_FALSE(host.isPending(59));

    ASSERT_TRUE(spinUntil([&] { return ticks >= 3; }));
    EXPECT_TRUE(host.isPending(65));
    host.KillTimer(65);
    // The count is taken after the kill and compared after another pass of the loop; a
    // zero-interval timer that was still alive would have raised it.
    const int atKill = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, atKill);
    EXPECT_THAT(host.pendingIds(), IsEmpty());
}

TEST(TimerHostTest, FireRunsAPendingTimerNow) {
    std::vector<int> calls;
    ui::TimerHost host([&](int id) { calls.push_back(id); });
    // A minute is far longer than the test runs, so the handler can only be reached through
    // fire().
    host.SetTimer(55, 60000);
    host.oneShot(63, 60000);

    // No timer 57 was set, so fire() returns false and runs no handler; the list checked below
    // holds just 55 and 63. The one-shot 63 stops pending once fired, which is why firing it again
    // also returns false.
    EXPECT_FALSE(host.fire(57));
    EXPECT_TRUE(host.fire(55));
    EXPECT_TRUE(host.fire(63));
    EXPECT_EQ(calls, (std::vector<int>{55, 63}));
    EXPECT_TRUE(host.isPending(55)); // repeating until its handler kills it
    EXPECT_FALSE(host.isPending(63));
    EXPECT_FALSE(host.fire(63));
}

TEST(TimerHostTest, AHandlerMayDestroyItsHost) {
    // The start-up check on timer 55 can close the main frame that owns the
    // host.
    auto* host = new ui::TimerHost;
    bool ran = false;
    host->setHandler([&](int) {
        // Must come before the delete. Destroying the host can destroy this very lambda along with
        // its captures, so nothing captured may be used afterwards.
        ran = true;
        delete host;
    });
    host->oneShot(55, 0);
    // Reaching this point also means that the host's timer code returned from the handler without
    // needing the deleted object. The handler has freed the host, so the test must not delete it
    // again.
    ASSERT_TRUE(spinUntil([&] { return ran; }));
}

// ---- ScriptedPrompter -----------------------------------------------------

TEST(ScriptedPrompterTest, AnswersFromTheScriptAndRecordsEveryPrompt) {
    // Lives outside the inner scope so that the recorded prompts can still be read after the guard
    // has put the Qt prompter back.
    ScriptedPrompter prompts;
    {
        ScopedPrompter usePrompts(prompts);
        prompts.expectMessage("Return Value : 2");
        // Matches the beginning only, which lets a test accept a message that goes on with a path
        // or a reason it does not want to spell out.
        prompts.expectMessageStartingWith("Cannot read Company file ");
        prompts.expectYesNo("Delete the order?", true);
        prompts.expectFolder(std::string());
        prompts.expectOpenFiles({"/b/1.dat", "/b/2.dat"});
        // nullopt plays a user who cancels the picker; a string would play one who chose a file.
        prompts.expectSaveFile(std::nullopt);
        // The false is the answer startProgram gives. The expectation names the program only; its
        // arguments are not compared but can be read from the record afterwards.
        prompts.expectStart("gnome-calculator", false);

        ui::Prompter& p = ui::prompter();
        p.message("Return Value : 2");
        p.message("Cannot read Company file /d/BrelmComp.dat (damaged)");
        EXPECT_TRUE(p.askYesNo("Delete the order?"));
        EXPECT_EQ(p.pickFolder("Select folder", "/data/Archive/"), std::optional<std::string>(""));
        EXPECT_THAT(p.pickOpenFiles("Backups", "/data/Backup/", "Data Files (*.dat)|*.dat||"),
                    ElementsAre("/b/1.dat", "/b/2.dat"));
        EXPECT_EQ(p.pickSaveFile("Export", "/data/MatExport.csv", "CSV Files (*.csv)|*.csv||"), std::nullopt);
        EXPECT_FALSE(p.startProgram("gnome-calculator", {"--mode", "basic"}));
        prompts.verifyAllConsumed();
    }
    EXPECT_EQ(&ui::prompter(), &ui::qtPrompter());

    using Kind = ScriptedPrompter::Kind;
    const auto& shown = prompts.shown();
    // Stops the test here if a prompt is missing, since the lines below index straight into the
    // list. Prompts are recorded in the order they were made.
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[1].kind, Kind::Message);
    EXPECT_EQ(shown[1].text, "Cannot read Company file /d/BrelmComp.dat (damaged)");
    EXPECT_EQ(shown[2].kind, Kind::YesNo);
    EXPECT_EQ(shown[3].kind, Kind::Folder);
    // The record holds what the caller passed in, here the folder to start from, and not the
    // answer that came from the script.
    EXPECT_EQ(shown[3].folder, "/data/Archive/");
    EXPECT_EQ(shown[4].filter, "Data Files (*.dat)|*.dat||");
    EXPECT_EQ(shown[6].text, "gnome-calculator");
    EXPECT_THAT(shown[6].args, ElementsAre("--mode", "basic"));
}

TEST(ScriptedPrompterTest, UnexpectedPromptsFailAndGetTheSafeAnswer) {
    struct Case {
        const char* name;
        std::function<void(ScriptedPrompter&)> expect;
        // Makes the prompt; true when the answer was the safe one.
        std::function<bool(ScriptedPrompter&)> prompt;
        const char* failure;
        // Only the case that expects nothing sets this to false; in the others the refused prompt
        // leaves one expectation behind.
        bool expectationLeft = true;
    };
    const Case cases[] = {
        {"message text differs", [](ScriptedPrompter& s) { s.expectMessage("Saved."); },
         [](ScriptedPrompter& s) {
             s.message("Saved!");
             return true;
         },
         "Saved!"},
        {"message without the expected start",
         [](ScriptedPrompter& s) { s.expectMessageStartingWith("Cannot read Order file "); },
         [](ScriptedPrompter& s) {
             s.message("Cannot read Material file x");
             return true;
         },
         "starting with \"Cannot read Order file \""},
        {"question where a message was expected", [](ScriptedPrompter& s) { s.expectMessage("Saved."); },
         [](ScriptedPrompter& s) { return !s.askYesNo("Overwrite?"); }, "Overwrite?"},
        {"question text differs", [](ScriptedPrompter& s) { s.expectYesNo("Delete?", true); },
         [](ScriptedPrompter& s) { return !s.askYesNo("Delete all?"); }, "Delete all?"},
        {"prompt with nothing expected", [](ScriptedPrompter&) {},
         [](ScriptedPrompter& s) { return !s.pickFolder("Pick", "/").has_value(); }, "no prompt was expected",
         false},
        {"open file where a folder was expected", [](ScriptedPrompter& s) { s.expectFolder("/x"); },
         [](ScriptedPrompter& s) { return !s.pickOpenFile("Open", "/", "").has_value(); },
         "open-file picker"},
        {"another program", [](ScriptedPrompter& s) { s.expectStart("gnome-calculator"); },
         [](ScriptedPrompter& s) { return !s.startProgram("xterm", {}); }, "xterm"},
        {"files where a single file was expected", [](ScriptedPrompter& s) { s.expectOpenFile("/a"); },
         [](ScriptedPrompter& s) { return s.pickOpenFiles("Open", "/", "").empty(); }, "open-files picker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompts;
        c.expect(prompts);
        bool safe = false;
        // The macro passes only if the statement raises exactly one non-fatal failure containing
        // the given text. The safe answers are no for a question, no value for a picker, an empty
        // list for several files, and false for a program start.
        EXPECT_NONFATAL_FAILURE(safe = c.prompt(prompts), c.failure);
        EXPECT_TRUE(safe);
        EXPECT_EQ(prompts.shown().size(), 1u);
        // A mismatch keeps the expectation for the prompts still to come.
        if (c.expectationLeft) {
            EXPECT_NONFATAL_FAILURE(prompts.verifyAllConsumed(), "never came");
        }
    }
}

TEST(ScriptedPrompterTest, LeftOverExpectationsFailVerification) {
    ScriptedPrompter prompts;
    // The hex escape ends at the space. A letter from a to f directly after it would be read as
    // part of the escape.
    prompts.expectMessage("Caf\xE9 closed");
    prompts.expectYesNo("Really?", false);
    prompts.message("Caf\xE9 closed");
    // The Windows-1252 text is shown readable in the failure.
    EXPECT_NONFATAL_FAILURE(prompts.verifyAllConsumed(), "\"Really?\" never came");
    // Runs outside the macro, so a second report of the same left-over would fail this test.
    prompts.verifyAllConsumed(); // reported once
}

// ---- QtPrompter -------------------------------------------------------------

TEST(QtPrompterTest, ClassLibraryFiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        QStringList nameFilters;
        QString suffix;
    };
    // Labels and patterns alternate between bars, with a double bar at the end. The Pictures pair
    // has no brackets in its label, so its patterns are added with the semicolon turned into a
    // space. The Excel label already has brackets, and they are replaced by the full list. The
    // suffix comes from the first pattern of the first pair, as bmp does there; a pattern such as
    // BrelmOrd-*.dat gives none.
    const Case cases[] = {
        {"CSV Files (*.csv)|*.csv||", {"CSV Files (*.csv)"}, "csv"},
        {"All Files (*.*)|*.*||", {"All Files (*)"}, ""},
        {"Pictures|*.bmp;*.jpg|All Files (*.*)|*.*||", {"Pictures (*.bmp *.jpg)", "All Files (*)"}, "bmp"},
        {"Excel Files (*.xls)|*.xls;*.xlsx||", {"Excel Files (*.xls *.xlsx)"}, "xls"},
        {"Backups|BrelmOrd-*.dat||", {"Backups (BrelmOrd-*.dat)"}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ui::QtPrompter::nameFilters(c.filter), c.nameFilters);
        EXPECT_EQ(ui::QtPrompter::defaultSuffix(c.filter), c.suffix);
    }
}

TEST(QtPrompterTest, QuestionsShowAnsiTextAndEscapeAnswersNo) {
    // The display name is global to the application and becomes the caption of the boxes, so it is
    // saved here and restored at the end for the tests that follow.
    const QString displayName = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName("Brelm2024");
    ui::QtPrompter prompter;
    QString seenText;
    QString seenCaption;
    auto answerWith = [&](std::function<void(QMessageBox*)> act) {
        // The prompter call blocks in its own event loop, and the timer fires inside that loop,
        // when the box is the active modal widget. The action is captured by value because the
        // parameter is gone by then. Each timer answers one box, so every prompt needs its own.
        QTimer::singleShot(0, [&, act] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seenText = box->text();
            seenCaption = box->windowTitle();
            act(box);
        });
    };

    answerWith([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(prompter.askYesNo("Delete order 42 of Caf\xE9?"));
    // Byte E9 is é in Windows-1252, so the box must have decoded the text from that code page and
    // not taken it as UTF-8.
    EXPECT_EQ(seenText, QString::fromUtf8("Delete order 42 of Café?"));
    EXPECT_EQ(seenCaption, "Brelm2024");

    answerWith([](QMessageBox* box) { pressKey(box, Qt::Key_Escape); });
    EXPECT_FALSE(prompter.askYesNo("Overwrite?"));

    answerWith([](QMessageBox* box) { box->close(); });
    EXPECT_FALSE(prompter.askYesNo("Overwrite?"));

    answerWith([](QMessageBox* box) { pressKey(box, Qt::Key_Return); });
    prompter.message("Saved.");
    EXPECT_EQ(seenText, "Saved.");
    QApplication::setApplicationDisplayName(displayName);
}

TEST(QtPrompterTest, MessagesWarnQuestionsAskAndAShortTextKeepsTheWholeTitle) {
    const QString displayName = QApplication::applicationDisplayName();
    // Longer than Qt's own sizing allows for beside a short text.
    const QString title = "Brelm2024 - Made-to-measure glazing";
    QApplication::setApplicationDisplayName(title);
    ui::QtPrompter prompter;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int width = 0;
    auto look = [&](QMessageBox::StandardButton answer) {
        QTimer::singleShot(0, [&, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Icon and width are copied out before the click, because the click ends the box and
            // the prompter returns.
            icon = box->icon();
            width = box->width();
            box->button(answer)->click();
        });
    };
    look(QMessageBox::Ok);
    prompter.message("Deleted.!!");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_GE(width, ui::QtPrompter::minimumBoxWidth(title));
    // The minimum must exceed the bare width of the title text, since a title bar needs space for
    // more than the text.
    EXPECT_GT(ui::QtPrompter::minimumBoxWidth(title),
              QFontMetrics(QApplication::font()).horizontalAdvance(title));

    look(QMessageBox::No);
    EXPECT_FALSE(prompter.askYesNo("Are you sure ?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_GE(width, ui::QtPrompter::minimumBoxWidth(title));
    QApplication::setApplicationDisplayName(displayName);
}

TEST(QtPrompterTest, FolderPickerTellsCancelFromAChoice) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ui::QtPrompter prompter;
    auto answerWith = [](std::function<void(QFileDialog*)> act) {
        QTimer::singleShot(0, [act] {
            auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            act(picker);
        });
    };
    // The prompter takes and returns paths as ANSI strings, so the Qt path is converted once and
    // used both as the starting folder and as the expected answer.
    const std::string start = platform::toAnsi(dir.path());

    answerWith([](QFileDialog* picker) { picker->reject(); });
    EXPECT_EQ(prompter.pickFolder("Select the data folder", start), std::nullopt);

    QString shownFolder;
    answerWith([&](QFileDialog* picker) {
        shownFolder = picker->directory().absolutePath();
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still lands in QFileDialog.
        static_cast<QDialog*>(picker)->accept(); // QFileDialog's own check of the choice runs
    });
    EXPECT_EQ(prompter.pickFolder("Select the data folder", start), std::optional<std::string>(start));
    EXPECT_EQ(shownFolder, dir.path());
}
