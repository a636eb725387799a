/*
 * Packs pictures into one block of info header, colour table and pixel rows, and unpacks such
 * blocks again. Dib::fromImage builds the block from a QImage, while fromFileBytes cuts it out of
 * a bitmap file once the sizes and offsets have been checked. toImage and fileBytes go the other
 * way, to a picture or to file contents. All of them rely on m_bytes and m_colourCount agreeing,
 * because the pixels are found by skipping the header and four bytes per colour. Numbers are
 * stored low byte first.
 */
#include "platform/bitmap/Dib.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace platform::bitmap {

namespace {

// Pictures wider or taller than this are taken for damaged headers.
constexpr std::int64_t kMaxSide = 65535;

bool supportedDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

void putU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Takes 64 bits so callers can pass computed sizes without a cast; only the low 32 bits are
// stored. Negative values come out in two's complement, which getI32 reverses.
void putI32(std::vector<std::uint8_t>& out, std::size_t at, std::int64_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t getU32(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
           static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}

std::int32_t getI32(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::int32_t>(getU32(in, at));
}

int getU16(std::span<const std::uint8_t> in, std::size_t at) {
    return in[at] | in[at + 1] << 8;
}

// Nearest entry by squared distance; the first of equals wins.
class NearestColour {
public:
    // Keeps a reference, so the table must outlive this object and stay unchanged while answers
    // are cached.
    explicit NearestColour(const QList<QRgb>& table) : m_table(table) {}
    int operator()(QRgb rgb) {
        // Forces the alpha bits on so that colours differing only in alpha share one cache entry.
        rgb |= 0xFF000000u;
        if (auto it = m_cache.find(rgb); it != m_cache.end())
            return it->second;
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < m_table.size(); ++i) {
            const QRgb c = m_table[i];
            const int dr = qRed(c) - qRed(rgb), dg = qGreen(c) - qGreen(rgb), db = qBlue(c) - qBlue(rgb);
            const int distance = dr * dr + dg * dg + db * db;
            // Strictly less, so a later entry at the same distance does not displace an earlier
            // one.
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        // The table scan is paid once per distinct colour rather than once per pixel.
        m_cache.emplace(rgb, best);
        return best;
    }

private:
    const QList<QRgb>& m_table;
    std::unordered_map<QRgb, int> m_cache;
};

} // namespace

std::int64_t Dib::imageSize(int bitCount, std::int64_t width, std::int64_t height) {
    // Rounds each row up to a multiple of 32 bits, then converts to bytes. Three pixels at 24 bits
    // are 72 bits; 72 + 31 = 103, cut down to 96, gives 12 bytes per row. A height of 1 therefore
    // yields the row stride.
    return ((static_cast<std::int64_t>(bitCount) * width + 31) & ~std::int64_t{31}) / 8 * height;
}

QList<QRgb> Dib::defaultColourTable(int bitCount) {
    QList<QRgb> table;
    switch (bitCount) {
    case 1:
        table = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
        break;
    case 4:
        table = {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                 qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                 qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                 qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
        break;
    case 8:
        // A 6 x 6 x 6 cube with steps of 51 gives 216 entries, and the 40 greys below bring the
        // table to 256. Pure red (r = 5, g = b = 0) sits at index 180.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    table.push_back(qRgb(r * 51, g * 51, b * 51));
        // Greys between the cube's own six, so that smoothed text edges
        // keep their shade.
        for (int i = 1; i <= 40; ++i) {
            // Runs from 6 at i = 1 to 248 at i = 40; black and white are already in the cube.
            const int level = i * 255 / 41;
            table.push_back(qRgb(level, level, level));
        }
        break;
    default:
        break;
    }
    return table;
}

std::optional<Dib> Dib::fromImage(const QImage& image, int bitCount, const QList<QRgb>* colours) {
    if (image.isNull() || !supportedDepth(bitCount))
        return std::nullopt;
    const std::int64_t width = image.width(), height = image.height();
    QList<QRgb> table;
    // Pixels are matched to the entries given, never to the black padding.
    QList<QRgb> matchable;
    if (bitCount <= 8) {
        matchable = colours ? *colours
                            : (image.format() == QImage::Format_Indexed8 ? image.colorTable()
                                                                         : defaultColourTable(bitCount));
        table = matchable;
        // The stored table has the full 2, 16 or 256 entries whatever the palette's length. The
        // header's colours-used field can then stay zero, which fromFileBytes reads as a full
        // table.
        table.resize(qsizetype{1} << bitCount, qRgb(0, 0, 0));
        if (matchable.size() > table.size())
            matchable.resize(table.size());
        // An empty palette leaves nothing to match, so the black padding is used after all and
        // each matched pixel gets index 0.
        if (matchable.isEmpty())
            matchable = table;
    }

    Dib dib;
    dib.m_colourCount = static_cast<int>(table.size());
    const std::int64_t rowBytes = imageSize(bitCount, width, 1);
    // At 24 and 32 bits the table is empty, so the pixels follow the header directly.
    const std::size_t bitsAt = kInfoHeaderSize + 4 * static_cast<std::size_t>(table.size());
    // The zero fill matters: row padding and unset header fields rely on it, and the index loop
    // ORs its bits into these bytes.
    dib.m_bytes.assign(bitsAt + static_cast<std::size_t>(rowBytes * height), 0);
    std::vector<std::uint8_t>& out = dib.m_bytes;
    putI32(out, 0, kInfoHeaderSize);
    putI32(out, 4, width);
    // A positive height marks the rows as bottom-up, which the row calculations below must match.
    putI32(out, 8, height);
    putU16(out, 12, 1);
    putU16(out, 14, static_cast<std::uint32_t>(bitCount));
    putI32(out, 16, BI_RGB);
    putI32(out, 20, rowBytes * height);
    for (qsizetype i = 0; i < table.size(); ++i) {
        const std::size_t at = kInfoHeaderSize + 4 * static_cast<std::size_t>(i);
        // Entries are stored blue, green, red, with the fourth byte left zero.
        out[at] = static_cast<std::uint8_t>(qBlue(table[i]));
        out[at + 1] = static_cast<std::uint8_t>(qGreen(table[i]));
        out[at + 2] = static_cast<std::uint8_t>(qRed(table[i]));
    }

    if (bitCount <= 8) {
        // Indices are kept only where they mean the same colour in the new
        // table.
        // colorTable() returns a copy: take it once, or begin() and end()
        // would belong to two different lists.
        const QList<QRgb> own = image.colorTable();
        const bool keepIndices = image.format() == QImage::Format_Indexed8 && own.size() <= table.size() &&
                                 std::equal(own.begin(), own.end(), table.begin());
        // Without kept indices the lines are read as QRgb below, so the picture must first be in a
        // 32-bit format.
        const QImage source = keepIndices ? image : image.convertToFormat(QImage::Format_RGB32);
        NearestColour nearest(matchable);
        const int perByte = 8 / bitCount;
        for (std::int64_t y = 0; y < height; ++y) {
            // Picture row 0 goes to the end of the block: with height 3, y = 0 is written to
            // stored row 2.
            const std::size_t row = bitsAt + static_cast<std::size_t>((height - 1 - y) * rowBytes);
            const uchar* line = source.constScanLine(static_cast<int>(y));
            for (std::int64_t x = 0; x < width; ++x) {
                const int index = keepIndices ? line[x] : nearest(reinterpret_cast<const QRgb*>(line)[x]);
                // The leftmost pixel takes the highest bits. At 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0; at 8 bits the shift is 0 throughout.
                const int shift = 8 - bitCount * (1 + static_cast<int>(x % perByte));
                out[row + static_cast<std::size_t>(x / perByte)] |= static_cast<std::uint8_t>(index << shift);
            }
        }
    } else {
        const QImage source = image.convertToFormat(QImage::Format_RGB32);
        const std::size_t step = static_cast<std::size_t>(bitCount / 8);
        for (std::int64_t y = 0; y < height; ++y) {
            const std::size_t row = bitsAt + static_cast<std::size_t>((height - 1 - y) * rowBytes);
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(y)));
            for (std::int64_t x = 0; x < width; ++x) {
                const std::size_t at = row + static_cast<std::size_t>(x) * step;
                // At 32 bits the step is 4 and the fourth byte stays zero.
                out[at] = static_cast<std::uint8_t>(qBlue(line[x]));
                out[at + 1] = static_cast<std::uint8_t>(qGreen(line[x]));
                out[at + 2] = static_cast<std::uint8_t>(qRed(line[x]));
            }
        }
    }
    return dib;
}

