#include "platform/instance/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/text/Text.h"

#ifdef _WIN32
#include <QLockFile>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace platform {

SingleInstanceGuard::SingleInstanceGuard() = default;

SingleInstanceGuard::~SingleInstanceGuard() {
    release();
}

std::string SingleInstanceGuard::defaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return toAnsi(folder + QStringLiteral("/Vastrel22.lock"));
}

#ifdef _WIN32

bool SingleInstanceGuard::tryAcquire(const std::string& lockFilePath) {
    if (isHeld() && lockFilePath == m_path)
        return true;
    release();
    m_error.clear();
    auto lock = std::make_unique<QLockFile>(fromAnsi(lockFilePath));
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            m_error =
                "Cannot open the lock file " + lockFilePath +
                (lock->error() == QLockFile::PermissionError ? ": Permission denied" : ": Unknown error");
        return false;
    }
    m_lock = std::move(lock);
    m_path = lockFilePath;
    return true;
}

void SingleInstanceGuard::release() {
    m_lock.reset();
    m_path.clear();
}

bool SingleInstanceGuard::isHeld() const {
    return m_lock != nullptr;
}

#else

bool SingleInstanceGuard::tryAcquire(const std::string& lockFilePath) {
    if (isHeld() && lockFilePath == m_path)
        return true;
    release();
    m_error.clear();
    const QByteArray native = QFile::encodeName(fromAnsi(lockFilePath));
    // Read-only is enough for flock and lets another user's file be locked
    // as well; O_NOFOLLOW keeps a planted link in a shared temporary folder
    // from pointing the create at some other file.
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = "Cannot open the lock file " + lockFilePath + ": " + std::strerror(errno);
        return false;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // EWOULDBLOCK is the one answer that means another copy holds it.
        if (errno != EWOULDBLOCK)
            m_error = "Cannot lock the lock file " + lockFilePath + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = lockFilePath;
    return true;
}

void SingleInstanceGuard::release() {
    if (m_fd >= 0) {
        // Closing the only descriptor of the open file drops the lock.
        ::close(m_fd);
        m_fd = -1;
    }
    m_path.clear();
}

bool SingleInstanceGuard::isHeld() const {
    return m_fd >= 0;
}

#endif

} // namespace platform
