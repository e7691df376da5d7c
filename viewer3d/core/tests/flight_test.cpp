// Eye and target points: added, saved and read back with their view; going to an eye point in
// equal steps from the one before; removal that a save and a reload keep; the flight's ticks.
#include "viewer3d/core/flight.h"

#include "common/data/suitestate.h"
#include "viewer3d/core/scenerecords.h"
#include "viewer3d/core/scenesave.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Checks how eye and target points are held in a scene and how a flight steps through them. Points
// are appended as catalogue records, which fill both the model and the input lines. Saving turns
// these into catalogue lines again, and a reload builds a second model from them to compare with
// the first. The suite tables are global, so each test on this fixture starts from reset ones and
// puts the earlier ones back. The ticks need only list lengths and the current choice, not a
// scene.
class Flight : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy has to come before the reset, or TearDown would put back the reset tables.
        saved = suite();
        resetSuite();
        suite().axisOrder = QStringLiteral("NW");
    }
    void TearDown() override { suite() = saved; }

    // The record takes the grid convergence and axis order from the settings at the moment of the
    // call, so a test changes the settings before it adds points.
    void addEye(const Point3& camera, const Point3& target, double focal = 100) {
        AppendSceneLines(model, table, frame, settings, nullptr, input,
                         {EyePointRecord(model, frame, settings.axisOrder, camera, target, focal, settings.gridConvergence)});
    }
    void addTarget(const Point3& target) {
        AppendSceneLines(model, table, frame, settings, nullptr, input,
                         {TargetPointRecord(model, frame, settings.axisOrder, target)});
    }
    QStringList save() const {
        SceneSaveOptions options;
        options.axisOrder = settings.axisOrder;
        return SceneCatalogueLines(model, table, frame, input, options);
    }
    // Builds into an empty model and a copy of the frame, so the fixture's own model and frame
    // stay as they were and can still be compared.
    SceneModel reload(const QStringList& lines) {
        SceneModel back;
        SceneFrame f = frame;
        SceneBuilder(back, table, f, settings).build(lines);
        return back;
    }

    SuiteTables saved;
    Code3DTable table;
    SceneFrame frame = EmptyFrame(600000, 6200000);
    SceneBuildSettings settings;
    SceneModel model;
    QStringList input;
};

void expectNear(const Point3& a, const Point3& b, float tolerance) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << "axis " << i;
}

// The two points must differ: a distance of 0 would divide by zero and give NaN.
Point3 unit(const Point3& from, const Point3& to) {
    const float dx = to[0] - from[0], dy = to[1] - from[1], dz = to[2] - from[2];
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    return {dx / d, dy / d, dz / d};
}

} // namespace

TEST_F(Flight, EyePointSavedAndReloadedGivesBackItsView) {
    settings.gridConvergence = 0.7; // stored without it, added back when read
    const Point3 camera{10, 5, 20}, target{13, 1, 24};
    const Point3 camera2{-4, 2, 8}, target2{-9, 6, 15}; // a turn in the quadrant read 450..540
    addEye(camera, target, 120.4);
    addEye(camera2, target2);
    ASSERT_EQ(model.eyeList, QStringList({"VPO1", "VPO2"}));
    EXPECT_EQ(NextEyePointNumber(model), u"VPO3");
    ASSERT_EQ(model.eyePoints.size(), 2u);
    // Box numbers count from 1, so the first box in the list is 1.
    EXPECT_EQ(model.eyePoints[0].boxIndex, 1);
    // The focal length is kept as a whole number: 120.4 becomes 120.
    EXPECT_EQ(model.eyePoints[0].focalLength, 120);
    EXPECT_EQ(input.size(), 2);

    SceneModel back = reload(save());
    ASSERT_EQ(back.eyeList, QStringList({"VPO1", "VPO2"}));
    EXPECT_EQ(NextEyePointNumber(back), u"VPO3");
    const std::pair<Point3, Point3> views[] = {{camera, target}, {camera2, target2}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::vector<EyeStep> steps = EyePointSteps(back, i, 4, false, false);
        ASSERT_EQ(steps.size(), 1u);
        expectNear(steps[0].camera, views[i].first, 2e-3f);
        ASSERT_TRUE(steps[0].moveTarget);
        // The view direction comes back; the target stands at the distance read records keep.
        expectNear(unit(steps[0].camera, steps[0].target), unit(views[i].first, views[i].second), 1e-4f);
        // The first target was only sqrt(9 + 16 + 16), about 6.4, from its camera, yet it comes
        // back 100 away, so only the direction can be compared with the original.
        EXPECT_NEAR(EyeTargetDistance(steps[0].camera, steps[0].target), 100, 1e-3);
    }
    EXPECT_EQ(EyePointSteps(back, 0, 0, false, false)[0].focalLength, 120);
    // With a target point chosen the target stays.
    EXPECT_FALSE(EyePointSteps(back, 0, 0, false, true)[0].moveTarget);
}

