/*
 * Reads KML into the drawing and checks the points that result, from a file made by ogr2ogr, from
 * one made by writeKML and from broken text. The reader adds its points to d, so a test that has
 * used the drawing resets it before reading. digits() is then compared with a string that has one
 * character for each imported point, in list order: 0 is a single point, 1 a vertex, 9 the end of
 * a line, 6 the end of a ring that others follow and 8 the end of the area.
 */
#include "editor/web/core/kmlreader.h"

#include "editor/procedures/tests/drawingfixture.h"
#include "editor/web/core/kmlwriter.h"
#include "kmltools.h"
#include "readerfixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

class KmlReaderTest : public ReaderFileTest {
  protected:
    void SetUp() override {
        ReaderFileTest::SetUp();
        axes("NE");
    }
};

TEST_F(KmlReaderTest, KmlFromGdalWithTwoDimensionalTuplesImportsEveryVertexInPlace) {
    const QString json = file(QStringLiteral("in.geojson"), R"({"type":"FeatureCollection","features":[
 {"type":"Feature","properties":{"name":"p"},"geometry":{"type":"Point","coordinates":[9.2,55.3]}},
 {"type":"Feature","properties":{"name":"l"},"geometry":{"type":"LineString","coordinates":[[9.21,55.31],[9.22,55.32],[9.23,55.31]]}},
 {"type":"Feature","properties":{"name":"a"},"geometry":{"type":"Polygon","coordinates":[
   [[9.0,55.0],[9.1,55.0],[9.1,55.1],[9.0,55.1],[9.0,55.0]],
   [[9.02,55.02],[9.04,55.02],[9.04,55.04],[9.02,55.02]]]}}]})");
    const QString kml = dir.filePath(QStringLiteral("gdal.kml"));
    const ToolRun conv = runProgram(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), QStringLiteral("KML"), kml, json});
    ASSERT_EQ(conv.exitCode, 0) << conv.err.toStdString();

    const KmlReadResult r = readKML(d, kml, QStringLiteral("utm32"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    // A ring keeps the closing vertex that repeats its first, so the square counts 5 and the
    // triangular hole 4, giving 13 in all.
    EXPECT_EQ(r.points, 1 + 3 + 5 + 4);
    // The point, the line, and one area of two rings: the first ending in 6, the last in 8.
    EXPECT_EQ(digits(), QStringLiteral("0") + "119" + "11116" + "1118");

    // The line's vertices are where an independent transformation puts them.
    const ToolRun cs = runProgram(QStringLiteral("cs2cs"),
                                  {QStringLiteral("-f"), QStringLiteral("%.6f"), QStringLiteral("EPSG:4326"),
                                   QStringLiteral("EPSG:25832")},
                                  "55.31 9.21\n55.32 9.22\n55.31 9.23\n");
    // cs2cs answers each input line with one row, easting before northing. Its input above has
    // latitude first, as EPSG:4326 orders it, while the GeoJSON has longitude first.
    const QList<QByteArray> rows = cs.out.trimmed().split('\n');
    ASSERT_EQ(rows.size(), 3);
    // The head of the list is the single point, so the line's first vertex is the one after it.
    punkttype* p = d.pointHead->next;
    for (const QByteArray& row : rows) {
        const QList<QByteArray> f = row.simplified().split(' ');
        ASSERT_TRUE(p);
        EXPECT_NEAR(-p->xp, f[0].toDouble(), 1e-3);
        EXPECT_NEAR(p->yp, f[1].toDouble(), 1e-3);
        // A tuple of two numbers must leave the height undefined, since 0 would look like a
        // measured height.
        EXPECT_TRUE(IsUndef(p->zp));
        p = p->next;
    }
}

TEST_F(KmlReaderTest, WhatTheWriterWritesReadsBack) {
    const double pts[][3] = {{-512000, 6125000, 10}, {-512100, 6125050, 11}, {-512200, 6125000, 12}};
    const char* codes[] = {"100.0", "100.1", "100.9"};
    for (int i = 0; i < 3; ++i) {
        punkttype* p = point(QByteArray::number(i + 1).constData(), codes[i], pts[i][0], pts[i][1], pts[i][2]);
        p->selected = p->vis = true;
    }
    // The selected flags were set directly, so the count has to be brought in step with them by
    // hand.
    d.selCount = 3;
    KmlOptions o;
    // The heights compared below depend on this setting: with default options the writer puts 0.0
    // as the altitude.
    o.dataType = 1;
    const QString kml = dir.filePath(QStringLiteral("rt.kml"));
    ASSERT_TRUE(writeKML(d, kml, QStringLiteral("rt"), QStringLiteral("utm32"), o).written);
    // Without the reset the original points would still be in the list and the comparison would
    // prove nothing.
    resetDrawing();
    EXPECT_EQ(readKML(d, kml, QStringLiteral("utm32")).points, 3);
    EXPECT_EQ(digits(), QStringLiteral("019"));
    int i = 0;
    for (punkttype* p = d.pointHead; p; p = p->next, ++i) {
        EXPECT_NEAR(p->xp, pts[i][0], 1e-4);
        EXPECT_NEAR(p->yp, pts[i][1], 1e-4);
        EXPECT_NEAR(p->zp, pts[i][2], 1e-3);
    }
}

TEST_F(KmlReaderTest, BrokenInputKeepsWhatWasReadAndSaysSo) {
    struct Case {
        const char* name;
        const char* kml;
        const char* digits;
        bool ok;
    };
    // ok speaks of the XML, not of the coordinates. The tuple x,y ends its line after two
    // vertices, giving 19 and dropping 9.2,55, and latitude 95 drops its point, yet both reads are
    // ok. A file cut off in its second point is not ok but keeps the first.
    const Case cases[] = {
        {"text in a line ends it", "<kml><LineString><coordinates>9,55 9.1,55.1 x,y 9.2,55</coordinates></LineString></kml>",
         "19", true},
        {"cut off", "<kml><Point><coordinates>9,55,3</coordinates></Point><Point><coord", "0", false},
        {"not xml", "\x01\x02<<", "", false},
        {"point outside the world", "<kml><Point><coordinates>9,95</coordinates></Point></kml>", "", true},
    };
    for (const Case& c : cases) {
        resetDrawing();
        const KmlReadResult r = readKMLBytes(d, QByteArray(c.kml), QStringLiteral("utm32"));
        EXPECT_EQ(digits(), QString::fromLatin1(c.digits)) << c.name;
        EXPECT_EQ(r.ok, c.ok) << c.name;
    }
}

} // namespace
} // namespace kvp::test
