#pragma once

#include <cstdint>
#include <string>

#include <QImage>

namespace kernel {

// The built-in style pictures. Every style has its own picture in each of
// two sets, chosen by a set flag:
// - folding door: any non-zero flag the plain leaves, 0 the leaves with a
//   mid rail; both 190 x 180;
// - horizontal slider and patio door: flag 1 the wide work-order picture,
//   690 x 215, any other the small one, 190 x 180;
// - vertical slider: one 190 x 180 picture.
// A code without a picture gets the default picture, 579 x 499.
class ProductPictures {
public:
    static constexpr std::int32_t kFDPlainSet = 1;
    static constexpr std::int32_t kFDMidRailSet = 0;
    static constexpr std::int32_t kWideSet = 1;
    static constexpr std::int32_t kSmallSet = 2;

    // Picture ids: a set's base plus the style's row in its table.
    static constexpr int kFDPlainBase = 1000;
    static constexpr int kFDMidRailBase = 1100;
    static constexpr int kSGWideBase = 1200;
    static constexpr int kSGSmallBase = 1300;
    static constexpr int kPWideBase = 1400;
    static constexpr int kPSmallBase = 1500;
    static constexpr int kVerSldrPicture = 1600;
    static constexpr int kDefaultPicture = 1700;

    static int GetFDoorBMP(const std::string& style, std::int32_t set);
    static int GetSecGlzBMP(const std::string& style, std::int32_t set);
    static int GetPatioBMP(const std::string& style, std::int32_t set);
    static int GetVerSldrBMP(const std::string& style);

    // The picture of an id given above, drawn afresh; the default picture
    // for any other id.
    static QImage Picture(int id);
};

} // namespace kernel
