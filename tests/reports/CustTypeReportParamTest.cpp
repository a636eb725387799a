/*
 * Drives the customer type dialog through its real widgets and checks what it leaves in the system
 * document. Each fixture test starts from three records under the keys 1, 2 and 10. run() queues a
 * script and opens the dialog; the script edits the list, compares rows and fields, and closes the
 * dialog with OK or reject. The dialog works on its own list, so the map is compared through
 * stored() or Lookup() after run() returns. The last test reaches the same dialog through the main
 * frame's command.
 */
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "records/CColourReportParamObject.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "reports/common/CReportParameterDlg.h"
#include "reports/common/ReportParameters.h"
#include "reports/glass/CCustTypeReportParamDlg.h"
#include "reports/glass/RegisterCustTypeCommand.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

using Fields = CCustTypeReportParamDlg::Fields;
using Rows = std::vector<Fields>;

// The cast to a reference throws std::bad_cast if another dialog was opened, so a script cannot go
// on with the wrong type.
CCustTypeReportParamDlg& custDlg(ui::CDialog& d) {
    return dynamic_cast<CCustTypeReportParamDlg&>(d);
}

// Reads the widget and not the map, so it shows edits that OK has not stored yet. Column c lands
// in field c: type, setup surcharge, then the length, piece, labour and glass adjustments.
Rows listed(const CCustTypeReportParamDlg& dlg) {
    Rows rows;
    for (int r = 0; r < dlg.m_pCustTypeList->rowCount(); ++r) {
        Fields f;
        for (int c = 0; c < 6; ++c)
            f[static_cast<std::size_t>(c)] = dlg.m_pCustTypeList->itemText(r, c);
        rows.push_back(f);
    }
    return rows;
}

// The fields as the widgets show them.
Fields shownFields(const CCustTypeReportParamDlg& dlg) {
    // Same order as the list columns, so the result can be compared directly with a row constant
    // such as kTrade.
    return {platform::toAnsi(dlg.m_pCustTypeEdit->text()),
            platform::toAnsi(dlg.m_pSetupChargeCombo->currentText()),
            platform::toAnsi(dlg.m_pLenPriceAdjCombo->currentText()),
            platform::toAnsi(dlg.m_pPcPriceAdjCombo->currentText()),
            platform::toAnsi(dlg.m_pLabPriceAdjCombo->currentText()),
            platform::toAnsi(dlg.m_pGlassPriceAdjCombo->currentText())};
}

// Picks entries the way the user does.
void enter(CCustTypeReportParamDlg& dlg, const Fields& f) {
    dlg.m_pCustTypeEdit->setText(platform::fromAnsi(f[0]));
    // The order must follow Fields from index 1 on, because list i takes f[i + 1]; index 0 is the
    // typed customer type.
    QComboBox* lists[] = {dlg.m_pSetupChargeCombo, dlg.m_pLenPriceAdjCombo, dlg.m_pPcPriceAdjCombo,
                          dlg.m_pLabPriceAdjCombo, dlg.m_pGlassPriceAdjCombo};
    for (std::size_t i = 0; i < 5; ++i) {
        const int index = lists[i]->findText(platform::fromAnsi(f[i + 1]), Qt::MatchExactly);
        // A failed ASSERT leaves only this helper. The calling script carries on with the fields
        // set so far, so look at this failure first.
        ASSERT_GE(index, 0) << f[i + 1];
        lists[i]->setCurrentIndex(index);
        // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the
        // user, so it is sent by hand.
        emit lists[i]->activated(index);
    }
}

// Clears first because selectRow() adds to the selection. The click signal is sent by hand, since
// selecting a row from code does not produce it.
void clickRow(CCustTypeReportParamDlg& dlg, int row) {
    dlg.m_pCustTypeList->clearSelection();
    dlg.m_pCustTypeList->selectRow(row);
    emit dlg.m_pCustTypeList->itemClicked(dlg.m_pCustTypeList->topLevelItem(row), 0);
}

