#include "drawingfixture.h"
#include "platform/tests/spatialsql.h"

#include "editor/procedures/selectiontransform.h"

#include <cmath>
#include <numbers>
#include <set>

namespace kvp::test {
namespace {

using TransformTest = DrawingTest;

punkttype* selected(punkttype* p, DrawingState& d) {
    p->selected = true;
    ++d.selCount;
    return p;
}

// Moving: texts in the plane, points in space; undefined heights and orthogonal points stay.
TEST_F(TransformTest, MoveKeepsUndefinedHeightsAndOrthogonalPoints) {
    punkttype* withHeight = selected(point("1", "100", 10, 20, 5), d);
    punkttype* noHeight = selected(point("2", "100", 10, 20), d);
    punkttype* ortho = selected(point("3", "100", 4, 50), d);
    ortho->orto = true; // xp, yp hold its offset and distance along the base line
    punkttype* unselected = point("4", "100", 10, 20, 5);
    txt_type* t = text("a", "100", 1, 1);
    t->selected = true;
    moveSelected(d, 1, 2, 3);
    struct Case {
        const punkttype* p;
        double x, y, z;
    } cases[] = {{withHeight, 11, 22, 8}, {noHeight, 11, 22, undefReal}, {ortho, 4, 50, undefReal},
                 {unselected, 10, 20, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p->pktnr.toStdString());
        EXPECT_DOUBLE_EQ(c.p->xp, c.x);
        EXPECT_DOUBLE_EQ(c.p->yp, c.y);
        EXPECT_EQ(IsUndef(c.p->zp), IsUndef(c.z));
        if (!IsUndef(c.z)) {
            EXPECT_DOUBLE_EQ(c.p->zp, c.z);
        }
    }
    EXPECT_DOUBLE_EQ(t->xp, 2);
    EXPECT_DOUBLE_EQ(t->yp, 3);
    EXPECT_TRUE(d.drawingChanged);
}

// A quarter turn in every angle unit: the text's rotation falls by a quarter turn in the
// project's unit (what the renderer draws as 90 degrees), the point keeps its distance.
TEST_F(TransformTest, RotationTurnsTextsByTheSameAngleInEveryUnit) {
    struct Case {
        const char* unit;
        double angle, textTurn;
    } cases[] = {{"400 GON", 100, 100}, {"360 GRAD", 90, 90}, {"RAD", std::numbers::pi / 2, std::numbers::pi / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        resetDrawing();
        d.selCount = 0;
        suite().angleUnit = QString::fromLatin1(c.unit);
        punkttype* p = selected(point("1", "100", 13, 5, 7), d);
        txt_type* t = text("a", "100", 13, 5);
        t->rot = 30;
        t->selected = true;
        rotateSelected(d, 3, 5, c.angle);
        EXPECT_NEAR(p->xp, 3, 1e-9);
        EXPECT_NEAR(p->yp, 15, 1e-9);
        EXPECT_DOUBLE_EQ(p->zp, 7);
        EXPECT_NEAR(t->xp, 3, 1e-9);
        EXPECT_NEAR(t->yp, 15, 1e-9);
        EXPECT_NEAR(t->rot, 30 - c.textTurn, 1e-9);
    }
}

// Rotation, scaling and moving equal SpatiaLite's RotateCoords, ScaleCoords and ShiftCoords of
// the same points taken in the order (yp, xp), in which RotateCoords turns the same way.
TEST_F(TransformTest, RotateScaleMoveEqualSpatiaLite) {
    suite().angleUnit = QStringLiteral("360 GRAD");
    const double xs[] = {12.5, -3.25, 100.125, 7, 0.5}, ys[] = {4, 17.75, -40.5, 7, -0.25};
    QString wkt = QStringLiteral("MULTIPOINT(");
    for (int i = 0; i < 5; ++i) {
        selected(point(std::to_string(i + 1).c_str(), "100", xs[i], ys[i], 1), d);
        wkt += QStringLiteral("%1%2 %3").arg(i ? QStringLiteral(", ") : QString()).arg(ys[i]).arg(xs[i]);
    }
    wkt += QLatin1Char(')');
    const double cx = 2, cy = -1, angle = 37.5, sx = 1.5, sy = 0.75, dx = 3.5, dy = -2.25;
    rotateSelected(d, cx, cy, angle);
    scaleSelected(d, 0, 0, 0, sx, sy, 1);
    moveSelected(d, dx, dy, 0);
    const QString g = QStringLiteral("ShiftCoords(ScaleCoords(ShiftCoords(RotateCoords(ShiftCoords("
                                     "GeomFromText('%1'), %2, %3), %4), %5, %6), %7, %8), %9, %10)")
                          .arg(wkt)
                          .arg(-cy)
                          .arg(-cx)
                          .arg(angle)
                          .arg(cy)
                          .arg(cx)
                          .arg(sy)
                          .arg(sx)
                          .arg(dy)
                          .arg(dx);
    QString sql = QStringLiteral("SELECT X(GeometryN(%1, 1)) AS v0, Y(GeometryN(%1, 1)) AS v1").arg(g);
    for (int i = 2; i <= 5; ++i)
        sql += QStringLiteral(" UNION ALL SELECT X(GeometryN(%1, %2)), Y(GeometryN(%1, %2))").arg(g).arg(i);
    const auto geos = spatialSql(sql);
    if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    ASSERT_EQ(geos->size(), 10);
    int i = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next, ++i) {
        EXPECT_NEAR(p->yp, (*geos)[2 * i].toDouble(), 1e-6) << i;
        EXPECT_NEAR(p->xp, (*geos)[2 * i + 1].toDouble(), 1e-6) << i;
    }
}

TEST_F(TransformTest, ScaleRoundsTextSizesHalvesToEvenAndNeedsASelection) {
    EXPECT_FALSE(scaleSelected(d, 0, 0, 0, 2, 2, 2));
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});
    punkttype* p = selected(point("1", "100", 4, 6, 10), d);
    punkttype* flat = selected(point("2", "100", 4, 6), d);
    const int sizes[] = {5, 7, 9};
    std::vector<txt_type*> texts;
    for (int s : sizes) {
        txt_type* t = text("a", "100", 2, 2);
        t->size = s;
        t->selected = true;
        texts.push_back(t);
    }
    ASSERT_TRUE(scaleSelected(d, 2, 2, 4, 3, 0.5, 2));
    EXPECT_DOUBLE_EQ(p->xp, 8);
    EXPECT_DOUBLE_EQ(p->yp, 4);
    EXPECT_DOUBLE_EQ(p->zp, 16);
    EXPECT_TRUE(IsUndef(flat->zp));
    EXPECT_EQ(texts[0]->size, 2); // 2.5
    EXPECT_EQ(texts[1]->size, 4); // 3.5
    EXPECT_EQ(texts[2]->size, 4); // 4.5
    EXPECT_DOUBLE_EQ(texts[0]->xp, 2);
}

