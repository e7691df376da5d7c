// The status bar after a camera change: with the camera on a corner of a GeoTIFF that is not
// square, panels 0 to 2 show that corner as gdalinfo reports it, under each of the axis orders
// "NE", "EN" and "NW", each coordinate under its column's label; the labels "H=" and "P=" show
// the view's heading and pitch.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/textfile.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {


QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// The number after " = " in a panel.
double valueOf(const QString& panel) {
    return panel.section(QStringLiteral(" = "), 1).toDouble();
}

} // namespace

TEST(StatusBar, CameraOnAGeoTiffCornerShowsTheCornerUnderEachAxisOrder) {
    if (QStandardPaths::findExecutable(QStringLiteral("gdal_create")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("gdalinfo")).isEmpty())
        GTEST_SKIP() << "gdal tools missing";
    QTemporaryDir tmp;
    const QString tif = tmp.filePath(QStringLiteral("wide.tif"));
    // 7 columns by 4 rows of 10 m.
    run(QStringLiteral("gdal_create"), {"-of", "GTiff", "-outsize", "7", "4", "-bands", "1", "-ot", "Float32", "-burn",
                                        "12", "-a_srs", "EPSG:25832", "-a_ullr", "600000", "6200040", "600070",
                                        "6200000", tif});
    const QJsonObject corners =
        QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {"-json", tif})).object()["cornerCoordinates"].toObject();
    ASSERT_EQ(corners.size(), 5);
    // The system names of tovr.par entry 2 that give each axis order.
    const std::pair<const char*, const char*> systems[] = {{"UTM", "NE"}, {"EN", "EN"}, {"LOK", "NW"}};
    for (const auto& [system, order] : systems) {
        SCOPED_TRACE(order);
        resetSuite();
        QTemporaryDir project;
        QFile::copy(demoFolder + QStringLiteral("/tovr.adm"), project.filePath(QStringLiteral("tovr.adm")));
        QStringList par = platform::readTextFile(demoFolder + QStringLiteral("/tovr.par")).lines;
        ASSERT_GT(par.size(), 2);
        par[1] = QStringLiteral(" 2 ") + QLatin1String(system);
        QFile out(project.filePath(QStringLiteral("tovr.par")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write((par.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        out.close();
        platform::ScriptedPresenter messages;
        platform::ScopedPresenter scope{messages};
        StartValues v;
        v.projectFolder = project.path();
        v.gridFile = tif;
        TfrmMain w(v);
        ASSERT_TRUE(w.create());
        ASSERT_EQ(suite().axisOrder, QLatin1String(order));
        for (const char* name : {"upperLeft", "lowerLeft", "lowerRight", "upperRight"}) {
            const QJsonArray c = corners[QLatin1String(name)].toArray();
            const double e = c[0].toDouble(), n = c[1].toDouble();
            // A catalogue line holds the easting first under "EN", else the northing; under "NW"
            // its second coordinate is the westing.
            const QString& axes = suite().axisOrder;
            const double first = axes == u"EN" ? e : n, second = axes == u"EN" ? n : axes == u"NW" ? -e : e;
            ScenePosition s;
            ASSERT_TRUE(WorldToScreen(w.frame(), suite().axisOrder, first, second, 12, s));
            const osg::Vec3 camera(float(s.x), float(s.y), float(s.z));
            w.sceneView()->lookAt(camera, camera + osg::Vec3(10, -5, 3));
            w.navigateUpdate();
            const double near = 1e-3;
            EXPECT_NEAR(valueOf(w.statusPanel(1)), first, near) << name;
            EXPECT_NEAR(valueOf(w.statusPanel(0)), second, near) << name;
            EXPECT_NEAR(valueOf(w.statusPanel(2)), 12, 1e-3) << name;
            EXPECT_TRUE(w.statusPanel(0).startsWith(suite().tovrPar[40].value.trimmed() + QStringLiteral(" = ")));
            EXPECT_TRUE(w.statusPanel(1).startsWith(suite().tovrPar[39].value.trimmed() + QStringLiteral(" = ")));
        }
    }
}

TEST(StatusBar, HeadingAndPitchLabels) {
    resetSuite();
    QTemporaryDir project;
    CopyDemoParameters(project.path());
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    v.projectFolder = project.path();
    v.gridFile = QStringLiteral("-");
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    // Looking along scene +x and down at 45 degrees.
    w.sceneView()->lookAt({0, 10, 0}, {10, 0, 0});
    w.navigateUpdate();
    auto* turn = w.findChild<QLabel*>(QStringLiteral("Turn"));
    auto* pitch = w.findChild<QLabel*>(QStringLiteral("Pitch"));
    ASSERT_TRUE(turn && pitch);
    EXPECT_EQ(turn->text(), u"H=180.000000");
    EXPECT_EQ(pitch->text(), u"P=-45.000000");
    // Along -z: the turn is -90, the heading 90.
    w.sceneView()->lookAt({0, 0, 0}, {0, 0, -10});
    w.navigateUpdate();
    EXPECT_EQ(turn->text(), u"H=90.000000");
    EXPECT_EQ(pitch->text(), u"P=0.000000");
}
