/*
 * Turns the errno-style results of the `detail` helpers and a few direct POSIX calls into values
 * callers test as bool or optional. Reading and writing hand the whole job over and translate a
 * nonzero code into message text. The existence and time queries share one guarded stat, and
 * nothing is remembered between calls.
 */
#include "platform/files/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/RawIo.h"

namespace platform::files {

namespace {

void setError(std::string* error, const char* what, const std::string& path, int err) {
    if (error)
        *error = std::string(what) + " " + path + ": " + detail::errorText(err);
}

bool statPath(const std::string& path, struct stat& st) {
    // An embedded NUL would end the C string early and make stat look at a shorter, different
    // path. stat follows links, so callers judge the link's target.
    return !path.empty() && !detail::hasNul(path) && ::stat(path.c_str(), &st) == 0;
}

} // namespace

bool writeFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    const int err = detail::writeAtomic(path, bytes);
    if (err)
        setError(error, "Cannot write", path, err);
    return err == 0;
}

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (const int err = detail::readAll(path, bytes)) {
        setError(error, "Cannot read", path, err);
        return std::nullopt;
    }
    return bytes;
}

void removeStaleTemporaries(const std::string& path) {
    detail::removeStaleTemporaries(path);
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return statPath(path, st) && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) {
    struct stat st {};
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

bool makeFolder(const std::string& path) {
    if (path.empty() || detail::hasNul(path))
        return false;
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    // A plain file of that name also gives EEXIST, so the folder check decides. errno is tested
    // first because that check may overwrite it.
    return errno == EEXIST && folderExists(path);
}

std::optional<std::int64_t> lastWriteTime(const std::string& path) {
    struct stat st {};
    if (!statPath(path, st))
        return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

bool setLastWriteTime(const std::string& path, std::int64_t secondsSinceEpoch) {
    if (path.empty() || detail::hasNul(path))
        return false;
    // The first entry is the access time, which stays as it is.
    const std::timespec times[2] = {{0, UTIME_OMIT}, {static_cast<std::time_t>(secondsSinceEpoch), 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

} // namespace platform::files
