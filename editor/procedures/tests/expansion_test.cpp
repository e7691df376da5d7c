#include "commandfake.h"

#include "common/geometry/plane_geometry.h"
#include "editor/procedures/expansion.h"

#include <cmath>
#include <numbers>

namespace kvp::test {
namespace {

class ExpansionTest : public DrawingTest {
  protected:
    CommandFake command;
    ScopedCommandServices commandScope{command};

    punkttype* sized(const char* number, const char* code, double x, double y, double rval1) {
        punkttype* p = point(number, code, x, y);
        p->rval1 = rval1;
        return p;
    }
    // Positions as "x y" with two decimals, in list order.
    QStringList positions() const {
        QStringList s;
        for (const punkttype* p : points())
            s << QStringLiteral("%1 %2").arg(p->xp, 0, 'f', 2).arg(p->yp, 0, 'f', 2);
        return s;
    }
};

// The fourth corner is the completion of the parallelogram P2, P1, C (for three corners of a
// rectangle, the rectangle), whichever way the corners turn and however the figure lies.
TEST_F(ExpansionTest, ThreeCornersBecomeAClosedRectangle) {
    struct Case {
        const char* code;
        double x[3], y[3];
    };
    const Case cases[] = {
        {"100.12", {0, 10, 10}, {0, 0, 5}},
        {"100.12", {0, 10, 10}, {0, 0, -5}},
        {"100.4", {1, 4, 0}, {1, 5, 8}},
        {"100.4", {1, 4, 8}, {1, 5, 2}},
    };
    for (const Case& c : cases) {
        resetDrawing();
        point("1", c.code, c.x[0], c.y[0]);
        point("2", c.code, c.x[1], c.y[1]);
        point("3", c.code, c.x[2], c.y[2]);
        const AutoComputeResult r = autoCompute(d);
        EXPECT_TRUE(r.completed);
        EXPECT_EQ(r.expanded, 1);
        EXPECT_EQ(codes(), (QStringList{"100.1", "100.1", "100.1", "100.8"})) << c.code;
        EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
        const punkttype* fourth = d.pointTail;
        EXPECT_NEAR(fourth->xp, c.x[0] + c.x[2] - c.x[1], 1e-9) << c.code << " " << c.y[2];
        EXPECT_NEAR(fourth->yp, c.y[0] + c.y[2] - c.y[1], 1e-9) << c.code << " " << c.y[2];
        EXPECT_EQ(fourth->gkod, 8);
    }
}

// The inserted corner goes right after C, takes a number no point has, and the point after
// it does not pair with the finished rectangle.
TEST_F(ExpansionTest, RectangleInsertsBeforeTheFollowingPoints) {
    point("1", "100.12", 0, 0);
    point("2", "100.12", 10, 0);
    point("3", "100.12", 10, 5);
    point("4", "100.12", 20, 5);
    autoCompute(d);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4.1", "4"}));
    EXPECT_EQ(codes(), (QStringList{"100.1", "100.1", "100.1", "100.8", "100.12"}));
    EXPECT_EQ(d.pointTail->prev->next, d.pointTail);
    EXPECT_EQ(d.pointCount, 5);
}

TEST_F(ExpansionTest, BaseLineAndWidthGiveTheRectangleOnTheSideOfTheSign) {
    // rval1 negative: to the right of the line on the map, which for a line running west
    // (xp growing) is north (yp growing).
    for (const double width : {-4.0, 4.0}) {
        resetDrawing();
        sized("1", "7.11", 0, 0, width);
        point("2", "7.11", 10, 0);
        autoCompute(d);
        EXPECT_EQ(codes(), (QStringList{"7.1", "7.1", "7.1", "7.8"}));
        const double side = -width;
        EXPECT_EQ(positions(),
                  (QStringList{"0.00 0.00", "10.00 0.00", QStringLiteral("10.00 %1").arg(side, 0, 'f', 2),
                               QStringLiteral("0.00 %1").arg(side, 0, 'f', 2)}));
    }
}

// The middle point of an arc lies on the arc (the circle through the three points has the
// coded radius), halfway between the ends, on the side away from the centre.
TEST_F(ExpansionTest, ArcPairGetsItsCrown) {
    struct Case {
        const char* code;
        double rval1, chord, radius;
        const char* endCode;
        double crownY; // the chord runs along yp = 0
    };
    const Case cases[] = {
        {"5.31", 10, 12, 10, "5.9", -2},
        {"5.31", -10, 12, 10, "5.9", 2},
        {"5.35", 2 * std::numbers::pi * 5, 10, 5, "5.8", -5},
        {"5.36", 10, 10, 5, "5.8", -5},
    };
    for (const Case& c : cases) {
        resetDrawing();
        sized("1", c.code, 0, 0, c.rval1);
        point("2", c.code, c.chord, 0);
        EXPECT_TRUE(autoCompute(d).completed);
        EXPECT_EQ(codes(), (QStringList{"5.3", "5.3", c.endCode})) << c.code;
        EXPECT_EQ(numbers(), (QStringList{"1", "2.1", "2"}));
        const std::vector<punkttype*> p = points();
        ASSERT_EQ(p.size(), 3u);
        EXPECT_NEAR(p[1]->xp, c.chord / 2, 1e-9);
        EXPECT_NEAR(p[1]->yp, c.crownY, 1e-9) << c.code << " " << c.rval1;
        double cx = 0, cy = 0, r = 0;
        int flag = 0;
        const double X[3] = {p[0]->xp, p[1]->xp, p[2]->xp}, Y[3] = {p[0]->yp, p[1]->yp, p[2]->yp};
        Circle3Points(X, Y, cx, cy, r, flag);
        EXPECT_NEAR(r, c.radius, 1e-9) << c.code;
    }
}

TEST_F(ExpansionTest, RadiusShorterThanHalfTheChordStopsTheComputation) {
    point("1", "9.12", 0, 0);
    point("2", "9.12", 10, 0);
    point("3", "9.12", 10, 5);
    sized("10", "5.31", 0, 20, 10);
    point("11", "5.31", 25, 20);
    point("20", "9.12", 0, 40);
    point("21", "9.12", 10, 40);
    point("22", "9.12", 10, 45);
    const AutoComputeResult r = autoCompute(d);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(fake.errors, QStringList{"Fejl: R for lille: (11) 10.000"});
    // The rectangle before it stays; the arc and everything after it are as they were.
    EXPECT_EQ(codes(), (QStringList{"9.1", "9.1", "9.1", "9.8", "5.31", "5.31", "9.12", "9.12", "9.12"}));
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(fake.undoLabels, QStringList{"Auto beregn"});
}

TEST_F(ExpansionTest, CirclesAroundACentre) {
    struct Case {
        const char* first;  // nullptr: the centre alone
        const char* second; // the centre's code
        double rval1;
        double cx, cy, r;
        QStringList codes;
    };
    const Case cases[] = {
        {nullptr, "5.32", 4, 3, 1, 2, {"5.0", "5.0", "200.3", "200.3", "200.8"}},
        {"5.33", "5.33", undefReal, 3, 1, 5, {"5.0", "5.0", "200.3", "200.3", "200.8"}},
        {"5.34", "5.34", undefReal, 1.5, 3, 2.5, {"5.0", "5.0", "200.3", "200.3", "200.8"}},
    };
    for (const Case& c : cases) {
        resetDrawing();
        d.activeCode = QStringLiteral("200");
        if (c.first) point("1", c.first, 0, 5); // on the circle for 3, a diameter end for 4
        if (!c.first) point("1", "5.0", 50, 50);
        sized("2", c.second, 3, 1, c.rval1);
        autoCompute(d);
        EXPECT_EQ(codes(), c.codes) << c.second;
        const std::vector<punkttype*> p = points();
        ASSERT_EQ(p.size(), 5u);
        EXPECT_EQ(numbers().mid(2), (QStringList{"3", "4", "5"}));
        const double expected[3][2] = {{c.cx + c.r, c.cy}, {c.cx, c.cy + c.r}, {c.cx - c.r, c.cy}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p[std::size_t(2 + i)]->xp, expected[i][0], 1e-9) << c.second << " " << i;
            EXPECT_NEAR(p[std::size_t(2 + i)]->yp, expected[i][1], 1e-9) << c.second << " " << i;
        }
    }
}

TEST_F(ExpansionTest, ThreeCirclePointsBecomeACircle) {
    point("1", "5.37", 0, 0);
    point("2", "5.37", 5, 5);
    point("3", "5.37", 10, 0);
    autoCompute(d);
    EXPECT_EQ(codes(), (QStringList{"5.3", "5.3", "5.8"}));
    EXPECT_EQ(d.pointCount, 3);
}

// A size that is missing leaves the points coded as they were: read as a number it would be
// a radius or width of about a kilometre.
TEST_F(ExpansionTest, MissingSizesLeaveThePointsAsTheyWere) {
    sized("1", "5.31", 0, 0, undefReal);
    point("2", "5.31", 12, 0);
    sized("3", "7.11", 0, 10, undefReal);
    point("4", "7.11", 10, 10);
    sized("5", "5.32", 30, 30, undefReal);
    d.drawingChanged = false;
    const AutoComputeResult r = autoCompute(d);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.expanded, 0);
    EXPECT_EQ(codes(), (QStringList{"5.31", "5.31", "7.11", "7.11", "5.32"}));
    EXPECT_TRUE(fake.undoLabels.isEmpty());
    EXPECT_FALSE(d.drawingChanged);
}

