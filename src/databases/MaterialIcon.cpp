/*
 * Draws or scales a material's picture on a white square and writes it to disk. Saving converts
 * the image to RGB888, turns it into a DIB and writes that under a path built from folder and
 * cleaned name. The default icon takes the same route, so its file is named and encoded alike.
 */
#include "databases/MaterialIcon.h"

#include <algorithm>

#include <QPainter>

#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"

namespace databases {

QImage DefaultMaterialIcon() {
    QImage icon(kIconSize, kIconSize, QImage::Format_RGB888);
    icon.fill(Qt::white);
    QPainter p(&icon);
    // A hollow bar section with a chamber, in the greys of a mill finish.
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(170, 175, 180));
    // The pen's outline adds a pixel to width and height, so this covers columns 4 to 27.
    p.drawRect(4, 8, 23, 15);
    p.setBrush(Qt::white);
    p.drawRect(8, 12, 7, 7);
    p.drawRect(18, 12, 5, 7);
    p.end();
    return icon;
}

QImage MaterialIconFromPicture(const QImage& picture) {
    QImage icon(kIconSize, kIconSize, QImage::Format_RGB888);
    icon.fill(Qt::white);
    if (picture.isNull())
        return icon;
    const int w = picture.width();
    const int h = picture.height();
    // A picture under 32 pixels would give a factor of 0.
    const int factor = std::max(1, (w >= h ? w : h) / kIconSize);
    // A 100 x 50 picture has factor 3 and becomes 32 x 16; a 63 x 40 one has factor 1 and becomes
    // 32 x 40, losing its lowest 8 rows.
    const QSize size =
        w >= h ? QSize(kIconSize, std::max(1, h / factor)) : QSize(std::max(1, w / factor), kIconSize);
    QPainter p(&icon);
    p.drawImage(QRect(QPoint(0, 0), size), picture);
    p.end();
    return icon;
}

std::string MaterialIconPath(const std::string& materialFolder, const std::string& picture) {
    return platform::files::withTrailingSeparator(materialFolder) + platform::files::cleanFileName(picture) +
           ".bmp";
}

bool SaveMaterialIcon(const std::string& materialFolder, const std::string& picture, const QImage& icon) {
    const QImage rgb = icon.convertToFormat(QImage::Format_RGB888);
    return platform::bitmap::WriteDIB(
        MaterialIconPath(materialFolder, picture),
        platform::bitmap::DDBToDIB(rgb, platform::bitmap::BI_RGB, nullptr, kIconSize, kIconSize));
}

bool SaveIconBMP(const std::string& materialFolder, const std::string& picture) {
    return SaveMaterialIcon(materialFolder, picture, DefaultMaterialIcon());
}

} // namespace databases
