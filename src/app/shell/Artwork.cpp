/*
 * Paints the program's command icons and one larger titled picture in code with QPainter, so no
 * image files are loaded here. Small helpers paint motifs such as paper, folders and badges, the
 * draw functions combine them into pictograms, and a table pairs command identifiers with those
 * functions. commandIcon finds the table row and runs its function once per pixmap size, under a
 * painter scaled to the shared grid. Painting goes from back to front, so the order of calls
 * decides what covers what. Helpers leave their pen and brush set on the painter, so code that
 * follows one must set its own before drawing.
 */
#include "app/shell/Artwork.h"

#include <algorithm>
#include <iterator>

#include "app/CommandIds.h"

#include <QFont>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace artwork {

namespace {

// Pictograms are drawn on a 32 x 32 grid and scaled to the icon's size.
constexpr qreal kGrid = 32.0;

// Shared palette. Other shades are derived from it in per cent of brightness: darker(140) divides
// it by 1.4 and lighter(130) multiplies it by 1.3, so changing a colour here also moves its
// outlines.
const QColor kInk(0x37, 0x47, 0x4f);
const QColor kPaper(0xfd, 0xfd, 0xfb);
const QColor kGlass(0x9f, 0xd3, 0xf0);
const QColor kFolder(0xf2, 0xc1, 0x4e);
const QColor kGreen(0x2e, 0x9d, 0x47);
const QColor kRed(0xd3, 0x2f, 0x2f);
const QColor kBlue(0x1e, 0x6f, 0xc8);
const QColor kWood(0x8d, 0x5a, 0x2b);
const QColor kSteel(0xb0, 0xbe, 0xc5);

// The width is in grid units and scales with the painter: 1.5 becomes 0.75 pixels in a 16-pixel
// icon and 2.25 in a 48-pixel one. Round joins and caps keep sharp corners from spiking and let
// separate strokes meet without notches.
QPen ink(qreal width = 1.5, QColor colour = kInk) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A sheet of paper with a folded corner and a few lines of text.
void page(QPainter& p, const QRectF& r, int textLines = 4) {
    // The corner is cut at 30 per cent of the width on both axes, so the fold stays at 45 degrees
    // whatever the shape of the sheet.
    const qreal fold = r.width() * 0.3;
    QPainterPath outline;
    outline.moveTo(r.topLeft());
    outline.lineTo(r.right() - fold, r.top());
    outline.lineTo(r.right(), r.top() + fold);
    outline.lineTo(r.bottomRight());
    outline.lineTo(r.bottomLeft());
    outline.closeSubpath();
    p.setPen(ink());
    p.setBrush(kPaper);
    p.drawPath(outline);
    // The outline already lacks the corner; these two inner edges turn the cut into a flap. A
    // polyline is not filled, so the brush has no effect.
    p.drawPolyline(QPolygonF{QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)});
    p.setPen(ink(1.2, kSteel.darker(130)));
    // Dividing by one more than the number of lines leaves a gap below the last one. A sheet of 19
    // x 26 at y = 2 with 4 lines has a fold of 5.7 and a step of (26 - 5.7 - 3) / 5 = 3.46, so its
    // lines run from y = 11.16 to 21.54.
    const qreal step = (r.height() - fold - 3) / (textLines + 1);
    for (int i = 1; i <= textLines; ++i) {
        const qreal y = r.top() + fold + step * i;
        // Odd lines end 3 units earlier than even ones, which gives the ragged edge of text.
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3 - (i % 2) * 3, y));
    }
}

// Paints a darker back panel with a tab, then the front panel over it. Only the front differs
// between an open and a closed folder.
void folder(QPainter& p, const QRectF& r, bool open = false) {
    p.setPen(ink());
    p.setBrush(kFolder.darker(115));
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top());
    // The tab takes 38 per cent of the width and slopes down 3 units over the next 10 per cent.
    back.lineTo(r.left() + r.width() * 0.38, r.top());
    back.lineTo(r.left() + r.width() * 0.48, r.top() + 3);
    back.lineTo(r.right(), r.top() + 3);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(kFolder);
    if (open) {
        // The front of an open folder leans 2 units past the right edge of r, so leave room there:
        // a rectangle ending at x = 29 is painted up to 31, plus the pen.
        p.drawPolygon(QPolygonF{QPointF(r.left() + 4, r.top() + 8), QPointF(r.right() + 2, r.top() + 8),
                                QPointF(r.right() - 2, r.bottom()), QPointF(r.left(), r.bottom())});
    } else {
        p.drawRect(QRectF(r.left(), r.top() + 7, r.width(), r.height() - 7));
    }
}

