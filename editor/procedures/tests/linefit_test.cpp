/*
 * Checks fitting a line to selected points, drawing an outline round a set of points, and thinning
 * lines to the points they need. The tests build a small drawing, queue the answers to the
 * questions that the commands ask, run the command, and read the result back from the point list,
 * the counters and the recorded errors. Expected results come from properties of the geometry,
 * from areas and counts worked out by hand, and in one test from SpatiaLite. Queued answers must
 * be set before the command runs, and loops over cases reset the drawing first, since points,
 * selection and counters otherwise carry over.
 */
#include "commandfake.h"
#include "platform/tests/spatialsql.h"

#include "editor/procedures/linefit.h"
#include "editor/procedures/objectarea.h"

#include <cmath>
#include <random>
#include <vector>

namespace kvp::test {
namespace {

// Base for the fitting and outline tests, with a helper that makes points which are already
// selected.
class LineFitting : public CommandTest {
  protected:
    // Adds the positions as selected points numbered from 1, with heights from 11 upwards, so that
    // a height tells which point it came from. The selection count is raised by hand along with
    // the flag. A second call adds to the earlier selection and starts the numbers at 1 again.
    std::vector<punkttype*> selectedPoints(const std::vector<std::pair<double, double>>& xy) {
        std::vector<punkttype*> v;
        int n = 1;
        for (const auto& [x, y] : xy) {
            const double z = 10.0 + n;
            punkttype* p = point(QByteArray::number(n++).constData(), "200.0", x, y, z);
            p->selected = true;
            ++d.selCount;
            v.push_back(p);
        }
        return v;
    }
};

// The line x = A + B·y through two of the fitted positions.
struct XOnY {
    // b is the change of x per unit of y, the inverse of the usual slope, so a line along the y
    // axis has b = 0.
    double a, b;
};
// The two positions must differ in yp, or the division has a zero divisor.
XOnY lineThrough(const punkttype* p, const punkttype* q) {
    const double b = (q->xp - p->xp) / (q->yp - p->yp);
    return {p->xp - b * p->yp, b};
}

TEST_F(LineFitting, FitOfTheFirstCoordinateOnTheSecondMeetsTheNormalEquations) {
    // Points spread along the second coordinate: the least-squares line x = A + B·y leaves
    // residuals that sum to zero and are uncorrelated with y.
    std::mt19937 rng(5);
    // The properties checked below hold for any noise, so it does not matter that standard
    // libraries may turn the same seed into different values.
    std::normal_distribution<double> noise(0, 0.3);
    std::vector<std::pair<double, double>> xy;
    for (int i = 0; i < 12; ++i)
        xy.push_back({-550000 + 0.4 * i + noise(rng), 6170000 + 2.0 * i});
    const auto pts = selectedPoints(xy);
    fake.acceptAnswers = {true, true};
    fitLineToSelected(d);
    // Both questions were answered yes, so the points have been moved and the first and last now
    // lie on the fitted line. The original positions remain in xy for the residuals.
    const XOnY line = lineThrough(pts[0], pts[11]);
    double sum = 0, moment = 0;
    for (std::size_t i = 0; i < xy.size(); ++i) {
        const double r = xy[i].first - line.a - line.b * xy[i].second;
        sum += r;
        // y is taken from 6170000 to keep the products small. As the residuals sum to zero,
        // shifting y leaves the moment the same, but with full coordinates rounding would swamp
        // the tolerance.
        moment += r * (xy[i].second - 6170000);
        EXPECT_NEAR(pts[i]->xp - line.a - line.b * pts[i]->yp, 0, 1e-6) << i; // on the line
    }
    EXPECT_NEAR(sum, 0, 1e-6);
    EXPECT_NEAR(moment, 0, 1e-5);
    EXPECT_EQ(fake.resultHeadings, QStringList{QStringLiteral("Linie tilpasning")});
    EXPECT_EQ(fake.questions, (QStringList{"|| Accepter J/N ?", "|| Flyt J/N ?"}));
    EXPECT_EQ(fake.selectedMarks.size(), 12);
}

// Points spread along x need y fitted on x. With y = 5 throughout, a fit of x on y would divide by
// a zero spread. In the nearly level case the sums give 99.7 / 1000 = 0.0997, within 0.005 of the
// expected 0.1. In the diagonal case both directions give the same line.
TEST_F(LineFitting, PointsAlongTheFirstCoordinateAreFittedAcrossTheirSpread) {
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> xy;
        double slope; // dy/dx of the expected line
        double tolerance;
    } cases[] = {
        {"one second coordinate", {{0, 5}, {1, 5}, {3, 5}, {7, 5}}, 0, 1e-12},
        {"nearly level", {{0, 0.02}, {10, 0.98}, {20, 2.03}, {30, 2.97}, {40, 4.01}}, 0.1, 0.005},
        {"diagonal", {{0, 0}, {1, 1}, {2, 2}}, 1, 1e-12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> x, y;
        for (const auto& [px, py] : c.xy) {
            x.push_back(px);
            y.push_back(py);
        }
        const LineFit fit = linearRegression(x, y);
        ASSERT_EQ(fit.x.size(), x.size());
        // The direction is taken from the first and last fitted positions, and must be finite
        // before the ratio is formed.
        const double dx = fit.x.back() - fit.x.front(), dy = fit.y.back() - fit.y.front();
        ASSERT_TRUE(std::isfinite(dx) && std::isfinite(dy));
        EXPECT_NEAR(dy / dx, c.slope, c.tolerance);
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Each fitted position is the foot of its point: the offset is across the line.
            EXPECT_NEAR((x[i] - fit.x[i]) * dx + (y[i] - fit.y[i]) * dy, 0, 1e-9) << i;
            EXPECT_LT(std::hypot(x[i] - fit.x[i], y[i] - fit.y[i]), 0.1) << i;
        }
    }
}

// The first answer accepts the line and the second chooses between moving the points and copying
// them. Moving adds the two ends of the line, copying adds four copies as well, making six, and
// declining ends after one question with nothing added.
TEST_F(LineFitting, MovingCopyingOrDeclining) {
    const std::vector<std::pair<double, double>> xy{{0, 0}, {1, 1.2}, {2, 1.8}, {3, 3}};
    const struct {
        const char* name;
        std::deque<bool> answers;
        int added;
        bool moved;
    } cases[] = {
        {"moved", {true, true}, 2, true},
        {"copied", {true, false}, 6, false},
        {"declined", {false}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        const auto pts = selectedPoints(xy);
        fake.acceptAnswers = c.answers;
        fitLineToSelected(d);
        EXPECT_EQ(d.pointCount, 4 + c.added);
        // An exact comparison is enough here: an untouched point still holds the very value 1.2,
        // while the fitted line passes near y = x and takes the point off it.
        EXPECT_EQ(pts[1]->yp != 1.2, c.moved);
        // With nothing added, the last two points would be original ones and not the ends of a
        // line.
        if (c.added == 0) continue;
        const auto all = points();
        if (!c.moved) {
            // The copies keep the numbers and heights of their points, coded activeCode 0.
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(all[4 + i]->pktnr, pts[i]->pktnr);
                EXPECT_EQ(all[4 + i]->zp, pts[i]->zp);
                EXPECT_EQ(all[4 + i]->pkode, QStringLiteral("100.0"));
            }
        }
        // The fitted line from the first fitted position to the last.
        const punkttype* a = all[all.size() - 2];
        const punkttype* b = all.back();
        EXPECT_EQ(a->pkode, QStringLiteral("100.1"));
        EXPECT_EQ(b->pkode, QStringLiteral("100.9"));
        EXPECT_EQ(a->zp, pts[0]->zp);
        EXPECT_EQ(b->zp, pts[3]->zp);
        EXPECT_NEAR(a->xp - a->yp, 0, 0.2);
        EXPECT_NEAR(b->xp - b->yp, 0, 0.2);
    }
}

// The drawing is not reset between the three runs, so the selection grows from two points to
// exactly maxFitPoints and then to one more. Two are too few, the maximum is accepted, and one
// more is refused.
TEST_F(LineFitting, TooFewOrTooManyPoints) {
    selectedPoints({{0, 0}, {1, 1}});
    fitLineToSelected(d);
    std::vector<std::pair<double, double>> many;
    // Two points are still selected from the first run, hence two fewer here.
    for (int i = 0; i < maxFitPoints - 2; ++i)
        many.push_back({i, 2.0 * i});
    selectedPoints(many);
    // Declining leaves the drawing as it was, so the next point brings the selection to just one
    // above the limit.
    fake.acceptAnswers = {false};
    fitLineToSelected(d); // exactly the most
    selectedPoints({{5, 5}});
    fitLineToSelected(d);
    EXPECT_EQ(fake.errors,
              (QStringList{"Der er ikke valgt (nok) punkter !", "Der er for mange valgte punkter !"}));
    // The single question belongs to the run with exactly maxFitPoints; both refused runs stop
    // before asking.
    EXPECT_EQ(fake.questions.size(), 1);
}

// --- Outline ---------------------------------------------------------------------------------

class Outline : public LineFitting {
  protected:
    // A grid of points 10 apart at national coordinates, without the cells `skip` rejects.
    template <class Skip> void grid(int columns, int rows, Skip skip) {
        // The number rises only when a point is made, so skipped cells leave no gaps.
        int n = 1;
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j)
                if (!skip(i, j))
                    point(QByteArray::number(n++).constData(), "200.0", x0 + 10 * i, y0 + 10 * j);
    }
    // Area within the points of code 100, which is how the outline is told from the grid points of
    // code 200. The first position is appended to close the ring; if the outline already ends
    // there, this adds an edge of no length. The sign depends on the direction of travel, so the
    // absolute value is taken.
    double areaOfAdded() const {
        std::vector<double> x, y;
        for (const punkttype* p : points())
            if (p->pkode.startsWith(QLatin1String("100."))) {
                x.push_back(p->xp);
                y.push_back(p->yp);
            }
        if (x.empty()) return 0;
        x.push_back(x.front());
        y.push_back(y.front());
        return std::fabs(signedAreaSum(x, y));
    }
    // Coordinates this large expose a loss of precision that a grid near the origin would hide.
    static constexpr double x0 = -550000, y0 = 6170000;
};

