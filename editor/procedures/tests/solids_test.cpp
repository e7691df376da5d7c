// Solids placed at a point, the cylinder about an axis, and lines cut with faces.
#include "drawingfixture.h"

#include "editor/procedures/solids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kvp::test {
namespace {

// Gives the figures an active code to be drawn with, and lets tests describe a result by the
// digits of its objects instead of by coordinates.
class Solids : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        d.activeCode = QStringLiteral("5000");
    }
    // The objects of the drawing as their digit strings ("11118", "0", ...).
    QStringList objects() const {
        // Digits 0, 8 and 9 end an object. Points after the last such digit are not returned, so
        // an unfinished object shows up as a missing entry.
        QStringList out;
        QString run;
        for (const punkttype* p = d.pointHead; p; p = p->next) {
            run += QString::number(p->gkod);
            if (p->gkod == 0 || p->gkod == 8 || p->gkod == 9) {
                out << run;
                run.clear();
            }
        }
        return out;
    }
};

TEST_F(Solids, BoxOfHeightZeroIsItsBottomAloneAndABoxHasSixFaces) {
    addDimensionBox(d, {10, 20, 5}, 4, 3, 0);
    EXPECT_EQ(objects(), QStringList{QStringLiteral("11118")});
    for (const punkttype* p : points())
        EXPECT_DOUBLE_EQ(p->zp, 5);
    resetDrawing();
    addDimensionBox(d, {10, 20, 5}, 4, 3, 2);
    ASSERT_EQ(objects().size(), 6);
    // The given point is the low corner, so the extremes are 10 + 4 = 14, 20 + 3 = 23 and 5 + 2 =
    // 7. Height 0 gives just the bottom: four corners and a closing point, "11118".
    double lo = 1e9, hi = -1e9, xmax = -1e9, ymax = -1e9;
    for (const punkttype* p : points()) {
        lo = std::min(lo, p->zp), hi = std::max(hi, p->zp);
        xmax = std::max(xmax, p->xp), ymax = std::max(ymax, p->yp);
    }
    EXPECT_DOUBLE_EQ(lo, 5);
    EXPECT_DOUBLE_EQ(hi, 7);
    EXPECT_DOUBLE_EQ(xmax, 14);
    EXPECT_DOUBLE_EQ(ymax, 23);
}

TEST_F(Solids, PyramidRisesToTheApexOverTheMiddle) {
    addDimensionPyramid(d, {0, 0, 1}, 4, 2, 3);
    EXPECT_EQ(objects(), (QStringList{"11118", "1118", "1118", "1118", "1118"}));
    // The apex is at (4 / 2, 2 / 2, 1 + 3) = (2, 1, 4). The four sides touch it once each; their
    // "1118" is three corners and the closing point.
    int atApex = 0;
    for (const punkttype* p : points())
        if (p->xp == 2 && p->yp == 1 && p->zp == 4) ++atApex;
    EXPECT_EQ(atApex, 4);
}

TEST_F(Solids, SphereCornersLieOnTheSphere) {
    const double r = 7.5;
    addSphere(d, {100, 200, 10}, r);
    EXPECT_EQ(objects().size(), 18 * 18);
    // The inner hypot is the horizontal distance from the centre, the outer one adds the height.
    for (const punkttype* p : points())
        EXPECT_NEAR(std::hypot(std::hypot(p->xp - 100, p->yp - 200), p->zp - 10), r, 1e-5)
            << p->pktnr.toStdString();
}

TEST_F(Solids, SpiralOfOneTurnEndsAt350DegreesAndTheFullHeight) {
    ASSERT_TRUE(addSpiral(d, {10, 10, 2}, 5, 7, 1, false));
    const std::vector<punkttype*> p = points();
    ASSERT_EQ(p.size(), 36u);
    for (const punkttype* q : p)
        EXPECT_EQ(q->gkod, 0);
    // 36 points 10 degrees apart begin at 0 and end at 35 * 10 = 350. The last one still reaches
    // the full height, 2 + 7 = 9.
    const double a = 350 * std::numbers::pi / 180;
    EXPECT_NEAR(p.back()->xp, 10 + 5 * std::cos(a), 1e-9);
    EXPECT_NEAR(p.back()->yp, 10 + 5 * std::sin(a), 1e-9);
    EXPECT_NEAR(p.back()->zp, 9, 1e-9);
    resetDrawing();
    ASSERT_TRUE(addSpiral(d, {0, 0, 0}, 5, 7, 2, true));
    EXPECT_EQ(points().size(), 71u);
    EXPECT_NEAR(std::hypot(points().back()->xp, points().back()->yp), 5, 1e-9);
}

TEST_F(Solids, SpiralOfUnderOneTurnIsRefused) {
    for (const int turns : {0, -3}) {
        // A refusal comes before any point is added, so the drawing stays empty.
        EXPECT_FALSE(addSpiral(d, {0, 0, 0}, 5, 7, turns, false));
        EXPECT_EQ(d.pointHead, nullptr);
    }
}