TEST_F(Flight, FlightToAnEyePointTakesEqualStepsFromTheOneBefore) {
    addEye({0, 10, 0}, {5, 0, 5});
    addEye({10, 10, 0}, {5, 0, 5});
    addTarget({50, 0, 50}); // a box between the second and the third eye point
    addEye({10, 30, 40}, {5, 0, 5});
    // Eye and target points share one list of boxes: eye, eye, target, eye makes the third eye
    // point box 4.
    ASSERT_EQ(model.eyePoints[2].boxIndex, 4);

    const std::vector<EyeStep> steps = EyePointSteps(model, 2, 4, true, false);
    // Four steps give five positions, as the start is included. From (10, 10, 0) to (10, 30, 40)
    // each step is a quarter of (0, 20, 40), which is (0, 5, 10).
    ASSERT_EQ(steps.size(), 5u);
    expectNear(steps.front().camera, {10, 10, 0}, 1e-4f);
    expectNear(steps.back().camera, {10, 30, 40}, 1e-4f);
    for (std::size_t k = 1; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        expectNear({steps[k].camera[0] - steps[k - 1].camera[0], steps[k].camera[1] - steps[k - 1].camera[1],
                    steps[k].camera[2] - steps[k - 1].camera[2]},
                   {0, 5, 10}, 1e-4f);
        // Each position looks along the eye point's direction.
        expectNear(unit(steps[k].camera, steps[k].target), unit({10, 30, 40}, {5, 0, 5}), 1e-4f);
    }
    // A click while no flight runs, and the first eye point, go straight to the box.
    EXPECT_EQ(EyePointSteps(model, 2, 4, false, false).size(), 1u);
    ASSERT_EQ(EyePointSteps(model, 0, 4, true, false).size(), 1u);
    expectNear(EyePointSteps(model, 0, 4, true, false)[0].camera, {0, 10, 0}, 1e-4f);
    // Index 3 is one past the last eye point and gives no steps.
    EXPECT_TRUE(EyePointSteps(model, 3, 4, true, false).empty());
}

TEST_F(Flight, RemovedPointsAreNotSavedAndStayAwayAfterAReload) {
    addEye({0, 10, 0}, {5, 0, 5});
    addEye({10, 10, 0}, {5, 0, 5});
    addEye({20, 10, 0}, {5, 0, 5});
    addTarget({1, 1, 1});
    addTarget({2, 2, 2});

    // The index is the place in the eye list, from 0, so 1 removes VPO2. Its box stays in the
    // model, marked deleted and hidden, which is why the third eye point keeps box number 3.
    const ObjectRef removed = RemoveEyePoint(model, 1);
    EXPECT_EQ(removed, (ObjectRef{SceneKind::Cube, 1}));
    EXPECT_TRUE(model.object(removed)->deleted());
    EXPECT_FALSE(model.object(removed)->visible);
    EXPECT_EQ(model.eyeList, QStringList({"VPO1", "VPO3"}));
    ASSERT_EQ(model.eyePoints.size(), 2u);
    EXPECT_EQ(model.eyePoints[0].boxIndex, 1);
    EXPECT_EQ(model.eyePoints[1].boxIndex, 3);
    EXPECT_TRUE(RemoveTargetPoint(model, 0).valid());
    EXPECT_EQ(model.targetList, QStringList({"TPO2"}));
    EXPECT_FALSE(RemoveEyePoint(model, 5).valid());

    const QStringList lines = save();
    EXPECT_FALSE(lines.join(u'\n').contains(u"VPO2"));
    EXPECT_FALSE(lines.join(u'\n').contains(u"TPO1"));
    const SceneModel back = reload(lines);
    EXPECT_EQ(back.eyeList, QStringList({"VPO1", "VPO3"}));
    EXPECT_EQ(back.targetList, QStringList({"TPO2"}));
    // Five boxes were added and two removed; the removed ones are not rebuilt, so two eye points
    // and one target remain.
    EXPECT_EQ(back.count(SceneKind::Cube), 3);

    ASSERT_TRUE(RenameTargetPoint(model, 0, QStringLiteral("KIRKE")));
    EXPECT_EQ(model.targetList, QStringList({"KIRKE"}));
    // The stored box number counts from 1 and the object reference from 0, hence the subtraction.
    // The name is the hint's second field between bars.
    EXPECT_EQ(model.object({SceneKind::Cube, model.targetPoints[0] - 1})->hint.split(u'|').value(1), u"KIRKE");
    EXPECT_EQ(reload(save()).targetList, QStringList({"KIRKE"}));
}

