/*
 * Turns a list of drawing steps into pixels. The steps are painted strictly in list order, so a
 * later step covers an earlier one where they overlap. Each step selects its own pen or ink, and
 * only the font and the coordinate system come from the painter that is passed in. An image of a
 * design is made by shifting the drawing area to the image's corner and painting the design's list
 * through the same path.
 */
#include "designer/canvas/DesignRenderer.h"

#include <QFontMetrics>
#include <QPainter>

#include "designer/model/DrawingScale.h"
#include "platform/text/Ansi.h"

namespace designer {

namespace {

QPen qtPen(Pen pen) {
    const QColor black(0, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    switch (pen) {
    case Pen::BlackSolid:
        return QPen(black, 1, Qt::SolidLine);
    case Pen::BlackDashed:
        return QPen(black, 1, Qt::DashLine);
    case Pen::BlueSolid:
        return QPen(blue, 1, Qt::SolidLine);
    case Pen::BlueThick:
        return QPen(blue, 5, Qt::SolidLine);
    case Pen::RedDashed:
        return QPen(red, 1, Qt::DashLine);
    case Pen::BlueDashed:
        return QPen(blue, 1, Qt::DashLine);
    case Pen::RedSolid:
        return QPen(red, 1, Qt::SolidLine);
    }
    // Reached only for a value outside the enumeration, since each named pen returns from the
    // switch.
    return QPen(black);
}

QColor inkColour(Ink ink) {
    switch (ink) {
    case Ink::Red:
        return QColor(255, 0, 0);
    case Ink::Magenta:
        return QColor(255, 0, 255);
    case Ink::Black:
        break;
    }
    return QColor(0, 0, 0);
}

// Measures the text in the painter's current font and moves the anchor point back to the top left
// corner. A text 41 wide and 15 high, anchored Centre at (100, 50), starts at left 100 - 20 = 80
// and top 50 - 7 = 43.
void paintText(QPainter& painter, const DrawOp& op) {
    const QString text = platform::fromAnsi(op.text);
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    int left = op.x1;
    int top = op.y1;
    switch (op.anchor) {
    case Anchor::TopLeft:
        break;
    case Anchor::TopCentre:
        left -= width / 2;
        break;
    case Anchor::Centre:
        left -= width / 2;
        top -= height / 2;
        break;
    case Anchor::LeftCentre:
        top -= height / 2;
        break;
    }
    painter.setPen(inkColour(op.ink));
    // drawText places a point on the baseline, so the ascent is added to get there from the top.
    painter.drawText(QPoint(left, top + metrics.ascent()), text);
}

} // namespace

void paintDrawList(QPainter& painter, const DrawList& list) {
    // Paired with restore() at the end, so the caller gets back its own pen, brush and hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const DrawOp& op : list.ops) {
        switch (op.kind) {
        case DrawOp::Kind::Line:
            painter.setPen(qtPen(op.pen));
            painter.drawLine(op.x1, op.y1, op.x2, op.y2);
            break;
        case DrawOp::Kind::Rect: {
            // QRect includes both corner points, hence the - 1: x1 = 10 and x2 = 20 cover the
            // pixels 10 to 19.
            const QRect rect(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1));
            // An empty or inverted rectangle paints nothing; the break leaves the switch, and the
            // loop goes on with the next step.
            if (rect.width() <= 0 || rect.height() <= 0)
                break;
            if (op.fill == Fill::White)
                painter.fillRect(rect, Qt::white);
            else if (op.fill == Fill::Hatch)
                painter.fillRect(rect, QBrush(QColor(150, 60, 40), Qt::DiagCrossPattern));
            // The outline comes after the fill, which would otherwise cover it.
            if (op.outline) {
                painter.setPen(qtPen(op.pen));
                painter.setBrush(Qt::NoBrush);
                // With a 1 px pen drawRect reaches one pixel beyond the width and height, so the
                // rectangle is shrunk to keep the outline on its own edge pixels.
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
            }
            break;
        }
        case DrawOp::Kind::Text:
            paintText(painter, op);
            break;
        }
    }
    painter.restore();
}

QImage renderDesignImage(const CT9Object& design, const DrawContext& context, DisplayMode mode) {
    QImage image(kDrawAreaWidth, kDrawAreaHeight, QImage::Format_RGB888);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves the area's top left corner to pixel (0, 0), so the list keeps the design's
    // coordinates.
    painter.translate(-kDrawAreaLeft, -kDrawAreaTop);
    paintDrawList(painter, buildDesignDrawList(design, context, mode));
    painter.end();
    return image;
}

} // namespace designer
