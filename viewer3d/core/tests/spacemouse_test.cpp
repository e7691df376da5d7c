// The 3D mouse: device names and labels, the manager passing a source's events on (nothing
// from a source that is not installed), the six axes as angle-axis, and the navigation step.
#include "viewer3d/core/spacemouse.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp::viewer3d;

namespace {

float distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

} // namespace

TEST(SpaceMouse, DeviceNamesLabelsAndEvents) {
    const std::pair<int, const char*> types[] = {{0, "Unknown"},        {6, "Space Navigator"},
                                                 {4, "Space Explorer"}, {25, "Space Traveler"},
                                                 {29, "Space Pilot"},   {7, "Unknown"}};
    for (auto [number, name] : types) {
        SpaceMouseManager m(std::make_unique<ScriptedSpaceMouse>(true, number));
        EXPECT_EQ(SpaceMouseLabel(&m), QString::fromLatin1(name) + QStringLiteral(" - OK")) << number;
    }
    EXPECT_EQ(SpaceMouseLabel(nullptr), u"3D-navigator ikke tilsluttet");

    auto* source = new ScriptedSpaceMouse(true, 6);
    SpaceMouseManager m{std::unique_ptr<SpaceMouseSource>(source)};
    int changes = 0, keys = 0, inputs = 0;
    m.onDeviceChanged = [&] { ++changes; };
    m.onKeyPress = [&](int key, SpaceMouseKeyState state) {
        keys += key * (state == SpaceMouseKeyState::Pressed ? 1 : 100);
    };
    m.onInput = [&](const SpaceTranslation& t, const SpaceRotation&) { inputs += int(t.Y); };
    m.setEnabled(true);
    EXPECT_TRUE(source->connected);
    source->changeDevice();
    source->press(1, SpaceMouseKeyState::Pressed);
    source->press(2, SpaceMouseKeyState::Released);
    source->move({0, 5, 0}, {});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(keys, 201);
    EXPECT_EQ(inputs, 5);
    m.setEnabled(false);
    EXPECT_FALSE(source->connected);

    auto* absent = new ScriptedSpaceMouse(false, 6);
    SpaceMouseManager none{std::unique_ptr<SpaceMouseSource>(absent)};
    none.onInput = [&](const SpaceTranslation&, const SpaceRotation&) { ++inputs; };
    none.setEnabled(true);
    absent->move({1, 1, 1}, {});
    EXPECT_FALSE(none.installed());
    EXPECT_EQ(none.deviceType(), SpaceMouseType::Unknown);
    EXPECT_FALSE(absent->connected);
    EXPECT_EQ(inputs, 5);
    EXPECT_EQ(SpaceMouseLabel(&none), u"3D-navigator ikke tilsluttet");
}

TEST(SpaceMouse, SixAxesAsAngleAxis) {
    SpaceTranslation t;
    SpaceRotation r;
    SpaceAxesToMotion({10, -20, 30, 0, 30, 40}, t, r);
    EXPECT_DOUBLE_EQ(t.X, 10);
    EXPECT_DOUBLE_EQ(t.Y, -20);
    EXPECT_DOUBLE_EQ(t.Z, 30);
    EXPECT_DOUBLE_EQ(r.Angle, 50);
    EXPECT_DOUBLE_EQ(r.Y, 0.6);
    EXPECT_DOUBLE_EQ(r.Z, 0.8);
    SpaceAxesToMotion({0, 0, 0, 0, 0, 0}, t, r);
    EXPECT_DOUBLE_EQ(r.Angle, 0);
}

TEST(SpaceMouse, PushAlongYPansAlongTheViewAndZooms) {
    // Looking along -Z from 20 units, level.
    const CameraPose start{{0, 5, 20}, {0, 5, 0}};
    const CameraPose p = NavigationStep(start, {0, 100, 0}, {});
    // Both moved one unit forward, then the distance of 19 divided by 1.01.
    EXPECT_FLOAT_EQ(p.target[2], -1);
    EXPECT_FLOAT_EQ(p.target[0], 0);
    EXPECT_FLOAT_EQ(p.target[1], 5);
    EXPECT_NEAR(distance(p.camera, p.target), 20 / 1.01f, 1e-4);
    EXPECT_FLOAT_EQ(p.camera[0], 0);
    EXPECT_FLOAT_EQ(p.camera[1], 5);
    // Sideways and up: x to the view's right, z up.
    const CameraPose q = NavigationStep(start, {100, 0, 100}, {});
    EXPECT_FLOAT_EQ(q.target[0], 1);
    EXPECT_FLOAT_EQ(q.target[1], 6);
    EXPECT_FLOAT_EQ(distance(q.camera, q.target), 20);
}

TEST(SpaceMouse, OrbitKeepsTheDistanceAndStopsShortOfStraightDown) {
    const CameraPose start{{0, 10, 20}, {0, 0, 0}};
    const float d = distance(start.camera, start.target);
    // A turn about the vertical: height and distance stay, the camera goes round.
    const CameraPose turned = NavigationStep(start, {}, {0, 0, 1, 45 / 0.02});
    EXPECT_NEAR(turned.camera[1], 10, 1e-4);
    EXPECT_NEAR(distance(turned.camera, turned.target), d, 1e-3);
    EXPECT_NEAR(std::atan2(turned.camera[0], turned.camera[2]) * 180 / M_PI, 45, 1e-3);
    EXPECT_EQ(turned.target, start.target);
    // A tilt of 10 degrees down over the target.
    const CameraPose tilted = NavigationStep(start, {}, {-1, 0, 0, 10 / 0.02});
    EXPECT_NEAR(distance(tilted.camera, tilted.target), d, 1e-3);
    const float before = std::atan2(10.f, 20.f), after = std::atan2(tilted.camera[1], tilted.camera[2]);
    EXPECT_NEAR((after - before) * 180 / M_PI, 10, 1e-3);
    // A tilt that would end within 1 degree of straight down only turns: the height stays.
    const float toTop = 90 - before * 180 / float(M_PI);
    const CameraPose steep =
        NavigationStep(start, {}, {-std::sqrt(0.5), 0, std::sqrt(0.5), (toTop - 0.5) / 0.02 * std::sqrt(2)});
    EXPECT_NEAR(steep.camera[1], 10, 1e-3);
    EXPECT_NEAR(distance(steep.camera, steep.target), d, 1e-3);
    EXPECT_GT(std::fabs(steep.camera[0]), 1) << "it still turned";
}
