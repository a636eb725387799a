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

// How far down the line that starts at (or holds) the position stands.
double yOf(const std::vector<TextLine>& lines, int position, double documentHeight) {
    const TextLine* best = nullptr;
    for (const TextLine& line : lines) {
        if (line.position == position)
            return line.y;
        if (line.position < position && (!best || line.position >= best->position))
            best = &line;
    }
    if (!best || position >= lines.back().position + 1)
        return position <= 0 ? 0.0 : documentHeight;
    return best->y;
}

} // namespace

QPageLayout withMargins(QPageLayout layout, const Margins& m) {
    layout.setUnits(QPageLayout::Point);
    layout.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    layout.setMargins(QMarginsF(m.left / kTwipsPerPoint, m.top / kTwipsPerPoint, m.right / kTwipsPerPoint,
                                m.bottom / kTwipsPerPoint));
    return layout;
}

double printableWidth(const QPageLayout& layout, double dpi) {
    return layout.paintRect(QPageLayout::Inch).width() * dpi;
}

QImage loadHeaderPicture(const std::string& reportsFolder) {
    for (const char* name : {"Company.bmp", "Header.bmp"}) {
        if (const auto path = platform::files::findFileNoCase(reportsFolder, name)) {
            QImage picture = platform::bitmap::readBitmapFile(*path);
            if (!picture.isNull())
                return picture;
        }
    }
    return {};
}

void printPage(QPainter& painter, const QRect& printable, const QTextDocument& document,
               const PageTable& pages, int page, const PageDecoration& decoration, double scale) {
    QFont font = decoration.font;
    const double fontPixels = font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
    font.setPixelSize(std::max(1, int(fontPixels * scale + 0.5)));
    painter.setFont(font);
    const int h = int(QFontMetricsF(font, painter.device()).height());
    QRect body = printable;
    painter.setPen(Qt::black);

    switch (decoration.header) {
    case HeaderStyle::PictureAcross:
    case HeaderStyle::PictureScaled:
        if (!decoration.picture.isNull()) {
            const QImage& picture = decoration.picture;
            const QRect target =
                decoration.header == HeaderStyle::PictureAcross
                    ? QRect(body.left(), body.top(), printable.right() - body.left(), printable.bottom() / 10)
                    : QRect(body.left(), body.top(), 3 * picture.width(), int(2.25 * picture.height()));
            painter.drawImage(target, picture);
            int top = body.top() + h + int(2.25 * picture.height());
            painter.drawLine(body.left(), top, body.right(), top);
            body.setTop(top + h);
        }
        break;
    case HeaderStyle::Text:
        if (!decoration.headerText.empty()) {
            painter.drawText(QRect(body.left(), body.top(), body.width(), h), Qt::AlignLeft | Qt::AlignTop,
                             platform::fromAnsi(decoration.headerText));
            const int top = body.top() + h + h / 4;
            painter.drawLine(body.left(), top, body.right(), top);
            body.setTop(top + (decoration.lineAfterHeaderRule ? h : h / 4));
        }
        break;
    case HeaderStyle::None:
        break;
    }

    const std::string footer = decoration.footer ? decoration.footer(page) : std::string();
    if (!footer.empty()) {
        body.setBottom(body.bottom() - (h + 2 * (h / 4)));
        const int textTop = printable.bottom() - h;
        painter.drawLine(printable.left(), textTop - h / 4, printable.right(), textTop - h / 4);
        painter.drawText(QRect(printable.left(), textTop, printable.width(), h), Qt::AlignLeft | Qt::AlignTop,
                         platform::fromAnsi(footer));
    }

    if (page < 1 || page > pages.pageCount() || body.height() <= 0)
        return;
    const std::vector<TextLine> lines = textLines(document);
    const double height = document.documentLayout()->documentSize().height();
    const double yStart = yOf(lines, pages.pageStart(page), height);
    const double yEnd = pages.pageEnd(page) >= document.characterCount() - 1
                            ? height
                            : yOf(lines, pages.pageEnd(page), height);
    const double width = document.documentLayout()->documentSize().width();
    const QRectF clip(0, yStart, width, std::min(yEnd - yStart, body.height() / scale));

    painter.save();
    painter.translate(body.left(), body.top());
    painter.scale(scale, scale);
    painter.translate(0, -yStart);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

bool printReport(QPrinter& printer, const QTextDocument& document, const PageTable& pages,
                 const PageDecoration& decoration, int fromPage, int toPage) {
    const int last = std::min(toPage, pages.printedPages());
    const int first = std::max(1, fromPage);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.logicalDpiY() / documentDpi(document);
    const QRect printable(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        printPage(painter, printable, document, pages, page, decoration, scale);
    }
    return painter.end();
}

} // namespace reports
