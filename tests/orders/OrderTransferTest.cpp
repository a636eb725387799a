/*
 * Moves orders between order files on disk and checks both ends: log-on, archive and copy back,
 * export, sending and switching, choosing another folder, backup and restore. The commands work on
 * one DocumentSet, reached directly or through TestFrame, while target files are written and read
 * back by separate COrderDoc objects with version records of their own. Prompts and dialog scripts
 * are queued before the step that needs them, and the fixture's TearDown() fails a test that
 * leaves one over. Whether a command ended the program is read from the closed flag of the frame's
 * window.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/FrameServices.h"
#include "app/dialogs/CLogonIdDlg.h"
#include "app/dialogs/CReferenceDlg.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "orders/CLoadOrderDlg.h"
#include "orders/OrderFileCommands.h"
#include "orders/OrderTransfer.h"
#include "platform/ui/CListCtrl.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// A window that notes it was closed, as the main frame ends the program.
class FrameWindow : public QWidget {
public:
    // Once set it stays set, so a test that runs a second command on the same frame clears it
    // first.
    bool closed = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        closed = true;
        event->accept();
    }
};

// The least a frame has to offer for these commands: the documents, lookups, kernel and a window
// to close. Command registration, enabling and triggering do nothing, so a test has to call each
// handler itself.
class TestFrame : public FrameServices {
public:
    explicit TestFrame(DocumentSet& docs) : m_docs(docs) {}
    void setCommandHandler(int, CommandHandler) override {}
    void enableCommand(int, bool) override {}
    void triggerCommand(int) override {}
    DocumentSet& docs() override { return m_docs; }
    DocumentLookups& lookups() override { return m_lookups; }
    kernel::Kernel& kernel() override { return m_kernel; }
    QWidget* window() override { return &m_window; }
    // The caller hands over the view, so it is deleted here to avoid a leak. The null result says
    // that no report window was opened.
    QWidget* openReportWindow(QWidget* view) override {
        delete view;
        return nullptr;
    }

    FrameWindow m_window;

private:
    // The order of these three matters, as members are built from the top down: the lookups are
    // made from the documents and the kernel from the lookups. The DocumentSet is only referred to
    // and must outlive the frame.
    DocumentSet& m_docs;
    DocumentLookups m_lookups{m_docs};
    kernel::Kernel m_kernel{m_lookups};
};

// Keeps the order in which the map is walked, so ElementsAre checks the sequence of the keys as
// well as their presence.
std::vector<std::string> keysOf(const COrderDoc& doc) {
    std::vector<std::string> keys;
    for (const auto& entry : doc.m_oOrderMap)
        keys.push_back(entry.key);
    return keys;
}

// A data folder with its order file on disk, the company document, the
// scripted prompter and the dialog driver.
class TransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Folder paths all end in a slash because file names are simply appended to them.
        docs.m_strDataFolder = tmp.path().toStdString() + "/";
        docs.m_strOrderPath = docs.m_strDataFolder + "Order/";
        docs.m_strArchivePath = docs.m_strDataFolder + "Archive/";
        docs.m_strBackupPath = docs.m_strDataFolder + "Backup/";
        for (const std::string& f : {docs.m_strOrderPath, docs.m_strArchivePath, docs.m_strBackupPath})
            fs::create_directories(f);
        docs.m_pOrderDoc = std::make_unique<COrderDoc>(docs.m_versions);
        // The path the open document is saved under. Tests that compare the home file on disk call
        // WriteOrderDocument() first.
        docs.m_pOrderDoc->SetPathName(docs.m_strOrderPath + "BrelmOrd.dat");
        docs.m_pCompanyDoc = std::make_unique<CCompanyDoc>(docs.m_versions);
        frame.m_window.show();
    }
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // Customer and note are made from the key, so an order that was copied under a new number can
    // still be recognised: what began as order 1 remains "Customer 1" with "note 1". The document
    // is a parameter because target files are filled here too.
    COrderObject& addOrder(COrderDoc& doc, const std::string& key, const std::string& status = "Quotation") {
        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Customer " + key;
        order->m_strStatus = status;
        order->m_strReportNote = "note " + key;
        return doc.m_oOrderMap.SetAt(key, std::move(order));
    }
    // A window design whose work-order picture is on disk in `folder`.
    void addDesign(COrderObject& order, const std::string& folder, const std::string& picture) {
        // The design is stored under key "1", so this gives an order one design. Its quantity of 3
        // is what the archive list later shows as the item count.
        auto design = std::make_unique<CT9Object>();
        design->m_strPicture = picture;
        design->m_nQuantity = 3;
        order.m_oWindowMap.SetAt("1", std::move(design));
        std::ofstream(folder + picture + ".bmp") << "BM";
    }
    // An order file on disk in `folder` with the orders of `keys`.
    void writeOrderFile(const std::string& folder, const std::vector<std::string>& keys, std::int32_t last,
                        const std::string& holder = {}) {
        fs::create_directories(folder);
        // A separate version record keeps the writing of a target file from touching the one the
        // open document uses.
        platform::LoadedVersions versions;
        // The version the file is written with. The export test later raises the stored value by
        // one to make a file that is refused.
        versions.order = 33;
        COrderDoc doc(versions);
        doc.SetPathName(folder + "BrelmOrd.dat");
        for (const std::string& key : keys)
            addOrder(doc, key);
        doc.m_nLastOrderNo = last;
        doc.m_strLogOnHolder = holder;
        // An ASSERT in a helper leaves the helper alone; the calling test carries on after the
        // failure.
        ASSERT_TRUE(doc.OnSaveDocument());
    }
    // Reads with readVersions and not with docs.m_versions, so looking at a file on disk cannot
    // disturb the version that the tests check in the DocumentSet. A failed Open() is recorded and
    // the document is still returned.
    std::unique_ptr<COrderDoc> readOrderFile(const std::string& folder) {
        auto doc = std::make_unique<COrderDoc>(readVersions);
        doc->SetPathName(folder + "BrelmOrd.dat");
        EXPECT_EQ(doc->Open(), platform::CDocument::OpenResult::Ok) << folder;
        return doc;
    }
    void expectLogon(const std::string& id) {
        // The id is captured by value because the script runs long after this helper has returned,
        // when a reference to the parameter would dangle. expectReference() does the same with its
        // text.
        driver.expect("CLogonIdDlg", [id](ui::CDialog& d) {
            auto& dlg = dynamic_cast<CLogonIdDlg&>(d);
            dlg.m_pIdEdit->setText(QString::fromStdString(id));
            dlg.m_pOkButton->click();
        });
    }
    void expectReference(const std::string& text) {
        driver.expect("CReferenceDlg", [text](ui::CDialog& d) {
            auto& dlg = dynamic_cast<CReferenceDlg&>(d);
            dlg.m_pReferenceEdit->setText(QString::fromStdString(text));
            dlg.m_pOkButton->click();
        });
    }
    std::string switchFolder() const { return docs.m_strDataFolder + "Switch/"; }

    // Destruction runs from the bottom up: the frame goes before the documents it refers to, and
    // the folder on disk goes last.
    QTemporaryDir tmp;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scoped{prompter};
    testsupport::ScopedDialogDriver driver;
    DocumentSet docs;
    TestFrame frame{docs};
    platform::LoadedVersions readVersions;
};

// ---- log-on id ---------------------------------------------------------

struct LogOnCase {
    const char* holder;
    const char* typed; // nullptr: cancelled
    // Null when no message may appear. Nothing is queued then.
    const char* message;
    bool ends;
};

class LogOnCheck : public TransferTest, public ::testing::WithParamInterface<LogOnCase> {};

TEST_P(LogOnCheck, OnlyTheHolderOrAFreeFileLetsTheProgramGoOn) {
    const LogOnCase& c = GetParam();
    docs.m_pOrderDoc->m_strLogOnHolder = c.holder;
    if (c.typed)
        expectLogon(c.typed);
    else
        driver.expect("CLogonIdDlg", [](ui::CDialog& d) { d.reject(); });
    if (c.message)
        prompter.expectMessage(c.message);
    orders::CheckLogOnId(frame);
    EXPECT_EQ(frame.m_window.closed, c.ends);
    // Ending the program and noSave() go together: both are set in the refused and cancelled cases
    // and neither when the id is accepted.
    EXPECT_EQ(docs.noSave(), c.ends);
    // The id is not recorded at start.
    EXPECT_EQ(docs.m_pOrderDoc->m_strLogOnHolder, c.holder);
}

// An empty holder means the file is free and lets "ABC" in. Ids are compared with case, so "abc"
// is turned away from a file held by "ABC". Cancelling ends the program without a message.
INSTANTIATE_TEST_SUITE_P(Cases, LogOnCheck,
                         ::testing::Values(LogOnCase{"", "ABC", nullptr, false},
                                           LogOnCase{"ABC", "ABC", nullptr, false},
                                           LogOnCase{"ABC", "XYZ", "User ABC logged in !!!", true},
                                           LogOnCase{"ABC", "abc", "User ABC logged in !!!", true},
                                           LogOnCase{"ABC", nullptr, nullptr, true}));

TEST_F(TransferTest, ALogOnIdNeedsThreeCharactersOnceTrimmed) {
    driver.expect("CLogonIdDlg", [this](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CLogonIdDlg&>(d);
        EXPECT_EQ(dlg.m_pIdEdit->maxLength(), 3);
        // " AB" fills the three characters the field allows, but trimming leaves two, so the
        // length has to be checked after the trim. Both attempts must leave the dialog open for
        // another try.
        for (const char* shortId : {"AB", " AB"}) {
            prompter.expectMessage("Enter valid Logon Id");
            dlg.m_pIdEdit->setText(shortId);
            dlg.m_pOkButton->click();
            EXPECT_TRUE(dlg.isVisible()) << shortId;
        }
        dlg.m_pIdEdit->setText("KLM");
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(AskLogonId("", nullptr), std::optional<std::string>("KLM"));
}

// ---- archive and copy back ----------------------------------------------

TEST_F(TransferTest, ArchivedOrdersLeaveTheFileAndComeBackAsCopies) {
    COrderObject& first = addOrder(*docs.m_pOrderDoc, "1");
    addDesign(first, docs.m_strOrderPath, "BMP1-1");
    addOrder(*docs.m_pOrderDoc, "2", "Order");
    addOrder(*docs.m_pOrderDoc, "3");
    docs.m_pOrderDoc->m_nLastOrderNo = 3;
    docs.m_pOrderDoc->m_strCurrentOrderNo = "1";

    // A reference that would lead out of the archive folder if used as a path. The characters
    // "/../" become "__._", so the result is a single folder name. The message is matched by its
    // start alone because more text follows the hyphen.
    expectReference("Smith/../Jobs");
    prompter.expectMessageStartingWith("Path created : " + docs.m_strArchivePath + "Smith__._Jobs-");
    driver.expect("CLoadOrderDlg", [](ui::CDialog& d) {
        auto& list = dynamic_cast<CLoadOrderDlg&>(d);
        EXPECT_EQ(list.windowTitle(), "Archive Selected Orders Dialog");
        EXPECT_EQ(list.m_pCopyButton->text(), "Archive Orders");
        EXPECT_TRUE(list.m_pOkButton->isHidden());
        EXPECT_TRUE(list.m_pSendButton->isHidden());
        // Rows 0 and 1 are orders 1 and 2. Archiving takes them out of the list while the dialog
        // stays open, so one row is left and the script has to close the dialog itself.
        list.m_pList->selectRow(0);
        list.m_pList->selectRow(1);
        list.m_pCopyButton->click();
        EXPECT_TRUE(list.m_pProcessingLabel->isHidden());
        EXPECT_EQ(list.m_pList->rowCount(), 1);
        d.reject();
    });
    orders::OnOrdersmanagementArchiveSelectedOrders(frame);

    EXPECT_TRUE(frame.m_window.closed) << "archiving ends the program";
    EXPECT_THAT(keysOf(*docs.m_pOrderDoc), ElementsAre("3"));
    // Order 1 was the current order and has left the file, so nothing may go on pointing at it.
    EXPECT_EQ(docs.m_pOrderDoc->m_strCurrentOrderNo, "");
    EXPECT_FALSE(fs::exists(docs.m_strOrderPath + "BMP1-1.bmp"));
    ASSERT_FALSE(docs.m_strCurrentArchiveFolder.empty());
    // Kept in a local because the copy command below works on the same DocumentSet.
    const std::string archive = docs.m_strCurrentArchiveFolder;
    EXPECT_TRUE(fs::exists(archive + "BMP1-1.bmp"));
    {
        const auto storedDoc = readOrderFile(archive);
        const COrderDoc& stored = *storedDoc;
        EXPECT_THAT(keysOf(stored), ElementsAre("1", "2"));
        // The archive has a counter of its own that matches its two orders; it does not take over
        // the 3 of the open file.
        EXPECT_EQ(stored.m_nLastOrderNo, 2);
        EXPECT_EQ(stored.m_oOrderMap.Lookup("2")->m_strStatus, "Order");
    }

    // Back from the archive: a copy under the next number of the open file.
    frame.m_window.closed = false;
    prompter.expectFolder(archive);
    driver.expect("CLoadOrderDlg", [this](ui::CDialog& d) {
        auto& list = dynamic_cast<CLoadOrderDlg&>(d);
        EXPECT_EQ(list.windowTitle(), "Copy Archive Order Dialog");
        EXPECT_TRUE(list.m_pOkButton->isHidden());
        ASSERT_EQ(list.m_pList->rowCount(), 2);
        EXPECT_EQ(list.m_pList->itemText(0, CLoadOrderDlg::kItemsColumn), "3") << "quantities summed";
        list.m_pList->selectRow(0);
        prompter.expectMessage("Order Copy Complete.!!!");
        list.m_pCopyButton->click();
        d.reject();
    });
    orders::OnOrdersManagementCopyOrderFromArchive(frame);
    // The open file's counter stood at 3, so the copy becomes order 4 and the current one. Its old
    // number 1 is free again but is not reused, and the picture BMP1-1 is renamed to BMP4-1 to
    // fit.
    EXPECT_THAT(keysOf(*docs.m_pOrderDoc), ElementsAre("3", "4"));
    EXPECT_EQ(docs.m_pOrderDoc->m_strCurrentOrderNo, "4");
    EXPECT_EQ(docs.m_pOrderDoc->m_oOrderMap.Lookup("4")->m_strCustomer, "Customer 1");
    EXPECT_TRUE(fs::exists(docs.m_strOrderPath + "BMP4-1.bmp"))
        << "the picture comes back under the new number";
    EXPECT_EQ(docs.m_pTempOrderDoc, nullptr);
    EXPECT_FALSE(frame.m_window.closed);
}

TEST_F(TransferTest, AnArchiveThatCannotBeWrittenLeavesEveryOrderInPlace) {
    addDesign(addOrder(*docs.m_pOrderDoc, "1"), docs.m_strOrderPath, "BMP1-1");
    addOrder(*docs.m_pOrderDoc, "2");
    const std::string folder = docs.m_strArchivePath + "Gone-1Jan2027-000000/";
    // The folder does not exist yet, so the target starts without orders. The file created next
    // takes the folder's name, which makes it impossible to write anything inside that path.
    ASSERT_EQ(docs.OpenTemporaryOrderDocument(folder, true), DocumentSet::TargetOpen::StartedEmpty);
    // The folder is a file by the time the archive is written.
    std::ofstream(docs.m_strArchivePath + "Gone-1Jan2027-000000") << "x";

    prompter.expectMessageStartingWith("Cannot write Order file " + folder + "BrelmOrd.dat");
    // Orders and pictures may leave the open file only after the archive has been written. Here
    // the write fails, so both orders and the picture are still in place and the temporary
    // document ends up with no orders.
    EXPECT_FALSE(orders::ArchiveOrders(docs, {"1", "2"}));
    EXPECT_THAT(keysOf(*docs.m_pOrderDoc), ElementsAre("1", "2"));
    EXPECT_TRUE(fs::exists(docs.m_strOrderPath + "BMP1-1.bmp"));
    EXPECT_TRUE(docs.m_pTempOrderDoc->m_oOrderMap.empty());
}

// ---- export ----------------------------------------------------------------

TEST_F(TransferTest, ExportNumbersOnFromTheHighestKeyAndMarksTheSources) {
    const std::string target = docs.m_strArchivePath + "Other/";
    // The counter 3 lags behind the highest key 7. Export goes on from the key, so orders 4 and 9
    // arrive as 8 and 9, although 4 would have been free.
    writeOrderFile(target, {"1", "2", "7"}, 3, "ABC");
    addOrder(*docs.m_pOrderDoc, "4", "Order");
    addOrder(*docs.m_pOrderDoc, "9", "Order - Switch");
    // The typed id matches the holder of the target file, "ABC", and so the export is allowed.
    docs.m_pOrderDoc->m_strLogOnHolder = "ABC";

    // No leads to the choice of an existing folder, which the next line answers.
    prompter.expectYesNo("Do you want to create new folder ?", false);
    prompter.expectFolder(target);
    expectLogon("ABC");
    EXPECT_TRUE(orders::ExportOrders(docs, {"4", "9"}));

    const auto storedDoc = readOrderFile(target);
    const COrderDoc& stored = *storedDoc;
    EXPECT_THAT(keysOf(stored), ElementsAre("1", "2", "7", "8", "9"));
    EXPECT_EQ(stored.m_nLastOrderNo, 9);
    // The transfer lines are put in front of the old note with nothing in between, so "ABC" runs
    // straight into "note 4".
    EXPECT_EQ(stored.m_oOrderMap.Lookup("8")->m_strReportNote,
              "Original Order Number = 4 \nLogon id = ABCnote 4");
    EXPECT_EQ(stored.m_oOrderMap.Lookup("9")->m_strCustomer, "Customer 9");
    // A plain "Order" is marked as archived at the source, while a status that already carries "-
    // Switch" is left unchanged.
    EXPECT_EQ(docs.m_pOrderDoc->m_oOrderMap.Lookup("4")->m_strStatus, "Order - Archive");
    EXPECT_EQ(docs.m_pOrderDoc->m_oOrderMap.Lookup("9")->m_strStatus, "Order - Switch");
}

TEST_F(TransferTest, ExportRefusesAnotherUsersFileAndAnUnreadableOne) {
    const std::string held = docs.m_strArchivePath + "Held/";
    writeOrderFile(held, {"1"}, 1, "ABC");
    const std::string damaged = docs.m_strArchivePath + "Damaged/";
    fs::create_directories(damaged);
    std::ofstream(damaged + "BrelmOrd.dat") << "not an order file";
    addOrder(*docs.m_pOrderDoc, "1");

    prompter.expectYesNo("Do you want to create new folder ?", false);
    prompter.expectFolder(held);
    expectLogon("XYZ");
    prompter.expectMessage("User ABC logged in !!!");
    EXPECT_FALSE(orders::ExportOrders(docs, {"1"}));

    prompter.expectYesNo("Do you want to create new folder ?", false);
    prompter.expectFolder(damaged);
    expectLogon("XYZ");
    prompter.expectMessage("Cannot open Archive Order file.!!!");
    EXPECT_FALSE(orders::ExportOrders(docs, {"1"}));

    // A file of a newer program refuses the export; this program goes on.
    const std::string newer = docs.m_strArchivePath + "Newer/";
    writeOrderFile(newer, {"1"}, 1);
    {
        // Opening for both input and output keeps the content, so put() replaces just the first
        // byte, turning version 33 into 34. The braces close the stream, which puts the change on
        // disk before the export reads the file.
        std::fstream patch(newer + "BrelmOrd.dat", std::ios::in | std::ios::out | std::ios::binary);
        patch.put(34);
    }
    prompter.expectYesNo("Do you want to create new folder ?", false);
    prompter.expectFolder(newer);
    expectLogon("XYZ");
    prompter.expectMessage("Order Version 34 Incompatible!!!");
    EXPECT_FALSE(orders::ExportOrders(docs, {"1"}));
    EXPECT_EQ(docs.m_versions.order, 0) << "the open file's version is left alone";

    // All three refusals must leave things as they were: the held file has its one order, the
    // damaged file its text, and the source order its status.
    EXPECT_THAT(keysOf(*readOrderFile(held)), ElementsAre("1"));
    std::ifstream in(damaged + "BrelmOrd.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not an order file")
        << "never overwritten";
    EXPECT_EQ(docs.m_pOrderDoc->m_oOrderMap.Lookup("1")->m_strStatus, "Quotation");
}

// ---- send and switch -------------------------------------------------------

TEST_F(TransferTest, SendToTheSwitchFolderThenSwitchThereAndBack) {
    // An empty switch file whose counter stands at 20, so the order sent there becomes 21.
    writeOrderFile(switchFolder(), {}, 20);
    // The company document holds the folder without its last slash, so the commands have to add it
    // when they build a file path.
    docs.m_pCompanyDoc->m_strSwitchOrderFolder = switchFolder().substr(0, switchFolder().size() - 1);
    addOrder(*docs.m_pOrderDoc, "5");
    ASSERT_TRUE(docs.WriteOrderDocument());
    EXPECT_FALSE(orders::SendDisabled(docs));

    expectLogon("XYZ");
    EXPECT_TRUE(orders::SendOrderToSwitch(docs, "5", /*withTransferNote=*/true));
    EXPECT_EQ(docs.m_pOrderDoc->m_oOrderMap.Lookup("5")->m_strStatus, "Quotation - Switch");
    {
        const auto sentDoc = readOrderFile(switchFolder());
        const COrderDoc& sent = *sentDoc;
        ASSERT_THAT(keysOf(sent), ElementsAre("21"));
        EXPECT_EQ(sent.m_oOrderMap.Lookup("21")->m_strReportNote,
                  "Original Order Number = 5 \nLogon id = XYZnote 5");
        EXPECT_EQ(sent.m_strLogOnHolder, "") << "sending holds nothing";
    }

    // To the switch folder: the id becomes its holder.
    expectLogon("XYZ");
    orders::OnOrdersManagementSwtichOrderFolder(frame);
    ASSERT_FALSE(frame.m_window.closed);
    EXPECT_EQ(docs.m_pOrderDoc->GetPathName(), switchFolder() + "BrelmOrd.dat");
    EXPECT_EQ(docs.m_strOrderPath, switchFolder());
    EXPECT_EQ(readOrderFile(switchFolder())->m_strLogOnHolder, "XYZ");
    // Switching records the id as holder of the switch file alone. The home file stays free for
    // others.
    EXPECT_EQ(readOrderFile(docs.m_strDataFolder + "Order/")->m_strLogOnHolder, "");

    // From the switch file an order goes home without an id.
    EXPECT_TRUE(orders::SendOrderToSwitch(docs, "21", /*withTransferNote=*/false));
    // Order 21 of the switch file arrives at home as 6, the number after 5. No log-on script was
    // queued for this send, so a dialog asking for an id would not be answered.
    EXPECT_THAT(keysOf(*readOrderFile(docs.m_strDataFolder + "Order/")), ElementsAre("5", "6"));

    // And back: the switch file is left free.
    orders::OnOrdersManagementSwtichOrderFolder(frame);
    EXPECT_EQ(docs.m_pOrderDoc->GetPathName(), docs.m_strDataFolder + "Order/BrelmOrd.dat");
    // Going back clears the holder on disk as well as in memory. If "XYZ" stayed in the file,
    // CheckLogOnId() would turn other ids away from it.
    EXPECT_EQ(readOrderFile(switchFolder())->m_strLogOnHolder, "");
    EXPECT_EQ(docs.m_pOrderDoc->m_strLogOnHolder, "");
    EXPECT_FALSE(docs.noSave());
}

