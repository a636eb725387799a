/*
 * Checks bitmaps in both directions between file bytes, Dib and QImage, against bytes and colours
 * worked out by hand. Hand-built files go through Dib::fromFileBytes and toImage, then back
 * through fromImage and fileBytes, which must reproduce the input exactly. The DDBToDIB tests
 * start from a QImage instead, and WriteDIB, readBitmapFile and IconHandleList work on real files
 * in a test's own temporary folder. The tests share helpers but no changing state.
 */
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/bitmap/BitmapFiles.h"
#include "platform/bitmap/Dib.h"
#include "platform/bitmap/IconHandleList.h"
#include "platform/files/Files.h"
#include "support/Hex.h"

namespace fs = std::filesystem;
using platform::bitmap::BI_BITFIELDS;
using platform::bitmap::BI_RGB;
using platform::bitmap::Dib;
using testsupport::hex;

namespace {

std::vector<std::uint8_t> cat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A colour table of n entries (blue, green, red, 0) whose entry i is
// (i, 2i, 255 - i) in blue, green, red.
std::vector<std::uint8_t> rampTable(int n) {
    // Green wraps once i reaches 128, since only the low byte is stored: entry 200 holds 400 - 256
    // = 144.
    std::vector<std::uint8_t> table;
    for (int i = 0; i < n; ++i)
        table.insert(table.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(2 * i),
                                   static_cast<std::uint8_t>(255 - i), 0});
    return table;
}

// Gives the colour of rampTable's entry i in QRgb's red, green, blue order. The mask copies the
// table's wrap-around, so ramp(128) is (127, 0, 128).
QRgb ramp(int i) {
    return qRgb(255 - i, (2 * i) & 0xFF, i);
}

// y counts down from the top as in QImage, so y 0 is the last row stored in the file.
struct Pixel {
    int x, y;
    QRgb colour;
};

// The same file serves as input and as expected output, so its header fields must be just what
// fileBytes writes, the filled-in image size included.
struct DepthCase {
    const char* name;
    int bitCount;
    std::vector<std::uint8_t> file;
    int width, height;
    std::vector<Pixel> pixels;
};

// Small files of each depth written out from the layout by hand: the file
// header (type, size, two reserved zeros, bits offset), the 40-byte info
// header, the colour table, then the rows bottom first, padded to 4 bytes.
std::vector<DepthCase> depthCases() {
    // At 1 bit the bits offset is 14 + 40 + 2 * 4 = 62 (0x3E), and two 4-byte rows make the file
    // 70 bytes (0x46). At 8 bits the table takes 1,024 bytes, so the offset is 1,078 (0x436). The
    // leftmost pixel sits in the highest bits: A0 is 1010 0000, which reads 1 0 1.
    // RefusesWhatItCannotRead takes the last entry by index 4, so a new case must go after it.
    return {
        {"1 bit, 3 x 2",
         1,
         cat(cat(hex("42 4D | 46 00 00 00 | 00 00 | 00 00 | 3E 00 00 00"
                     "28 00 00 00 | 03 00 00 00 | 02 00 00 00 | 01 00 | 01 00 | 00 00 00 00 | 08 00 00 00"
                     "00 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 00 00 00"),
                 hex("10 20 30 00 | FF FF FF 00")),
             hex("60 00 00 00 // bottom row 0 1 1\n"
                 "A0 00 00 00 // top row 1 0 1")),
         3,
         2,
         {{0, 0, qRgb(255, 255, 255)},
          {1, 0, qRgb(0x30, 0x20, 0x10)},
          {0, 1, qRgb(0x30, 0x20, 0x10)},
          {2, 1, qRgb(255, 255, 255)}}},
        {"4 bit, 3 x 2",
         4,
         cat(cat(hex("42 4D | 7E 00 00 00 | 00 00 | 00 00 | 76 00 00 00"
                     "28 00 00 00 | 03 00 00 00 | 02 00 00 00 | 01 00 | 04 00 | 00 00 00 00 | 08 00 00 00"
                     "00 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 00 00 00"),
                 rampTable(16)),
             hex("30 40 00 00 // bottom row 3 0 4\n"
                 "12 F0 00 00 // top row 1 2 15")),
         3,
         2,
         {{0, 0, ramp(1)}, {1, 0, ramp(2)}, {2, 0, ramp(15)}, {0, 1, ramp(3)}, {2, 1, ramp(4)}}},
        {"8 bit, 2 x 2",
         8,
         cat(cat(hex("42 4D | 3E 04 00 00 | 00 00 | 00 00 | 36 04 00 00"
                     "28 00 00 00 | 02 00 00 00 | 02 00 00 00 | 01 00 | 08 00 | 00 00 00 00 | 08 00 00 00"
                     "00 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 00 00 00"),
                 rampTable(256)),
             hex("07 FF 00 00 // bottom row\n"
                 "00 80 00 00 // top row")),
         2,
         2,
         {{0, 0, ramp(0)}, {1, 0, ramp(128)}, {0, 1, ramp(7)}, {1, 1, ramp(255)}}},
        {"24 bit, 2 x 2",
         24,
         hex("42 4D | 46 00 00 00 | 00 00 | 00 00 | 36 00 00 00"
             "28 00 00 00 | 02 00 00 00 | 02 00 00 00 | 01 00 | 18 00 | 00 00 00 00 | 10 00 00 00"
             "00 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 00 00 00"
             "FF 00 00 | 11 22 33 | 00 00 // bottom row, padded\n"
             "00 00 FF | 00 FF 00 | 00 00 // top row"),
         2,
         2,
         {{0, 0, qRgb(255, 0, 0)},
          {1, 0, qRgb(0, 255, 0)},
          {0, 1, qRgb(0, 0, 255)},
          {1, 1, qRgb(0x33, 0x22, 0x11)}}},
        {"32 bit, 2 x 1",
         32,
         hex("42 4D | 3E 00 00 00 | 00 00 | 00 00 | 36 00 00 00"
             "28 00 00 00 | 02 00 00 00 | 01 00 00 00 | 01 00 | 20 00 | 00 00 00 00 | 08 00 00 00"
             "00 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 00 00 00"
             "01 02 03 00 | FF FF FF 00"),
         2,
         1,
         {{0, 0, qRgb(3, 2, 1)}, {1, 0, qRgb(255, 255, 255)}}},
    };
}

} // namespace