// The state after a reset: only the customer type is empty, the other five hold valid list
// entries. Typing a type is therefore enough to make a complete entry.
const Fields kEmptyFields{"", "NO", "+000", "+000", "+000", "+000"};
const Fields kRetail{"Retail", "YES", "-020", "+003", "+007", "-100"};
const Fields kTrade{"Trade", "NO", "+010", "-005", "+000", "+100"};
const Fields kSite{"Site", "YES", "+001", "+002", "+003", "+004"};
// None of the starting records has these values, so finding them in a row proves that an edit
// arrived there.
const Fields kNew{"Cash", "YES", "-001", "+099", "-050", "+100"};

class CustTypeReportParamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first add(), because system() dereferences this pointer.
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        // Out of key order, with a gap and a two-digit key: the list follows
        // the numbers, not the map or the text order.
        add("10", kSite);
        add("2", kTrade);
        add("1", kRetail);
        // Equals the highest key, not the number of records. Tests that press OK can then see it
        // drop, for instance from 10 to 3.
        system().m_nCustTypeParamCounter = 10;
    }
    // Fails a test whose expected message was never shown or whose dialog script never ran;
    // without this such a test could pass having checked nothing.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    CSystemDoc& system() { return *docs.m_pSystemDoc; }

    // Leaves the counter alone, so a caller that depends on it sets it separately. The map takes
    // ownership of the record.
    void add(const std::string& key, const Fields& f) {
        auto type = std::make_unique<CColourReportParamObject>();
        type->m_strCustType = f[0];
        type->m_strSetupCharge = f[1];
        type->m_strLenPriceAdj = f[2];
        type->m_strPcPriceAdj = f[3];
        type->m_strLabPriceAdj = f[4];
        type->m_strGlassPriceAdj = f[5];
        system().m_oCustTypeParamMap.SetAt(key, std::move(type));
    }

    // Keys and records in map order.
    std::vector<std::pair<std::string, Fields>> stored() {
        // Copies keys and values out, so the result can be compared with plain constants.
        std::vector<std::pair<std::string, Fields>> out;
        for (const auto& e : system().m_oCustTypeParamMap) {
            const CColourReportParamObject& t = *e.value;
            out.push_back({e.key,
                           {t.m_strCustType, t.m_strSetupCharge, t.m_strLenPriceAdj, t.m_strPcPriceAdj,
                            t.m_strLabPriceAdj, t.m_strGlassPriceAdj}});
        }
        return out;
    }

    int run(ui::DialogDriver::Script script) {
        // The script has to be queued before DoModal(), which returns only once the script has
        // closed the dialog. Each call builds a new dialog on the same docs, so stored changes
        // carry over.
        driver.expect("CCustTypeReportParamDlg", std::move(script));
        CCustTypeReportParamDlg dlg(docs);
        return dlg.DoModal();
    }

    DocumentSet docs;
    testsupport::ScriptedPrompter prompter;
    // Declared after the prompter it refers to, so it is built later and destroyed earlier.
    testsupport::ScopedPrompter scopedPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

