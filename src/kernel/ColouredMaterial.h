#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kernel {

// Everything a take-off needs to know of one material in one colour.
struct ColouredMaterial {
    // A material has the code; when false nothing below is set.
    bool found = false;
    // The code the take-off uses, also the coloured-code output: the variant's
    // coloured code, the material's own code when the colour asked is empty
    // and the material has variants, and empty (the take-off then counts the
    // material as missing from the database) when the material has no
    // variants or none in that colour.
    std::string code;
    // Set only together with a non-empty code: the variant's, or the
    // material's own for an empty colour.
    std::optional<std::string> description;
    std::optional<double> price;

    std::int32_t barLength = 0; // mm, truncated
    std::string picturePath;    // Material folder + picture + ".bmp"
    // 1 when the material is not cut from bars: override cutting set, or a bar
    // shorter than 1 mm.
    std::int16_t noBar = 0;
    std::int16_t quarterCut = 0;
    double weightPerMetre = 0.0;
    std::string unit;
    std::string supplierCode;
    double costPrice = 0.0;
    double setupCharge = 0.0;
    double rollingCharge = 0.0;
    std::int16_t inPieces = 0;
    std::int16_t accessory = 0;
    std::int16_t surcharge = 0;
    std::int16_t sage = 0;
    std::int32_t quantity = 0;
    std::string displayCategory;
    std::string internalCategory;
};

} // namespace kernel