TEST(BitmapFile, EachDepthReadsItsPixelsAndWritesTheSameBytes) {
    for (const DepthCase& c : depthCases()) {
        SCOPED_TRACE(c.name);
        const auto read = Dib::fromFileBytes(c.file);
        ASSERT_TRUE(read);
        const QImage image = read->toImage();
        ASSERT_EQ(image.width(), c.width);
        ASSERT_EQ(image.height(), c.height);
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;

        // Written again from the picture alone, not from the bytes read.
        const auto written = Dib::fromImage(image, c.bitCount);
        ASSERT_TRUE(written);
        // Whole-file equality needs more than equal colours: toImage must keep the table's order
        // and its unused entries. The 8-bit picture uses only entries 0, 7, 128 and 255, yet all
        // 256 must come back.
        EXPECT_EQ(written->fileBytes(), c.file) << testsupport::toHex(written->fileBytes());
    }
}

TEST(BitmapFile, ReaderFollowsTheHeadersNotAssumptions) {
    // Pixels start where the bits offset says (here 4 bytes after the
    // header), and an image size of 0 is worked out from the rows.
    const auto gap = Dib::fromFileBytes(
        hex("42 4D | 4A 00 00 00 | 00 00 | 00 00 | 3A 00 00 00"
            "28 00 00 00 | 02 00 00 00 | 02 00 00 00 | 01 00 | 18 00 | 00 00 00 00 | 00 00 00 00"
            "00 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 00 00 00"
            "EE EE EE EE // not pixels\n"
            "FF 00 00 | 11 22 33 | 00 00"
            "00 00 FF | 00 FF 00 | 00 00"));
    ASSERT_TRUE(gap);
    // Two 3-byte pixels make 6 bytes, padded to 8, and two rows give 16. The offset 0x3A is 58,
    // which is 54 + 4.
    EXPECT_EQ(gap->sizeImage(), 16);
    EXPECT_EQ(gap->toImage().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(gap->toImage().pixel(1, 1), qRgb(0x33, 0x22, 0x11));

    // A short colour table (biClrUsed 2) at 8 bits.
    const auto shortTable = Dib::fromFileBytes(
        hex("42 4D | 46 00 00 00 | 00 00 | 00 00 | 3E 00 00 00"
            "28 00 00 00 | 02 00 00 00 | 02 00 00 00 | 01 00 | 08 00 | 00 00 00 00 | 08 00 00 00"
            "00 00 00 00 | 00 00 00 00 | 02 00 00 00 | 00 00 00 00"
            "00 00 FF 00 | FF 00 00 00"
            "01 00 00 00 | 00 01 00 00"));
    // Two entries put the pixels at 54 + 8 = 62 (0x3E). Entry 0 is red and entry 1 blue. The first
    // stored row, 01 00, is the bottom one, so (0, 1) is blue; the top row, 00 01, makes (1, 0)
    // blue.
    ASSERT_TRUE(shortTable);
    EXPECT_EQ(shortTable->colourCount(), 2);
    EXPECT_EQ(shortTable->toImage().pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(shortTable->toImage().pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(shortTable->toImage().pixel(0, 0), qRgb(255, 0, 0));
}

TEST(BitmapFile, RefusesWhatItCannotRead) {
    const std::vector<std::uint8_t> good = depthCases()[4].file;
    struct Bad {
        const char* what;
        std::size_t at;
        std::vector<std::uint8_t> bytes;
    };
    // Each case overwrites one field of a 62-byte file that otherwise reads, so the refusal comes
    // from that field. Offsets count from the start of the file: compression is at 14 + 16 = 30. A
    // bits offset of 0x3A (58) leaves 4 bytes for an 8-byte row, and a height of 0x7FFFFFFF times
    // 8 bytes a row does not fit in 32 bits.
    const Bad cases[] = {
        {"bit fields", 30, {3, 0, 0, 0}},
        {"run-length", 30, {1, 0, 0, 0}},
        {"16 bits", 28, {16, 0}},
        {"not BM", 0, {'B', 'A'}},
        {"bits past the end", 10, {0x3A, 0, 0, 0}},
        {"zero width", 18, {0, 0, 0, 0}},
        {"huge height", 22, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Bad& c : cases) {
        std::vector<std::uint8_t> file = good;
        std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(c.at));
        EXPECT_FALSE(Dib::fromFileBytes(file)) << c.what;
    }
    EXPECT_FALSE(Dib::fromFileBytes(std::vector<std::uint8_t>(good.begin(), good.end() - 1))) << "truncated";
    EXPECT_FALSE(Dib::fromFileBytes(std::vector<std::uint8_t>(good.begin(), good.begin() + 20)));
}

TEST(DDBToDIB, CappedFormKeepsDepthAndTheTopLeft) {
    QImage screen(1000, 800, QImage::Format_RGB32);
    screen.fill(Qt::white);
    screen.setPixel(0, 0, qRgb(255, 0, 0));
    screen.setPixel(689, 214, qRgb(0, 255, 0));
    // The green pixel is the last one inside the caps and the blue one lies just past the right
    // edge, so a cut one column off would show at (689, 214).
    screen.setPixel(690, 214, qRgb(0, 0, 255));

    const auto dib = platform::bitmap::DDBToDIB(screen, BI_RGB, nullptr, 690, 215);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->width(), 690);
    EXPECT_EQ(dib->height(), 215);
    EXPECT_EQ(dib->bitCount(), 32);
    EXPECT_EQ(dib->sizeImage(), 690 * 4 * 215);
    EXPECT_EQ(dib->bitsOffset(), 54);
    const QImage back = dib->toImage();
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(back.pixel(689, 214), qRgb(0, 255, 0));

    // A smaller picture than the caps keeps its size; a packed one is 24 bits.
    QImage packed(30, 20, QImage::Format_RGB888);
    packed.fill(Qt::black);
    const auto small = platform::bitmap::DDBToDIB(packed, BI_RGB, nullptr, 250, 250);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 30);
    EXPECT_EQ(small->height(), 20);
    EXPECT_EQ(small->bitCount(), 24);
    EXPECT_EQ(small->bitsOffset(), 54);
}

TEST(DDBToDIB, EightBitFormHasTheFullTableAndExactBlackAndWhite) {
    QImage screen(5, 3, QImage::Format_RGB32);
    screen.fill(Qt::white);
    screen.setPixel(1, 1, qRgb(0, 0, 0));
    const auto dib = platform::bitmap::DDBToDIB(screen, BI_RGB, nullptr);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->bitCount(), 8);
    EXPECT_EQ(dib->colourCount(), 256);
    // bytes() leaves out the 14-byte file header: 40 + 256 * 4 = 1,064, then three rows of 5
    // pixels padded to 8 bytes. fileBytes() adds the header, which gives 1,102 (0x44E).
    EXPECT_EQ(dib->bytes().size(), 1064u + 8 * 3);
    const std::vector<std::uint8_t> file = dib->fileBytes();
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 14),
              hex("42 4D | 4E 04 00 00 | 00 00 | 00 00 | 36 04 00 00")); // 1,078 + 24 bytes, offset 1,078
    const QImage back = dib->toImage();
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(back.pixel(1, 1), qRgb(0, 0, 0));

    // A given palette is the table.
    const QList<QRgb> two = {qRgb(9, 9, 9), qRgb(250, 250, 250)};
    const auto withPalette = platform::bitmap::DDBToDIB(screen, BI_RGB, &two);
    ASSERT_TRUE(withPalette);
    // The two given colours are filled up to 256 entries. White and black are not among them, so
    // the pixels take the nearest ones, 250 and 9.
    EXPECT_EQ(withPalette->colourCount(), 256);
    EXPECT_EQ(withPalette->toImage().pixel(0, 0), qRgb(250, 250, 250));
    EXPECT_EQ(withPalette->toImage().pixel(1, 1), qRgb(9, 9, 9));
}