// A window seen from outside: white frame, blue glass, one mullion.
void window(QPainter& p, const QRectF& r, bool mullion = true) {
    p.setPen(ink(1.2));
    p.setBrush(kPaper);
    p.drawRect(r);
    // The frame takes 2.5 units on each side, so r must be more than 5 units wide and high for
    // glass to remain.
    const QRectF glassArea = r.adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRect(glassArea);
    // Drawn in the frame's own colour, the mullion reads as part of the frame and not as a line on
    // the glass.
    p.setPen(ink(1.8, kPaper));
    if (mullion)
        p.drawLine(QPointF(r.center().x(), glassArea.top()), QPointF(r.center().x(), glassArea.bottom()));
    p.setPen(ink(1.0, QColor(255, 255, 255, 200)));
    p.drawLine(QPointF(glassArea.left() + 2, glassArea.bottom() - 3),
               QPointF(glassArea.left() + 6, glassArea.top() + 3));
    // The glass edge comes last to cover the ends of the mullion. Without NoBrush this rectangle
    // would be filled and hide the pane.
    p.setPen(ink(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(glassArea);
}

// A loose sheet of glass standing slightly turned, with its shine.
void glassSheet(QPainter& p, const QRectF& r) {
    // Corners are shifted 4 units sideways and 3 up or down, always inwards, so the leaning sheet
    // stays inside r.
    const QPolygonF sheet{QPointF(r.left() + 4, r.top()), QPointF(r.right(), r.top() + 3),
                          QPointF(r.right() - 4, r.bottom()), QPointF(r.left(), r.bottom() - 3)};
    p.setPen(ink(1.3, kBlue.darker(120)));
    // Slightly see-through, so what was painted before shows faintly where the sheet overlaps it,
    // as with the list in drawGlassRules.
    p.setBrush(QColor(kGlass.red(), kGlass.green(), kGlass.blue(), 220));
    p.drawPolygon(sheet);
    p.setPen(ink(1.4, Qt::white));
    p.drawLine(QPointF(r.left() + 6, r.bottom() - 7), QPointF(r.left() + 11, r.top() + 5));
    p.drawLine(QPointF(r.left() + 10, r.bottom() - 5), QPointF(r.left() + 14, r.top() + 9));
}

// The point is the centre of the head, not a corner of the figure. The body reaches 7 units to
// either side and 14 down, times the scale: a head at (12, 11) with scale 1.05 gives a body from x
// = 4.65 to 19.35 that ends at y = 25.7.
void person(QPainter& p, const QPointF& head, qreal scale, const QColor& colour) {
    p.setPen(ink(1.2));
    p.setBrush(colour);
    QPainterPath body;
    body.moveTo(head.x() - 7 * scale, head.y() + 14 * scale);
    // A cubic curve gets only three quarters of the way to control points at equal height, so the
    // shoulders peak 8 units below the head's centre, not 6. With a head radius of 4 this leaves a
    // gap as the neck.
    body.cubicTo(head.x() - 7 * scale, head.y() + 6 * scale, head.x() + 7 * scale, head.y() + 6 * scale,
                 head.x() + 7 * scale, head.y() + 14 * scale);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0xf5, 0xd0, 0xa9));
    p.drawEllipse(head, 4 * scale, 4 * scale);
}

void cylinder(QPainter& p, const QRectF& r, const QColor& colour) {
    // Height of the flattened ellipses at both ends. They lie inside r, so the straight sides run
    // only between the ellipse centres.
    const qreal cap = r.height() * 0.22;
    p.setPen(ink(1.3));
    p.setBrush(colour);
    QPainterPath side;
    side.moveTo(r.left(), r.top() + cap / 2);
    side.lineTo(r.left(), r.bottom() - cap / 2);
    // arcTo takes whole degrees, counted anticlockwise from the right. Starting at 180 and
    // sweeping 180 goes from the left side through the bottom to the right side, where the next
    // line goes on.
    side.arcTo(QRectF(r.left(), r.bottom() - cap, r.width(), cap), 180, 180);
    side.lineTo(r.right(), r.top() + cap / 2);
    // The path is left open at the top, so no straight line is stroked there; filling closes it by
    // itself, and the lid drawn next covers that edge.
    p.drawPath(side);
    p.setBrush(colour.lighter(130));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), cap));
    p.setBrush(Qt::NoBrush);
    for (qreal f : {0.45, 0.72}) {
        const qreal y = r.top() + (r.height() - cap) * f;
        // Unlike arcTo, drawArc counts in sixteenths of a degree, hence the factor 16. Each arc is
        // the lower half of an ellipse, which makes a band round the front.
        p.drawArc(QRectF(r.left(), y, r.width(), cap), 180 * 16, 180 * 16);
    }
}

// Small signs in the lower right corner that tell related commands apart.
void plusBadge(QPainter& p) {
    // The badges share one circle from 18 to 31 on both axes, centred on 24.5, so the strokes from
    // 21 to 28 are centred too. Call a badge after the main picture, because it paints over what
    // is there.
    p.setPen(ink(1.2, kGreen.darker(140)));
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(18, 18, 13, 13));
    p.setPen(ink(2.4, Qt::white));
    p.drawLine(QPointF(24.5, 21), QPointF(24.5, 28));
    p.drawLine(QPointF(21, 24.5), QPointF(28, 24.5));
}

void crossBadge(QPainter& p) {
    p.setPen(ink(1.2, kRed.darker(140)));
    p.setBrush(kRed);
    p.drawEllipse(QRectF(18, 18, 13, 13));
    p.setPen(ink(2.4, Qt::white));
    // Both diagonals reach 3 units either side of the circle's centre; move them together with the
    // circle.
    p.drawLine(QPointF(21.5, 21.5), QPointF(27.5, 27.5));
    p.drawLine(QPointF(27.5, 21.5), QPointF(21.5, 27.5));
}

void magnifier(QPainter& p, const QPointF& centre, qreal radius) {
    p.setPen(ink(3.2, kInk));
    // The handle starts 0.7 of the radius out on both axes, which is almost exactly on the rim,
    // and goes first so that the rim covers its end. With centre (20, 19) and radius 5.5 it ends
    // at (29.35, 28.35), so mind the grid's edge when moving the lens.
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), centre + QPointF(radius * 1.7, radius * 1.7));
    p.setPen(ink(2.0, kInk));
    // Partly transparent white, so the picture under the lens stays visible.
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(centre, radius, radius);
}

void checkBadge(QPainter& p, const QColor& colour = kGreen) {
    p.setPen(ink(1.2, colour.darker(140)));
    p.setBrush(colour);
    p.drawEllipse(QRectF(18, 18, 13, 13));
    p.setPen(ink(2.2, Qt::white));
    p.drawPolyline(QPolygonF{QPointF(21, 24.5), QPointF(23.8, 27.3), QPointF(28, 21.5)});
}

// A bold arrow from `from` to `to`.
void arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour) {
    const QLineF line(from, to);
    // The barbs start as a line from the tip back towards the tail. setLength and setAngle move
    // only a line's second point, so both barbs stay fixed to the tip. For an arrow pointing right
    // the angle is 180, and the barbs turn to 215 and 145. The two points must differ, or there is
    // no direction to build a head from.
    QLineF head1 = QLineF(to, from);
    head1.setLength(5);
    QLineF head2 = head1;
    head1.setAngle(head1.angle() + 35);
    head2.setAngle(head2.angle() - 35);
    // The whole arrow is stroked dark first and then again in a thinner pen, which leaves a rim of
    // 0.8 units on each side. Finishing the strokes one by one would put dark rims across parts
    // already coloured.
    p.setPen(ink(3.6, colour.darker(150)));
    p.drawLine(line);
    p.drawLine(head1);
    p.drawLine(head2);
    p.setPen(ink(2.0, colour));
    p.drawLine(line);
    p.drawLine(head1);
    p.drawLine(head2);
}

