#pragma once

#include <vector>

#include <pugixml.hpp>

namespace spreadsheet {

// Where the style indexes of a sheet from another workbook land in ours.
struct StyleMap {
    // The styles were taken whole: every index stays.
    bool identity = false;
    std::vector<int> cellXfs;
    std::vector<int> dxfs;

    // An index the source did not have becomes the default style.
    int cellXf(int index) const;
    // -1: no such differential format.
    int dxf(int index) const;
};

// Adds the formats of one style sheet to another, so that the cells of a sheet
// copied between them keep their look: number formats by their format text,
// fonts, fills, borders, cell formats and differential formats each reused
// where an equal one is there already and appended otherwise. Named cell
// styles stay the target's: the copied cell formats hang from its default.
class StyleMerge {
public:
    static StyleMap merge(pugi::xml_node targetStyleSheet, pugi::xml_node sourceStyleSheet);
};

} // namespace spreadsheet
