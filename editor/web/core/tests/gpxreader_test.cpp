/*
 * Checks the GPX reader on a file written by GDAL, with cs2cs giving the expected positions, and
 * on short hand-written documents for codes, faulty input and a target system it cannot serve.
 * Points land in the fixture's linked list in file order, with digit 0 for a waypoint, 1 inside a
 * track segment or route and 9 at its end.
 */
#include "editor/web/core/gpxreader.h"

#include "common/data/codes.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "kmltools.h"
#include "readerfixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

class GpxReaderTest : public ReaderFileTest {};

TEST_F(GpxReaderTest, GpxFromGdalGivesNamedWaypointsAndTwoSegmentTrackWhereCs2csPutsThem) {
    // One name with a letter and one plain number, and a height on the first only, so that a
    // height leaking into the next point would show.
    const QString wpt = file(QStringLiteral("wpt.geojson"), R"({"type":"FeatureCollection","features":[
 {"type":"Feature","properties":{"name":"P17","ele":12.3},"geometry":{"type":"Point","coordinates":[9.5,55.5]}},
 {"type":"Feature","properties":{"name":"10"},"geometry":{"type":"Point","coordinates":[9.6,55.6]}}]})");
    // Two segments of three points, so the digits must run 1, 1, 9 twice and not join across the
    // gap.
    const QString trk = file(QStringLiteral("trk.geojson"), R"({"type":"FeatureCollection","features":[
 {"type":"Feature","properties":{"name":"Tur"},"geometry":{"type":"MultiLineString","coordinates":[
  [[9.1,55.1],[9.2,55.2],[9.3,55.3]],[[9.4,55.4],[9.5,55.45],[9.6,55.5]]]}}]})");
    const QString gpkg = dir.filePath(QStringLiteral("src.gpkg"));
    const QString gpx = dir.filePath(QStringLiteral("out.gpx"));
    const QString f = QStringLiteral("-f");
    // The GeoPackage gathers both layers so that a single conversion can write them to one GPX
    // file. The GPX driver goes by the layer names waypoints and tracks.
    ASSERT_EQ(runProgram(QStringLiteral("ogr2ogr"), {f, QStringLiteral("GPKG"), gpkg, wpt, QStringLiteral("-nln"),
                                                     QStringLiteral("waypoints")})
                  .exitCode,
              0);
    // The update option adds the track layer to the file and keeps the waypoints already there.
    ASSERT_EQ(runProgram(QStringLiteral("ogr2ogr"), {f, QStringLiteral("GPKG"), QStringLiteral("-update"), gpkg, trk,
                                                     QStringLiteral("-nln"), QStringLiteral("tracks"),
                                                     QStringLiteral("-nlt"), QStringLiteral("MULTILINESTRING")})
                  .exitCode,
              0);
    const ToolRun conv = runProgram(QStringLiteral("ogr2ogr"), {f, QStringLiteral("GPX"), gpx, gpkg,
                                                                QStringLiteral("waypoints"), QStringLiteral("tracks")});
    ASSERT_EQ(conv.exitCode, 0) << conv.err.toStdString();

    d.activeCode = QStringLiteral("100");
    const GpxReadResult r = readGPX(d, gpx, QStringLiteral("utm32"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.points, 8);

    // EPSG:4326 takes latitude first, so each pair is the reverse of the GeoJSON order. The lines
    // follow the order in which the points are read, waypoints before tracks, so row i belongs to
    // point i.
    const ToolRun cs = runProgram(QStringLiteral("cs2cs"),
                                  {f, QStringLiteral("%.6f"), QStringLiteral("EPSG:4326"), QStringLiteral("EPSG:25832")},
                                  "55.5 9.5\n55.6 9.6\n55.1 9.1\n55.2 9.2\n55.3 9.3\n55.4 9.4\n55.45 9.5\n55.5 9.6\n");
    const QList<QByteArray> rows = cs.out.trimmed().split('\n');
    // The loop below indexes the rows by point, so a shorter answer must end the test here.
    ASSERT_EQ(rows.size(), 8);
    // Names give numbers; the unnamed track points (the track's own name is no point's)
    // are numbered on from the last point.
    const char* numbers[] = {"P17", "10", "11", "12", "13", "14", "15", "16"};
    const int digits[] = {0, 0, 1, 1, 9, 1, 1, 9};
    const char* origins[] = {"WPT", "WPT", "TRKPT", "TRKPT", "TRKPT", "TRKPT", "TRKPT", "TRKPT"};
    int i = 0;
    for (punkttype* p = d.pointHead; p; p = p->next, ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p->pktnr, QLatin1String(numbers[i]));
        EXPECT_EQ(p->gkod, digits[i]);
        // The digit is kept twice, in its own field and at the end of the code, and the two must
        // agree.
        EXPECT_EQ(SplitPktnrSuffix(p->pkode).geometry, QChar(u'0' + digits[i]));
        EXPECT_EQ(p->oprind, QLatin1String(origins[i]));
        const QList<QByteArray> en = rows[i].simplified().split(' ');
        // Easting is stored negated; the tolerance is one millimetre.
        EXPECT_NEAR(-p->xp, en[0].toDouble(), 1e-3);
        EXPECT_NEAR(p->yp, en[1].toDouble(), 1e-3);
        // Only the first waypoint has a height; nothing carries over to the others.
        if (i == 0) EXPECT_NEAR(p->zp, 12.3, 0.05);
        else EXPECT_TRUE(IsUndef(p->zp));
    }
}

