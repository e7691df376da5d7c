/*
 * Tests building closed areas from loose line segments. Each test puts a small network into the
 * fixture's drawing as selected lines, runs buildAreasFromLines and reads back the points appended
 * behind the input, together with the messages the fakes recorded. The input must be complete and
 * m_firstNew set before the command runs, since that index alone separates input from result.
 * Tests with several cases reset the drawing for each one. The last test calls the tracing
 * function buildPolygonFromSegments directly on a hand-made segment table.
 */
#include "commandfake.h"
#include "parcelnetwork.h"
#include "platform/tests/spatialsql.h"

#include "editor/procedures/areasfromlines.h"
#include "editor/procedures/objectarea.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace kvp::test {
namespace {

// The unit as it follows the number in an area text, with its leading blank and a superscript two.
const QString sq = QStringLiteral(" m") + QChar(0x00B2);

// An area the command created: its corners (the closing corner not repeated), codes and area.
struct Built {
    // The four lists run in step: entry k of each belongs to corner k.
    std::vector<double> x, y;
    QStringList numbers, codes;
    double area = 0;
};

class AreasFromLines : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The command's name comes back as the heading of the result window, which the first test
        // checks.
        d.commandName = QStringLiteral("Dan flader");
    }
    // The network as selected lines; what comes after is what the command made.
    void lines(const std::vector<NetworkLine>& ls) {
        addNetworkLines(d, ls);
        // Must follow the adding of the network, so that the input points are counted as old. The
        // change flag is cleared so that a later true can only come from the command.
        m_firstNew = d.pointCount;
        d.drawingChanged = false;
    }
    // The areas made (objects ending in digit 8) and, apart, the single points made.
    std::vector<Built> built(std::vector<punkttype*>* singles = nullptr) const {
        std::vector<Built> out;
        Built cur;
        int i = 0;
        // Walks the whole chain and skips the input by index. A new point with digit 0 is a single
        // point and never part of an area; the others gather in cur until digit 8 closes the area.
        for (punkttype* p = d.pointHead; p; p = p->next, ++i) {
            if (i < m_firstNew) continue;
            if (p->gkod == 0) {
                if (singles) singles->push_back(p);
                continue;
            }
            cur.x.push_back(p->xp);
            cur.y.push_back(p->yp);
            cur.numbers << p->pktnr;
            cur.codes << p->pkode;
            if (p->gkod == 8) {
                // The closing corner is not stored, so the first one is repeated for the area sum.
                // The absolute value makes the result independent of the direction the corners run
                // in.
                std::vector<double> x = cur.x, y = cur.y;
                x.push_back(x.front());
                y.push_back(y.front());
                cur.area = std::fabs(signedAreaSum(x, y));
                out.push_back(cur);
                cur = Built{};
            }
        }
        return out;
    }
    // The order of the areas follows the order of the lines, so comparisons across orders need
    // them sorted.
    static std::vector<double> sortedAreas(const std::vector<Built>& b) {
        std::vector<double> a;
        for (const Built& x : b)
            a.push_back(x.area);
        std::sort(a.begin(), a.end());
        return a;
    }
    // An identifier is a selected text, so selCount has to be raised along with the flag. The new
    // area texts are later told apart by not being selected.
    txt_type* identifier(const char* content, double x, double y, int size) {
        txt_type* t = text(content, "100.0", x, y);
        t->size = size;
        t->selected = true;
        ++d.selCount;
        return t;
    }

    // Index in the point chain of the first point the command makes.
    int m_firstNew = 0;
};

// Two unit squares sharing the side at x = 1, as seven single lines.
const std::vector<NetworkLine> twoSquares{{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 1, 1},
                                          {1, 1, 0, 1}, {0, 1, 0, 0}, {1, 0, 1, 1}};

// Gives the same lines in another order, each turned round with probability one half. The
// generator is seeded, so a failing order can be run again from its seed.
std::vector<NetworkLine> shuffled(std::vector<NetworkLine> ls, unsigned seed) {
    std::mt19937 rng(seed);
    std::shuffle(ls.begin(), ls.end(), rng);
    std::bernoulli_distribution reverse(0.5);
    for (NetworkLine& l : ls)
        if (reverse(rng)) l = {l.x2, l.y2, l.x1, l.y1};
    return ls;
}

