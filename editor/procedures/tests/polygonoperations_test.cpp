// Polygon operations and buffers: the shapes of the results on small cases, and their areas
// against GEOS (through GDAL's SQLite dialect) on generated parcel sets.
#include "drawingfixture.h"
#include "polygonops.h"

#include "editor/procedures/polygonoperations.h"
#include "platform/tests/spatialsql.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace kvp::test {
namespace {

// Builds small drawings of area and line objects, runs the polygon operations and buffers on them,
// and judges what they append. Operands are picked by code or by their first point, and results go
// to the end of the drawing's linked point list. A test therefore remembers the tail before a run
// and reads from there on: digitsAfter gives the shape of the result, areaAfter its net area.
// Expected areas are worked out by hand or come from geos(), which sends the same rings as WKT
// through SQL; when it has no answer, the test is skipped.
class PolygonOperations : public DrawingTest {
  protected:
    // The digits of the points made after `after`, e.g. "11118".
    QString digitsAfter(const punkttype* after) const {
        QString s;
        // A 1 is a vertex, 6 closes a ring that another ring of the object follows, 8 closes the
        // last ring and 9 ends a line. A null start reads the whole drawing.
        for (const punkttype* p = after ? after->next : d.pointHead; p; p = p->next)
            s += QString::number(p->gkod);
        return s;
    }
    punkttype* objectStartingAt(int index) const { return points()[std::size_t(index)]; }

