#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designer/model/DrawingScale.h"
#include "designer/model/SystemValues.h"

class CT9Object;

namespace designer {

// The thermal transmittance of one window design: its frame pieces (mullion
// and transom pieces between crossings, with a record for each side, and the
// outer pieces of every pane side on the frame), their junction codes and
// trapezoid areas, the glass of every pane, and the design's U-value rows.
// The designer's U-value dialog and the U-value reports both work from it.

// The numbers the calculation takes from the system and the design.
struct UValueInputs {
    std::int32_t mullionThk = 0; // truncated
    std::int32_t transomThk = 0; // truncated
    double aV = 0, bV = 0, oV = 0;
    double aF = 0, bF = 0, oF = 0;
    double aR = 0, bR = 0, oR = 0;
    std::int32_t cill = 0;
    std::int32_t width = 0;  // W'
    std::int32_t height = 0; // H', with the cill
    std::int32_t outerWidthThk = 0;
    std::int32_t outerHeightThk = 0;
};
UValueInputs uValueInputs(const CT9Object& design, const SystemValues& values, EffectiveSize size);

// One frame piece record.
struct UValuePiece {
    enum Kind : std::int32_t { Mullion = 1, Transom = 2, Top = 3, Bottom = 4, Left = 5, Right = 6 };
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // designer pixels
    double length = 0;
    std::int32_t kind = Mullion;
    std::int32_t code = 0; // junction code, 0 for none
    // Mullions and transoms: the section's table index; outer pieces: the
    // side's length-record sequence number.
    std::int32_t index = 0;
    double a = 0;    // inner length
    double b = 0;    // glass-side length
    double w = 0;    // half width
    double area = 0; // mm²
    double b2 = 0;
    double w2 = 0;
    std::int32_t pane1 = -1;
    std::int32_t pane2 = -1;
};

// The piece list: mullion and transom pieces with their second records
// (b := b2, w := w2) right after them, then the outer pieces, pane by pane.
std::vector<UValuePiece> uValuePieces(const CT9Object& design, const UValueInputs& in);

// A row of the "Frame" list or the "U VALUE" list.
struct UValueRow {
    std::int32_t code = 0;
    std::string name;     // the junction name; empty for a piece without one
    double area = 0;      // m², as shown
    double length = 0;    // m, as shown
    double psi = 0;       // W/(m·K)
    double uFrame = 0;    // W/(m²·K)
    bool missing = false; // the design has no U-value row of that name
};

// A row of the "Glass" list.
struct UValueGlassRow {
    std::size_t pane = 0;
    std::string text; // "FG-1 : G4 - Float 4mm", "DrG-1 : Door Glass", ...
    double area = 0;  // m², as shown
    double uGlass = 0;
};

struct UValueResult {
    std::vector<UValuePiece> pieces;
    std::vector<UValueRow> pieceRows; // one per piece, in piece order
    std::vector<UValueRow> frameRows; // one per code, in order of first appearance
    std::vector<UValueGlassRow> glassRows;
    double frameArea = 0;  // mm²
    double glassArea = 0;  // mm²
    double windowArea = 0; // mm², W x H as entered
    std::string text;      // the working, shown when the dialog opens
    double calculatedArea() const { return (frameArea + glassArea) / 1000000.0; } // m²
    double totalArea() const { return windowArea / 1000000.0; }                   // m²
};

// InitUValueDefaults: every list, the areas and the text.
UValueResult calculateUValue(const CT9Object& design, const UValueInputs& in);

// "Calculate" over the rows as they stand.
struct UValueSums {
    double frame = 0; // sum of area x U-frame + length x psi
    double glass = 0; // sum of area x U-glass
    // (frame + glass) / calculated area; none when the calculated area is 0.
    std::optional<double> uValue;
};
UValueSums sumUValue(const std::vector<UValueRow>& pieceRows, const std::vector<UValueGlassRow>& glassRows,
                     double calculatedArea);

// The name of a junction code ("OF" ... "FMRC"); empty for 0.
std::string uValueJunctionName(std::int32_t code);

} // namespace designer
