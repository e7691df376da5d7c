/*
 * Writes selected points of a drawing to KML and checks the text, partly by searching it and
 * partly with xmllint, ogrinfo and cs2cs. Points are added through at(), which selects them and
 * keeps d.selCount in step, and write() sends them through writeKML to a file whose path it
 * returns. Each write() uses the same ud.kml and replaces the result kept in last, so both must be
 * read before the next call.
 */
#include "editor/web/core/kmlwriter.h"

#include "editor/procedures/creation.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "kmltools.h"

#include <QFile>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

// Metres of the test area (UTM zone 32, around 9.2 E 55.3 N).
constexpr double e0 = 512000, n0 = 6125000;

class KmlWriterTest : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        axes("NE");
        // The first code's text holds & and angle brackets, so it breaks the XML if it is written
        // anywhere without escaping.
        codeTable({{"100", 1, true, 3, 2, 1, 1, "Skel & <hegn>"}, {"200", 1, true, 3, 2, 1, 1, "Bygning"}});
    }
    // A selected point at (easting, northing) metres from the area's corner.
    punkttype* at(const QString& number, const char* code, double e, double n, double z = 12.5) {
        punkttype* p = point(number.toUtf8().constData(), code, -(e0 + e), n0 + n, z);
        p->selected = true;
        p->vis = true;
        ++d.selCount;
        return p;
    }
    // Adds a square of four corners, counter-clockwise from its south-west one, without repeating
    // the first at the end. Three corners get digit 1 and the fourth gets last: 6 when more rings
    // of the same area follow, 8 when the area ends here.
    void ring(const char* base, double e, double n, double size, char last) {
        const double c[4][2] = {{e, n}, {e + size, n}, {e + size, n + size}, {e, n + size}};
        for (int i = 0; i < 4; ++i) {
            const QByteArray code = QByteArray(base) + '.' + (i == 3 ? last : '1');
            at(QStringLiteral("A%1").arg(d.pointCount + 1), code.constData(), c[i][0], c[i][1]);
        }
    }
    // Two named points, a line of three points and an area with two holes.
    void sample() {
        at(QStringLiteral("P&1"), "100.0", 10, 10);
        at(QStringLiteral("<P2>"), "100.0", 20, 15);
        at(QStringLiteral("L1"), "100.1", 0, 100);
        at(QStringLiteral("L2"), "100.1", 50, 120);
        at(QStringLiteral("L3"), "100.9", 100, 100);
        // The two 10 m holes come before the 100 m square that surrounds them, so here the outer
        // ring is the last one stored, not the first.
        ring("200", 210, 210, 10, '6');
        ring("200", 240, 240, 10, '6');
        ring("200", 200, 200, 100, '8');
    }
    QString write(const KmlOptions& o, const QString& name = QStringLiteral("Sag & <x>")) {
        const QString file = dir.filePath(QStringLiteral("ud.kml"));
        const KmlResult r = writeKML(d, file, name, QStringLiteral("utm32"), o);
        EXPECT_TRUE(r.written) << r.error.toStdString();
        last = r;
        return file;
    }
    static QString text(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
    KmlResult last;
};

