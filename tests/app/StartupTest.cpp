/*
 * Starts the main frame on temporary data folders that are empty, damaged, locked or already
 * filled, and checks the prompts, the files written and the files left alone. A test lays out
 * files, queues the expected prompts and dialog answers in the order the start-up raises them, and
 * then calls OnCreate(). Files are mostly checked after the frame has closed, because documents
 * are written at exit, when another folder is chosen, or by a save timer. setNoSave() stops that
 * writing. An exit handler that throws ExitCalled lets a test outlive a start-up that ends the
 * process.
 */
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/CAboutDlg.h"
#include "app/shell/CBrelm2024App.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CSplashWnd.h"
#include "platform/files/Files.h"
#include "platform/instance/SingleInstanceGuard.h"
#include "platform/process/Exit.h"
#include "support/Hex.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;
using testsupport::hex;

namespace {

// Thrown in place of ending the process. It carries the exit code from the exit handler up through
// OnCreate() to the test.
struct ExitCalled {
    int code;
};

// A missing or unreadable file gives an empty vector, so a comparison with expected bytes fails
// instead of reading nothing.
std::vector<std::uint8_t> readBytes(const std::string& path) {
    return platform::files::readFile(path).value_or(std::vector<std::uint8_t>{});
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The folders are made here because these files are laid down before the start-up has had a
    // chance to create them.
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(platform::files::writeFileAtomic(path, bytes));
}

// Listed in the order in which the start-up opens the documents. Tests refer to positions in this
// list, with the order file at index 4, so a change of order also changes which messages they
// expect.
const char* const kDocFiles[] = {
    "Company/BrelmComp.dat", "Material/BrelmMat.dat", "CustMat/BrelmMatCu.dat",
    "System/BrelmSys.dat",   "Order/BrelmOrd.dat",    "Library/BrelmLib.dat",
};

// A start-up on a temporary data folder with the scripted prompter and the
// dialog driver; the About box is closed with OK unless a test says otherwise.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path().toStdString();
        data = root + "/data";
        options.dataFolder = data;
        options.lockPath = root + "/instance.lock";
        // The handler is global to the process, so TearDown() puts the normal one back for other
        // tests.
        platform::setExitHandler([](int code) { throw ExitCalled{code}; });
    }
    void TearDown() override {
        platform::setExitHandler(nullptr);
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // Built from data at each call, so a test that assigns a new folder to data also moves every
    // path made afterwards.
    std::string path(const std::string& rel) const { return data + "/" + rel; }

    // The driver has to hold this before OnCreate() is called, since the About box opens during
    // the start-up and waits for an answer.
    void expectAboutClosedWithOk() {
        driver.expect("CAboutDlg", [](ui::CDialog& d) { static_cast<CAboutDlg&>(d).m_pOkButton->click(); });
    }
    // Messages for the documents whose files are missing, from `first` on.
    void expectNotFound(std::size_t first = 0, std::size_t last = std::size(kDocFiles)) {
        // The range excludes last. To leave out a file that exists, call it twice: (0, 4) and (5,
        // 6) cover everything but the order file at index 4.
        for (std::size_t i = first; i < last; ++i)
            prompter.expectMessage(path(kDocFiles[i]) + " was not found.");
    }

    QTemporaryDir tmp;
    std::string root, data;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

// What a new company document writes: counter 0, five empty texts, version
// 2, empty notes, the default switch folder, no customers.
const char* const kNewCompanyFile = R"(
    00 00 00 00 | 00 00 00 00 00 | 02 00 00 00 | 00
    1E 43 3A 5C 50 72 6F 67 72 61 6D 44 61 74 61 5C 42 72 65 6C 6D 32 30 32 34 5C 4F 72 64 65 72
    00 00)";

} // namespace

