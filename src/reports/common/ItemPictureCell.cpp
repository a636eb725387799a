/*
 * Draws an item's scaled picture and its text lines side by side into one new image, sized so that
 * both fit.
 */
#include "reports/common/ItemPictureCell.h"

#include <algorithm>

#include <QFont>
#include <QPainter>

namespace reports {

QImage ItemPictureCell(const QImage& picture, double scale, double widthFactor,
                       const std::vector<std::string>& lines, int lineHeight) {
    const int pw = picture.isNull() ? 0 : static_cast<int>(picture.width() * scale);
    const int ph = picture.isNull() ? 0 : static_cast<int>(picture.height() * scale);
    // Room for the lines even when the picture is small or missing.
    const int textWidth = 300;
    // A 400 by 200 picture at scale 0.25 and factor 0.5 is drawn 100 by 50; the width is max(200,
    // 100 + 300) = 400, and five lines of 12 make the height max(50, 62) = 62.
    const int width = std::max(static_cast<int>(picture.width() * widthFactor), pw + textWidth);
    const int height = std::max(ph, static_cast<int>(lines.size()) * lineHeight + 2);
    QImage cell(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill has to come before any drawing.
    cell.fill(Qt::white);
    QPainter painter(&cell);
    if (pw > 0 && ph > 0)
        painter.drawImage(QRect(0, 0, pw, ph), picture);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(lineHeight);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(pw + 4, static_cast<int>(i) * lineHeight, width - pw - 4, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLocal8Bit(lines[i].c_str()));
    return cell;
}

} // namespace reports
