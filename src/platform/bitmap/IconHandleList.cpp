/*
 * Loads pictures from a folder as icons and keeps a copy of each loaded one in the list until it
 * is cleared.
 */
#include "platform/bitmap/IconHandleList.h"

#include <QPixmap>

#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"

namespace platform::bitmap {

QIcon IconHandleList::load(const std::string& folder, const std::string& name) {
    // The extension is added after cleaning, so an empty name looks for "_.bmp".
    const std::optional<std::string> path =
        files::findFileNoCase(folder, files::cleanFileName(name) + ".bmp");
    if (!path)
        return {};
    const QImage image = readBitmapFile(*path);
    if (image.isNull())
        return {};
    QIcon icon(QPixmap::fromImage(image));
    m_icons.push_back(icon);
    return icon;
}

void PictureReleaseMemory(IconHandleList& list) {
    list.clear();
}

} // namespace platform::bitmap