TEST_F(CustTypeReportParamTest, OpeningListsTheTypesInKeyOrderWithDefaultFields) {
    const int result = run([](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        EXPECT_EQ(d.windowTitle(), "Customer Type Report Parameters");
        const std::vector<std::pair<std::string, int>> columns{
            {"Customer Type", 140},    {"Setup Surcharge", 130},   {"Length Price Adj%", 130},
            {"Piece Price Adj%", 130}, {"Labour Price Adj%", 130}, {"Glass Price Adj%", 130}};
        ASSERT_EQ(dlg.m_pCustTypeList->columnCount(), 6);
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(dlg.m_pCustTypeList->headingText(c), columns[static_cast<std::size_t>(c)].first);
            EXPECT_EQ(dlg.m_pCustTypeList->columnWidth(c), columns[static_cast<std::size_t>(c)].second);
        }
        // The keys sort as 1, 2, 10. Text order would give 1, 10, 2 and put kSite before kTrade.
        EXPECT_EQ(listed(dlg), (Rows{kRetail, kTrade, kSite}));
        EXPECT_EQ(shownFields(dlg), kEmptyFields);

        ASSERT_EQ(dlg.m_pSetupChargeCombo->count(), 2);
        EXPECT_EQ(dlg.m_pSetupChargeCombo->itemText(0), "YES");
        EXPECT_EQ(dlg.m_pSetupChargeCombo->itemText(1), "NO");
        for (QComboBox* list : {dlg.m_pLenPriceAdjCombo, dlg.m_pPcPriceAdjCombo, dlg.m_pLabPriceAdjCombo,
                                dlg.m_pGlassPriceAdjCombo}) {
            // One entry per whole number from -100 to +100, so the index is the value plus 100: -9
            // sits at 91, +5 at 105. Zero is written "+000".
            ASSERT_EQ(list->count(), 201);
            EXPECT_FALSE(list->isEditable());
            EXPECT_EQ(list->itemText(0), "-100");
            EXPECT_EQ(list->itemText(91), "-009");
            EXPECT_EQ(list->itemText(100), "+000");
            EXPECT_EQ(list->itemText(105), "+005");
            EXPECT_EQ(list->itemText(200), "+100");
        }
        // Escape leaves without touching the map, whatever the list became.
        dlg.m_pCustTypeList->selectRow(0);
        dlg.m_pDeleteButton->click();
        d.reject();
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(stored().size(), 3u);
    EXPECT_EQ(system().m_nCustTypeParamCounter, 10);
}

TEST_F(CustTypeReportParamTest, ClickingARowShowsItAndUpdateWritesTheLowestSelectedRow) {
    run([](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        clickRow(dlg, 1);
        EXPECT_EQ(shownFields(dlg), kTrade);
        EXPECT_EQ(dlg.m_pGlassPriceAdjCombo->currentIndex(), 200);

        // Several selected: the top one takes the fields, the others stay.
        enter(dlg, kNew);
        // Row 1 is still selected from the click, so rows 1 and 2 are now both selected. Row 1
        // takes kNew and kSite stays as it was.
        dlg.m_pCustTypeList->selectRow(2);
        dlg.m_pUpdateButton->click();
        EXPECT_EQ(listed(dlg), (Rows{kRetail, kNew, kSite}));
        EXPECT_EQ(shownFields(dlg), kEmptyFields);

        // A selected row takes even an empty customer type.
        dlg.m_pCustTypeList->clearSelection();
        dlg.m_pCustTypeList->selectRow(0);
        dlg.m_pUpdateButton->click();
        // The update before this one reset the fields, so they overwrite kRetail here. Add, in
        // contrast, refuses an entry with an empty type.
        EXPECT_EQ(listed(dlg)[0], kEmptyFields);
        dlg.m_pOkButton->click();
    });
}

TEST_F(CustTypeReportParamTest, UpdateWithoutASelection) {
    run([this](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        // Incomplete fields: nothing is said, the list stays and the fields are reset.
        enter(dlg, {"", "YES", "+001", "+001", "+001", "+001"});
        dlg.m_pUpdateButton->click();
        EXPECT_EQ(shownFields(dlg), kEmptyFields);
        EXPECT_EQ(listed(dlg), (Rows{kRetail, kTrade, kSite}));

        // Complete fields: the message, and the fields stay for another try.
        enter(dlg, kNew);
        // Queued before the click, because the message appears while click() is still running. The
        // incomplete entry above has no such expectation, as it must stay silent.
        prompter.expectMessage("Nothing to Update.!!!");
        dlg.m_pUpdateButton->click();
        EXPECT_EQ(shownFields(dlg), kNew);
        EXPECT_EQ(listed(dlg), (Rows{kRetail, kTrade, kSite}));
        d.reject();
    });
}

TEST_F(CustTypeReportParamTest, AddAppendsCompleteEntriesOnlyAndKeepsRepeatedTypes) {
    run([](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        dlg.m_pCustTypeList->selectRow(0);
        enter(dlg, {"", "YES", "+050", "+000", "+000", "+000"});
        dlg.m_pAddButton->click();
        EXPECT_EQ(listed(dlg).size(), 3u);
        EXPECT_EQ(shownFields(dlg), kEmptyFields) << "an incomplete entry is not added and is reset";

        // Appended at the end whatever is selected; the same type again is kept.
        const Fields again{"Trade", "YES", "-050", "-050", "-050", "-050"};
        enter(dlg, again);
        dlg.m_pAddButton->click();
        EXPECT_EQ(listed(dlg), (Rows{kRetail, kTrade, kSite, again}));
        EXPECT_EQ(shownFields(dlg), kEmptyFields);

        // The reset fields are a valid entry once a type is typed.
        dlg.m_pCustTypeEdit->setText("Plain");
        dlg.m_pAddButton->click();
        EXPECT_EQ(listed(dlg).back(), (Fields{"Plain", "NO", "+000", "+000", "+000", "+000"}));
        dlg.m_pOkButton->click();
    });
    // Three starting records plus the second "Trade" and "Plain"; the refused entry left nothing
    // behind.
    EXPECT_EQ(stored().size(), 5u);
}

TEST_F(CustTypeReportParamTest, DeleteRemovesEverySelectedRow) {
    run([](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        clickRow(dlg, 0);
        // Adds to the row clicked above, so rows 0 and 2 go together. Removing the first shifts
        // the later ones up, and kTrade must still be the one that remains.
        dlg.m_pCustTypeList->selectRow(2);
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(listed(dlg), (Rows{kTrade}));
        EXPECT_EQ(shownFields(dlg), kEmptyFields);
        // Nothing selected: nothing goes.
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(listed(dlg), (Rows{kTrade}));
        dlg.m_pOkButton->click();
    });
}

TEST_F(CustTypeReportParamTest, OkRebuildsTheMapInListOrderWithoutSaving) {
    const int result = run([](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        dlg.m_pCustTypeList->selectRow(0);
        dlg.m_pDeleteButton->click();
        enter(dlg, kNew);
        dlg.m_pAddButton->click();
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(result, ui::IDOK);
    // Keys are handed out again from 1 in list order: with kRetail gone, kSite moves from key 10
    // to key 2 and the added row gets 3.
    const std::vector<std::pair<std::string, Fields>> expected{{"1", kTrade}, {"2", kSite}, {"3", kNew}};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(system().m_nCustTypeParamCounter, 3);
    // The file takes it at the next save; the dialog asks for none.
    EXPECT_FALSE(docs.timers().isPending(DocumentSet::kSystemSaveTimer));
}

TEST_F(CustTypeReportParamTest, OkOnAnEmptyListEmptiesTheMap) {
    run([](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        // Selecting removes no rows, so rowCount() stays the same through the loop and each row
        // joins the selection.
        for (int r = 0; r < dlg.m_pCustTypeList->rowCount(); ++r)
            dlg.m_pCustTypeList->selectRow(r);
        dlg.m_pDeleteButton->click();
        dlg.m_pOkButton->click();
    });
    EXPECT_TRUE(system().m_oCustTypeParamMap.empty());
    EXPECT_EQ(system().m_nCustTypeParamCounter, 0);
}

TEST_F(CustTypeReportParamTest, AValueOutsideTheListsSurvivesAnUpdateOfTheOthers) {
    system().m_oCustTypeParamMap.RemoveAll();
    // The lists hold "+000" but not "0", so three of the adjustments match no entry.
    add("1", {"Old", "NO", "0", "+005", "0", "0"});
    run([](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        clickRow(dlg, 0);
        // No entry is chosen for the stored "0". Update must then keep the row's old text in that
        // column instead of writing an empty one.
        EXPECT_EQ(dlg.m_pLenPriceAdjCombo->currentIndex(), -1);
        dlg.m_pPcPriceAdjCombo->setCurrentIndex(dlg.m_pPcPriceAdjCombo->findText("+006"));
        dlg.m_pUpdateButton->click();
        EXPECT_EQ(listed(dlg), (Rows{{"Old", "NO", "0", "+006", "0", "0"}}));
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(system().m_oCustTypeParamMap.Lookup("1")->m_strLenPriceAdj, "0");
}

// What this dialog stores is what the report parameters offer: a repeated
// type there loads the first one's adjustments.
TEST_F(CustTypeReportParamTest, TheReportParametersTakeTheFirstOfARepeatedType) {
    run([](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        // Stored behind the fixture's "Retail", whose length adjustment is -020. Seeing -020 and
        // not +050 below shows that the first record wins.
        enter(dlg, {"Retail", "NO", "+050", "+050", "+050", "+050"});
        dlg.m_pAddButton->click();
        dlg.m_pOkButton->click();
    });
    COrderObject order;
    driver.expect("CReportParameterDlg", [](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CReportParameterDlg&>(d);
        const int index = dlg.m_pCustomerTypeCombo->findText("Retail");
        ASSERT_GE(index, 0);
        dlg.m_pCustomerTypeCombo->setCurrentIndex(index);
        emit dlg.m_pCustomerTypeCombo->activated(index);
        EXPECT_EQ(dlg.m_pLenPriceAdjCombo->currentText(), "-020");
        EXPECT_EQ(dlg.m_pGlassPriceAdjCombo->currentText(), "-100");
        dlg.m_pCancelButton->click();
    });
    reports::AskReportParameters(docs, order, reports::ReportMode::Quotation);
}

// The real main frame with the command registered as the program does it.
TEST(CustTypeCommandTest, TheLibraryCommandOpensTheDialogOnTheSystemDocument) {
    // Declared before the frame, so the folder holding its data and lock paths outlives it.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    MainFrameOptions options;
    options.dataFolder = tmp.path().toStdString() + "/data";
    options.lockPath = tmp.path().toStdString() + "/lock";
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    // Sets up the first-start expectations before the frame exists, so they are in place when it
    // starts on an empty data folder.
    testsupport::expectFirstStart(prompter, driver, options.dataFolder);
    auto frame = std::make_unique<CMainFrame>(options);
    // Registered before OnCreate(), and the action is looked up only after that.
    reports::registerCustTypeCommand(*frame);
    ASSERT_TRUE(frame->OnCreate());
    QAction* command = frame->action(CMainFrame::ID_LIBRARY_REPORTPARAMETERS);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());

    driver.expect("CCustTypeReportParamDlg", [](ui::CDialog& d) {
        CCustTypeReportParamDlg& dlg = custDlg(d);
        EXPECT_EQ(dlg.m_pCustTypeList->rowCount(), 0);
        enter(dlg, kTrade);
        dlg.m_pAddButton->click();
        dlg.m_pOkButton->click();
    });
    command->trigger();
    const CSystemDoc& system = *frame->docs().m_pSystemDoc;
    // Stops the test here if OK stored nothing, because the next line dereferences the same
    // lookup.
    ASSERT_NE(system.m_oCustTypeParamMap.Lookup("1"), nullptr);
    EXPECT_EQ(system.m_oCustTypeParamMap.Lookup("1")->m_strCustType, "Trade");
    EXPECT_EQ(system.m_nCustTypeParamCounter, 1);

    frame->docs().setNoSave();
    // Destroyed before the last two checks, while the prompter and driver are still in place, so
    // shutdown is covered by them too. The system reference above must not be used after this.
    frame.reset();
    prompter.verifyAllConsumed();
    EXPECT_TRUE(driver.pendingScripts().empty());
}

} // namespace