TEST_F(TransformTest, MirrorAboutThePickedLine) {
    punkttype* on = selected(point("1", "100", 5, 5, 2), d);
    punkttype* off = selected(point("2", "100", 0, 4, 2), d);
    d.pickX1 = 0, d.pickY1 = 0, d.pickX2 = 10, d.pickY2 = 10; // the line x = y
    fake.acceptAnswers = {false, true};
    EXPECT_FALSE(mirrorSelected(d));
    EXPECT_DOUBLE_EQ(off->xp, 0);
    ASSERT_TRUE(mirrorSelected(d));
    EXPECT_EQ(fake.questions.first(), QStringLiteral(" Acceptér J/N ?"));
    EXPECT_NEAR(on->xp, 5, 1e-12);
    EXPECT_NEAR(on->yp, 5, 1e-12);
    EXPECT_NEAR(off->xp, 4, 1e-12);
    EXPECT_NEAR(off->yp, 0, 1e-12);
    EXPECT_DOUBLE_EQ(off->zp, 2);
}

// Counts 3 (along yp), 2 (along xp), 1 (in height): six positions in two columns of three, the
// selection on the last copy; under "NE" the columns step the other way.
TEST_F(TransformTest, MatrixGivesSixPositions) {
    struct Case {
        const char* axes;
        double column;
    } cases[] = {{"NW", 10}, {"NE", -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axes);
        resetDrawing();
        fake.undoLabels.clear();
        axes(c.axes);
        selected(point("1", "100", 0, 0, 1), d);
        d.commandName = QStringLiteral("Matrix");
        ASSERT_TRUE(copySelectionInMatrix(d, 2, 3, 1, 10, 5, 2));
        std::set<std::pair<double, double>> at;
        int selectedCount = 0;
        const punkttype* last = nullptr;
        for (const punkttype* p = d.pointHead; p; p = p->next) {
            at.insert({p->xp, p->yp});
            EXPECT_DOUBLE_EQ(p->zp, 1);
            if (p->selected) ++selectedCount, last = p;
        }
        EXPECT_EQ(d.pointCount, 6);
        const std::set<std::pair<double, double>> expected = {{0, 0},         {0, 5},         {0, 10},
                                                              {c.column, 0}, {c.column, 5}, {c.column, 10}};
        EXPECT_EQ(at, expected);
        EXPECT_EQ(selectedCount, 1);
        ASSERT_TRUE(last);
        EXPECT_EQ(last, d.pointTail);
        EXPECT_EQ(fake.undoLabels, QStringList{"Matrix"});
    }
}

