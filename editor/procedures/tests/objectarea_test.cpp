/*
 * Checks the measuring of drawn objects: area, perimeter, length, centroid and whether a point
 * lies inside. The fixture builds an object from a list of coded points, and the tests call
 * get_areal_objekt or collectObjectPolygon on it, then read the figures back from the information
 * window, the result log or the error list. Other tests turn temporary points into new objects.
 * The polygon functions share the vertex arrays in the drawing state, so collectObjectPolygon or
 * appendPolygonVertex must fill them before polygonAreaSum, pointInPolygon or polygonCentroid is
 * called. Expected values come from formulas or, for an irregular parcel, from SpatiaLite.
 */
#include "commandfake.h"
#include "platform/tests/spatialsql.h"

#include "editor/procedures/objectarea.h"
#include "editor/procedures/pointinpolygon.h"
#include "editor/procedures/search.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace kvp::test {
namespace {

constexpr double pi = std::numbers::pi;

// One vertex of a test object. The digit after the dot in code steers how the object is read: in
// these cases 1 is an ordinary vertex, 2 belongs to a spline, 3 to an arc or circle, 8 ends a
// closed surface and 9 ends an open line. A vertex given without z has no height.
struct V {
    const char* code;
    double x, y, z = undefReal;
};

class ObjectArea : public CommandTest {
  protected:
    // The object after a single point (so it is not the first object); gives its first point
    // and points objectCounter at it.
    punkttype* object(const std::vector<V>& vs) {
        point("0", "200.0", 50, 50);
        punkttype* first = nullptr;
        int n = 1;
        for (const V& v : vs) {
            punkttype* p = point(QByteArray::number(n++).constData(), v.code, v.x, v.y, v.z);
            if (!first) first = p;
        }
        d.objectCounter = objectIndexOf(d, first);
        return first;
    }
    // The value after "= " of the information window's line that begins with label.
    double shown(const char* label) const {
        // NaN fails each EXPECT_NEAR, so a missing window or line can't pass for a measured value.
        if (cmd.infos.isEmpty()) return std::nan("");
        // The window's lines are separated by '#'. From "Areal     = 4.051 m²" the part after '='
        // is trimmed and cut at the first blank, which leaves 4.051 without its unit.
        for (const QString& l : cmd.infos.last().split(QLatin1Char('#')))
            if (l.trimmed().startsWith(QString::fromUtf8(label)))
                return l.section(QLatin1Char('='), 1).trimmed().section(QLatin1Char(' '), 0, 0).toDouble();
        return std::nan("");
    }
};

// A side of the unit square (the one at xp = 1) straight or as a half circle of radius 0.5,
// bulging out (middle point 1.5, 0.5) or in (0.5, 0.5), drawn either way round.
const std::vector<V> squareCcw{{"100.1", 0, 0}, {"100.1", 1, 0}, {"100.1", 1, 1}, {"100.8", 0, 1}};
const std::vector<V> squareCw{{"100.1", 0, 0}, {"100.1", 0, 1}, {"100.1", 1, 1}, {"100.8", 1, 0}};
const std::vector<V> outCcw{{"100.1", 0, 0}, {"100.1", 1, 0}, {"100.3", 1.5, 0.5}, {"100.1", 1, 1}, {"100.8", 0, 1}};
// Drawn this way round the arc runs from (1, 1) over its middle point to (1, 0), which is also the
// last vertex; the closing side then goes back to (0, 0).
const std::vector<V> outCw{{"100.1", 0, 0}, {"100.1", 0, 1}, {"100.1", 1, 1}, {"100.3", 1.5, 0.5}, {"100.8", 1, 0}};
const std::vector<V> inCcw{{"100.1", 0, 0}, {"100.1", 1, 0}, {"100.3", 0.5, 0.5}, {"100.1", 1, 1}, {"100.8", 0, 1}};
const std::vector<V> inCw{{"100.1", 0, 0}, {"100.1", 0, 1}, {"100.1", 1, 1}, {"100.3", 0.5, 0.5}, {"100.8", 1, 0}};
// The side as an arc of radius 1 longer than a half circle, bulging out: its centre lies at
// (1 + √0.75, 0.5), its middle point one further.
const double farCentre = 1 + std::sqrt(0.75);
const std::vector<V> majorOut{{"100.1", 0, 0}, {"100.1", 1, 0}, {"100.3", farCentre + 1, 0.5}, {"100.1", 1, 1},
                              {"100.8", 0, 1}};

TEST_F(ObjectArea, AreasAndPerimetersOfSquaresWithArcsEitherWayRound) {
    // The arc of radius 1 over a chord of 1 spans π/3 on its short side: the long arc is the
    // circle without the short segment.
    const double shortSegment = pi / 6 - 0.5 * std::sqrt(0.75);
    // The sector of angle π/3 and radius 1 has the area π/6, and the triangle under it 0.5 ·
    // √0.75. The difference is about 0.0906, so the whole figure measures 1 + π − 0.0906 ≈ 4.051.
    // The long arc's length is 2π − π/3 = 5π/3.
    const struct {
        const char* name;
        const std::vector<V>* object;
        double area, perimeter;
    } cases[] = {
        {"square ccw", &squareCcw, 1, 4},
        {"square cw", &squareCw, 1, 4},
        {"half circle out ccw", &outCcw, 1 + pi / 8, 3 + pi / 2},
        {"half circle out cw", &outCw, 1 + pi / 8, 3 + pi / 2},
        {"half circle in ccw", &inCcw, 1 - pi / 8, 3 + pi / 2},
        {"half circle in cw", &inCw, 1 - pi / 8, 3 + pi / 2},
        {"long arc out", &majorOut, 1 + pi - shortSegment, 3 + 5 * pi / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty drawing and an empty window list; otherwise shown could read
        // the figures of the case before.
        resetDrawing();
        cmd.infos.clear();
        const punkttype* first = object(*c.object);
        bool ok = false;
        // The second argument picks the measurement: 1 gives area and perimeter, 2 gives the
        // lengths.
        get_areal_objekt(d, 1, first, ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(fake.errors.isEmpty()) << fake.errors.join(QLatin1Char('|')).toStdString();
        EXPECT_NEAR(shown("Areal"), c.area, 0.0005);
        EXPECT_NEAR(shown("Omkreds"), c.perimeter, 0.0005);
        EXPECT_NEAR(shown("Antal"), double(c.object->size()), 0); // the closing copy not counted
        // The auxiliary list must be empty again after measuring, also when the object is refused.
        EXPECT_EQ(d.auxCount, 0);
    }
    // The log gets the lines without their leading blanks.
    EXPECT_TRUE(fake.resultLines.contains(QStringLiteral("Areal     = 4.051 m²")))
        << fake.resultLines.join(QLatin1Char('|')).toStdString();
}

TEST_F(ObjectArea, CircleAreaAndCircumference) {
    // 3-3-8 through (2, 0), (0, 2), (−2, 0): radius 2.
    const punkttype* first = object({{"100.3", 2, 0}, {"100.3", 0, 2}, {"100.8", -2, 0}});
    bool ok = false;
    get_areal_objekt(d, 1, first, ok);
    EXPECT_NEAR(shown("Areal"), pi * 4, 0.0005);
    EXPECT_NEAR(shown("Omkreds"), 4 * pi, 0.0005);
    EXPECT_TRUE(fake.resultLines.contains(QStringLiteral("Cirkel")));
}

TEST_F(ObjectArea, RefusedObjectsSayWhy) {
    const struct {
        const char* name;
        std::vector<V> object;
        const char* message;
    } cases[] = {
        {"line", {{"100.1", 0, 0}, {"100.1", 1, 0}, {"100.9", 1, 1}}, "Areal skal være en flade !"},
        {"two points", {{"100.1", 0, 0}, {"100.8", 1, 0}}, "For få punkter defineret !"},
        {"spline",
         {{"100.1", 0, 0}, {"100.2", 1, 0}, {"100.1", 1, 1}, {"100.8", 0, 1}},
         "Der må ikke være spline-kurver i objekt, Benyt evt. stroke-funktion !"},
        {"chained arcs",
         {{"100.1", 0, 0}, {"100.3", 1, 0}, {"100.3", 1.5, 0.5}, {"100.3", 1, 1}, {"100.8", 0, 1}},
         "Der må ikke være forbundne cirkel-buer i flade, Benyt evt. stroke-funktion !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.errors.clear();
        cmd.infos.clear();
        const punkttype* first = object(c.object);
        bool ok = false;
        get_areal_objekt(d, 1, first, ok);
        // Comparing the whole list shows that exactly one message came, the one for this reason.
        EXPECT_EQ(fake.errors, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(cmd.infos.isEmpty());
        EXPECT_EQ(d.auxCount, 0);
    }
}

// In the first case the segment from (0, 0) to (3, 4) is 5 long and rises 12, which gives √(25 +
// 144) = 13 in space. The next segment lacks a height at its end and adds its plane length 4 to
// both sums: 9 and 17. An arc is treated as unrolled, so a half circle of length π rising 2 gives
// √(π² + 4).
TEST_F(ObjectArea, LengthsCountArcsByTheirLengthAndHeightsOnlyWhereKnown) {
    const struct {
        const char* name;
        std::vector<V> object;
        double length, length3D;
    } cases[] = {
        // 5 + 4; the second segment has one height missing.
        {"straight", {{"100.1", 0, 0, 10}, {"100.1", 3, 4, 22}, {"100.9", 3, 8}}, 9, 13 + 4},
        // A half circle of radius 1 (3-3-9), rising 2 along it.
        {"arc", {{"100.3", 0, 0, 0}, {"100.3", 1, 1}, {"100.9", 2, 0, 2}}, pi, std::hypot(pi, 2)},
        // A line, then a quarter circle of radius 1 around (1, 1).
        {"line and arc",
         {{"100.1", -1, 0}, {"100.1", 1, 0}, {"100.3", 1 + std::sqrt(0.5), 1 - std::sqrt(0.5)}, {"100.9", 2, 1}},
         2 + pi / 2, 2 + pi / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        cmd.infos.clear();
        const punkttype* first = object(c.object);
        bool ok = false;
        get_areal_objekt(d, 2, first, ok);
        EXPECT_TRUE(fake.errors.isEmpty());
        EXPECT_NEAR(shown("Længde"), c.length, 0.0005);
        EXPECT_NEAR(shown("3D længde"), c.length3D, 0.0005);
        EXPECT_NEAR(shown("Antal"), double(c.object.size()), 0);
    }
}

TEST_F(ObjectArea, TheHeadingQuestionOfAnActiveLogSetsOk) {
    const punkttype* first = object(squareCcw);
    // With the result log on, get_areal_objekt asks for a heading before it writes. One answer is
    // queued for two calls, so the second question is the cancelled one.
    fake.resultLogOn = true;
    fake.textAnswers = {QStringLiteral("Matr. 7a")};
    bool ok = false;
    get_areal_objekt(d, 1, first, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(fake.prompts, QStringList{QStringLiteral("Overskrift til Resultat fil")});
    EXPECT_TRUE(fake.resultLines.contains(QStringLiteral("Matr. 7a")));
    get_areal_objekt(d, 1, first, ok); // cancelled: the measurement goes on
    // A false ok tells only that the heading was cancelled; the second information window shows
    // that the figures were still given.
    EXPECT_FALSE(ok);
    EXPECT_EQ(cmd.infos.size(), 2);
}

TEST_F(ObjectArea, DrawnPolygonBecomesAnAreaOnYes) {
    // Existing points numbered 7 and 8 show that the new area continues the numbering at 9.
    point("7", "200.1", 5, 5);
    point("8", "200.9", 6, 5);
    d.activeCode = QStringLiteral("300");
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 2.0}, {3.0, 2.0}, {3.0, 0.0}})
        makeTempPoint(d, QStringLiteral("t"), x, y, undefReal);
    // The yes to the question is what turns the temporary points into an area; its points get the
    // active code 300, with 300.8 on the last one to close it.
    fake.acceptAnswers = {true};
    areaOfDrawnPolygon(d);
    ASSERT_EQ(fake.questions.size(), 1);
    EXPECT_EQ(fake.questions[0], QStringLiteral(" Antal = 3| Areal = 6.000 m²| Opret ny flade J/N ?"));
    EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Arealberegning")});
    EXPECT_EQ(numbers(), (QStringList{"7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(codes(), (QStringList{"200.1", "200.9", "300.1", "300.1", "300.1", "300.8"}));
    EXPECT_EQ(d.auxCount, 0);
    EXPECT_TRUE(d.drawingChanged);

    // Too few points: nothing asked, nothing made.
    makeTempPoint(d, QStringLiteral("t"), 0, 0, undefReal);
    // The question count stays at 1 from the first call, and the six points are the two old ones
    // and the four made before.
    areaOfDrawnPolygon(d);
    EXPECT_EQ(fake.errors, QStringList{QStringLiteral("For få punkter defineret !")});
    EXPECT_EQ(fake.questions.size(), 1);
    EXPECT_EQ(d.pointCount, 6);
}

TEST_F(ObjectArea, AuxiliaryListAsLineKeepsItsNumbers) {
    d.activeCode = QStringLiteral("300");
    makeTempPoint(d, QStringLiteral("A1"), 0, 0, 1);
    makeTempPoint(d, QStringLiteral("A2"), 1, 0, 2);
    // Unlike the area made from a drawn polygon, the points keep the names and heights they had in
    // the auxiliary list. The last one gets 300.9, which leaves the object open.
    addAuxAsObject(d, 1, 0);
    EXPECT_EQ(numbers(), (QStringList{"A1", "A2"}));
    EXPECT_EQ(codes(), (QStringList{"300.1", "300.9"}));
    EXPECT_EQ(d.pointTail->zp, 2);
}

// A parcel of many vertices at survey coordinates, star-shaped around its centre.
std::vector<V> parcel(int n, unsigned seed) {
    // The seed is fixed, so a failure can be repeated with the same parcel.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> radius(20, 60);
    std::vector<V> vs;
    for (int i = 0; i < n; ++i) {
        // The angle grows steadily while only the radius varies, so the outline runs
        // counter-clockwise and can't cross itself. The large centre coordinates make rounding
        // count: products of them have far more digits than the area sought.
        const double a = 2 * pi * i / n, r = radius(rng);
        vs.push_back({i + 1 == n ? "100.8" : "100.1", -550000 + r * std::cos(a), 6170000 + r * std::sin(a)});
    }
    return vs;
}

// Gives the polygon as an SQL expression that can be put straight into a query. The first vertex
// is repeated at the end because a WKT ring must be closed.
QString wkt(const std::vector<V>& vs) {
    QStringList xy;
    for (const V& v : vs)
        xy << QString::asprintf("%.6f %.6f", v.x, v.y);
    xy << xy.front();
    return QStringLiteral("ST_GeomFromText('POLYGON((") + xy.join(QLatin1Char(',')) + QStringLiteral("))')");
}

TEST_F(ObjectArea, ParcelMeasuresAsGeosDoes) {
    const std::vector<V> vs = parcel(50, 11);
    const QString poly = wkt(vs);
    // Probe points around and inside the parcel, some level with vertices.
    std::vector<std::pair<double, double>> probes;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> off(-65, 65);
    for (int i = 0; i < 60; ++i)
        probes.push_back({-550000 + off(rng), i % 4 == 0 ? vs[std::size_t(i)].y : 6170000 + off(rng)});
    QString sql = QStringLiteral("SELECT ST_Area(%1) AS v0, ST_Perimeter(%1) AS v1, ST_X(ST_Centroid(%1)) AS v2, "
                                 "ST_Y(ST_Centroid(%1)) AS v3")
                      .arg(poly);
    // Each probe adds one row, filled up with zeros to the four columns of the first. UNION ALL is
    // needed because a plain UNION would merge equal rows, and the answers could no longer be
    // matched to their probes.
    for (const auto& [x, y] : probes)
        sql += QStringLiteral(" UNION ALL SELECT ST_Contains(%1, MakePoint(%2, %3)), 0, 0, 0")
                   .arg(poly, QString::number(x, 'f', 6), QString::number(y, 'f', 6));
    const auto geos = spatialSql(sql);
    if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    // The result is one flat list of four values a row, so the answer for probe i is at 4 · (i +
    // 1); the size must be right before it is indexed.
    ASSERT_EQ(geos->size(), int(4 * (probes.size() + 1)));

    const punkttype* first = object(vs);
    int picked = -2;
    // The object is found from any of its points: here the second is given, and picked becomes its
    // zero-based place, 1. The count is 51 because the first vertex is repeated after the 50.
    const int count = collectObjectPolygon(d, first->next, picked);
    EXPECT_EQ(count, 51);
    EXPECT_EQ(picked, 1);
    EXPECT_NEAR(shown("Areal"), (*geos)[0].toDouble(), 0.001);
    EXPECT_NEAR(shown("Omkreds"), (*geos)[1].toDouble(), 0.001);
    // The sum has a sign that depends on the direction of the outline, so only its size is
    // compared.
    EXPECT_NEAR(std::fabs(polygonAreaSum(d, count)), (*geos)[0].toDouble(), 0.001);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pointInPolygon(d, count, probes[i].first, probes[i].second),
                  (*geos)[int(4 * (i + 1))] == QLatin1String("1"));
    }
    double cx = 0, cy = 0;
    ASSERT_TRUE(polygonCentroid(d, count, cx, cy));
    EXPECT_NEAR(cx, (*geos)[2].toDouble(), 0.001);
    EXPECT_NEAR(cy, (*geos)[3].toDouble(), 0.001);
}

TEST_F(ObjectArea, ObjectsPastAThousandVerticesAreCollectedWhole) {
    // A regular 1500-gon of radius 10: area (n/2)·r²·sin(2π/n).
    const int n = 1500;
    std::vector<V> vs;
    for (int i = 0; i < n; ++i)
        vs.push_back({i + 1 == n ? "100.8" : "100.1", 10 * std::cos(2 * pi * i / n), 10 * std::sin(2 * pi * i / n)});
    // The arrays must grow with the object: 1500 vertices and the closing copy give 1501 entries.
    // The area is about 314.158, just under the circle's 314.159.
    const punkttype* first = object(vs);
    int picked = -2;
    const int count = collectObjectPolygon(d, first, picked);
    EXPECT_EQ(count, n + 1);
    EXPECT_EQ(picked, 0);
    ASSERT_EQ(d.polyX.size(), std::size_t(n + 1));
    // The closing vertex is a copy of the first, so the two are equal to the last bit and need no
    // tolerance.
    EXPECT_EQ(d.polyX.back(), d.polyX.front());
    EXPECT_NEAR(shown("Areal"), n / 2.0 * 100 * std::sin(2 * pi / n), 0.0005);
}

TEST_F(ObjectArea, CollectingTooSmallAnObjectIsReported) {
    const punkttype* first = object({{"100.1", 0, 0}, {"100.9", 1, 0}});
    int picked = -2;
    // The count is returned in spite of the error, two vertices and the closing copy, so a count
    // above zero does not mean that the object could be measured.
    EXPECT_EQ(collectObjectPolygon(d, first, picked), 3);
    EXPECT_EQ(fake.errors, QStringList{QStringLiteral("For få punkter defineret !")});
    EXPECT_TRUE(cmd.infos.isEmpty());
}

TEST_F(ObjectArea, CentroidIsTheSameEitherWayRoundAndLeavesTheArraysCounterClockwise) {
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> corners; // closed
    } cases[] = {
        {"ccw", {{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}}},
        {"cw", {{0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearPolygon(d);
        for (const auto& [x, y] : c.corners)
            appendPolygonVertex(d, x, y, QLatin1Char('1'));
        double x = 0, y = 0;
        // The 5 includes the closing corner. For the clockwise outline polygonCentroid also turns
        // the stored vertices round, which is why the area sum afterwards is positive in both
        // cases.
        ASSERT_TRUE(polygonCentroid(d, 5, x, y));
        EXPECT_NEAR(x, 2, 1e-12);
        EXPECT_NEAR(y, 1, 1e-12);
        EXPECT_GT(polygonAreaSum(d, 5), 0);
    }
    // A polygon without area has no centroid.
    clearPolygon(d);
    // All vertices lie on the x axis, so the area is zero and there is nothing to divide by.
    for (double x : {0.0, 1.0, 2.0, 0.0})
        appendPolygonVertex(d, x, 0, QLatin1Char('1'));
    // The 7 is no possible result here, so finding it again shows that a failed call leaves x as
    // it was.
    double x = 7, y = 7;
    EXPECT_FALSE(polygonCentroid(d, 4, x, y));
    EXPECT_EQ(x, 7);
}

} // namespace
} // namespace kvp::test
