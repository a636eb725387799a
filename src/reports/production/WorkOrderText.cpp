/*
 * Lays out the text of the work order's summary rows: JoinEntries builds one string with line
 * breaks and the indent it is given, and RowLines takes a text with line breaks apart into single
 * rows, dropping such indents again.
 */
#include "reports/production/WorkOrderText.h"

namespace reports {

std::string JoinEntries(const std::vector<std::string>& entries, const std::string& indent) {
    std::string out;
    std::size_t count = 0;
    bool breakNext = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            const std::string separator = breakNext ? ",\n" + indent : ", ";
            out += separator;
            // Counts the current line only, a tab in the indent being one character. Entries of 20
            // characters bring it to 20, 42 and 64, so the break falls before the fourth.
            count = breakNext ? indent.size() : count + separator.size();
            breakNext = false;
        }
        out += entries[i];
        count += entries[i].size();
        if (count >= 60)
            breakNext = true;
    }
    return out;
}

// Labels are matched exactly; one not named here gets a single tab.
std::string EntryIndent(const std::string& row) {
    if (row == "Outer" || row == "Mullion" || row == "Transome" || row == "Vent" || row == "Slider (Top)")
        return std::string(8, ' ');
    if (row == "Rebate Changer" || row == "Slider (Lower)" || row == "Dummy Vent" || row == "Dummy Mullion" ||
        row == "Dummy Transome" || row == "DT Drop from Frame")
        return "\t\t";
    return "\t";
}

std::vector<std::string> RowLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    bool first = true;
    // Empty text still passes once, so the result has at least one row.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The first line is kept even when blank and keeps its spaces; only a closing carriage
        // return goes.
        if (first) {
            lines.push_back(line);
            first = false;
        } else {
            const std::size_t b = line.find_first_not_of(" \t");
            if (b != std::string::npos) {
                const std::size_t e = line.find_last_not_of(" \t");
                lines.push_back(line.substr(b, e - b + 1));
            }
        }
        start = end + 1;
    }
    return lines;
}

} // namespace reports
