#include "platform/files/RawIo.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <string_view>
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

constexpr std::size_t kTempNameKeep = 200;
constexpr std::string_view kTempMark = ".tmp";
// A temporary this old belongs to no save still running, whoever made it.
constexpr std::time_t kTempAbandoned = 24 * 60 * 60;
// A save writes its temporary without pause; one untouched this long whose
// process is gone is left over.
constexpr std::time_t kTempIdle = 30;

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary's name: the target's name (shortened so that the whole stays
// within NAME_MAX) and a suffix unique to this process and call.
std::string temporaryName(const std::string& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".tmp%x-%x-%x", static_cast<unsigned>(getpid()), counter++, attempt);
    return folder + nameOf(path).substr(0, kTempNameKeep) + suffix;
}

// Reads one run of lower-case hex digits from the front of `text`.
bool takeHex(std::string_view& text, unsigned long& value) {
    std::size_t n = 0;
    value = 0;
    while (n < text.size() && n < 8 &&
           ((text[n] >= '0' && text[n] <= '9') || (text[n] >= 'a' && text[n] <= 'f'))) {
        value = value * 16 + static_cast<unsigned long>(text[n] <= '9' ? text[n] - '0' : text[n] - 'a' + 10);
        ++n;
    }
    text.remove_prefix(n);
    return n > 0;
}

// The process id in a temporary's suffix ("tmp" already taken off):
// "<pid>-<counter>-<attempt>" in hex, nothing after.
bool parseSuffix(std::string_view suffix, unsigned long& pid) {
    unsigned long ignored = 0;
    if (!takeHex(suffix, pid) || suffix.empty() || suffix.front() != '-')
        return false;
    suffix.remove_prefix(1);
    if (!takeHex(suffix, ignored) || suffix.empty() || suffix.front() != '-')
        return false;
    suffix.remove_prefix(1);
    return takeHex(suffix, ignored) && suffix.empty();
}

bool processRunning(unsigned long pid) {
    if (pid == 0 || pid > static_cast<unsigned long>(INT_MAX))
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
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

std::string errorText(int err) {
    if (err == kNotRegularFile)
        return "not a regular file";
    return std::strerror(err);
}

std::uint64_t maxReadableBytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const std::uint64_t limit = PTRDIFF_MAX;
    if (pages <= 0 || pageSize <= 0)
        return limit;
    const std::uint64_t memory = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    return memory < limit ? memory : limit;
}

namespace {

// Opens a regular file for reading; on failure no descriptor is left open.
int openRegular(const std::string& path, int& fd, struct stat& st) {
    fd = -1;
    if (path.empty() || hasNul(path))
        return ENOENT;
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
    fd = retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0)
        return errno;
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (S_ISDIR(st.st_mode))
        err = EISDIR;
    else if (!S_ISREG(st.st_mode))
        err = kNotRegularFile;
    if (err) {
        ::close(fd);
        fd = -1;
    }
    return err;
}

} // namespace

int readAll(const std::string& path, std::vector<std::uint8_t>& out, std::timespec* mtime) {
    out.clear();
    int fd = -1;
    struct stat st {};
    if (const int err = openRegular(path, fd, st))
        return err;
    int err = 0;
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > maxReadableBytes())
        err = EFBIG;
    if (!err) {
        try {
            // Read straight into place; a file that grows while it is read
            // is read to its end, up to the limit.
            std::size_t done = 0;
            out.resize(static_cast<std::size_t>(st.st_size));
            for (;;) {
                if (done == out.size()) {
                    if (out.size() >= maxReadableBytes()) {
                        std::uint8_t probe = 0;
                        const ssize_t more = retry([&] { return ::read(fd, &probe, 1); });
                        if (more != 0) {
                            err = more < 0 ? errno : EFBIG;
                        }
                        break;
                    }
                    out.resize(out.size() + 65536);
                }
                const ssize_t n = retry([&] { return ::read(fd, out.data() + done, out.size() - done); });
                if (n < 0) {
                    err = errno;
                    break;
                }
                if (n == 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            out.resize(done);
        } catch (const std::bad_alloc&) {
            err = ENOMEM;
        } catch (const std::length_error&) {
            err = ENOMEM;
        }
        if (mtime)
            *mtime = st.st_mtim;
    }
    ::close(fd);
    if (err) {
        out.clear();
        out.shrink_to_fit();
    }
    return err;
}

int resolveLinks(const std::string& path, std::string& resolved) {
    resolved = path;
    // As many links as the system itself follows before it gives up.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(resolved.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(resolved.c_str(), target.data(), target.size());
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) >= target.size())
            return ENAMETOOLONG; // the link changed while it was read
        const std::string to(target.data(), static_cast<std::size_t>(n));
        if (to.empty())
            return ENOENT;
        resolved = to.front() == '/' ? to : joinPath(folderOf(resolved), to);
    }
    return ELOOP;
}

