// The camera's moves by keys and navigator: Ctrl moves a fifth and Shift five times as far as a
// plain key, an orbit of ten 2-gon steps turns 20 gon at constant distance and height, the
// wheel stops zooming out at 20, and the navigator's buttons answer at their own centres.
#include "viewer3d/core/navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

double distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::sqrt(std::pow(a[0] - b[0], 2) + std::pow(a[1] - b[1], 2) + std::pow(a[2] - b[2], 2));
}

const CameraPlacement view{{-40, 30, 25}, {10, 2, -5}};

} // namespace

TEST(Navigation, CtrlAFifthShiftFiveTimesAndTheHeightKept) {
    const double plain = KeyStepsOf(10, 2, 5, false, false).move;
    const double ctrl = KeyStepsOf(10, 2, 5, true, false).move, shift = KeyStepsOf(10, 2, 5, false, true).move;
    const auto moved = [](double step) { return MoveForward(view, step, true); };
    const double a = distance(moved(plain).camera, view.camera), c = distance(moved(ctrl).camera, view.camera),
                 s = distance(moved(shift).camera, view.camera);
    EXPECT_NEAR(c, a / 5, 1e-4);
    EXPECT_NEAR(s, a * 5, 1e-4);
    EXPECT_FLOAT_EQ(moved(plain).camera[1], view.camera[1]) << "back at its height";
    // The target keeps its place relative to the camera in the plane, and its height.
    const CameraPlacement m = moved(shift);
    EXPECT_NEAR(m.target[0] - m.camera[0], view.target[0] - view.camera[0], 1e-4);
    EXPECT_NEAR(m.target[2] - m.camera[2], view.target[2] - view.camera[2], 1e-4);
    EXPECT_FLOAT_EQ(m.target[1], view.target[1]);
    EXPECT_NEAR(KeyStepsOf(10, 2, 5, false, true).rotate, 1, 1e-12) << "Shift: half the rotation step";
}

TEST(Navigation, OrbitOfTenStepsTurnsTwentyGonAtConstantDistanceAndHeight) {
    Orbit orbit;
    CameraPlacement p = view;
    for (int i = 0; i < 10; ++i) p = orbit.step(p, 2, AngleUnit::Gon);
    const double before = std::atan2(view.camera[2] - view.target[2], view.camera[0] - view.target[0]);
    const double after = std::atan2(p.camera[2] - p.target[2], p.camera[0] - p.target[0]);
    EXPECT_NEAR((after - before) * 200 / std::numbers::pi, 20, 1e-3);
    EXPECT_NEAR(std::hypot(p.camera[0] - p.target[0], p.camera[2] - p.target[2]),
                std::hypot(view.camera[0] - view.target[0], view.camera[2] - view.target[2]), 1e-3);
    EXPECT_FLOAT_EQ(p.camera[1], view.camera[1]);
    EXPECT_EQ(p.target, view.target);
    // The other sense takes it back.
    for (int i = 0; i < 10; ++i) p = orbit.step(p, -2, AngleUnit::Gon);
    EXPECT_NEAR(distance(p.camera, view.camera), 0, 1e-3);
}

TEST(Navigation, TurnPanLookAndHeading) {
    // Looking along +x: the turn angle is 0, the heading 180, and turning left puts the target
    // toward -z at the same horizontal distance.
    const CameraPlacement along{{0, 5, 0}, {10, 5, 0}};
    EXPECT_DOUBLE_EQ(CameraTurnAngle(along), 0);
    EXPECT_DOUBLE_EQ(HeadingOfTurn(CameraTurnAngle(along)), 180);
    const CameraPlacement left = TurnAtCamera(along, -90);
    EXPECT_NEAR(left.target[0], 0, 1e-5);
    EXPECT_NEAR(left.target[2], -10, 1e-5);
    EXPECT_NEAR(CameraPitchAngle({{0, 0, 0}, {10, 10, 0}}), 45, 1e-9);
    // A pan moves camera and target alike, to the right (+z) and level forward (+x).
    const CameraPlacement pan = PanView(along, 2, 3, 0.5);
    EXPECT_NEAR(pan.camera[2], 1, 1e-6);
    EXPECT_NEAR(pan.camera[0], 1.5, 1e-6);
    EXPECT_NEAR(pan.target[0] - pan.camera[0], 10, 1e-5);
    const CameraPlacement look = LookAround(along, 0, 4, 0.5);
    EXPECT_EQ(look.camera, along.camera);
    EXPECT_NEAR(look.target[1], 7, 1e-6);
    EXPECT_NEAR(distance(LiftCamera(along, 3, true).camera, along.camera), 3, 1e-5);
}

TEST(Navigation, WheelFrom22Gives17ThenNothing) {
    double focal = 22;
    focal = WheelFocalLength(focal, false);
    EXPECT_DOUBLE_EQ(focal, 17);
    EXPECT_DOUBLE_EQ(WheelFocalLength(focal, false), 17);
    EXPECT_DOUBLE_EQ(WheelFocalLength(focal, true), 22);
}

TEST(Navigation, NavigatorButtonsAnswerAtTheirOwnCentres) {
    const NavigatorLayout l = NavigatorLayoutOf(600);
    for (int i = 0; i < navButtonCount; ++i) {
        const auto over = NavButtonsAt(l, l.x[std::size_t(i)], l.y[std::size_t(i)]);
        for (int j = 0; j < navButtonCount; ++j) EXPECT_EQ(over[std::size_t(j)], i == j) << i << " " << j;
        EXPECT_TRUE(InNavigatorArea(l, l.x[std::size_t(i)], l.y[std::size_t(i)]));
        EXPECT_TRUE(InNavigatorMask(l, l.x[std::size_t(i)], l.y[std::size_t(i)]));
    }
    EXPECT_FALSE(InNavigatorArea(l, 300, 300));
    EXPECT_FALSE(InNavigatorMask(l, 300, 100));
    // Exactly 20 pixels off is outside.
    EXPECT_FALSE(NearCentre(100, 100, 120, 100));
    EXPECT_TRUE(NearCentre(100, 100, 119.5, 80.5));
}
