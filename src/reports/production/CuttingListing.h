#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace reports {

// The bar-by-bar text of one material's packed cuts and the number of bars
// they take.
struct CuttingBars {
    std::string text;
    double bars = 0.0;
};

// The share of a bar the last one counts for: a quarter, a half or three
// quarters when more than that much of it is left over; a whole bar when the
// material is bought in whole bars only.
double LastBarFraction(double rest, double barLength, bool wholeBarsOnly);

// The lines of cuts on bars of `barLength`, seven entries a line, each bar
// closed with its offcut. A cut longer than a bar is written as the bars it
// takes and its remainder. `padding` gives the blanks that carry the line
// written so far (the text after its last line break) to the offcut column.
// A bar shorter than 1 mm lists nothing: no material is cut from it.
CuttingBars CuttingListing(const std::vector<std::int32_t>& cuts, std::int32_t barLength, bool wholeBarsOnly,
                           const std::function<std::string(const std::string& line)>& padding);

} // namespace reports
