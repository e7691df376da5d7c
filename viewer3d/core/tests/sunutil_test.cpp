// The sun's position against the published solar-position equations of the US national
// oceanic agency and against the viewer's own formulas written out here in radians; the
// date, zone, hint, polygon, plane and kernel helpers; the world file read by gdalinfo.
#include "viewer3d/core/sunutil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

constexpr double rad = M_PI / 180;

// The viewer's formulas, as written for it: declination 23.45 sin((284 + n) 360/365.25).
std::pair<double, double> viewerSun(int n, double zone, double t, double lat, double lon) {
    // The day angle is zero on day 81. On day 172 it is 91 * 2 pi / 364 = pi / 2, so only the last
    // term of the next line counts and the equation of time is -1.5 / 60 = -0.025 hours.
    const double b = (n - 81) * 2 * M_PI / 364;
    const double e = (9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b)) / 60;
    const double d = 23.45 * rad * std::sin((284 + n) * 2 * M_PI / 365.25);
    // Hour angle, positive in the morning and zero at solar noon. With zone 1, longitude 15 east
    // and t + e = 12 it is 15 + 180 - 15 - 180 = 0.
    const double h = (15 * zone + 180 - lon - 15 * (t + e)) * rad;
    const double alt = std::asin(std::cos(h) * std::cos(d) * std::cos(lat * rad) + std::sin(d) * std::sin(lat * rad));
    // Rounding can carry the quotient just past 1 or -1, where acos gives NaN; the clamp prevents
    // that.
    double az = std::acos(std::clamp((std::sin(d) - std::sin(lat * rad) * std::sin(alt)) / (std::cos(alt) * std::cos(lat * rad)), -1.0, 1.0)) / rad;
    // acos covers only 0 to 180, the eastern half of the sky. After noon the hour angle is
    // negative and the angle is mirrored to the west, so 150 becomes 210.
    if (std::sin(h) < 0) az = 360 - az;
    return {az, alt / rad};
}

// The agency's general solar-position equations (fractional year, equation of time in
// minutes, declination series); azimuth from north by atan2.
std::pair<double, double> noaaSun(int n, double zone, double t, double lat, double lon) {
    const double g = 2 * M_PI / 365 * (n - 1 + (t - 12) / 24);
    const double eqtime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                    0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
                        0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    // True solar time in minutes: each degree of longitude is worth 4 minutes and each zone hour
    // 60. At 15 east in zone 1 the two cancel and only the equation of time shifts the clock.
    const double tst = t * 60 + eqtime + 4 * lon - 60 * zone;
    const double ha = (tst / 4 - 180) * rad; // positive in the afternoon
    const double phi = lat * rad;
    const double alt = std::asin(std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(ha));
    // atan2 measures from south here, with the afternoon positive; adding 180 turns it into an
    // azimuth from north.
    double az = std::atan2(std::sin(ha), std::cos(ha) * std::sin(phi) - std::tan(decl) * std::cos(phi)) / rad + 180;
    // An atan2 of exactly 180 would give 360, which is the same bearing as 0.
    if (az >= 360) az -= 360;
    return {az, alt / rad};
}

} // namespace

