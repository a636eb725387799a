#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/instance/SingleInstanceGuard.h"
#include "platform/text/Text.h"

namespace {

class SingleInstanceGuardTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    std::string lockPath() const { return platform::toAnsi(m_dir.filePath("Vastrel22.lock")); }
    QByteArray nativeLockPath() const { return QFile::encodeName(m_dir.filePath("Vastrel22.lock")); }

    // What another copy of the program sees: true when it could take the
    // lock. Runs in a child that uses nothing but system calls after fork.
    bool otherProcessCanLock() const {
        const QByteArray path = nativeLockPath();
        const pid_t pid = fork();
        if (pid == 0) {
            const int fd = ::open(path.constData(), O_RDONLY | O_CREAT, 0644);
            _exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    QTemporaryDir m_dir;
};

TEST_F(SingleInstanceGuardTest, OnlyOneGuardHoldsTheLockUntilReleased) {
    platform::SingleInstanceGuard first;
    platform::SingleInstanceGuard second;
    ASSERT_TRUE(first.tryAcquire(lockPath()));
    EXPECT_TRUE(first.tryAcquire(lockPath())); // held already
    EXPECT_FALSE(second.tryAcquire(lockPath()));
    EXPECT_FALSE(second.isHeld());
    EXPECT_EQ(second.lastError(), ""); // held by another: nothing failed
    EXPECT_FALSE(otherProcessCanLock());

    first.release();
    EXPECT_FALSE(first.isHeld());
    ASSERT_TRUE(second.tryAcquire(lockPath()));
    EXPECT_FALSE(first.tryAcquire(lockPath()));

    {
        platform::SingleInstanceGuard scoped;
        second.release();
        ASSERT_TRUE(scoped.tryAcquire(lockPath()));
    }
    EXPECT_TRUE(otherProcessCanLock());
}

TEST_F(SingleInstanceGuardTest, AKilledHolderLeavesNoStaleLock) {
    const QByteArray path = nativeLockPath();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CREAT, 0644);
        const char held = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    ASSERT_EQ(held, 'y');

    platform::SingleInstanceGuard guard;
    EXPECT_FALSE(guard.tryAcquire(lockPath()));

    // A crash: the holder never unlocks.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(guard.tryAcquire(lockPath()));
}

TEST_F(SingleInstanceGuardTest, ProgramsWeStartDoNotInheritTheLock) {
    // A calculator or installer started from the program may outlive it; the
    // next start must not find the lock held by that child.
    platform::SingleInstanceGuard guard;
    ASSERT_TRUE(guard.tryAcquire(lockPath()));
    QProcess child;
    child.start("/bin/sleep", {"30"});
    ASSERT_TRUE(child.waitForStarted());
    guard.release();

    platform::SingleInstanceGuard next;
    EXPECT_TRUE(next.tryAcquire(lockPath()));
    child.kill();
    child.waitForFinished();
}

TEST_F(SingleInstanceGuardTest, AnUnusableLockFileIsRefused) {
    platform::SingleInstanceGuard guard;
    const std::string missing = platform::toAnsi(m_dir.filePath("missing/Vastrel22.lock"));
    EXPECT_FALSE(guard.tryAcquire(missing));
    EXPECT_FALSE(guard.isHeld());
    EXPECT_EQ(guard.lastError(), "Cannot open the lock file " + missing + ": No such file or directory");

    // A link planted in place of the lock file is not followed.
    const QString target = m_dir.filePath("elsewhere");
    ASSERT_TRUE(QFile::link(target, m_dir.filePath("Vastrel22.lock")));
    EXPECT_FALSE(guard.tryAcquire(lockPath()));
    EXPECT_NE(guard.lastError(), "");
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
