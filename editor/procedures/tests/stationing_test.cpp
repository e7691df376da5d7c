// Stations along lines and arcs, centre lines and midpoints.
#include "commandfake.h"

#include "common/data/codes.h"
#include "editor/procedures/stationing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace kvp::test {
namespace {

// The tests append vertices with object(), run a command and read the result with added(). This
// works because the commands put their new points at the end of the drawing's list, so the number
// of vertices is also the number of points to skip.
class Stationing : public CommandTest {
  protected:
    struct Vertex {
        double x, y;
        const char* code;
    };
    // An object of the given vertices, numbered from 1; gives its first point.
    punkttype* object(std::initializer_list<Vertex> vs) {
        punkttype* first = nullptr;
        for (const Vertex& v : vs) {
            // Numbers follow the count of the whole drawing, not of this object: a second line
            // drawn after one of four points starts at 5.
            punkttype* p = point(QString::number(d.pointCount + 1).toLatin1().constData(), v.code, v.x, v.y, 0);
            if (!first) first = p;
        }
        return first;
    }
    // The points added after the first `skip` ones.
    struct Added {
        QString number;
        double x, y;
        int32_t digit;
    };
    std::vector<Added> added(int skip) const {
        std::vector<Added> v;
        int i = 0;
        // Skipping counts in list order, so `skip` must be the total of all vertices placed since
        // the last reset.
        for (const punkttype* p = d.pointHead; p; p = p->next)
            if (i++ >= skip) v.push_back({p->pktnr, p->xp, p->yp, p->gkod});
        return v;
    }
    int station(const punkttype* first, const char* interval, const char* offset) {
        // The answers must be in place before the command asks, interval first and offset second.
        // Assigning the whole list drops answers left from an earlier call, which lets one test
        // run several stationings.
        fake.textAnswers = {QString::fromLatin1(interval), QString::fromLatin1(offset)};
        cmd.choices = {0}; // 2D
        return stationObject(d, first);
    }
};

// With offset 5 the station 0.000 lies at (5,0), the break at 12 becomes 12 - 5 = 7.000, and
// station 10.000 is 15 along the line, 3 up the second segment at (12,3). With offset 15 the first
// station lies on the extension of the 12 long first segment, at (15,0), and the break behind it
// gets 12 - 15 = -3.000. Interval 0 leaves only the first station, the breaks and the end.
TEST_F(Stationing, StraightLinesNumberedByChainage) {
    struct Expect {
        const char* number;
        double x, y;
    };
    struct Case {
        const char* name;
        const char* interval;
        const char* offset;
        std::vector<Expect> points;
    };
    // The line runs (0,0)-(12,0)-(12,5)-(25,5): 30 long with breaks at 12 and 17. A break
    // point is numbered by its chainage from the first station, so an offset shifts it.
    const std::vector<Case> cases{
        {"interval 10", "10", "0",
         {{"0.000", 0, 0}, {"10.000", 10, 0}, {"12.000", 12, 0}, {"17.000", 12, 5},
          {"20.000", 15, 5}, {"30.000", 25, 5}, {"30.000", 25, 5}}},
        {"offset 5", "10", "5",
         {{"0.000", 5, 0}, {"7.000", 12, 0}, {"10.000", 12, 3}, {"12.000", 12, 5},
          {"20.000", 20, 5}, {"25.000", 25, 5}}},
        {"break points only", "0", "0", {{"0.000", 0, 0}, {"12.000", 12, 0}, {"17.000", 12, 5}, {"30.000", 25, 5}}},
        {"offset beyond the first segment", "100", "15", {{"0.000", 15, 0}, {"-3.000", 12, 0}, {"2.000", 12, 5},
                                                          {"15.000", 25, 5}}},
    };
    for (const Case& c : cases) {
        resetDrawing();
        const punkttype* first = object({{0, 0, "100.1"}, {12, 0, "100.1"}, {12, 5, "100.1"}, {25, 5, "100.9"}});
        // The return value counts break points as well as stations. At interval 10 the end is
        // both, station 30 and last vertex, and so it is added twice.
        EXPECT_EQ(station(first, c.interval, c.offset), int(c.points.size())) << c.name;
        const auto got = added(4);
        // A wrong size has to stop the test here, since the loop indexes both lists by the same i.
        ASSERT_EQ(got.size(), c.points.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].number, QString::fromLatin1(c.points[i].number)) << c.name << " " << i;
            EXPECT_NEAR(got[i].x, c.points[i].x, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(got[i].y, c.points[i].y, 1e-9) << c.name << " " << i;
            // The result is a line of its own: digit 1 on each point but the last, which closes it
            // with 9.
            EXPECT_EQ(got[i].digit, i + 1 == got.size() ? 9 : 1) << c.name << " " << i;
        }
    }
}