TEST_F(ExpansionTest, OrthogonalPointsArePlacedOrKeptWithTheirMeasures) {
    for (const bool dash : {true, false}) {
        resetDrawing();
        fake.questions.clear();
        fake.acceptAnswers = {dash};
        punkttype* b1 = point("1", "100", 0, 0);
        punkttype* b2 = point("2", "100", 10, 0);
        punkttype* o = point("3", "100", 2, 5); // 2 to the right, 5 along
        o->orto = true;
        addOrthoRelation(d, *o, *b1, *b2);
        punkttype* lost = point("4", "100", 1, 1); // its base line is gone
        lost->orto = true;
        addOrthoRelation(d, *lost, *b1, *o);
        b1->pktnr = QStringLiteral("1X");
        autoCompute(d);
        EXPECT_EQ(fake.questions, QStringList{"Sæt Pktnr til \"-\" (orto. pkt.)?"});
        // 1X no longer names the base point: neither orthogonal point can be placed.
        EXPECT_TRUE(o->orto);
        EXPECT_TRUE(lost->orto);
        EXPECT_EQ(o->xp, 2);
        EXPECT_EQ(lost->xp, 1);
        EXPECT_EQ(lost->yp, 1);

        b1->pktnr = QStringLiteral("1");
        fake.acceptAnswers = {dash};
        autoCompute(d);
        EXPECT_FALSE(o->orto);
        EXPECT_NEAR(o->xp, 5, 1e-9);
        EXPECT_NEAR(o->yp, 2, 1e-9);
        EXPECT_EQ(o->pktnr, dash ? QStringLiteral("-") : QStringLiteral("3"));
        // Its base point 3 was placed before it, unless it was renumbered "-".
        EXPECT_EQ(lost->orto, dash);
    }
}

