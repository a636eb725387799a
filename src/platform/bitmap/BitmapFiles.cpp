/*
 * Connects QImage pictures, Dib blocks and bitmap files. The DDBToDIB overloads choose depth, size
 * and palette and leave the packing to Dib::fromImage; WriteDIB and readBitmapFile move the result
 * to and from disk.
 */
#include "platform/bitmap/BitmapFiles.h"

#include <algorithm>
#include <new>

#include "platform/files/Files.h"

namespace platform::bitmap {

namespace {

// 16-bit and alpha formats also land in the default case and are stored at 32 bits.
int ownDepth(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
        return 8;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return 24;
    default:
        return 32;
    }
}

} // namespace

std::optional<Dib> DDBToDIB(const QImage& bitmap, std::int32_t compression, const QList<QRgb>* palette,
                            int maxWidth, int maxHeight) {
    if (compression != BI_RGB || bitmap.isNull())
        return std::nullopt;
    const int width = std::min(bitmap.width(), maxWidth);
    const int height = std::min(bitmap.height(), maxHeight);
    // Catches a zero or negative cap, which std::min passes through.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const QImage picture =
        width == bitmap.width() && height == bitmap.height() ? bitmap : bitmap.copy(0, 0, width, height);
    // A null palette is passed on as it is, so fromImage picks the colour table.
    return Dib::fromImage(picture, ownDepth(bitmap), palette);
}

std::optional<Dib> DDBToDIB(const QImage& bitmap, std::int32_t compression, const QList<QRgb>* palette) {
    if (compression != BI_RGB || bitmap.isNull())
        return std::nullopt;
    // Passed explicitly because fromImage, given null, would use an indexed picture's own table
    // instead.
    const QList<QRgb> defaultPalette = Dib::defaultColourTable(8);
    return Dib::fromImage(bitmap, 8, palette ? palette : &defaultPalette);
}

bool WriteDIB(const std::string& path, const std::optional<Dib>& dib) {
    if (!dib)
        return false;
    return files::writeFileAtomic(path, dib->fileBytes());
}

QImage readBitmapFile(const std::string& path) {
    // A picture too big for memory is a picture we cannot show, nothing worse.
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = files::readFile(path);
        if (!bytes)
            return {};
        const std::optional<Dib> dib = Dib::fromFileBytes(*bytes);
        // toImage can itself return a null image, so callers need only test for that.
        return dib ? dib->toImage() : QImage();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace platform::bitmap
