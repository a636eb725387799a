#include "platform/files/RawIo.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files::detail {

namespace {

// Retries calls that a signal interrupted.
template <typename F> auto retry(F f) {
    decltype(f()) r;
    do
        r = f();
    while (r < 0 && errno == EINTR);
    return r;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary's name: the target's name (shortened so that the whole stays
// within NAME_MAX) and a suffix unique to this process and call.
std::string temporaryName(const std::string& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".tmp%x-%x-%x", static_cast<unsigned>(getpid()), counter++, attempt);
    return folder + name.substr(0, 200) + suffix;
}

void syncFolder(const std::string& folder) {
    const int fd = retry([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return;
    // The file itself is on disk already; a folder that cannot be synced
    // (some network file systems) does not make the write a failure.
    ::fsync(fd);
    ::close(fd);
}

} // namespace

int readAll(const std::string& path, std::vector<std::uint8_t>& out, std::timespec* mtime) {
    out.clear();
    if (path.empty() || hasNul(path))
        return ENOENT;
    const int fd = retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
    if (fd < 0)
        return errno;
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (S_ISDIR(st.st_mode)) {
        err = EISDIR;
    } else {
        if (S_ISREG(st.st_mode))
            out.reserve(static_cast<std::size_t>(st.st_size));
        std::uint8_t buf[65536];
        for (;;) {
            const ssize_t n = retry([&] { return ::read(fd, buf, sizeof buf); });
            if (n < 0) {
                err = errno;
                break;
            }
            if (n == 0)
                break;
            out.insert(out.end(), buf, buf + n);
        }
        if (mtime)
            *mtime = st.st_mtim;
    }
    ::close(fd);
    if (err)
        out.clear();
    return err;
}

int writeAtomic(const std::string& path, std::span<const std::uint8_t> bytes, const std::timespec* mtime) {
    if (path.empty() || hasNul(path))
        return ENOENT;
    if (path.back() == '/')
        return EISDIR;
    struct stat old {};
    const bool hadFile = ::stat(path.c_str(), &old) == 0;
    if (hadFile && S_ISDIR(old.st_mode))
        return EISDIR;

    std::string temp;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = temporaryName(path, attempt);
        fd = retry([&] { return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;

    int err = 0;
    if (hadFile)
        ::fchmod(fd, old.st_mode & 07777);
    std::size_t done = 0;
    while (!err && done < bytes.size()) {
        const ssize_t n = retry([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
        if (n < 0)
            err = errno;
        else
            done += static_cast<std::size_t>(n);
    }
    if (!err && mtime) {
        const std::timespec times[2] = {{0, UTIME_OMIT}, *mtime};
        if (::futimens(fd, times) != 0)
            err = errno;
    }
    if (!err && ::fsync(fd) != 0)
        err = errno;
    // close() is where some file systems report a failed write (NFS, quota).
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(temp.c_str(), path.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(temp.c_str());
        return err;
    }
    syncFolder(folderOf(path));
    return 0;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/')
        out += '/';
    out += name;
    return out;
}

} // namespace platform::files::detail
