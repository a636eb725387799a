#pragma once

#include <QImage>

#include "designer/canvas/DesignDrawList.h"

class QPainter;

namespace designer {

// Paints a draw list on any device (screen, picture, printer) whose painter
// works in dialog client pixels.
void paintDrawList(QPainter& painter, const DrawList& list);

// The drawing area alone, 577 x 503 pixels, as the design draws in it.
QImage renderDesignImage(const CT9Object& design, const DrawContext& context, DisplayMode mode);

} // namespace designer
