/*
 * Works out where the work order's pages end, as ascending text positions behind a leading 0. Text
 * lines are reduced to one per table row, PagesByLineCounts sets the ends from the items' line
 * counts, and SplitTallPages breaks pages whose measured height is too great. Both need the lines
 * in document order.
 */
#include "reports/production/WorkOrderPages.h"

#include <algorithm>

namespace reports {

std::vector<TextLine> RowLines(const QTextDocument& document) {
    return RowLines(textLines(document));
}

std::vector<TextLine> RowLines(const std::vector<TextLine>& textLines) {
    std::vector<TextLine> lines;
    // Only the last kept line is compared, so the cells of a row must follow one another with
    // exactly equal tops.
    for (const TextLine& line : textLines)
        if (lines.empty() || line.y != lines.back().y)
            lines.push_back(line);
    return lines;
}

std::vector<int> LineStarts(const std::vector<TextLine>& lines) {
    std::vector<int> starts;
    for (const TextLine& line : lines)
        starts.push_back(line.position);
    return starts;
}

PageTable PagesByLineCounts(const std::vector<int>& linePositions, int textLength,
                            const std::vector<WorkOrderItemLines>& items) {
    const int lines = static_cast<int>(linePositions.size());
    const auto at = [&](int line) { return line >= lines ? textLength : linePositions[std::size_t(line)]; };
    std::vector<int> ends{0};
    // Keeps the ends strictly ascending: an item without lines adds no page.
    const auto end = [&](int line) {
        const int p = at(line);
        if (p > ends.back())
            ends.push_back(p);
    };
    int s = 0;
    for (const WorkOrderItemLines& item : items) {
        // An end line before the start or past the text is pulled into range. The minimums of 2
        // and 1 make every step below advance by at least one line, without which the loop could
        // run forever.
        const int e = std::min(std::max(item.endLine, s), lines);
        const int c = std::max(item.firstPageLines, 2);
        const int C = std::max(item.furtherPageLines, 1);
        if (e - s <= c) {
            end(e);
        } else {
            // An item of 100 lines with capacities 32 and 65 gets pages of 31, 65 and 4 lines.
            s += c - 1;
            end(s);
            while (e - s > C) {
                s += C;
                end(s);
            }
            end(e);
        }
        s = e;
    }
    // What follows the last item (the report's note) ends its page.
    if (items.empty() && textLength > 0)
        ends.push_back(textLength);
    else if (ends.back() < textLength)
        ends.back() = textLength;
    return PageTable(std::move(ends));
}

PageTable SplitTallPages(const PageTable& pages, const std::vector<TextLine>& lines, double bottom,
                         double height) {
    if (pages.empty())
        return pages;
    std::vector<int> ends{0};
    std::size_t line = 0;
    for (int page = 1; page <= pages.pageCount(); ++page) {
        const int start = pages.pageStart(page);
        const int end = pages.pageEnd(page);
        while (line < lines.size() && lines[line].position < start)
            ++line;
        bool first = true;
        double top = 0;
        for (; line < lines.size() && lines[line].position < end; ++line) {
            // A line reaches down to the top of the next one, even if that one starts the next
            // page.
            const double lineBottom = line + 1 < lines.size() ? lines[line + 1].y : bottom;
            if (first) {
                top = lines[line].y;
                // No break is made before a page's first line, so a line taller than `height` gets
                // a page of its own.
                first = false;
            } else if (lineBottom - top > height && lines[line].position > ends.back()) {
                ends.push_back(lines[line].position);
                top = lines[line].y;
            }
        }
        if (end > ends.back())
            ends.push_back(end);
    }
    return PageTable(std::move(ends));
}

} // namespace reports