bool isTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0)
        return false;
    unsigned long pid = 0;
    return parseSuffix(name.substr(mark + kTempMark.size()), pid);
}

void removeStaleTemporaries(const std::string& path) {
    if (path.empty() || hasNul(path) || path.back() == '/')
        return;
    std::string target;
    if (resolveLinks(path, target) != 0)
        return;
    const std::string folder = folderOf(target);
    const std::string prefix = nameOf(target).substr(0, kTempNameKeep) + std::string(kTempMark);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        unsigned long pid = 0;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix ||
            !parseSuffix(name.substr(prefix.size()), pid))
            continue;
        const std::string full = joinPath(folder, name);
        struct stat st {};
        // Only plain files: a link or folder of that name is not ours.
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const std::time_t idle = now - st.st_mtim.tv_sec;
        const bool ownOrDead = pid == static_cast<unsigned long>(getpid()) || !processRunning(pid);
        if (idle > kTempAbandoned || (idle > kTempIdle && ownOrDead))
            stale.push_back(full);
    }
    ::closedir(dir);
    for (const std::string& f : stale)
        ::unlink(f.c_str());
}

namespace {

int writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = retry([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
        if (n < 0)
            return errno;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The temporary, rename and flush around `body`, which fills the open
// temporary and returns 0 or an errno.
template <class Body>
int replaceAtomically(const std::string& target, const std::timespec* mtime, Body&& body) {
    if (target.empty() || hasNul(target))
        return ENOENT;
    if (target.back() == '/')
        return EISDIR;
    // Renaming over a link would replace the link and leave its target stale.
    std::string path;
    if (const int err = resolveLinks(target, path))
        return err;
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

    if (hadFile)
        ::fchmod(fd, old.st_mode & 07777);
    int err = body(fd);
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

// Copies `size` bytes from `in` to `out` inside the kernel where the file
// systems allow it, else through a buffer.
int copyContents(int in, int out, std::uint64_t size) {
    std::uint64_t done = 0;
    while (done < size) {
        const ssize_t n = retry([&] {
            return ::copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(size - done), 0);
        });
        if (n < 0) {
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
                return errno;
            break; // not between these file systems: the plain way below
        }
        if (n == 0)
            return 0; // the source was cut short while it was copied
        done += static_cast<std::uint64_t>(n);
    }
    if (done == size)
        return 0;
    std::vector<std::uint8_t> buf(65536);
    for (;;) {
        const ssize_t n = retry([&] { return ::read(in, buf.data(), buf.size()); });
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        if (const int err = writeAll(out, std::span(buf.data(), static_cast<std::size_t>(n))))
            return err;
    }
}

} // namespace

int writeAtomic(const std::string& target, std::span<const std::uint8_t> bytes, const std::timespec* mtime) {
    return replaceAtomically(target, mtime, [&](int fd) { return writeAll(fd, bytes); });
}

int copyAtomic(const std::string& source, const std::string& target) {
    int in = -1;
    struct stat st {};
    if (const int err = openRegular(source, in, st))
        return err;
    const int err = replaceAtomically(target, &st.st_mtim, [&](int out) {
        return copyContents(in, out, static_cast<std::uint64_t>(st.st_size));
    });
    ::close(in);
    return err;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/')
        out += '/';
    out += name;
    return out;
}

} // namespace platform::files::detail
