#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QImage>
#include <QList>
#include <QRgb>

#include "platform/bitmap/Dib.h"

// Capturing pictures into device-independent bitmaps and bitmap files. A
// "bitmap" here is the picture as drawn (a QImage); the palette is a colour
// table, null for the default one of the depth.
namespace platform::bitmap {

// The picture at its own depth (1 bit for a mono image, 8 for an indexed one,
// 24 for a packed RGB one, 32 for every other format), cut to at most
// maxWidth x maxHeight from its top-left corner. Nullopt for a null picture,
// a cap that leaves nothing, or a compression other than BI_RGB (bit fields
// in particular): pictures are only ever written uncompressed. Without a
// palette an indexed picture keeps its own colour table.
std::optional<Dib> DDBToDIB(const QImage& bitmap, std::int32_t compression, const QList<QRgb>* palette,
                            int maxWidth, int maxHeight);

// The whole picture at 8 bits per pixel with a 256-entry colour table (the
// palette, or the default one). Nullopt as above.
std::optional<Dib> DDBToDIB(const QImage& bitmap, std::int32_t compression, const QList<QRgb>* palette);

// Writes the bitmap file: the file header, then the block. The file is
// replaced as a whole, so a failed write leaves an older file as it was. False
// for a null DIB (no file is made) or when the file cannot be written.
bool WriteDIB(const std::string& path, const std::optional<Dib>& dib);

// The picture in a bitmap file, or a null image when the file is missing or
// not a picture Dib::fromFileBytes takes.
QImage readBitmapFile(const std::string& path);

} // namespace platform::bitmap