    // The GEOS value of the expression over the row sets a and b (each "WKT" rows).
    static std::optional<double> geos(const QStringList& a, const QStringList& b, const QString& expr) {
        // Each WKT becomes one parenthesised row, so the joined text can stand directly after
        // VALUES.
        const auto rows = [](const QStringList& wkt) {
            QStringList r;
            for (const QString& w : wkt)
                r << QStringLiteral("(ST_GeomFromText('%1'))").arg(w);
            return r.join(QLatin1Char(','));
        };
        QString sql = QStringLiteral("WITH a(g) AS (VALUES %1)").arg(rows(a));
        // VALUES without rows is not valid SQL, so an empty b is left out altogether; the
        // expression may then refer to a only.
        if (!b.isEmpty()) sql += QStringLiteral(", b(g) AS (VALUES %1)").arg(rows(b));
        sql += QStringLiteral(" SELECT ") + expr + QStringLiteral(" AS v0");
        const auto v = spatialSql(sql);
        // No answer and an answer that is not a number both end as nullopt, which the callers take
        // as a reason to skip.
        if (!v || v->isEmpty()) return std::nullopt;
        bool ok = false;
        const double x = v->front().toDouble(&ok);
        return ok ? std::optional<double>(x) : std::nullopt;
    }
};

// Small cases: what each operation leaves in the drawing.
TEST_F(PolygonOperations, ResultShapes) {
    // The run step receives the points as they stood after the build step, so it can name an
    // operand by the index of its first point.
    struct Case {
        const char* name;
        std::function<void(DrawingState&)> build;
        std::function<int(DrawingState&, const std::vector<punkttype*>&)> run;
        const char* digits;
    };
    const std::vector<Case> cases = {
        {"Fælles of overlapping squares: one area of five points",
         [](DrawingState& d) {
             // The overlap is the square from (5, 5) to (10, 10): four corners and the repeated
             // first one.
             addAreaObject(d, QStringLiteral("100"), {rectangle(0, 0, 10, 10)});
             addAreaObject(d, QStringLiteral("200"), {rectangle(5, 5, 10, 10)});
         },
         [](DrawingState& d, const std::vector<punkttype*>& p) {
             // A rectangle takes five points, its closing one included, so the second object
             // starts at index 5.
             return poly_opr_clipper(d, p[0], p[5], QStringLiteral("300"), polygonIntersection);
         },
         "11118"},
        {"Klip of a large square by an inner one: one object of two rings",
         [](DrawingState& d) {
             addAreaObject(d, QStringLiteral("100"), {rectangle(0, 0, 100, 100)});
             addAreaObject(d, QStringLiteral("200"), {rectangle(40, 40, 10, 10)});
         },
         [](DrawingState& d, const std::vector<punkttype*>& p) {
             return poly_opr_clipper(d, p[0], p[5], QStringLiteral("300"), polygonDifference);
         },
         "1111611118"},
        {"Fælles of a line and an area: the pieces inside, each a line",
         [](DrawingState& d) {
             // The line crosses the square at heights 2 and 8 and turns outside it, at x = 15.
             // That leaves two separate pieces of two points each.
             addLineObject(d, QStringLiteral("100"), {{-5, 2}, {15, 2}, {15, 8}, {-5, 8}});
             addAreaObject(d, QStringLiteral("200"), {rectangle(0, 0, 10, 10)});
         },
         [](DrawingState& d, const std::vector<punkttype*>& p) {
             // A line has no closing point: four points, so the area starts at index 4.
             return poly_opr_clipper(d, p[0], p[4], QStringLiteral("300"), polygonIntersection);
         },
         "1919"},
        {"Samlet of two overlapping parcels of one code merges them (no hole at the overlap)",
         [](DrawingState& d) {
             // The merged outline has eight corners, the two where the sides cross among them,
             // plus the closing point.
             addAreaObject(d, QStringLiteral("100"), {rectangle(0, 0, 10, 10)});
             addAreaObject(d, QStringLiteral("100"), {rectangle(5, 5, 10, 10)});
         },
         [](DrawingState& d, const std::vector<punkttype*>&) {
             // No object has code 200 here, so the union works on the first group alone and must
             // still merge its members.
             return polygonOperationer(d, QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                                       polygonUnion, false, false, true);
         },
         "111111118"},
        {"Samlet keeps the hole of one object with two rings (hole given first)",
         [](DrawingState& d) {
             // Both rings run the same way round and the hole comes first, so neither direction
             // nor order tells which one is the hole.
             addAreaObject(d, QStringLiteral("100"), {rectangle(4, 4, 2, 2), rectangle(0, 0, 10, 10)});
         },
         [](DrawingState& d, const std::vector<punkttype*>&) {
             return polygonOperationer(d, QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                                       polygonUnion, false, false, true);
         },
         "1111611118"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        c.build(d);
        // Both the point list and the tail are taken after the build and before the run; later
        // they would include the results.
        const std::vector<punkttype*> before = points();
        punkttype* tail = d.pointTail;
        c.run(d, before);
        EXPECT_EQ(digitsAfter(tail), QString::fromLatin1(c.digits));
        for (const punkttype* p = tail->next; p; p = p->next) {
            EXPECT_TRUE(p->oprind.startsWith(QStringLiteral("clp_"))) << p->oprind.toStdString();
            EXPECT_EQ(p->zp, d.activeHeight);
        }
    }
    EXPECT_TRUE(fake.errors.isEmpty());
}

// One object of more rings than a fixed ring table would hold: every ring survives.
TEST_F(PolygonOperations, ObjectsOfManyRingsKeepThemAll) {
    std::vector<Ring> rings;
    // Unit squares at a spacing of 2 leave gaps of 1, so none touch: 40 x 30 gives 1200 separate
    // rings, all within the second object's square.
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 30; ++j)
            rings.push_back(rectangle(2.0 * i, 2.0 * j, 1, 1));
    addAreaObject(d, QStringLiteral("100"), rings);
    addAreaObject(d, QStringLiteral("200"), {rectangle(-1, -1, 100, 100)});
    punkttype* tail = d.pointTail;
    // The tail is the closing point of the five-point rectangle, so four steps back lies its first
    // point.
    ASSERT_EQ(poly_opr_clipper(d, d.pointHead, tail->prev->prev->prev->prev, QStringLiteral("300"),
                               polygonIntersection),
              1200);
    // All pieces form one object: 1199 rings end with 6 and the last with 8, while the returned
    // count is that of the rings.
    EXPECT_EQ(digitsAfter(tail).count(QLatin1Char('6')), 1199);
    EXPECT_NEAR(areaAfter(d, tail), 1200, 1e-6);
}

TEST_F(PolygonOperations, TwoPointLineBufferedRoundAsLineIsOneRing) {
    addLineObject(d, QStringLiteral("100"), {{0, 0}, {10, 0}});
    punkttype* tail = d.pointTail;
    EXPECT_EQ(bufferByCode(d, QStringLiteral("100"), QStringLiteral("300"), bufferRound, true, 1.0), 1);
    const QString digits = digitsAfter(tail);
    // A strip with flat ends would have only five points, so a longer ring shows that the ends
    // were rounded.
    ASSERT_GE(digits.size(), 8);
    EXPECT_EQ(digits, QString(digits.size() - 1, QLatin1Char('1')) + QLatin1Char('8'));
    // A stadium: 2 × 10 plus a circle of radius 1, its arcs cut within the arc tolerance.
    EXPECT_NEAR(areaAfter(d, tail), 20 + M_PI, 0.35);
}

TEST_F(PolygonOperations, NothingToWorkOnSaysNoPolygonsAndAddsNothing) {
    addAreaObject(d, QStringLiteral("100"), {rectangle(0, 0, 10, 10)});
    // The count is taken before both calls, so a point added by either of them would show.
    const int count = d.pointCount;
    EXPECT_EQ(polygonOperationer(d, QStringLiteral(" 900 "), QStringLiteral("901"), QStringLiteral("300"),
                                 polygonUnion, false, false, true),
              -1);
    EXPECT_EQ(bufferByCode(d, QStringLiteral("900"), QStringLiteral("300"), bufferRound, false, 1.0), -1);
    // Each of the two calls reports once.
    EXPECT_EQ(fake.errors, QStringList({QStringLiteral("Ingen polygoner"), QStringLiteral("Ingen polygoner")}));
    EXPECT_EQ(d.pointCount, count);
    // The code was passed with blanks around it and is expected without them.
    EXPECT_EQ(d.polyGroup1Code, QStringLiteral("900"));
    EXPECT_EQ(d.polyGroup2Code, QStringLiteral("901"));
    EXPECT_EQ(d.curGrp, 0);
}

TEST_F(PolygonOperations, PairwiseRunsEveryPairIntoOneNewGroupKeepingCodes) {
    addAreaObject(d, QStringLiteral("100"), {rectangle(0, 0, 10, 10)});
    addAreaObject(d, QStringLiteral("100"), {rectangle(20, 0, 10, 10)});
    addAreaObject(d, QStringLiteral("200"), {rectangle(5, 5, 20, 2)});  // meets both
    addAreaObject(d, QStringLiteral("200"), {rectangle(8, -5, 2, 20)}); // meets only the first
    // Gives the drawing a group in use, so that the results must go to the next number, 5, and not
    // to the first free-looking one.
    d.pointHead->grp = 4;
    punkttype* tail = d.pointTail;
    EXPECT_EQ(polygonOperationer(d, QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                                 polygonIntersection, false, true, false),
              3);
    // Three of the four pairs meet: 10, 10 and 20 make 40. The two objects of code 200 overlap
    // each other in 2 x 2 inside the first parcel, and that part counts twice; merged groups would
    // give 36.
    EXPECT_DOUBLE_EQ(areaAfter(d, tail), 5 * 2 + 5 * 2 + 2 * 10);
    for (const punkttype* p = tail->next; p; p = p->next) {
        EXPECT_EQ(p->grp, 5);
        // The pieces carry the first operand's code, although 300 was passed for the results.
        EXPECT_EQ(PktnrBase(p->pkode), QStringLiteral("100"));
    }
    EXPECT_EQ(d.curGrp, 0);
}

TEST_F(PolygonOperations, KantetBufferOfARectangleCutsEachCornerSquare) {
    addAreaObject(d, QStringLiteral("100"), {rectangle(-512000, 6170000, 80, 50)});
    punkttype* tail = d.pointTail;
    const double r = 2;
    ASSERT_EQ(bufferByCode(d, QStringLiteral("100"), QStringLiteral("300"), bufferSquare, false, r), 1);
    // A full mitre would reach sqrt(2) r out from each corner; squared off at r, each corner
    // loses a triangle of height cut and base 2 cut.
    const double cut = (std::sqrt(2.0) - 1) * r;
    // With r = 2 the cut is about 0.828 and each corner triangle about 0.686, so the expected area
    // is 84 x 54 - 2.745 = 4533.255. The tolerance is about 0.0045, far below what the corners
    // take away, so an uncut mitre would fail.
    const double expected = (80 + 2 * r) * (50 + 2 * r) - 4 * cut * cut;
    EXPECT_NEAR(areaAfter(d, tail), expected, expected * 1e-6);
}

// The four operations between two merged groups of overlapping parcels, some with holes.
TEST_F(PolygonOperations, MergedOperationsEqualGeos) {
    std::mt19937 rng(26);
    QStringList wktA, wktB;
    std::uniform_real_distribution<double> where(0, 300), size(40, 90);
    // Offsets of the size of real map coordinates, where areas summed carelessly would lose
    // digits.
    const double x0 = -512000, y0 = 6170000;
    for (int i = 0; i < 14; ++i) {
        const double x = x0 + where(rng), y = y0 + where(rng), s = size(rng);
        const Ring outer = jitteredQuad(rng, x, y, s, 4);
        if (i % 4 == 0) {
            // The hole starts a third of the side in and ends at 7/12 of it. With a side of at
            // least 40 that is more than 13 from each edge's nominal place, well clear of corners
            // moved by at most 4. Its corners are not rounded here, while the WKT has three
            // decimals, so the two sides can differ by up to half a millimetre.
            const Ring hole = rectangle(x + s / 3, y + s / 3, s / 4, s / 4);
            // The drawing gets the hole first, whereas WKT needs the outer ring first; the result
            // must not depend on that order.
            addAreaObject(d, QStringLiteral("100"), {hole, outer});
            wktA << polygonWkt(outer, {hole});
        } else {
            addAreaObject(d, QStringLiteral("100"), {outer});
            wktA << polygonWkt(outer);
        }
        // C++ does not fix the order in which these arguments draw from the generator, so the
        // shape can vary between compilers. The ring is built once and then used for both the
        // drawing and the WKT, which keeps the two sides equal.
        const Ring other = jitteredQuad(rng, x0 + where(rng), y0 + where(rng), size(rng), 4);
        addAreaObject(d, QStringLiteral("200"), {other});
        wktB << polygonWkt(other);
    }
    const struct {
        int op;
        const char* geos;
    } ops[] = {
        {polygonDifference, "ST_Area(ST_Difference((SELECT ST_Union(g) FROM a),(SELECT ST_Union(g) FROM b)))"},
        {polygonIntersection, "ST_Area(ST_Intersection((SELECT ST_Union(g) FROM a),(SELECT ST_Union(g) FROM b)))"},
        {polygonXor, "ST_Area(ST_SymDifference((SELECT ST_Union(g) FROM a),(SELECT ST_Union(g) FROM b)))"},
        {polygonUnion, "ST_Area(ST_Union((SELECT ST_Union(g) FROM a),(SELECT ST_Union(g) FROM b)))"},
    };
    for (const auto& o : ops) {
        SCOPED_TRACE(o.geos);
        const auto expected = geos(wktA, wktB, QString::fromLatin1(o.geos));
        if (!expected) GTEST_SKIP() << "GDAL's SQLite dialect with SpatiaLite is not available";
        // Earlier results stay in the drawing, so the tail is taken anew for each operation.
        punkttype* tail = d.pointTail;
        ASSERT_GT(polygonOperationer(d, QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"), o.op,
                                     false, false, true),
                  0);
        EXPECT_NEAR(areaAfter(d, tail), *expected, *expected * 1e-4);
        // Results are coded 300: they never become operands of the next operation.
    }
}

// Pairwise: the sum over all pairs of the single intersections and differences.
TEST_F(PolygonOperations, PairwiseOperationsEqualGeos) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> where(0, 60), size(30, 60);
    QStringList wktA, wktB;
    for (int i = 0; i < 3; ++i) {
        const Ring a = jitteredQuad(rng, where(rng), where(rng), size(rng), 3);
        addAreaObject(d, QStringLiteral("100"), {a});
        wktA << polygonWkt(a);
        const Ring b = jitteredQuad(rng, where(rng), where(rng), size(rng), 3);
        addAreaObject(d, QStringLiteral("200"), {b});
        wktB << polygonWkt(b);
    }
    // The SQL joins a and b without a condition, giving all 3 x 3 pairs. Ground covered by several
    // pairs is summed several times, just as areaAfter adds up the separate results.
    const struct {
        int op;
        const char* geos;
    } ops[] = {
        {polygonIntersection, "(SELECT SUM(ST_Area(ST_Intersection(a.g, b.g))) FROM a, b)"},
        {polygonDifference, "(SELECT SUM(ST_Area(ST_Difference(a.g, b.g))) FROM a, b)"},
    };
    for (const auto& o : ops) {
        SCOPED_TRACE(o.geos);
        const auto expected = geos(wktA, wktB, QString::fromLatin1(o.geos));
        if (!expected) GTEST_SKIP() << "GDAL's SQLite dialect with SpatiaLite is not available";
        punkttype* tail = d.pointTail;
        polygonOperationer(d, QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"), o.op, false,
                           false, false);
        EXPECT_NEAR(areaAfter(d, tail), *expected, *expected * 1e-4);
    }
}

