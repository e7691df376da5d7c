// The zoom window's track bar shows its camera's focal length as a whole number (800 for 800.7)
// and sets whole focal lengths; its camera follows the main camera's eye and target.
#include "viewer3d/app/zoomwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "platform/testmain/appenvironment.h"
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QShowEvent>
#include <QSlider>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {
}

TEST(ZoomWindow, TrackBarShowsTheWholeFocalLength) {
    Scene scene;
    TzoomWinF zoom(scene);
    EXPECT_EQ(zoom.windowTitle(), u"Zoom ");
    EXPECT_EQ(zoom.trackBar()->minimum(), 10);
    EXPECT_EQ(zoom.trackBar()->maximum(), 2000);
    EXPECT_EQ(zoom.trackBar()->tickInterval(), 100);
    zoom.setFocalLength(800.7);
    // Showing (without a GL context here the show event alone) puts the bar at the whole number
    // and leaves the focal length.
    QShowEvent show;
    QApplication::sendEvent(&zoom, &show);
    EXPECT_EQ(zoom.trackBar()->value(), 800);
    EXPECT_DOUBLE_EQ(zoom.focalLength(), 800.7);
    zoom.trackBar()->setValue(801);
    EXPECT_DOUBLE_EQ(zoom.focalLength(), 801);
    zoom.followCamera({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(zoom.view()->eye(), osg::Vec3(1, 2, 3));
    EXPECT_EQ(zoom.view()->target(), osg::Vec3(4, 5, 6));
}

TEST(ZoomWindow, LongerFocalLengthsSeeNarrower) {
    EXPECT_NEAR(FieldOfViewOf(100), 45, 1e-9);
    EXPECT_LT(FieldOfViewOf(800), FieldOfViewOf(100) / 7);
    EXPECT_GT(FieldOfViewOf(800), FieldOfViewOf(2000));
}