TEST_F(TransformTest, MatrixNeedsASelection) {
    point("1", "100", 0, 0);
    EXPECT_FALSE(copySelectionInMatrix(d, 2, 2, 1, 1, 1, 1));
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});
    EXPECT_EQ(d.pointCount, 1);
    points()[0]->selected = true;
    d.selCount = 1;
    EXPECT_FALSE(copySelectionInMatrix(d, 2, 0, 1, 1, 1, 1));
    EXPECT_EQ(d.pointCount, 1);
    EXPECT_TRUE(fake.undoLabels.isEmpty());
}

TEST_F(TransformTest, Rotate3DRefusesCoincidingAxisPoints) {
    punkttype* p = selected(point("1", "100", 3, 4, 5), d);
    EXPECT_FALSE(rotateSelected3D(d, true, 1.0, {1, 1, 1}, {1, 1, 1 + 5e-7}));
    EXPECT_EQ(fake.errors, QStringList{"Punkter er sammenfaldende"});
    EXPECT_DOUBLE_EQ(p->xp, 3);
    EXPECT_EQ(d.pointCount, 1);
}

// About a level axis along xp through the origin: a half turn takes (x, y, z) to (x, -y, -z);
// the sweep is drawn for a single point and for each segment of a line.
TEST_F(TransformTest, Rotate3DTurnsAboutTheAxisAndDrawsTheSweep) {
    punkttype* single = selected(point("1", "500", 1, 2, 3), d);
    punkttype* a = selected(point("2", "600.1", 4, 1, 0), d);
    punkttype* b = selected(point("3", "600.9", 6, 1, 0), d);
    ASSERT_TRUE(rotateSelected3D(d, true, std::numbers::pi, {0, 0, 0}, {1, 0, 0}));
    EXPECT_NEAR(single->xp, 1, 1e-12);
    EXPECT_NEAR(single->yp, -2, 1e-12);
    EXPECT_NEAR(single->zp, -3, 1e-12);
    EXPECT_NEAR(b->yp, -1, 1e-12);
    // Two points for the single point, five for the segment a-b.
    ASSERT_EQ(d.pointCount, 3 + 2 + 5) << codes().join(QLatin1Char(' ')).toStdString();
    std::vector<punkttype*> all = points();
    const auto at = [](const punkttype* p, double x, double y, double z) {
        return std::fabs(p->xp - x) < 1e-9 && std::fabs(p->yp - y) < 1e-9 && std::fabs(p->zp - z) < 1e-9;
    };
    EXPECT_TRUE(at(all[3], 1, 2, 3) && all[3]->gkod == 1);
    EXPECT_TRUE(at(all[4], 1, -2, -3) && all[4]->gkod == 9);
    EXPECT_TRUE(all[3]->pkode.startsWith(QLatin1String("500")));
    const double face[5][3] = {{4, 1, 0}, {4, -1, 0}, {6, -1, 0}, {6, 1, 0}, {4, 1, 0}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(at(all[std::size_t(5 + i)], face[i][0], face[i][1], face[i][2]));
        EXPECT_EQ(all[std::size_t(5 + i)]->gkod, i == 4 ? 8 : 1);
    }
    (void)a;
}

