// Table sine: the reduced angle near 0 and π, table values elsewhere, odd symmetry, a sign flip
// every π, and the same value on the first call as later.
#include "common/geometry/fast_sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kvp {
namespace {

constexpr double pi = std::numbers::pi;

// The table and the function pointers are global state, so they are reset on both sides of each
// test; otherwise the first-call behaviour would depend on the test order.
class FastSine : public ::testing::Test {
  protected:
    void SetUp() override { ResetSinTable(); }
    void TearDown() override { ResetSinTable(); }
};

TEST_F(FastSine, FirstCallBuildsTheTableAndAgreesWithLaterCalls) {
    EXPECT_NE(fastSin, &FastSinLookup);
    const double first = fastSin(1.0);
    EXPECT_EQ(fastSin, &FastSinLookup);
    // The call through fastSin has switched both pointers, so one build serves both variants. The
    // reset below lets fastSinPlain make the first call instead.
    EXPECT_EQ(fastSinPlain, &FastSinTable);
    EXPECT_EQ(first, fastSin(1.0));
    ResetSinTable();
    const double plainFirst = fastSinPlain(1.0);
    EXPECT_EQ(plainFirst, fastSinPlain(1.0));
    EXPECT_EQ(sinSmallLimit(), 41);
    // Entry i holds the sine at the middle of step i, (2i + 1)π/1024, which gives 1025π/1024 for
    // entry 512.
    EXPECT_DOUBLE_EQ(sinTable()[0], std::sin(pi / 1024));
    EXPECT_DOUBLE_EQ(sinTable()[512], std::sin(1025 * pi / 1024));
}

TEST_F(FastSine, LookupCases) {
    struct Case {
        const char* what;
        double x, expected;
    };
    // For π + 1 the reduced angle 1 lies in step trunc(162.97) = 162, whose middle is 325π/1024,
    // and the sign is flipped.
    const Case cases[] = {
        {"small angle is itself", 0.01, 0.01},
        {"just below the small limit", 40.5 * pi / 512, 40.5 * pi / 512},
        {"right angle is step 256", pi / 2, std::sin(513 * pi / 1024)},
        {"near pi is the distance to pi", pi - 0.01, 0.01},
        {"one pi on, the sign flips", pi + 1.0, -std::sin(pi / 1024 + std::trunc(1.0 * 512 / pi) * pi / 512)},
        {"negative angle", -0.01, -0.01},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fastSin(c.x), c.expected, 1e-15) << c.what;
}

TEST_F(FastSine, OddFlipsEveryPiAndStaysNearTheSine) {
    for (double x = -20; x <= 20; x += 0.00731) {
        EXPECT_DOUBLE_EQ(fastSin(-x), -fastSin(x)) << x;
        // A mid-step value is off by at most half a step, π/1024 ≈ 0.00307. The plain variant
        // below is allowed a whole step, π/512 ≈ 0.00614.
        EXPECT_NEAR(fastSin(x), std::sin(x), 3.1e-3) << x;
        EXPECT_NEAR(fastSinPlain(x), std::sin(x), 6.2e-3) << x;
        EXPECT_NEAR(FastCos(x), std::cos(x), 3.1e-3) << x;
    }
    for (double x = 0.3; x < 3; x += 0.4)
        EXPECT_NEAR(fastSin(x + pi), -fastSin(x), 1e-12) << x;
    EXPECT_TRUE(std::isnan(fastSin(INFINITY)));
    EXPECT_TRUE(std::isfinite(fastSinPlain(1e300)));
}

} // namespace
} // namespace kvp
