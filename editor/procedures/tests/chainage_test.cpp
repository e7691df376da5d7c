#include "commandfake.h"

#include "editor/procedures/chainage.h"

#include <cmath>
#include <numbers>

namespace kvp::test {
namespace {

class ChainageTest : public CommandTest {
  protected:
    void objectOf(std::initializer_list<coord_type> pts) {
        clearObjPoints(d);
        for (const coord_type& c : pts)
            appendObjPoint(d, c);
    }
    static coord_type at(double x, double y, int32_t kod, double z = undefReal) {
        coord_type c;
        c.xp = x;
        c.yp = y;
        c.zp = z;
        c.kod = kod;
        return c;
    }
    QStringList texts() const {
        QStringList t;
        for (const coord_type& m : d.stationMarks)
            t << m.pktnr;
        return t;
    }
};

TEST_F(ChainageTest, StraightLineEveryTenMetres) {
    objectOf({at(0, 0, 1, 10), at(0, 25, 9, 15)});
    chainageMarks(d, 10, false, 10);
    EXPECT_EQ(texts(), (QStringList{"0.000", "10.000", "20.000", "#"}));
    ASSERT_EQ(d.stationMarkCount, 4);
    const coord_type& m = d.stationMarks[2];
    EXPECT_DOUBLE_EQ(m.yp, 20);
    EXPECT_DOUBLE_EQ(m.zp, 14); // interpolated along the segment
    EXPECT_EQ(m.kod, chainageLabelKind);
    EXPECT_EQ(d.stationMarks[3].kod, 9); // the end mark takes the end point's digit
    EXPECT_DOUBLE_EQ(d.stationMarks[3].yp, 25);
}

TEST_F(ChainageTest, LabelAtAJointIsNotRepeated) {
    // 10 m then 15 m: the label 10 lies on the joint.
    objectOf({at(0, 0, 1), at(10, 0, 1), at(10, 15, 9)});
    chainageMarks(d, 10, false, 10);
    EXPECT_EQ(texts(), (QStringList{"0.000", "#", "10.000", "20.000", "#"}));
    EXPECT_DOUBLE_EQ(d.stationMarks[3].xp, 10);
    EXPECT_DOUBLE_EQ(d.stationMarks[3].yp, 10);
    // Heights undefined at an end stay undefined.
    EXPECT_TRUE(IsUndef(d.stationMarks[3].zp));
}

TEST_F(ChainageTest, SpaceLengthWithTheFlag) {
    objectOf({at(0, 0, 1, 0), at(0, 8, 9, 6)}); // 8 m in plan, 10 m in space
    chainageMarks(d, 10, true, 5);
    EXPECT_EQ(texts(), (QStringList{"0.000", "5.000", "10.000", "#"}));
    EXPECT_DOUBLE_EQ(d.stationMarks[1].yp, 4);
}

TEST_F(ChainageTest, RotationsStayWithinAFullTurn) {
    for (int k = 0; k < 72; ++k) {
        const double a = k * std::numbers::pi / 36;
        objectOf({at(0, 0, 1), at(10 * std::cos(a), 10 * std::sin(a), 9)});
        chainageMarks(d, 10, false, 3);
        for (const coord_type& m : d.stationMarks) {
            EXPECT_GE(m.irot, 0);
            EXPECT_LE(m.irot, 3599);
        }
    }
}

TEST_F(ChainageTest, ArcThroughItsMiddlePoint) {
    // A half circle of radius 10 around (0, 0) from (10, 0) through (0, 10) to (-10, 0).
    objectOf({at(10, 0, 3), at(0, 10, 3), at(-10, 0, 9)});
    chainageMarks(d, 10, false, 10);
    const QStringList t = texts();
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t.front(), QStringLiteral("0.000"));
    EXPECT_EQ(t.back(), QString::asprintf("%.3f", 10 * std::numbers::pi));
    for (const coord_type& m : d.stationMarks)
        EXPECT_NEAR(std::hypot(m.xp, m.yp), 10, 1e-9);
    // The label at chainage 10 lies one radian round from the start, on the upper side.
    EXPECT_NEAR(d.stationMarks[1].xp, 10 * std::cos(1.0), 1e-9);
    EXPECT_NEAR(d.stationMarks[1].yp, 10 * std::sin(1.0), 1e-9);
}

TEST_F(ChainageTest, FullCircleAndFlatArcs) {
    objectOf({at(10, 0, 3), at(0, 10, 3), at(-10, 0, 8)});
    chainageMarks(d, 10, false, 10 * std::numbers::pi / 2); // a quarter circle apart
    EXPECT_EQ(d.stationMarkCount, 4);
    EXPECT_NEAR(d.stationMarks[1].yp, 10, 1e-9);
    // An arc of about 3 degrees gets two end marks only; collinear points none.
    objectOf({at(10, 0, 3), at(10 * std::cos(0.025), 10 * std::sin(0.025), 3),
              at(10 * std::cos(0.05), 10 * std::sin(0.05), 9)});
    chainageMarks(d, 10, false, 0.1);
    EXPECT_EQ(texts(), (QStringList{"#", "#"}));
    objectOf({at(0, 0, 3), at(1, 0, 3), at(2, 0, 9)});
    chainageMarks(d, 10, false, 0.5);
    EXPECT_EQ(d.stationMarkCount, 0);
}

TEST_F(ChainageTest, SplineSamplesFollowTheCurve) {
    objectOf({at(0, 0, 2), at(10, 10, 2), at(20, 0, 9)});
    chainageMarks(d, 4, false, 100);
    // Four samples per segment: three labels inside and an end mark, on the curve's side.
    int ends = 0;
    for (const coord_type& m : d.stationMarks)
        if (m.pktnr == QLatin1String("#")) ++ends;
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(d.stationMarkCount, 1 + 2 * 4);
    const coord_type& mid = d.stationMarks[2]; // half way along the first segment
    EXPECT_GT(mid.yp, mid.xp);                 // bulges above the chord y = x
}

TEST_F(ChainageTest, ObjectPointsAndTheMarkLimit) {
    point("1", "100.1", 0, 0, 1);
    point("2", "100.9", 5, 0, 2);
    point("3", "200.1", 7, 7);
    point("4", "200.9", 8, 8);
    d.objectCounter = 2;
    collectObjectPoints(d);
    ASSERT_EQ(d.objPointCount, 2);
    EXPECT_DOUBLE_EQ(d.objPoints[0].xp, 7);
    EXPECT_EQ(d.objPoints[1].kod, 9);

    clearStationMarks(d);
    for (int i = 0; i < objBufferCapacity + 3; ++i)
        addStationMark(d, QStringLiteral("x"), 0, 1, 0, 0, 0);
    EXPECT_EQ(d.stationMarkCount, objBufferCapacity);
}

} // namespace
} // namespace kvp::test
