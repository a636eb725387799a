/*
 * Prints a laid-out text document page by page, with a header picture or text line, rules and a
 * footer around the text. Three units meet here: margins come in twips, the document is laid out
 * in its own pixels and painting is in device pixels, with `scale` leading from the second to the
 * third. The measuring call and the drawing call both take their geometry from pageLayout, so a
 * page cut to the measured height fits the drawn body when printer and decoration are the same.
 * printReport opens the painter and has printPageLines shift and clip the document for each page
 * in turn. The page table and the text lines must belong to the document as it is laid out at that
 * moment.
 */
#include "reports/common/ReportPrinting.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/text/Ansi.h"

namespace reports {

namespace {

constexpr double kTwipsPerPoint = 20.0;

// How far down the line that starts at (or holds) the position stands; the
// lines are in text order.
double yOf(const std::vector<TextLine>& lines, int position, double documentHeight) {
    // The start of the text stands at the very top, whatever y its first line has.
    if (position <= 0 || lines.empty())
        return 0.0;
    // This finds the first line that starts after the position, so the one before it holds the
    // position. With lines starting at 0, 40 and 90, position 50 finds 90 and steps back to 40.
    auto it = std::upper_bound(lines.begin(), lines.end(), position,
                               [](int p, const TextLine& line) { return p < line.position; });
    if (it == lines.begin())
        return 0.0;
    --it;
    // A position inside the last line, past its start, gives the document's height, so a page
    // ending there keeps that line. With starts 0, 40 and 90, position 90 gives the last line's y
    // and 95 the full height.
    return it->position == position || position <= lines.back().position ? it->y : documentHeight;
}

} // namespace

// The units come first because margins are read in the layout's current units. The minimum margins
// are zeroed before the new ones are set, since a layout in standard mode refuses margins below
// its minimum. 720 twips become 36 points.
QPageLayout withMargins(QPageLayout layout, const Margins& m) {
    layout.setUnits(QPageLayout::Point);
    layout.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    layout.setMargins(QMarginsF(m.left / kTwipsPerPoint, m.top / kTwipsPerPoint, m.right / kTwipsPerPoint,
                                m.bottom / kTwipsPerPoint));
    return layout;
}

// The paint rectangle is the page without its margins: a page 8.5 inches wide with half an inch on
// both sides leaves 7.5 inches, which is 720 pixels at 96 dpi.
double printableWidth(const QPageLayout& layout, double dpi) {
    return layout.paintRect(QPageLayout::Inch).width() * dpi;
}

QImage loadHeaderPicture(const std::string& reportsFolder) {
    for (const char* name : {"Company.bmp", "Header.bmp"}) {
        if (const auto path = platform::files::findFileNoCase(reportsFolder, name)) {
            QImage picture = platform::bitmap::readBitmapFile(*path);
            // A file that is there but cannot be read as a picture does not end the search; the
            // next name is tried.
            if (!picture.isNull())
                return picture;
        }
    }
    return {};
}

namespace {

// Gives the decoration's font in device pixels. A font set in points has no pixel size (-1), so
// its line height stands in. 16 pixels at scale 6.25 give 100; the lower bound of 1 is there
// because Qt refuses a pixel size of zero.
QFont deviceFont(const PageDecoration& decoration, double scale) {
    QFont font = decoration.font;
    const double fontPixels = font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
    font.setPixelSize(std::max(1, int(fontPixels * scale + 0.5)));
    return font;
}

// Where the header picture goes, and how far down the text starts under it.
// The text never runs over the picture, however the picture is stretched.
QRect pictureTarget(const QRect& printable, const PageDecoration& decoration) {
    const QImage& picture = decoration.picture;
    // The scaled style multiplies the picture's own pixels and takes the result as device pixels:
    // a picture of 200 by 80 fills 600 by 180.
    return decoration.header == HeaderStyle::PictureAcross
               ? QRect(printable.left(), printable.top(), printable.right() - printable.left(),
                       printable.bottom() / 10)
               : QRect(printable.left(), printable.top(), 3 * picture.width(), int(2.25 * picture.height()));
}

// Places on one page in device pixels. A value of -1 tells printPageLines to leave that part out.
struct Layout {
    QRect body;
    int ruleUnderHeader = -1; // y of the rule, -1 for none
    int footerTop = -1;
};

// The body starts as the whole printable area and is cut from the top for a header and from the
// bottom for a footer. `h` is the height of one decoration line.
Layout pageLayout(const QRect& printable, const PageDecoration& decoration, int h, bool footer) {
    Layout l{printable};
    switch (decoration.header) {
    case HeaderStyle::PictureAcross:
    case HeaderStyle::PictureScaled:
        if (!decoration.picture.isNull()) {
            const int drawn = pictureTarget(printable, decoration).height();
            // A picture squeezed flat across the page still reserves 2.25 times its own height.
            // With h = 100, a picture 80 high and a drawn height of 659, the larger is 659, so the
            // rule stands at 759 and the body starts at 859.
            l.ruleUnderHeader =
                printable.top() + h + std::max(drawn, int(2.25 * decoration.picture.height()));
            l.body.setTop(l.ruleUnderHeader + h);
        }
        break;
    case HeaderStyle::Text:
        if (!decoration.headerText.empty()) {
            // With h = 100 on a page starting at 0 the rule stands at 125, and the body starts at
            // 225 or, without the extra line, at 150.
            l.ruleUnderHeader = printable.top() + h + h / 4;
            l.body.setTop(l.ruleUnderHeader + (decoration.lineAfterHeaderRule ? h : h / 4));
        }
        break;
    case HeaderStyle::None:
        break;
    }
    if (footer) {
        // The footer takes its text line and a quarter line on either side of its rule. With h =
        // 100 the body ends 150 above the bottom, the rule stands at 125 and the text starts at
        // 100.
        l.body.setBottom(l.body.bottom() - (h + 2 * (h / 4)));
        l.footerTop = printable.bottom() - h;
    }
    return l;
}

int textHeight(const QFont& font, QPaintDevice* device) {
    return int(QFontMetricsF(font, device).height());
}

} // namespace

double bodyHeightInches(QPrinter& printer, const QTextDocument& document, const PageDecoration& decoration) {
    const double scale = printer.resolution() / documentDpi(document);
    // Outside full page mode the painter's origin is the corner of the printable area, so the
    // margins' offset is dropped and just the size is kept. printReport does the same.
    const QRect printable(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const int h = textHeight(deviceFont(decoration, scale), &printer);
    // Page 1 speaks for the whole report here, while printPageLines asks for the footer of the
    // page it prints. The height fits all pages if the footer is empty on all of them or on none.
    const bool footer = decoration.footer && !decoration.footer(1).empty();
    return pageLayout(printable, decoration, h, footer).body.height() / double(printer.resolution());
}

void printPage(QPainter& painter, const QRect& printable, const QTextDocument& document,
               const PageTable& pages, int page, const PageDecoration& decoration, double scale) {
    // The lines are gathered anew on each call; a caller with many pages does better to gather
    // them once and use printPageLines.
    printPageLines(painter, printable, document, textLines(document), pages, page, decoration, scale);
}

void printPageLines(QPainter& painter, const QRect& printable, const QTextDocument& document,
                    const std::vector<TextLine>& lines, const PageTable& pages, int page,
                    const PageDecoration& decoration, double scale) {
    const QFont font = deviceFont(decoration, scale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int h = textHeight(font, painter.device());
    const std::string footer = decoration.footer ? decoration.footer(page) : std::string();
    const Layout l = pageLayout(printable, decoration, h, !footer.empty());
    const QRect body = l.body;

    // A rule position is set just when the header has something to show, so it also decides
    // whether the text or the picture is drawn.
    if (decoration.header == HeaderStyle::Text && l.ruleUnderHeader >= 0)
        painter.drawText(QRect(printable.left(), printable.top(), printable.width(), h),
                         Qt::AlignLeft | Qt::AlignTop, platform::fromAnsi(decoration.headerText));
    else if (l.ruleUnderHeader >= 0)
        painter.drawImage(pictureTarget(printable, decoration), decoration.picture);
    if (l.ruleUnderHeader >= 0)
        painter.drawLine(printable.left(), l.ruleUnderHeader, printable.right(), l.ruleUnderHeader);
    if (l.footerTop >= 0) {
        painter.drawLine(printable.left(), l.footerTop - h / 4, printable.right(), l.footerTop - h / 4);
        painter.drawText(QRect(printable.left(), l.footerTop, printable.width(), h),
                         Qt::AlignLeft | Qt::AlignTop, platform::fromAnsi(footer));
    }

    // The header and footer are painted by now, so a page number outside the table gives a page
    // with decoration and no text.
    if (page < 1 || page > pages.pageCount() || body.height() <= 0)
        return;
    const double height = document.documentLayout()->documentSize().height();
    const double yStart = yOf(lines, pages.pageStart(page), height);
    // The character count includes the closing paragraph mark, so a page that reaches count - 1 is
    // the last and runs to the document's bottom.
    const double yEnd = pages.pageEnd(page) >= document.characterCount() - 1
                            ? height
                            : yOf(lines, pages.pageEnd(page), height);
    const double width = document.documentLayout()->documentSize().width();
    // The clip ends at the page's last line or at the body's bottom, whichever comes first, so
    // text cannot run into the footer. The body is turned into document pixels: 6000 at scale 6.25
    // are 960.
    const QRectF clip(0, yStart, width, std::min(yEnd - yStart, body.height() / scale));

    painter.save();
    // The transforms apply to a point in reverse order: up by yStart, then scaled, then moved to
    // the body. With yStart 960, scale 6.25 and body top 225, y = 1000 lands at 475. The clip is
    // set after them because it is in document pixels.
    painter.translate(body.left(), body.top());
    painter.scale(scale, scale);
    painter.translate(0, -yStart);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout uses this clip to pass over blocks that are off the page; the painter's clip cuts
    // those that are partly on it.
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

bool printReport(QPrinter& printer, const QTextDocument& document, const PageTable& pages,
                 const PageDecoration& decoration, int fromPage, int toPage) {
    return printReport(printer, document, textLines(document), pages, decoration, fromPage, toPage);
}

bool printReport(QPrinter& printer, const QTextDocument& document, const std::vector<TextLine>& lines,
                 const PageTable& pages, const PageDecoration& decoration, int fromPage, int toPage) {
    // When the range is empty after clamping, the loop does not run, but the painter is still
    // begun and ended.
    const int last = std::min(toPage, pages.printedPages());
    const int first = std::max(1, fromPage);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.logicalDpiY() / documentDpi(document);
    const QRect printable(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    for (int page = first; page <= last; ++page) {
        // Beginning the painter opens the first sheet, so a new one is asked for just before the
        // later pages.
        if (page > first)
            printer.newPage();
        printPageLines(painter, printable, document, lines, pages, page, decoration, scale);
    }
    return painter.end();
}

} // namespace reports
