#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CSystemObject;
class CT9Object;

namespace designer {

// How much text the drawing of a design shows. The geometry and the marks
// of openings, handles, restrictors, trickle vents, dummy members, rebate
// changers and georgian bars are drawn in every mode.
enum class DisplayMode {
    DisplayAll,    // everything, with clear and glass sizes of the panes
    RemoveFrame,   // no sight sizes, no clear sizes
    RemoveVisible, // sight sizes, no pane sizes (the work-order picture)
    RemoveAll,     // no dimensions, labels, sizes or header lines
};

// The pens of the designer's drawing.
enum class Pen {
    BlackSolid, // frame, members, outline
    BlackDashed,
    BlueSolid,  // vent and door marks
    BlueThick,  // 5 px: hinges, vertical-slider marks
    RedDashed,  // dummy members, door bars, georgian bars
    BlueDashed, // dummy casement outline
    RedSolid,   // rebate changers
};
std::string_view penName(Pen pen);

// Colours of texts.
enum class Ink { Black, Red, Magenta };

// Where a text's position is on the text.
enum class Anchor { TopLeft, TopCentre, Centre, LeftCentre };

enum class Fill { None, White, Hatch };

// One drawing step. Rectangles and lines are in dialog client pixels, the
// same coordinates a design stores: a rectangle covers left .. right - 1 and
// top .. bottom - 1 (its outline drawn on those pixels, the inside filled).
struct DrawOp {
    enum class Kind { Line, Rect, Text };
    Kind kind = Kind::Line;
    Pen pen = Pen::BlackSolid;
    Fill fill = Fill::None;
    Ink ink = Ink::Black;
    Anchor anchor = Anchor::TopLeft;
    bool outline = true;                         // rectangles: false fills without an outline
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line ends, or left, top, right, bottom
    std::string text;                            // Windows-1252 bytes
};

struct DrawList {
    std::vector<DrawOp> ops;

    void line(Pen pen, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void rect(Pen pen, Fill fill, std::int32_t left, std::int32_t top, std::int32_t right,
              std::int32_t bottom);
    // A white area without an outline (the band between a member's lines).
    void band(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void text(std::int32_t x, std::int32_t y, std::string text, Anchor anchor = Anchor::TopLeft,
              Ink ink = Ink::Black);

    // Every text, in drawing order.
    std::vector<std::string> texts() const;
    bool hasText(std::string_view text) const;
    // Texts that begin with the prefix.
    std::size_t countTextsStartingWith(std::string_view prefix) const;
};

// What the drawing needs besides the design: the member thicknesses of the
// design's system for the sight sizes, and the item number of the header.
struct DrawContext {
    double mullionThk = 0.0;     // tM
    double transomThk = 0.0;     // tT
    double outerWidthThk = 0.0;  // tO, top and bottom
    double outerHeightThk = 0.0; // tS, left and right
    std::string itemKey;
};
// The thicknesses of a system (all 0 without one).
DrawContext drawContextFor(const CSystemObject* system, std::string itemKey);

// The drawing of a design in one display mode: the area outline, and when
// the design is frozen its frame, cill, add-ons, members, panes with their
// marks and labels, dimensions, header lines and georgian bars, in the order
// they are painted.
DrawList buildDesignDrawList(const CT9Object& design, const DrawContext& context, DisplayMode mode);

} // namespace designer