TEST_F(StartupTest, FirstStartOnAnEmptyFolder) {
    // Escape in the About box only asks for OK.
    driver.expect("CAboutDlg", [](ui::CDialog& d) {
        // The box must still be open after this. The refused Escape raises the first message
        // expected below, and the click then lets the start-up go on.
        d.reject();
        EXPECT_TRUE(d.isVisible());
        static_cast<CAboutDlg&>(d).m_pOkButton->click();
    });
    prompter.expectMessage("Please press OK to proceed.!!");
    // Tests that start without an order file expect this message, and those that put one in place
    // first do not.
    prompter.expectMessage("Return Value : 2");
    expectNotFound();

    {
        // The inner block ends the frame's life before the saved files are read.
        CMainFrame frame(options);
        ASSERT_TRUE(frame.OnCreate());

        for (const char* sub : {"Company", "System", "Library", "DefLib", "Material", "CustMat", "Order",
                                "Reports", "Excel", "Archive", "Backup", "Download"})
            EXPECT_TRUE(fs::is_directory(path(sub))) << sub;
        EXPECT_EQ(frame.windowTitle().toStdString(),
                  "Brelm2024 - " + data + "/ - Order Path - " + data + "/Order/");
        EXPECT_EQ(frame.docs().m_strBackupPath, data + "/Backup/");
        // Nothing is written before exit but the starter default library,
        // installed into its empty folder and opened.
        for (const char* f : kDocFiles)
            EXPECT_FALSE(fs::exists(path(f))) << f;
        ASSERT_NE(frame.docs().m_pDefLibraryDoc, nullptr);
        EXPECT_GE(frame.docs().m_pDefLibraryDoc->m_oDesignMap.size(), 9u);
        // Each design in the starter library names a picture, and its bitmap must have been
        // installed with it.
        for (const auto& entry : frame.docs().m_pDefLibraryDoc->m_oDesignMap)
            EXPECT_TRUE(fs::exists(path("DefLib/" + entry.value->m_strPicture + ".bmp"))) << entry.key;
        // Empty documents read later records as this program writes them.
        EXPECT_EQ(frame.docs().m_versions.material, 11);
        EXPECT_EQ(frame.docs().m_versions.system, 91);
        EXPECT_EQ(frame.docs().m_versions.order, 33);
        // The start-up checks are left to a timer, so they have not run yet when OnCreate()
        // returns.
        EXPECT_TRUE(frame.timers().isPending(CMainFrame::kStartupChecksTimer));
        // Closing writes the six documents, which did not exist until now.
        frame.close();
    }
    for (const char* f : kDocFiles)
        EXPECT_TRUE(fs::exists(path(f))) << f;
    // Compared byte by byte, so a change in the order or size of any saved field shows up here.
    EXPECT_EQ(readBytes(path("Company/BrelmComp.dat")), hex(kNewCompanyFile));
    EXPECT_EQ(readBytes(path("Library/BrelmLib.dat")), hex("00 00 00 00 01 00 00 00 00 00"));
    // Version 33, counter 0, reserved fields, holder and four stamps empty, no orders.
    EXPECT_EQ(readBytes(path("Order/BrelmOrd.dat")), hex("21 00 00 00 00 00 00 00 | 00 00 | 00 00 00 00 00 "
                                                         "00 00 00 00 00 00 00 | 00 | 00 00 00 00 | 00 00"));
}