// Seven lines of two points each take the numbers 1 to 14, so the new corners start at 15. The
// shared side's corners are made anew for each square, which gives eight points in all. Only the
// last corner of an area carries digit 8.
TEST_F(AreasFromLines, TwoSquaresOfSevenLinesGiveTwoAreasNumberedOn) {
    d.activeHeight = 12.5;
    lines(twoSquares);
    buildAreasFromLines(d, false);

    const std::vector<Built> b = built();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].numbers, (QStringList{"15", "16", "17", "18"}));
    EXPECT_EQ(b[1].numbers, (QStringList{"19", "20", "21", "22"}));
    for (const Built& a : b) {
        EXPECT_EQ(a.codes, (QStringList{"100.1", "100.1", "100.1", "100.8"}));
        EXPECT_DOUBLE_EQ(a.area, 1);
    }
    // The first face is the one left of the first line, (0, 0) → (1, 0), walked from it.
    EXPECT_EQ(b[0].x, (std::vector<double>{0, 1, 1, 0}));
    EXPECT_EQ(b[0].y, (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(d.pointTail->zp, 12.5);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(fake.resultHeadings, QStringList{"Dan flader"});
    EXPECT_EQ(fake.questions, QStringList{"|| Opret centroider i polygoner J/N ?"});
    EXPECT_TRUE(fake.errors.isEmpty()) << fake.errors.join('\n').toStdString();
    EXPECT_TRUE(fake.resultLines.isEmpty());
}

TEST_F(AreasFromLines, EveryFaceOnceWhateverTheOrderAndDirectionOfTheLines) {
    std::vector<NetworkLine> grid;
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j) {
            // The bounds leave out the lines that would stick out of the grid: 12 lines each way
            // round 9 unit faces.
            if (i < 3) grid.push_back({double(i), double(j), double(i + 1), double(j)});
            if (j < 3) grid.push_back({double(i), double(j), double(i), double(j + 1)});
        }
    // A square of side 2 with a dangling line from the middle of its lower side. As given,
    // the first face starts where the dangling line meets it and the dangling line, drawn
    // towards that corner, comes last.
    const std::vector<NetworkLine> dangle{{1, 0, 2, 0}, {2, 0, 2, 2}, {2, 2, 0, 2},
                                          {0, 2, 0, 0}, {0, 0, 1, 0}, {1, 1, 1, 0}};
    // A strip 0.5 wide along a 10 m square's lower side: narrower than the probes' 1 m.
    const std::vector<NetworkLine> strip{{0, 0, 10, 0},    {10, 0, 10, 0.5}, {10, 0.5, 10, 10},
                                         {10, 10, 0, 10},  {0, 10, 0, 0.5},  {0, 0.5, 0, 0},
                                         {0, 0.5, 10, 0.5}};
    // Two squares meeting at one corner.
    const std::vector<NetworkLine> pinch{{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0},
                                         {1, 1, 2, 1}, {2, 1, 2, 2}, {2, 2, 1, 2}, {1, 2, 1, 1}};
    // The expected areas are in ascending order, to match sortedAreas. The dangling line adds no
    // area, so its square stays 4; the strip splits 100 into 10 × 0.5 = 5 and 95.
    const struct {
        const char* name;
        std::vector<NetworkLine> lines;
        std::vector<double> areas;
    } cases[] = {
        {"two squares", twoSquares, {1, 1}},
        {"3 x 3 grid", grid, std::vector<double>(9, 1)},
        {"dangling line", dangle, {4}},
        {"narrow strip", strip, {5, 95}},
        {"squares meeting at a corner", pinch, {1, 1}},
    };
    for (const auto& c : cases)
        for (unsigned seed = 0; seed <= 12; ++seed) { // 0: as given
            SCOPED_TRACE(testing::Message() << c.name << ", order " << seed);
            // The fixture's drawing and the recorded errors would otherwise carry over from one
            // order to the next.
            resetDrawing();
            fake.errors.clear();
            lines(seed == 0 ? c.lines : shuffled(c.lines, seed));
            buildAreasFromLines(d, false);
            const std::vector<double> got = sortedAreas(built());
            // The sizes must agree before the loop below indexes both lists.
            ASSERT_EQ(got.size(), c.areas.size());
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], c.areas[i], 1e-9);
            EXPECT_TRUE(fake.errors.isEmpty()) << fake.errors.join('\n').toStdString();
        }
}