void ruler(QPainter& p, const QRectF& r) {
    p.setPen(ink(1.2));
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawRect(r);
    // The strict comparison keeps a tick off the right edge: a width of 24 gives ticks 1 to 7,
    // since 8 * 3 is not below 24. Odd ticks are short and even ones long.
    for (int i = 1; i * 3.0 < r.width(); ++i) {
        const qreal x = r.left() + i * 3.0;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.top() + (i % 2 ? r.height() * 0.35 : r.height() * 0.6)));
    }
}

void percentBadge(QPainter& p) {
    p.setPen(ink(1.2, kBlue.darker(140)));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(18, 18, 13, 13));
    p.setPen(ink(1.6, Qt::white));
    p.drawLine(QPointF(21.5, 28), QPointF(27.5, 21));
    p.setBrush(Qt::white);
    // The white pen is still set and adds half its width, so the dots come out with a radius of
    // about 1.9, not 1.1.
    p.drawEllipse(QPointF(22, 22), 1.1, 1.1);
    p.drawEllipse(QPointF(27, 27), 1.1, 1.1);
}

void listWithChecks(QPainter& p, const QRectF& r) {
    p.setPen(ink());
    p.setBrush(kPaper);
    p.drawRoundedRect(r, 1.5, 1.5);
    // Three rows at quarter steps leave equal margins above and below: a list 26 high at y = 3 has
    // rows at 9.5, 16 and 22.5. The text lines need r to be wider than 11.5 units.
    const qreal step = r.height() / 4;
    for (int i = 1; i <= 3; ++i) {
        const qreal y = r.top() + step * i;
        p.setPen(ink(1.5, kGreen));
        p.drawPolyline(QPolygonF{QPointF(r.left() + 2.5, y), QPointF(r.left() + 4, y + 1.5),
                                 QPointF(r.left() + 6.5, y - 2)});
        p.setPen(ink(1.2, kSteel.darker(130)));
        p.drawLine(QPointF(r.left() + 9, y), QPointF(r.right() - 2.5, y));
    }
}

void thermometer(QPainter& p, const QRectF& r) {
    // The sizes across follow the width: the bulb is a full width across, the tube half. With r at
    // (21, 3) and 8 x 26, the tube ends at y = 24.2 and the bulb starts at 21, so the bulb hides
    // the tube's lower end.
    const qreal w = r.width();
    p.setPen(ink(1.3));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(r.left() + w * 0.25, r.top(), w * 0.5, r.height() - w * 0.6), w * 0.25,
                      w * 0.25);
    p.setBrush(kRed);
    p.drawEllipse(QRectF(r.left(), r.bottom() - w, w, w));
    // The column has no outline, so it runs into the bulb without a seam. In the same example it
    // spans y = 12.1 to 25.1, well inside the bulb.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(r.left() + w * 0.38, r.top() + r.height() * 0.35, w * 0.24, r.height() * 0.5));
    p.setPen(ink(1.0));
    for (int i = 0; i < 4; ++i) {
        const qreal y = r.top() + 3 + i * (r.height() - w - 3) / 4;
        // The marks stick out one unit past the right edge of r, so r must stop short of the
        // grid's edge.
        p.drawLine(QPointF(r.right() - w * 0.2, y), QPointF(r.right() + 1, y));
    }
}

void archiveBox(QPainter& p, const QRectF& r) {
    p.setPen(ink());
    p.setBrush(QColor(0xc8, 0x9b, 0x6a));
    // The body is 1.5 units narrower than the lid on each side, so the lid overhangs. Lid and
    // handle slot have fixed heights, so r has to be more than 12.5 units high.
    p.drawRect(QRectF(r.left() + 1.5, r.top() + 6, r.width() - 3, r.height() - 6));
    p.setBrush(QColor(0xd7, 0xb0, 0x84));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 6));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(r.center().x() - 4, r.top() + 10, 8, 2.5), 1, 1);
}

void spreadsheet(QPainter& p, const QRectF& r) {
    p.setPen(ink(1.3, QColor(0x1b, 0x5e, 0x20)));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() / 4));
    for (int i = 1; i < 3; ++i) {
        const qreal x = r.left() + r.width() * i / 3;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    // Starts at 2 because the lower edge of the header, a quarter of the way down, already serves
    // as the first row line.
    for (int i = 2; i < 4; ++i) {
        const qreal y = r.top() + r.height() * i / 4;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

// The point is the tag's tip on the left; the tag extends 14 units to the right and 6 up and down.
// A tip at (16, 23) therefore fills x = 16 to 30 and y = 17 to 29.
void priceTag(QPainter& p, const QPointF& at) {
    QPainterPath tag;
    tag.moveTo(at);
    tag.lineTo(at + QPointF(6, -6));
    tag.lineTo(at + QPointF(14, -6));
    tag.lineTo(at + QPointF(14, 6));
    tag.lineTo(at + QPointF(6, 6));
    tag.closeSubpath();
    p.setPen(ink(1.2, QColor(0xe6, 0x51, 0x00).darker(140)));
    p.setBrush(QColor(0xff, 0x98, 0x00));
    p.drawPath(tag);
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(4.5, 0), 1.4, 1.4);
    p.setPen(ink(1.3, Qt::white));
    p.drawLine(at + QPointF(8.5, -2.5), at + QPointF(11.5, -2.5));
    p.drawLine(at + QPointF(8.5, 1), at + QPointF(11.5, 1));
}

// Georgian bars: white glazing bars across a pane.
void georgianBars(QPainter& p, const QRectF& r) {
    p.setPen(ink(1.6, Qt::white));
    // Two bars each way cut the pane into nine equal parts; a pane from 4 to 28 gets them at 12
    // and 20.
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(r.left() + r.width() * i / 3, r.top()),
                   QPointF(r.left() + r.width() * i / 3, r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 3),
                   QPointF(r.right(), r.top() + r.height() * i / 3));
    }
}

