#pragma once

#include <string>
#include <vector>

namespace reports {

// The entries of one summary row joined by ", ": once 60 characters stand on
// the line after an entry, the next separator breaks the line and indents
// the continuation.
std::string JoinEntries(const std::vector<std::string>& entries, const std::string& indent);

// The indent of a component's continuation lines.
std::string EntryIndent(const std::string& row);

// A row's text as rows: its first line, then each further non-blank line
// trimmed.
std::vector<std::string> RowLines(const std::string& text);

} // namespace reports