TEST(DDBToDIB, RefusesBitFieldsAndEmptyResults) {
    QImage screen(4, 4, QImage::Format_RGB32);
    screen.fill(Qt::white);
    // Bit fields are refused with and without caps. A cap of 0 leaves no columns, which counts as
    // failure rather than as an empty Dib.
    EXPECT_FALSE(platform::bitmap::DDBToDIB(screen, BI_BITFIELDS, nullptr, 32, 32));
    EXPECT_FALSE(platform::bitmap::DDBToDIB(screen, BI_BITFIELDS, nullptr));
    EXPECT_FALSE(platform::bitmap::DDBToDIB(QImage(), BI_RGB, nullptr));
    EXPECT_FALSE(platform::bitmap::DDBToDIB(screen, BI_RGB, nullptr, 0, 32));
}

TEST(WriteDIB, WritesTheFileAndRefusesNullOrUnwritable) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string folder = tmp.path().toStdString();

    // An empty optional is refused before anything is created, so a DDBToDIB result can be passed
    // straight on, as writePicture does below.
    EXPECT_FALSE(platform::bitmap::WriteDIB(folder + "/null.bmp", std::nullopt));
    EXPECT_FALSE(fs::exists(folder + "/null.bmp"));

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    const auto dib = platform::bitmap::DDBToDIB(picture, BI_RGB, nullptr, 32, 32);
    ASSERT_TRUE(dib);
    EXPECT_FALSE(platform::bitmap::WriteDIB(folder + "/missing/x.bmp", dib));

    // An existing file is replaced, not appended to.
    const std::string path = folder + "/x.bmp";
    // The new file has 54 + 2 * 12 = 78 bytes, so bytes left over from the 500 old ones would
    // break the comparison.
    ASSERT_TRUE(platform::files::writeFileAtomic(path, std::vector<std::uint8_t>(500, 0xAB)));
    ASSERT_TRUE(platform::bitmap::WriteDIB(path, dib));
    EXPECT_EQ(platform::files::readFile(path).value(), dib->fileBytes());
    EXPECT_EQ(platform::bitmap::readBitmapFile(path).pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_TRUE(platform::bitmap::readBitmapFile(folder + "/none.bmp").isNull());
    // A picture name that leads to a pipe or a device shows nothing, at once.
    ASSERT_EQ(::mkfifo((folder + "/pipe.bmp").c_str(), 0644), 0);
    // Opening a pipe without a writer normally blocks and /dev/zero never ends, so a reader that
    // did not check the kind of file would hang here. The device is reached through a link, so the
    // check must look at the link's target.
    ASSERT_EQ(::symlink("/dev/zero", (folder + "/zero.bmp").c_str()), 0);
    EXPECT_TRUE(platform::bitmap::readBitmapFile(folder + "/pipe.bmp").isNull());
    EXPECT_TRUE(platform::bitmap::readBitmapFile(folder + "/zero.bmp").isNull());
}

