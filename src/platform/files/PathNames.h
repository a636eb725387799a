#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

// The path with the platform's separator at its end; an empty path stays empty
// (it must not turn into the root folder).
std::string withTrailingSeparator(std::string path);

// A file name built from user text (references, codes, picture names) made
// safe to put into a path: '/', '\\' and ':' become '_', and so do '*' and '?'
// (they would act as wildcards in shellCopy and shellDelete); control
// characters are dropped; leading dots are removed; in a run of dots every dot
// but the last becomes '_', so no ".." remains. Bytes from 0x80 up are kept.
// The result is never empty ("_" stands in) and cleaning it again changes
// nothing.
std::string cleanFileName(std::string_view name);

// Windows wildcard matching as the shell does it: '*' any run, '?' one
// character, letters compared without regard to case, and a trailing ".*" also
// matching a name without an extension ("*.*" matches every name).
bool matchesWildcard(std::string_view name, std::string_view pattern);

// Names of the regular files in `folder` matching `pattern`, in byte order.
// A missing folder gives an empty list.
std::vector<std::string> listMatching(const std::string& folder, std::string_view pattern);

// The full path of `name` in `folder`: the exact name when that file exists,
// else a file whose name differs only in letter case (data copied from
// Windows); of several such, the first in byte order.
std::optional<std::string> findFileNoCase(const std::string& folder, const std::string& name);

// A folder path read from a file written on Windows. A path under the default
// Windows data folder C:\ProgramData\Brelm2024 (any letter case, either
// separator) becomes the same relative path under `dataFolder`, with '/'
// separators and the stored trailing separator kept or left off as stored.
// Any other drive-letter or UNC path, and one climbing out with "..", gives ""
// (no such folder). Any other path is returned unchanged.
std::string mapStoredPath(std::string_view stored, const std::string& dataFolder);

} // namespace platform::files
