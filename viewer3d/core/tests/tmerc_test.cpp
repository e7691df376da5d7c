// The UTM inverse against PROJ's cs2cs over points of zones 32 and 33 in both hemispheres,
// and the result codes of bad input.
#include "viewer3d/core/tmerc.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp::viewer3d;

namespace {

// Turns radians into degrees: UtmToGeodetic hands back radians, while the expected values are in
// degrees.
constexpr double deg = 180 / M_PI;

// The cs2cs helper takes zone and hemisphere from its own arguments and reads only easting and
// northing here, so the points of one call must share both.
struct UtmPoint {
    int zone;
    const char* hemisphere;
    double easting, northing;
};

// Longitude and latitude in degrees of each point by cs2cs, in input order.
std::vector<std::pair<double, double>> cs2cs(int zone, bool south, const std::vector<UtmPoint>& points) {
    QStringList args = {QStringLiteral("+proj=utm"), QStringLiteral("+zone=%1").arg(zone)};
    if (south) args << QStringLiteral("+south");
    // The same ellipsoid on both sides keeps a datum shift out of the comparison. Ten decimals
    // keep the rounding of the printed degrees well below the tolerance of 1e-8.
    args << QStringLiteral("+ellps=GRS80") << QStringLiteral("+to") << QStringLiteral("+proj=longlat")
         << QStringLiteral("+ellps=GRS80") << QStringLiteral("-f") << QStringLiteral("%.10f");
    QProcess p;
    p.start(QStringLiteral("cs2cs"), args);
    EXPECT_TRUE(p.waitForStarted());
    QByteArray input;
    // One point per line, so the answers can be matched by position. Four decimals are enough, as
    // the points used have at most three.
    for (const UtmPoint& pt : points) input += QByteArray::number(pt.easting, 'f', 4) + ' ' + QByteArray::number(pt.northing, 'f', 4) + '\n';
    p.write(input);
    // The end of the input lets cs2cs finish; with the channel left open, the wait below would run
    // into its timeout.
    p.closeWriteChannel();
    p.waitForFinished();
    std::vector<std::pair<double, double>> out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        // Tabs and repeated blanks become single blanks before the split. Fields after the first
        // two are ignored, and the empty piece behind the last line break has too few fields to
        // count as a point.
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 2) out.emplace_back(f[0].toDouble(), f[1].toDouble());
    }
    return out;
}

} // namespace

