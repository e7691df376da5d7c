// The table of short pixel steps gives the library's std::hypot value (not a correctly rounded
// one, which the compiler would give by working the table out itself), whatever the signs,
// inside the table and past its edge.
#include "editor/render/pixeldistance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kvp {
namespace {

TEST(PixelDistance, IsHypotOfTheStep) {
    int differing = 0;
    for (int dx = -80; dx <= 80; ++dx)
        for (int dy = -80; dy <= 80; ++dy)
            differing += pixelDistance(dx, dy) != std::hypot(double(dx), double(dy));
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(pixelDistance(30000, -2), std::hypot(30000.0, -2.0));
}

} // namespace
} // namespace kvp
