#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/files/PathNames.h"
#include "platform/files/ShellOps.h"

// Files and folders. Paths are handed to the file system byte for byte (no
// re-encoding); folder paths end with '/' by convention, and every function
// here takes them with or without it.
namespace platform::files {

// The whole file or nothing: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over `path`. On failure the
// temporary is removed, an existing file is left untouched, *error (when given)
// says what went wrong, and the result is false. A symbolic link at `path` is
// written through, so its target gets the new bytes.
bool writeFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr);

// The file's bytes, or nullopt with *error set (a missing file, a folder, a
// read error). Only a regular file (or a link to one) is read, never a pipe
// or a device, and not one larger than the machine's memory.
std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::string* error = nullptr);

// Removes what saves of `path` killed before they finished left behind. It
// lists the folder, so documents do it when they are opened and saved, not
// every write (a folder copy writes thousands of files).
void removeStaleTemporaries(const std::string& path);

// A regular file (a link to one counts).
bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

// Creates one folder level; the parent must exist. An existing folder is
// success, an existing file of that name is not.
bool makeFolder(const std::string& path);

// Last-write time in whole seconds since the Unix epoch; nullopt when the path
// does not exist.
std::optional<std::int64_t> lastWriteTime(const std::string& path);
bool setLastWriteTime(const std::string& path, std::int64_t secondsSinceEpoch);

} // namespace platform::files
