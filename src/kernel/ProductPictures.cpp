/*
 * Turns a style code into an integer picture id, and such an id back into a drawn picture. The
 * lookup methods find the style's row and add its index to the base of the chosen set; Picture
 * tests the id against the same bases, recovers the row and hands it to StylePainter. Both
 * directions depend on the same table order, so an id kept elsewhere changes its meaning when rows
 * are reordered.
 */
#include "kernel/ProductPictures.h"

#include <optional>

#include "kernel/FoldingDoorStyles.h"
#include "kernel/PatioStyles.h"
#include "kernel/SecGlzStyles.h"
#include "kernel/StylePainter.h"
#include "kernel/VerSldrStyles.h"

namespace kernel {

namespace {

// Only real styles have pictures; the patio table's empty last row is none.
std::optional<int> indexOf(const StyleTable& table, std::size_t styles, const std::string& style) {
    // The second bound keeps the index inside the table even if the count were larger than it.
    for (std::size_t i = 0; i < styles && i < table.size(); ++i) {
        if (table[i][0] == style)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// The row of picture `id` in a set starting at `base` of a table with
// `styles` styles.
std::optional<StyleRow> rowOf(int id, int base, const StyleTable& table, std::size_t styles) {
    // The range check must come before the subtraction, since a negative difference would wrap to
    // a huge index as std::size_t. With base 1400 and 31 styles, 1402 gives row 2 and 1431 is
    // already outside.
    if (id < base || id >= base + static_cast<int>(styles))
        return std::nullopt;
    // Nothing checks the table's size here, so `styles` must not exceed its number of rows.
    return table[static_cast<std::size_t>(id - base)];
}

} // namespace

int ProductPictures::GetFDoorBMP(const std::string& style, std::int32_t set) {
    const auto i = indexOf(FoldingDoorStyles::GetFDStylesArray(), FoldingDoorStyles::kStyleCount, style);
    if (!i)
        return kDefaultPicture;
    return (set != 0 ? kFDPlainBase : kFDMidRailBase) + *i;
}

// "30SSF" is row 3, so it gives 1203 in the wide set and 1303 in the small one.
int ProductPictures::GetSecGlzBMP(const std::string& style, std::int32_t set) {
    const auto i = indexOf(SecGlzStyles::GetSGStylesArray(), SecGlzStyles::kStyleCount, style);
    if (!i)
        return kDefaultPicture;
    return (set == kWideSet ? kSGWideBase : kSGSmallBase) + *i;
}

int ProductPictures::GetPatioBMP(const std::string& style, std::int32_t set) {
    const auto i = indexOf(PatioStyles::GetPStylesArray(), PatioStyles::kStyleCount, style);
    if (!i)
        return kDefaultPicture;
    return (set == kWideSet ? kPWideBase : kPSmallBase) + *i;
}

int ProductPictures::GetVerSldrBMP(const std::string& style) {
    return style == VerSldrStyles::kStyleCode ? kVerSldrPicture : kDefaultPicture;
}

// The bases lie 100 apart, so the ranges stay apart, and the order of the tests does not matter,
// while no table has more than 100 styles.
QImage ProductPictures::Picture(int id) {
    const StyleTable fd = FoldingDoorStyles::GetFDStylesArray();
    if (const auto row = rowOf(id, kFDPlainBase, fd, FoldingDoorStyles::kStyleCount))
        return StylePainter::FoldingDoor(*row, false);
    if (const auto row = rowOf(id, kFDMidRailBase, fd, FoldingDoorStyles::kStyleCount))
        return StylePainter::FoldingDoor(*row, true);
    const StyleTable sg = SecGlzStyles::GetSGStylesArray();
    if (const auto row = rowOf(id, kSGWideBase, sg, SecGlzStyles::kStyleCount))
        return StylePainter::SecGlz(*row, StylePainter::kWideSize);
    if (const auto row = rowOf(id, kSGSmallBase, sg, SecGlzStyles::kStyleCount))
        return StylePainter::SecGlz(*row, StylePainter::kSmallSize);
    const StyleTable patio = PatioStyles::GetPStylesArray();
    if (const auto row = rowOf(id, kPWideBase, patio, PatioStyles::kStyleCount))
        return StylePainter::Patio(*row, StylePainter::kWideSize);
    if (const auto row = rowOf(id, kPSmallBase, patio, PatioStyles::kStyleCount))
        return StylePainter::Patio(*row, StylePainter::kSmallSize);
    // This id stands for one picture and not for a range, so the first row of the table is drawn.
    if (id == kVerSldrPicture)
        return StylePainter::VerSldr(VerSldrStyles::GetVSStylesArray().front());
    return StylePainter::Default();
}

} // namespace kernel
