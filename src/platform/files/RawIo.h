#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The byte-level work behind Files.h and ShellOps.h. Each function returns 0 or
// the errno of the step that failed, so that a caller can tell a missing source
// from a refused target.
namespace platform::files::detail {

// The whole file; *mtime, when given, receives its last-write time.
int readAll(const std::string& path, std::vector<std::uint8_t>& out, std::timespec* mtime = nullptr);

// Writes a temporary file beside `path`, flushes it to disk and renames it over
// `path`; on failure the temporary is gone and `path` is as it was. With
// `mtime`, the new file carries that last-write time. An existing file's
// permission bits are kept.
int writeAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                const std::timespec* mtime = nullptr);

// folder + '/' + name, without doubling a separator the folder already ends with.
std::string joinPath(std::string_view folder, std::string_view name);

// A path that the C library would silently cut short at an embedded NUL.
inline bool hasNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

} // namespace platform::files::detail
