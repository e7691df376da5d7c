// Turn and pitch towards the successor, the coincidence of moved points, snap-angle copies,
// deleting with the group lock and the object tree's lines.
#include "drawingfixture.h"

#include "common/data/suitestate.h"
#include "editor/procedures/objectmove.h"
#include "editor/procedures/objecttree.h"

#include <cmath>

namespace kvp::test {
namespace {

class ObjectMove : public DrawingTest {
  protected:
    // A point of base code 100 (200) with its geometry digit.
    punkttype* vertex(const char* number, int digit, double x, double y, const char* code = "100") {
        punkttype* p = point(number, code, x, y);
        p->gkod = digit;
        return p;
    }
};

// Pitch, turn and space distance from a point at (10, 20, 5) to its successor.
struct TurnPitchCase {
    const char* name;
    double dx, dy, dz; // successor minus point; NaN: the successor has no height
    double pitch, turn, distance;
};

TEST_F(ObjectMove, TurnAndPitchTowardsTheSuccessorAreNeverNaN) {
    const TurnPitchCase cases[] = {
        {"straight above", 0, 0, 4, 90, -90, 4},
        {"straight below", 0, 0, -4, -90, -90, 4},
        {"same place", 0, 0, 0, 0, -90, 0},
        {"3-4-5 rising", 3, 0, 4, 53.130102354155978, 0, 5},
        {"level along +y", 0, 2, 0, 0, -90, 2},
        {"level along -x, +y", -1, 1, 0, 0, 225, std::sqrt(2.0)},
        {"successor without height", 0, 3, NAN, 0, -90, 3},
    };
    for (const TurnPitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        punkttype* p = point("1", "10000", 10, 20, 5);
        point("2", "10000", 10 + c.dx, 20 + c.dy, std::isnan(c.dz) ? undefReal : 5 + c.dz);
        p->selected = true;
        d.selCount = 1;
        EXPECT_EQ(addTurnAndPitch(d), 1);
        EXPECT_NEAR(p->rval1, c.pitch, 1e-9);
        EXPECT_NEAR(p->rval2, c.turn, 1e-9);
        EXPECT_NEAR(p->rval3, c.distance, 1e-9);
    }
}

TEST_F(ObjectMove, TurnAndPitchLeaveTheLastPointAndOrthogonalPointsAlone) {
    punkttype* orto = point("1", "10000", 0, 0, 0);
    point("2", "10000", 1, 1, 1)->selected = true;
    punkttype* last = point("3", "10000", 2, 2, 2);
    orto->selected = orto->orto = last->selected = true;
    d.selCount = 3;
    EXPECT_EQ(addTurnAndPitch(d), 1);
    EXPECT_TRUE(IsUndef(last->rval1));
    EXPECT_TRUE(IsUndef(orto->rval1));
    d.selCount = 0;
    EXPECT_EQ(addTurnAndPitch(d), -1);
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});
}

// A point under 0.01 from the old position goes along, one further away stays; so does a
// point hidden or of a code that does not snap.
TEST_F(ObjectMove, CoincidentPointsFollowOnlyWithinAHundredthAndWhenTheySnap) {
    codeTable({{"100"}, {"200", 0}});
    punkttype* moved = vertex("1", 8, 40, 40);
    punkttype* near = vertex("2", 1, 40.009, 40);
    punkttype* far = vertex("3", 1, 40, 40.011);
    punkttype* hidden = vertex("4", 1, 40, 40);
    punkttype* noSnap = vertex("5", 1, 40, 40, "200");
    near->zp = 2;
    hidden->vis = false;
    moved->xp = moved->yp = 50;
    const std::vector<punkttype*> along = moveCoincidentPoints(d, moved, 40, 40, 50, 50, 9, false);
    EXPECT_EQ(along, std::vector<punkttype*>{near});
    EXPECT_EQ(near->xp, 50);
    EXPECT_EQ(near->zp, 2);
    EXPECT_EQ(far->yp, 40.011);
    EXPECT_EQ(hidden->xp, 40);
    EXPECT_EQ(noSnap->xp, 40);
}