TEST_F(KmlWriterTest, PointsLinesAndAnAreaWithTwoHolesAreValidKmlForOutsideReaders) {
    sample();
    infotype* info = newInfoLine(d, 8, QStringLiteral("8 foto & ]]> <b>"));
    d.pointHead->info = info;
    // Both description modes run with folders, region and an icon address containing & switched
    // on, so text that needs escaping reaches many places at once.
    for (int description : {2, 3}) {
        KmlOptions o;
        o.tooltipMode = 1;
        o.descriptionMode = description;
        o.codeFoldersOn = true;
        o.regionOn = true;
        o.iconHref = QStringLiteral("http://example.org/i.png?a=1&b=2");
        const QString file = write(o);
        const ToolRun lint = runProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    }

    const ToolRun info2 = runProgram(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"),
                                                                  QStringLiteral("-q"), write(KmlOptions{})});
    ASSERT_EQ(info2.exitCode, 0) << info2.err.toStdString();
    const QString out = QString::fromUtf8(info2.out);
    // The pattern is anchored to the start of a line, which needs MultilineOption, so that a
    // geometry is counted where its own line begins and not where the word occurs in other text.
    static const QRegularExpression points(QStringLiteral("^\\s*POINT"), QRegularExpression::MultilineOption);
    static const QRegularExpression lines(QStringLiteral("^\\s*LINESTRING"), QRegularExpression::MultilineOption);
    static const QRegularExpression polygons(QStringLiteral("^\\s*POLYGON"), QRegularExpression::MultilineOption);
    EXPECT_EQ(out.count(points), 2) << out.toStdString();
    EXPECT_EQ(out.count(lines), 1);
    ASSERT_EQ(out.count(polygons), 1);
    // In the geometry text "),(" stands between two rings, so an outer ring with two holes shows
    // it twice.
    EXPECT_EQ(countOf(out, QStringLiteral("),(")), 2); // two inner rings

    // The coordinates are those of an independent transformation.
    static const QRegularExpression coords(QStringLiteral("<coordinates>([-0-9.e]+),([-0-9.e]+),"));
    std::vector<std::pair<double, double>> written;
    // Only the two single points have a number directly after the opening tag, hence the size of 2
    // below. KML puts longitude first, so the captures are swapped to match the latitude-first
    // pairs of cs2csToGeo.
    for (auto m = coords.globalMatch(text(write(KmlOptions{}))); m.hasNext();) {
        const auto match = m.next();
        written.emplace_back(match.captured(2).toDouble(), match.captured(1).toDouble());
    }
    const auto expected = cs2csToGeo({{e0 + 10, n0 + 10}, {e0 + 20, n0 + 15}});
    ASSERT_EQ(written.size(), 2u);
    ASSERT_EQ(expected.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // 1e-7 degrees of latitude is about one centimetre on the ground.
        EXPECT_NEAR(written[i].first, expected[i].first, 1e-7);
        EXPECT_NEAR(written[i].second, expected[i].second, 1e-7);
    }
}

TEST_F(KmlWriterTest, EscapesEveryTextAndKeepsCDataClosed) {
    at(QStringLiteral("a&b"), "100.0", 0, 0);
    infotype* info = newInfoLine(d, 8, QStringLiteral("8 x]]>y\"<"));
    d.pointHead->info = info;
    KmlOptions o;
    o.tooltipMode = 1;
    o.descriptionMode = 3;
    o.screenOverlayOn = true;
    o.screenOverlayHref = QStringLiteral("logo&.png");
    const QString t = text(write(o, QStringLiteral("<Sag>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<name>&lt;Sag&gt;</name>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<name>a&amp;b</name>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<href>logo&amp;.png</href>")));
    // A CDATA section ends at the first "]]>", so the writer splits that sequence over two
    // sections: the first ends after "]]" and the next begins with ">". A parser joins them to the
    // original text. The leading "8 " of the info line does not appear in the address.
    EXPECT_TRUE(t.contains(QStringLiteral("<![CDATA[<img src=\"x]]]]><![CDATA[>y\"<\">]]>")));
}

