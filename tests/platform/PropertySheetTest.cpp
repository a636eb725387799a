/*
 * Runs property sheets modally and compares the calls their pages receive with an expected
 * sequence. DoModal blocks, so a test that calls it first hands ScopedDialogDriver a script, which
 * acts on the sheet while it is open and must end by closing it. LogPage writes its title and the
 * call into a shared log, which is then checked for order, for pages that were not shown and for
 * calls that came twice.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CPropertySheet.h"
#include "support/ScopedDialogDriver.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::ScopedDialogDriver;

namespace {

// Logs every call the sheet makes; a page with `refuseLeave` set refuses to be
// left while its edit holds no text, as a page with a bad number would.
class LogPage : public ui::CPropertyPage {
public:
    LogPage(const QString& title, std::vector<std::string>& log) : CPropertyPage(title), m_log(log) {
        edit = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(edit);
    }
    bool OnInitDialog() override { return note("init"); }
    bool OnSetActive() override { return note("set"); }
    bool OnKillActive() override {
        // Logged before the answer is known, so a refused attempt to leave shows up in the log as
        // well.
        note("kill");
        return !refuseLeave || !edit->text().isEmpty();
    }
    void OnOK() override { note("ok"); }
    void OnCancel() override { note("cancel"); }

    QLineEdit* edit;
    bool refuseLeave = false;

private:
    bool note(const char* what) {
        m_log.push_back(GetTitle().toStdString() + ":" + what);
        return true;
    }
    std::vector<std::string>& m_log;
};

struct Sheet {
    explicit Sheet(int pages) : sheet("CTestSheet", "Test") {
        for (int i = 0; i < pages; ++i) {
            page.push_back(new LogPage(QString("P%1").arg(i), log));
            sheet.AddPage(page.back());
        }
    }
    // The pages keep a reference to log, so it is declared before sheet and destroyed after it.
    std::vector<std::string> log;
    ui::CPropertySheet sheet;
    std::vector<LogPage*> page;
};

TEST(PropertySheetTest, OkAndCancelReachOnlyThePagesThatWereShown) {
    for (const bool ok : {true, false}) {
        Sheet s(3);
        ScopedDialogDriver driver;
        driver.expect("CTestSheet", [&](ui::CDialog&) {
            s.sheet.tabBar()->setCurrentIndex(2);
            (ok ? s.sheet.okButton() : s.sheet.cancelButton())->click();
        });
        EXPECT_EQ(s.sheet.DoModal(), ok ? ui::IDOK : ui::IDCANCEL);
        EXPECT_THAT(driver.pendingScripts(), IsEmpty());
        // OK first asks the current page to let go, hence the kill of P2 before the two ok
        // entries; Cancel asks nobody and goes straight to cancel.
        if (ok)
            EXPECT_THAT(s.log, ElementsAre("P0:init", "P0:set", "P0:kill", "P2:init", "P2:set", "P2:kill",
                                           "P0:ok", "P2:ok"));
        else
            EXPECT_THAT(s.log, ElementsAre("P0:init", "P0:set", "P0:kill", "P2:init", "P2:set", "P0:cancel",
                                           "P2:cancel"));
        EXPECT_FALSE(s.page[1]->wasShown());
    }
}

TEST(PropertySheetTest, APageThatRefusesToBeLeftKeepsItsTabAndTheSheetOpen) {
    Sheet s(2);
    s.page[0]->refuseLeave = true;
    ScopedDialogDriver driver;
    driver.expect("CTestSheet", [&](ui::CDialog&) {
        s.sheet.tabBar()->setCurrentIndex(1);
        EXPECT_EQ(s.sheet.GetActiveIndex(), 0);
        EXPECT_EQ(s.sheet.tabBar()->currentIndex(), 0);
        EXPECT_FALSE(s.sheet.SetActivePage(1));
        // OK puts the same question to the page as a tab change, so it fails until the edit holds
        // text. Only the second click gets through, which is why P0:ok is counted once.
        s.sheet.okButton()->click();
        EXPECT_TRUE(s.sheet.isVisible());
        s.page[0]->edit->setText("12");
        s.sheet.okButton()->click();
    });
    EXPECT_EQ(s.sheet.DoModal(), ui::IDOK);
    EXPECT_FALSE(s.page[1]->wasShown());
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "P0:ok"), 1);
}

TEST(PropertySheetTest, StartsOnTheChosenPageAndApplyKeepsTheSheetOpen) {
    std::vector<std::string> log;
    // The last argument is the index of the page to start on, given before there are pages.
    ui::CPropertySheet sheet("CTestSheet", "Test", nullptr, 1);
    auto* first = new LogPage("A", log);
    auto* second = new LogPage("B", log);
    sheet.AddPage(first);
    sheet.AddPage(second);
    ScopedDialogDriver driver;
    driver.expect("CTestSheet", [&](ui::CDialog&) {
        EXPECT_EQ(sheet.GetActivePage(), second);
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        second->SetModified();
        EXPECT_TRUE(sheet.applyButton()->isEnabled());
        sheet.applyButton()->click();
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        EXPECT_TRUE(sheet.isVisible());
        sheet.cancelButton()->click();
    });
    EXPECT_EQ(sheet.DoModal(), ui::IDCANCEL);
    // Apply runs kill and ok and then makes the same page active again, so B gets a second set
    // without a second init.
    EXPECT_THAT(log, ElementsAre("B:init", "B:set", "B:kill", "B:ok", "B:set", "B:cancel"));
    EXPECT_FALSE(first->wasShown());
}

TEST(PropertySheetTest, TabsThatDoNotFitScroll) {
    std::vector<std::string> log;
    ui::CPropertySheet sheet("CTestSheet", "Test");
    for (int i = 0; i < 30; ++i)
        sheet.AddPage(new LogPage(QString("A rather long page title %1").arg(i), log));
    // Thirty long titles need far more width than 600 pixels; without scroll buttons the tab bar
    // would force the sheet that wide.
    EXPECT_TRUE(sheet.tabBar()->usesScrollButtons());
    EXPECT_LT(sheet.minimumSizeHint().width(), 600);
    sheet.resize(500, 300);
    EXPECT_LE(sheet.tabBar()->width(), 500);
}

} // namespace