TEST_F(TransferTest, TheDefaultSwitchPathIsTheDataFoldersOwnOrderFolder) {
    docs.m_pCompanyDoc->m_strSwitchOrderFolder = "C:\\ProgramData\\Brelm2024\\Order";
    // This stored path is not used literally but replaced by the Order folder under the data
    // folder in use. That is where the open file already lies, and sending is disabled.
    EXPECT_EQ(orders::SwitchFolder(docs), docs.m_strDataFolder + "Order");
    EXPECT_TRUE(orders::SendDisabled(docs));
    docs.m_pCompanyDoc->m_strSwitchOrderFolder = "D:\\Shared\\Orders";
    // A path that leads nowhere gives an empty folder, yet sending stays enabled. The failure
    // shows when an order is sent: a message, false, and an unchanged status.
    EXPECT_EQ(orders::SwitchFolder(docs), "");
    EXPECT_FALSE(orders::SendDisabled(docs));

    // A path that names no folder here cannot be sent to.
    addOrder(*docs.m_pOrderDoc, "1");
    expectLogon("XYZ");
    prompter.expectMessage("Cannot open Archive Order file.!!!");
    EXPECT_FALSE(orders::SendOrderToSwitch(docs, "1", true));
    EXPECT_EQ(docs.m_pOrderDoc->m_oOrderMap.Lookup("1")->m_strStatus, "Quotation");
}