// The length is no multiple of the interval, so the end appears once, as 25.000 after station
// 20.000, unlike the doubled end of a 30 long line.
TEST_F(Stationing, TheTwentyFiveMetreLine) {
    const punkttype* first = object({{0, 0, "100.1"}, {0, 25, "100.9"}});
    EXPECT_EQ(station(first, "10", "0"), 4);
    EXPECT_EQ(numbers().mid(2), (QStringList{"0.000", "10.000", "20.000", "25.000"}));
    EXPECT_EQ(d.pointTail->gkod, 9);
    // The digit is kept twice, in gkod and as the suffix of the code text, and the two must agree.
    EXPECT_EQ(SplitPktnrSuffix(d.pointTail->pkode).geometry, QLatin1Char('9'));
}

TEST_F(Stationing, ArcsAreMeasuredAlongTheCircle) {
    const double pi = std::numbers::pi;
    // A half circle of radius 10 counter-clockwise from (10,0) over (0,10) to (-10,0).
    const punkttype* arc = object({{10, 0, "100.3"}, {0, 10, "100.3"}, {-10, 0, "100.9"}});
    // Half the circumference is 10π = 31.416, which gives stations at 0, 10, 20 and 30 and the end
    // point.
    EXPECT_EQ(station(arc, "10", "0"), 5);
    auto got = added(3);
    ASSERT_EQ(got.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        // An arc of 10 on a radius of 10 is one radian, so station i lies at the angle i.
        EXPECT_NEAR(got[i].x, 10 * std::cos(i), 1e-9) << i;
        EXPECT_NEAR(got[i].y, 10 * std::sin(i), 1e-9) << i;
    }
    EXPECT_EQ(got[4].number, QStringLiteral("31.416"));
    EXPECT_NEAR(got[4].x, -10, 1e-9);

    // A full circle: stations every 10 of arc, no break point at its end, the last coded 8.
    resetDrawing();
    const punkttype* circle = object({{10, 0, "100.3"}, {0, 10, "100.3"}, {-10, 0, "100.8"}});
    // The circumference is 62.83, so the stations run from 0 to 60: seven points, the last 2.83
    // short of the start.
    EXPECT_EQ(station(circle, "10", "0"), 7);
    got = added(3);
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[6].number, QStringLiteral("60.000"));
    // atan2 gives angles from -π to π, so the station at 6 radians comes back as 6 - 2π, about
    // -0.283.
    EXPECT_NEAR(std::atan2(got[6].y, got[6].x), 6 - 2 * pi, 1e-9);
    EXPECT_NEAR(std::hypot(got[6].x, got[6].y), 10, 1e-9);
    EXPECT_EQ(got[6].digit, 8);
}