std::optional<Dib> Dib::fromFileBytes(std::span<const std::uint8_t> file) {
    // Makes the fixed-offset header reads below stay within the file.
    if (file.size() < static_cast<std::size_t>(kFileHeaderSize + kInfoHeaderSize))
        return std::nullopt;
    if (getU16(file, 0) != kFileType)
        return std::nullopt;
    const std::uint32_t bitsOffset = getU32(file, 10);
    const auto info = file.subspan(kFileHeaderSize);
    const std::uint32_t headerSize = getU32(info, 0);
    const std::int64_t width = getI32(info, 4);
    const std::int64_t height = getI32(info, 8);
    const int bitCount = getU16(info, 14);
    const std::int32_t compression = getI32(info, 16);
    const std::uint32_t coloursUsed = getU32(info, 32);
    if (headerSize < static_cast<std::uint32_t>(kInfoHeaderSize) || headerSize > info.size())
        return std::nullopt;
    if (compression != BI_RGB || !supportedDepth(bitCount))
        return std::nullopt;
    // A negative height means top-down rows. The value was widened to 64 bits, so negating even
    // the smallest 32-bit number cannot overflow.
    const std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0 || width > kMaxSide || rows > kMaxSide)
        return std::nullopt;

    std::int64_t colours = 0;
    if (bitCount <= 8) {
        // Zero means the full table for the depth, for example 16 entries at 4 bits; a larger
        // count than that is refused.
        colours = coloursUsed != 0 ? coloursUsed : (std::int64_t{1} << bitCount);
        if (colours > (std::int64_t{1} << bitCount))
            return std::nullopt;
    }
    const std::int64_t tableAt = kFileHeaderSize + static_cast<std::int64_t>(headerSize);
    const std::int64_t tableEnd = tableAt + 4 * colours;
    const std::int64_t bitsBytes = imageSize(bitCount, width, rows);
    // The pixels may start after a gap behind the table but must not overlap it, and must end
    // within the file. The sums are 64-bit, so a huge offset cannot wrap round and pass.
    if (tableEnd > static_cast<std::int64_t>(file.size()) || bitsOffset < tableEnd ||
        static_cast<std::int64_t>(bitsOffset) + bitsBytes > static_cast<std::int64_t>(file.size()))
        return std::nullopt;

    Dib dib;
    dib.m_colourCount = static_cast<int>(colours);
    dib.m_bytes.reserve(static_cast<std::size_t>(kInfoHeaderSize + 4 * colours + bitsBytes));
    // Only the basic header is kept. A longer one is cut, so its size field is rewritten next to
    // match.
    dib.m_bytes.assign(info.begin(), info.begin() + kInfoHeaderSize);
    putI32(dib.m_bytes, 0, kInfoHeaderSize);
    // Uncompressed files may leave the image size at zero, so it is filled in here.
    if (getU32(info, 20) == 0)
        putI32(dib.m_bytes, 20, bitsBytes);
    // Table and pixels are copied separately, which closes any gap between them; toImage expects
    // them adjacent.
    dib.m_bytes.insert(dib.m_bytes.end(), file.begin() + tableAt, file.begin() + tableEnd);
    dib.m_bytes.insert(dib.m_bytes.end(), file.begin() + bitsOffset, file.begin() + bitsOffset + bitsBytes);
    return dib;
}