TEST_F(TransferTest, SelectingAFolderWithoutAnOrderFileKeepsTheOpenOne) {
    fs::create_directories(docs.m_strArchivePath + "Empty");
    expectLogon("XYZ");
    prompter.expectFolder(docs.m_strArchivePath + "Empty");
    prompter.expectMessage("Order file does not exists.!!");
    orders::OnOrdersManagementSelectDifferentOrderFolder(frame);
    // The folder exists but has no order file, so the open document must keep its path and the
    // program goes on.
    EXPECT_EQ(docs.m_pOrderDoc->GetPathName(), docs.m_strOrderPath + "BrelmOrd.dat");
    EXPECT_FALSE(frame.m_window.closed);
}

TEST_F(TransferTest, BackupCopiesTheOrderFolderAndRestoreRefusesAFileThatIsNoOrderFile) {
    addOrder(*docs.m_pOrderDoc, "1");
    // The backup copies the folder on disk, so the order has to be written there first.
    ASSERT_TRUE(docs.WriteOrderDocument());
    orders::OnOrdersManagementBackupFolders(frame);
    std::vector<std::string> backups;
    for (const auto& entry : fs::directory_iterator(docs.m_strBackupPath))
        backups.push_back(entry.path().filename().string());
    ASSERT_EQ(backups.size(), 1u);
    // Searching backwards from position 0 can match at the very start only, so a result of 0 means
    // the name begins with "Order-".
    EXPECT_EQ(backups[0].rfind("Order-", 0), 0u) << backups[0];
    EXPECT_TRUE(fs::exists(docs.m_strBackupPath + backups[0] + "/BrelmOrd.dat"));

    const std::string junk = docs.m_strBackupPath + "junk.dat";
    std::ofstream(junk) << "junk";
    prompter.expectOpenFiles({junk});
    prompter.expectMessageStartingWith("Cannot read Order file " + junk);
    orders::OnOrdersManagementRestoreOrderFile(frame);
    EXPECT_FALSE(frame.m_window.closed);
    ASSERT_NE(docs.m_pOrderDoc, nullptr);
    // Read from disk again, to show that the refused restore did not replace the order file with
    // the junk one.
    EXPECT_THAT(keysOf(*readOrderFile(docs.m_strOrderPath)), ElementsAre("1"));
}

} // namespace