// ---- the pictograms ----------------------------------------------------------

void drawAbout(QPainter& p) {
    p.setPen(ink(1.3, kBlue.darker(140)));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
    p.drawRoundedRect(QRectF(13.8, 13.5, 4.4, 11.5), 1.5, 1.5);
}

void drawCompany(QPainter& p) {
    p.setPen(ink());
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawRect(QRectF(5, 4, 16, 25));
    p.setBrush(QColor(0x78, 0x90, 0x9c));
    p.drawRect(QRectF(21, 12, 7, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawRect(QRectF(8 + col * 6, 7 + row * 5, 4, 3));
    p.setBrush(kWood);
    p.drawRect(QRectF(11, 24, 4, 5));
}

// Profile bars, stacked, seen end on.
void drawMaterials(QPainter& p) {
    const QColor colours[] = {QColor(0xf5, 0xf5, 0xf5), QColor(0x8d, 0x6e, 0x63), QColor(0xb0, 0xbe, 0xc5)};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 6 + i * 7.5;
        p.setPen(ink(1.2));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(3 + i * 1.5, y, 22, 6));
        p.setBrush(colours[i].darker(115));
        // The end faces all stop at x = 29 while each bar starts 1.5 further right, so they narrow
        // from 4 to 2.5 to 1 unit. A fourth bar would turn its end face inside out.
        p.drawPolygon(QPolygonF{QPointF(25 + i * 1.5, y), QPointF(29, y - 2.5 + i * 0.5),
                                QPointF(29, y + 3.5), QPointF(25 + i * 1.5, y + 6)});
    }
}

void drawSystems(QPainter& p) {
    cylinder(p, QRectF(3, 4, 17, 24), QColor(0x42, 0x85, 0xf4));
    // Painted second, so the window stands in front of the cylinder where they overlap.
    window(p, QRectF(16, 13, 14, 16));
}

void drawCustomers(QPainter& p) {
    // The rear figure is smaller and paler and must come first, so that the front one overlaps it.
    person(p, QPointF(20, 9), 0.85, QColor(0x7e, 0x57, 0xc2).lighter(130));
    person(p, QPointF(12, 11), 1.05, QColor(0x7e, 0x57, 0xc2));
}

void drawRules(QPainter& p) {
    listWithChecks(p, QRectF(5, 3, 22, 26));
}

void drawLengthRules(QPainter& p) {
    listWithChecks(p, QRectF(3, 2, 20, 18));
    ruler(p, QRectF(5, 22, 24, 7));
}

void drawGlassRules(QPainter& p) {
    listWithChecks(p, QRectF(3, 2, 18, 18));
    glassSheet(p, QRectF(15, 13, 15, 17));
}

void drawCustomerTypes(QPainter& p) {
    person(p, QPointF(12, 8), 1.1, QColor(0x8e, 0x24, 0xaa));
    percentBadge(p);
}

void drawLibrary(QPainter& p) {
    const QColor spines[] = {QColor(0x00, 0x69, 0x5c), QColor(0xc6, 0x28, 0x28), QColor(0x15, 0x65, 0xc0)};
    p.setPen(ink(1.2));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(spines[i]);
        // The middle book starts 2 units lower and is 2 shorter, so all three stand on y = 27.
        p.drawRect(QRectF(4 + i * 6, 6 + (i == 1 ? 2 : 0), 5, 21 - (i == 1 ? 2 : 0)));
    }
    p.save();
    // Moving the origin to the foot of the fourth book makes it tilt about that corner. The
    // negative angle turns it anticlockwise, so its top leans left over the third book. Without
    // the restore, the shelf line would be moved and tilted as well.
    p.translate(22, 27);
    p.rotate(-18);
    p.setBrush(QColor(0xff, 0xa0, 0x00));
    p.drawRect(QRectF(0, -21, 5, 21));
    p.restore();
    p.setPen(ink(1.6));
    p.drawLine(QPointF(2, 28), QPointF(30, 28));
}

void drawNewOrder(QPainter& p) {
    page(p, QRectF(4, 2, 19, 26));
    plusBadge(p);
}

void drawDeleteOrder(QPainter& p) {
    page(p, QRectF(4, 2, 19, 26));
    crossBadge(p);
}

void drawLoadOrder(QPainter& p) {
    // The page goes first and reaches y = 20, while the folder starts at 10, so only its upper
    // part shows above the front panel.
    page(p, QRectF(10, 2, 15, 18), 3);
    folder(p, QRectF(2, 10, 27, 19), true);
}

void drawViewOrder(QPainter& p) {
    page(p, QRectF(3, 2, 19, 26));
    magnifier(p, QPointF(20, 19), 5.5);
}

void drawBackupFolders(QPainter& p) {
    folder(p, QRectF(7, 4, 23, 16));
    folder(p, QRectF(2, 12, 23, 17));
    arrow(p, QPointF(13.5, 16), QPointF(13.5, 27), kGreen);
}

void drawOpenBackupPath(QPainter& p) {
    folder(p, QRectF(2, 8, 25, 20), true);
    arrow(p, QPointF(15, 22), QPointF(27, 6), kBlue);
}

// Uses the same box as drawCopyFromArchive. Only the arrow tells the two icons apart: green and
// down into the box here, blue and up out of it there.
void drawArchive(QPainter& p) {
    archiveBox(p, QRectF(3, 12, 26, 17));
    arrow(p, QPointF(16, 2), QPointF(16, 14), kGreen);
}

void drawCopyFromArchive(QPainter& p) {
    archiveBox(p, QRectF(3, 12, 26, 17));
    arrow(p, QPointF(16, 16), QPointF(16, 2), kBlue);
}

void drawSwitchFolder(QPainter& p) {
    folder(p, QRectF(3, 9, 26, 19));
    // Two opposite arrows at different heights stand for an exchange; their colours keep them
    // apart at small sizes.
    arrow(p, QPointF(6, 16), QPointF(26, 16), kBlue);
    arrow(p, QPointF(26, 23), QPointF(6, 23), kGreen);
}

void drawSelectFolder(QPainter& p) {
    folder(p, QRectF(2, 6, 24, 18));
    checkBadge(p, kBlue);
}

