/*
 * Checks how door and window style codes turn into pictures: a code and a set flag give an integer
 * id, and `Picture` turns that id into an image. The first two tests check single ids, the
 * fallback to the default picture and the image sizes. The last one walks the style tables,
 * gathers an id for each style and set, then draws them all and compares digests. Two small
 * helpers, one for hashing and one for counting colours, let it tell images apart without stored
 * reference files.
 */
#include <map>
#include <set>
#include <string>

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <gtest/gtest.h>

#include "kernel/FoldingDoorStyles.h"
#include "kernel/PatioStyles.h"
#include "kernel/ProductPictures.h"
#include "kernel/SecGlzStyles.h"

using kernel::ProductPictures;

namespace {

QByteArray hashOf(const QImage& image) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // One pixel format for all images makes the digest depend on the colours and not on how an
    // image was stored. Rows of 32-bit pixels also need no padding for Qt's row alignment.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The size goes in ahead of the pixels, so that a one-colour 190 x 180 image and a 180 x 190
    // one, equal byte for byte, still differ.
    hash.addData(QByteArray::number(rgb.width()) + "x" + QByteArray::number(rgb.height()));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
    return hash.result();
}

int colourCount(const QImage& image) {
    std::set<QRgb> colours;
    // Looks at every second pixel both ways, which is 95 x 90 = 8550 of a 190 x 180 picture. A
    // colour found only on odd rows or columns is missed, so the result is a lower bound.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

} // namespace

TEST(ProductPictures, SetFlagsChooseTheSet) {
    // The folding door takes its first set for any flag but 0.
    const int fdFirst = ProductPictures::GetFDoorBMP("101", 1);
    EXPECT_EQ(ProductPictures::GetFDoorBMP("101", 2), fdFirst);
    EXPECT_EQ(ProductPictures::GetFDoorBMP("101", -1), fdFirst);
    EXPECT_NE(ProductPictures::GetFDoorBMP("101", 0), fdFirst);
    // The slider and the patio door take their first set for 1 only.
    const int sgFirst = ProductPictures::GetSecGlzBMP("20SS", 1);
    const int sgSecond = ProductPictures::GetSecGlzBMP("20SS", 2);
    EXPECT_NE(sgFirst, sgSecond);
    EXPECT_EQ(ProductPictures::GetSecGlzBMP("20SS", 0), sgSecond);
    // Different ids do not say which set is which; the sizes do, with 690 x 215 for the wide set
    // and 190 x 180 for the small one.
    EXPECT_EQ(ProductPictures::Picture(sgFirst).size(), QSize(690, 215));
    EXPECT_EQ(ProductPictures::Picture(sgSecond).size(), QSize(190, 180));
    EXPECT_EQ(ProductPictures::Picture(ProductPictures::GetPatioBMP("2-SF", 1)).size(), QSize(690, 215));
    EXPECT_EQ(ProductPictures::Picture(ProductPictures::GetPatioBMP("2-SF", 3)).size(), QSize(190, 180));
}

TEST(ProductPictures, CodesWithoutAPictureGetTheDefault) {
    const int def = ProductPictures::kDefaultPicture;
    for (std::int32_t set : {0, 1, 2}) {
        EXPECT_EQ(ProductPictures::GetPatioBMP("2-XX", set), def);
        // The patio table's empty last row is no style.
        EXPECT_EQ(ProductPictures::GetPatioBMP("", set), def);
        // These codes are real, but belong to another product, so each look-up must search its own
        // table only.
        EXPECT_EQ(ProductPictures::GetSecGlzBMP("2-SF", set), def);
        EXPECT_EQ(ProductPictures::GetFDoorBMP("20SS", set), def);
    }
    // Codes are matched with their case: "vs" is no style, "VS" is.
    EXPECT_EQ(ProductPictures::GetVerSldrBMP("vs"), def);
    EXPECT_NE(ProductPictures::GetVerSldrBMP("VS"), def);
    EXPECT_EQ(ProductPictures::Picture(def).size(), QSize(579, 499));
    EXPECT_EQ(ProductPictures::Picture(ProductPictures::GetVerSldrBMP("VS")).size(), QSize(190, 180));
    // An id no operation gives draws the default picture.
    EXPECT_EQ(hashOf(ProductPictures::Picture(-5)), hashOf(ProductPictures::Picture(def)));
    // With 43 folding door styles counted from 0, the offset 43 is the first one past the last
    // style.
    EXPECT_EQ(hashOf(ProductPictures::Picture(ProductPictures::kFDPlainBase + 43)),
              hashOf(ProductPictures::Picture(def)));
}

TEST(ProductPictures, EveryStyleAndSetHasAPictureOfItsOwn) {
    struct Expected {
        std::string what;
        QSize size;
    };
    std::map<int, Expected> ids;
    // A failed ASSERT in a lambda leaves only the lambda, so the loops below go on with the next
    // style.
    const auto add = [&](int id, const std::string& what, QSize size) {
        ASSERT_NE(id, ProductPictures::kDefaultPicture) << what;
        ASSERT_TRUE(ids.emplace(id, Expected{what, size}).second) << what << " shares id " << id;
    };
    for (const auto& row : kernel::FoldingDoorStyles::GetFDStylesArray()) {
        add(ProductPictures::GetFDoorBMP(row[0], ProductPictures::kFDPlainSet), "FD " + row[0], {190, 180});
        add(ProductPictures::GetFDoorBMP(row[0], ProductPictures::kFDMidRailSet), "FD mid rail " + row[0],
            {190, 180});
    }
    for (const auto& row : kernel::SecGlzStyles::GetSGStylesArray()) {
        add(ProductPictures::GetSecGlzBMP(row[0], ProductPictures::kWideSet), "SG wide " + row[0],
            {690, 215});
        add(ProductPictures::GetSecGlzBMP(row[0], ProductPictures::kSmallSet), "SG small " + row[0],
            {190, 180});
    }
    // The loop stops at `kStyleCount`, ahead of the empty last row, whose id would be the default
    // one that `add` refuses.
    const auto patio = kernel::PatioStyles::GetPStylesArray();
    for (std::size_t i = 0; i < kernel::PatioStyles::kStyleCount; ++i) {
        add(ProductPictures::GetPatioBMP(patio[i][0], ProductPictures::kWideSet), "P wide " + patio[i][0],
            {690, 215});
        add(ProductPictures::GetPatioBMP(patio[i][0], ProductPictures::kSmallSet), "P small " + patio[i][0],
            {190, 180});
    }
    add(ProductPictures::GetVerSldrBMP("VS"), "VS", {190, 180});
    // Folding door, slider and patio styles count twice, once for each set, and "VS" once: 2 x 81
    // + 1 = 163.
    ASSERT_EQ(ids.size(), 2u * (43 + 7 + 31) + 1);

    // Starting with the default picture makes a style that merely draws the default fail as a
    // duplicate.
    std::map<QByteArray, std::string> seen{
        {hashOf(ProductPictures::Picture(ProductPictures::kDefaultPicture)), "default"}};
    for (const auto& [id, expected] : ids) {
        SCOPED_TRACE(expected.what);
        const QImage picture = ProductPictures::Picture(id);
        EXPECT_EQ(picture.size(), expected.size);
        // Drawn, not a blank tile: frame, glass, marks and junction colours.
        EXPECT_GE(colourCount(picture), 6);
        // On a duplicate, `emplace` keeps the earlier entry, so `it` names the style that this
        // picture repeats.
        const auto [it, fresh] = seen.emplace(hashOf(picture), expected.what);
        EXPECT_TRUE(fresh) << "looks the same as " << it->second;
    }
}
