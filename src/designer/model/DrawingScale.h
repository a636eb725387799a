#pragma once

#include <cstdint>
#include <optional>

#include "records/T9Rect.h"

class CT9Object;

namespace designer {

// The designer's drawing area in dialog client pixels: every pixel value a
// design stores is relative to this placement.
inline constexpr std::int32_t kDrawAreaLeft = 15;
inline constexpr std::int32_t kDrawAreaTop = 15;
inline constexpr std::int32_t kDrawAreaWidth = 577;
inline constexpr std::int32_t kDrawAreaHeight = 503;
inline constexpr std::int32_t kDrawMargin = 100;
// The smaller side of the area less the margin: the longer side of a design
// is drawn this many pixels long.
inline constexpr std::int32_t kDrawSide = kDrawAreaHeight - kDrawMargin;       // 403
inline constexpr std::int32_t kDrawUsableWidth = kDrawAreaWidth - kDrawMargin; // 477

// A design's size after the add-on deductions: each flagged side takes the
// add-on thickness off the width (left, right) or the height (top). The
// height still includes the cill.
struct EffectiveSize {
    std::int32_t width = 0;  // W'
    std::int32_t height = 0; // H'
};
EffectiveSize effectiveSize(const CT9Object& design);

// One pixel of the drawing is `mmPerPixel` millimetres; the pixel sizes are
// truncated, as stored in the design header.
struct DrawingScale {
    double mmPerPixel = 0.0;       // max(W', H') / 403
    std::int32_t width = 0;        // W' / s
    std::int32_t height = 0;       // H' / s
    std::int32_t heightNoCill = 0; // (H' - cill) / s
};
// std::nullopt when there is nothing to draw: W' below 1, H' - cill below 1
// or a negative cill (the divisions below would be by zero or give a frame
// turned inside out).
std::optional<DrawingScale> drawingScale(EffectiveSize size, std::int32_t cillThk);
std::optional<DrawingScale> drawingScale(const CT9Object& design);

// The designer's frame and cill rectangles of a drawing: the frame centred
// in the area less its margin (integer halves), as high as the design without
// its cill; the cill below it, 6 pixels wider on each side.
struct FrameRects {
    records::T9Rect frame;
    records::T9Rect cill;
};
FrameRects frameRects(const DrawingScale& scale);

// Stores the pixel sizes of the design's current size in its header; a
// design with nothing to draw keeps its old values and gives false. With
// `withRects`, the designer's frame and cill rectangles are stored as well.
bool applyDrawingScale(CT9Object& design, bool withRects = false);

} // namespace designer
