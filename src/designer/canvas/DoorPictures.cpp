/*
 * Draws small pictures of doors in code, sized from the requested image size. A style number is
 * split into traits (opening direction, hinge side, one or two leaves, mid rail), and each trait
 * adds its own lines over a common frame. A shared helper draws one leaf, and a double door calls
 * it twice with mirrored hinge sides. The fallback picture for a system is a fixed drawing that
 * depends on the size alone.
 */
#include "designer/canvas/DoorPictures.h"

#include <QPainter>
#include <QPen>

#include "designer/operations/DoorOperations.h"
#include "platform/text/Ansi.h"

namespace designer {

namespace {

// Draws an opened leaf as three lines from the hinge side, with the free edge one sixth of the
// width short of the opposite side. For a height of 80 the drop is 10: the free edge starts 10
// below the top and ends 10 above the bottom when opening in, or 5 below the bottom when opening
// out.
void leaf(QPainter& p, const QRect& r, bool hingeLeft, bool openOut) {
    const int hinge = hingeLeft ? r.left() + 3 : r.right() - 3;
    const int far = hingeLeft ? r.right() - r.width() / 6 : r.left() + r.width() / 6;
    const int drop = r.height() / 8;
    const int low = openOut ? r.bottom() + drop / 2 : r.bottom() - drop;
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.drawLine(hinge, r.top(), far, r.top() + drop);
    p.drawLine(far, r.top() + drop, far, low);
    p.drawLine(far, low, hinge, r.bottom());
    p.setPen(QPen(QColor(0, 0, 255), 3));
    const int x = hingeLeft ? r.left() : r.right();
    // Two hinge marks, at a quarter and three quarters of the height.
    for (const int y : {r.top() + r.height() / 4, r.top() + 3 * r.height() / 4})
        p.drawLine(x, y - 4, x, y + 4);
}

} // namespace

QImage DoorPictures::Style(std::int32_t style, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const int textRoom = 26;
    // The outline ends 6 px from the left, top and right edges; textRoom keeps the strip below
    // free for the label.
    const QRect frame(6, 6, size.width() - 13, size.height() - 13 - textRoom);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(frame);
    const QRect inner = frame.adjusted(4, 4, -4, -4);
    p.drawRect(inner);
    const bool openOut = doorStyleOpensOut(style);
    // Odd styles from 1 up are hung on the right: style 1 gives 0, style 2 gives 1. Double doors
    // do not use this.
    const bool rightHung = (style - 1) % 4 % 2 == 0;
    if (isDoubleDoorStyle(style)) {
        const int split = inner.center().x();
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(split, inner.top(), split, inner.bottom());
        // Both leaves share the split line and hinge on the outer sides, so their free edges face
        // each other.
        leaf(p, QRect(QPoint(inner.left(), inner.top()), QPoint(split, inner.bottom())), true, openOut);
        leaf(p, QRect(QPoint(split, inner.top()), QPoint(inner.right(), inner.bottom())), false, openOut);
    } else {
        leaf(p, inner, !rightHung, openOut);
    }
    if (doorStyleHasMidRail(style)) {
        // Painted after the leaves, so the rail covers their lines. An inner rectangle with top 10
        // and height 81 puts y at 10 + 48 = 58, and the bar covers rows 56 to 60.
        const int y = inner.top() + inner.height() * 3 / 5;
        p.fillRect(QRect(inner.left() + 1, y - 2, inner.width() - 1, 5), QColor(128, 128, 128));
    }
    // The threshold the door stands on.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(frame.left() - 3, frame.bottom() + 1, frame.right() + 3, frame.bottom() + 1);
    QFont font = p.font();
    // A pixel size keeps the label's height independent of the device's resolution.
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect label(2, size.height() - textRoom - 4, size.width() - 4, textRoom);
    p.drawText(label, Qt::AlignCenter | Qt::TextWordWrap,
               QString::number(style) + ". " + platform::fromAnsi(doorStyleText(style)));
    return image;
}

QImage DoorPictures::DefaultSystem(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRect frame(10, 10, size.width() - 21, size.height() - 21);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(frame);
    // A stile-and-rail section: the leaf inside its frame with a glazed panel.
    const QRect leafRect = frame.adjusted(8, 8, -8, -8);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(leafRect);
    // The glass stops a third of the leaf's height above its bottom, which leaves a solid lower
    // panel.
    const QRect glass = leafRect.adjusted(14, 14, -14, -leafRect.height() / 3);
    p.fillRect(glass, QColor(200, 225, 245));
    p.drawRect(glass);
    // This bar starts 12 px in from the leaf's right edge and the glass ends 14 px in, so the two
    // do not overlap.
    p.fillRect(QRect(leafRect.right() - 12, leafRect.center().y() - 10, 4, 20), QColor(90, 90, 90));
    return image;
}

} // namespace designer
