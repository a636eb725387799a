/*
 * Turns a design's millimetre size into the pixel sizes and rectangles of its drawing. The size
 * left after the add-on deductions gives one scale for both axes, that scale gives the truncated
 * pixel sizes, and these place the frame and the cill. The design itself is written only once a
 * scale has been found.
 */
#include "designer/model/DrawingScale.h"

#include <algorithm>

#include "records/CT9Object.h"

namespace designer {

EffectiveSize effectiveSize(const CT9Object& design) {
    EffectiveSize size{design.m_nWidth, design.m_nHeight};
    if (design.m_nLeftAddOn != 0)
        size.width -= design.m_nAddOnThk;
    if (design.m_nRightAddOn != 0)
        size.width -= design.m_nAddOnThk;
    if (design.m_nTopAddOn != 0)
        size.height -= design.m_nAddOnThk;
    return size;
}

std::optional<DrawingScale> drawingScale(EffectiveSize size, std::int32_t cillThk) {
    if (size.width < 1 || cillThk < 0 || size.height - cillThk < 1)
        return std::nullopt;
    DrawingScale scale;
    // One scale serves both axes, so proportions hold: 2000 by 1500 gives 2000 / 403 = 4.963, and
    // the height becomes 302 pixels.
    scale.mmPerPixel = std::max(size.width, size.height) / static_cast<double>(kDrawSide);
    // Truncated after a double division, as the stored drawings were made; a
    // longer side of some sizes comes out at 402 pixels, not 403.
    scale.width = static_cast<std::int32_t>(size.width / scale.mmPerPixel);
    scale.height = static_cast<std::int32_t>(size.height / scale.mmPerPixel);
    scale.heightNoCill = static_cast<std::int32_t>((size.height - cillThk) / scale.mmPerPixel);
    return scale;
}

std::optional<DrawingScale> drawingScale(const CT9Object& design) {
    return drawingScale(effectiveSize(design), design.m_nCillThk);
}

FrameRects frameRects(const DrawingScale& scale) {
    FrameRects r;
    // The margin cancels out here: 15 + 577 / 2 = 303, less half the drawn width.
    r.frame.left() = kDrawAreaLeft + (kDrawUsableWidth + kDrawMargin) / 2 - scale.width / 2;
    r.frame.top() = kDrawAreaTop + (kDrawSide + kDrawMargin) / 2 - scale.height / 2;
    r.frame.right() = r.frame.left() + scale.width;
    r.frame.bottom() = r.frame.top() + scale.heightNoCill;
    r.cill.left() = r.frame.left() - 6;
    r.cill.top() = r.frame.bottom();
    r.cill.right() = r.frame.right() + 6;
    // Measured from the frame's top with the full height, so the cill takes up the rounding left
    // by the two truncated heights.
    r.cill.bottom() = r.frame.top() + scale.height;
    return r;
}

bool applyDrawingScale(CT9Object& design, bool withRects) {
    const auto scale = drawingScale(design);
    if (!scale)
        return false;
    design.m_nDrawWidth = scale->width;
    design.m_nDrawHeight = scale->height;
    design.m_nDrawHeightNoCill = scale->heightNoCill;
    if (withRects) {
        const FrameRects rects = frameRects(*scale);
        design.m_rcFrame = rects.frame;
        design.m_rcCill = rects.cill;
    }
    return true;
}

} // namespace designer
