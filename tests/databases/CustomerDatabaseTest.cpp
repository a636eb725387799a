/*
 * Drives the customer list and the customer editor through their real widgets, then checks the
 * company document in memory and on disk. Each test first queues the prompts it expects and a
 * script per dialog, because opening a dialog blocks until its script ends it. An add, edit or
 * delete changes the customer map straight away, while the file is written by the list's Close
 * button or by saving the open documents. The last test leaves the fixture aside and reaches the
 * same dialogs through the main frame's menu command.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "databases/CCustDBDlg.h"
#include "databases/CViewCustomerDlg.h"
#include "databases/RegisterDatabaseCommands.h"
#include "documents/DocumentSet.h"
#include "platform/ui/CListCtrl.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;

namespace {

// sendEvent delivers the key before it returns, so the event can live on the stack and the dialog
// has handled Escape when the caller goes on.
void pressEscape(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// The Ref No. column of every row, top to bottom.
std::vector<std::string> listedKeys(const ui::CListCtrl& list) {
    std::vector<std::string> keys;
    for (int row = 0; row < list.rowCount(); ++row)
        keys.push_back(list.itemText(row, CViewCustomerDlg::kRefNoColumn));
    return keys;
}

// Fills the editor and presses OK.
void fillAndOk(CCustDBDlg& dlg, const char* name, const char* address, const char* telephone,
               const char* notes) {
    // Each call replaces what the editor loaded, so a caller has to pass the fields it wants
    // unchanged as well. The OK click runs its handler at once, and the dialog is still open
    // afterwards if the input was refused.
    dlg.m_pNameEdit->setText(QString::fromLatin1(name));
    dlg.m_pAddressEdit->setPlainText(QString::fromLatin1(address));
    dlg.m_pTelephoneEdit->setText(QString::fromLatin1(telephone));
    dlg.m_pNotesEdit->setPlainText(QString::fromLatin1(notes));
    dlg.m_pOkButton->click();
}

// A company document on a file in a fresh folder, and the customer list
// worked by scripts.
class CustomerDatabaseTest : public ::testing::Test {
protected:
    // Only the path is set here and no file is created. A test can therefore take the existence of
    // the file as proof that a dialog or a save wrote it.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        path = tmp.path().toStdString() + "/BrelmComp.dat";
        docs.m_pCompanyDoc = std::make_unique<CCompanyDoc>(docs.m_versions);
        docs.m_pCompanyDoc->SetPathName(path);
    }
    // A prompt or script left in its queue means a message or dialog that the test counted on
    // never appeared.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    CCompanyDoc& company() { return *docs.m_pCompanyDoc; }
    // Puts the customer straight into the map without the editor and leaves m_nLastCustomerNo
    // alone, so tests that depend on the counter set it themselves. Key "2" with name "Two" gets
    // the address "Two Street" and the telephone "01 2".
    void addCustomer(const std::string& key, const std::string& name) {
        auto c = std::make_unique<CCustomerObject>();
        c->m_strName = name;
        c->m_strAddress = name + " Street";
        c->m_strTelephone = "01 " + key;
        company().m_oCustomerMap.SetAt(key, std::move(c));
    }
    // Runs the list with `script`; the script ends it.
    int runList(std::function<void(CViewCustomerDlg&)> script) {
        // Queued before DoModal, which does not return until the script has closed the list. Tests
        // queue their editor scripts earlier than this one although the list opens first, so
        // scripts are paired with dialogs by class name, and the cast relies on that name being
        // right.
        driver.expect("CViewCustomerDlg",
                      [script](ui::CDialog& d) { script(static_cast<CViewCustomerDlg&>(d)); });
        CViewCustomerDlg dlg(docs);
        return dlg.DoModal();
    }
    // The company file as the next run reads it.
    std::unique_ptr<CCompanyDoc> readBack() {
        // Loads into a new document, so customers held only in memory cannot show up in the
        // result.
        auto doc = std::make_unique<CCompanyDoc>(docs.m_versions);
        doc->SetPathName(path);
        EXPECT_TRUE(doc->OnOpenDocument());
        return doc;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the documents
    // that point into it.
    QTemporaryDir tmp;
    std::string path;
    DocumentSet docs;
    testsupport::ScriptedPrompter prompter;
    // Holds a reference to prompter and so must be declared after it.
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

} // namespace

TEST_F(CustomerDatabaseTest, ListsColumnsAndCustomersInReferenceOrder) {
    // Added out of order, so that the list has to do the sorting itself.
    addCustomer("10", "Ten");
    addCustomer("2", "Two");
    addCustomer("1", "One");
    company().m_oCustomerMap.Lookup("1")->m_strNotes = "Pays late";
    runList([](CViewCustomerDlg& dlg) {
        const ui::CListCtrl& list = *dlg.m_pList;
        ASSERT_EQ(list.columnCount(), 5);
        const std::vector<std::pair<std::string, int>> columns = {
            {"Ref No.", 50}, {"Name", 135}, {"Address", 200}, {"Tel No.", 125}, {"Notes", 300}};
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(list.headingText(c), columns[c].first);
            EXPECT_EQ(list.columnWidth(c), columns[c].second);
        }
        // The order is numeric: sorting the keys as text would give 1, 10, 2.
        EXPECT_EQ(listedKeys(list), (std::vector<std::string>{"1", "2", "10"}));
        EXPECT_EQ(list.itemText(0, CViewCustomerDlg::kNameColumn), "One");
        EXPECT_EQ(list.itemText(0, CViewCustomerDlg::kAddressColumn), "One Street");
        EXPECT_EQ(list.itemText(0, CViewCustomerDlg::kTelephoneColumn), "01 1");
        EXPECT_EQ(list.itemText(0, CViewCustomerDlg::kNotesColumn), "Pays late");
        pressEscape(&dlg);
    });
}

// With the counter at 4, deleting customer 4 does not free its number, and the next add gets 5.
TEST_F(CustomerDatabaseTest, AddAfterDeletingTheLastTakesTheNextNumberAndCancelAddsNothing) {
    for (const char* key : {"1", "2", "3", "4"})
        addCustomer(key, std::string("C") + key);
    company().m_nLastCustomerNo = 4;

    // Scripts for the same class run in the order they were queued: this one serves the first Add
    // and the next one serves the second.
    driver.expect("CCustDBDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CCustDBDlg&>(d);
        EXPECT_EQ(dlg.m_pRefNoEdit->text(), "5");
        EXPECT_TRUE(dlg.m_pRefNoEdit->isReadOnly());
        EXPECT_EQ(dlg.m_pNameEdit->text(), "");
        fillAndOk(dlg, "Glass Co", "1 High St\nTown", "0123", "");
    });
    driver.expect("CCustDBDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CCustDBDlg&>(d);
        EXPECT_EQ(dlg.m_pRefNoEdit->text(), "6");
        dlg.m_pNameEdit->setText("Never stored");
        dlg.m_pCancelButton->click();
    });
    prompter.expectYesNo("Are you sure ?", true);
    prompter.expectMessage("Deleted.!!");
    runList([&](CViewCustomerDlg& dlg) {
        // Rows count from zero, so row 3 holds customer 4.
        dlg.m_pList->selectRow(3);
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(listedKeys(*dlg.m_pList), (std::vector<std::string>{"1", "2", "3"}));

        dlg.m_pAddButton->click();
        EXPECT_EQ(listedKeys(*dlg.m_pList), (std::vector<std::string>{"1", "2", "3", "5"}));
        EXPECT_EQ(company().m_nLastCustomerNo, 5);

        dlg.m_pAddButton->click();
        // The cancelled editor showed 6, yet the counter stays at 5: a number is taken only when
        // the editor is accepted. The map holds 1, 2, 3 and 5.
        EXPECT_EQ(company().m_nLastCustomerNo, 5);
        EXPECT_EQ(company().m_oCustomerMap.size(), 4u);
        pressEscape(&dlg);
    });

    const CCustomerObject* added = company().m_oCustomerMap.Lookup("5");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_strName, "Glass Co");
    // The editor works with bare line feeds, while the stored address uses carriage return and
    // line feed.
    EXPECT_EQ(added->m_strAddress, "1 High St\r\nTown");
    EXPECT_EQ(added->m_strTelephone, "0123");
    EXPECT_EQ(added->m_strNotes, "");
    EXPECT_EQ(company().m_oCustomerMap.Lookup("4"), nullptr);
}

TEST_F(CustomerDatabaseTest, AddNeverReplacesACustomerWhenTheCounterFellBehind) {
    addCustomer("1", "One");
    addCustomer("2", "Two");
    // The counter says 1, so the next number would be 2, which is taken. Add has to move on to 3
    // and leave the counter there.
    company().m_nLastCustomerNo = 1;

    driver.expect("CCustDBDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CCustDBDlg&>(d);
        EXPECT_EQ(dlg.m_pRefNoEdit->text(), "3");
        fillAndOk(dlg, "New", "Road", "999", "");
    });
    runList([](CViewCustomerDlg& dlg) {
        dlg.m_pAddButton->click();
        pressEscape(&dlg);
    });
    EXPECT_EQ(company().m_oCustomerMap.Lookup("2")->m_strName, "Two");
    EXPECT_EQ(company().m_oCustomerMap.Lookup("3")->m_strName, "New");
    EXPECT_EQ(company().m_nLastCustomerNo, 3);
}

TEST_F(CustomerDatabaseTest, EditorRefusesIncompleteFieldsAndStaysOpen) {
    // One set of editor input and whether OK should accept it. Name, address and telephone are
    // required.
    struct Case {
        const char* name;
        const char* address;
        const char* telephone;
        const char* notes;
        bool accepted;
    };
    const Case cases[] = {
        {"N", "A", "T", "", true}, // notes may be empty
        {"N", "A", "T", "Note", true}, {"", "A", "T", "Note", false},
        {"N", "", "T", "Note", false}, {"N", "A", "", "Note", false}, // no telephone number
        {" ", " ", " ", "", true},                                    // not trimmed: a blank counts as filled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.address + "|" + c.telephone + "|" + c.notes);
        if (!c.accepted)
            prompter.expectMessage("Fields Incomplete.!!!");
        // Capturing the case by reference works because DoModal below finishes within the same
        // pass of the loop.
        driver.expect("CCustDBDlg", [&c](ui::CDialog& d) {
            auto& dlg = static_cast<CCustDBDlg&>(d);
            fillAndOk(dlg, c.name, c.address, c.telephone, c.notes);
            if (!c.accepted) {
                // The refused OK leaves the editor running, so the script must cancel it or
                // DoModal would not return.
                EXPECT_TRUE(dlg.isVisible());
                dlg.m_pCancelButton->click();
            }
        });
        CCustDBDlg dlg;
        // The caller supplies the reference number, and it must come back unchanged because the
        // field cannot be edited.
        dlg.m_strRefNo = "7";
        EXPECT_EQ(dlg.DoModal(), c.accepted ? ui::IDOK : ui::IDCANCEL);
        if (c.accepted) {
            EXPECT_EQ(dlg.m_strName, c.name);
            EXPECT_EQ(dlg.m_strTelephone, c.telephone);
            EXPECT_EQ(dlg.m_strNotes, c.notes);
            EXPECT_EQ(dlg.m_strRefNo, "7");
        }
        // Checked on each pass, so that a missing message is reported under the trace of its own
        // case.
        prompter.verifyAllConsumed();
    }
}

TEST_F(CustomerDatabaseTest, ViewEditsTheSelectedCustomerAndCancelKeepsIt) {
    addCustomer("1", "One");
    addCustomer("2", "Two");
    company().m_oCustomerMap.Lookup("2")->m_strAddress = "Line 1\r\nLine 2";
    company().m_nLastCustomerNo = 2;

    // Serves the first View that has a selection. Had the press without a selection opened an
    // editor, it would have used up this script and upset the ones after it.
    driver.expect("CCustDBDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CCustDBDlg&>(d);
        dlg.m_pNameEdit->setText("Discarded");
        dlg.m_pCancelButton->click();
    });
    driver.expect("CCustDBDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CCustDBDlg&>(d);
        EXPECT_EQ(dlg.m_pRefNoEdit->text(), "2");
        EXPECT_EQ(dlg.m_pNameEdit->text(), "Two");
        EXPECT_EQ(dlg.m_pAddressEdit->toPlainText(), "Line 1\nLine 2");
        EXPECT_EQ(dlg.m_pTelephoneEdit->text(), "01 2");
        fillAndOk(dlg, "Two Ltd", "Line 1\nLine 3", "02", "Cash only");
    });
    runList([](CViewCustomerDlg& dlg) {
        dlg.m_pViewButton->click(); // nothing selected: no editor
        dlg.m_pList->selectRow(1);
        dlg.m_pViewButton->click();
        EXPECT_EQ(dlg.m_pList->itemText(1, CViewCustomerDlg::kNameColumn), "Two");
        // Selected again so that the second View does not depend on the selection surviving the
        // first editor.
        dlg.m_pList->selectRow(1);
        dlg.m_pViewButton->click();
        EXPECT_EQ(dlg.m_pList->itemText(1, CViewCustomerDlg::kNameColumn), "Two Ltd");
        EXPECT_EQ(dlg.m_pList->itemText(1, CViewCustomerDlg::kNotesColumn), "Cash only");
        pressEscape(&dlg);
    });
    const CCustomerObject& two = *company().m_oCustomerMap.Lookup("2");
    EXPECT_EQ(two.m_strName, "Two Ltd");
    // The stored line break became a plain line feed in the editor and is turned back on OK.
    EXPECT_EQ(two.m_strAddress, "Line 1\r\nLine 3");
    EXPECT_EQ(two.m_strTelephone, "02");
    EXPECT_EQ(two.m_strNotes, "Cash only");
    EXPECT_EQ(company().m_oCustomerMap.size(), 2u);
    // Editing keeps the customer's key, so neither the map size nor the counter moves.
    EXPECT_EQ(company().m_nLastCustomerNo, 2);
}

TEST_F(CustomerDatabaseTest, DeleteAsksFirstAndNoKeepsTheCustomer) {
    addCustomer("1", "One");
    addCustomer("2", "Two");
    company().m_nLastCustomerNo = 2;

    // The answers are used in order: the first Delete with a selection gets No, the second gets
    // Yes. The "Deleted" message follows only the Yes.
    prompter.expectYesNo("Are you sure ?", false);
    prompter.expectYesNo("Are you sure ?", true);
    prompter.expectMessage("Deleted.!!");
    runList([](CViewCustomerDlg& dlg) {
        dlg.m_pDeleteButton->click(); // nothing selected: nothing asked
        dlg.m_pList->selectRow(0);
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(listedKeys(*dlg.m_pList), (std::vector<std::string>{"1", "2"}));
        dlg.m_pList->selectRow(0);
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(listedKeys(*dlg.m_pList), (std::vector<std::string>{"2"}));
        pressEscape(&dlg);
    });
    EXPECT_EQ(company().m_oCustomerMap.Lookup("1"), nullptr);
    EXPECT_NE(company().m_oCustomerMap.Lookup("2"), nullptr);
    EXPECT_EQ(company().m_nLastCustomerNo, 2) << "deleting leaves the counter";
}

TEST_F(CustomerDatabaseTest, CloseWritesTheCompanyFileAndEscapeLeavesItForTheExitSave) {
    // Only queues the editor script, which runs later when a list script clicks Add. The name is
    // captured by value because addOne has returned by then.
    const auto addOne = [&](const char* name) {
        driver.expect("CCustDBDlg", [name](ui::CDialog& d) {
            fillAndOk(static_cast<CCustDBDlg&>(d), name, "Road", "01", "");
        });
    };

    addOne("Escaped");
    EXPECT_EQ(runList([](CViewCustomerDlg& dlg) {
                  dlg.m_pAddButton->click();
                  pressEscape(&dlg);
              }),
              ui::IDCANCEL);
    EXPECT_FALSE(fs::exists(path)) << "Escape writes nothing";
    ASSERT_NE(company().m_oCustomerMap.Lookup("1"), nullptr) << "but the customer stays in memory";

    addOne("Closed");
    EXPECT_EQ(runList([](CViewCustomerDlg& dlg) {
                  dlg.m_pAddButton->click();
                  dlg.m_pCloseButton->click();
              }),
              ui::IDOK);
    ASSERT_TRUE(fs::exists(path));
    {
        // Close writes the whole map, so the customer added before the earlier Escape reaches the
        // file too.
        auto file = readBack();
        EXPECT_EQ(file->m_oCustomerMap.size(), 2u);
        EXPECT_EQ(file->m_oCustomerMap.Lookup("1")->m_strName, "Escaped");
        EXPECT_EQ(file->m_oCustomerMap.Lookup("2")->m_strName, "Closed");
        EXPECT_EQ(file->m_nLastCustomerNo, 2);
    }

    // An Escape after another add: the file keeps the last Close's state
    // until the company file is saved at exit.
    addOne("AtExit");
    runList([](CViewCustomerDlg& dlg) {
        dlg.m_pAddButton->click();
        pressEscape(&dlg);
    });
    // Memory now holds three customers, while the file still has the two from the last Close.
    EXPECT_EQ(readBack()->m_oCustomerMap.size(), 2u);
    docs.SaveOpenDocuments();
    auto file = readBack();
    ASSERT_NE(file->m_oCustomerMap.Lookup("3"), nullptr);
    EXPECT_EQ(file->m_oCustomerMap.Lookup("3")->m_strName, "AtExit");
    EXPECT_EQ(file->m_nLastCustomerNo, 3);
}

TEST_F(CustomerDatabaseTest, CloseUnderTheNoSaveFlagWritesNothing) {
    docs.setNoSave();
    // Close still ends the dialog under the flag, otherwise runList would not return.
    runList([](CViewCustomerDlg& dlg) { dlg.m_pCloseButton->click(); });
    EXPECT_FALSE(fs::exists(path));
}

TEST(CustomerDatabaseMenu, DatabaseCustomerDatabaseOpensTheList) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    MainFrameOptions options;
    options.dataFolder = tmp.path().toStdString() + "/data";
    options.lockPath = tmp.path().toStdString() + "/lock";
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    // Queued before the frame is built, so that start-up finds its expected prompts and dialogs
    // waiting.
    testsupport::expectFirstStart(prompter, driver, options.dataFolder);
    auto frame = std::make_unique<CMainFrame>(options);
    // The commands are registered before OnCreate, and the menu action is expected to be enabled
    // after it.
    databases::registerDatabaseCommands(*frame);
    ASSERT_TRUE(frame->OnCreate());

    QAction* command = frame->action(CMainFrame::ID_CUSTOMERDATABASE);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    driver.expect("CCustDBDlg", [](ui::CDialog& d) {
        fillAndOk(static_cast<CCustDBDlg&>(d), "Menu Customer", "Road", "01", "");
    });
    driver.expect("CViewCustomerDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CViewCustomerDlg&>(d);
        dlg.m_pAddButton->click();
        dlg.m_pCloseButton->click();
    });
    // Runs the list to its end before returning, so the file can be checked on the next lines.
    command->trigger();
    const std::string companyFile = options.dataFolder + "/Company/BrelmComp.dat";
    EXPECT_TRUE(fs::exists(companyFile));
    EXPECT_NE(frame->docs().m_pCompanyDoc->m_oCustomerMap.Lookup("1"), nullptr);

    // The flag is set while the frame still exists. Destroying the frame before the last checks
    // means that prompts and dialogs during shutdown are covered as well.
    frame->docs().setNoSave();
    frame.reset();
    prompter.verifyAllConsumed();
    EXPECT_TRUE(driver.pendingScripts().empty());
}
