#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QImage>
#include <QList>
#include <QRgb>

namespace platform::bitmap {

// Compression values of the info header. Only uncompressed pictures are
// written or read here; bit-field pictures are refused wherever they appear.
inline constexpr std::int32_t BI_RGB = 0;
inline constexpr std::int32_t BI_BITFIELDS = 3;

// A device-independent bitmap held as one block of bytes, laid out as bitmap
// files carry it after their 14-byte file header: the 40-byte info header, the
// colour table (2^bits entries of blue, green, red, 0 at 8 bits per pixel and
// fewer, none above) and the pixel rows, bottom row first, each row padded to
// a multiple of 4 bytes. All values are little-endian.
class Dib {
public:
    static constexpr std::int32_t kFileHeaderSize = 14;
    static constexpr std::int32_t kInfoHeaderSize = 40;
    static constexpr std::uint16_t kFileType = 19778; // "BM"

    // A picture at 1, 4, 8, 24 or 32 bits per pixel (nullopt for another
    // depth or a null image). At 8 bits and fewer the colour table is
    // `colours`, else the image's own table when it is indexed, else the
    // default table of that depth (defaultColourTable), cut or padded with
    // black to 2^bits entries. An indexed image whose table begins with those
    // entries keeps its pixel indices; any other pixel takes the nearest
    // given entry, never the padding. At 32 bits the fourth byte of each pixel is 0.
    static std::optional<Dib> fromImage(const QImage& image, int bitCount,
                                        const QList<QRgb>* colours = nullptr);

    // The picture of a bitmap file. The pixels are taken from where the file
    // header's bits offset points, the colour table from behind the info
    // header (biClrUsed entries, or 2^bits when it is 0), and an image size of
    // 0 is worked out from the row layout. Nullopt for anything else than an
    // uncompressed 1, 4, 8, 24 or 32 bit picture or for a file too short for
    // what its headers promise. A larger (V4, V5) header is taken as its first
    // 40 bytes.
    static std::optional<Dib> fromFileBytes(std::span<const std::uint8_t> file);

    // Bytes of the pixel rows: each row rounded up to whole 32-bit words.
    static std::int64_t imageSize(int bitCount, std::int64_t width, std::int64_t height);
    // The colour table used when none is given: black and white at 1 bit,
    // the 16 standard colours at 4 bits, at 8 bits a 6 x 6 x 6 colour cube
    // followed by 40 shades of grey (black and white are exact). Empty for
    // other depths.
    static QList<QRgb> defaultColourTable(int bitCount);

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

    std::int32_t width() const { return readI32(4); }
    // Negative for a picture stored top row first.
    std::int32_t height() const { return readI32(8); }
    int bitCount() const { return readU16(14); }
    std::int32_t compression() const { return readI32(16); }
    std::int32_t sizeImage() const { return readI32(20); }
    int colourCount() const { return m_colourCount; }
    QList<QRgb> colourTable() const;
    // Where the pixels start in a file holding this block.
    std::int32_t bitsOffset() const { return kFileHeaderSize + kInfoHeaderSize + 4 * m_colourCount; }

    // Indexed8 with the colour table at 8 bits and fewer, RGB32 above.
    QImage toImage() const;
    // The file header followed by the block.
    std::vector<std::uint8_t> fileBytes() const;

private:
    Dib() = default;
    std::int32_t readI32(std::size_t at) const;
    int readU16(std::size_t at) const;
    std::int64_t rowBytes() const { return imageSize(bitCount(), width(), 1); }

    std::vector<std::uint8_t> m_bytes;
    int m_colourCount = 0;
};

} // namespace platform::bitmap
