/*
 * Checks platform::files against real files, links and folders by calling it and then reading back
 * contents, times and listings. The TEST_F tests use the FilesTest fixture, whose write, read and
 * entries helpers go through the library itself, so a broken writeFileAtomic, readFile or
 * listMatching makes many tests fail at once. A test that changes a process limit, a signal
 * handler or a folder's permissions puts it back before checking contents. The plain TEST cases
 * need no fixture and compare names, paths and messages as text.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/Files.h"

namespace files = platform::files;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// gtest builds a new object for each test, so nothing a test writes here reaches the next one, and
// m_dir removes the folder with its contents when the object goes.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Paths inside the test's own temporary folder.
    std::string at(const std::string& relative) const { return m_dir.path().toStdString() + "/" + relative; }

    // The parent folder must exist already, since writeFileAtomic makes none. A failed ASSERT only
    // leaves this helper; the test goes on.
    void write(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(files::writeFileAtomic(at(relative), bytesOf(text), nullptr)) << relative;
    }

    // The marker keeps a missing or unreadable file apart from an empty one, which reads as "".
    std::string read(const std::string& relative) const {
        const auto bytes = files::readFile(at(relative), nullptr);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
    }

    // Every entry of a folder, files and folders alike.
    std::vector<std::string> entries(const std::string& relative) const {
        // listMatching returns file names only, sorted, so a subfolder does not show here and has
        // to be checked in another way. Expected lists are in byte order, "BrelmOrd-4.txt" before
        // "BrelmOrd.dat".
        return files::listMatching(at(relative), "*");
    }

    static std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    write("doc.dat", "old contents that are longer");
    std::string error;
    ASSERT_TRUE(files::writeFileAtomic(at("doc.dat"), bytesOf("new"), &error)) << error;
    EXPECT_EQ(read("doc.dat"), "new");
    EXPECT_EQ(entries(""), std::vector<std::string>{"doc.dat"});

    ASSERT_TRUE(files::writeFileAtomic(at("empty.dat"), {}, &error)) << error;
    EXPECT_EQ(read("empty.dat"), "");
}

TEST_F(FilesTest, FailedWritesReportFalseAndKeepWhatWasThere) {
    std::string error;
    EXPECT_FALSE(files::writeFileAtomic(at("missing/doc.dat"), bytesOf("x"), &error));
    EXPECT_NE(error.find("missing/doc.dat"), std::string::npos) << error;
    EXPECT_FALSE(files::folderExists(at("missing")));
    EXPECT_TRUE(entries("").empty());

    // A folder where the file should be: it survives with its contents, and no
    // temporary is left beside it.
    ASSERT_TRUE(files::makeFolder(at("doc.dat")));
    write("doc.dat/keep.txt", "kept");
    error.clear();
    EXPECT_FALSE(files::writeFileAtomic(at("doc.dat"), bytesOf("x"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(files::folderExists(at("doc.dat")));
    EXPECT_EQ(read("doc.dat/keep.txt"), "kept");
    // A temporary is named after its target, as in doc.dat.tmp..., so this pattern would catch one
    // left behind. The folder doc.dat matches too but is not listed.
    EXPECT_EQ(files::listMatching(at(""), "doc.dat*"), std::vector<std::string>{});
}

// A disk that fills up half-way through the write, made with the file-size
// limit: the old file stays whole and the temporary goes.
TEST_F(FilesTest, WriteFailingHalfWayKeepsTheOldFile) {
    write("doc.dat", "old");
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that writeFileAtomic can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. At 4,096 bytes
    // it lets the 65,536-byte write start and then stops it.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool ok = files::writeFileAtomic(at("doc.dat"), std::vector<std::uint8_t>(65536, 'x'), &error);
    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // itself go to a file. That is why the result waits in ok.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(read("doc.dat"), "old");
    EXPECT_EQ(entries(""), std::vector<std::string>{"doc.dat"});
}

TEST_F(FilesTest, WriteIntoReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(files::makeFolder(at("ro")));
    write("ro/doc.dat", "old");
    // Replacing a file needs write permission on its folder, for the temporary and the rename.
    // doc.dat itself stays writable, so a write straight into it would succeed and fail this test.
    ASSERT_EQ(chmod(at("ro").c_str(), 0555), 0);
    std::string error;
    EXPECT_FALSE(files::writeFileAtomic(at("ro/doc.dat"), bytesOf("new"), &error));
    chmod(at("ro").c_str(), 0755);
    EXPECT_EQ(read("ro/doc.dat"), "old");
    EXPECT_EQ(entries("ro"), std::vector<std::string>{"doc.dat"});
}

TEST_F(FilesTest, ReadFileFailures) {
    std::string error;
    EXPECT_FALSE(files::readFile(at("nothing.dat"), &error));
    EXPECT_NE(error.find("nothing.dat"), std::string::npos) << error;
    ASSERT_TRUE(files::makeFolder(at("folder")));
    EXPECT_FALSE(files::readFile(at("folder"), &error));
}

// Whatever sits at a document's path, reading must neither block nor end
// the program: a pipe, a device and a file larger than memory are refused.
TEST_F(FilesTest, OnlyRegularFilesWithinMemoryAreRead) {
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", at("zero").c_str()), 0);
    write("huge", "");
    // 8 << 40 is 8 TiB, made without filling the disk because the file is sparse. The off_t
    // matters: shifting a 32-bit int by 40 is undefined.
    const bool sparse = ::truncate(at("huge").c_str(), off_t{8} << 40) == 0;
    write("plain", "bytes");
    ASSERT_EQ(::symlink(at("plain").c_str(), at("link").c_str()), 0);

    const struct {
        const char* name;
        const char* why;
    } refused[] = {
        {"pipe", "not a regular file"}, {"zero", "not a regular file"}, {"huge", "File too large"}};
    for (const auto& c : refused) {
        if (std::string(c.name) == "huge" && !sparse)
            continue; // a file system without sparse files
        std::string error;
        EXPECT_FALSE(files::readFile(at(c.name), &error)) << c.name;
        EXPECT_EQ(error, "Cannot read " + at(c.name) + ": " + c.why);
    }
    EXPECT_EQ(read("link"), "bytes");
}

TEST_F(FilesTest, WritingALinkReplacesItsTarget) {
    ASSERT_TRUE(files::makeFolder(at("real")));
    write("real/doc.dat", "old");
    // A relative link, and a link to that link.
    ASSERT_EQ(::symlink("real/doc.dat", at("doc.dat").c_str()), 0);
    // The first link's target is relative to the folder that holds the link, not to the working
    // directory. Writing again.dat must therefore follow an absolute link and then a relative one
    // to reach real/doc.dat.
    ASSERT_EQ(::symlink(at("doc.dat").c_str(), at("again.dat").c_str()), 0);
    ASSERT_EQ(::chmod(at("real/doc.dat").c_str(), 0600), 0);

    write("again.dat", "new");
    struct stat st {};
    // lstat looks at the link itself. A rename onto the name as given would have put a regular
    // file in its place.
    ASSERT_EQ(::lstat(at("doc.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat(at("again.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(read("real/doc.dat"), "new");
    ASSERT_EQ(::stat(at("real/doc.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(entries("real"), std::vector<std::string>{"doc.dat"});

    // A link whose target is not there yet: the target is made.
    ASSERT_EQ(::symlink("real/later.dat", at("later.dat").c_str()), 0);
    write("later.dat", "first");
    EXPECT_EQ(read("real/later.dat"), "first");
    ASSERT_EQ(::lstat(at("later.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A save killed before its rename leaves its temporary behind; clearing the
// file's stale temporaries removes it, and folder copies never carry one.
TEST_F(FilesTest, StaleTemporariesAreRemovedAndNeverCopied) {
    ASSERT_TRUE(files::makeFolder(at("Order")));
    write("Order/BrelmOrd.dat", "orders");
    // A process that has ended.
    const pid_t gone = fork();
    // _exit ends the child at once, without running the test program's exit handlers or flushing
    // its copied output a second time.
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    // Until it is waited for, an ended child still holds its pid and would look alive.
    waitpid(gone, nullptr, 0);
    auto temp = [&](const char* file, unsigned pid, std::int64_t age) {
        char name[96];
        // The name carries the writer's pid in hexadecimal, so pid 4660 gives
        // BrelmOrd.dat.tmp1234-0-0. The cases below vary that pid and the age, which is set
        // through the last write time.
        std::snprintf(name, sizeof name, "%s.tmp%x-0-0", file, pid);
        write(std::string("Order/") + name, "half a file");
        EXPECT_TRUE(files::setLastWriteTime(at(std::string("Order/") + name), now() - age));
        return std::string(name);
    };
    const auto deadPid = static_cast<unsigned>(gone);
    const auto livePid = static_cast<unsigned>(getppid());
    temp("BrelmOrd.dat", deadPid, 3600);
    temp("BrelmOrd.dat", livePid + 0x100000, 2 * 86400); // abandoned, whoever made it
    std::vector<std::string> kept = {
        "BrelmOrd.dat", temp("BrelmOrd.dat", deadPid + 0x100000, 0), // may still be written to
        temp("BrelmOrd.dat", livePid, 3600),                         // its process is still there
        temp("Other.dat", deadPid, 3600),                            // another file's
    };
    std::sort(kept.begin(), kept.end());

    // The copies come before the clean-up, while the temporaries are still there to be left out.
    // Both the pattern and the whole-folder form must skip them, Other.dat's included.
    EXPECT_EQ(files::shellCopy(at("Order/*.*"), at("Backup")), 0u);
    EXPECT_EQ(entries("Backup"), std::vector<std::string>{"BrelmOrd.dat"});
    EXPECT_EQ(files::shellCopy(at("Order"), at("Copy")), 0u);
    EXPECT_EQ(entries("Copy"), std::vector<std::string>{"BrelmOrd.dat"});

    files::removeStaleTemporaries(at("Order/BrelmOrd.dat"));
    EXPECT_EQ(entries("Order"), kept);
}

TEST_F(FilesTest, MakeFolderIsOneLevel) {
    EXPECT_TRUE(files::makeFolder(at("Order")));
    EXPECT_TRUE(files::makeFolder(at("Order")));  // existing folder: success
    EXPECT_TRUE(files::makeFolder(at("Order/"))); // with the trailing separator the program keeps
    EXPECT_FALSE(files::makeFolder(at("a/b")));   // no intermediate folders
    EXPECT_FALSE(files::folderExists(at("a")));
    write("file", "x");
    EXPECT_FALSE(files::makeFolder(at("file")));
    EXPECT_TRUE(files::fileExists(at("file")));
    EXPECT_FALSE(files::fileExists(at("Order")));
    EXPECT_TRUE(files::folderExists(at("Order")));
}

TEST_F(FilesTest, LastWriteTime) {
    write("f", "x");
    EXPECT_NEAR(static_cast<double>(*files::lastWriteTime(at("f"))), static_cast<double>(now()), 5.0);
    ASSERT_TRUE(files::setLastWriteTime(at("f"), 1000000000));
    EXPECT_EQ(files::lastWriteTime(at("f")), 1000000000);
    EXPECT_FALSE(files::lastWriteTime(at("none")));
    EXPECT_FALSE(files::setLastWriteTime(at("none"), 0));
}

TEST_F(FilesTest, ShellCopySingleFileKeepsItsLastWriteTime) {
    ASSERT_TRUE(files::makeFolder(at("Order")));
    ASSERT_TRUE(files::makeFolder(at("Backup")));
    write("Order/BrelmOrd.dat", "orders");
    const std::int64_t nineDaysAgo = now() - 9 * 86400;
    ASSERT_TRUE(files::setLastWriteTime(at("Order/BrelmOrd.dat"), nineDaysAgo));

    const std::string backup = at("Backup/BrelmOrd-2024-03-05-070809.dat");
    // Backup holds no entry of this name, so the last part of the target becomes the new file's
    // name. When the target is an existing folder, the source's own name is used inside it.
    EXPECT_EQ(files::shellCopy(at("Order/BrelmOrd.dat"), backup), 0u);
    EXPECT_EQ(read("Backup/BrelmOrd-2024-03-05-070809.dat"), "orders");
    EXPECT_EQ(files::lastWriteTime(backup), nineDaysAgo);

    // Into an existing folder, and over an existing file without asking.
    write("Backup/BrelmOrd.dat", "stale");
    EXPECT_EQ(files::shellCopy(at("Order/BrelmOrd.dat"), at("Backup")), 0u);
    EXPECT_EQ(read("Backup/BrelmOrd.dat"), "orders");
    EXPECT_EQ(files::lastWriteTime(at("Backup/BrelmOrd.dat")), nineDaysAgo);

    // A missing target folder is created.
    EXPECT_EQ(files::shellCopy(at("Order/BrelmOrd.dat"), at("New/Deeper/copy.dat")), 0u);
    EXPECT_EQ(read("New/Deeper/copy.dat"), "orders");
}

TEST_F(FilesTest, ShellCopyPatternIntoNewFolder) {
    ASSERT_TRUE(files::makeFolder(at("Order")));
    ASSERT_TRUE(files::makeFolder(at("Order/sub")));
    write("Order/BrelmOrd.dat", "orders");
    write("Order/BMP12-1.bmp", "picture");
    write("Order/noextension", "plain");
    write("Order/sub/inner.txt", "inner");
    ASSERT_TRUE(files::setLastWriteTime(at("Order/BMP12-1.bmp"), 1700000000));

    const std::string target = at("Backup/Order-05Mar-070809");
    // "*.*" takes in names without a dot and also the folder sub, which is copied with its
    // contents. Neither Backup nor the folder under it exists yet, so both are made.
    EXPECT_EQ(files::shellCopy(at("Order/*.*"), target), 0u);
    EXPECT_EQ(entries("Backup/Order-05Mar-070809"),
              (std::vector<std::string>{"BMP12-1.bmp", "BrelmOrd.dat", "noextension"}));
    EXPECT_EQ(read("Backup/Order-05Mar-070809/BMP12-1.bmp"), "picture");
    EXPECT_EQ(read("Backup/Order-05Mar-070809/sub/inner.txt"), "inner");
    EXPECT_EQ(files::lastWriteTime(target + "/BMP12-1.bmp"), 1700000000);

    // Only what the pattern names; "?" is one character.
    EXPECT_EQ(files::shellCopy(at("Order/BMP?"
                                  "?-1.bmp"),
                               at("Pictures")),
              0u);
    EXPECT_EQ(entries("Pictures"), std::vector<std::string>{"BMP12-1.bmp"});
}

TEST_F(FilesTest, ShellCopyFailures) {
    ASSERT_TRUE(files::makeFolder(at("Order")));
    write("Order/a.dat", "a");
    const std::string longPath = at(std::string(510, 'x'));

    const struct {
        std::string source, target;
        std::uint32_t code;
    } cases[] = {
        {at("Order/BrelmOrd.dat"), at("Backup/b.dat"), 0x2}, // first start: no order file yet
        {at("Order/*.bmp"), at("Backup/pics"), 0x2},         // pattern matching nothing
        {at("Nowhere/*.*"), at("Backup/pics"), 0x2},         // pattern in a missing folder
        {longPath, at("Backup/b.dat"), 0x7C},
        {at("Order/a.dat"), longPath, 0x7C},
        {at("Order/a.dat"), at("Order/a.dat"), 0x71},      // onto itself: the file survives
        {at("Order"), at("Order/inner"), 0x76},            // a folder into itself ends
        {at("Order/a.dat"), at("Order/a.dat/x"), 0x10000}, // a file where a folder must go
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::shellCopy(c.source, c.target), c.code) << c.source << " -> " << c.target;
    // Several cases above name a target inside Backup, so its absence shows that a copy which
    // cannot use its source makes no folders first.
    EXPECT_FALSE(files::folderExists(at("Backup")));
    EXPECT_EQ(read("Order/a.dat"), "a");
    EXPECT_EQ(files::returnValueMessage(files::shellCopy(at("Order/none.dat"), at("b.dat"))),
              "Return Value : 2");
}

TEST_F(FilesTest, ShellDeletePatternDeletesOnlyMatches) {
    ASSERT_TRUE(files::makeFolder(at("Backup")));
    for (const char* name : {"BrelmOrd-1.dat", "BrelmOrd-2.dat", "brelmord-3.DAT", "BrelmOrd.dat",
                             "BrelmOrd-4.txt", "Other-5.dat"})
        write(std::string("Backup/") + name, "x");
    // The match ignores case, so brelmord-3.DAT goes too. BrelmOrd.dat stays because the pattern
    // requires the hyphen.
    EXPECT_EQ(files::shellDelete(at("Backup/BrelmOrd-*.dat")), 0u);
    EXPECT_EQ(entries("Backup"), (std::vector<std::string>{"BrelmOrd-4.txt", "BrelmOrd.dat", "Other-5.dat"}));

    // A pattern that matches nothing counts as success here, even in a missing folder, while a
    // plain name that is missing gives 2. shellCopy differs: it returns 2 for both.
    EXPECT_EQ(files::shellDelete(at("Backup/BrelmOrd-*.dat")), 0u); // nothing left to match
    EXPECT_EQ(files::shellDelete(at("Nowhere/*.dat")), 0u);
    EXPECT_EQ(files::shellDelete(at("Backup/none.dat")), 0x2u);
    EXPECT_EQ(files::shellDelete(at(std::string(510, 'x'))), 0x7Cu);
    EXPECT_EQ(files::shellDelete(at("Backup/..")), 0x7Cu);

    EXPECT_EQ(files::shellDelete(at("Backup/Other-5.dat")), 0u);
    ASSERT_TRUE(files::makeFolder(at("Backup/Order-x")));
    write("Backup/Order-x/BrelmOrd.dat", "x");
    EXPECT_EQ(files::shellDelete(at("Backup/Order-x")), 0u); // folders go with their contents
    EXPECT_EQ(entries("Backup"), (std::vector<std::string>{"BrelmOrd-4.txt", "BrelmOrd.dat"}));
}

TEST(ShellOps, ReturnValueMessage) {
    EXPECT_EQ(files::returnValueMessage(0x2), "Return Value : 2");
    EXPECT_EQ(files::returnValueMessage(0x7C), "Return Value : 7C");
    EXPECT_EQ(files::returnValueMessage(0x10000), "Return Value : 10000");
}

TEST(PathNames, Wildcards) {
    // The pattern must cover the whole name, which is why the .bak name fails. A final ".*" can
    // stand for no extension at all, so "abc.*" matches "abc", while "?" needs exactly one
    // character.
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"BrelmOrd-2024.dat", "BrelmOrd-*.dat", true},
        {"BRELMORD-1.DAT", "BrelmOrd-*.dat", true},
        {"BrelmOrd.dat", "BrelmOrd-*.dat", false},
        {"BrelmOrd-1.dat.bak", "BrelmOrd-*.dat", false},
        {"noextension", "*.*", true},
        {"a.b.c", "*.*", true},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"abc", "a*b*c*", true},
        {"axbxc", "a*c", true},
        {"abc", "abc.*", true},
        {"abd", "abc.*", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::matchesWildcard(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST_F(FilesTest, ListMatchingIsSortedAndFilesOnly) {
    for (const char* name : {"b.dat", "a.dat", "c.txt"})
        write(name, "x");
    ASSERT_TRUE(files::makeFolder(at("d.dat")));
    EXPECT_EQ(files::listMatching(at(""), "*.dat"), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_TRUE(files::listMatching(at("missing"), "*").empty());
}

TEST(PathNames, CleanFileName) {
    // The results fit these steps: control characters go; separators, colons and wildcards become
    // "_"; leading dots go; a dot followed by another dot becomes "_"; an empty result becomes
    // "_". So "../../etc/passwd" turns into ".._.._etc_passwd", then "_.._etc_passwd", then
    // "__._etc_passwd". Bytes from 0x80 up, such as E9, stay.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"../../etc/passwd", "__._etc_passwd"},
        {"a/b\\c", "a_b_c"},
        {"", "_"},
        {"C:\\x", "C__x"},
        {"...", "_"},
        {"a...b..", "a__.b_."},
        {".hidden", "hidden"},
        {"tab\there\x01\x7F", "tabhere"},
        {"pic*?", "pic__"},
        {"SysOCat12.bmp", "SysOCat12.bmp"},
        {"Caf\xE9 Door", "Caf\xE9 Door"},
        {"\x01\x02", "_"},
    };
    for (const auto& c : cases) {
        const std::string cleaned = files::cleanFileName(c.in);
        EXPECT_EQ(cleaned, c.out) << '"' << c.in << '"';
        EXPECT_EQ(cleaned.find(".."), std::string::npos);
        // Cleaning must settle in one pass, so a name that was cleaned before still leads to the
        // same file.
        EXPECT_EQ(files::cleanFileName(cleaned), cleaned) << "cleaning twice changes " << cleaned;
    }
    EXPECT_EQ(files::cleanFileName(std::string("a\0b", 3)), "ab");
}

TEST_F(FilesTest, FindFileNoCase) {
    write("Pic.bmp", "exact");
    write("PIC.BMP", "other case");
    write("Door.BMP", "door");
    EXPECT_EQ(files::findFileNoCase(at(""), "Pic.bmp"), at("Pic.bmp"));
    // The result carries the name as it is on disk, and the folder may be given with or without
    // its final separator.
    EXPECT_EQ(files::findFileNoCase(m_dir.path().toStdString() + "/", "door.bmp"), at("Door.BMP"));
    EXPECT_FALSE(files::findFileNoCase(at(""), "none.bmp"));
    EXPECT_FALSE(files::findFileNoCase(at("missing"), "Pic.bmp"));
    EXPECT_FALSE(files::findFileNoCase(at(""), ""));
}

TEST(PathNames, MapStoredPath) {
    const std::string data = "/home/u/.local/share/Brelm2024/";
    // The stored prefix is compared without regard to case or slash direction and replaced by the
    // data folder; the rest keeps its case and final separator. The prefix must end at a whole
    // folder name, so Brelm2024Old does not count, and a ".." after it is refused. An empty result
    // means no mapping, while the absolute Unix path passes unchanged.
    const struct {
        const char* stored;
        std::string mapped;
    } cases[] = {
        {"C:\\ProgramData\\Brelm2024\\Order", data + "Order"},
        {"C:\\ProgramData\\Brelm2024\\Order\\", data + "Order/"},
        {"c:/programdata/BRELM2024/Archive\\Ref1-05Mar2024-070809\\",
         data + "Archive/Ref1-05Mar2024-070809/"},
        {"C:\\ProgramData\\Brelm2024\\", data},
        {"C:\\ProgramData\\Brelm2024", "/home/u/.local/share/Brelm2024"},
        {"C:\\ProgramData\\Brelm2024Old\\Order", ""},
        {"C:\\ProgramData\\Brelm2024\\..\\..\\Windows", ""},
        {"D:\\Shared\\Order", ""},
        {"C:Order", ""},
        {"\\\\server\\share\\Order", ""},
        {"/mnt/shared/Order/", "/mnt/shared/Order/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::mapStoredPath(c.stored, data), c.mapped) << c.stored;
}

TEST(PathNames, WithTrailingSeparator) {
    EXPECT_EQ(files::withTrailingSeparator("/data/Order"), "/data/Order/");
    EXPECT_EQ(files::withTrailingSeparator("/data/Order/"), "/data/Order/");
    // Adding a separator to empty text would turn "no path" into the root folder.
    EXPECT_EQ(files::withTrailingSeparator(""), "");
}
