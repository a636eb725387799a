/*
 * Runs orders::editReportNote against a small DocumentSet and checks what it leaves behind. A test
 * first queues a script with the driver, then makes the call; the script works the widgets of
 * CAddNotesDlg and closes the dialog with OK, Cancel or Escape. The test then compares the return
 * value, the order's note and the common notes with what that way of closing should give. The
 * fixture's `docs` carries the state, so a test that loops sees what its earlier pass stored.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "documents/DocumentSet.h"
#include "orders/CAddNotesDlg.h"
#include "orders/ReportNote.h"
#include "platform/ui/CListCtrl.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// An order "7" that is current, and common notes whose keys are not running
// numbers, as a list edited over the years leaves them.
class ReportNoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        docs.m_pOrderDoc = std::make_unique<COrderDoc>(docs.m_versions);
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        auto order = std::make_unique<COrderObject>();
        // Stored notes break lines with CR LF while the edit box reports a bare LF, so this text
        // also exercises the conversion between the two.
        order->m_strReportNote = "Deliver after 2pm\r\nRing first";
        docs.m_pOrderDoc->m_oOrderMap.SetAt("7", std::move(order));
        docs.m_pOrderDoc->m_strCurrentOrderNo = "7";
        CSystemDoc& sys = *docs.m_pSystemDoc;
        sys.m_oCommonNotesMap.SetAt("2", "Prices valid 30 days");
        sys.m_oCommonNotesMap.SetAt("5", "Survey required");
        sys.m_oCommonNotesMap.SetAt("9", "Glass 4-20-4");
        sys.m_nCommonNotesCounter = 9;
    }
    // Expectations inside a script run only if its dialog opens. A script still pending here means
    // they were skipped, and the test would otherwise pass without them.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // Reads order "7" whichever order is current. The key must be in the map, because the lookup
    // result is dereferenced unchecked.
    std::string& note() { return docs.m_pOrderDoc->m_oOrderMap.Lookup("7")->m_strReportNote; }
    // Returns a copy in map order, so a snapshot taken before an edit stays as it was, and
    // comparing two of them covers keys, texts and order.
    Entries commonNotes() const {
        return {docs.m_pSystemDoc->m_oCommonNotesMap.begin(), docs.m_pSystemDoc->m_oCommonNotesMap.end()};
    }
    static std::vector<std::string> column(const ui::CListCtrl& list, int col) {
        std::vector<std::string> texts;
        for (int r = 0; r < list.rowCount(); ++r)
            texts.push_back(list.itemText(r, col));
        return texts;
    }

    DocumentSet docs;
    testsupport::ScriptedPrompter prompter;
    // Built from `prompter`, so it must be declared after it; members are destroyed in reverse
    // order, which ends the installation before the prompter goes.
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

} // namespace

TEST_F(ReportNoteTest, ShowsTheOrdersNoteAndTheCommonNotesInMapOrder) {
    driver.expect("CAddNotesDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CAddNotesDlg&>(d);
        EXPECT_EQ(dlg.windowTitle(), "Note Dialog");
        EXPECT_EQ(dlg.m_pNoteEdit->toPlainText(), "Deliver after 2pm\nRing first");
        EXPECT_EQ(dlg.m_pCommonList->headingText(0), "No");
        EXPECT_EQ(dlg.m_pCommonList->headingText(1), "Notes");
        EXPECT_EQ(dlg.m_pCommonList->columnWidth(0), 80);
        EXPECT_EQ(dlg.m_pCommonList->columnWidth(1), 270);
        EXPECT_EQ(column(*dlg.m_pCommonList, 0), (std::vector<std::string>{"2", "5", "9"}));
        EXPECT_EQ(column(*dlg.m_pCommonList, 1),
                  (std::vector<std::string>{"Prices valid 30 days", "Survey required", "Glass 4-20-4"}));
        dlg.m_pCancelButton->click();
    });
    EXPECT_FALSE(orders::editReportNote(docs));
}

TEST_F(ReportNoteTest, OkStoresTheNoteAndRenumbersTheListInListOrder) {
    driver.expect("CAddNotesDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CAddNotesDlg&>(d);
        ui::CListCtrl& list = *dlg.m_pCommonList;
        // Two rows picked bottom first: the lower row is the one added, and
        // both go from the list.
        list.selectRow(2);
        list.selectRow(0);
        dlg.m_pAddRptButton->click();
        EXPECT_EQ(dlg.m_pNoteEdit->toPlainText(), "Deliver after 2pm\nRing first\nPrices valid 30 days");
        // Both rows are still selected after the add, so this removes "2" and "9" and leaves only
        // "5".
        dlg.m_pDelButton->click();
        EXPECT_EQ(column(list, 1), std::vector<std::string>{"Survey required"});

        dlg.m_pNoteEdit->setPlainText("Fit trickle vents\nTwo men");
        dlg.m_pAddCommonButton->click();
        // The new row shows "2", not "10": its number does not continue from the document's
        // counter of 9. Column 0 therefore need not ascend while the dialog is open.
        EXPECT_EQ(column(list, 0), (std::vector<std::string>{"5", "2"}));
        // Replacing the text after it was added to the list shows that the order's note and the
        // new common note are stored separately.
        dlg.m_pNoteEdit->setPlainText("Leave keys with neighbour");
        dlg.m_pOkButton->click();
    });
    EXPECT_TRUE(orders::editReportNote(docs));
    EXPECT_EQ(note(), "Leave keys with neighbour");
    // OK numbers the rows from 1 in list order, so the old "5" becomes "1", and the counter ends
    // at the row count, 2.
    EXPECT_EQ(commonNotes(), (Entries{{"1", "Survey required"}, {"2", "Fit trickle vents\r\nTwo men"}}));
    EXPECT_EQ(docs.m_pSystemDoc->m_nCommonNotesCounter, 2);
}

TEST_F(ReportNoteTest, CancelAndEscapeChangeNeitherTheOrderNorTheList) {
    const Entries before = commonNotes();
    for (bool escape : {false, true}) {
        driver.expect("CAddNotesDlg", [escape](ui::CDialog& d) {
            auto& dlg = static_cast<CAddNotesDlg&>(d);
            // Deletes one row and adds another before leaving, so the list would differ in content
            // even though its length is unchanged.
            dlg.m_pCommonList->selectRow(1);
            dlg.m_pDelButton->click();
            dlg.m_pNoteEdit->setPlainText("changed");
            dlg.m_pAddCommonButton->click();
            if (escape) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent delivers before it returns, so the event can live on the stack.
                QApplication::sendEvent(&dlg, &press);
            } else {
                dlg.m_pCancelButton->click();
            }
        });
        EXPECT_FALSE(orders::editReportNote(docs)) << escape;
        EXPECT_EQ(note(), "Deliver after 2pm\r\nRing first") << escape;
        EXPECT_EQ(commonNotes(), before) << escape;
        EXPECT_EQ(docs.m_pSystemDoc->m_nCommonNotesCounter, 9) << escape;
    }
}

TEST_F(ReportNoteTest, ButtonsWithNothingToWorkOnDoNothing) {
    driver.expect("CAddNotesDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CAddNotesDlg&>(d);
        dlg.m_pAddRptButton->click();
        dlg.m_pDelButton->click();
        EXPECT_EQ(dlg.m_pNoteEdit->toPlainText(), "Deliver after 2pm\nRing first");
        EXPECT_EQ(dlg.m_pCommonList->rowCount(), 3);
        // An empty note is not accepted as a common note, so the row count stays at 3.
        dlg.m_pNoteEdit->clear();
        dlg.m_pAddCommonButton->click();
        EXPECT_EQ(dlg.m_pCommonList->rowCount(), 3);
        dlg.m_pOkButton->click();
    });
    EXPECT_TRUE(orders::editReportNote(docs));
    EXPECT_EQ(note(), "");
    // OK renumbers even an unedited list: keys 2, 5 and 9 become 1, 2 and 3.
    EXPECT_EQ(commonNotes(),
              (Entries{{"1", "Prices valid 30 days"}, {"2", "Survey required"}, {"3", "Glass 4-20-4"}}));
}

TEST_F(ReportNoteTest, WithoutACurrentOrderOkKeepsTheListAndStoresNoNote) {
    // The empty string stands for no current order; "99" names an order that the map does not
    // hold.
    for (const char* current : {"", "99"}) {
        docs.m_pOrderDoc->m_strCurrentOrderNo = current;
        driver.expect("CAddNotesDlg", [](ui::CDialog& d) {
            auto& dlg = static_cast<CAddNotesDlg&>(d);
            EXPECT_EQ(dlg.m_pNoteEdit->toPlainText(), "");
            dlg.m_pNoteEdit->setPlainText("Orphan note");
            dlg.m_pAddCommonButton->click();
            dlg.m_pOkButton->click();
        });
        EXPECT_TRUE(orders::editReportNote(docs)) << current;
        EXPECT_EQ(note(), "Deliver after 2pm\r\nRing first") << current;
        // Storing must not create an order for the unknown number.
        EXPECT_FALSE(docs.m_pOrderDoc->m_oOrderMap.Lookup("99"));
        EXPECT_EQ(commonNotes().back().second, "Orphan note");
    }
    // Three notes from SetUp plus one from each pass: the second pass starts with four and adds
    // the same text again, so duplicates are kept.
    EXPECT_EQ(commonNotes().size(), 5u);
}
