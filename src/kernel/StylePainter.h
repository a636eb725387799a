#pragma once

#include <QImage>
#include <QSize>

#include "kernel/StyleRow.h"

namespace kernel {

// Draws the built-in style pictures from the style rows: the frame, the
// panels with what each does (folds, slides, stays fixed; to which side),
// and every junction in the colour of its section, so that each style looks
// like itself and no two styles look alike.
class StylePainter {
public:
    static constexpr QSize kSmallSize{190, 180};
    static constexpr QSize kWideSize{690, 215};
    static constexpr QSize kDefaultSize{579, 499};

    // An elevation with a plan of the folded leaves below it; with a mid
    // rail across every leaf when asked.
    static QImage FoldingDoor(const StyleRow& row, bool midRail);
    // The slider set into a window reveal.
    static QImage SecGlz(const StyleRow& row, QSize size);
    // The door standing on its threshold.
    static QImage Patio(const StyleRow& row, QSize size);
    static QImage VerSldr(const StyleRow& row);
    // For a code that has no picture of its own.
    static QImage Default();
};

} // namespace kernel
