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

// Returned for a path that names something other than a regular file (a
// pipe, a device, a socket): such a thing has no contents to read and may
// block or never end.
inline constexpr int kNotRegularFile = -1;

// What a code of the functions here means, for a message.
std::string errorText(int err);

// The largest file readAll takes: as much as the machine's memory, since a
// larger one could only end the program. A larger file gives EFBIG.
std::uint64_t maxReadableBytes();

// The whole file; *mtime, when given, receives its last-write time. Only a
// regular file is read (a link to one counts); opening never blocks.
int readAll(const std::string& path, std::vector<std::uint8_t>& out, std::timespec* mtime = nullptr);

// The path a chain of symbolic links at `path` ends in (the path itself when
// it is no link). A link whose target is missing resolves to that target, so
// that a write creates it where the link points.
int resolveLinks(const std::string& path, std::string& resolved);

// Whether `name` is a temporary file of writeAtomic (of any target).
bool isTemporaryName(std::string_view name);

// Removes the temporaries that writes of `path` left behind when their
// process died before the rename: those of processes no longer running here
// that have not been written to for a while, and any over a day old.
void removeStaleTemporaries(const std::string& path);

// Writes a temporary file beside `path`, flushes it to disk and renames it over
// `path`; on failure the temporary is gone and `path` is as it was. A link at
// `path` is written through: its target gets the new contents. With
// `mtime`, the new file carries that last-write time. An existing file's
// permission bits are kept.
int writeAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                const std::timespec* mtime = nullptr);

// The regular file `source` copied to `target` as writeAtomic writes, with
// the source's last-write time; the bytes go from file to file inside the
// kernel where the file systems allow it.
int copyAtomic(const std::string& source, const std::string& target);

// folder + '/' + name, without doubling a separator the folder already ends with.
std::string joinPath(std::string_view folder, std::string_view name);

// A path that the C library would silently cut short at an embedded NUL.
inline bool hasNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

} // namespace platform::files::detail