// Each sample is held to 1e-6 against the viewer's own formulas, also with the sun below the
// horizon. The agency's equations get 1.5 degrees, because their declination series differs from
// the single sine.
TEST(SunPosition, FollowsItsFormulasAndNoaaWithinTheDeclinationGap) {
    struct Place {
        double lat, lon, zone;
    };
    // East is positive for longitude and zone alike, so the two western places have both negative.
    const Place places[] = {{56, 10.5, 1}, {55.4, 12.6, 1}, {45, -73.6, -5}, {64.2, -51.7, -3}};
    int compared = 0;
    for (const Place& p : places)
        for (int n : {15, 80, 120, 172, 230, 300, 355})
            for (double t = 6; t <= 20; t += 0.75) {
                const SunResult r = SunPosition(n, p.zone, t, p.lat, p.lon);
                const auto [az, alt] = viewerSun(n, p.zone, t, p.lat, p.lon);
                EXPECT_NEAR(r.azimuth, az, 1e-6) << n << ' ' << t;
                EXPECT_NEAR(r.altitude, alt, 1e-6) << n << ' ' << t;
                // The direction has north first and east second: azimuth 90 gives (0, 1).
                EXPECT_NEAR(r.direction[0], std::cos(az * rad), 1e-9);
                EXPECT_NEAR(r.direction[1], std::sin(az * rad), 1e-9);
                const auto [naz, nalt] = noaaSun(n, p.zone, t, p.lat, p.lon);
                if (nalt < 3) continue; // near the horizon refraction-free models part ways
                ++compared;
                EXPECT_NEAR(r.altitude, nalt, 1.5) << p.lat << ' ' << n << ' ' << t;
                EXPECT_NEAR(r.azimuth, naz, 1.5) << p.lat << ' ' << n << ' ' << t;
            }
    // The loops make 4 * 7 * 19 = 532 samples. Without this count the altitude limit could skip
    // nearly all of them and the comparison would still pass.
    EXPECT_GT(compared, 200);
}

TEST(SunPosition, SolarNoonAndAfternoon) {
    // Solving the hour angle for zero gives the clock time of solar noon: 12 + 1 - 0.7 + 0.025 =
    // 12.325 hours. The equation of time must be in hours for this to hold.
    const double noon = 12 + 1 - 10.5 / 15 - EquationOfTime(172);
    const SunResult r = SunPosition(172, 1, noon, 56, 10.5);
    EXPECT_NEAR(r.azimuth, 180, 1e-3);
    // At noon the altitude is 90 less latitude plus declination, here 57.45. Day 172 falls about
    // half a degree short of the sine's peak, which lowers the declination by only about 0.001.
    EXPECT_NEAR(r.altitude, 90 - 56 + 23.45, 0.01);
    EXPECT_GT(SunPosition(172, 1, noon + 2, 56, 10.5).azimuth, 180);
    EXPECT_LT(SunPosition(172, 1, noon - 2, 56, 10.5).azimuth, 180);
}

TEST(SunUtilities, DatesZonesAndHints) {
    EXPECT_EQ(DayOfYear(QDate(2026, 1, 1)), 1);
    // The leap day counts, so the last day of 2024 is one higher than that of 2026.
    EXPECT_EQ(DayOfYear(QDate(2024, 12, 31)), 366);
    EXPECT_EQ(DayOfYear(QDate(2026, 12, 31)), 365);
    EXPECT_EQ(TimeZoneOffset(QStringLiteral("GMT+01:00 Bruxelles, København")), 1);
    EXPECT_EQ(TimeZoneOffset(QStringLiteral("GMT-00:00 Greenwich")), 0);
    EXPECT_EQ(TimeZoneOffset(QStringLiteral("GMT+05:30 Indien")), 5.5);
    // The sign covers the minutes too: -(3 + 0.5), not -3 + 0.5.
    EXPECT_EQ(TimeZoneOffset(QStringLiteral("GMT-03:30 Newfoundland")), -3.5);
    // Text without an offset gives 0, so a caller cannot tell it from Greenwich.
    EXPECT_EQ(TimeZoneOffset(QStringLiteral("x")), 0);

    // Fields are counted from 0, and an index outside the hint gives an empty string.
    EXPECT_EQ(getFromHint(QStringLiteral("a|b|c"), 1), u"b");
    EXPECT_EQ(getFromHint(QStringLiteral("a|b|c"), 5), QString());
    EXPECT_EQ(getFromHint(QStringLiteral("a|b|c"), -1), QString());
    EXPECT_EQ(SetHintField(QStringLiteral("a|b|c"), 1, QStringLiteral("x")), u"a|x|c");
    // Writing past the end adds the empty fields between, so index 2 on a single field leaves
    // field 1 blank.
    EXPECT_EQ(SetHintField(QStringLiteral("a"), 2, QStringLiteral("z")), u"a||z");
}