TEST_F(ExpansionTest, RotationsFromDirectionPointsNeverStandOnTheirHeads) {
    for (int a = 0; a < 360; a += 15) {
        const double t = a * std::numbers::pi / 180;
        const double rotation = rotationFromDirectionPoint(0, 0, 3 * std::cos(t), 3 * std::sin(t));
        EXPECT_TRUE((rotation >= 0 && rotation <= 90) || (rotation >= 270 && rotation <= 360))
            << a << " " << rotation;
    }
    // A direction point west or east lays the symbol flat (0 or 360), one north or south
    // stands it upright (90 or 270).
    struct Case {
        double dx, dy;
        double rotation;
    };
    for (const Case& c : {Case{5, 0, 0}, Case{-5, 0, 360}, Case{0, 5, 90}, Case{0, -5, 270}})
        EXPECT_NEAR(rotationFromDirectionPoint(0, 0, c.dx, c.dy), c.rotation, 1e-9) << c.dx << " " << c.dy;
}

TEST_F(ExpansionTest, RotatePointsFromTheirDirectionPoints) {
    EXPECT_EQ(rotatePointsFromDirection(d), -1);
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});

    punkttype* q = point("1", "300", 0, 0);
    punkttype* dir = point("2", "300.7", 0, 3); // due north of q
    punkttype* line = point("3", "300.1", 5, 5);
    punkttype* dir2 = point("4", "300.7", 6, 6); // after a line point: not a direction pair
    for (punkttype* p : {q, dir, line, dir2})
        p->selected = true;
    d.selCount = 4;
    EXPECT_EQ(rotatePointsFromDirection(d), 1);
    EXPECT_EQ(q->iRot, std::lround(10 * rotationFromDirectionPoint(0, 0, 0, 3)));
    EXPECT_EQ(q->iRot, 900);
    EXPECT_FALSE(q->selected);
    EXPECT_EQ(d.selCount, 3);
    EXPECT_EQ(line->iRot, 0);
    EXPECT_EQ(command.infos,
              (QStringList{"Punkter med geom.kode=7 skal være udvalgt",
                           "Punkter med geom.kode=7 skal være udvalgt", "Antal punkter roteret: 1"}));
    EXPECT_EQ(fake.undoLabels, QStringList{"Punkt rotation ud fra retningspunkt"});
    EXPECT_TRUE(d.drawingChanged);
}

} // namespace
} // namespace kvp::test
