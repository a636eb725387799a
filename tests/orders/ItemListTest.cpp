/*
 * Tests the item list of an order: what it shows, and what copying, deleting, sending and leaving
 * do to the order, its file and its picture files. The fixture keeps order 7 in memory and its
 * folder in a temporary directory; tests add items straight to the order's maps, then act through
 * the dialog's buttons inside a script. Prompts and nested dialogs are queued before the click
 * that raises them, because the click returns only after they are answered. The last test uses a
 * whole main frame instead and reads the stored file back.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shell/CMainFrame.h"
#include "designer/dialogs/CBasicParamDlg.h"
#include "designer/dialogs/CT9Dlg.h"
#include "designer/dialogs/CViewLibraryDlg.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "orders/CNewOrderDlg.h"
#include "orders/CViewOrderDlg.h"
#include "orders/RegisterOrderCommands.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/ui/CListCtrl.h"
#include "records/CCompanyDoc.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CVerSldrOrderObject.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// Takes the separator rows too, so one comparison covers the texts, their order and the number of
// rows. An empty list gives an empty vector.
std::vector<std::string> column(const ui::CListCtrl& list, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < list.rowCount(); ++r)
        texts.push_back(list.itemText(r, col));
    return texts;
}

// A cast to a reference throws std::bad_cast for another dialog type, so a wrong dialog cannot
// slip through as a null pointer.
CViewOrderDlg& items(ui::CDialog& d) {
    return dynamic_cast<CViewOrderDlg&>(d);
}

// Order 7 of an order file in memory, its folder on disk.
class ItemListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The closing slash is needed, as file names are appended to this path directly.
        docs.m_strOrderPath = tmp.path().toStdString() + "/Order/";
        fs::create_directories(docs.m_strOrderPath);
        docs.m_pOrderDoc = std::make_unique<COrderDoc>(docs.m_versions);
        docs.m_pOrderDoc->SetPathName(docs.m_strOrderPath + "BrelmOrd.dat");
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Smith";
        // The local variable hides the member of the same name, hence this->. The map owns the
        // order from here on; the member only points at the stored object and holds as long as the
        // entry stays in the map.
        this->order = &docs.m_pOrderDoc->m_oOrderMap.SetAt("7", std::move(order));
        docs.m_pOrderDoc->m_strCurrentOrderNo = "7";
    }
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }
    // Adds a window design with its two picture files, named after order and key: key "2" gives
    // BMP7-2.bmp and BMPRA7-2.bmp. The order's window counter is left alone, so a test that
    // depends on numbering sets it itself.
    CT9Object& addWindow(const std::string& key, std::int32_t quantity) {
        auto d = std::make_unique<CT9Object>();
        d->m_nWidth = 1200;
        d->m_nHeight = 1000;
        d->m_nQuantity = quantity;
        d->m_strSystem = "Alu 70";
        d->m_nCillThk = 70;
        d->m_strCillMaterial = "C70 - Cill";
        d->m_strPicture = "BMP7-" + key;
        d->m_strOutlinePicture = "BMPRA7-" + key;
        // Two bytes are enough here, since the tests only ask whether the files exist. Each stream
        // is a temporary that closes at the end of the statement, so the file is complete before
        // the dialog opens.
        for (const std::string& name : {d->m_strPicture, d->m_strOutlinePicture})
            std::ofstream(docs.m_strOrderPath + name + ".bmp") << "BM";
        return order->m_oWindowMap.SetAt(key, std::move(d));
    }
    // Works for each map whose items have a quantity and a reference; the item type follows from
    // the map passed in. Like addWindow, it leaves the counters alone.
    template <class Item>
    Item& addItem(platform::RecordMap<Item>& map, const std::string& key, int quantity) {
        auto item = std::make_unique<Item>();
        item->m_nQuantity = quantity;
        item->m_strReference = "ref " + key;
        return map.SetAt(key, std::move(item));
    }
    // Opens the list, runs the check while it is open and then leaves it. A failed ASSERT inside
    // the check returns from the check alone, so reject still runs and DoModal can return.
    void expectList(const std::function<void(CViewOrderDlg&)>& check) {
        driver.expect("CViewOrderDlg", [check](ui::CDialog& d) {
            check(items(d));
            d.reject();
        });
        CViewOrderDlg dlg(docs, lookups, kernel);
        dlg.DoModal();
    }

    // Declared before docs and so destroyed after it: the folder is removed only once the
    // documents are gone.
    QTemporaryDir tmp;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scoped{prompter};
    testsupport::ScopedDialogDriver driver;
    DocumentSet docs;
    DocumentLookups lookups{docs};
    kernel::Kernel kernel{lookups};
    // Not owned; points into docs and is set in SetUp.
    COrderObject* order = nullptr;
};

// Ten rows are expected: two windows, then four other kinds, each behind a "-" row. That puts the
// folding door in row 3 and the patio in row 9. The total in the title adds up quantities, 3 + 3 +
// 1 + 1 + 1 + 2 = 11, while the brackets count entries, so two windows of quantity 3 show as
// "Window = 2".
TEST_F(ItemListTest, EveryKindIsListedInItsOrderWithTheTotalsInTheTitle) {
    addWindow("1", 3);
    addWindow("3", 3);
    addItem(order->m_oFoldingDoorMap, "2", 1);
    addItem(order->m_oSecGlzMap, "1", 1);
    addItem(order->m_oVerSldrMap, "1", 1);
    addItem(order->m_oPatioMap, "1", 2);
    expectList([](CViewOrderDlg& dlg) {
        EXPECT_THAT(column(*dlg.m_pList, CViewOrderDlg::kTypeColumn),
                    ElementsAre("SF-Win", "SF-Win", "-", "FD", "-", "SG", "-", "VS", "-", "P"));
        EXPECT_THAT(column(*dlg.m_pList, CViewOrderDlg::kRefColumn),
                    ElementsAre("1", "3", "", "2", "", "1", "", "1", "", "1"));
        EXPECT_EQ(dlg.m_pList->itemText(0, CViewOrderDlg::kCillColumn), "C70 - Cill");
        EXPECT_EQ(dlg.m_pList->itemText(3, CViewOrderDlg::kCillColumn), "N");
        EXPECT_EQ(dlg.m_pList->itemText(9, CViewOrderDlg::kReferenceColumn), "ref 1");
        EXPECT_EQ(dlg.m_pList->headingText(CViewOrderDlg::kDoorTypeColumn), "Door Type");
        EXPECT_EQ(dlg.firstWindow(), "1");
        EXPECT_EQ(
            dlg.windowTitle().toStdString(),
            "View Order Dialog - Order No : 7 - Customer : Smith, Total Items : 11 (Window = 2, Folding Door "
            "= 1, Sec Glazing = 1, Ver Slider = 1, Patio = 1)");
    });
    // SetUp only names this file and does not write it, so its presence comes from closing the
    // list.
    EXPECT_TRUE(fs::exists(docs.m_strOrderPath + "BrelmOrd.dat")) << "leaving writes the order file";
}

TEST_F(ItemListTest, CopyTakesTheNextNumberWithItsPicturesAndDeleteRemovesThem) {
    addWindow("2", 1);
    // Set apart from the highest key on purpose: the copy must be 6, the counter plus one, and not
    // 3, the key after "2".
    order->m_nWindowCounter = 5;
    addItem(order->m_oFoldingDoorMap, "1", 1);
    order->m_nFoldingDoorCounter = 1;
    expectList([this](CViewOrderDlg& dlg) {
        // The copy opens in the designer, which a design without any system
        // leaves at once.
        dlg.m_pList->selectRow(0);
        prompter.expectMessage("Please Create System First.!!!");
        dlg.m_pCopyButton->click();
        ASSERT_NE(order->m_oWindowMap.Lookup("6"), nullptr);
        EXPECT_EQ(order->m_oWindowMap.Lookup("6")->m_strPicture, "BMP7-6");
        EXPECT_TRUE(fs::exists(docs.m_strOrderPath + "BMP7-6.bmp"));
        EXPECT_TRUE(fs::exists(docs.m_strOrderPath + "BMPRA7-6.bmp"));
        EXPECT_EQ(order->m_nWindowCounter, 6);

        // Clears the selection, so that the next copy concerns the folding door alone.
        for (const int r : dlg.m_pList->selectedRows())
            dlg.m_pList->selectRow(r, false);
        // Folding doors come after the windows, so the last row is the one folding door.
        dlg.m_pList->selectRow(dlg.m_pList->rowCount() - 1);
        // The copied folding door opens in its sheet; Cancel keeps the copy.
        driver.expect("CFoldingDoorOrderSheet", [](ui::CDialog& s) { s.reject(); });
        dlg.m_pCopyButton->click();
        EXPECT_NE(order->m_oFoldingDoorMap.Lookup("2"), nullptr);

        for (const int r : dlg.m_pList->selectedRows())
            dlg.m_pList->selectRow(r, false);
        // Row 0 is still window 2, because its copy 6 is listed after it.
        dlg.m_pList->selectRow(0);
        // Both are queued before the click: the question first, answered with yes, then the notice
        // once the item is gone.
        prompter.expectYesNo("Are you sure ?", true);
        prompter.expectMessage("Deleted.!!");
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(order->m_oWindowMap.Lookup("2"), nullptr);
        EXPECT_FALSE(fs::exists(docs.m_strOrderPath + "BMP7-2.bmp"));
        EXPECT_FALSE(fs::exists(docs.m_strOrderPath + "BMPRA7-2.bmp"));
        // The copy has picture files of its own, so deleting the original must not take them away.
        EXPECT_TRUE(fs::exists(docs.m_strOrderPath + "BMP7-6.bmp"));
    });
}

// No dialog script is queued, so DoModal has to come back by itself after the message.
TEST_F(ItemListTest, WithoutACurrentOrderItSaysSoAndStillWritesTheFile) {
    docs.m_pOrderDoc->m_strCurrentOrderNo.clear();
    prompter.expectMessage("Load the Order First.!!!");
    CViewOrderDlg dlg(docs, lookups, kernel);
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_TRUE(fs::exists(docs.m_strOrderPath + "BrelmOrd.dat"));
}

TEST_F(ItemListTest, SendWritesTheFileSendsTheOrderWithoutANoteAndCloses) {
    docs.m_strDataFolder = tmp.path().toStdString() + "/";
    docs.m_pCompanyDoc = std::make_unique<CCompanyDoc>(docs.m_versions);
    const std::string switchFolder = tmp.path().toStdString() + "/Switch/";
    fs::create_directories(switchFolder);
    {
        // Puts an order file without orders at the destination. The sent order is then the only
        // one there and gets key "1", although it is 7 in the sending file.
        COrderDoc target(docs.m_versions);
        target.SetPathName(switchFolder + "BrelmOrd.dat");
        ASSERT_TRUE(target.OnSaveDocument());
    }
    docs.m_pCompanyDoc->m_strSwitchOrderFolder = switchFolder;
    // Set beforehand so that a transfer note written on the way would show up as a changed text.
    order->m_strReportNote = "keep";
    driver.expect("CViewOrderDlg", [this](ui::CDialog& d) {
        // Queued inside the list's script, before the click on Send that brings up the logon
        // dialog.
        driver.expect("CLogonIdDlg", [](ui::CDialog& l) {
            auto* edit = l.findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->setText("XYZ");
            l.accept();
        });
        items(d).m_pSendButton->click();
    });
    CViewOrderDlg dlg(docs, lookups, kernel);
    // The script does not close the list itself, so DoModal returns only because sending does.
    EXPECT_EQ(dlg.DoModal(), ui::IDOK) << "sending closes the list";
    EXPECT_EQ(order->m_strStatus, "Quotation - Switch");
    // The file is read into a fresh document, so the checks see what was written to disk and not
    // the order in memory.
    platform::LoadedVersions versions;
    COrderDoc sent(versions);
    sent.SetPathName(switchFolder + "BrelmOrd.dat");
    ASSERT_EQ(sent.Open(), platform::CDocument::OpenResult::Ok);
    ASSERT_EQ(sent.m_oOrderMap.size(), 1u);
    EXPECT_EQ(sent.m_oOrderMap.Lookup("1")->m_strReportNote, "keep") << "no transfer note from the item list";
    EXPECT_TRUE(fs::exists(docs.m_strOrderPath + "BrelmOrd.dat"));
}

// ---- end to end ----------------------------------------------------------------

TEST(ItemListEndToEnd, AWindowFromTheDefaultLibraryReachesTheOrderFileAndItsPictures) {
    // Runs without the fixture: data folder and lock both lie in the temporary directory, and the
    // frame makes its own documents.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scoped{prompter};
    testsupport::ScopedDialogDriver driver;
    MainFrameOptions options;
    options.dataFolder = tmp.path().toStdString() + "/data";
    options.lockPath = tmp.path().toStdString() + "/lock";
    // Has to be queued before the frame starts, as the first start on an empty data folder raises
    // its own prompts and dialogs.
    testsupport::expectFirstStart(prompter, driver, options.dataFolder);
    {
        // The inner block ends the frame's life before the order file is read back below.
        CMainFrame frame(options);
        orders::registerOrderCommands(frame);
        ASSERT_TRUE(frame.OnCreate());
        auto system = std::make_unique<CSystemObject>();
        system->m_strKey = "1";
        system->m_strSystemName = "Alu 70";
        system->m_strDisplayName = "Alu 70";
        system->m_dMulThk = 60;
        system->m_dTrnThk = 60;
        system->m_nOuterWidthThk = 50;
        system->m_nOuterHeightThk = 50;
        frame.docs().m_pSystemDoc->m_oSystemMap.SetAt("1", std::move(system));

        driver.expect("CNewOrderDlg",
                      [](ui::CDialog& d) { static_cast<CNewOrderDlg&>(d).m_pOkButton->click(); });
        driver.expect("CViewOrderDlg", [&](ui::CDialog& d) {
            CViewOrderDlg& list = items(d);
            // These three belong to the one click on the add button further down, so they are
            // queued ahead of it.
            driver.expect("CViewLibraryDlg", [](ui::CDialog& l) {
                auto& library = dynamic_cast<CViewLibraryDlg&>(l);
                QTreeWidgetItem* fixed = library.findItem("D01001A - Fixed light");
                ASSERT_NE(fixed, nullptr) << "the starter library is installed";
                library.m_pTree->setCurrentItem(fixed);
                // The selection has to be made before the timer is fired, and the timer before the
                // button is pressed; a false result stops the script here.
                ASSERT_TRUE(library.timers().fire(CViewLibraryDlg::kDisplayTimer));
                library.m_pButtons[0]->click();
            });
            driver.expect("CBasicParamDlg", [](ui::CDialog& b) {
                auto& basic = dynamic_cast<CBasicParamDlg&>(b);
                // The entry joins the system's key and name. findText gives -1 when there is no
                // such entry, which the check below catches before the index is used.
                const int index = basic.m_pSystemCombo->findText("1 - Alu 70");
                ASSERT_GE(index, 0);
                basic.m_pSystemCombo->setCurrentIndex(index);
                // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made
                // by the user.
                emit basic.m_pSystemCombo->activated(index);
                basic.OnOK();
            });
            // Leaving the designer without OK must still keep the new item: the list shows it
            // right after, and the file holds it at the end.
            driver.expect("CT9Dlg", [](ui::CDialog& t) { t.reject(); });
            list.m_pAddFromLibButton->click();
            EXPECT_THAT(column(*list.m_pList, CViewOrderDlg::kTypeColumn), ElementsAre("SF-Win"));
            EXPECT_EQ(list.m_pList->itemText(0, CViewOrderDlg::kSystemColumn), "Alu 70");
            EXPECT_EQ(list.m_pList->firstSelectedRow(), 0);
            d.reject();
        });
        // The trigger returns after the order dialogs have closed, so the frame is closed with no
        // dialog open.
        frame.action(CMainFrame::ID_ORDERS_ADDNEWWORKORDER)->trigger();
        frame.close();
    }
    const std::string orderFolder = options.dataFolder + "/Order/";
    platform::LoadedVersions versions;
    COrderDoc stored(versions);
    stored.SetPathName(orderFolder + "BrelmOrd.dat");
    ASSERT_EQ(stored.Open(), platform::CDocument::OpenResult::Ok);
    const COrderObject* order = stored.m_oOrderMap.Lookup("1");
    ASSERT_NE(order, nullptr);
    const CT9Object* design = order->m_oWindowMap.Lookup("1");
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->m_nFrozen, 1);
    EXPECT_EQ(design->m_strSystem, "Alu 70");
    EXPECT_EQ(order->m_nWindowCounter, 1);
    for (const char* name : {"BMP1-1.bmp", "BMPRA1-1.bmp"}) {
        const QImage picture = platform::bitmap::readBitmapFile(orderFolder + name);
        // Comparing the size shows that the file holds a readable picture, which a mere test for
        // existence would not.
        EXPECT_EQ(picture.size(), QSize(577, 503)) << name;
    }
    // Does what TearDown does for the fixture. It comes after the frame is gone, so prompts raised
    // while closing are counted too.
    prompter.verifyAllConsumed();
    EXPECT_TRUE(driver.pendingScripts().empty());
}

} // namespace
