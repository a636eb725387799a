#pragma once

#include <memory>
#include <string>

#ifdef _WIN32
class QLockFile;
#endif

namespace platform {

// Only one running copy of the program may hold the guard. The lock is an
// exclusive flock on a file kept open for the guard's life: the kernel drops
// it when the holder ends, however it ends, so no stale lock is left behind.
// flock belongs to the open file, so a second guard in the same process is
// refused too.
class SingleInstanceGuard {
public:
    SingleInstanceGuard();
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when this guard now holds the lock (also when it already held it on
    // this path); false when another holder has it or the file cannot be
    // opened. The path is Windows-1252 like every other path of the program.
    bool tryAcquire(const std::string& lockFilePath);
    void release();
    bool isHeld() const;
    // After a refused tryAcquire: empty when another holder has the lock,
    // else what failed ("Cannot open the lock file <path>: <reason>").
    const std::string& lastError() const { return m_error; }

    // Vastrel22.lock in the user's runtime folder, or in the temporary folder
    // when there is none.
    static std::string defaultLockPath();

private:
    std::string m_path;
    std::string m_error;
#ifdef _WIN32
    std::unique_ptr<QLockFile> m_lock;
#else
    int m_fd = -1;
#endif
};

} // namespace platform