TEST_F(Stationing, AnArcPointWithoutTwoSuccessorsIsRefused) {
    // The arc's start is followed by the end of its object, or by nothing at all.
    for (bool atListEnd : {false, true}) {
        resetDrawing();
        fake.errors.clear();
        // In the first object a straight segment precedes the arc, so stations could have been
        // made before the fault is met. In the second a further point does follow in the list, but
        // digit 9 has ended the object and that point must not serve as the arc's third.
        const punkttype* first = atListEnd ? object({{0, 0, "100.1"}, {10, 0, "100.3"}, {10, 10, "100.3"}})
                                           : object({{0, 0, "100.3"}, {10, 0, "100.9"}, {50, 50, "100.0"}});
        const int before = d.pointCount;
        EXPECT_EQ(station(first, "10", "0"), 0);
        EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Buepunkt uden to efterfølgende punkter !")});
        // A refusal leaves the drawing as it was, without stations from the part before the arc.
        EXPECT_EQ(d.pointCount, before);
    }
}

TEST_F(Stationing, ALineWithoutEndStopsAtTheLastOldPoint) {
    // A damaged line whose last point keeps digit 1: the stations are appended after it and
    // must not become part of the walk.
    const punkttype* first = object({{0, 0, "100.1"}, {10, 0, "100.1"}});
    // Stations 0, 5 and 10 and the end at 10 make four, as for a line that is properly closed.
    EXPECT_EQ(station(first, "5", "0"), 4);
    EXPECT_EQ(numbers().mid(2), (QStringList{"0.000", "5.000", "10.000", "10.000"}));
}

TEST_F(Stationing, CentreLineTakesMutualNearestPairs) {
    const punkttype* line1 = object({{0, 0, "100.1"}, {1, 0, "100.1"}, {10, 0, "100.1"}, {20, 0, "100.9"}});
    const punkttype* line2 = object({{0, 2, "100.1"}, {10, 2, "100.1"}, {20, 2, "100.9"}});
    // The nearest partner of (1,0) is (0,2), but that point is nearer to (0,0), 2 against 2.24, so
    // the choice is not mutual and (1,0) gives no point.
    EXPECT_EQ(addCentreLine(d, line1, line2, 0), 3); // (1,0) prefers (0,0) for its partner
    const auto got = added(7);
    ASSERT_EQ(got.size(), 3u);
    const double xs[] = {0, 10, 20};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(got[i].x, xs[i], 1e-12);
        EXPECT_NEAR(got[i].y, 1, 1e-12);
        // The two lines hold 4 + 3 = 7 points, so the new ones are numbered from 8.
        EXPECT_EQ(got[i].number, QString::number(8 + i));
        EXPECT_EQ(got[i].digit, i == 2 ? 9 : 1);
    }
}

TEST_F(Stationing, MidpointHeights) {
    const punkttype* p = point("1", "100.0", 0, 0, 12.0);
    const punkttype* q = point("2", "100.0", 4, 2, 15.0);
    const punkttype* r = point("3", "100.0", 4, 2);
    // The active height differs from both end heights and from their mean, so mode 0 cannot pass
    // by taking another source.
    d.activeHeight = 7;
    struct Case {
        const punkttype* second;
        int mode;
        double z;
    };
    // Mode 0 takes the active height, 1 the first point's, 2 the second's, 3 the mean, (12 + 15) /
    // 2 = 13.5, 4 the lower and 5 the higher. If one end has no height, modes 3 to 5 give an
    // undefined height instead of falling back on the known one.
    for (const Case c : {Case{q, 0, 7.0}, Case{q, 1, 12.0}, Case{q, 2, 15.0}, Case{q, 3, 13.5}, Case{q, 4, 12.0},
                         Case{q, 5, 15.0}, Case{r, 3, undefReal}, Case{r, 4, undefReal}, Case{r, 5, undefReal}}) {
        const punkttype* m = addMidPoint(d, *p, *c.second, c.mode);
        EXPECT_DOUBLE_EQ(m->zp, c.z) << c.mode;
        EXPECT_DOUBLE_EQ(m->xp, 2);
        EXPECT_DOUBLE_EQ(m->yp, 1);
        EXPECT_EQ(m->gkod, 0);
    }
}

} // namespace
} // namespace kvp::test
