/*
 * Drives the system database browser, the name and labour dialogs it opens and the catalogue
 * behind it against an in-memory system document. Each fixture test fills the document's maps
 * through addSystem, then works either on a page as a user would, by selecting rows and clicking
 * buttons, or directly on a SystemCatalogue, and afterwards checks the maps, counters and picture
 * files. Prompts and modal dialogs are scripted before the click that raises them, because the
 * click returns only once they have been answered. TearDown fails a test that leaves a script
 * unused. The last test runs the same steps from the main frame's menu command.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/CMainFrame.h"
#include "databases/CSystemNameDlg.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/ui/CListCtrl.h"
#include "records/CSystemDoc.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"
#include "support/StartedFrame.h"
#include "systems/RegisterSystemCommands.h"
#include "systems/browser/CLabourPxUpdateExtDlg.h"
#include "systems/browser/CViewSystemPage.h"
#include "systems/browser/CViewSystemSheet.h"
#include "systems/browser/SystemCatalogue.h"

namespace fs = std::filesystem;
using systems::SystemCatalogue;
using systems::SystemKind;

namespace {

template <class T>
T& addSystem(platform::RecordMap<T>& map, std::int32_t& counter, const std::string& name,
             std::int16_t isDefault = 1) {
    // The counter is raised before use, so the first system gets key "1" and the counter equals
    // the last key given out. Tests rely on this when they look systems up by literal key.
    const std::string key = std::to_string(++counter);
    auto s = std::make_unique<T>();
    s->m_strSystemName = name;
    s->m_strDisplayName = name + " display";
    s->m_strNotes = name + " notes";
    s->m_nDefault = isDefault;
    // The key member is written only for record types that have one; the check is made at compile
    // time, so the same helper serves the other record types too.
    if constexpr (requires { s->m_strKey; })
        s->m_strKey = key;
    // The map takes ownership, and the returned reference points at the stored object, so tests
    // can go on editing the system after adding it.
    return map.SetAt(key, std::move(s));
}

// Texts come back in row order, so a comparison with a literal list checks the order and the
// number of rows as well as their contents.
std::vector<std::string> column(const ui::CListCtrl& list, int c) {
    std::vector<std::string> texts;
    for (int r = 0; r < list.rowCount(); ++r)
        texts.push_back(list.itemText(r, c));
    return texts;
}

// Replaces the current selection instead of adding to it. Rows are matched by the key in column 0,
// and a key that is not listed is silently passed over, so a test has to name keys that are on
// show.
void selectKeys(ui::CListCtrl& list, const std::vector<std::string>& keys) {
    list.clearSelection();
    for (int r = 0; r < list.rowCount(); ++r)
        for (const std::string& key : keys)
            if (list.itemText(r, 0) == key)
                list.selectRow(r);
}

// The stream is a temporary that closes at the end of the statement, so the contents are on disk
// before the code under test looks for the file.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as an empty string, so comparing with non-empty text also proves that the
// file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A system document in memory with a System folder of its own.
class SystemBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        // The trailing slash matters: picture file names are appended to this path as they are.
        docs.m_strSystemPath = tmp.path().toStdString() + "/";
    }
    // Runs after the test body and catches the opposite of an unexpected prompt: one that was
    // scripted but never appeared.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }
    CSystemDoc& sys() { return *docs.m_pSystemDoc; }
    // Builds a new catalogue over the same document on each call, so a test can change the maps
    // directly between calls and still query the current state.
    SystemCatalogue catalogue(SystemKind kind) { return SystemCatalogue(sys(), kind, docs.m_strSystemPath); }
    // Initialises the page by calling OnInitDialog() directly, without a modal loop, so the test
    // keeps control and can click the buttons itself. Tests add their systems first and expect
    // them to be listed once this returns.
    std::unique_ptr<CViewSystemPage> openPage(SystemKind kind) {
        auto page = std::make_unique<CViewSystemPage>(systems::systemPageTable(kind), docs, lookups);
        page->OnInitDialog();
        return page;
    }

    QTemporaryDir tmp;
    DocumentSet docs;
    // Members are built in declaration order and destroyed in reverse, so lookups has to stay
    // below docs, and installPrompter below prompter, for the objects they refer to to outlive
    // them.
    DocumentLookups lookups{docs};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

} // namespace

TEST_F(SystemBrowserTest, DeletedKeysAreNeverReused) {
    for (int i = 1; i <= 5; ++i)
        addSystem(sys().m_oFDSystemMap, sys().m_nFDSystemCounter, "FD" + std::to_string(i));
    auto page = openPage(SystemKind::FoldingDoor);
    selectKeys(*page->m_pSystemList, {"3"});
    // Answering no has to leave all five rows in place.
    prompter.expectYesNo("Are you sure ?", false);
    page->m_pDeleteButton->click();
    EXPECT_EQ(page->m_pSystemList->rowCount(), 5);

    // The row is selected again so that the second attempt does not depend on what the declined
    // one did to the selection.
    selectKeys(*page->m_pSystemList, {"3"});
    prompter.expectYesNo("Are you sure ?", true);
    prompter.expectMessage("Deleted.!!");
    page->m_pDeleteButton->click();
    EXPECT_EQ(column(*page->m_pSystemList, 0), (std::vector<std::string>{"1", "2", "4", "5"}));
    EXPECT_EQ(sys().m_nFDSystemCounter, 5);
    // The next key comes from the counter, 5 + 1 = 6. Filling the gap would give 3, and counting
    // the four remaining rows would give 5, which is already taken.
    EXPECT_EQ(catalogue(SystemKind::FoldingDoor).nextKey(), "6");

    // Without a selection nothing is asked or deleted.
    page->m_pSystemList->clearSelection();
    // No answer or dialog is scripted for these three clicks; each button has to return quietly
    // when nothing is selected.
    page->m_pDeleteButton->click();
    page->m_pDefaultButton->click();
    page->m_pLabourButton->click();
    EXPECT_EQ(page->m_pSystemList->rowCount(), 4);
}

TEST_F(SystemBrowserTest, HideDefaultListsDefaultsUntilAnotherButtonRefills) {
    addSystem(sys().m_oVSSystemMap, sys().m_nVSSystemCounter, "A", 1);
    addSystem(sys().m_oVSSystemMap, sys().m_nVSSystemCounter, "B", 0);
    addSystem(sys().m_oVSSystemMap, sys().m_nVSSystemCounter, "C", 1);
    auto page = openPage(SystemKind::VerSldr);
    EXPECT_EQ(column(*page->m_pSystemList, 1), (std::vector<std::string>{"Y", "N", "Y"}));
    // Despite its name, the check box narrows the list to the default systems: 1 and 3 stay, and
    // 2, whose flag is 0, goes.
    page->m_pHideDefaultCheck->click();
    EXPECT_EQ(column(*page->m_pSystemList, 0), (std::vector<std::string>{"1", "3"}));

    selectKeys(*page->m_pSystemList, {"3"});
    // Toggling system 3 turns its flag from 1 to 0 and refills the list with all three rows,
    // although the box stays checked. That is why the next check sees Y, N, N and not the single
    // row 1.
    page->m_pDefaultButton->click();
    EXPECT_TRUE(page->m_pHideDefaultCheck->isChecked());
    EXPECT_EQ(column(*page->m_pSystemList, 1), (std::vector<std::string>{"Y", "N", "N"}));
    // The list has been refilled since the last selection, so the row is picked again before the
    // second toggle brings the flag back to 1.
    selectKeys(*page->m_pSystemList, {"3"});
    page->m_pDefaultButton->click();
    EXPECT_EQ(sys().m_oVSSystemMap.Lookup("3")->m_nDefault, 1);

    // A flag the browser never writes counts as not default and becomes 1.
    sys().m_oVSSystemMap.Lookup("2")->m_nDefault = 7;
    catalogue(SystemKind::VerSldr).toggleDefault("2");
    EXPECT_EQ(sys().m_oVSSystemMap.Lookup("2")->m_nDefault, 1);
}

TEST_F(SystemBrowserTest, ShopfrontRowsShowFixAndCasementTypes) {
    struct Case {
        std::int16_t fixType;
        std::int16_t casementType;
        const char* fix;
        const char* type;
    };
    // Both non-zero fix types, 1 and 2, read as timber. Casement types 0 to 3 have a text, and the
    // values just outside that range, 4 and -1, give an empty one.
    const std::vector<Case> cases = {{0, 0, "Direct Fix", "Cashment"}, {1, 1, "Timber Fix", "Tilt & Turn"},
                                     {2, 2, "Timber Fix", "Pivot"},    {0, 3, "Direct Fix", "Top Swing"},
                                     {0, 4, "Direct Fix", ""},         {0, -1, "Direct Fix", ""}};
    for (const Case& c : cases) {
        CSystemObject& s = addSystem(sys().m_oSystemMap, sys().m_nSystemCounter, "S");
        s.m_nFixType = c.fixType;
        s.m_nCasementType = c.casementType;
        s.m_strCategory = "Cat";
    }
    const auto rows = catalogue(SystemKind::Shopfront).rows(false);
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Columns run key, default flag, name, display name, category, fix, casement type, notes.
        // Systems were added in case order, so case i has key i + 1.
        EXPECT_EQ(rows[i], (std::vector<std::string>{std::to_string(i + 1), "Y", "S", "S display", "Cat",
                                                     cases[i].fix, cases[i].type, "S notes"}));
    }
}

TEST_F(SystemBrowserTest, UpdateLabourGivesEverySelectedSystemTheFirstOnesValues) {
    for (const char* name : {"A", "B", "C", "D"})
        addSystem(sys().m_oSystemMap, sys().m_nSystemCounter, name);
    // Only system 2 gets labour values. It is the first of the selected rows, so its 1.5 and 11
    // are what the dialog has to show on opening.
    CSystemObject& first = *sys().m_oSystemMap.Lookup("2");
    first.m_dOuterLabour = 1.5;
    first.m_dZTRCLabour = 11;
    auto page = openPage(SystemKind::Shopfront);
    selectKeys(*page->m_pSystemList, {"2", "3", "4"});
    // This body runs while the dialog is open, inside the click on the labour button further down.
    // The cast relies on the driver having matched the class name given here.
    driver.expect("CLabourPxUpdateExtDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CLabourPxUpdateExtDlg&>(d);
        EXPECT_EQ(dlg.m_pEdits[0]->text(), "1.5");
        EXPECT_EQ(dlg.m_pEdits[10]->text(), "11");
        EXPECT_EQ(dlg.m_pLabels[6]->text(), "FG Bead Labour : ");
        EXPECT_FALSE(dlg.m_pEdits[10]->isHidden());
        // Gives each edit a value of its own, from 1.25 in edit 0 to 11.25 in edit 10, so that two
        // swapped fields would show up in the comparison below.
        for (int i = 0; i < 11; ++i)
            dlg.m_pEdits[static_cast<std::size_t>(i)]->setText(QString::number(i + 1) + ".25");
        // One bad entry has to hold back the whole dialog: the first OK raises the message
        // scripted below, and only the second, after the correction, closes it.
        dlg.m_pEdits[3]->setText("x");
        dlg.m_pOkButton->click(); // refused: the dialog stays open
        dlg.m_pEdits[3]->setText("4.25");
        dlg.m_pOkButton->click();
    });
    prompter.expectMessage("Please enter a number.");
    page->m_pLabourButton->click();
    for (const char* key : {"2", "3", "4"}) {
        SCOPED_TRACE(key);
        const CSystemObject& s = *sys().m_oSystemMap.Lookup(key);
        // The members are listed in the order of the dialog's edits, so position i here holds what
        // was typed into edit i.
        const std::vector<double> got = {s.m_dOuterLabour, s.m_dVentLabour, s.m_dDummyVentLabour,
                                         s.m_dRCLabour,    s.m_dPTLabour,   s.m_dBdLabour,
                                         s.m_dFGBdLabour,  s.m_dMulLabour,  s.m_dTrnLabour,
                                         s.m_dCillLabour,  s.m_dZTRCLabour};
        EXPECT_EQ(got,
                  (std::vector<double>{1.25, 2.25, 3.25, 4.25, 5.25, 6.25, 7.25, 8.25, 9.25, 10.25, 11.25}));
        // This member has no edit of its own; it receives the same 7.25 as the FG bead labour, the
        // seventh value.
        EXPECT_EQ(s.m_dZTFGBdLabour, 7.25);
    }
    // System 1 was not selected, so it keeps its initial zero.
    EXPECT_EQ(sys().m_oSystemMap.Lookup("1")->m_dOuterLabour, 0.0);

    // Cancel changes nothing.
    selectKeys(*page->m_pSystemList, {"1"});
    driver.expect("CLabourPxUpdateExtDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CLabourPxUpdateExtDlg&>(d);
        dlg.m_pEdits[0]->setText("99");
        dlg.reject();
    });
    page->m_pLabourButton->click();
    EXPECT_EQ(sys().m_oSystemMap.Lookup("1")->m_dOuterLabour, 0.0);
}

TEST_F(SystemBrowserTest, LabourRowsFollowTheKindAndDoorLabourIsWhole) {
    CDoorSystemObject& door = addSystem(sys().m_oDoorSystemMap, sys().m_nDoorSystemCounter, "Door");
    systems::LabourValues values{};
    // Door labour is stored as whole numbers, cut towards zero: 12.9 becomes 12 and -3.7 becomes
    // -3. 5e9 does not fit and is held at 2147483647, the largest 32-bit value. Doors use only the
    // first four values; the 99s fill the rest.
    values = {12.9, -3.7, 5e9, 7, 99, 99, 99, 99, 99, 99, 99};
    catalogue(SystemKind::Door).setLabour({"1"}, values);
    EXPECT_EQ(door.m_nSingleDoorLabour, 12);
    EXPECT_EQ(door.m_nSingleDoorMidRailLabour, -3);
    EXPECT_EQ(door.m_nDoubleDoorLabour, 2147483647);
    EXPECT_EQ(door.m_nDoubleDoorMidRailLabour, 7);
    // Reading back returns the stored whole number, so the .9 is gone for good.
    EXPECT_EQ(catalogue(SystemKind::Door).labourOf("1")[0], 12.0);

    CPatioSystemObject& patio = addSystem(sys().m_oPatioSystemMap, sys().m_nPatioSystemCounter, "P");
    // Patio systems take seven values. The comparison below lists the members in value order, with
    // the cill second, unlike the shopfront order, where it is tenth.
    values = {1, 2, 3, 4, 5, 6, 7, 99, 99, 99, 99};
    catalogue(SystemKind::Patio).setLabour({"1"}, values);
    EXPECT_EQ((std::vector<double>{patio.m_dOuterLabour, patio.m_dCillLabour, patio.m_dPanelLabour,
                                   patio.m_dILabour, patio.m_dLLabour, patio.m_dI2Labour, patio.m_dMLLabour}),
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));

    // The dialog shows exactly the mode's rows.
    const std::vector<std::pair<int, int>> rowsPerMode = {{1, 11}, {2, 4}, {3, 8}, {4, 7}, {5, 3}, {6, 7}};
    for (const auto& [mode, rows] : rowsPerMode) {
        SCOPED_TRACE(mode);
        CLabourPxUpdateExtDlg dlg;
        // The mode has to be set before OnInitDialog(), which decides from it which rows to hide.
        dlg.m_nMode = mode;
        dlg.OnInitDialog();
        int shown = 0;
        // Counts with isHidden() because this dialog is never shown: isVisible() would be false
        // for every edit, whereas isHidden() is true only for those hidden explicitly.
        for (std::size_t i = 0; i < 11; ++i)
            shown += dlg.m_pEdits[i]->isHidden() ? 0 : 1;
        EXPECT_EQ(shown, rows);
    }
}

TEST_F(SystemBrowserTest, PictureNameOfAProductSystemFollowsItsKey) {
    for (int i = 0; i < 4; ++i)
        addSystem(sys().m_oFDSystemMap, sys().m_nFDSystemCounter, "FD");
    CFoldingDoorSystemObject& s = *sys().m_oFDSystemMap.Lookup("4");
    s.m_strPicture = "Sys9.bmp";
    SystemCatalogue fd = catalogue(SystemKind::FoldingDoor);
    // "Sys9.bmp" does not carry this kind's FDSysPic prefix, so it is replaced by the name built
    // from the key, and the true result reports the change.
    EXPECT_TRUE(fd.fixPictureName("4"));
    EXPECT_EQ(s.m_strPicture, "FDSysPic4.bmp");
    // A name of the kind stays, even under another key; an empty one is set.
    s.m_strPicture = "FDSysPic9.bmp";
    EXPECT_FALSE(fd.fixPictureName("4"));
    EXPECT_EQ(s.m_strPicture, "FDSysPic9.bmp");
    sys().m_oFDSystemMap.Lookup("1")->m_strPicture.clear();
    EXPECT_TRUE(fd.fixPictureName("1"));
    EXPECT_EQ(sys().m_oFDSystemMap.Lookup("1")->m_strPicture, "FDSysPic1.bmp");
    // No patio system exists here; the name is made from the kind's prefix and the key alone.
    EXPECT_EQ(catalogue(SystemKind::Patio).pictureNameFor("7"), "PSysPic7.bmp");
}

TEST_F(SystemBrowserTest, CopyTakesTheNextKeyTheNewNameAndItsOwnPicture) {
    CSystemObject& std1 = addSystem(sys().m_oSystemMap, sys().m_nSystemCounter, "Std");
    std1.m_strPicture = "SysPic1.bmp";
    std1.m_dMulLabour = 4;
    addSystem(sys().m_oSystemMap, sys().m_nSystemCounter, "Other");
    // Removing system 2 leaves the counter at 2, so the copy made below has to get key 3, not the
    // free 2.
    sys().m_oSystemMap.RemoveKey("2");
    writeFile(docs.m_strSystemPath + "SysPic1.bmp", "picture");
    auto page = openPage(SystemKind::Shopfront);

    // A name in use is refused by the name dialog; Cancel then copies nothing.
    selectKeys(*page->m_pSystemList, {"1"});
    driver.expect("CSystemNameDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CSystemNameDlg&>(d);
        EXPECT_EQ(dlg.m_strKind, "SF");
        dlg.m_pNameEdit->setText("Std");
        // The refused OK leaves the dialog open, so the script still has to cancel it; otherwise
        // the click on the copy button would not return.
        dlg.m_pOkButton->click();
        dlg.m_pCancelButton->click();
    });
    prompter.expectMessage("System Name not unique.!!!");
    page->m_pCopyButton->click();
    EXPECT_EQ(sys().m_oSystemMap.size(), 1u);

    selectKeys(*page->m_pSystemList, {"1"});
    driver.expect("CSystemNameDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CSystemNameDlg&>(d);
        dlg.m_pNameEdit->setText("Std Copy");
        dlg.m_pOkButton->click();
    });
    page->m_pCopyButton->click();
    EXPECT_EQ(column(*page->m_pSystemList, 0), (std::vector<std::string>{"1", "3"}));
    const CSystemObject* copy = sys().m_oSystemMap.Lookup("3");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(sys().m_nSystemCounter, 3);
    EXPECT_EQ(copy->m_strSystemName, "Std Copy");
    EXPECT_EQ(copy->m_strKey, "3");
    // Ordinary values are carried over, while the name, the key and the picture name become the
    // copy's own. The picture file is duplicated too, from SysPic1.bmp to SysPic3.bmp, so the two
    // systems do not share one file.
    EXPECT_EQ(copy->m_dMulLabour, 4);
    EXPECT_EQ(copy->m_strPicture, "SysPic3.bmp");
    EXPECT_EQ(readFile(docs.m_strSystemPath + "SysPic3.bmp"), "picture");
    EXPECT_EQ(std1.m_strSystemName, "Std");

    // The browser's own check, for a name the dialog let through.
    EXPECT_TRUE(catalogue(SystemKind::Shopfront).shopfrontNameInUse("Std Copy"));
    // The comparison is case-sensitive, so a name differing only in case counts as free.
    EXPECT_FALSE(catalogue(SystemKind::Shopfront).shopfrontNameInUse("std copy"));

    // A confirmed name without a selected row copies nothing.
    page->m_pSystemList->clearSelection();
    driver.expect("CSystemNameDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CSystemNameDlg&>(d);
        dlg.m_pNameEdit->setText("Unused");
        dlg.m_pOkButton->click();
    });
    page->m_pCopyButton->click();
    EXPECT_EQ(sys().m_oSystemMap.size(), 2u);
}

TEST_F(SystemBrowserTest, DoorCopyIsPlainAndCopiesNoPicture) {
    CDoorSystemObject& door = addSystem(sys().m_oDoorSystemMap, sys().m_nDoorSystemCounter, "Door");
    door.m_nSingleDoorLabour = 8;
    writeFile(docs.m_strSystemPath + CDoorSystemObject::PictureNameFor("1"), "door");
    SystemCatalogue doors = catalogue(SystemKind::Door);
    // An unknown source key gives an empty result and uses up no number, which is why the next
    // copy gets key 2 and the counter ends at 2.
    EXPECT_EQ(doors.copyAs("9", "Nothing"), "");
    EXPECT_EQ(doors.copyAs("1", "Door 2"), "2");
    const CDoorSystemObject& copy = *sys().m_oDoorSystemMap.Lookup("2");
    EXPECT_EQ(copy.m_strSystemName, "Door 2");
    EXPECT_EQ(copy.m_nSingleDoorLabour, 8);
    EXPECT_EQ(sys().m_nDoorSystemCounter, 2);
    // The source picture was written above, so its absence under key 2 shows that door copies
    // leave pictures alone.
    EXPECT_FALSE(fs::exists(docs.m_strSystemPath + CDoorSystemObject::PictureNameFor("2")));
}

// Works on a started main frame with its own prompter and driver instead of the fixture, so the
// checks made in TearDown have to be repeated at the end.
TEST(SystemBrowserMenu, SystemDatabaseOpensTheBrowser) {
    testsupport::StartedFrame started;
    ASSERT_TRUE(started.tmp.isValid());
    testsupport::ScriptedPrompter& prompter = started.prompter;
    testsupport::ScopedDialogDriver& driver = started.driver;
    std::unique_ptr<CMainFrame>& frame = started.frame;
    systems::registerSystemCommands(*frame);
    ASSERT_TRUE(frame->OnCreate());
    CSystemDoc& sys = *frame->docs().m_pSystemDoc;
    addSystem(sys.m_oSystemMap, sys.m_nSystemCounter, "Shop");
    for (const char* name : {"Slider A", "Slider B"})
        addSystem(sys.m_oSGSystemMap, sys.m_nSGSystemCounter, name).m_strPicture = "SGSysPic1.bmp";

    QAction* command = frame->action(CMainFrame::ID_SYSTEMDATABASE);
    ASSERT_NE(command, nullptr);
    // The sheet is modal, so its whole visit is scripted here and runs inside command->trigger().
    // The delete prompts and the name dialog scripted after it are met while this body is still
    // running.
    driver.expect("CViewSystemSheet", [](ui::CDialog& d) {
        auto& sheet = static_cast<CViewSystemSheet&>(d);
        EXPECT_EQ(sheet.windowTitle(), "View System Dialog - Window / Shopfront System");
        EXPECT_TRUE(sheet.applyButton()->isHidden());
        EXPECT_EQ(sheet.GetPageCount(), 6);
        CViewSystemPage& shop = *sheet.page(0);
        EXPECT_EQ(shop.m_pSystemList->rowCount(), 1);
        EXPECT_FALSE(shop.m_pViewButton->isEnabled());
        EXPECT_FALSE(shop.m_pAddButton->isEnabled());

        sheet.tabBar()->setCurrentIndex(3);
        EXPECT_EQ(sheet.windowTitle(), "View System Dialog - Horizontal Slider System");
        CViewSystemPage& sliders = *sheet.page(3);
        EXPECT_EQ(column(*sliders.m_pSystemList, 2), (std::vector<std::string>{"Slider A", "Slider B"}));
        selectKeys(*sliders.m_pSystemList, {"1"});
        sliders.m_pDeleteButton->click();
        // System 1 is already deleted, but the counter still stands at 2, so the copy of system 2
        // gets key 3 and the picture name SGSysPic3.bmp, whatever name its source carried.
        selectKeys(*sliders.m_pSystemList, {"2"});
        sliders.m_pCopyButton->click();
        EXPECT_EQ(column(*sliders.m_pSystemList, 2), (std::vector<std::string>{"Slider B", "Slider C"}));
        sheet.okButton()->click();
    });
    prompter.expectYesNo("Are you sure ?", true);
    prompter.expectMessage("Deleted.!!");
    driver.expect("CSystemNameDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CSystemNameDlg&>(d);
        EXPECT_EQ(dlg.m_strKind, "SG");
        dlg.m_pNameEdit->setText("Slider C");
        dlg.m_pOkButton->click();
    });
    command->trigger();
    EXPECT_EQ(sys.m_oSGSystemMap.Lookup("1"), nullptr);
    ASSERT_NE(sys.m_oSGSystemMap.Lookup("3"), nullptr);
    EXPECT_EQ(sys.m_oSGSystemMap.Lookup("3")->m_strSystemName, "Slider C");
    EXPECT_EQ(sys.m_oSGSystemMap.Lookup("3")->m_strPicture, "SGSysPic3.bmp");

    frame->docs().setNoSave();
    // The frame is destroyed before the final checks, so they also cover anything answered while
    // it closes down.
    frame.reset();
    prompter.verifyAllConsumed();
    EXPECT_TRUE(driver.pendingScripts().empty());
}