TEST_F(KmlWriterTest, RunsThatAreNotClosedKeepTheirPoints) {
    struct Case {
        const char* name;
        std::vector<const char*> codes;
        int points, lines, polygons;
    };
    // A line needs two vertices. Codes 1, 1, 0 give a line and a point, while 1, 0 give two points
    // because the lone vertex is written as a point. A run that reaches the end of the drawing
    // without a closing 9 is still a line. Digit 5 outside a run writes nothing, so 5, 0 give one
    // point.
    const Case cases[] = {
        {"ended by a single point", {"100.1", "100.1", "100.0"}, 1, 1, 0},
        {"one vertex then a single point", {"100.1", "100.0"}, 2, 0, 0},
        {"reaching the end", {"100.1", "100.1", "100.1"}, 0, 1, 0},
        {"closed line", {"100.1", "100.9"}, 0, 1, 0},
        {"ordinary vertex outside a run", {"100.5", "100.0"}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        resetDrawing();
        // at() counts upwards, so the count has to start from zero for each case.
        d.selCount = 0;
        for (std::size_t i = 0; i < c.codes.size(); ++i)
            at(QString::number(i + 1), c.codes[i], double(i), double(i));
        const QString t = text(write(KmlOptions{}));
        EXPECT_EQ(countOf(t, QStringLiteral("<Point>")), c.points) << c.name;
        EXPECT_EQ(countOf(t, QStringLiteral("<LineString>")), c.lines) << c.name;
        EXPECT_EQ(countOf(t, QStringLiteral("<Polygon>")), c.polygons) << c.name;
    }
}

TEST_F(KmlWriterTest, ExportsMoreThanTheOldFixedBuffersHeld) {
    // One line of 12,000 vertices, past a run buffer of 10,000.
    for (int i = 0; i < 12000; ++i)
        at(QString::number(i + 1), i + 1 == 12000 ? "100.9" : "100.1", i * 0.01, 0);
    const QString t = text(write(KmlOptions{}));
    EXPECT_EQ(countOf(t, QStringLiteral("<LineString>")), 1);
    EXPECT_EQ(last.points, 12000);
    // Each vertex is written with altitude 0.0, a blank and a line break of CR and LF, so this
    // count equals the number of vertices. text() reads without line-end conversion, which keeps
    // the CR.
    EXPECT_EQ(t.count(QStringLiteral(",0.0 \r\n")), 12000);
}

TEST_F(KmlWriterTest, NothingSelectedWritesTheFrameOnly) {
    // Added with point() and not at(), so the drawing holds a point that is not selected and must
    // stay out of the file and its box.
    point("1", "100.0", -e0, n0);
    KmlOptions o;
    o.regionOn = true;
    o.codeFoldersOn = true;
    const QString file = write(o);
    const QString t = text(file);
    EXPECT_FALSE(t.contains(QStringLiteral("<Placemark>")));
    EXPECT_FALSE(t.contains(QStringLiteral("<Folder>")));
    EXPECT_TRUE(last.box.isEmpty());
    EXPECT_EQ(runProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}).exitCode, 0);
}

TEST_F(KmlWriterTest, GeographicDrawingCameraAndPictureOverlaysUseTheStoredDegrees) {
    // A geographic drawing keeps degrees: latitude is the second value, longitude minus the first.
    punkttype* p = point("1", "100.0", -9.5, 55.25, 3);
    p->selected = p->vis = true;
    d.selCount = 1;
    d.pictureCount = 1;
    // Pictures are numbered from 1, so the only one is at index 1 and not 0.
    Picture_type& pic = d.pictures[1];
    pic.Used = pic.Vis = true;
    pic.FileName = QStringLiteral("foto & kort.png");
    pic.Rect = view_type{-9.0, 55.0, -9.1, 55.1, 0};
    KmlOptions o;
    o.lookAtOn = true;
    // The camera position follows the drawing's sign rule too: -9.25 must come out as longitude
    // 9.25.
    o.lookAtFirst = -9.25;
    o.lookAtSecond = 55.5;
    o.lookAtTilt = 30;
    o.pictureOverlaysOn = true;
    const QString file = dir.filePath(QStringLiteral("geo.kml"));
    // With GEO the stored values are already degrees, so they are written without a projection and
    // only the first one changes sign.
    ASSERT_TRUE(writeKML(d, file, QStringLiteral("g"), QStringLiteral("GEO"), o).written);
    const QString t = text(file);
    EXPECT_TRUE(t.contains(QStringLiteral("<coordinates>9.5,55.25,0.0</coordinates>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<longitude>9.25</longitude>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<latitude>55.5</latitude>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<tilt>30</tilt>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<href>foto &amp; kort.png</href>")));
    EXPECT_TRUE(t.contains(QStringLiteral("9.1,55 9,55 9,55.1 9.1,55.1\r\n")));
    EXPECT_EQ(runProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}).exitCode, 0);
}

} // namespace
} // namespace kvp::test
