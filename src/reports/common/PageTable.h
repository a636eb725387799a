#pragma once

#include <vector>

class QTextDocument;

namespace reports {

// Where each page of a report begins, as character positions: entry 0 is 0,
// entry n the end of page n, the last entry the text's length. It grows as
// far as the text needs; printing stops at kMaxPrintedPages.
class PageTable {
public:
    static constexpr int kMaxPrintedPages = 254;

    PageTable() = default;
    explicit PageTable(std::vector<int> entries) : m_entries(std::move(entries)) {}

    const std::vector<int>& entries() const { return m_entries; }
    bool empty() const { return m_entries.size() < 2; }
    int pageCount() const { return m_entries.size() < 2 ? 0 : int(m_entries.size()) - 1; }
    int printedPages() const { return pageCount() < kMaxPrintedPages ? pageCount() : kMaxPrintedPages; }
    // Characters [start, end) of page 1..pageCount().
    int pageStart(int page) const { return m_entries[std::size_t(page - 1)]; }
    int pageEnd(int page) const { return m_entries[std::size_t(page)]; }
    // The page holding the character (the last page for the end of the text).
    int pageOf(int position) const;

    void clear() { m_entries.clear(); }

private:
    std::vector<int> m_entries;
};

// One line of the laid-out text: where it starts and how far down it stands
// (in the document's pixels).
struct TextLine {
    int position;
    double y;
};

// Every line of the text in document order, table cells included.
std::vector<TextLine> textLines(const QTextDocument& document);

// The logical pixels per inch the document is laid out at (the screen's).
double documentDpi(const QTextDocument& document);

// Pages of pageHeight inches: a page ends before the last line whose top
// still lies within it, and the next page starts at that line.
PageTable pagesByHeight(const QTextDocument& document, double pageHeightInches);
// As pagesByHeight, with the text's lines already known.
PageTable pagesByHeight(const QTextDocument& document, const std::vector<TextLine>& lines,
                        double pageHeightInches);

} // namespace reports