// Buffers by 1 m of overlapping parcels 50 m and more across, against GEOS's buffer of their
// union with the same joins (mitre limit 2, 64 segments a quadrant).
TEST_F(PolygonOperations, BuffersEqualGeos) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> where(0, 200), size(50, 110);
    QStringList wkt;
    for (int i = 0; i < 8; ++i) {
        const Ring r = jitteredQuad(rng, -512000 + where(rng), 6170000 + where(rng), size(rng), 3);
        addAreaObject(d, QStringLiteral("100"), {r});
        wkt << polygonWkt(r);
    }
    // The squared join is not in this table; its area is checked by formula in the rectangle test
    // above.
    const struct {
        int kind;
        const char* join;
    } kinds[] = {{bufferMiter, "MITRE"}, {bufferRound, "ROUND"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.join);
        // The three option setters return 1 each on success, so subtracting 3 leaves the bare
        // area. They stand in the same expression as ST_Buffer because they must have taken effect
        // when it is evaluated.
        const auto expected =
            geos(wkt, {},
                 QStringLiteral("BufferOptions_SetJoinStyle('%1') + BufferOptions_SetMitreLimit(2.0) + "
                                "BufferOptions_SetQuadrantSegments(64) - 3 + "
                                "(SELECT ST_Area(ST_Buffer(ST_Union(g), 1.0)) FROM a)")
                     .arg(QString::fromLatin1(k.join)));
        if (!expected) GTEST_SKIP() << "GDAL's SQLite dialect with SpatiaLite is not available";
        punkttype* tail = d.pointTail;
        // Only code 100 is buffered, so the first kind's result, coded 300, does not feed the
        // second.
        ASSERT_GT(bufferByCode(d, QStringLiteral("100"), QStringLiteral("300"), k.kind, false, 1.0), 0);
        EXPECT_NEAR(areaAfter(d, tail), *expected, *expected * 1e-4);
    }
}

} // namespace
} // namespace kvp::test