void drawSetSwitchPath(QPainter& p) {
    folder(p, QRectF(2, 6, 24, 18));
    p.save();
    // The pencil is described upright round the origin, then turned and moved; the call made last
    // acts on the coordinates first. Its tip at (0, 7) turns to about (-4.95, 4.95) and lands near
    // (19, 30), pointing down and left.
    p.translate(24, 25);
    p.rotate(45);
    p.setPen(ink(1.1));
    p.setBrush(QColor(0xff, 0xca, 0x28));
    p.drawRect(QRectF(-2.5, -11, 5, 14));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF{QPointF(-2.5, 3), QPointF(2.5, 3), QPointF(0, 7)});
    p.restore();
}

void drawRestore(QPainter& p) {
    page(p, QRectF(4, 2, 19, 26));
    p.setPen(ink(2.2, kGreen));
    p.setBrush(Qt::NoBrush);
    // In sixteenths of a degree: starts at the top and runs 270 degrees anticlockwise to the right
    // side, leaving the upper right quarter open. The triangle below sits on the top end and
    // points right, so the ring reads as a clockwise turn.
    p.drawArc(QRectF(17, 17, 12, 12), 90 * 16, 270 * 16);
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{QPointF(23, 14.5), QPointF(27, 17.3), QPointF(23, 20)});
}

void drawCalculator(QPainter& p) {
    p.setPen(ink(1.3));
    p.setBrush(QColor(0x54, 0x6e, 0x7a));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 2.5, 2.5);
    p.setBrush(QColor(0xc5, 0xe1, 0xa5));
    p.drawRect(QRectF(9, 5, 14, 6));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            // The bottom right key alone is orange. Three keys at a pitch of 5 end at x = 22.6,
            // just about level with the display above them.
            p.setBrush(col == 2 && row == 3 ? QColor(0xff, 0x98, 0x00) : QColor(0xec, 0xef, 0xf1));
            p.drawRoundedRect(QRectF(9 + col * 5, 13.5 + row * 4, 3.6, 2.8), 0.6, 0.6);
        }
}

void drawNotepad(QPainter& p) {
    p.setPen(ink());
    p.setBrush(QColor(0xff, 0xf5, 0x9d));
    p.drawRect(QRectF(5, 5, 19, 24));
    p.setPen(ink(1.1, QColor(0x90, 0xa4, 0xae)));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(8, 11 + i * 4.5), QPointF(21, 11 + i * 4.5));
    p.setPen(ink(1.4, kInk));
    // The binding rings cross the sheet's top edge at y = 5, so they have to follow the sheet.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(8 + i * 4.5, 3), QPointF(8 + i * 4.5, 7));
    p.save();
    p.translate(26, 14);
    // Turned 30 degrees about its upper end, the pencil's tip lands near (17.8, 28.3), on the
    // sheet.
    p.rotate(30);
    p.setPen(ink(1.1));
    p.setBrush(kBlue);
    p.drawRect(QRectF(-2, 0, 4, 13));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF{QPointF(-2, 13), QPointF(2, 13), QPointF(0, 16.5)});
    p.restore();
}

void drawGeneralNotes(QPainter& p) {
    // Takes over the whole notepad and covers part of its pencil with a sign in the usual badge
    // circle. This relies on drawNotepad restoring the transform; otherwise the sign would be
    // tilted and shifted.
    drawNotepad(p);
    p.setPen(ink(1.2, kBlue.darker(140)));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(18, 18, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24.5, 21.3), 1.2, 1.2);
    p.drawRect(QRectF(23.4, 23.5, 2.2, 5.5));
}

void drawExcelFolder(QPainter& p) {
    spreadsheet(p, QRectF(4, 4, 24, 24));
}

void drawFdExcel(QPainter& p) {
    spreadsheet(p, QRectF(2, 2, 20, 20));
    // A folding door, folded like a concertina.
    p.setPen(ink(1.2));
    p.setBrush(kGlass);
    // Neighbouring panels share their edges at x = 21 and 26, and the y values alternate between
    // 14 and 17, which gives the zigzag. Move shared corners in both panels.
    p.drawPolygon(QPolygonF{QPointF(16, 14), QPointF(21, 17), QPointF(21, 30), QPointF(16, 27)});
    p.drawPolygon(QPolygonF{QPointF(21, 17), QPointF(26, 14), QPointF(26, 27), QPointF(21, 30)});
    p.drawPolygon(QPolygonF{QPointF(26, 14), QPointF(31, 17), QPointF(31, 30), QPointF(26, 27)});
}

void drawQuotation(QPainter& p) {
    page(p, QRectF(3, 2, 19, 26));
    priceTag(p, QPointF(16, 23));
}

void drawMergeQuotation(QPainter& p) {
    // The rear page is painted first so that the second one covers most of it; three lines suit
    // the lower sheets.
    page(p, QRectF(8, 1, 16, 21), 3);
    page(p, QRectF(3, 6, 16, 22), 3);
    priceTag(p, QPointF(16, 23));
}

void drawSales(QPainter& p) {
    p.setPen(ink(1.4));
    p.drawLine(QPointF(4, 3), QPointF(4, 28));
    p.drawLine(QPointF(4, 28), QPointF(29, 28));
    const QColor bars[] = {QColor(0x81, 0xc7, 0x84), QColor(0x4c, 0xaf, 0x50), QColor(0x2e, 0x7d, 0x32)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(ink(1.1));
        p.setBrush(bars[i]);
        // Heights are 7, 13.5 and 20. Subtracting them from 27 gives the tops, since a rectangle
        // grows downwards, and so the bars share one baseline.
        const qreal h = 7 + i * 6.5;
        p.drawRect(QRectF(7 + i * 7.5, 27 - h, 5.5, h));
    }
    arrow(p, QPointF(7, 16), QPointF(27, 4), QColor(0xff, 0x98, 0x00));
}

