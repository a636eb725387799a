#include "platform/files/ShellOps.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/files/PathNames.h"
#include "platform/files/RawIo.h"
#include "platform/text/Format.h"

namespace platform::files {

namespace {

namespace fs = std::filesystem;

std::uint32_t codeFor(int err, bool sourceSide) {
    switch (err) {
    case 0:
        return kShellOk;
    case EACCES:
    case EPERM:
    case EROFS:
        return kShellAccessDenied;
    case ENOENT:
    case ENOTDIR:
        return sourceSide ? kShellNotFound : kShellErrorOnDest;
    default:
        return kShellErrorOnDest;
    }
}

std::uint32_t codeFor(const std::error_code& ec, bool sourceSide) {
    return ec ? codeFor(ec.value(), sourceSide) : 0;
}

void keepFirst(std::uint32_t& result, std::uint32_t code) {
    if (result == kShellOk)
        result = code;
}

bool unusable(const std::string& path) {
    return path.empty() || path.size() > kShellMaxPath || detail::hasNul(path);
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A source split into its folder and its last component.
struct Split {
    std::string folder;
    std::string last;
    bool wildcard = false;
};

Split split(const std::string& source) {
    const std::size_t slash = source.rfind('/');
    Split s = slash == std::string::npos ? Split{std::string(1, '.'), source}
                                         : Split{slash == 0 ? std::string(1, '/') : source.substr(0, slash),
                                                 source.substr(slash + 1)};
    s.wildcard = s.last.find_first_of("*?") != std::string::npos;
    return s;
}

// Entry names of `folder` matching `pattern`; nullopt with *err when the
// folder cannot be listed.
std::optional<std::vector<std::string>> matches(const std::string& folder, const std::string& pattern,
                                                int* err) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (matchesWildcard(name, pattern))
            names.push_back(std::move(name));
    }
    if (ec) {
        *err = ec.value();
        return std::nullopt;
    }
    return names;
}

bool inside(const fs::path& candidate, const fs::path& folder) {
    std::error_code ec;
    const fs::path c = fs::weakly_canonical(candidate, ec);
    const fs::path f = fs::weakly_canonical(folder, ec);
    auto ci = c.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++ci) {
        if (fi->empty())
            continue; // the empty last element of a path ending in '/'
        if (ci == c.end() || *ci != *fi)
            return false;
    }
    return true;
}

std::uint32_t copyFile(const fs::path& src, const fs::path& dst) {
    std::error_code ec;
    if (fs::equivalent(src, dst, ec))
        return kShellSameFile;
    // Only a source that cannot be opened is the source's fault.
    const int err = detail::copyAtomic(src.string(), dst.string());
    std::error_code readable;
    const bool sourceSide = err && !fs::is_regular_file(src, readable);
    return codeFor(err, sourceSide);
}

std::uint32_t copyEntry(const fs::path& src, const fs::path& dst) {
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(src, ec);
    if (ec)
        return codeFor(ec, true);
    const fs::file_status followed = fs::status(src, ec);

    if (fs::is_symlink(own) && fs::is_directory(followed)) {
        // Followed, a link to a folder could lead back into the tree being
        // copied; the copy gets the link itself.
        fs::remove(dst, ec);
        fs::copy_symlink(src, dst, ec);
        return codeFor(ec, false);
    }
    if (fs::is_directory(own)) {
        if (inside(dst, src))
            return kShellDestSubtree;
        fs::create_directories(dst, ec);
        if (ec || !fs::is_directory(dst, ec))
            return ec ? codeFor(ec, false) : kShellErrorOnDest;
        std::uint32_t result = kShellOk;
        fs::directory_iterator it(src, ec);
        for (fs::directory_iterator end; !ec && it != end; it.increment(ec))
            if (!detail::isTemporaryName(it->path().filename().string()))
                keepFirst(result, copyEntry(it->path(), dst / it->path().filename()));
        if (ec)
            keepFirst(result, codeFor(ec, true));
        return result;
    }
    if (fs::is_regular_file(followed))
        return copyFile(src, dst);
    // Pipes, sockets, devices and dangling links have no contents to copy;
    // reading a pipe would block for ever.
    return fs::is_symlink(own) ? kShellNotFound : kShellOk;
}

bool hasNoTarget(const std::string& path) {
    std::error_code ec;
    return !fs::exists(fs::symlink_status(path, ec));
}

} // namespace

std::uint32_t shellCopy(const std::string& source, const std::string& target) {
    if (unusable(source) || unusable(target))
        return kShellInvalidPath;
    const Split s = split(source);
    std::error_code ec;

    if (!s.wildcard) {
        const fs::path src = withoutTrailingSlashes(source);
        if (!fs::exists(fs::symlink_status(src, ec)))
            return ec && ec != std::errc::no_such_file_or_directory ? codeFor(ec, true) : kShellNotFound;
        fs::path dst = withoutTrailingSlashes(target);
        if (fs::is_directory(dst, ec) || target.back() == '/')
            dst /= src.filename();
        if (dst.has_parent_path()) {
            fs::create_directories(dst.parent_path(), ec);
            if (ec)
                return codeFor(ec, false);
        }
        return copyEntry(src, dst);
    }

    int err = 0;
    const auto names = matches(s.folder, s.last, &err);
    if (!names)
        return codeFor(err, true);
    if (names->empty())
        return kShellNotFound;
    const fs::path dst = withoutTrailingSlashes(target);
    fs::create_directories(dst, ec);
    if (ec)
        return codeFor(ec, false);
    if (!fs::is_directory(dst, ec))
        return kShellErrorOnDest;
    std::uint32_t result = kShellOk;
    for (const std::string& name : *names)
        if (!detail::isTemporaryName(name))
            keepFirst(result, copyEntry(fs::path(s.folder) / name, dst / name));
    return result;
}

std::uint32_t shellDelete(const std::string& pathOrPattern) {
    if (unusable(pathOrPattern))
        return kShellInvalidPath;
    const Split s = split(withoutTrailingSlashes(pathOrPattern));
    std::error_code ec;

    if (!s.wildcard) {
        // The root, "." and ".." name folders that hold the caller's own
        // data; a path built from an empty name must not wipe them.
        if (s.last.empty() || s.last == "." || s.last == "..")
            return kShellInvalidPath;
        const std::string path = withoutTrailingSlashes(pathOrPattern);
        if (hasNoTarget(path))
            return kShellNotFound;
        fs::remove_all(path, ec);
        return codeFor(ec, true);
    }

    int err = 0;
    const auto names = matches(s.folder, s.last, &err);
    if (!names)
        return err == ENOENT || err == ENOTDIR ? kShellOk : codeFor(err, true);
    std::uint32_t result = kShellOk;
    for (const std::string& name : *names) {
        fs::remove_all(fs::path(s.folder) / name, ec);
        keepFirst(result, codeFor(ec, true));
    }
    return result;
}

std::string returnValueMessage(std::uint32_t code) {
    return Format("Return Value : %X", static_cast<unsigned>(code));
}

} // namespace platform::files
