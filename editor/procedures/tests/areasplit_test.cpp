// Division of an area by a line parallel to a picked side, by distance and by area.
#include "commandfake.h"
#include "platform/tests/spatialsql.h"

#include "common/data/codes.h"
#include "editor/procedures/areasplit.h"
#include "editor/procedures/objectarea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace kvp::test {
namespace {

class AreaSplit : public CommandTest {
  protected:
    // Fills the polygon arrays with the corners and the closing entry.
    int polygon(const std::vector<std::pair<double, double>>& corners) {
        clearPolygon(d);
        for (const auto& [x, y] : corners)
            appendPolygonVertex(d, x, y, QLatin1Char('1'));
        appendPolygonVertex(d, corners.front().first, corners.front().second, QLatin1Char('8'));
        return int(d.polyX.size());
    }
    // The two ends of the dividing line as added.
    std::vector<std::pair<double, double>> line() const {
        std::vector<std::pair<double, double>> v;
        for (const punkttype* p = d.pointHead; p; p = p->next)
            v.emplace_back(p->xp, p->yp);
        return v;
    }
    void answer(int choice, const char* value) {
        cmd.choices.push_back(choice);
        fake.textAnswers.push_back(QString::fromLatin1(value));
    }
};

// Counter-clockwise 20 × 10 rectangle; the base side (0,0)-(20,0) ends at entry 1.
const std::vector<std::pair<double, double>> rectangle{{0, 0}, {20, 0}, {20, 10}, {0, 10}};

TEST_F(AreaSplit, ByDistanceEitherWayRound) {
    // Clockwise twin: the same corners reversed; the base side (20,0)-(0,0) is its closing side,
    // which ends at the first point (entry 0). The counter-clockwise rectangle picked at its
    // first point splits along its closing side (0,10)-(0,0).
    const std::vector<std::pair<double, double>> clockwise{{0, 0}, {0, 10}, {20, 10}, {20, 0}};
    struct Case {
        const std::vector<std::pair<double, double>>* corners;
        int picked;
    };
    for (const Case c : {Case{&rectangle, 1}, Case{&clockwise, 0}, Case{&rectangle, 0}}) {
        resetDrawing();
        fake.errors.clear();
        const int n = polygon(*c.corners);
        answer(1, "2.5");
        ASSERT_TRUE(splitAreaParallel(d, n, c.picked)) << fake.errors.join(QLatin1Char('|')).toStdString();
        const auto ends = line();
        ASSERT_EQ(ends.size(), 2u);
        if (c.corners == &rectangle && c.picked == 0) {
            // The first point ends the closing side (0,10)-(0,0): the line is 2.5 inside it.
            EXPECT_NEAR(ends[0].first, 2.5, 1e-9);
            EXPECT_NEAR(ends[1].first, 2.5, 1e-9);
            EXPECT_NEAR(std::fabs(ends[0].second - ends[1].second), 10, 1e-9);
            continue;
        }
        EXPECT_NEAR(ends[0].second, 2.5, 1e-9);
        EXPECT_NEAR(ends[1].second, 2.5, 1e-9);
        EXPECT_NEAR(std::fabs(ends[0].first - ends[1].first), 20, 1e-9);
        EXPECT_NEAR(std::min(ends[0].first, ends[1].first), 0, 1e-9);
        EXPECT_EQ(codes(), (QStringList{MakePktnr(d.activeCode, QLatin1Char('1'), QLatin1Char('0')),
                                        MakePktnr(d.activeCode, QLatin1Char('9'), QLatin1Char('0'))}));
        EXPECT_TRUE(d.drawingChanged);
    }
}

TEST_F(AreaSplit, ByAreaCutsOffThePieceGeosMeasures) {
    const int n = polygon(rectangle);
    answer(0, "50");
    ASSERT_TRUE(splitAreaParallel(d, n, 1));
    const auto ends = line();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].second, 2.5, 0.001);
    EXPECT_NEAR(ends[1].second, 2.5, 0.001);
    const auto ring = [&](double y1, double y2) {
        return QStringLiteral("GeomFromText('POLYGON((0 0, 20 0, 20 %1, 0 %2, 0 0))')")
            .arg(QString::number(y1, 'f', 9), QString::number(y2, 'f', 9));
    };
    const double yRight = ends[0].first > 10 ? ends[0].second : ends[1].second;
    const double yLeft = ends[0].first > 10 ? ends[1].second : ends[0].second;
    const auto geos = spatialSql(QStringLiteral("SELECT ST_Area(%1) AS v0").arg(ring(yRight, yLeft)));
    if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    EXPECT_NEAR((*geos)[0].toDouble(), 50, 0.01);
}

TEST_F(AreaSplit, ByAreaOnAPolygonOfManyVertices) {
    // A 20 × 10 rectangle whose sides are cut into 1600 pieces: far more vertices than a
    // fixed table of a thousand would hold.
    std::vector<std::pair<double, double>> corners;
    for (int i = 0; i < 400; ++i) corners.emplace_back(20.0 * i / 400, 0);
    for (int i = 0; i < 400; ++i) corners.emplace_back(20, 10.0 * i / 400);
    for (int i = 0; i < 400; ++i) corners.emplace_back(20 - 20.0 * i / 400, 10);
    for (int i = 0; i < 400; ++i) corners.emplace_back(0, 10 - 10.0 * i / 400);
    const int n = polygon(corners);
    answer(0, "120");
    ASSERT_TRUE(splitAreaParallel(d, n, 1)); // base side (0,0)-(0.05,0)
    const auto ends = line();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].second, 6, 0.001);
    EXPECT_NEAR(ends[1].second, 6, 0.001);
}

TEST_F(AreaSplit, TheModeIsKeptWhenTheChoiceIsCancelled) {
    const int n = polygon(rectangle);
    answer(-1, "2.5"); // first run: cancelled choice splits by distance
    ASSERT_TRUE(splitAreaParallel(d, n, 1));
    EXPECT_EQ(fake.prompts.last(), QStringLiteral(" Ønsket parallel-afstand : "));
    answer(0, "50");
    ASSERT_TRUE(splitAreaParallel(d, n, 1));
    answer(-1, "50"); // after a run by area, a cancelled choice splits by area again
    ASSERT_TRUE(splitAreaParallel(d, n, 1));
    EXPECT_EQ(fake.prompts.last(), QStringLiteral(" Ønsket areal : "));
    EXPECT_EQ(d.pointCount, 6);
}

TEST_F(AreaSplit, RefusalsSayWhyAndAddNothing) {
    struct Case {
        int choice;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {1, "15", "1. skæringspunkt med polygon ikke fundet"}, // deeper than the area
        {0, "300", "1. skæringspunkt med polygon ikke fundet"}, // more than the whole area
    };
    for (const Case& c : cases) {
        fake.errors.clear();
        const int n = polygon(rectangle);
        answer(c.choice, c.value);
        EXPECT_FALSE(splitAreaParallel(d, n, 1));
        EXPECT_EQ(fake.errors, QStringList{QString::fromUtf8(c.message)}) << c.value;
        EXPECT_EQ(d.pointCount, 0);
    }
}

} // namespace
} // namespace kvp::test