// A work order: a clipboard holding a drawn window.
void drawWorkOrder(QPainter& p) {
    p.setPen(ink());
    p.setBrush(kWood.lighter(140));
    p.drawRoundedRect(QRectF(4, 3, 24, 27), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 6, 18, 21));
    p.setBrush(kSteel);
    // The clip starts above the board's edge, so it is drawn over both the board and the paper.
    p.drawRoundedRect(QRectF(11, 1.5, 10, 4.5), 1.2, 1.2);
    window(p, QRectF(10, 9, 12, 11));
    p.setPen(ink(1.1, kSteel.darker(130)));
    p.drawLine(QPointF(10, 23.5), QPointF(22, 23.5));
}

// A hand saw: the blade with its teeth, the wooden handle.
void drawCutting(QPainter& p) {
    QPainterPath blade;
    blade.moveTo(11, 7);
    blade.lineTo(30, 20);
    // Walks along the cutting edge from the tip of the blade, adding two points per tooth: a peak
    // pushed out from the middle of the step, then the start of the next tooth. The first peak is
    // at (29.3, 22.6) and the next start at (27.4, 21.6).
    QPointF tooth(30, 20);
    const QPointF along(-2.6, 1.6);
    for (int i = 0; i < 7; ++i) {
        blade.lineTo(tooth + along * 0.5 + QPointF(0.6, 1.8));
        tooth += along;
        blade.lineTo(tooth);
    }
    blade.lineTo(8, 17);
    blade.closeSubpath();
    p.setPen(ink(1.2));
    // Gradient points are in the same grid coordinates as the path, so the shading scales with the
    // icon.
    QLinearGradient steel(QPointF(11, 7), QPointF(18, 24));
    steel.setColorAt(0, kSteel.lighter(125));
    steel.setColorAt(1, kSteel.darker(110));
    p.setBrush(steel);
    p.drawPath(blade);
    QPainterPath handle;
    handle.moveTo(11, 6);
    handle.lineTo(3, 3);
    handle.cubicTo(0, 9, 1, 16, 7, 19);
    handle.lineTo(9, 17);
    handle.closeSubpath();
    p.setBrush(kWood);
    p.drawPath(handle);
    // The grip hole is painted in the paper colour, not cut out, so it does not let the toolbar's
    // background through.
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(4.5, 8, 3.5, 5));
}

void drawGlass(QPainter& p) {
    glassSheet(p, QRectF(4, 3, 24, 26));
}

