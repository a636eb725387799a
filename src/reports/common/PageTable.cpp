/*
 * Splits a laid-out text document into pages by height. textLines lists where each line starts and
 * how far down it stands, pagesByHeight turns those pixels into inches with documentDpi and
 * records the breaks, and pageOf looks a character up in the result.
 */
#include "reports/common/PageTable.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace reports {

// Page ends are exclusive: with entries 0, 50, 90, position 49 is on page 1, while 50 and 90 are
// on page 2. An empty table gives 0.
int PageTable::pageOf(int position) const {
    for (int page = 1; page <= pageCount(); ++page)
        if (position < pageEnd(page))
            return page;
    return pageCount();
}

std::vector<TextLine> textLines(const QTextDocument& document) {
    std::vector<TextLine> lines;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QRectF rect = layout->blockBoundingRect(b);
        const QTextLayout* text = b.layout();
        // A block without laid-out lines still counts as one line at its top.
        if (!text || text->lineCount() == 0) {
            lines.push_back({b.position(), rect.top()});
            continue;
        }
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.push_back({b.position() + line.textStart(), rect.top() + line.y()});
        }
    }
    return lines;
}

double documentDpi(const QTextDocument& document) {
    if (const QPaintDevice* device = document.documentLayout()->paintDevice())
        return device->logicalDpiY();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96.0;
}

PageTable pagesByHeight(const QTextDocument& document, double pageHeightInches) {
    return pagesByHeight(document, textLines(document), pageHeightInches);
}

// The lines must come from this document's current layout, since their positions and heights are
// used as they are.
PageTable pagesByHeight(const QTextDocument& document, const std::vector<TextLine>& lines,
                        double pageHeightInches) {
    const double dpi = documentDpi(document);
    std::vector<int> entries{0};
    double pageTop = 0.0; // inches
    TextLine lastFitting{0, 0.0};
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const TextLine& line = lines[k];
        // At 96 dpi and 10 inches, with lines every 100 pixels, the top at 900 fits (9.375) and
        // 1000 does not (10.42), so page 2 starts at the line at 900.
        if (line.y / dpi - pageTop < pageHeightInches) {
            lastFitting = line;
            continue;
        }
        // A line taller than a page would leave the page empty; it starts
        // the next one instead.
        if (lastFitting.position <= entries.back())
            lastFitting = line;
        entries.push_back(lastFitting.position);
        pageTop = lastFitting.y / dpi;
    }
    // characterCount includes the final paragraph separator. An empty document gives 0 and still
    // gets one page, from 0 to 0.
    const int length = document.characterCount() - 1;
    if (entries.back() < length || entries.size() == 1)
        entries.push_back(length);
    return PageTable(std::move(entries));
}

} // namespace reports
