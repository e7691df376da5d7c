// The "Kamera" page: "N" puts the camera north of the target at the same distance and height,
// with Alt at the target's height; "<+>" twice gives back camera and target; "&R" the start
// view; the position fields follow the camera.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {


// Clicks the camera page's buttons in a real main window and reads the result back from the scene
// view, with the CamPosX field as a second witness. The clicks form one chain: each starts from
// the view the previous one left, so their order can't be changed freely. Distances are taken in
// the x-z plane, since y is the scene's height axis.
float horizontal(const osg::Vec3& a, const osg::Vec3& b) {
    return std::hypot(a.x() - b.x(), a.z() - b.z());
}

} // namespace

TEST(CameraPage, StandardViewsExchangeAndReset) {
    resetSuite();
    QTemporaryDir tmp;
    ASSERT_TRUE(CopyDemoParameters(tmp.path()));
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = QStringLiteral("-");
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    bool enabled = false;
    for (int i = 0; i < w.pages()->count(); ++i)
        if (w.pages()->tabText(i) == u"Kamera") enabled = w.pages()->isTabEnabled(i);
    EXPECT_TRUE(enabled);
    SceneView& view = *w.sceneView();
    const osg::Vec3 startEye = view.eye(), target = view.target();
    const float d = horizontal(startEye, target);
    // Both guards keep the later checks meaningful: with no plan distance or no height difference,
    // the jump north or the levelling by Alt could not be told from standing still.
    ASSERT_GT(d, 1);
    ASSERT_GT(std::fabs(startEye.y() - target.y()), 1) << "the start view looks down";
    auto* camX = w.findChild<QLineEdit*>(QStringLiteral("CamPosX"));
    ASSERT_NE(camX, nullptr);
    EXPECT_EQ(camX->text(), QString::number(double(startEye.x()), 'f', 1));

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("viewN")), Qt::LeftButton);
    // North is towards smaller x: with the target at x = 0 and d = 20 the eye must land at x =
    // -20, on the target's z.
    EXPECT_FLOAT_EQ(view.eye().x(), target.x() - d);
    EXPECT_FLOAT_EQ(view.eye().z(), target.z());
    EXPECT_FLOAT_EQ(view.eye().y(), startEye.y());
    EXPECT_EQ(camX->text(), QString::number(double(target.x() - d), 'f', 1));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("viewN")), Qt::LeftButton, Qt::AltModifier);
    EXPECT_FLOAT_EQ(view.eye().y(), target.y()) << "Alt: a level view";
    EXPECT_NEAR(horizontal(view.eye(), target), d, 1e-3);

    // Read after the level view, so the exchange starts from values the view really holds; a swap
    // computes nothing, hence the exact equality.
    const osg::Vec3 eye = view.eye();
    auto* exchange = w.findChild<QPushButton*>(QStringLiteral("exchangeEyeTarget"));
    QTest::mouseClick(exchange, Qt::LeftButton);
    EXPECT_EQ(view.eye(), target);
    EXPECT_EQ(view.target(), eye);
    QTest::mouseClick(exchange, Qt::LeftButton);
    EXPECT_EQ(view.eye(), eye);
    EXPECT_EQ(view.target(), target);

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("resetView")), Qt::LeftButton);
    EXPECT_EQ(view.eye(), startEye);
    EXPECT_EQ(view.target(), target);
}