// One pane of glass with its label: individual glass sizes.
void drawIndGlass(QPainter& p) {
    glassSheet(p, QRectF(2, 3, 22, 25));
    p.setPen(ink(1.1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(16, 17, 14, 11));
    p.setPen(ink(1.0, kInk));
    p.drawLine(QPointF(18.5, 20.5), QPointF(27.5, 20.5));
    p.drawLine(QPointF(18.5, 24.5), QPointF(25, 24.5));
}

void drawGeorgianGlass(QPainter& p) {
    const QRectF r(4, 4, 24, 24);
    p.setPen(ink(1.3, kBlue.darker(120)));
    p.setBrush(kGlass);
    p.drawRect(r);
    georgianBars(p, r);
    // The white bars run over the border, so the border is stroked again, this time without a
    // brush to keep the bars visible.
    p.setPen(ink(1.3, kBlue.darker(120)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void drawGlassLabel(QPainter& p) {
    glassSheet(p, QRectF(2, 3, 20, 24));
    p.save();
    p.translate(20, 19);
    p.rotate(-20);
    // The tip lies 6 units left of the origin, so the tag turns about a point near its middle and
    // not about its tip. The tip ends up near (14.4, 21.1).
    priceTag(p, QPointF(-6, 0));
    p.restore();
}

// Individual item details: a priced sheet with a window on it.
void drawIndDetail(QPainter& p) {
    page(p, QRectF(3, 2, 20, 27), 2);
    // A 10-unit window leaves a pane of only 5 units, so the mullion is left out.
    window(p, QRectF(6, 8, 10, 10), false);
    priceTag(p, QPointF(16, 23));
}

void drawDelivery(QPainter& p) {
    p.setPen(ink(1.2));
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawRect(QRectF(1.5, 8, 18, 14));
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF{QPointF(19.5, 12), QPointF(26, 12), QPointF(30.5, 17), QPointF(30.5, 22),
                            QPointF(19.5, 22)});
    p.setBrush(kGlass);
    p.drawPolygon(QPolygonF{QPointF(21.5, 14), QPointF(25, 14), QPointF(28, 17.5), QPointF(21.5, 17.5)});
    // Wheels come after the bodywork, because they reach up to y = 20.8 and overlap its lower edge
    // at 22.
    p.setBrush(kInk);
    p.drawEllipse(QPointF(7, 24), 3.2, 3.2);
    p.drawEllipse(QPointF(24.5, 24), 3.2, 3.2);
    p.setBrush(kSteel);
    p.drawEllipse(QPointF(7, 24), 1.2, 1.2);
    p.drawEllipse(QPointF(24.5, 24), 1.2, 1.2);
}

// The three U-value pictograms place the thermometer in the same rectangle, so only the picture on
// the left tells them apart. Move it in all three together.
void drawUValue(QPainter& p) {
    window(p, QRectF(3, 5, 18, 22));
    thermometer(p, QRectF(21, 3, 8, 26));
}

// One U-value per item: a single window with its thermometer and a list.
void drawUValueIndv(QPainter& p) {
    page(p, QRectF(2, 2, 18, 27), 5);
    thermometer(p, QRectF(21, 3, 8, 26));
}

void drawUValuePic(QPainter& p) {
    p.setPen(ink(1.2));
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawRect(QRectF(2, 5, 19, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(
        QPolygonF{QPointF(3, 24), QPointF(9, 15), QPointF(13, 20), QPointF(16, 17), QPointF(20, 24)});
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawEllipse(QPointF(15, 10), 2.3, 2.3);
    thermometer(p, QRectF(21, 3, 8, 26));
}

void drawIntegrityCheck(QPainter& p) {
    QPainterPath shield;
    shield.moveTo(16, 2);
    shield.lineTo(28, 6);
    // The two curves mirror each other about x = 16: 28 pairs with 4, and 23 with 9. Change them
    // in pairs to keep the shield even.
    shield.cubicTo(28, 18, 23, 26, 16, 30);
    shield.cubicTo(9, 26, 4, 18, 4, 6);
    shield.closeSubpath();
    p.setPen(ink(1.3));
    p.setBrush(QColor(0x45, 0x5a, 0x64));
    p.drawPath(shield);
    p.setPen(ink(3.0, Qt::white));
    p.drawPolyline(QPolygonF{QPointF(10, 15), QPointF(14.5, 20), QPointF(22, 10)});
}

void drawUpdateCheck(QPainter& p) {
    p.setPen(ink(1.3, kBlue.darker(140)));
    p.setBrush(QColor(0x64, 0xb5, 0xf6));
    p.drawEllipse(QRectF(2, 2, 24, 24));
    p.setBrush(Qt::NoBrush);
    // A narrow ellipse of full height looks like two meridians. The upper and lower parallels are
    // shorter because the circle is only about 20.8 wide 6 units from its centre, so lines from 4
    // to 24 stop just inside it.
    p.drawEllipse(QRectF(8, 2, 12, 24));
    p.drawLine(QPointF(2, 14), QPointF(26, 14));
    p.drawLine(QPointF(4, 8), QPointF(24, 8));
    p.drawLine(QPointF(4, 20), QPointF(24, 20));
    arrow(p, QPointF(25, 15), QPointF(25, 30), kGreen);
}

void drawReplacement(QPainter& p) {
    p.setPen(ink(1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(2, 4, 22, 6));
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawRect(QRectF(8, 22, 22, 6));
    arrow(p, QPointF(9, 12), QPointF(9, 20), kBlue);
    arrow(p, QPointF(23, 20), QPointF(23, 12), kBlue);
}

void drawBalance(QPainter& p) {
    p.setPen(ink(1.5));
    p.drawLine(QPointF(16, 4), QPointF(16, 27));
    p.drawLine(QPointF(10, 28), QPointF(22, 28));
    p.drawLine(QPointF(5, 8), QPointF(27, 8));
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    // One pass per pan, hung from an end of the beam. The chord is the lower half of its ellipse,
    // so its flat side lies at y = 18, just where the two strings end.
    for (qreal x : {5.0, 27.0}) {
        p.drawLine(QPointF(x, 8), QPointF(x - 4, 18));
        p.drawLine(QPointF(x, 8), QPointF(x + 4, 18));
        p.drawChord(QRectF(x - 5, 14, 10, 8), 180 * 16, 180 * 16);
    }
}

void drawStyleLengthRules(QPainter& p) {
    p.setPen(ink(1.2));
    p.setBrush(kGlass);
    // Panels share their edges at x = 10 and 17, with the same alternating corners as in
    // drawFdExcel.
    p.drawPolygon(QPolygonF{QPointF(3, 3), QPointF(10, 6), QPointF(10, 21), QPointF(3, 18)});
    p.drawPolygon(QPolygonF{QPointF(10, 6), QPointF(17, 3), QPointF(17, 18), QPointF(10, 21)});
    p.drawPolygon(QPolygonF{QPointF(17, 3), QPointF(24, 6), QPointF(24, 21), QPointF(17, 18)});
    ruler(p, QRectF(5, 23, 25, 7));
}

void drawLengthAdjRules(QPainter& p) {
    ruler(p, QRectF(2, 5, 28, 8));
    // The tips stop at 15 and 17, so the two arrows face each other across a small gap without
    // touching.
    arrow(p, QPointF(6, 21), QPointF(15, 21), kRed);
    arrow(p, QPointF(26, 21), QPointF(17, 21), kGreen);
}

void drawNotesList(QPainter& p) {
    p.setPen(ink());
    p.setBrush(QColor(0xff, 0xf5, 0x9d));
    // The back sheet has a different yellow from the front one, which keeps the stack readable
    // where they overlap.
    p.drawRect(QRectF(9, 2, 19, 20));
    p.setBrush(QColor(0xff, 0xe0, 0x82));
    p.drawRect(QRectF(4, 10, 19, 20));
    p.setPen(ink(1.1, QColor(0x90, 0xa4, 0xae)));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(7, 16 + i * 4.5), QPointF(20, 16 + i * 4.5));
}

void drawBrowse(QPainter& p) {
    folder(p, QRectF(2, 5, 24, 19), true);
    magnifier(p, QPointF(20, 19), 5.5);
}

using Draw = void (*)(QPainter&);
// A plain function pointer keeps the entry a compile-time constant, so the table can be constexpr.
// It takes a free function with this exact signature, not a lambda that captures.
struct Pictogram {
    int commandId;
    Draw draw;
};

// Searched from the top, so if a command were listed twice its first row would win; otherwise the
// order has no effect. To give a command an icon, write its draw function and add a row here.
constexpr Pictogram kPictograms[] = {
    {ID_FILE_BROWSE, drawBrowse},
    {ID_COMPANYINFORMATION, drawCompany},
    {ID_MATERIALDATABASE, drawMaterials},
    {ID_SYSTEMDATABASE, drawSystems},
    {ID_CUSTOMERDATABASE, drawCustomers},
    {ID_DATABASE_SYSTEMINTEGRITYCHECK, drawIntegrityCheck},
    {ID_DATABASE_UPDATECHECK, drawUpdateCheck},
    {ID_ORDERS_ADDNEWWORKORDER, drawNewOrder},
    {ID_ORDERS_LOADWORKORDER, drawLoadOrder},
    {ID_ORDERS_VIEWWORKORDER, drawViewOrder},
    {ID_ORDERS_DELETEWORKORDER, drawDeleteOrder},
    {ID_ORDERSMANAGEMENT_COPYORDERFROMARCHIVE, drawCopyFromArchive},
    {ID_ORDERSMANAGEMENT_ARCHIVESELECTEDORDERS, drawArchive},
    {ID_ORDERSMANAGEMENT_SETSWITCHORDERFOLDERPATH, drawSetSwitchPath},
    {ID_ORDERSMANAGEMENT_SWITCHORDERFOLDER, drawSwitchFolder},
    {ID_ORDERSMANAGEMENT_SELECTDIFFERENTORDERFOLDER, drawSelectFolder},
    {ID_ORDERSMANAGEMENT_BACKUPFOLDERS, drawBackupFolders},
    {ID_ORDERSMANAGEMENT_OPENBACKUPFOLDERPATH, drawOpenBackupPath},
    {ID_ORDERSMANAGEMENT_RESTOREORDERFILE, drawRestore},
    {ID_REPORTS_CUTTINGDETAILS, drawCutting},
    {ID_REPORTS_GLASS, drawGlass},
    {ID_REPORTS_QUOTATION, drawQuotation},
    {ID_REPORTS_SALES, drawSales},
    {ID_REPORTS_INDDETAIL, drawIndDetail},
    {ID_REPORTS_DELIVERY, drawDelivery},
    {ID_REPORTS_WORKORDERCONCISE, drawWorkOrder},
    {ID_REPORTS_UVALUE, drawUValue},
    {ID_REPORTS_UVALUEINDV, drawUValueIndv},
    {ID_REPORTS_UVALUEPIC, drawUValuePic},
    {ID_REPORTS_MERGEQUOTATION, drawMergeQuotation},
    {ID_REPORTS_GGIANGLASS, drawGeorgianGlass},
    {ID_REPORTS_INDGLASS, drawIndGlass},
    {ID_REPORTS_GLASSLABEL, drawGlassLabel},
    {ID_REPORTS_FDEXCEL, drawFdExcel},
    {ID_LIBRARY_REPORTPARAMETERS, drawCustomerTypes},
    {ID_LIBRARY_VIEWLIBRARY, drawLibrary},
    {ID_LIBRARY_RULESDATABASE, drawRules},
    {ID_LIBRARY_LENGTHRULESDATABASE, drawLengthRules},
    {ID_LIBRARY_GLASSRULESDATABASE, drawGlassRules},
    {ID_LIBRARY_MATERIALREPLACEMENTRULES, drawReplacement},
    {ID_LIBRARY_BALANCERULESDATABASE, drawBalance},
    {ID_LIBRARY_STYLELENGTHRULESDATABASE, drawStyleLengthRules},
    {ID_LIBRARY_LENGTHADJONLENGTHRULESDATABASE, drawLengthAdjRules},
    {ID_LIBRARY_NOTESLISTDATABASE, drawNotesList},
    {ID_TOOLS_CALCULATOR, drawCalculator},
    {ID_TOOLS_NOTEPAD, drawNotepad},
    {ID_TOOLS_EXCELREPORT, drawExcelFolder},
    {ID_APP_ABOUT, drawAbout},
    {ID_HELP_GENERALNOTES, drawGeneralNotes},
};

} // namespace

// Builds a new icon on each call by running the matching draw function four times; nothing is
// cached here, so a caller that needs the icon often should keep it. Pixmaps need a running GUI
// application.
QIcon commandIcon(int commandId) {
    const auto* found = std::find_if(std::begin(kPictograms), std::end(kPictograms),
                                     [commandId](const Pictogram& pg) { return pg.commandId == commandId; });
    // A command with no row gets a null icon, which callers can detect with isNull().
    if (found == std::end(kPictograms))
        return {};
    QIcon icon;
    // The picture is redrawn for each size instead of being scaled from one bitmap, which keeps
    // edges clean. QIcon then picks the pixmap that suits the size asked for.
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm(size, size);
        // A new pixmap has undefined contents, so it must be cleared before painting; transparent
        // pixels let the toolbar show through.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps grid units to pixels: factor 0.5 at size 16 and 1.5 at 48. kGrid has to stay a
        // floating-point value, as integer division would give 0 for the two smaller sizes.
        p.scale(size / kGrid, size / kGrid);
        found->draw(p);
        // Ends painting before the pixmap is handed to the icon; a pixmap should not be copied
        // while a painter is still active on it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// Works directly in pixels, not on the icon grid. The size 403 x 345 is repeated in the gradient
// and the text rectangles, so change them together.
QImage aboutPicture() {
    QImage img(403, 345, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 345);
    sky.setColorAt(0, QColor(0x1e, 0x3a, 0x5f));
    sky.setColorAt(1, QColor(0x7f, 0xa7, 0xc9));
    // Covers the whole image first, which is needed because a new QImage starts with undefined
    // pixels.
    p.fillRect(img.rect(), sky);

    // A casement window: outer frame, a mullion and a transom, two vents.
    const QRectF frame(96, 40, 211, 211);
    // The pen is centred on the rectangle's edge, so the 10-pixel frame reaches 5 pixels outside
    // it, from x = 91 to 312.
    p.setPen(QPen(QColor(0xf4, 0xf4, 0xf0), 10));
    p.setBrush(QColor(0xa9, 0xd2, 0xe8, 200));
    p.drawRect(frame);
    p.drawLine(QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom()));
    p.drawLine(QPointF(frame.left(), frame.top() + 70), QPointF(frame.right(), frame.top() + 70));
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2, Qt::DashLine));
    // Two dashed lines start near the left corners of the lower left pane and meet at (193.5,
    // 211), marking it as a part that opens. The 8-pixel offsets keep them off the frame, and 78
    // is the transom's 70 plus 8.
    p.drawLine(QPointF(frame.left() + 8, frame.top() + 78),
               QPointF(frame.center().x() - 8, frame.bottom() - 40));
    p.drawLine(QPointF(frame.center().x() - 8, frame.bottom() - 40),
               QPointF(frame.left() + 8, frame.bottom() - 8));

    QFont title;
    title.setBold(true);
    // Sizes in pixels, not points, keep the text in proportion to this fixed-size image whatever
    // the screen's resolution.
    title.setPixelSize(36);
    p.setFont(title);
    p.setPen(Qt::white);
    // The text is centred in a band across the full width, below the frame, which ends at y = 256
    // including its pen. The second line's band starts at 304, close under this one.
    p.drawText(QRect(0, 262, 403, 44), Qt::AlignCenter, "Brelm2024");
    QFont sub;
    sub.setPixelSize(14);
    p.setFont(sub);
    p.drawText(QRect(0, 304, 403, 24), Qt::AlignCenter, "Made-to-measure glazing");
    return img;
}

} // namespace artwork