// Uses GEOS as an independent judge: the same network is polygonized in SpatiaLite and compared
// with the command's areas, first by size and then by shape.
TEST_F(AreasFromLines, FacesEqualGeosPolygonizeOfTheSameLines) {
    const std::vector<NetworkLine> net = parcelNetwork(9, 7, 20, 4, 7);
    lines(net);
    buildAreasFromLines(d, false);
    const std::vector<Built> b = built();

    QStringList ours;
    for (const Built& a : b) {
        QStringList v;
        // Runs one past the last corner and wraps round, because a WKT polygon ring must end on
        // its first point.
        for (std::size_t i = 0; i <= a.x.size(); ++i) {
            const std::size_t k = i % a.x.size();
            v << QStringLiteral("%1 %2").arg(a.x[k], 0, 'f', 3).arg(a.y[k], 0, 'f', 3);
        }
        ours << QStringLiteral("SELECT ST_GeomFromText('POLYGON((%1))') AS o").arg(v.join(','));
    }
    // ST_Polygonize gives one collection. The recursive query counts from 1 up to its number of
    // geometries, so that each face becomes a row of its own.
    const QString faces =
        QStringLiteral("WITH RECURSIVE g(p) AS (SELECT ST_Polygonize(ST_GeomFromText('%1'))), "
                       "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n, g WHERE i < "
                       "ST_NumGeometries(p)), faces(face) AS (SELECT ST_GeometryN(p, i) FROM g, n)")
            .arg(networkWkt(net));
    const auto geosAreas = spatialSql(faces + QStringLiteral(" SELECT ST_Area(face) AS v0 FROM faces"));
    // No answer to this first query is taken as the tool being absent, and the test is skipped.
    // The second query must then succeed, since the tool has already answered once.
    if (!geosAreas) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    const auto equal =
        spatialSql(faces + QStringLiteral(", ours(o) AS (") + ours.join(" UNION ALL ") +
                   QStringLiteral(") SELECT Count(*) AS v0 FROM ours, faces WHERE ST_Equals(o, face)"));
    ASSERT_TRUE(equal);

    // The network is 9 by 7 parcels, hence 63 faces.
    ASSERT_EQ(geosAreas->size(), 63);
    std::vector<double> geos;
    for (const QString& a : *geosAreas)
        geos.push_back(a.toDouble());
    std::sort(geos.begin(), geos.end());
    const std::vector<double> got = sortedAreas(b);
    ASSERT_EQ(got.size(), geos.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], geos[i], 1e-4) << i;
    // The join counts matching pairs. ST_Equals compares shapes, so the corner a ring starts at
    // and its direction do not matter.
    EXPECT_EQ(equal->value(0).toInt(), 63); // every face is one of GEOS's, corner for corner
}

TEST_F(AreasFromLines, CentroidPointsAtTheCentroidOrAtTheProbeWhenItFallsOutside) {
    // A "C" whose centroid (1.803, 1.5) lies in its notch; its first line runs down the left
    // side, so the probe lies 1 m inside at (1, 1.5).
    const std::vector<NetworkLine> c{{0, 3, 0, 0},     {0, 0, 4, 0},   {4, 0, 4, 1}, {4, 1, 1.5, 1},
                                     {1.5, 1, 1.5, 2}, {1.5, 2, 4, 2}, {4, 2, 4, 3}, {4, 3, 0, 3}};
    // For the C, the full 4 × 3 rectangle less the 2.5 × 1 notch has area 9.5, so the centroid's x
    // is (12 · 2 − 2.5 · 2.75) / 9.5 = 1.803. The notch starts at x = 1.5, which puts that point
    // outside the area.
    const struct {
        const char* name;
        std::vector<NetworkLine> lines;
        bool yes;
        double x, y;
    } cases[] = {
        {"unit square", {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}}, true, 0.5, 0.5},
        {"C", c, true, 1, 1.5},
        {"no centroids", c, false, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        resetDrawing();
        fake.prompts.clear();
        lines(k.lines);
        // Answers the centroid question; the text is the code asked for after a yes. Its blanks
        // must be gone from the code of the point made, which gets digit 0: "500.0".
        fake.acceptAnswers = {k.yes};
        fake.textAnswers = {QStringLiteral(" 500 ")};
        buildAreasFromLines(d, false);
        std::vector<punkttype*> singles;
        ASSERT_EQ(built(&singles).size(), 1u);
        // After a no, neither a point nor the prompt for a code may appear.
        if (!k.yes) {
            EXPECT_TRUE(singles.empty());
            EXPECT_TRUE(fake.prompts.isEmpty());
            continue;
        }
        EXPECT_EQ(fake.prompts, QStringList{"Kode for centroide-punkter"});
        ASSERT_EQ(singles.size(), 1u);
        EXPECT_EQ(singles[0]->pkode, "500.0");
        // The centroid is appended after the corners of its area.
        EXPECT_EQ(singles[0], d.pointTail);
        EXPECT_NEAR(singles[0]->xp, k.x, 1e-9);
        EXPECT_NEAR(singles[0]->yp, k.y, 1e-9);
    }
}