TEST_F(StartupTest, SecondInstanceTouchesNothing) {
    platform::SingleInstanceGuard first;
    // Holds the lock from the same process. It must stay in scope while the second frame tries to
    // start.
    ASSERT_TRUE(first.tryAcquire(options.lockPath));
    prompter.expectMessage("Brelm2024 Already Open!!!");
    {
        CMainFrame frame(options);
        EXPECT_FALSE(frame.OnCreate());
        EXPECT_TRUE(frame.docs().noSave());
    }
    // The lock is tried before any folder is made, so a refused start leaves no trace on the disk.
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(StartupTest, ALockThatCannotBeOpenedSaysWhatFailed) {
    // The parent folder does not exist, so opening the lock file fails. That must not be reported
    // as a second running copy.
    options.lockPath = root + "/missing/instance.lock";
    prompter.expectMessage("Cannot open the lock file " + options.lockPath +
                           ": No such file or directory.!!!");
    {
        CMainFrame frame(options);
        EXPECT_FALSE(frame.OnCreate());
        EXPECT_TRUE(frame.docs().noSave());
    }
    EXPECT_FALSE(fs::exists(data));
}

// A pipe would block the start for ever, a device or a file larger than
// memory would end it; each is a file that cannot be read, nothing more.
TEST_F(StartupTest, APathHoldingNoDocumentIsReportedNotRead) {
    const std::string company = path("Company/BrelmComp.dat");
    const struct {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"pipe", [&] { return ::mkfifo(company.c_str(), 0644) == 0; }},
        {"link to /dev/zero", [&] { return ::symlink("/dev/zero", company.c_str()) == 0; }},
        {"huge file",
         [&] { return std::ofstream(company).good() && ::truncate(company.c_str(), off_t{8} << 40) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(path("Company"));
        // Removes what the previous case left. For the link this deletes the link itself and not
        // its target.
        fs::remove(company);
        // Skipped before any prompt is queued, as unused expectations would fail the test in
        // TearDown().
        if (!c.make())
            continue; // no sparse files here
        expectAboutClosedWithOk();
        prompter.expectMessage("Return Value : 2");
        // The company document is the first to be opened, and the opening stops there, so no
        // messages about the other files are queued.
        prompter.expectMessageStartingWith("Cannot read Company file " + company + " (");
        CMainFrame frame(options);
        EXPECT_FALSE(frame.OnCreate());
        EXPECT_TRUE(frame.docs().noSave());
    }
}

TEST_F(StartupTest, AStaleTemporaryOfADocumentGoesWhenItIsOpenedOrSaved) {
    const std::string order = path("Order/BrelmOrd.dat");
    writeBytes(order,
               hex("21 00 00 00 00 00 00 00 | 00 00 | 00 00 00 00 00 00 00 00 00 00 00 00 | 00 | 00 00 "
                   "00 00 | 00 00"));
    // The child ends at once and is reaped below, which gives a process number that has just
    // stopped being used. _exit() keeps the child from running the test program's own exit code.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    char stale[64];
    // The temporary's name contains the process number in hexadecimal: 4660 gives
    // BrelmOrd.dat.tmp1234-0-0.
    std::snprintf(stale, sizeof stale, "/BrelmOrd.dat.tmp%x-0-0", static_cast<unsigned>(gone));
    const std::string temp = path("Order") + stale;
    // A first save of the company file that never finished.
    std::string companyStale = stale;
    // Replaces the eight characters of "BrelmOrd" after the leading slash, so the rest of the name
    // stays the same for the company file.
    companyStale.replace(1, 8, "BrelmComp");
    const std::string companyTemp = path("Company") + companyStale;
    for (const std::string& t : {temp, companyTemp}) {
        writeBytes(t, hex("21 00"));
        // Dated one hour back, so that the leftover is old as well as ownerless.
        ASSERT_TRUE(platform::files::setLastWriteTime(t, std::time(nullptr) - 3600));
    }
    expectAboutClosedWithOk();
    // The order file is present, so index 4 is left out of the missing-file messages.
    expectNotFound(0, 4);
    expectNotFound(5, std::size(kDocFiles));
    {
        CMainFrame frame(options);
        ASSERT_TRUE(frame.OnCreate());
        EXPECT_FALSE(fs::exists(temp));
        EXPECT_TRUE(fs::exists(companyTemp)); // no file yet: nothing was opened
        // The backup copy carries no temporary either.
        for (const auto& e : fs::directory_iterator(path("Backup")))
            EXPECT_TRUE(e.path().filename().string().starts_with("BrelmOrd-")) << e.path();
        frame.close();
    }
    EXPECT_TRUE(fs::exists(path("Company/BrelmComp.dat")));
    // The company file's first save at close removes the leftover that the start-up had let stand.
    EXPECT_FALSE(fs::exists(companyTemp));
}

TEST_F(StartupTest, NewerOrderFileEndsWithCode18AndSavesNothing) {
    // An order file of version 34: the check comes after the whole header.
    const auto order = hex("22 00 00 00 05 00 00 00 | 00 00 | 00 00 00 00 00 00 00 00 00 00 00 00 "
                           "| 02 41 42 | 00 | 00 | 00 00 | 01 00");
    writeBytes(path("Order/BrelmOrd.dat"), order);
    // The time is kept as well as the bytes, so that rewriting the same content would also be
    // noticed.
    const auto written = platform::files::lastWriteTime(path("Order/BrelmOrd.dat"));
    expectAboutClosedWithOk();
    // The four documents before the order file are opened and reported missing. The library comes
    // after it and is not reached.
    expectNotFound(0, 4);
    prompter.expectMessage("Order Version 34 Incompatible!!!");

    // Made outside the try block, so the frame survives the exception and its destruction can be
    // checked too.
    auto frame = std::make_unique<CMainFrame>(options);
    try {
        frame->OnCreate();
        FAIL() << "the process should have ended";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.code, 18);
    }
    // The process would have ended here: whatever runs on the way out saves nothing.
    frame->docs().setNoSave();
    frame.reset();
    // Both the content and the time must be unchanged, and the documents opened before the failure
    // must not have been written either.
    EXPECT_EQ(readBytes(path("Order/BrelmOrd.dat")), order);
    EXPECT_EQ(platform::files::lastWriteTime(path("Order/BrelmOrd.dat")), written);
    for (const char* f : {"Company/BrelmComp.dat", "Material/BrelmMat.dat", "System/BrelmSys.dat"})
        EXPECT_FALSE(fs::exists(path(f))) << f;
}

TEST_F(StartupTest, DamagedFileIsReportedAndNeverOverwritten) {
    const auto garbage = hex("00 00 00 00 01 41"); // company file cut short
    writeBytes(path("Company/BrelmComp.dat"), garbage);
    expectAboutClosedWithOk();
    prompter.expectMessage("Return Value : 2");
    prompter.expectMessageStartingWith("Cannot read Company file " + path("Company/BrelmComp.dat") + " (");
    {
        CMainFrame frame(options);
        EXPECT_FALSE(frame.OnCreate());
        // A failed start forbids saving, so destroying the frame cannot replace the damaged file
        // with an empty document.
        EXPECT_TRUE(frame.docs().noSave());
        const std::string& text = prompter.shown().back().text;
        EXPECT_TRUE(text.ends_with("). Terminating.!!!")) << text;
    }
    EXPECT_EQ(readBytes(path("Company/BrelmComp.dat")), garbage);
    EXPECT_FALSE(fs::exists(path("Material/BrelmMat.dat")));
}

TEST_F(StartupTest, DamageStopsTheOpeningAtThatDocument) {
    // The company file at index 0 is missing and reported. The material file at index 1 is
    // damaged, and the opening ends there.
    const auto bad = hex("FF FF FF FF");
    writeBytes(path("Material/BrelmMat.dat"), bad);
    expectAboutClosedWithOk();
    prompter.expectMessage("Return Value : 2");
    expectNotFound(0, 1);
    prompter.expectMessageStartingWith("Cannot read Material file ");
    {
        CMainFrame frame(options);
        EXPECT_FALSE(frame.OnCreate());
        // The customer material document is the next one in the order, and it was not created.
        EXPECT_EQ(frame.docs().m_pMaterialCustDoc.get(), nullptr);
    }
    EXPECT_EQ(readBytes(path("Material/BrelmMat.dat")), bad);
    // The company document had already been opened as a new one, but a start that fails later must
    // not save it.
    EXPECT_FALSE(fs::exists(path("Company/BrelmComp.dat")));
}

TEST_F(StartupTest, BrowseCancelledReopensTheSameFolder) {
    expectAboutClosedWithOk();
    prompter.expectMessage("Return Value : 2");
    expectNotFound();
    CMainFrame frame(options);
    ASSERT_TRUE(frame.OnCreate());
    frame.docs().m_pCompanyDoc->m_strCompanyName = "Glaze & Co";
    frame.docs().m_pOrderDoc->m_strLogOnHolder = "ABC";

    // An empty optional stands for a cancelled folder choice. The same folder is then used again
    // instead of the command being dropped.
    prompter.expectFolder(std::nullopt);
    prompter.expectMessage("No Data Folder selected, Current path will be used.!!!");
    // No missing-file messages are queued here, because the command saves the open documents
    // before it opens them again.
    frame.action(CMainFrame::ID_FILE_BROWSE)->trigger();

    // Saved on the way: the documents now open from their files, holder cleared.
    ASSERT_TRUE(frame.docs().m_pCompanyDoc);
    EXPECT_EQ(frame.docs().m_pCompanyDoc->m_strCompanyName, "Glaze & Co");
    EXPECT_EQ(frame.docs().m_pOrderDoc->m_strLogOnHolder, "");
    EXPECT_EQ(frame.docs().m_strDataFolder, data + "/");
    EXPECT_EQ(frame.docs().m_strOrderPath, data + "/Order/");
    EXPECT_TRUE(frame.timers().isPending(CMainFrame::kStartupChecksTimer));
    // The order file existed this time, so the backup was made.
    EXPECT_EQ(platform::files::listMatching(data + "/Backup/", "BrelmOrd-*.dat").size(), 1u);
}

TEST_F(StartupTest, BrowseToAnotherFolderMovesTheSet) {
    expectAboutClosedWithOk();
    prompter.expectMessage("Return Value : 2");
    expectNotFound();
    CMainFrame frame(options);
    ASSERT_TRUE(frame.OnCreate());

    const std::string other = root + "/other";
    prompter.expectFolder(other);
    // The new folder goes through a first start of its own, with the same messages but without the
    // About box.
    prompter.expectMessage("Return Value : 2");
    for (const char* f : kDocFiles)
        prompter.expectMessage(other + "/" + f + " was not found.");
    frame.OnFileBrowse();
    EXPECT_EQ(frame.docs().m_strDataFolder, other + "/");
    // Asked of the old folder: path() still points there, because data was not changed.
    EXPECT_TRUE(fs::exists(path("Order/BrelmOrd.dat"))) << "the first folder's set was saved";
    EXPECT_EQ(frame.windowTitle().toStdString(),
              "Brelm2024 - " + other + "/ - Order Path - " + other + "/Order/");
}

TEST_F(StartupTest, TwoSaveRequestsInOneCommandWriteOnce) {
    expectAboutClosedWithOk();
    prompter.expectMessage("Return Value : 2");
    expectNotFound();
    CMainFrame frame(options);
    ASSERT_TRUE(frame.OnCreate());
    DocumentSet& docs = frame.docs();

    docs.SaveMaterialDocument();
    // A second request finds the same timer already waiting, so the material file is written once.
    docs.SaveMaterialDocument();
    docs.SaveSystemDocument();
    EXPECT_FALSE(fs::exists(path("Material/BrelmMat.dat"))) << "written only after the command returns";
    auto pending = docs.timers().pendingIds();
    // The order of the pending ids is not relied on. The expected list is in ascending order, with
    // the system timer's id before the material timer's.
    std::sort(pending.begin(), pending.end());
    EXPECT_EQ(pending, (std::vector<int>{DocumentSet::kSystemSaveTimer, DocumentSet::kMaterialSaveTimer}));

    // At most 50 rounds, so a timer that never fires ends in a failed check and not in an endless
    // loop.
    for (int i = 0; i < 50 && !docs.timers().pendingIds().empty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(docs.timers().pendingIds().empty());
    EXPECT_TRUE(fs::exists(path("Material/BrelmMat.dat")));
    EXPECT_TRUE(fs::exists(path("System/BrelmSys.dat")));
    // No save was asked for the order document, and saving the others does not write it.
    EXPECT_FALSE(fs::exists(path("Order/BrelmOrd.dat")));

    // With saving forbidden nothing is written, at exit either.
    docs.setNoSave();
    // With saving forbidden the request does not even start a timer.
    docs.SaveOrderDocument();
    EXPECT_TRUE(docs.timers().pendingIds().empty());
    frame.close();
    EXPECT_FALSE(fs::exists(path("Order/BrelmOrd.dat")));
}

TEST_F(StartupTest, BackupsOfNineDaysGoAndOfOneDayStay) {
    const std::int64_t now = std::time(nullptr);
    struct Case {
        std::int64_t ageDays;
        std::size_t backupsLeft;
    };
    // The age is that of the order file. At nine days no backup is left at all, not even one from
    // this start. At one day exactly one is left, so the start-up made its own copy and the
    // 20-day-old one did not add to the count.
    for (const Case c : {Case{9, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.ageDays);
        // Each round starts from an empty folder, so the files of the first case cannot change the
        // count in the second.
        fs::remove_all(data);
        // An empty order file of version 33, last written `ageDays` ago.
        writeBytes(path("Order/BrelmOrd.dat"), hex("21 00 00 00 00 00 00 00 | 00 00 | 00 00 00 00 00 00 00 "
                                                   "00 00 00 00 00 | 00 00 00 00 00 | 00 00"));
        ASSERT_TRUE(platform::files::setLastWriteTime(path("Order/BrelmOrd.dat"), now - c.ageDays * 86400));
        // An old backup from an earlier run, and a file the tidy must leave alone.
        writeBytes(path("Backup/BrelmOrd-2020-01-01-000000.dat"), hex("00"));
        ASSERT_TRUE(platform::files::setLastWriteTime(path("Backup/BrelmOrd-2020-01-01-000000.dat"),
                                                      now - 20 * 86400));
        // As old as the backup above, but its name does not match BrelmOrd-*.dat, so age alone
        // must not remove it.
        writeBytes(path("Backup/Notes.dat"), hex("00"));
        ASSERT_TRUE(platform::files::setLastWriteTime(path("Backup/Notes.dat"), now - 20 * 86400));

        expectAboutClosedWithOk();
        expectNotFound(0, 4);
        expectNotFound(5, std::size(kDocFiles));
        CMainFrame frame(options);
        ASSERT_TRUE(frame.OnCreate());
        EXPECT_EQ(platform::files::listMatching(data + "/Backup/", "BrelmOrd-*.dat").size(), c.backupsLeft);
        EXPECT_TRUE(fs::exists(path("Backup/Notes.dat")));
        frame.docs().setNoSave();
    }
}

TEST_F(StartupTest, AFailedWriteIsReportedAndTheOthersStillSave) {
    expectAboutClosedWithOk();
    prompter.expectMessage("Return Value : 2");
    expectNotFound();
    CMainFrame frame(options);
    ASSERT_TRUE(frame.OnCreate());
    // The company folder is gone by the time the program exits.
    fs::remove_all(path("Company"));
    // One message for the one file that fails. The remaining documents must still be written by
    // the same close.
    prompter.expectMessageStartingWith("Cannot write Company file " + path("Company/BrelmComp.dat") + " (");
    frame.close();
    EXPECT_FALSE(fs::exists(path("Company/BrelmComp.dat")));
    EXPECT_TRUE(fs::exists(path("Order/BrelmOrd.dat")));
    EXPECT_TRUE(fs::exists(path("System/BrelmSys.dat")));
    // No temporary file is left behind next to any document.
    for (const auto& entry : fs::recursive_directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(StartupTest, LookUpsAndKernelOperationsAreOfferedByTheMainFrame) {
    expectAboutClosedWithOk();
    prompter.expectMessage("Return Value : 2");
    expectNotFound();
    CMainFrame frame(options);
    ASSERT_TRUE(frame.OnCreate());
    auto material = std::make_unique<CMaterialObject>();
    material->m_strCode = "H1";
    material->m_dWeightPerMetre = 1.25;
    // Stored under the key "1" while its code is "H1", so the look-up below has to search by the
    // object's code and not by the map key. The map takes over ownership, so material is empty
    // after this line.
    frame.docs().m_pMaterialDoc->m_oMaterialMap.SetAt("1", std::move(material));
    ASSERT_NE(frame.lookups().GetMaterialObject("H1"), nullptr);
    EXPECT_EQ(frame.lookups().GetMaterialObject("h1"), nullptr) << "codes compare case-sensitively";
    EXPECT_EQ(frame.lookups().GetMaterialWeight("H1"), 1.25);
    EXPECT_EQ(frame.kernel().GetDoorStyle(1), "SD OIRH");
    // A half in the third decimal place is expected to round up: 2.345 becomes 2.35.
    EXPECT_EQ(frame.kernel().Round(2.345, 2), 2.35);
    frame.docs().setNoSave();
}

TEST_F(StartupTest, CommandLineFileNameOpensNothingAndEmbeddingDropsTheBackground) {
    struct Case {
        QStringList args;
        bool background;
    };
    // An embedding or automation start is recognised with either "/" or "-" in front. A plain file
    // name is accepted but opens no window.
    for (const Case& c : {Case{{"brelm2024", "BrelmOrd.dat"}, true}, Case{{"brelm2024", "/Embedding"}, false},
                          Case{{"brelm2024", "-Automation"}, false}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        fs::remove_all(data);
        expectAboutClosedWithOk();
        prompter.expectMessage("Return Value : 2");
        expectNotFound();
        CBrelm2024App app;
        int registered = 0;
        // The callback receives the main frame so that the program can register its commands, and
        // it must run once for each start.
        ASSERT_TRUE(app.InitInstance(c.args, options, [&](CMainFrame&) { ++registered; }));
        EXPECT_EQ(registered, 1);
        EXPECT_EQ(app.backgroundWanted(), c.background);
        ASSERT_NE(app.mainFrame(), nullptr);
        EXPECT_TRUE(app.mainFrame()->mdiArea()->subWindowList().empty());
        EXPECT_EQ(app.LoadedVersions()->order, 33);
        // The application passes its decision on to the static switch in CSplashWnd, which
        // outlives app and is therefore put back after the loop.
        EXPECT_EQ(CSplashWnd::isSplashScreenEnabled(), c.background);
        app.mainFrame()->docs().setNoSave();
    }
    CSplashWnd::EnableSplashScreen(true);
}

// On a new account the user's data location may not exist yet: the whole path
// is made, and what the user then does is written at exit.
TEST_F(StartupTest, ADataFolderUnderMissingFoldersIsMadeWhole) {
    // Neither "new" nor "account" exists. Changing data as well as the option keeps path()
    // pointing at the folder that is really used.
    data = root + "/new/account/Brelm2024";
    options.dataFolder = data;
    expectAboutClosedWithOk();
    prompter.expectMessage("Return Value : 2");
    expectNotFound();
    {
        CMainFrame frame(options);
        ASSERT_TRUE(frame.OnCreate());
        EXPECT_TRUE(fs::is_directory(path("Order")));
        // The starter library is installed here as well, so the folder is complete before anything
        // is saved.
        EXPECT_TRUE(fs::exists(path("DefLib/BrelmLib.dat")));
        frame.close();
    }
    EXPECT_TRUE(fs::exists(path("Order/BrelmOrd.dat")));
}
