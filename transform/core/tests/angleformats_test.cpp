/*
 * Checks the conversion between radians and the packed angle formats in both directions, and the
 * split into degrees, minutes and seconds. The two helpers let the expected values be given in
 * degrees.
 */
#include "transform/core/angleformats.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace kvp::trans;

namespace {

double Deg(double rad) {
    return rad * 180 / std::numbers::pi;
}
double Rad(double deg) {
    return deg * std::numbers::pi / 180;
}

} // namespace

TEST(AngleFormats, ReadEachFormat) {
    // Packed digits: 56 degrees, 13 minutes and 22.404 seconds, or 56 + 13/60 + 22.404/3600 =
    // 56.22289.
    EXPECT_NEAR(Deg(AngleFormatToRad(561322.404, QStringLiteral("GMS"))), 56.22289, 1e-5);
    EXPECT_NEAR(Deg(AngleFormatToRad(5613.7934, QStringLiteral("GM"))), 56.22989, 1e-5);
    EXPECT_NEAR(Deg(AngleFormatToRad(56.22989, QStringLiteral("G"))), 56.22989, 1e-12);
    // Exact minutes and seconds do not lose a unit to the binary representation.
    EXPECT_NEAR(Deg(AngleFormatToRad(100000.0, QStringLiteral("GMS"))), 10.0, 1e-12);
    EXPECT_NEAR(Deg(AngleFormatToRad(1030.0, QStringLiteral("GM"))), 10.5, 1e-12);
}

TEST(AngleFormats, WriteAndReadBack) {
    // Writing and reading back must agree to 1e-9 degrees; 56.229890001 differs from its neighbour
    // by just that much.
    for (const char* format : {"GMS", "GM", "G"})
        for (double deg : {0.5, 10.5365, 56.22989, 56.229890001, 179.99}) {
            const QString f = QLatin1String(format);
            const double written = RadToAngleFormat(Rad(deg), f);
            EXPECT_NEAR(Deg(AngleFormatToRad(written, f)), deg, 1e-9) << format << " " << deg;
        }
    EXPECT_NEAR(RadToAngleFormat(Rad(56.0 + 13.0 / 60 + 47.604 / 3600), QStringLiteral("GMS")), 561347.604, 1e-6);
}

TEST(AngleFormats, DegreesMinutesSeconds) {
    const DegMinSec d = RadToDegMinSec(Rad(56.0 + 13.0 / 60 + 47.604 / 3600));
    // Compared exactly, because the split must give whole degrees and minutes and leave the
    // fraction to the seconds.
    EXPECT_EQ(d.degrees, 56);
    EXPECT_EQ(d.minutes, 13);
    EXPECT_NEAR(d.seconds, 47.604, 1e-6);
    const DegMinSec m = RadToDegMin(Rad(56.5));
    EXPECT_EQ(m.degrees, 56);
    EXPECT_NEAR(m.minutes, 30, 1e-9);
}
