// Under a real X server: the three terrain tool windows with their captions and texts (the
// paint colour field showing the paint colour), the picture of the view at 192 DPI twice the
// view's size, and the map picture of a local map server draped on the terrain.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"
#include "viewer3d/core/navigation.h"

#include "common/data/suitestate.h"
#include "editor/web/core/tests/mapservertest.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/terraindrawwindow.h"
#include "viewer3d/windows/terraineditwindow.h"
#include "viewer3d/windows/terrainfuncwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const char* childVariable = "KVP_XVFB_TERRAIN_WINDOWS";

platform::FileChoice file(const QString& name) {
    platform::FileChoice c;
    c.files = {name};
    return c;
}

// Pixels of the map's red houses.
// Red pixels of the view, the navigator's corner (its north arrow) left out.
int houseRed(const QImage& shot) {
    const NavigatorLayout nav = NavigatorLayoutOf(shot.height());
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            if (InNavigatorMask(nav, x, y)) continue;
            const QColor c = shot.pixelColor(x, y);
            n += c.red() > 120 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

} // namespace

TEST(XvfbTerrainWindowsChild, WindowsPictureAndMapDrape) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    resetSuite();
    QTemporaryDir tmp;
    ASSERT_TRUE(CopyDemoParameters(tmp.path()));
    // The terrain over the map server's extent: 200 × 200 cells of 10 m.
    const QString tif = tmp.filePath(QStringLiteral("terr.tif"));
    ASSERT_TRUE(web::test::RunTool(QStringLiteral("gdal_create"),
                                   {"-of", "GTiff", "-ot", "Float32", "-outsize", "200", "200", "-a_ullr", "500000",
                                    "6201000", "502000", "6199000", "-burn", "12.5", "-a_srs", "EPSG:25832", tif}));
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = tif;
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    w.findChild<QCheckBox*>(QStringLiteral("showAxis"))->setChecked(false);
    w.resize(900, 600);
    test::showAndWait(&w);

    // The windows: caption on the server, every text drawn.
    w.showTerrainEditWindow();
    // "T" is disabled (grey) until "F" has been pressed.
    const auto enabledOnly = [](const QWidget* c) { return c->isEnabled(); };
    test::expectCaptionAndTexts(w.terrainEditWindow(), QStringLiteral("DHM redigering"),
                                QDir(shots).filePath(QStringLiteral("kvp3d_dhmred.png")), enabledOnly);
    EXPECT_FALSE(w.terrainEditWindow()->findChild<QWidget*>(QStringLiteral("cloneTarget"))->isEnabled());
    w.showTerrainDrawWindow();
    TDHMDrawF* draw = w.terrainDrawWindow();
    const QImage drawShot = test::expectCaptionAndTexts(draw, QStringLiteral("DHM farver"),
                                                        QDir(shots).filePath(QStringLiteral("kvp3d_dhmdraw.png")));
    auto* field = draw->findChild<QWidget*>(QStringLiteral("paintColour"));
    ASSERT_NE(field, nullptr);
    const QColor swatch = drawShot.pixelColor(field->mapTo(draw, field->rect().center()));
    EXPECT_GT(swatch.green(), 200) << "the paint colour, green";
    EXPECT_LT(swatch.red(), 60);
    w.showTerrainFuncWindow();
    test::expectCaptionAndTexts(w.terrainFuncWindow(), QStringLiteral("DHM funktioner"),
                                QDir(shots).filePath(QStringLiteral("kvp3d_dhmfunc.png")));
    for (QWidget* t : {static_cast<QWidget*>(w.terrainEditWindow()), static_cast<QWidget*>(draw),
                       static_cast<QWidget*>(w.terrainFuncWindow())})
        t->hide();

    // "Gem &Billede (Skærm)" at 192 DPI: twice the view's size.
    const QString big = tmp.filePath(QStringLiteral("view192.png"));
    messages.answerText(QStringLiteral("192"));
    messages.answerFiles(file(big));
    w.saveViewPicture();
    EXPECT_EQ(w.statusPanel(4), big + QStringLiteral(" gemt !"));
    const QString info = QString::fromUtf8(test::runTool(QStringLiteral("gdalinfo"), {big}));
    EXPECT_TRUE(info.contains(QStringLiteral("Size is %1, %2").arg(2 * w.sceneView()->width()).arg(2 * w.sceneView()->height())))
        << info.toStdString();
    const QString screen = tmp.filePath(QStringLiteral("view.png"));
    messages.answerText(QStringLiteral("0"));
    messages.answerFiles(file(screen));
    w.saveViewPicture();
    EXPECT_EQ(QImage(screen).size(), w.sceneView()->size());

    // The map drape of the local map server.
    web::test::MapServer server;
    if (!server.start()) GTEST_SKIP() << server.why().toStdString();
    // Looking down on the terrain from the west, near enough to see the houses.
    w.sceneView()->lookAt({-160, 180, 0}, {0, 12.5f * w.frame().heightFactor, 0});
    const QImage before = w.sceneView()->renderToImage();
    EXPECT_LT(houseRed(before), 5);
    WMS_Type& service = suite().wmsList[0];
    service = WMS_Type{};
    service.Navn = QStringLiteral("kvp3d_test_kort");
    service.URL = server.url();
    service.Layers = QStringLiteral("huse");
    service.imageType = QStringLiteral("image/png");
    service.RefSys = QStringLiteral("EPSG:25832");
    suite().wmsCount = 1;
    suite().wmsIndex = 0;
    ASSERT_TRUE(w.startWmsDrape());
    QTRY_VERIFY_WITH_TIMEOUT(!w.wmsRunning(), 60000);
    EXPECT_FALSE(w.wmsFailed());
    ASSERT_TRUE(w.drapeShown());
    EXPECT_EQ(server.logCount(QStringLiteral("REQUEST=GetMap")), 1);
    const QImage after = w.sceneView()->renderToImage();
    after.save(QDir(shots).filePath(QStringLiteral("kvp3d_wmsdrape.png")));
    EXPECT_GT(houseRed(after), 100) << "the houses of the map on the terrain";
    QFile::remove(QDir::temp().filePath(QStringLiteral("kvp3d_test_kort.png")));
    QFile::remove(QDir::temp().filePath(QStringLiteral("kvp3d_test_kort.pgw")));
    w.close();
}

TEST(XvfbTerrainWindows, UnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    if (QStandardPaths::findExecutable(QStringLiteral("gdal_create")).isEmpty()) GTEST_SKIP() << "gdal_create missing";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbTerrainWindowsChild.*"), 1);
}