TEST(SunUtilities, PolygonPlaneAndKernel) {
    // An L-shaped ring: the notch is outside.
    const std::vector<double> f = {0, 4, 4, 2, 2, 0}, s = {0, 0, 2, 2, 4, 4};
    EXPECT_TRUE(PointInPolygon(6, f, s, 1, 1));
    // The point lies in the arm that runs up to 4 on the second axis; (3, 3) is within the same
    // outer bounds but falls in the notch.
    EXPECT_TRUE(PointInPolygon(6, f, s, 1, 3));
    EXPECT_FALSE(PointInPolygon(6, f, s, 3, 3));
    EXPECT_FALSE(PointInPolygon(6, f, s, 5, 1));
    EXPECT_FALSE(PointInPolygon(0, f, s, 1, 1));
    EXPECT_FALSE(PointInPolygon(99, {}, {}, 1, 1)); // a count beyond the lists is cut to them

    // Height along z, width along x: corners at (+-w/2, 0, +-h/2), the last first.
    const auto c = PlaneCorners({10, 20, 30}, {0, 1, 0}, {0, 0, 5}, 4, 2);
    // Half the width of 4 goes along x and half the height of 2 along z: 10 - 2 and 30 - 1. The
    // height vector's length of 5 has no effect, only its direction.
    EXPECT_EQ(c[0], (Vec3{8, 20, 29}));
    EXPECT_EQ(c[1], (Vec3{12, 20, 29}));
    // Corner 3 is diagonal to corner 0 and next to corner 1, so the corners do not run round the
    // edge in order.
    EXPECT_EQ(c[3], (Vec3{12, 20, 31}));

    // An even size is raised to the next odd one, so that the kernel has a middle cell; the
    // caller's variable is changed and must be used from then on.
    int size = 4;
    const std::vector<double> k = GaussKernel(size, 1.2);
    EXPECT_EQ(size, 5);
    double sum = 0;
    for (double v : k) sum += v;
    // Weights that sum to 1 leave an evenly coloured area unchanged.
    EXPECT_NEAR(sum, 1, 1e-12);
    // The kernel is a flat list of 5 * 5 values, and the middle one is at 2 * 5 + 2 = 12.
    EXPECT_EQ(std::max_element(k.begin(), k.end()) - k.begin(), 12);
}

TEST(SunUtilities, WorldFileReadByGdal) {
    // The extension keeps its first and last letters and gains a w. File name and extension become
    // lower case, but the folder keeps its capitals.
    EXPECT_EQ(WorldFileName(QStringLiteral("/Data/ortofoto.JPG")), u"/Data/ortofoto.jgw");
    EXPECT_EQ(WorldFileName(QStringLiteral("Kort.tif")), u"kort.tfw");
    if (QStandardPaths::findExecutable(QStringLiteral("gdalinfo")).isEmpty()) GTEST_SKIP() << "gdalinfo missing";
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("view.png"));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(png));
    SuiteTables s;
    s.axisOrder = QStringLiteral("NE");
    // The picture is 40 pixels across 200 metres, so a cell is 5 metres. The world file states the
    // centre of the first pixel, 600002.5 and 6200097.5, while gdalinfo reports the corner.
    ASSERT_TRUE(WriteWorldFile(png, 40, 200, 600000, 6200100, s));
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("view.pgw"))));
    QProcess p;
    p.start(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), png});
    ASSERT_TRUE(p.waitForFinished());
    const QJsonObject info = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonArray gt = info.value(QStringLiteral("geoTransform")).toArray();
    // A failed run leaves an empty array, so the size is settled before the elements are read.
    ASSERT_EQ(gt.size(), 6);
    EXPECT_NEAR(gt[0].toDouble(), 600000, 1e-3); // corner: the cell centre less half a cell
    EXPECT_NEAR(gt[1].toDouble(), 5, 1e-6);
    EXPECT_NEAR(gt[3].toDouble(), 6200100, 1e-3);
    // Rows run south from the top edge, hence the negative cell height.
    EXPECT_NEAR(gt[5].toDouble(), -5, 1e-6);
}
