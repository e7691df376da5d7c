// The values of the measurement commands: grid cell names and the coordinate information of a
// position (its geographic line checked against PROJ's cs2cs), and the legs of the distance
// command (ground distance against proj -S, the ellipsoidal one against geod).
#include "editor/shell/measurecommands.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace kvp {
namespace {

// Checks coordinate texts, grid cell names and distance legs, partly against fixed numbers and
// partly against the PROJ command line tools. The measuring functions are not handed a coordinate
// system, so the tests whose results depend on one call useSystem first to set it in the shared
// suite state. Eastings are passed in negated, while the PROJ tools get them positive. runTool
// feeds one line of coordinates to a tool and returns the words of its reply, which the tests pick
// by position.
QStringList runTool(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess p;
    p.start(program, arguments);
    p.write(input);
    // The tools read until their input ends; with the channel left open they would wait for more
    // and the call would run into the time limit.
    p.closeWriteChannel();
    // A tool that does not start or finish within ten seconds gives an empty list, so callers
    // check the size or read with value(), which returns an empty string for a missing word.
    if (!p.waitForFinished(10000)) return {};
    // simplified() turns tabs and line ends into single blanks, so the split gives no empty words
    // and the positions hold.
    return QString::fromLatin1(p.readAllStandardOutput()).simplified().split(u' ');
}

bool haveProjTools() {
    for (const char* tool : {"cs2cs", "proj", "geod"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
    return true;
}

void useSystem(const char* system, const char* zone, const char* axisOrder) {
    // The resets come before the assignments, which they would otherwise undo.
    resetSuite();
    resetDrawing();
    suite().coordSystem = QString::fromLatin1(system);
    suite().utmZone = QString::fromLatin1(zone);
    suite().axisOrder = QString::fromLatin1(axisOrder);
}

TEST(MeasureCommands, GridCellsOfAPositionInASystemBeginningWithS) {
    useSystem("S34J", "", "NW");
    // The height is undefined here, and the text still has its four parts.
    const QStringList lines = coordinateInfoText(-725300.0, 6171200.0, undefReal).split(u'#');
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("s34j: 6171200"))) << lines[0].toStdString();
    // The northing comes first and the sign of x is dropped: 6171200 / 1000 gives 6171 and 725300
    // / 1000 gives 725.
    EXPECT_EQ(lines[2], QStringLiteral("1km_6171_725"));
    EXPECT_EQ(lines[3], QStringLiteral("10km_617_72"));
    // The cells are named by whole kilometres towards zero, whatever the signs.
    const struct {
        // For x = -999.9 and y = -1000 the quotients -0.9999 and -1 become 0 and 1, written as
        // 1km_1_0; rounding down would give 1 for both.
        double size, x, y;
        const char* name;
    } cells[] = {{1000, 999.9, 1999.9, "1km_1_0"}, {1000, -999.9, -1000.0, "1km_1_0"}, {10000, 0, 0, "10km_0_0"}};
    for (const auto& c : cells)
        EXPECT_EQ(gridCellName(c.size, c.x, c.y), QString::fromLatin1(c.name)) << c.name;
}

TEST(MeasureCommands, GeographicLineAgreesWithCs2cs) {
    if (!haveProjTools()) GTEST_SKIP() << "proj-bin is not installed";
    useSystem("UTM", "32", "NE");
    const double easting = 575123.4, northing = 6224567.8;
    const QStringList lines = coordinateInfoText(-easting, northing, 12.5).split(u'#');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("utm32: "))) << lines[0].toStdString();
    // EPSG:4326 puts latitude before longitude, and five decimals are asked for because the result
    // is compared as text.
    const QStringList proj = runTool(QStringLiteral("cs2cs"),
                                     {QStringLiteral("-f"), QStringLiteral("%.5f"), QStringLiteral("EPSG:25832"),
                                      QStringLiteral("EPSG:4326")},
                                     QByteArray::number(easting, 'f', 3) + ' ' + QByteArray::number(northing, 'f', 3) + '\n');
    ASSERT_GE(proj.size(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("Geo: ") + proj[0] + u',' + proj[1] + QStringLiteral(",12.500"));
}

