#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "kernel/KernelMessages.h"
#include "kernel/StyleRow.h"

// The width algorithms the folding door, horizontal slider and patio door
// share, over a product's junction types (`typeOf`) and the widths their
// sections take (`adjusted` for the opening, `inserted` for a panel).
//
// A style must have 1 to kMaxStylePanels panels: with none the equal width
// would divide by zero, with more the junctions and pane arrays run out.
// Such a style shows the product's width error and gives 0.0.
namespace kernel::stylegeometry {

// (W - 2 x outer height - the adjusted widths of the style's junctions) /
// panels + 2 x glass insert.
template <class TypeOf, class Adjusted>
double EqualGlassWidth(const std::string& style, const StyleRow& row, double width, double outerHeight,
                       double glassInsert, TypeOf typeOf, Adjusted adjusted, KernelMessages& messages,
                       const char* widthError) {
    const std::int32_t panels = StylePanelCount(style);
    if (!IsWorkablePanelCount(panels)) {
        messages.show(widthError);
        return 0.0;
    }
    double w = width - 2.0 * outerHeight;
    for (std::size_t i = 1; i < kStyleRowSize && !row[i].empty(); ++i)
        w -= adjusted(typeOf(row[i]));
    return w / panels + 2.0 * glassInsert;
}

// The glass width less the glass inserts plus what the sections left and
// right of the panel add; the two junction codes are handed back, empty
// when the style or the panel number cannot be worked out.
template <class TypeOf, class Inserted>
double PanelWidth(const std::string& style, const StyleRow& row, std::int32_t panel, double glassWidth,
                  double glassInsert, TypeOf typeOf, Inserted inserted, std::string& left, std::string& right,
                  KernelMessages& messages, const char* widthError) {
    const std::int32_t panels = StylePanelCount(style);
    if (!IsWorkablePanelCount(panels) || panel < 1 || panel > panels) {
        left.clear();
        right.clear();
        messages.show(widthError);
        return 0.0;
    }
    const PanelJunctionEntries entries = JunctionEntriesOfPanel(style, panel);
    left = row[entries.left];
    right = row[entries.right];
    const double leftPart = inserted(typeOf(left));
    return glassWidth - 2.0 * glassInsert + leftPart + inserted(typeOf(right));
}

// Pane widths 1..p all get the equal glass width; position i (1..p-1) is
// the distance from the left outer edge to the centre of the junction right
// of pane i. Entry 0 of the pane widths is not written; position 0 is 0.0.
// Nothing is written for a style that cannot be worked out.
template <class TypeOf, class Adjusted>
void DefaultMullions(const std::string& style, const StyleRow& row, double width, double outerHeight,
                     double glassInsert, TypeOf typeOf, Adjusted adjusted, std::span<double, 9> positions,
                     std::span<double, 9> paneWidths, KernelMessages& messages, const char* widthError) {
    const std::int32_t panels = StylePanelCount(style);
    if (!IsWorkablePanelCount(panels)) {
        messages.show(widthError);
        return;
    }
    const double glass =
        EqualGlassWidth(style, row, width, outerHeight, glassInsert, typeOf, adjusted, messages, widthError);
    for (std::int32_t i = 1; i <= panels; ++i)
        paneWidths[static_cast<std::size_t>(i)] = glass;

    const std::int32_t leftGroup = StyleLeftGroupPanels(style);
    const double clear = glass - 2.0 * glassInsert;
    double x = outerHeight;
    positions[0] = 0.0;
    for (std::int32_t i = 1; i < panels; ++i) {
        const PanelJunctionEntries entries = JunctionEntriesOfPanel(style, i);
        const std::int32_t leftType = typeOf(row[entries.left]);
        // Only the frame section at the left takes room before a pane; the
        // junctions between panes were counted with the pane before. The
        // first pane's left section is the frame one whatever its code,
        // also in the styles that put the R section on the left.
        const double before = (i == 1 || leftType < 2) ? adjusted(leftType) : 0.0;
        x += before + clear;
        double junction = adjusted(typeOf(row[entries.right]));
        if (i == leftGroup)
            junction += adjusted(typeOf(row[static_cast<std::size_t>(i) + 2]));
        positions[static_cast<std::size_t>(i)] = x + 0.5 * junction;
        x += junction;
    }
}

} // namespace kernel::stylegeometry