TEST(IconHandleList, LoadsByExactNameThenAnyCaseAndReleases) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string folder = tmp.path().toStdString() + "/";
    // The side length marks which file was loaded. An ASSERT inside the lambda leaves only the
    // lambda, not the test.
    auto writePicture = [&](const std::string& name, int side) {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(platform::bitmap::WriteDIB(folder + name,
                                               platform::bitmap::DDBToDIB(picture, BI_RGB, nullptr, 64, 64)));
    };
    // glass.bmp and GLASS.bmp are two files only on a case-sensitive file system; elsewhere the
    // second write would replace the first and the size check would see 16.
    writePicture("glass.bmp", 8);
    writePicture("GLASS.bmp", 16);
    writePicture("Frame.BMP", 4);
    ASSERT_TRUE(platform::files::writeFileAtomic(folder + "bad.bmp", hex("42 4D 00")));

    platform::bitmap::IconHandleList list;
    const QIcon exact = list.load(folder, "glass");
    ASSERT_FALSE(exact.isNull());
    EXPECT_EQ(exact.availableSizes().value(0), QSize(8, 8));
    EXPECT_FALSE(list.load(folder, "frame").isNull());
    EXPECT_TRUE(list.load(folder, "missing").isNull());
    EXPECT_TRUE(list.load(folder, "bad").isNull());
    EXPECT_TRUE(list.load(folder, "../glass").isNull()) << "a name never leaves the folder";
    // Only glass and frame are held: a failed load adds nothing to the list.
    EXPECT_EQ(list.size(), 2u);

    platform::bitmap::PictureReleaseMemory(list);
    EXPECT_TRUE(list.empty());
    platform::bitmap::PictureReleaseMemory(list);
    EXPECT_TRUE(list.empty());
}