TEST(MeasureCommands, GroundAndEllipsoidalDistancesAgreeWithProjAndGeod) {
    if (!haveProjTools()) GTEST_SKIP() << "proj-bin is not installed";
    useSystem("UTM", "32", "NE");
    // The differences are 3000 and 4000, so the plane distance is exactly 5000.
    const double e1 = 700000, n1 = 6200000, e2 = 703000, n2 = 6204000; // 5 km, far from the meridian
    const DistanceLeg leg = measureLeg(-e1, n1, undefReal, -e2, n2, undefReal);
    EXPECT_NEAR(leg.plane, 5000, 1e-9);
    // proj -S gives the point scale; over 5 km the mean of the two ends is the line's.
    const auto scaleAt = [](double e, double n) {
        const QStringList ll = runTool(QStringLiteral("cs2cs"),
                                       {QStringLiteral("-f"), QStringLiteral("%.9f"), QStringLiteral("EPSG:25832"),
                                        QStringLiteral("EPSG:4326")},
                                       QByteArray::number(e, 'f', 3) + ' ' + QByteArray::number(n, 'f', 3) + '\n');
        // cs2cs answers latitude then longitude, but proj wants longitude first, hence the swapped
        // words.
        const QStringList s = runTool(QStringLiteral("proj"),
                                      {QStringLiteral("-S"), QStringLiteral("+proj=utm"), QStringLiteral("+zone=32"),
                                       QStringLiteral("+ellps=GRS80")},
                                      (ll.value(1) + u' ' + ll.value(0) + u'\n').toLatin1());
        // "<x> <y> <[h,k,s,omega,a,b]>"
        const QString factors = s.value(2).mid(1).section(u',', 0, 0);
        // The first factor is enough, because transverse Mercator is conformal and its scale is
        // the same in every direction. A missing reply becomes 0.
        return factors.toDouble();
    };
    // Simpson's rule: the middle of the line counts four times and each end once, divided by 6.
    const double k = (scaleAt(e1, n1) + 4 * scaleAt((e1 + e2) / 2, (n1 + n2) / 2) + scaleAt(e2, n2)) / 6;
    // Catches a tool that gave nothing: with one end at 0 and the other scales near 1, k is only
    // about 5 / 6 = 0.83.
    ASSERT_GT(k, 0.9);
    // The scale here is about 1.0001, which shortens 5 km by roughly half a metre; the tolerance
    // of about 5 cm is small enough to notice a missing correction.
    EXPECT_NEAR(leg.ground, leg.plane / k, 1e-5 * leg.ground);

    const auto latLon = [](double e, double n) {
        return runTool(QStringLiteral("cs2cs"),
                       {QStringLiteral("-f"), QStringLiteral("%.9f"), QStringLiteral("EPSG:25832"), QStringLiteral("EPSG:4326")},
                       QByteArray::number(e, 'f', 3) + ' ' + QByteArray::number(n, 'f', 3) + '\n');
    };
    const QStringList a = latLon(e1, n1), b = latLon(e2, n2);
    // geod takes latitude before longitude, so the words from cs2cs go in unswapped. With -I it
    // answers two azimuths and then the distance, which is word 2.
    const QStringList geod = runTool(QStringLiteral("geod"),
                                     {QStringLiteral("-I"), QStringLiteral("+ellps=GRS80"), QStringLiteral("-f"),
                                      QStringLiteral("%.6f")},
                                     (a.value(0) + u' ' + a.value(1) + u' ' + b.value(0) + u' ' + b.value(1) + u'\n')
                                         .toLatin1());
    ASSERT_GE(geod.size(), 3);
    const double geodesic = geod[2].toDouble();
    ASSERT_GT(geodesic, 4000);
    // This allows about 25 m on 5 km, far looser than the ground distance above.
    EXPECT_NEAR(leg.ellipsoid, geodesic, 0.005 * geodesic);
}

TEST(MeasureCommands, DistanceLegsWriteDistanceSumAndBearingAndSkipMissingHeights) {
    useSystem("LOK", "", "NW");
    DistanceSums sums;
    const DistanceLeg first = measureLeg(0, 0, 1, 30, 40, 1);
    // The leg is added before the lines are written, so the sum in them already includes it.
    addLeg(sums, first);
    const QStringList lines = distanceLogLines(first, sums);
    EXPECT_TRUE(lines.contains(QStringLiteral("Afstand           : 50.000"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Sum afstand       : 50.000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("3D-afstand        : 50.000")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Alfa              : ")));

    // The second point has no height: no space distance, and its sum stays.
    const DistanceLeg second = measureLeg(30, 40, 1, 30, 50, undefReal);
    EXPECT_TRUE(IsUndef(second.space));
    addLeg(sums, second);
    const QStringList next = distanceLogLines(second, sums);
    EXPECT_TRUE(next.contains(QStringLiteral("Sum afstand       : 60.000")));
    for (const QString& line : next) EXPECT_FALSE(line.contains(QStringLiteral("3D"))) << line.toStdString();
    // The plane sum grew from 50 to 60 with the second leg, while this one still holds the first
    // leg alone.
    EXPECT_DOUBLE_EQ(sums.space, 50.0);
    // A leg of nothing adds nothing.
    const DistanceLeg none = measureLeg(5, 5, 0, 5, 5, 0);
    EXPECT_EQ(none.plane, 0.0);
}

} // namespace
} // namespace kvp
