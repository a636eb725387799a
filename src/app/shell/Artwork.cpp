#include "app/shell/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace artwork {

QIcon commandIcon(const QString& label, QRgb colour) {
    QIcon icon;
    for (int size : {16, 24, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor base = QColor::fromRgb(colour);
        p.setBrush(base);
        p.setPen(base.darker(150));
        p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
        QFont f;
        f.setBold(true);
        f.setPixelSize(label.size() > 2 ? size * 5 / 16 : size * 7 / 16);
        p.setFont(f);
        p.setPen(base.lightness() > 150 ? Qt::black : Qt::white);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, label);
        icon.addPixmap(pm);
    }
    return icon;
}

QImage aboutPicture() {
    QImage img(403, 345, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 345);
    sky.setColorAt(0, QColor(0x1e, 0x3a, 0x5f));
    sky.setColorAt(1, QColor(0x7f, 0xa7, 0xc9));
    p.fillRect(img.rect(), sky);

    // A casement window: outer frame, a mullion and a transom, two vents.
    const QRectF frame(96, 40, 211, 211);
    p.setPen(QPen(QColor(0xf4, 0xf4, 0xf0), 10));
    p.setBrush(QColor(0xa9, 0xd2, 0xe8, 200));
    p.drawRect(frame);
    p.drawLine(QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom()));
    p.drawLine(QPointF(frame.left(), frame.top() + 70), QPointF(frame.right(), frame.top() + 70));
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2, Qt::DashLine));
    p.drawLine(QPointF(frame.left() + 8, frame.top() + 78),
               QPointF(frame.center().x() - 8, frame.bottom() - 40));
    p.drawLine(QPointF(frame.center().x() - 8, frame.bottom() - 40),
               QPointF(frame.left() + 8, frame.bottom() - 8));

    QFont title;
    title.setBold(true);
    title.setPixelSize(36);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 262, 403, 44), Qt::AlignCenter, "Brelm2024");
    QFont sub;
    sub.setPixelSize(14);
    p.setFont(sub);
    p.drawText(QRect(0, 304, 403, 24), Qt::AlignCenter, "Made-to-measure glazing");
    return img;
}

} // namespace artwork
