#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Copy and delete with the result codes of the Windows shell's file
// operations, which the program shows as "Return Value : %X".
namespace platform::files {

inline constexpr std::uint32_t kShellOk = 0;
inline constexpr std::uint32_t kShellNotFound = 0x2; // no such source, or a copy pattern matched nothing
inline constexpr std::uint32_t kShellAccessDenied = 0x5;
inline constexpr std::uint32_t kShellSameFile = 0x71;       // a file copied onto itself
inline constexpr std::uint32_t kShellDestSubtree = 0x76;    // a folder copied into itself
inline constexpr std::uint32_t kShellInvalidPath = 0x7C;    // longer than kShellMaxPath, or unusable
inline constexpr std::uint32_t kShellErrorOnDest = 0x10000; // any other failure, in practice the target side

// The shell takes each path as a list of one path ended by two NULs in a
// buffer of 512, so a longer path was never possible.
inline constexpr std::size_t kShellMaxPath = 509;

// Copies without asking. `source` is a file or folder path, or a pattern with
// '*' and '?' in its last component (see matchesWildcard). For a single
// source, `target` is the new path unless it is an existing folder, in which
// case the copy goes into it; the matches of a pattern always go into the
// folder `target`. Missing target folders are created. Existing files are
// replaced, each through a temporary file so that a failed copy leaves the old
// one whole. Every copied file keeps its last-write time; folders are copied
// with everything in them. After a failure the remaining entries are still
// copied and the first failure is returned. The temporaries of saves still
// running, or killed before they finished, are not copied.
std::uint32_t shellCopy(const std::string& source, const std::string& target);

// Deletes at once (no recycle bin) a file, a folder with everything in it, or
// every match of a pattern in the last component. A plain path that does not
// exist gives kShellNotFound; a pattern matching nothing is success.
std::uint32_t shellDelete(const std::string& pathOrPattern);

// "Return Value : %X".
std::string returnValueMessage(std::uint32_t code);

} // namespace platform::files