// The square is 40 by 40 and has 16 points on its edge. The U keeps 49 - 15 = 34 points, all on
// its boundary, and its area is 60 * 60 less a notch of 40 * 50, again 1600. An outline that
// bridged the notch would fail on both area and count.
TEST_F(Outline, FollowsTheBoundaryOfGridsInNationalCoordinates) {
    const struct {
        const char* name;
        int columns, rows;
        bool u; // the three middle columns of a 7 x 7 grid taken out above the second row
        const char* angle;
        double area;
        int vertices;
    } cases[] = {
        {"square", 5, 5, false, "90", 1600, 16},
        {"U", 7, 7, true, "60", 1600, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        // The labels are compared with a list of exactly one, so those of the previous case must
        // go first.
        fake.undoLabels.clear();
        grid(c.columns, c.rows, [&](int i, int j) { return c.u && i >= 2 && i <= 4 && j >= 2; });
        const int before = d.pointCount;
        // Only the next points of a row or column lie within reach.
        fake.textAnswers = {QStringLiteral("12"), QString::fromLatin1(c.angle)};
        fake.acceptAnswers = {true};
        outlinePolygon(d);
        // One point more than the vertices, because the outline closes with a point of its own,
        // coded with digit 8.
        EXPECT_EQ(d.pointCount, before + c.vertices + 1);
        EXPECT_NEAR(areaOfAdded(), c.area, 1e-6);
        EXPECT_EQ(d.selCount, c.vertices);
        EXPECT_EQ(codes().last(), QStringLiteral("100.8"));
        EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Dan omfangspolygon")});
        EXPECT_EQ(d.auxCount, 0);
        // Every point of the grid lies inside the outline or on it.
        std::vector<double> x, y;
        for (const punkttype* p : points())
            if (p->pkode.startsWith(QLatin1String("100."))) {
                x.push_back(p->xp);
                y.push_back(p->yp);
            }
        for (const punkttype* p : points()) {
            bool inside = false;
            bool onEdge = false;
            // No edge is made from the last position back to the first; the closing point of the
            // outline already completes the ring.
            for (std::size_t k = 0; k + 1 < x.size(); ++k) {
                const double ax = x[k], ay = y[k], bx = x[k + 1], by = y[k + 1];
                const double cross = (bx - ax) * (p->yp - ay) - (by - ay) * (p->xp - ax);
                // A cross product near zero puts the point on the edge's line, and the box test
                // keeps it between the ends. Grid points that are vertices are caught here, since
                // the crossing count below is unreliable on the boundary.
                if (std::fabs(cross) < 1e-6 && std::min(ax, bx) - 1e-6 <= p->xp &&
                    p->xp <= std::max(ax, bx) + 1e-6 && std::min(ay, by) - 1e-6 <= p->yp &&
                    p->yp <= std::max(ay, by) + 1e-6)
                    onEdge = true;
                // Counts the edges crossed by a ray towards greater x; an odd count means inside.
                // Comparing both ends with > counts a vertex on the ray for one of two edges that
                // continue past it, and skips edges of constant y, which would divide by zero.
                if ((ay > p->yp) != (by > p->yp) && p->xp < ax + (p->yp - ay) * (bx - ax) / (by - ay))
                    inside = !inside;
            }
            EXPECT_TRUE(inside || onEdge) << p->pktnr.toStdString();
        }
    }
}

// An empty drawing ends quietly, whereas two points 100 apart with a reach of 15 give an error. In
// neither case may points, auxiliary items or a question be left behind.
TEST_F(Outline, NoPointWithinReachOrNoPointAtAll) {
    fake.textAnswers = {QStringLiteral("15"), QStringLiteral("90")};
    outlinePolygon(d); // an empty drawing
    EXPECT_TRUE(fake.errors.isEmpty());
    point("1", "200.0", x0, y0);
    point("2", "200.0", x0 + 100, y0);
    fake.textAnswers = {QStringLiteral("15"), QStringLiteral("90")};
    outlinePolygon(d);
    EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Fejl !")});
    EXPECT_EQ(d.pointCount, 2);
    EXPECT_EQ(d.auxCount, 0);
    EXPECT_TRUE(fake.questions.isEmpty());
}

// --- Thinning --------------------------------------------------------------------------------

class Thinning : public CommandTest {
  protected:
    // The digit after the dot in the code drives the thinning: in these tests 9 ends a line, 8
    // closes an area, 3 marks an arc and 0 a single point.
    struct P {
        const char* code;
        double x, y;
    };
    void line(const std::vector<P>& ps) {
        // Numbers go on from the points already in the drawing, so after a reset they start at 1
        // and match the position in the case table.
        int n = d.pointCount + 1;
        for (const P& p : ps)
            point(QByteArray::number(n++).constData(), p.code, p.x, p.y);
    }
    // Numbers of the selected points in list order, so the expected lists must be in that order
    // too.
    QStringList selectedNumbers() const {
        QStringList s;
        for (const punkttype* p : points())
            if (p->selected) s << p->pktnr;
        return s;
    }
};

// Selected points are the ones that can be removed. In the bend, point 2 lies 0.005 off the line
// from 1 to 3 and goes at tolerance 0.01, while corner 3 stays. With two objects at tolerance 0.1,
// point 5 is 0.5 off its line and stays, and the end of the first line is not joined to the start
// of the second.
TEST_F(Thinning, SelectsWhatTheLineCanDoWithout) {
    const struct {
        const char* name;
        std::vector<P> points;
        double tolerance;
        QStringList selected;
    } cases[] = {
        {"five in a row",
         {{"200.1", 0, 0}, {"200.1", 1, 0}, {"200.1", 2, 0}, {"200.1", 3, 0}, {"200.9", 4, 0}},
         0.01,
         {"2", "3", "4"}},
        {"a bend",
         {{"200.1", 0, 0}, {"200.1", 1, 0.005}, {"200.1", 2, 0}, {"200.1", 2, 1}, {"200.9", 2, 2}},
         0.01,
         {"2", "4"}},
        {"an area",
         {{"200.1", 0, 0}, {"200.1", 5, 0}, {"200.1", 10, 0}, {"200.1", 10, 10}, {"200.8", 0, 10}},
         0.01,
         {"2"}},
        // The point beyond the line's end is needed, though it lies on the line's extension.
        {"a hairpin", {{"200.1", 0, 0}, {"200.1", 10, 0}, {"200.9", 5, 0}}, 0.01, {}},
        // An arc and its ends stay, however flat.
        {"an arc",
         {{"200.1", 0, 0},
          {"200.1", 1, 0},
          {"200.1", 2, 0},
          {"200.3", 3, 0.001},
          {"200.1", 4, 0},
          {"200.1", 5, 0},
          {"200.9", 6, 0}},
         0.01,
         {"2", "6"}},
        {"a circle", {{"200.3", 0, 0}, {"200.3", 1, 0.001}, {"200.8", 2, 0}}, 0.01, {}},
        {"single points", {{"200.0", 0, 0}, {"200.0", 1, 0}, {"200.0", 2, 0}}, 0.01, {}},
        {"two objects",
         {{"200.1", 0, 0},
          {"200.1", 1, 0},
          {"200.9", 2, 0},
          {"200.1", 0, 5},
          {"200.1", 1, 5.5},
          {"200.9", 2, 5}},
         0.1,
         {"2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        line(c.points);
        // No case expects its first point to be selected, so a selection that survived would show
        // up in both the list and the count.
        points().front()->selected = true; // cleared like everything else
        d.selCount = 1;
        selectThinnablePoints(d, c.tolerance);
        EXPECT_EQ(selectedNumbers(), c.selected);
        EXPECT_EQ(d.selCount, int(c.selected.size()));
        EXPECT_TRUE(d.drawingChanged);
    }
}

TEST_F(Thinning, KeepsTheVerticesGeosKeeps) {
    // A random walk of 60 points, thinned at several tolerances, against ST_Simplify.
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> step(-1, 1);
    std::vector<P> walk;
    std::vector<std::pair<double, double>> xy;
    double x = 0, y = 0;
    for (int i = 0; i < 60; ++i) {
        // x grows by at least 1 per step, so the walk never crosses itself or returns to a
        // position.
        x += 2 + step(rng);
        y += 3 * step(rng);
        // Rounded to the three decimals written into the query, so that both sides thin the same
        // positions.
        x = std::round(x * 1000) / 1000;
        y = std::round(y * 1000) / 1000;
        xy.push_back({x, y});
    }
    QStringList wkt;
    for (const auto& [px, py] : xy)
        wkt << QString::asprintf("%.3f %.3f", px, py);
    const QString geometry =
        QStringLiteral("ST_GeomFromText('LINESTRING(") + wkt.join(QLatin1Char(',')) + QStringLiteral(")')");
    const std::vector<double> tolerances{0.05, 0.5, 1.5, 4};
    QString sql;
    // One query with a row per tolerance, matched to the tolerances by position. UNION ALL keeps
    // equal rows, whereas a plain UNION would merge them and upset that match.
    for (std::size_t i = 0; i < tolerances.size(); ++i)
        sql +=
            QStringLiteral("%1SELECT ST_AsText(ST_Simplify(%2, %3)) AS v0")
                .arg(i ? QStringLiteral(" UNION ALL ") : QString(), geometry, QString::number(tolerances[i]));
    const auto geos = spatialSql(sql);
    if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    ASSERT_EQ(geos->size(), int(tolerances.size()));

    for (std::size_t t = 0; t < tolerances.size(); ++t) {
        SCOPED_TRACE(tolerances[t]);
        resetDrawing();
        for (std::size_t i = 0; i < xy.size(); ++i)
            point(QByteArray::number(int(i)).constData(), i + 1 == xy.size() ? "200.9" : "200.1", xy[i].first,
                  xy[i].second);
        selectThinnablePoints(d, tolerances[t]);
        // The points left unselected are the vertices that remain, written as text in the same
        // three-decimal form as the reference.
        QStringList kept;
        for (const punkttype* p : points())
            if (!p->selected) kept << QString::asprintf("%.3f %.3f", p->xp, p->yp);
        QString simplified = (*geos)[int(t)];
        simplified.remove(QStringLiteral("LINESTRING(")).remove(QLatin1Char(')'));
        QStringList expected;
        for (const QString& v : simplified.split(QLatin1Char(','))) {
            const QStringList c = v.trimmed().split(QLatin1Char(' '));
            // Read as numbers and written again, since the reference may print its coordinates
            // with a different number of decimals.
            expected << QString::asprintf("%.3f %.3f", c[0].toDouble(), c[1].toDouble());
        }
        EXPECT_EQ(kept, expected);
        // Makes sure that something was thinned at this tolerance, so the match is not just two
        // untouched lines.
        EXPECT_LT(kept.size(), int(xy.size()));
    }
}

// With the restore flag set, thinLine brings back deleted points that the line needs. Point 3 lies
// 1 from the line between the ends, more than 0.5, and returns. Points 2 and 4 are then measured
// from the lines through point 3, where they lie 1 / sqrt(5), about 0.447, away and stay deleted.
TEST_F(Thinning, RestoringUndeletesTheNeededPoints) {
    line({{"200.1", 0, 0}, {"200.1", 1, 0}, {"200.1", 2, 1}, {"200.1", 3, 0}, {"200.9", 4, 0}});
    const auto ps = points();
    for (std::size_t i = 1; i < 4; ++i) {
        ps[i]->slettet = 3;
        ps[i]->vis = false;
    }
    // The points were marked deleted by hand, so the count must be lowered by hand to the two
    // ends; the restored point then brings it to 3.
    d.pointCount = 2;
    thinLine(d, ps[0], ps[4], true, 0.5);
    EXPECT_EQ(ps[2]->slettet, 0);
    EXPECT_TRUE(ps[2]->vis);
    EXPECT_EQ(ps[1]->slettet, 3);
    EXPECT_EQ(ps[3]->slettet, 3);
    EXPECT_EQ(d.pointCount, 3);
    // A last point that does not follow the first: nothing.
    thinLine(d, ps[4], ps[0], true, 0);
    // At tolerance 0 points 2 and 4 would be needed, so an unchanged count shows that the reversed
    // ends stopped the work.
    EXPECT_EQ(d.pointCount, 3);
}

} // namespace
} // namespace kvp::test
