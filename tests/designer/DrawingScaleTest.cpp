/*
 * Checks how a design's millimetres become drawing pixels. Add-ons come off the size first, the
 * longer side is then scaled to 403 pixels, and the frame and cill rectangles are centred in the
 * drawing area. The expected values are worked out by hand, with fractions cut off instead of
 * rounded.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "designer/model/DrawingScale.h"
#include "records/CT9Object.h"

using namespace designer;

namespace {

// The pixel values expected further down are worked out from these constants, so a change to one
// of them moves those results too.
TEST(DrawingScale, DrawingAreaAndDrawnSide) {
    EXPECT_EQ(kDrawAreaLeft, 15);
    EXPECT_EQ(kDrawAreaTop, 15);
    EXPECT_EQ(kDrawAreaWidth, 577);
    EXPECT_EQ(kDrawAreaHeight, 503);
    EXPECT_EQ(kDrawSide, 403);
}

// The width loses one thickness for the left flag and one for the right, the height one for the
// top; there is no bottom flag. With all three set, 2000 - 2 x 30 = 1940 and 1500 - 30 = 1470.
TEST(DrawingScale, AddOnComesOffEachFlaggedSide) {
    struct Case {
        std::int32_t left, right, top;
        std::int32_t width, height;
    };
    // 2000 x 1500 with a 30 mm add-on.
    const Case cases[] = {
        {0, 0, 0, 2000, 1500}, {1, 0, 0, 1970, 1500}, {0, 1, 0, 1970, 1500},
        {1, 1, 0, 1940, 1500}, {0, 0, 1, 2000, 1470}, {1, 1, 1, 1940, 1470},
    };
    for (const Case& c : cases) {
        CT9Object design;
        design.m_nWidth = 2000;
        design.m_nHeight = 1500;
        design.m_nAddOnThk = 30;
        design.m_nLeftAddOn = c.left;
        design.m_nRightAddOn = c.right;
        design.m_nTopAddOn = c.top;
        const EffectiveSize size = effectiveSize(design);
        EXPECT_EQ(size.width, c.width) << c.left << c.right << c.top;
        EXPECT_EQ(size.height, c.height) << c.left << c.right << c.top;
    }
}

TEST(DrawingScale, PixelSizesAreTruncatedAtTheLongerSide) {
    struct Case {
        std::int32_t width, height, cill;
        std::int32_t w, h, hNoCill;
    };
    const Case cases[] = {
        // s = 2015 / 403 = 5: 403, 1500 / 5 = 300, 1450 / 5 = 290.
        {2015, 1500, 50, 403, 300, 290},
        // Taller than wide: s = 2418 / 403 = 6: 1000 / 6 = 166.7 -> 166,
        // 403, (2418 - 100) / 6 = 386.3 -> 386.
        {1000, 2418, 100, 166, 403, 386},
        // 1009 / (1009 / 403.0) comes out just below 403 in doubles; the
        // stored drawings were made that way, so the side is 402.
        {1009, 500, 0, 402, 199, 199},
    };
    // The cill comes off the height before the division, so a cill of 0 gives two equal heights.
    // In the last case s is about 2.504 and 500 / s = 199.7, which is cut to 199 for both.
    for (const Case& c : cases) {
        const auto scale = drawingScale(EffectiveSize{c.width, c.height}, c.cill);
        ASSERT_TRUE(scale) << c.width;
        EXPECT_DOUBLE_EQ(scale->mmPerPixel, std::max(c.width, c.height) / 403.0);
        EXPECT_EQ(scale->width, c.w) << c.width;
        EXPECT_EQ(scale->height, c.h) << c.width;
        EXPECT_EQ(scale->heightNoCill, c.hNoCill) << c.width;
    }
}

TEST(DrawingScale, NothingToDrawIsRefusedAndLeavesTheHeaderAlone) {
    struct Case {
        std::int32_t width, height, cill;
    };
    // In order: no width, a negative width, a cill as high as the frame, a cill higher than the
    // frame, and a negative cill.
    const Case cases[] = {{0, 1500, 0}, {-30, 1500, 0}, {1000, 50, 50}, {1000, 40, 50}, {1000, 500, -1}};
    for (const Case& c : cases)
        EXPECT_FALSE(drawingScale(EffectiveSize{c.width, c.height}, c.cill)) << c.width << " " << c.height;

    CT9Object design;
    design.m_nWidth = 60;
    design.m_nHeight = 1500;
    design.m_nAddOnThk = 30;
    design.m_nLeftAddOn = 1;
    design.m_nRightAddOn = 1; // W' = 0
    // The 7 is only a marker: it must still be there after the refusal, so a failed call may not
    // clear or half-fill the drawing fields.
    design.m_nDrawWidth = 7;
    EXPECT_FALSE(applyDrawingScale(design));
    EXPECT_EQ(design.m_nDrawWidth, 7);
}

TEST(DrawingScale, AppliedScaleUsesTheSizeAfterAddOns) {
    // The height tells the two sizes apart. From the full 2045 x 1530, s would be about 5.074 and
    // the height 301; from the reduced size it is 300. The width would be 403 either way.
    CT9Object design;
    design.m_nWidth = 2045;  // W' = 2015 after a 30 mm add-on on the left
    design.m_nHeight = 1530; // H' = 1500 after one on the top
    design.m_nCillThk = 50;
    design.m_nAddOnThk = 30;
    design.m_nLeftAddOn = 1;
    design.m_nTopAddOn = 1;
    ASSERT_TRUE(applyDrawingScale(design));
    // s = 5, as the first case above.
    EXPECT_EQ(design.m_nDrawWidth, 403);
    EXPECT_EQ(design.m_nDrawHeight, 300);
    EXPECT_EQ(design.m_nDrawHeightNoCill, 290);
}

TEST(DrawingScale, FrameAndCillRectanglesCentredWithIntegerHalves) {
    struct Case {
        std::int32_t width, height, cill;
        std::int32_t left, top, right, bottom, cillBottom;
    };
    const Case cases[] = {
        // w 403, h 300, h' 290: left 15 + 577 / 2 - 403 / 2 = 15 + 288 - 201,
        // top 15 + 503 / 2 - 150 = 116, bottom 116 + 290, cill to 116 + 300.
        {2015, 1500, 50, 102, 116, 505, 406, 416},
        // w 402 (just below 403): 15 + 288 - 201 again; h 199: top 15 + 251 - 99.
        {1009, 500, 0, 102, 167, 504, 366, 366},
        // Taller: w 166, h 403, h' 386: 303 - 83, 266 - 201.
        {1000, 2418, 100, 220, 65, 386, 451, 468},
    };
    for (const Case& c : cases) {
        const auto scale = drawingScale(EffectiveSize{c.width, c.height}, c.cill);
        ASSERT_TRUE(scale);
        // The right and bottom edges are the left and top plus the size. In the third case the top
        // is 15 + 251 - 201 = 65, the frame ends at 65 + 386 = 451 and the cill at 65 + 403 = 468.
        const FrameRects r = frameRects(*scale);
        EXPECT_EQ((std::array{r.frame.left(), r.frame.top(), r.frame.right(), r.frame.bottom()}),
                  (std::array{c.left, c.top, c.right, c.bottom}))
            << c.width;
        // The cill starts where the frame ends and sticks out 6 pixels on both sides: in the first
        // case it runs from 96 to 511 across and from 406 to 416 down. Without a cill its top and
        // bottom coincide.
        EXPECT_EQ((std::array{r.cill.left(), r.cill.top(), r.cill.right(), r.cill.bottom()}),
                  (std::array{c.left - 6, c.bottom, c.right + 6, c.cillBottom}))
            << c.width;
    }
}

} // namespace
