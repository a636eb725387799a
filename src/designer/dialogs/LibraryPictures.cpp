/*
 * Loads the picture of a library design, draws a default one and shows either on a tool button,
 * with a null image standing for a picture that can't be found so that the caller can choose the
 * default.
 */
#include "designer/dialogs/LibraryPictures.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"
#include "platform/text/Text.h"
#include "records/CLibraryObject.h"

namespace designer {

QImage libraryPicture(const std::string& folder, const CLibraryObject& design) {
    if (design.m_strPicture.empty())
        return {};
    // The extension is added here, so the design's picture field holds the name without it.
    const std::string file = platform::files::cleanFileName(design.m_strPicture) + ".bmp";
    const std::optional<std::string> path = platform::files::findFileNoCase(folder, file);
    return path ? platform::bitmap::readBitmapFile(*path) : QImage();
}

QImage defaultLibraryPicture() {
    QImage image(400, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::darkGray, 8));
    p.drawRect(60, 40, 280, 240);
    p.setPen(QPen(Qt::gray, 4, Qt::DotLine));
    p.drawLine(60, 40, 340, 280);
    p.drawLine(340, 40, 60, 280);
    return image;
}

void showPictureButton(QToolButton* button, const QImage& picture, const std::string& caption) {
    // Whole-number division gives 0 for a side under 4 pixels, so each side is kept at 1 or more.
    // The 400 x 320 default picture becomes 100 x 80.
    const QImage quarter =
        picture.scaled(std::max(1, picture.width() / 4), std::max(1, picture.height() / 4));
    button->setIcon(QIcon(QPixmap::fromImage(quarter)));
    button->setIconSize(quarter.size());
    button->setText(platform::fromAnsi(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setEnabled(true);
    button->show();
}

void hidePictureButton(QToolButton* button) {
    button->setIcon(QIcon());
    button->setText(QString());
    button->setEnabled(false);
    button->hide();
}

} // namespace designer