// Two identifiers lie inside the squares and two outside, so one run covers both the areas with
// their texts and the reports of identifiers without a polygon.
TEST_F(AreasFromLines, IdentifiersGiveTheirAreasWithAreaTextsBelow) {
    // The shared side in two pieces, so that B2 stands level with a vertex.
    lines({{0, 0, 1, 0},
           {1, 0, 2, 0},
           {2, 0, 2, 1},
           {2, 1, 1, 1},
           {1, 1, 0, 1},
           {0, 1, 0, 0},
           {1, 0, 1, 0.5},
           {1, 0.5, 1, 1}});
    txt_type* a = identifier("A1", 0.5, 0.7, 100);
    // Values that are easy to recognise, since the area text has to take over the identifier's
    // rotation and justification.
    a->rot = 50;
    a->just = 3;
    identifier("B2", 1.5, 0.5, 250);
    identifier("C3", 5, 0.5, 100); // right of the squares: the walk goes round their outside
    identifier("D4", 5, 10, 100);  // no line level with it
    buildAreasFromLines(d, true);

    ASSERT_EQ(cmd.infos.size(), 1);
    EXPECT_TRUE(cmd.infos[0].startsWith(" 1. Tekster skal benyttes som ID i flade.\r\n"));
    const std::vector<Built> b = built();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_DOUBLE_EQ(b[0].area, 1);
    EXPECT_DOUBLE_EQ(b[1].area, 1);
    // The vertex at (1, 0.5) adds a fifth corner to each square without changing its area.
    EXPECT_EQ(b[0].x.size(), 5u); // both squares have the shared side's middle vertex
    EXPECT_EQ(b[1].x.size(), 5u);
    EXPECT_EQ(b[0].codes.last(), "100.8");

    std::vector<const txt_type*> labels;
    // The identifiers are all selected, so the texts left over are those the command made.
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (!t->selected) labels.push_back(t);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->txt, "1.000" + sq);
    EXPECT_EQ(labels[0]->pkode, "100.0");
    EXPECT_DOUBLE_EQ(labels[0]->xp, 0.5);
    // The text is moved down by 0.011 times its size: 1.1 for size 100 here, and 2.75 for size 250
    // below.
    EXPECT_NEAR(labels[0]->yp, 0.7 - 1.1, 1e-12);
    EXPECT_EQ(labels[0]->zp, undefReal);
    EXPECT_EQ(labels[0]->size, 100);
    EXPECT_EQ(labels[0]->rot, 50);
    EXPECT_EQ(labels[0]->just, 3);
    EXPECT_NEAR(labels[1]->yp, 0.5 - 2.75, 1e-12);

    EXPECT_EQ(fake.errors,
              (QStringList{" Idnr. ligger ikke i polygon: C3", " Idnr. ligger ikke i polygon: D4"}));
    // Builds an expected result line of two columns, each padded to 20 characters.
    const auto row = [](const QString& a, const QString& b) {
        return a.leftJustified(20) + b.leftJustified(20);
    };
    EXPECT_EQ(fake.resultLines, (QStringList{
                                    row("Id", "Areal"),
                                    row("A1", "1.000" + sq),
                                    row("B2", "1.000" + sq),
                                    " Idnr. ligger ikke i polygon: C3",
                                    " Idnr. ligger ikke i polygon: D4",
                                }));
    // All four identifiers count in the total, including the two without a polygon.
    EXPECT_EQ(cmd.messages, QStringList{"2 af 4 arealer beregnet"});
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_TRUE(fake.questions.isEmpty()); // centroids are the faces' command's
}