// Onto the plane of an object's first three points: every selected live point ends on the
// plane, moved along its normal; orthogonal, deleted and unselected points stay.
TEST_F(TransformTest, ProjectionOntoThePlaneOfAnObject) {
    // The plane z = 0.2 x - 0.5 y + 3, by three points of a four-point area.
    const auto planeZ = [](double x, double y) { return 0.2 * x - 0.5 * y + 3; };
    const punkttype* first = point("1", "600.1", 0, 0, planeZ(0, 0));
    point("2", "600.1", 10, 0, planeZ(10, 0));
    point("3", "600.1", 10, 10, planeZ(10, 10));
    point("4", "600.8", 0, 0, 99); // past the first three: not part of the plane
    const double starts[][3] = {{3, 4, 20}, {-7, 2, -5}, {12, 30, planeZ(12, 30)}};
    std::vector<punkttype*> moved;
    for (const auto& q : starts)
        moved.push_back(selected(point("10", "800", q[0], q[1], q[2]), d));
    punkttype* noHeight = selected(point("11", "800", 5, 5), d);
    punkttype* ortho = selected(point("12", "800", 1, 1, 1), d);
    ortho->orto = true;
    punkttype* deleted = selected(point("13", "800", 2, 2, 2), d);
    deleted->slettet = 1;
    punkttype* unselected = point("14", "800", 3, 3, 3);
    ASSERT_TRUE(projectSelectedToPlane(d, first));
    // The normal (0.2, -0.5, -1): the move from the start is a multiple of it.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const punkttype& p = *moved[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(p.zp, planeZ(p.xp, p.yp), 1e-9);
        const double t = (p.xp - starts[i][0]) / 0.2;
        EXPECT_NEAR(p.yp - starts[i][1], -0.5 * t, 1e-9);
        EXPECT_NEAR(p.zp - starts[i][2], -t, 1e-9);
    }
    EXPECT_NEAR(moved[2]->xp, 12, 1e-9); // on the plane already
    EXPECT_NEAR(noHeight->zp, planeZ(noHeight->xp, noHeight->yp), 1e-9); // taken from height 0
    for (const punkttype* p : {ortho, deleted, unselected})
        EXPECT_EQ(p->zp, p == unselected ? 3 : p == ortho ? 1 : 2);
}

// No plane: an object of two points, or three on one line, changes nothing.
TEST_F(TransformTest, ProjectionOntoAPlaneNeedsThreePointsOffALine) {
    const punkttype* line = point("1", "600.1", 0, 0, 0);
    point("2", "600.9", 10, 0, 5);
    const punkttype* straight = point("3", "600.1", 0, 0, 0);
    point("4", "600.1", 10, 10, 10);
    point("5", "600.9", 20, 20, 20);
    punkttype* p = selected(point("10", "800", 3, 4, 20), d);
    d.drawingChanged = false;
    EXPECT_FALSE(projectSelectedToPlane(d, line));
    EXPECT_FALSE(projectSelectedToPlane(d, straight));
    EXPECT_EQ(p->zp, 20);
    EXPECT_FALSE(d.drawingChanged);
}

} // namespace
} // namespace kvp::test