// A snap angle turns the translated copy about the target: a segment copied from (0,0)-(10,0)
// to the target (100, 100) with the angle 90 lies along the direction 90 degrees (π − π/2).
TEST_F(ObjectMove, ASnapAngleTurnsTheCopyAboutTheTarget) {
    punkttype* a = vertex("1", 1, 0, 0);
    vertex("2", 9, 10, 0);
    MoveOffset offset = offsetBetween(0, 0, undefReal, false, 100, 100, undefReal, false);
    setSnapAngle(offset, 90);
    const std::vector<punkttype*> copies = copyPointsToTail(d, objectRun(a), offset);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_NEAR(copies[0]->xp, 100, 1e-9);
    EXPECT_NEAR(copies[0]->yp, 100, 1e-9);
    EXPECT_NEAR(copies[1]->xp, 100, 1e-9);
    EXPECT_NEAR(copies[1]->yp, 110, 1e-9);
}

TEST_F(ObjectMove, DeletingAnObjectCountsEachPointAndOnlySelectedOnesInTheSelection) {
    punkttype* first = vertex("1", 1, 0, 0);
    vertex("2", 9, 1, 0)->selected = true;
    vertex("3", 0, 5, 5)->selected = true;
    vertex("4", 0, 6, 6);
    d.selCount = 2;
    for (punkttype* p : points())
        p->grp = 2;
    points()[3]->grp = 0;
    txt_type* t = text("Skur", "10000", 3, 3);
    t->grp = 2;
    EXPECT_EQ(deleteObject(d, first, false), 2);
    EXPECT_EQ(d.pointCount, 2);
    EXPECT_EQ(d.selCount, 1);
    // The lock takes the rest of group 2 (point 3), not the text nor point 4.
    EXPECT_EQ(deleteObject(d, first, true), 1);
    EXPECT_EQ(d.pointCount, 1);
    EXPECT_EQ(d.selCount, 0);
    EXPECT_EQ(t->slettet, 0);
    EXPECT_EQ(d.deleteGeneration, 2);
}

// A selected point 12 that starts object 3 reads "12 (3)", the next of its object plainly;
// under "EN" the two coordinate lines change places.
TEST_F(ObjectMove, TheTreeOfTheSelectionNumbersObjectStarts) {
    point("1", "10000", 0, 0);
    point("5", "10010", 1, 0);
    point("6", "10090", 2, 0);
    point("12", "10010", 1234.5, -6789.25, 12.5)->selected = true;
    point("13", "10090", 3, 3)->selected = true;
    for (punkttype* p : points())
        p->gkod = p->pkode.at(3).digitValue();
    d.selCount = 2;
    for (const char* order : {"NW", "EN"}) {
        SCOPED_TRACE(order);
        axes(order);
        const ObjectTree tree = buildObjectTree(d, treeOfSelection, 0);
        EXPECT_EQ(tree.header, QStringLiteral("Valgte punkter"));
        ASSERT_EQ(tree.nodes.size(), 2u);
        EXPECT_EQ(tree.nodes[0].text, QStringLiteral("12 (3)"));
        EXPECT_EQ(tree.nodes[1].text, QStringLiteral("13"));
        const std::array<QString, 6>& c = tree.nodes[0].children;
        const bool en = QLatin1String(order) == QLatin1String("EN");
        EXPECT_EQ(c[0], QStringLiteral("10010"));
        // The first axis is the northing (yp), the second the easting (xp), negated under "EN".
        EXPECT_EQ(c[1], en ? QStringLiteral("-1234.500") : QStringLiteral("-6789.250"));
        EXPECT_EQ(c[2], en ? QStringLiteral("-6789.250") : QStringLiteral("1234.500"));
        EXPECT_EQ(c[3], QStringLiteral("12.500"));
        EXPECT_EQ(c[5], QStringLiteral("0"));
    }
}

} // namespace
} // namespace kvp::test