// The doubled line is added to the two squares as an eighth line. On an outer side it spoils only
// the left square, so one area of 1 remains; on the shared side it spoils both and nothing is
// made. With identifiers the message also names the one being worked on.
TEST_F(AreasFromLines, ALineDrawnTwiceIsReportedAndItsFacesLeftOut) {
    const struct {
        const char* name;
        NetworkLine twice;
        bool identifiers;
        std::vector<double> areas;
        const char* message;
    } cases[] = {
        {"outer side, same way", {0, 0, 0, 1}, false, {1}, " Linie dobbeltreg."},
        {"outer side, other way", {0, 1, 0, 0}, false, {1}, " Linie dobbeltreg."},
        {"shared side", {1, 1, 1, 0}, false, {}, " Linie dobbeltreg."},
        {"by identifier", {0, 1, 0, 0}, true, {1}, " Linie dobbeltreg., Idnr: A1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.errors.clear();
        fake.resultLines.clear();
        std::vector<NetworkLine> ls = twoSquares;
        ls.push_back(c.twice);
        lines(ls);
        if (c.identifiers) {
            identifier("A1", 0.5, 0.5, 100);
            identifier("B2", 1.5, 0.5, 100);
        }
        buildAreasFromLines(d, c.identifiers);
        EXPECT_EQ(sortedAreas(built()), c.areas);
        // Looks for the message among the others, as the expected count of errors is not part of
        // this test.
        EXPECT_TRUE(fake.errors.contains(QString::fromLatin1(c.message)))
            << fake.errors.join('\n').toStdString();
        EXPECT_TRUE(fake.resultLines.contains(QString::fromLatin1(c.message)));
    }
}

TEST_F(AreasFromLines, SplinesAndArcsAreTakenAsLinesAfterOneWarning) {
    // One object of five points in place of single lines: digits 3 and 2 stand among the corners
    // of a unit square, whose last point repeats the first. Area 1 shows that the corners were
    // joined by straight lines.
    for (const auto& [code, x, y] : std::vector<std::tuple<const char*, double, double>>{
             {"100.1", 0, 0}, {"100.3", 1, 0}, {"100.2", 1, 1}, {"100.3", 0, 1}, {"100.9", 0, 0}})
        point(QByteArray::number(d.pointCount + 1).constData(), code, x, y)->selected = true;
    d.selCount = 5;
    // Set by hand, because the points do not come through lines().
    m_firstNew = d.pointCount;
    buildAreasFromLines(d, false);
    EXPECT_EQ(fake.errors, QStringList{"Der er spline/cirkelbuer i data !"});
    EXPECT_EQ(sortedAreas(built()), std::vector<double>{1});
}

// A refusal must come before any change: each case expects exactly one message, with the counts of
// points and texts and the change flag untouched. The segment and identifier cases sit exactly at
// the number that is refused, so they pin the limits.
TEST_F(AreasFromLines, RefusedRunsCreateNothing) {
    const struct {
        const char* name;
        int segments;
        int identifiers;
        bool select;
        const char* message;
    } cases[] = {
        {"nothing selected", 4, 0, false, "Der er ikke valgt punkter !"},
        {"50000 segments", 50000, 0, true, "Der er for mange linier i data ! > 50000"},
        {"500 identifiers", 4, 500, true, "Der er for mange areal-id (tekster) i data !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.errors.clear();
        // One line object of c.segments segments round a square, selected or not.
        for (int i = 0; i <= c.segments; ++i) {
            // k goes round the square: 0 is (0, 0), 1 is (1, 0), 2 is (1, 1) and 3 is (0, 1).
            // Every segment has length 1, and the segments lie over each other after the first
            // round.
            const int k = i % 4;
            punkttype* p = point(QByteArray::number(i + 1).constData(), i == c.segments ? "100.9" : "100.1",
                                 k == 1 || k == 2 ? 1 : 0, k >= 2 ? 1 : 0);
            p->selected = c.select;
        }
        // There is one point more than there are segments. The count is set before the identifiers
        // are added, since each of those raises it by one.
        d.selCount = c.select ? c.segments + 1 : 0;
        for (int i = 0; i < c.identifiers; ++i)
            identifier("id", 0.5, 0.5, 100);
        // Taken after all the input is in place, so that any difference comes from the command.
        const int points = d.pointCount, texts = d.textCount;
        d.drawingChanged = false;
        buildAreasFromLines(d, c.identifiers > 0);
        EXPECT_EQ(fake.errors, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(d.pointCount, points);
        EXPECT_EQ(d.textCount, texts);
        EXPECT_FALSE(d.drawingChanged);
    }
}

// A shell that asks every long loop to stop.
class AbortingShell final : public ShellServices {
  public:
    QStringList status;
    void copyUndoData(DrawingState&, const QString&) override {}
    void wr_status(const QString& text) override { status << text; }
    void showKShape(const QString&, int, int) override {}
    void hideKShape() override {}
    bool select_line(DrawingState&, double&, double&, double&, punkttype*&, bool) override { return false; }
    void setCrossMenuChecked(bool) override {}
    // Always true, so the command stops the first time it asks.
    bool abortRequested() override { return true; }
};

// The same 110 faces are built twice, once to the end and once with a shell that asks for a stop.
// Exactly 100 areas in the second run show that the request is first heeded at the hundredth face,
// and that the areas made by then are kept.
TEST_F(AreasFromLines, EveryHundredthFaceIsReportedAndAnAbortStopsThere) {
    const std::vector<NetworkLine> net = parcelNetwork(11, 10, 20, 3, 3); // 110 faces
    lines(net);
    buildAreasFromLines(d, false);
    EXPECT_EQ(built().size(), 110u);
    EXPECT_EQ(fake.statusTexts, QStringList{"100 Arealer behandlet..."});

    resetDrawing();
    lines(net);
    // Declared before the scope that points to it, so that it is destroyed after the scope has
    // ended.
    AbortingShell shell;
    ScopedDrawingServices scope(DrawingServices{&shell, &fake, &fake, &fake});
    buildAreasFromLines(d, false);
    EXPECT_EQ(built().size(), 100u);
    EXPECT_EQ(shell.status, QStringList{"100 Arealer behandlet..."});
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(AreasFromLines, TracingFromASegmentGivesTheFaceOnTheProbesSide) {
    lines(twoSquares);
    // Entry 0 is a null filler, so that segments are numbered from 1. Each line of the network
    // starts with a point of digit 1, which makes entry n the start of the n-th line.
    d.segTable.assign(1, nullptr);
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->gkod == 1) d.segTable.push_back(p);
    // Segment 7 is the shared side (1, 0) → (1, 1): the left square lies on its left.
    const struct {
        double x, y;
        bool ok;
        std::vector<double> xs;
    } cases[] = {
        {0.5, 0.5, true, {1, 1, 0, 0, 1}},
        {1.5, 0.5, true, {1, 1, 2, 2, 1}},
        {1, 0.5, true, {1, 1, 0, 0, 1}}, // on the line counts as left
    };
    for (const auto& c : cases) {
        double area = 0;
        int count = 0;
        EXPECT_EQ(buildPolygonFromSegments(d, 7, 2, c.x, c.y, area, count), c.ok);
        // The traced polygon is closed: four corners and the first one repeated.
        EXPECT_EQ(count, 5);
        EXPECT_DOUBLE_EQ(area, 1);
        EXPECT_EQ(d.polyX, c.xs);
        // polySeg starts with a 0 in front of the segments, so the starting segment stands at
        // index 1.
        EXPECT_EQ(d.polySeg.front(), 0);
        EXPECT_EQ(d.polySeg[1], 7);
    }
    // The outside of the network, from the lower side of the left square.
    double area = 0;
    int count = 0;
    // Segment 1 runs from (0, 0) to (1, 0) and the probe lies below it, on the outer side. Tracing
    // the outside gives false but reports nothing.
    EXPECT_FALSE(buildPolygonFromSegments(d, 1, 2, 0.5, -1, area, count));
    EXPECT_TRUE(fake.errors.isEmpty());
    EXPECT_TRUE(fake.resultLines.isEmpty());
}

} // namespace
} // namespace kvp::test
