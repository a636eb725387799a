#pragma once

#include <QByteArray>
#include <QImage>

namespace richtext {

// A picture group's data and the properties that say how to read it.
struct RtfPictureData {
    enum class Kind { Unknown, Png, Jpeg, Dib, WindowsBitmap, WindowsMetafile, EnhancedMetafile };
    Kind kind = Kind::Unknown;
    int width = 0; // picw / pich: pixels for bitmaps, 0.01 mm for metafiles
    int height = 0;
    int goalWidth = 0; // twips
    int goalHeight = 0;
    int scaleX = 100; // percent
    int scaleY = 100;
    int bitsPerPixel = 1;
    int planes = 1;
    int widthBytes = 0;
    QByteArray bytes;
};

// The picture, or a null image for data it cannot read: unsupported kinds,
// damaged data, or a picture larger than the reader accepts.
QImage decodePicture(const RtfPictureData& data);

} // namespace richtext