std::int32_t Dib::readI32(std::size_t at) const {
    return getI32(m_bytes, at);
}

int Dib::readU16(std::size_t at) const {
    return getU16(m_bytes, at);
}

QList<QRgb> Dib::colourTable() const {
    QList<QRgb> table;
    for (int i = 0; i < m_colourCount; ++i) {
        const std::size_t at = kInfoHeaderSize + 4 * static_cast<std::size_t>(i);
        table.push_back(qRgb(m_bytes[at + 2], m_bytes[at + 1], m_bytes[at]));
    }
    return table;
}

QImage Dib::toImage() const {
    const int bits = bitCount();
    const int w = width();
    const int rows = height() < 0 ? -height() : height();
    const bool bottomUp = height() > 0;
    const std::int64_t stride = rowBytes();
    // Uses the stored colour count, not the depth's full one, since a table taken from a file may
    // be short.
    const std::size_t bitsAt = kInfoHeaderSize + 4 * static_cast<std::size_t>(m_colourCount);
    // Depths of 1 and 4 bits are widened to one byte per index.
    QImage image(w, rows, bits <= 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    if (bits <= 8) {
        QList<QRgb> table = colourTable();
        // An index beyond a short table shows black rather than reading past it.
        const int entries = 1 << bits;
        table.resize(entries, qRgb(0, 0, 0));
        image.setColorTable(table);
    }
    const int perByte = bits <= 8 ? 8 / bits : 1;
    const int mask = bits <= 8 ? (1 << bits) - 1 : 0;
    for (int y = 0; y < rows; ++y) {
        // Bottom-up blocks are read from the last stored row; top-down ones in order.
        const std::size_t row = bitsAt + static_cast<std::size_t>((bottomUp ? rows - 1 - y : y) * stride);
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (bits <= 8) {
                const int shift = 8 - bits * (1 + x % perByte);
                // Undoes the packing in fromImage: at 4 bits, byte 0xA3 gives index 10 for x = 0
                // and 3 for x = 1.
                line[x] = static_cast<uchar>((m_bytes[row + static_cast<std::size_t>(x / perByte)] >> shift) &
                                             mask);
            } else {
                const std::size_t at = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
                // qRgb sets full opacity, so the fourth byte of a 32-bit pixel is ignored.
                reinterpret_cast<QRgb*>(line)[x] = qRgb(m_bytes[at + 2], m_bytes[at + 1], m_bytes[at]);
            }
        }
    }
    return image;
}

std::vector<std::uint8_t> Dib::fileBytes() const {
    // Sized once: the file header, then the DIB copied in after it.
    std::vector<std::uint8_t> file(kFileHeaderSize + m_bytes.size(), 0);
    putU16(file, 0, kFileType);
    // The size field counts the whole file, its own header included.
    putI32(file, 2, static_cast<std::int64_t>(m_bytes.size()) + kFileHeaderSize);
    putI32(file, 10, bitsOffset());
    std::copy(m_bytes.begin(), m_bytes.end(), file.begin() + kFileHeaderSize);
    return file;
}

} // namespace platform::bitmap