TEST_F(GpxReaderTest, SymCodesTheFollowingPointsAndRoutesEndInNine) {
    d.activeCode = QStringLiteral("100");
    // The symbol takes effect after its own waypoint: A keeps code 100 and the route points get
    // 200. A name that is not a number is continued with a suffix, A.1 to A.3, whereas "10" in the
    // test above goes on to 11.
    const QByteArray gpx = R"(<gpx xmlns="http://www.topografix.com/GPX/1/1">
 <wpt lat="55.5" lon="9.5"><ele>12.3</ele><name>A</name><sym>200</sym></wpt>
 <rte><rtept lat="55.51" lon="9.51"/><rtept lat="55.52" lon="9.52"/><rtept lat="55.53" lon="9.53"/></rte>
</gpx>)";
    const GpxReadResult r = readGPXBytes(d, gpx, QStringLiteral("utm32"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.points, 4);
    QStringList got;
    for (punkttype* p = d.pointHead; p; p = p->next)
        got << p->pktnr + QLatin1Char(' ') + PktnrBase(p->pkode) + QLatin1Char(' ') + QString::number(p->gkod);
    EXPECT_EQ(got.join(QLatin1Char(',')), QStringLiteral("A 100 0,A.1 200 1,A.2 200 1,A.3 200 9"));
}

TEST_F(GpxReaderTest, BadInputStopsWithAReasonAndKeepsWhatWasRead) {
    // A latitude that is no number, a missing one, an unclosed segment and plain text. In the
    // first case the good waypoint after the bad one is not read, so the count stays 1.
    struct Case {
        const char* gpx;
        int points;
    } cases[] = {
        {R"(<gpx><wpt lat="55.5" lon="9.5"/><wpt lat="x" lon="9.5"/><wpt lat="55.6" lon="9.6"/></gpx>)", 1},
        {R"(<gpx><wpt lat="55.5" lon="9.5"/><wpt lon="9.5"/></gpx>)", 1},
        {R"(<gpx><wpt lat="55.5" lon="9.5"/><trk><trkseg></trk></gpx>)", 1},
        {"not xml", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gpx);
        resetDrawing();
        const GpxReadResult r = readGPXBytes(d, c.gpx, QStringLiteral("utm32"));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(r.points, c.points);
        EXPECT_EQ(d.pointCount, c.points);
    }
}

TEST_F(GpxReaderTest, NationalSystemKeepsTheFirstCoordinateUnnegatedOrSaysItCannot) {
    // S34J has no transformation here: the reader stops with the suite's message.
    const QByteArray gpx = R"(<gpx><wpt lat="55.5" lon="9.5"/></gpx>)";
    // The waypoint itself is valid, so the failure can only come from the target system; no point
    // may be stored untransformed.
    const GpxReadResult r = readGPXBytes(d, gpx, QStringLiteral("s34j"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.points, 0);
    EXPECT_FALSE(r.error.isEmpty());
}

} // namespace
} // namespace kvp::test
