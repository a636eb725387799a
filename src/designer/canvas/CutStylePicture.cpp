/*
 * Draws a square button picture of a cut style: four frame pieces whose corners show how they
 * meet, then a mullion and a transom crossing in the middle. The start of the code chooses the
 * corner joints, while the style record decides which of the crossing members runs through.
 */
#include "designer/canvas/CutStylePicture.h"

#include <QPainter>
#include <QPolygon>

#include "designer/model/DesignVocabulary.h"

namespace designer {

QPixmap cutStylePicture(std::string_view code, bool pressed, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(pressed ? QColor(170, 200, 240) : QColor(240, 240, 240));
    // An unknown code yields the plain background, still coloured for the pressed state.
    const auto style = findCutStyle(code);
    if (!style)
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    // All measures are whole-number fractions of the size. For size 40 the margin is 5 and the
    // thickness 4, so the frame spans 5 to 35 and the mullion 18 to 22.
    const int m = size / 8;  // margin
    const int t = size / 10; // member thickness
    const int l = m, r = size - m, top = m, bottom = size - m;
    const int cx = size / 2, cy = size / 2;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 255));
    // The outer frame's four pieces.
    const bool mitre = code.substr(0, 1) == "M";
    const bool fullHeight = code.substr(0, 2) == "FH";
    const auto piece = [&](QPolygon poly) { p.drawPolygon(poly); };
    if (mitre) {
        // Each piece is a trapezium with its long side outside; the slanted ends shared with its
        // neighbours draw the diagonal joints.
        piece(QPolygon({{l, top}, {r, top}, {r - t, top + t}, {l + t, top + t}}));
        piece(QPolygon({{l, bottom}, {r, bottom}, {r - t, bottom - t}, {l + t, bottom - t}}));
        piece(QPolygon({{l, top}, {l + t, top + t}, {l + t, bottom - t}, {l, bottom}}));
        piece(QPolygon({{r, top}, {r - t, top + t}, {r - t, bottom - t}, {r, bottom}}));
    } else if (fullHeight) {
        // The uprights take the full height and the horizontals fit between them; the last branch
        // does the reverse.
        p.drawRect(QRect(QPoint(l, top), QPoint(l + t, bottom)));
        p.drawRect(QRect(QPoint(r - t, top), QPoint(r, bottom)));
        p.drawRect(QRect(QPoint(l + t, top), QPoint(r - t, top + t)));
        p.drawRect(QRect(QPoint(l + t, bottom - t), QPoint(r - t, bottom)));
    } else {
        p.drawRect(QRect(QPoint(l, top), QPoint(r, top + t)));
        p.drawRect(QRect(QPoint(l, bottom - t), QPoint(r, bottom)));
        p.drawRect(QRect(QPoint(l, top + t), QPoint(l + t, bottom - t)));
        p.drawRect(QRect(QPoint(r - t, top + t), QPoint(r, bottom - t)));
    }
    // The member that runs through is drawn last, over the other.
    p.setBrush(QColor(200, 200, 200));
    // Both members stop at the frame's inner edges, so they do not cover the corner joints.
    const QRect mullion(QPoint(cx - t / 2, top + t), QPoint(cx + t / 2, bottom - t));
    const QRect transom(QPoint(l + t, cy - t / 2), QPoint(r - t, cy + t / 2));
    if (style->longMullion) {
        p.drawRect(transom);
        p.drawRect(mullion);
    } else {
        p.drawRect(mullion);
        p.drawRect(transom);
    }
    return pixmap;
}

} // namespace designer
