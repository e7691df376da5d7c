// Movement along a path: one point a step and the end after n - 1 steps, repeating, the offset
// point beside a segment, smoothed heights, the path cloud of a code and the camera riding along.
#include "viewer3d/core/pathmove.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

std::vector<PathPoint> straight(int n, double height = 0) {
    std::vector<PathPoint> p;
    for (int i = 0; i < n; ++i) p.push_back({double(10 * i), height, 0});
    return p;
}

} // namespace

TEST(PathMove, NPointsTakeNMinusOneStepsThenTheRunEndsOrStartsAgain) {
    for (bool repeat : {false, true}) {
        PathRun run;
        run.start(straight(5), false);
        PathOptions o;
        o.repeat = repeat;
        std::vector<double> xs;
        PathStep s;
        while ((s = run.step(o)).moved) xs.push_back(s.position.x);
        EXPECT_EQ(xs, (std::vector<double>{0, 10, 20, 30})) << repeat;
        EXPECT_EQ(s.ended, !repeat);
        EXPECT_EQ(run.reached(), -1);
        // Once more: from the first point again.
        EXPECT_EQ(run.step(o).position.x, 0);
    }
    PathRun none;
    EXPECT_FALSE(none.step({}).moved);
    EXPECT_FALSE(none.step({}).ended);
}

TEST(PathMove, StationOffsetPointGoesAlongAndToThePlusNinetySide) {
    // From (1, 1) toward (1, 5): u = +z, v = u turned from x toward z = -x.
    const PathPoint p = StationOffsetPoint({1, 7, 1}, {1, 0, 5}, 2, 3);
    EXPECT_NEAR(p.x, -2, 1e-12);
    EXPECT_NEAR(p.z, 3, 1e-12);
    EXPECT_EQ(p.y, 7);
    const PathPoint q = StationOffsetPoint({0, 0, 0}, {4, 0, 0}, 1, -999.999);
    EXPECT_NEAR(q.x, 1, 1e-12);
    EXPECT_NEAR(q.z, 0, 1e-12);
    const PathPoint same = StationOffsetPoint({2, 0, 2}, {2, 0, 2}, 5, 5);
    EXPECT_EQ(same.x, 2);
}

TEST(PathMove, OffsetsAimAndCameraOfAStep) {
    PathRun run;
    std::vector<PathPoint> pts{{0, 1, 0}, {10, 3, 0}, {20, 5, 0}};
    run.start(pts, false);
    PathOptions o;
    o.dx = 2, o.dy = 1, o.dz = 0.5;
    o.camera = o.follow = true;
    o.cx = 10, o.cz = 4;
    const PathStep s = run.step(o);
    ASSERT_TRUE(s.moved);
    EXPECT_NEAR(s.position.x, 2, 1e-12);
    EXPECT_NEAR(s.position.z, 1, 1e-12);
    EXPECT_NEAR(s.position.y, 1.5, 1e-12);
    // Facing back from the next point by dx, on the mirrored side.
    EXPECT_NEAR(s.aim.x, 8, 1e-12);
    EXPECT_NEAR(s.aim.z, 1, 1e-12);
    EXPECT_NEAR(s.aim.y, 3.5, 1e-12);
    // The camera Kam-X beyond the aim, facing back at the object, at the next point's height
    // + dz + cz.
    EXPECT_TRUE(s.cameraAims);
    EXPECT_NEAR(s.camera.x, 18, 1e-12);
    EXPECT_NEAR(s.camera.z, 1, 1e-12);
    EXPECT_NEAR(s.camera.y, 7.5, 1e-12);
    EXPECT_NEAR(s.target.x, 2, 1e-12);
    EXPECT_NEAR(s.target.y, 3.5, 1e-12);

    o.follow = false;
    o.level = true;
    o.rotation = 90;
    run.start(pts, false);
    const PathStep level = run.step(o);
    EXPECT_NEAR(level.aim.z, 2, 1e-12); // one to the side of the object
    EXPECT_NEAR(level.aim.y, 1.5, 1e-12);
    EXPECT_FALSE(level.cameraAims);
    EXPECT_NEAR(level.camera.x, 4, 1e-12);
    EXPECT_NEAR(level.camera.z, 2, 1e-12);
}

TEST(PathMove, SmoothingTakesTheMeanOf31HeightsOnlyFarFromTheEnds) {
    std::vector<PathPoint> twenty = straight(20);
    twenty[10].y = 31;
    EXPECT_EQ(PathHeights(twenty, true)[10], 31);
    std::vector<PathPoint> forty = straight(40);
    forty[20].y = 31;
    const std::vector<double> h = PathHeights(forty, true);
    for (int k : {5, 15, 25, 30}) EXPECT_EQ(h[std::size_t(k)], 0) << k;
    for (int k : {16, 20, 24}) EXPECT_NE(h[std::size_t(k)], 0) << k;
    EXPECT_DOUBLE_EQ(h[20], 1);
    EXPECT_EQ(PathHeights(forty, false)[20], 31);
    EXPECT_NEAR(PathStepSeconds(90), 0.1, 1e-12);
    EXPECT_EQ(PathStepSeconds(100), 0);
}

TEST(PathMove, ThePathIsTheLastCloudOfTheCode) {
    SceneModel m;
    for (const char* code : {"600", "700", "600"}) {
        SceneObject* o = m.append(SceneKind::PointCloud);
        o->code = QString::fromLatin1(code);
        o->hint = o->code + QStringLiteral("|1|0|1|TGLPoints|1");
    }
    EXPECT_EQ(FindPathCloud(m, "600"), 3);
    EXPECT_EQ(FindPathCloud(m, "700"), 2);
    EXPECT_EQ(FindPathCloud(m, "800"), 0);
    EXPECT_EQ(PathNotDefinedMessage("800"), u"Sti er ikke defineret, kode=800");

    Code3DTable table;
    for (const char* type : {"POINT", "CUBE", "POINT"}) {
        table_data_3d e = Code3DTable::defaultEntry(table.count() + 1);
        e.mat_type = QString::fromLatin1(type);
        e.mat_theme = QStringLiteral("Vej");
        table.append(e);
    }
    const QStringList items = PathCodeItems(table);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], u"101 | Vej | POINT");
    EXPECT_EQ(PathCodeOfItem(items[1]), u"103");
    EXPECT_EQ(PathCodeOfItem(QString()), u"");
}
