/*
 * Turns the raw data of one picture into a QImage, choosing the reader by the kind stored with it.
 * PNG and JPEG go to Qt's readers. Both metafile readers walk the records until one holds a bitmap
 * that decodes, and hand that bitmap to the packed DIB reader, which puts a file header in front
 * and tries the project's own Dib before Qt. Sizes are held to the pixel limit before pixels are
 * decoded, and a failure comes back as a null image.
 */
#include "platform/richtext/RtfPictureData.h"

#include <cstdint>
#include <cstring>
#include <span>

#include <QBuffer>
#include <QImageReader>

#include "platform/bitmap/Dib.h"

namespace richtext {

namespace {

// A template has no business holding pictures larger than this; a damaged
// header that claims more is refused before anything is allocated.
constexpr qint64 kMaxPixels = 6000LL * 6000LL;

// Little-endian read that gives 0 when the four bytes are not all inside the data. Callers lean on
// that: a header or record size of 0 fails their minimum checks, so truncated data ends the read.
std::uint32_t u32At(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 4 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t u16At(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 2 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint16_t(p[0] | p[1] << 8);
}

QImage readWithQt(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    // A size the reader cannot tell before decoding counts as a failure too.
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

void putU32(char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = char((v >> (8 * i)) & 0xFF);
}

// A packed DIB (info header, colour table, pixels) read as a bitmap file
// would be: the file header only says where the pixels start.
QImage dibToImage(const QByteArray& dib) {
    const std::uint32_t headerSize = u32At(dib, 0);
    // The core header, at 12 bytes, is the shortest. Refusing a header longer than the data keeps
    // the fixed offsets read below inside it.
    if (headerSize < 12 || headerSize > std::uint32_t(dib.size()))
        return {};
    qint64 colours = 0;
    qint64 masks = 0;
    if (headerSize >= 40) {
        const int bits = u16At(dib, 14);
        const std::uint32_t compression = u32At(dib, 16);
        const std::uint32_t used = u32At(dib, 32);
        // A stored count of 0 means the full table for the depth: 256 entries at 8 bits, none at
        // 24.
        colours = used != 0 ? qint64(used) : (bits <= 8 ? (qint64(1) << bits) : 0);
        if (colours > 256)
            colours = 256;
        // Compression 3 marks bit fields: three four-byte masks follow a 40-byte header, while
        // longer headers hold them inside.
        if (compression == 3 && headerSize == 40)
            masks = 12;
    } else {
        const int bits = u16At(dib, 10);
        colours = bits <= 8 ? (qint64(1) << bits) : 0;
        colours *= 3; // core headers carry three-byte entries
        colours = (colours + 3) / 4;
    }
    // Counted from the start of the file, hence the 14 bytes of file header. An 8-bit picture with
    // a 40-byte header and a used count of 0 has its pixels at 14 + 40 + 0 + 4 * 256 = 1078.
    const qint64 offset = 14 + qint64(headerSize) + masks + 4 * colours;
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    putU32(file.data() + 2, std::uint32_t(14 + dib.size()));
    putU32(file.data() + 10, std::uint32_t(offset));
    file += dib;

    if (headerSize >= 40) {
        const auto* begin = reinterpret_cast<const std::uint8_t*>(file.constData());
        const std::int64_t w = std::int32_t(u32At(dib, 4));
        const std::int64_t h = std::int32_t(u32At(dib, 8));
        // A negative height marks rows stored top first, so its magnitude is what counts. The
        // 64-bit values keep the negation and the product from overflowing.
        if (w <= 0 || h == 0 || w * (h < 0 ? -h : h) > kMaxPixels)
            return {};
        if (auto ours = platform::bitmap::Dib::fromFileBytes(std::span(begin, std::size_t(file.size()))))
            return ours->toImage();
    }
    // Compressed and bit-field pictures: Qt's own reader knows them.
    return readWithQt(file, "bmp");
}

// A device-dependent bitmap: rows top first, each widthBytes long.
QImage windowsBitmapToImage(const RtfPictureData& data) {
    const int w = data.width;
    const int h = data.height;
    const int bpp = data.bitsPerPixel * std::max(1, data.planes);
    if (w <= 0 || h <= 0 || qint64(w) * h > kMaxPixels)
        return {};
    QImage::Format format = QImage::Format_Invalid;
    switch (bpp) {
    case 1:
        format = QImage::Format_Mono;
        break;
    case 8:
        format = QImage::Format_Indexed8;
        break;
    case 24:
        format = QImage::Format_BGR888;
        break;
    case 32:
        format = QImage::Format_RGB32;
        break;
    default:
        return {};
    }
    const qint64 rowBytes = (qint64(w) * bpp + 7) / 8;
    // Without a given row length, rows are padded to 16 bits: 5 pixels at 24 bits fill 15 bytes
    // and get a stride of (120 + 15) / 16 * 2 = 16.
    const qint64 stride = data.widthBytes > 0 ? data.widthBytes : (qint64(w) * bpp + 15) / 16 * 2;
    // Keeps the copy below inside the source: a row must fit its stride, and all h strides must be
    // present.
    if (stride < rowBytes || stride * h > data.bytes.size())
        return {};
    QImage image(w, h, format);
    if (image.isNull())
        return {};
    if (bpp == 1)
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    else if (bpp == 8)
        image.setColorTable(platform::bitmap::Dib::defaultColourTable(8));
    // Copied row by row because QImage aligns its lines to 32 bits, which need not match the
    // source stride.
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), data.bytes.constData() + stride * y, std::size_t(rowBytes));
    return image;
}

// Word processors wrap pasted bitmaps in a metafile that draws one DIB; that
// DIB is the picture. Metafiles that draw anything else are not read.
QImage metafileToImage(const QByteArray& wmf) {
    qsizetype pos = 0;
    if (u32At(wmf, 0) == 0x9AC6CDD7u)
        pos = 22;
    // The standard header gives its own length in 16-bit words, normally 9, so the records start
    // 18 bytes on.
    pos += qsizetype(u16At(wmf, pos + 2)) * 2;
    while (pos + 6 <= wmf.size()) {
        const qint64 size = qint64(u32At(wmf, pos)) * 2;
        const int function = u16At(wmf, pos + 4);
        // A record holds at least its size and function number, six bytes. Stopping below that
        // also makes sure pos moves forward.
        if (size < 6)
            break;
        const qint64 end = std::min<qint64>(pos + size, wmf.size());
        // The DIB follows the call's fixed arguments, whose length differs by function; the 6
        // skips the record's size and function number.
        qint64 dibAt = -1;
        if (function == 0x0F43) // StretchDIBits
            dibAt = pos + 6 + 22;
        else if (function == 0x0B41) // DIBStretchBlt
            dibAt = pos + 6 + 20;
        else if (function == 0x0940) // DIBBitBlt
            dibAt = pos + 6 + 16;
        else if (function == 0x0D33) // SetDIBitsToDevice
            dibAt = pos + 6 + 18;
        if (dibAt >= 0 && dibAt < end) {
            const QImage image = dibToImage(wmf.mid(dibAt, end - dibAt));
            if (!image.isNull())
                return image;
        }
        if (function == 0)
            break;
        pos = qsizetype(end);
    }
    return {};
}

QImage enhancedMetafileToImage(const QByteArray& emf) {
    qsizetype pos = 0;
    while (pos + 8 <= emf.size()) {
        const std::uint32_t type = u32At(emf, pos);
        const qint64 size = u32At(emf, pos + 4);
        if (size < 8)
            break;
        const qint64 end = std::min<qint64>(pos + size, emf.size());
        if (type == 81) { // StretchDIBits
            const qint64 bmiAt = pos + qint64(u32At(emf, pos + 48));
            const qint64 bmiSize = u32At(emf, pos + 52);
            const qint64 bitsAt = pos + qint64(u32At(emf, pos + 56));
            const qint64 bitsSize = u32At(emf, pos + 60);
            // Header and pixels may lie apart in the record, so they are joined into one packed
            // DIB. Both ranges must end within the record, and the 64-bit sums of 32-bit fields
            // cannot overflow.
            if (bmiAt + bmiSize <= end && bitsAt + bitsSize <= end && bmiSize > 0) {
                const QImage image = dibToImage(emf.mid(bmiAt, bmiSize) + emf.mid(bitsAt, bitsSize));
                if (!image.isNull())
                    return image;
            }
        }
        if (type == 14) // end of file
            break;
        pos = qsizetype(end);
    }
    return {};
}

} // namespace

QImage decodePicture(const RtfPictureData& data) {
    switch (data.kind) {
    case RtfPictureData::Kind::Png:
        return readWithQt(data.bytes, "png");
    case RtfPictureData::Kind::Jpeg:
        return readWithQt(data.bytes, "jpeg");
    case RtfPictureData::Kind::Dib:
        return dibToImage(data.bytes);
    case RtfPictureData::Kind::WindowsBitmap:
        return windowsBitmapToImage(data);
    case RtfPictureData::Kind::WindowsMetafile:
        return metafileToImage(data.bytes);
    case RtfPictureData::Kind::EnhancedMetafile:
        return enhancedMetafileToImage(data.bytes);
    case RtfPictureData::Kind::Unknown:
        break;
    }
    return {};
}

} // namespace richtext