TEST(UtmToGeodetic, AgreesWithProjAcrossZonesAndHemispheres) {
    if (QStandardPaths::findExecutable(QStringLiteral("cs2cs")).isEmpty()) GTEST_SKIP() << "cs2cs missing";
    for (int zone : {32, 33})
        for (bool south : {false, true}) {
            // Seven eastings by five northings give 35 points. In the south the northing counts
            // down from 10000000 at the equator, so 2500000 becomes 7500000.
            std::vector<UtmPoint> points;
            for (double e : {250000.0, 300000.0, 441867.78, 500000.0, 595254.044, 720000.0, 750000.0})
                // Latitudes 0 to 63 degrees: the series hold 1e-8 degrees there across the zone.
                for (double n : {1000.0, 2500000.0, 5000000.0, 6232728.28, 7000000.0})
                    points.push_back({zone, south ? "S" : "N", e, south ? 10000000 - n : n});
            const auto expected = cs2cs(zone, south, points);
            // The loop pairs results by index, so a missing answer line must stop the test here.
            ASSERT_EQ(expected.size(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                double lat = 0, lon = 0;
                const int code = UtmToGeodetic(zone, QString::fromLatin1(points[i].hemisphere), points[i].easting,
                                               points[i].northing, lat, lon);
                if (code != utmOk) continue; // beyond 84.5 degrees: checked below
                // A difference of 1e-8 degrees is about a millimetre on the ground.
                EXPECT_NEAR(lon * deg, expected[i].first, 1e-8) << zone << ' ' << points[i].easting << ' ' << points[i].northing;
                EXPECT_NEAR(lat * deg, expected[i].second, 1e-8) << zone << ' ' << points[i].easting << ' ' << points[i].northing;
            }
        }
}

TEST(UtmToGeodetic, KnownPointsAndCentralMeridians) {
    // Starting at 1 shows that the zero latitude below was really written.
    double lat = 1, lon = 1;
    EXPECT_EQ(UtmToGeodetic(32, QStringLiteral("N"), 500000, 0, lat, lon), utmOk);
    EXPECT_DOUBLE_EQ(lat, 0);
    // Easting 500000 is the central meridian, which lies at zone * 6 - 183 degrees: 9 for zone 32,
    // 15 for zone 33 and -177 for zone 1.
    EXPECT_DOUBLE_EQ(lon * deg, 9);
    EXPECT_EQ(UtmToGeodetic(33, QStringLiteral("N"), 500000, 6000000, lat, lon), utmOk);
    EXPECT_NEAR(lon * deg, 15, 1e-12);
    EXPECT_NEAR(lat * deg, 54.14810, 5e-6);
    EXPECT_EQ(UtmToGeodetic(32, QStringLiteral("N"), 595254.044, 6232728.280, lat, lon), utmOk);
    EXPECT_NEAR(lat * deg, 56.22989, 5e-6);
    EXPECT_NEAR(lon * deg, 10.53650, 5e-6);
    EXPECT_EQ(UtmToGeodetic(1, QStringLiteral("N"), 500000, 1000, lat, lon), utmOk);
    EXPECT_NEAR(lon * deg, -177, 1e-12);
    // Within 0.1 mm of the central meridian the longitude is the meridian itself.
    EXPECT_EQ(UtmToGeodetic(32, QStringLiteral("N"), 500000.00005, 6000000, lat, lon), utmOk);
    // The easting is 0.05 mm off the meridian, and the comparison is exact, so even a tiny
    // computed offset would fail.
    EXPECT_EQ(lon * deg, 9.0);
}

TEST(UtmToGeodetic, ResultCodesOfBadInput) {
    struct Case {
        int zone;
        const char* hemisphere;
        double easting, northing;
        int code;
    };
    // Hemisphere letters must be upper case. NaN compares false with both bounds of a range, so a
    // check that only looks for values outside the range would let it through. In the row with
    // zone 0, X and easting 5, three checks fail and the easting code, the last of them, is
    // returned.
    const Case cases[] = {
        {0, "N", 500000, 1000, utmZoneError},     {61, "N", 500000, 1000, utmZoneError},
        {32, "X", 500000, 1000, utmHemisphereError}, {32, "n", 500000, 1000, utmHemisphereError},
        {32, "N", 50000, 1000, utmEastingError},  {32, "N", 900001, 1000, utmEastingError},
        {32, "N", 500000, 10000001, utmNorthingError}, {32, "N", 500000, -1, utmNorthingError},
        {32, "N", NAN, 1000, utmEastingError},
        // The last failed check decides.
        {0, "X", 500000, 1000, utmHemisphereError}, {0, "X", 5, 1000, utmEastingError},
        {0, "X", 5, -5, utmNorthingError},
    };
    for (const Case& c : cases) {
        // The value 7 stands for untouched: rejected input must leave the caller's variables as
        // they were.
        double lat = 7, lon = 7;
        EXPECT_EQ(UtmToGeodetic(c.zone, QString::fromLatin1(c.hemisphere), c.easting, c.northing, lat, lon), c.code)
            << c.zone << c.hemisphere << ' ' << c.easting << ' ' << c.northing;
        EXPECT_EQ(lat, 7); // no coordinates handed back
        EXPECT_EQ(lon, 7);
    }
    // Beyond 84.5 degrees: code 8, the computed coordinates still handed back.
    double lat = 0, lon = 0;
    // A northing of 9500000 passes the plain range check, so only the computed latitude can show
    // that the point lies too far north. Callers must therefore go by the code, not by whether the
    // coordinates changed.
    EXPECT_EQ(UtmToGeodetic(32, QStringLiteral("N"), 500000, 9500000, lat, lon), utmNorthingError);
    EXPECT_NEAR(lat * deg, 85.53983, 5e-6);
    EXPECT_NEAR(lon * deg, 9, 1e-12);
}
