// The codings of design-file words against published values of the formats.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "modules/kvpmst/dgn_codec.h"

using namespace kvp::mst;

TEST(DgnCodec, WordsOfIntegersRangesAndReals) {
    struct Case {
        double value;
        std::array<uint16_t, 2> integer;
    } integers[] = {{-1, {0xFFFF, 0xFFFF}}, {70000.7, {1, 4464}}, {-70000.7, {0xFFFE, 0xEE90}}, {0, {0, 0}}};
    for (const Case& c : integers) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(int32_words(c.value), c.integer);
        EXPECT_EQ(int32_of(c.integer[0], c.integer[1]), static_cast<int32_t>(std::trunc(c.value)));
    }
    EXPECT_EQ(range_words(0), (std::array<uint16_t, 2>{0x8000, 0x0000}));
    EXPECT_EQ(range_words(-1), (std::array<uint16_t, 2>{0x7FFF, 0xFFFF}));
    EXPECT_EQ(range_of(0x8000, 0), 0.0);

    // VAX D-float: 1.0 is 0x4080 0 0 0; -2.0 sets the sign and one more in the exponent.
    EXPECT_EQ(vax_words(1.0), (std::array<uint16_t, 4>{0x4080, 0, 0, 0}));
    EXPECT_EQ(vax_words(-2.0), (std::array<uint16_t, 4>{0xC100, 0, 0, 0}));
    EXPECT_EQ(vax_words(0.4), (std::array<uint16_t, 4>{0, 0, 0, 0})); // rounded to whole first
    for (double v : {1.0, 3.0, 123456789.0, -6172345.0, 1e15}) {
        const auto w = vax_words(v);
        EXPECT_EQ(vax_of(w.data()), v) << v;
    }
}

TEST(DgnCodec, Radix50Names) {
    EXPECT_EQ(radix50("ABC"), 1683);
    EXPECT_EQ(radix50_text(1683), "ABC");
    EXPECT_EQ(radix50_text(65535)[0], '_');
    EXPECT_EQ(radix50("abc"), 0); // lower case codes as blank, so it never matches "ABC"
    EXPECT_EQ(radix50_text(radix50("$.9")), "$.9");
    EXPECT_EQ(radix50_text(radix50("A")), "A  ");
}

TEST(DgnCodec, QuaternionsTurnThePlane) {
    // The writers' exact 1 is the bit pattern 0x80000000 (-2^31): the same turn as +1.
    const double h = 2147483647.0 * std::sqrt(0.5);
    const auto h32 = static_cast<int32_t>(h);
    struct Case {
        std::array<int32_t, 4> q;
        std::array<double, 3> x_axis; // where the plane's x axis goes
    } cases[] = {{{INT32_MIN, 0, 0, 0}, {1, 0, 0}},
                 {{0, 0, 0, 0}, {1, 0, 0}},
                 {{h32, 0, 0, h32}, {0, 1, 0}},
                 {{h32, 0, h32, 0}, {0, 0, -1}}};
    for (const Case& c : cases) {
        const Rotation r = quaternion_rotation(c.q);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(r[static_cast<std::size_t>(k)][0], c.x_axis[static_cast<std::size_t>(k)], 1e-9);
    }
}
