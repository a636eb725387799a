/*
 * Reads the panel layout out of a style code's first two characters and maps panels to the
 * junction entries of the style's row.
 */
#include "kernel/StyleRow.h"

namespace kernel {

namespace {

std::int32_t digitAt(const std::string& text, std::size_t i) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return 0;
    return text[i] - '0';
}

} // namespace

std::int32_t StylePanelCount(const std::string& style) {
    return digitAt(style, 0);
}

std::int32_t StyleLeftGroupPanels(const std::string& style) {
    return digitAt(style, 1);
}

PanelJunctionEntries JunctionEntriesOfPanel(const std::string& style, std::int32_t panel) {
    const std::int32_t leftGroup = StyleLeftGroupPanels(style);
    const auto n = static_cast<std::size_t>(panel);
    // With "42", panel 2 gives entries 2 and 3 but panel 3 gives 4 and 5; without a left group
    // nothing is skipped.
    if (panel <= leftGroup || leftGroup == 0)
        return {n, n + 1};
    return {n + 1, n + 2};
}

StyleRow MakeStyleRow(const StyleTableText& text) {
    StyleRow row;
    for (std::size_t i = 0; i < kStyleRowSize; ++i)
        row[i] = std::string(text[i]);
    return row;
}

} // namespace kernel
