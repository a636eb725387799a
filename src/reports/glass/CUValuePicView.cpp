/*
 * Replaces the base report's table rows with picture cells: the base class appends a block for a
 * design and calls writeTable, which draws each row's cell through rowPicture and adds it at the
 * block's UVEnd marker. The base class removes that marker afterwards, so rows can be added only
 * within writeTable.
 */
#include "reports/glass/CUValuePicView.h"

#include <algorithm>

#include <QPainter>

#include "app/FrameServices.h"
#include "documents/DocumentSet.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"

namespace reports {

namespace {

std::string number(double x) {
    return platform::Format("%.5f", x);
}

// A pane in its frame, for glass rows and junctions without a picture.
QImage builtInPicture() {
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 225, 240));
    p.drawRect(10, 10, 80, 80);
    p.drawLine(25, 70, 45, 30);
    p.drawLine(45, 75, 70, 25);
    return picture;
}

} // namespace

CUValuePicView::CUValuePicView(FrameServices& frame, QWidget* parent)
    : CUValueView(frame, "UValuePicView.rtf", parent) {}

QImage CUValuePicView::rowPicture(const stUValueStruct& row) const {
    QImage source;
    // Glass rows never look for a file. A junction falls back to the built-in picture when it has
    // no name, when no file matches or when the file gives a null image.
    if (!row.glass && !row.pictureName.empty()) {
        const std::string folder = platform::files::withTrailingSeparator(frame().docs().m_strSystemPath);
        if (const auto path = platform::files::findFileNoCase(folder, row.pictureName + ".bmp"))
            source = platform::bitmap::readBitmapFile(*path);
    }
    if (source.isNull())
        source = builtInPicture();
    // Halving a side of one pixel gives 0; the minimum of 1 keeps the size valid.
    const int pw = std::max(1, source.width() / 2);
    const int ph = std::max(1, source.height() / 2);
    const std::vector<std::string> lines = {
        "Type         : " + row.name,      "Area         : " + number(row.area),
        "UFrame     : " + number(row.u),   "Length      : " + number(row.length),
        "ULength    : " + number(row.psi), "Heat Loss : " + number(row.heatLoss()),
    };
    // Six lines of 12 pixels plus 2 make 74, so the built-in picture, halved to 50 x 50, gives a
    // cell of 256 x 74. A taller picture sets the height itself.
    const int textHeight = static_cast<int>(lines.size()) * 12 + 2;
    QImage cell(pw + 6 + 200, std::max(ph, textHeight), QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    painter.drawImage(QRect(0, 0, pw, ph), source);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    const int x = pw + 6;
    for (std::size_t i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(x, static_cast<int>(i) * 12, cell.width() - x, 12),
                         Qt::AlignLeft | Qt::AlignTop, platform::fromAnsi(lines[i]));
    painter.end();
    return cell;
}

void CUValuePicView::writeTable(const CT9Object& /*design*/, const UValueTable& table) {
    ReportText& t = report();
    const auto row = [&t](const std::vector<std::string>& cells, const QImage* picture = nullptr) {
        // Last picks the marker of the block appended most recently, the one for the current
        // design.
        t.AddLineAndReplace("UVEnd", cells, picture, ReportText::Occurrence::Last);
    };
    for (const stUValueStruct& r : table.rows) {
        const QImage cell = rowPicture(r);
        // The cell image already holds all the figures; the text columns give just the name and
        // heat loss again.
        row({"", r.name, number(r.heatLoss())}, &cell);
    }
    row({"TOTAL", "", number(table.totalHeatLoss), number(table.totalArea)});
    row({""});
    // The escape is the superscript two as a single ANSI byte; the hyphen after it ends the hex
    // digits.
    row({"UWindow - W/(m\xb2-K)", "", "", number(table.uWindow())});
}

} // namespace reports
