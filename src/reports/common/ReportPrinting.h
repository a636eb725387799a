#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPageLayout>

#include "reports/common/PageTable.h"

class QPainter;
class QPrinter;
class QTextDocument;

namespace reports {

// Page margins in twips (1/1440 inch), left, top, right, bottom.
struct Margins {
    int left = 720;
    int top = 2160;
    int right = 720;
    int bottom = 720;
};

enum class HeaderStyle {
    None,
    // The picture across the printable width, a tenth of its height high.
    PictureAcross,
    // The picture at three times its width and 2.25 times its height.
    PictureScaled,
    // A line of text and a rule.
    Text,
};

// What is printed around each page's text.
struct PageDecoration {
    HeaderStyle header = HeaderStyle::None;
    QImage picture;         // PictureAcross, PictureScaled: null prints no header
    std::string headerText; // Text (Windows-1252); empty prints no header
    // After the rule under a text header the body starts a whole line lower
    // (else a quarter line).
    bool lineAfterHeaderRule = true;
    // The footer of a page (Windows-1252); empty prints none.
    std::function<std::string(int page)> footer;
    // The face and pixel height the header and footer lines are measured
    // and written in (at the document's resolution).
    QFont font;
};

// The page of the printer with the margins.
QPageLayout withMargins(QPageLayout layout, const Margins& margins);
// How wide the text is laid out: the printable width in document pixels.
double printableWidth(const QPageLayout& layout, double dpi);

// "Company.bmp", else "Header.bmp", from the Reports folder (either in any
// letter case); null when neither loads.
QImage loadHeaderPicture(const std::string& reportsFolder);

// The height left for the text between header and footer on the printer's
// page.
double bodyHeightInches(QPrinter& printer, const QTextDocument& document, const PageDecoration& decoration);

// Prints one page: header, footer and the page's range of the text into the
// painter's printable rectangle (device pixels). `scale` is device pixels per
// document pixel.
void printPage(QPainter& painter, const QRect& printable, const QTextDocument& document,
               const PageTable& pages, int page, const PageDecoration& decoration, double scale);

// As printPage, with the text's lines already known.
void printPageLines(QPainter& painter, const QRect& printable, const QTextDocument& document,
                    const std::vector<TextLine>& lines, const PageTable& pages, int page,
                    const PageDecoration& decoration, double scale);

// Prints pages from..to (1-based, clamped to the printed pages) on the
// printer, whose page layout must already be set. False when the printer
// could not be started.
bool printReport(QPrinter& printer, const QTextDocument& document, const PageTable& pages,
                 const PageDecoration& decoration, int fromPage, int toPage);
// As printReport, with the text's lines already known.
bool printReport(QPrinter& printer, const QTextDocument& document, const std::vector<TextLine>& lines,
                 const PageTable& pages, const PageDecoration& decoration, int fromPage, int toPage);

} // namespace reports