TEST_F(Solids, CylinderAndConeFaces) {
    struct Case {
        CylinderSpec spec;
        int faces;
        const char* sideDigits;
    };
    // With 40 divisions the sides, bottom and top have 40 faces each, 120 in all; the cone loses
    // its top and has 80. Unlike the pyramid, these faces do not repeat the first corner, so
    // "1118" is a quadrangle and "118" a triangle. In the last case the sides remain "1118"
    // although radius 0 puts two of their corners on the axis.
    const Case cases[] = {
        {{5, 5, 40, true, true}, 120, "1118"},
        {{5, 0, 40, true, true}, 80, "118"}, // a cone: triangles, no top
        {{0, 3, 8, true, false}, 8, "1118"}, // a bottom of radius 0 is left out
    };
    for (const Case& c : cases) {
        resetDrawing();
        EXPECT_EQ(addCylinder(d, {0, 0, 0}, {0, 0, 10}, c.spec), c.faces);
        const QStringList objs = objects();
        ASSERT_EQ(objs.size(), c.faces);
        EXPECT_EQ(objs.front(), QString::fromLatin1(c.sideDigits));
        // Every point of a face has the face's number, and the faces are numbered on.
        QStringList faceNumbers;
        QString number;
        for (const punkttype* p : points()) {
            // An empty number marks the start of a face; it is emptied again at digit 8, the
            // face's last point.
            if (number.isEmpty()) {
                number = p->pktnr;
                faceNumbers << number;
            }
            EXPECT_EQ(p->pktnr, number);
            if (p->gkod == 8) number.clear();
        }
        // removeDuplicates returns how many entries it removed, so 0 means that no two faces share
        // a number.
        EXPECT_EQ(faceNumbers.removeDuplicates(), 0);
        // The side's first corners lie at radius 1 from the axis.
        const punkttype* first = d.pointHead;
        EXPECT_NEAR(std::hypot(first->xp, first->yp), c.spec.radius1, 1e-9);
        EXPECT_NEAR(first->zp, 0, 1e-9);
    }
}

TEST_F(Solids, CylinderAboutASlopedAxisKeepsItsRadius) {
    // The axis is parallel to none of the coordinate axes, so the radius has to be measured from
    // the foot of the perpendicular on it.
    const Vec3D a{1, 2, 3}, b{11, -4, 9};
    addCylinder(d, a, b, {2, 2, 12, false, false});
    for (const punkttype* p : points()) {
        const Vec3D q{p->xp, p->yp, p->zp};
        const Vec3D foot = ProjectOnLine3D(a, b, q);
        EXPECT_NEAR(VecLength(VecSub(q, foot)), 2, 1e-9);
    }
}

TEST_F(Solids, LineAgainstFaces) {
    const std::vector<Vec3D> quad{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    struct Case {
        Vec3D a, b;
        bool parallel, inside;
    };
    // The line is taken as endless: from (12, 5, 5) to (12, 5, 4) it stops well above the face,
    // yet a hit at z = 0 is expected, just not inside. A parallel line also returns a result, but
    // its point is not checked.
    const Case cases[] = {
        {{8, 2, 5}, {8, 2, -5}, false, true},   // first triangle (1, 2, 3)
        {{2, 8, 5}, {2, 8, -5}, false, true},   // second triangle (1, 3, 4)
        {{12, 5, 5}, {12, 5, 4}, false, false}, // beside the face
        {{0, 0, 1}, {5, 5, 1}, true, false},
    };
    for (const Case& c : cases) {
        const std::optional<LineFaceHit> hit = intersectLineFace(c.a, c.b, quad);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->parallel, c.parallel);
        EXPECT_EQ(hit->inside, c.inside);
        if (!c.parallel) {
            EXPECT_NEAR(hit->point.z, 0, 1e-9);
        }
    }
    // Two corners define no plane, so there is no result at all, in contrast to a line that is
    // merely parallel.
    EXPECT_FALSE(intersectLineFace({0, 0, 1}, {0, 0, 0}, {{0, 0, 0}, {1, 1, 1}}));
}

TEST_F(Solids, FaceCornersDropAClosingPointOnTheFirst) {
    addClosedQuadrangle(d, true, {FigurePoint{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_EQ(faceCorners(d.pointHead).size(), 4u);
    resetDrawing();
    addCodedPoint(d, QLatin1Char('1'), QStringLiteral("-"), 0, 0, 0);
    addCodedPoint(d, QLatin1Char('1'), QStringLiteral("-"), 1, 0, 0);
    addCodedPoint(d, QLatin1Char('8'), QStringLiteral("-"), 1, 1, 0); // the closing point is a corner
    EXPECT_EQ(faceCorners(d.pointHead).size(), 3u);
    resetDrawing();
    addCodedPoint(d, QLatin1Char('1'), QStringLiteral("-"), 0, 0, 0);
    addCodedPoint(d, QLatin1Char('9'), QStringLiteral("-"), 1, 0, 0);
    // Digit 9 ends an open line, which is no face and so has no corners.
    EXPECT_TRUE(faceCorners(d.pointHead).empty());
}

} // namespace
} // namespace kvp::test