TEST_F(Flight, TicksThroughTheLists) {
    FlightOptions eyes{true, false, false};
    FlightChoice choice;
    QString message;
    EXPECT_FALSE(StartFlight(eyes, 0, 3, choice, message));
    EXPECT_EQ(message, noEyePointsMessage);
    EXPECT_FALSE(StartFlight({false, true, false}, 3, 0, choice, message));
    EXPECT_EQ(message, noTargetPointsMessage);
    // With neither list chosen the start is refused without a text, and the message left by the
    // call before is cleared.
    EXPECT_FALSE(StartFlight({}, 3, 3, choice, message));
    EXPECT_TRUE(message.isEmpty());

    ASSERT_TRUE(StartFlight(eyes, 3, 0, choice, message));
    EXPECT_EQ(choice.eye, 0);
    FlightTick t = FlightStep(eyes, 3, 0, choice);
    // The start has already chosen entry 0, so the first tick goes on to 1.
    EXPECT_EQ(t.goToEye, 1);
    EXPECT_TRUE(t.frame);
    EXPECT_EQ(FlightStep(eyes, 3, 0, choice).goToEye, 2);
    // Entry 2 is the last of three: this tick stops the flight and resets the choice to -1.
    t = FlightStep(eyes, 3, 0, choice);
    EXPECT_TRUE(t.stop);
    EXPECT_FALSE(t.frame);
    EXPECT_EQ(choice.eye, -1);

    // "Gentag": the end chooses none and the next tick starts at the first again.
    FlightOptions again{true, false, true};
    choice = {2, -1};
    t = FlightStep(again, 3, 0, choice);
    EXPECT_FALSE(t.stop);
    EXPECT_EQ(t.goToEye, -1);
    EXPECT_EQ(FlightStep(again, 3, 0, choice).goToEye, 0);

    // One eye point: nothing moves.
    choice = {0, -1};
    t = FlightStep(eyes, 1, 0, choice);
    EXPECT_EQ(t.goToEye, -1);
    EXPECT_FALSE(t.stop);

    // Target points alone advance; with both, the target entry is gone to again.
    FlightOptions targets{false, true, false};
    choice = {-1, 0};
    EXPECT_EQ(FlightStep(targets, 0, 2, choice).goToTarget, 1);
    EXPECT_TRUE(FlightStep(targets, 0, 2, choice).stop);
    choice = {0, 0};
    // The eye moves from 0 to 1 while the target stays at entry 0.
    t = FlightStep({true, true, false}, 3, 2, choice);
    EXPECT_EQ(t.goToEye, 1);
    EXPECT_EQ(t.goToTarget, 0);
}

TEST(FlightLists, MovesFindAndSamePlace) {
    // A move of 100 is held within the list: 10 + 100 passes the end of 50 entries, so the last
    // index, 49, is given.
    EXPECT_EQ(HundredForward(10, 50), 49);
    EXPECT_EQ(HundredForward(10, 500), 110);
    EXPECT_EQ(HundredBack(30, 50), 0);
    EXPECT_EQ(HundredBack(130, 500), 30);
    // Upper and lower case count as equal; a name not in the list gives -1.
    EXPECT_EQ(FindListEntry({"VPO1", "Kirke"}, "kirke"), 1);
    EXPECT_EQ(FindListEntry({"VPO1"}, "VPO2"), -1);
    // The tolerance lies between 0.009 and 0.011 along an axis.
    EXPECT_TRUE(SamePlace({1, 2, 3}, {1, 2, 3.009f}));
    EXPECT_FALSE(SamePlace({1, 2, 3}, {1, 2, 3.011f}));
    const ViewDirection d = DirectionOf({0, 0, 0}, {-1, 1, 1});
    // The turn is 450 + 45 for this quadrant, not reduced below 360. The pitch is a rise of 1 over
    // a level distance of sqrt(2), about 35.26 degrees.
    EXPECT_NEAR(d.turn, 495, 1e-9);
    EXPECT_NEAR(d.pitch, std::atan(1 / std::sqrt(2.0)) * 180 / 3.14159265358979, 1e-9);
}
