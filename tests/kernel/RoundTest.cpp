/*
 * Checks `Round` with tables of a value, a number of decimals and the expected result: ordinary
 * rounding first, then values and decimals at the edges of what the number types hold, then NaN
 * and the infinities. Negative decimals round to tens, hundreds and so on. The cases do not depend
 * on each other.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "kernel/Round.h"

using kernel::Round;

TEST(Round, AddsHalfAUnitThenCutsTowardZero) {
    struct Case {
        double value;
        std::int32_t decimals;
        double expected;
    };
    const Case cases[] = {
        {2.346, 2, 2.35},                 // 2.351 x 100 = 235.1 -> 235
        {2.344, 2, 2.34},                 // 234.9 -> 234
        {2.5, 0, 3.0},                    // 3.0 -> 3
        {1.5, 0, 2.0},    {0.49, 0, 0.0}, // 0.99 -> 0
        {-2.6, 0, -2.0},                  // -2.1 -> -2: negative values move toward zero
        {-2.5, 0, -2.0},                  // -2.0 -> -2
        {-3.7, 0, -3.0},                  // -3.2 -> -3
        {-0.4, 0, 0.0},                   // 0.1 -> 0
        {-0.6, 0, 0.0},                   // -0.1 -> 0
        {15.0, -1, 20.0},                 // (15 + 5) x 0.1 = 2 -> 20
        {14.9, -1, 10.0},                 // 1.99 -> 1 -> 10
        {0.0, 3, 0.0},
    };
    // This comparison allows a few units in the last place, as results such as 2.35 have no exact
    // binary form. It also takes -0.0 and 0.0 as equal, which matters where a small negative value
    // is cut to zero.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(Round, ValuesBeyondThirtyTwoBitsAreCutInDouble) {
    struct Case {
        double value;
        std::int32_t decimals;
        double expected;
    };
    // Neighbouring doubles at this size lie far more than 1 apart, so adding the half unit must
    // leave the value as it is.
    const double huge = std::numeric_limits<double>::max();
    const Case cases[] = {
        {2147483647.6, 0, 2147483648.0},   // the scaled value passes 2^31 - 1
        {-2147483648.7, 0, -2147483648.0}, // -2147483648.2: still fits
        {-2147483649.7, 0, -2147483649.0}, // -2147483649.2: does not
        {3e9, 0, 3e9},
        {-3000000000.7, 0, -3e9},
        {123456789.126, 2, 123456789.13}, // 12345678913.1 -> 12345678913
        {1e300, 2, 1e300},
        {-1e300, 5, -1e300},
        {huge, 0, huge},
        {1.3e308, -308, 1e308}, // the half unit alone would overflow
        // More places than a double can scale to: nothing to cut.
        {5.25, 400, 5.25},
        {5.25, std::numeric_limits<std::int32_t>::max(), 5.25},
        // Fewer: everything is nearer zero than half a unit.
        {5.25, -400, 0.0},
        {-1e300, -320, 0.0},
        {5.25, std::numeric_limits<std::int32_t>::min(), 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(Round, NotANumberAndInfinitiesComeBackUnchanged) {
    const double inf = std::numeric_limits<double>::infinity();
    // NaN is unequal even to itself, so it needs `isnan`; infinities compare equal and can be
    // checked directly.
    EXPECT_TRUE(std::isnan(Round(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(Round(inf, 2), inf);
    EXPECT_EQ(Round(-inf, 0), -inf);
}
