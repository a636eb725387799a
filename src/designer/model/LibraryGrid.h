#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/CT9Object.h"

namespace designer {

// The library editor's design: a grid of M mullion and T transom lines in a
// drawing area, whose segments are switched on by clicks and whose panes are
// marked as vents, kept in a design record so that it is saved as a library
// design as it stands. Pixels are the editor's own, all truncated.
class LibraryGrid {
public:
    enum class Mode { MSection, TSection, Cashment };
    enum class Click { Outside, Changed, Unchanged, RemoveCashmentFirst };

    static constexpr std::int32_t kMargin = 100;
    static constexpr const char* kRemoveCashmentFirst = "Remove all Cashment First.!!";

    LibraryGrid();

    // The drawing area: the client area less 15 px at left, top and right and
    // 100 px at the bottom.
    void setClientSize(std::int32_t width, std::int32_t height);

    // A fresh grid of the current sizes: every segment off, no panes.
    void Initialise();
    // Scale, frame and cill rectangles and the segments' end points.
    void CalculateWindow();
    // A click in the drawing, by the drawing mode.
    Click FindNearest(std::int32_t x, std::int32_t y);

    // Takes over a library design's sizes, grid, panes and rectangles; the
    // cill, colour and scale stay.
    void Load(const CT9Object& design);
    // Writes the grid into a new library design: sizes, grid, panes and
    // rectangles; every other field stays as a new design has it.
    void FillDesign(CT9Object& out) const;

    // The section a save proposes: one more than the number of mullions that
    // the runs of "on" segments make (so nine mullions give "10").
    std::int32_t ProposedSection() const;
    // Panes from the grid unless some pane is already a vent.
    void EnsurePanes();

    // The editor's fields.
    Mode m_mode = Mode::MSection;
    std::int32_t m_nWidth = 2000;
    std::int32_t m_nHeight = 1500;
    std::int32_t m_nMullions = 3;
    std::int32_t m_nTransoms = 2;
    std::int32_t m_nCill = 70;
    std::string m_strColour = "WHITE";

    // Computed.
    double m_dScale = 0.0;
    std::int32_t m_nColumnWidth = 0;
    std::int32_t m_nRowHeight = 0;
    records::T9Rect m_rcArea;

    // Segments, panes, counts and rectangles.
    const CT9Object& design() const { return *m_pDesign; }
    CT9Object& design() { return *m_pDesign; }

private:
    std::unique_ptr<CT9Object> m_pDesign;
};

} // namespace designer
