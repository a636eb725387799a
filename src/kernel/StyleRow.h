#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

// A style's row: entry 0 is the style code, entries 1 to 10 the junction
// codes from the left frame side to the right; entries after the last
// junction are empty.
inline constexpr std::size_t kStyleRowSize = 11;
using StyleRow = std::array<std::string, kStyleRowSize>;
using StyleTable = std::vector<StyleRow>;

// The most panels a style can have: items keep eight pane widths and eight
// mullion positions, and eight panels with a meeting pair fill a row.
inline constexpr std::int32_t kMaxStylePanels = 8;

// The built-in tables, as code and junctions.
using StyleTableText = std::string_view[kStyleRowSize];

// The first character of the code as a digit; 0 when it is none.
std::int32_t StylePanelCount(const std::string& style);
// The second character as a digit: the panels of the left group, 0 when it
// is none (as in "2-SF").
std::int32_t StyleLeftGroupPanels(const std::string& style);
// Whether a style with this many panels can be worked out.
inline bool IsWorkablePanelCount(std::int32_t panels) {
    return panels >= 1 && panels <= kMaxStylePanels;
}

// The row entries of the junctions left and right of panel `panel` (from 1,
// at most kMaxStylePanels): panels right of a meeting pair skip the pair's
// second junction.
struct PanelJunctionEntries {
    std::size_t left;
    std::size_t right;
};
PanelJunctionEntries JunctionEntriesOfPanel(const std::string& style, std::int32_t panel);

StyleRow MakeStyleRow(const StyleTableText& text);

} // namespace kernel
