/*
 * Cleans, matches and finds file names, and maps stored Windows paths to local ones. Matching
 * folds name and pattern to upper case once and then runs a plain matcher, which the folder
 * listing applies to its regular files. The case-blind lookup scans the folder only after the
 * exact name has failed. Folder errors end a scan through an error code, and no state is kept
 * between calls.
 */
#include "platform/files/PathNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QDir>

#include "platform/files/RawIo.h"
#include "platform/text/Ansi.h"

namespace platform::files {

namespace {

namespace fs = std::filesystem;

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}
bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Expects both sides already folded to one letter case.
bool matchFolded(std::string_view name, std::string_view pattern) {
    // Greedy match with one back-tracking point: the last '*' seen.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last '*' swallows one more character and matching resumes behind
            // it. "AXBC" against "*BC" lets the star grow over A, then X, before B and C match.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> splitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        // The end of the path counts as a separator, so the last part is stored too; runs of
        // separators yield no empty parts.
        if (i == path.size() || isSeparator(path[i])) {
            if (i > start)
                parts.emplace_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

std::string withTrailingSeparator(std::string path) {
    if (path.empty())
        return path;
    const char separator = QDir::separator().toLatin1();
    if (path.back() != separator && path.back() != '/')
        path += separator;
    return path;
}

std::string cleanFileName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            continue;
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?')
            c = '_';
        // Testing the output rather than the position also drops dots that follow removed control
        // characters.
        if (c == '.' && out.empty())
            continue;
        out += c;
    }
    // Looking one character ahead spares the last dot of a run: "a...b" becomes "a__.b".
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '.' && out[i + 1] == '.')
            out[i] = '_';
    return out.empty() ? std::string("_") : out;
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    const std::string n = toUpper(name);
    const std::string p = toUpper(pattern);
    if (matchFolded(n, p))
        return true;
    // "*.*" fails on "README" for want of a dot, so the pattern is tried again as "*". Names that
    // contain a dot never get this second try.
    return p.size() >= 2 && p.ends_with(".*") && n.find('.') == std::string::npos &&
           matchFolded(n, std::string_view(p).substr(0, p.size() - 2));
}

std::vector<std::string> listMatching(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error while stepping ends the loop, and the names gathered so far are still returned.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && matchesWildcard(name, pattern))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> findFileNoCase(const std::string& folder, const std::string& name) {
    if (name.empty() || detail::hasNul(name))
        return std::nullopt;
    std::string exact = detail::joinPath(folder, name);
    std::error_code ec;
    if (fs::is_regular_file(exact, ec))
        return exact;
    // A folder entry is a single component, so a name with a slash could never equal one.
    if (name.find('/') != std::string::npos)
        return std::nullopt;
    std::optional<std::string> best;
    // Constructing the iterator resets `ec`, so a failed exact lookup does not stop the scan.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        std::error_code typeEc;
        // Entries come in no fixed order; keeping the smallest makes the choice repeatable.
        if (compareNoCase(entry, name) == 0 && it->is_regular_file(typeEc) && (!best || entry < *best))
            best = std::move(entry);
    }
    if (!best)
        return std::nullopt;
    return detail::joinPath(folder, *best);
}

std::string mapStoredPath(std::string_view stored, const std::string& dataFolder) {
    const bool unc = stored.size() >= 2 && isSeparator(stored[0]) && isSeparator(stored[1]);
    const bool drive = stored.size() >= 2 && isAsciiLetter(stored[0]) && stored[1] == ':';
    if (!unc && !drive)
        return std::string(stored);
    // "C:x" without a separator is relative to the drive's current folder, so it is refused as
    // well.
    if (unc || stored.size() < 3 || !isSeparator(stored[2]) || (stored[0] != 'C' && stored[0] != 'c'))
        return {};
    const std::vector<std::string> parts = splitComponents(stored.substr(3));
    if (parts.size() < 2 || compareNoCase(parts[0], "ProgramData") != 0 ||
        compareNoCase(parts[1], "Brelm2024") != 0)
        return {};

    std::string out = withTrailingSeparator(dataFolder);
    bool any = false;
    // With "/d" as data folder, a remaining `x\.\y\` gives "/d/x/y/": the dot part is skipped and
    // the stored trailing separator is put back below.
    for (std::size_t i = 2; i < parts.size(); ++i) {
        if (parts[i] == "..")
            return {};
        if (parts[i] == ".")
            continue;
        if (any)
            out += '/';
        out += parts[i];
        any = true;
    }
    const bool trailing = isSeparator(stored.back());
    if (any && trailing)
        out += '/';
    // The data folder itself was stored without a trailing separator, so the one added above goes
    // again, except where it is the whole path "/".
    if (!any && !trailing && out.size() > 1)
        out.pop_back();
    return out;
}

} // namespace platform::files
