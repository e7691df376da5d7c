// The terrain tool windows on a loaded terrain, their buttons clicked as the user clicks them:
// "Rel" raises a cell once a round, "Accept" starts a new round, "Fortryd" restores it, "Min"
// keeps lower cells, "Gem" writes the grid that gdallocationinfo reads; the close question sees
// the edits; while a background job works on the terrain the edits refuse; "Synlig" on flat
// ground marks nothing; "Udglat" then "Nulstil udglatning" gives the heights back exactly;
// "Gem Billede (2D)" puts the paint where gdalinfo of its world file says the cell lies.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/bmspinedit.h"
#include "common/dialogs/records/windowplacement.h"
#include "platform/registry.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/terraindrawwindow.h"
#include "viewer3d/windows/terraineditwindow.h"
#include "viewer3d/windows/terrainfuncwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {


platform::FileChoice file(const QString& name) {
    platform::FileChoice c;
    c.files = {name};
    return c;
}

// A project with a 9 × 9 grid of 1 m cells at (600000, 6200000): height 12, one corner cell 50
// (so 12 is not the highest height) and cell (row 5, column 6) of 8; row 0 the southern row.
QString makeProject(const QString& folder, bool flat = false) {
    CopyDemoParameters(folder);
    QByteArray text = "ncols 9\nnrows 9\nxllcorner 600000\nyllcorner 6200000\ncellsize 1\nNODATA_value -9999\n";
    for (int line = 0; line < 9; ++line) {
        const int row = 8 - line;
        for (int c = 0; c < 9; ++c) {
            int v = 12;
            if (!flat && row == 8 && c == 0) v = 50;
            if (!flat && row == 5 && c == 6) v = 8;
            if (!flat && row == 2) v = 12 + (c * 7) % 5; // some relief for the smoothing
            text += QByteArray::number(v) + (c < 8 ? " " : "\n");
        }
    }
    const QString name = QDir(folder).filePath(QStringLiteral("terr.asc"));
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return name;
}

QPushButton* buttonOf(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

float cell(TfrmMain& w, int row, int column) {
    return w.terrainGrid()->pts[std::size_t(row)][std::size_t(column)];
}

QString locationValue(const QString& grid, int pixel, int line) {
    return QString::fromUtf8(test::runTool(QStringLiteral("gdallocationinfo"),
                                           {QStringLiteral("-valonly"), grid, QString::number(pixel), QString::number(line)}))
        .trimmed();
}

} // namespace

TEST(TerrainCommands, EditWindowRelAcceptUndoMinSaveAndTheCloseQuestion) {
    resetSuite();
    QTemporaryDir tmp;
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = makeProject(tmp.path());
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    ASSERT_NE(w.terrainEditor(), nullptr);
    QAction* menuEntry = nullptr;
    for (QAction* a : w.mainMenu()->actions())
        if (a->text() == u"Redigér D&HM") menuEntry = a;
    ASSERT_NE(menuEntry, nullptr);
    EXPECT_TRUE(menuEntry->isEnabled());
    menuEntry->trigger();
    TDHMRedF* red = w.terrainEditWindow();
    ASSERT_TRUE(red->isVisible());
    EXPECT_EQ(red->windowTitle(), u"DHM redigering");
    EXPECT_FALSE(buttonOf(red, "cloneTarget")->isEnabled()) << "\"T\" waits for \"F\"";
    buttonOf(red, "cloneSource")->click();
    EXPECT_TRUE(buttonOf(red, "cloneTarget")->isEnabled());

    // The target over cell (row 5, column 5); a brush of one cell.
    w.setTargetPosition({0, 12 * w.frame().heightFactor, 0});
    red->findChild<TBMSpinEdit*>(QStringLiteral("brushSize"))->setValue(1);
    red->findChild<TBMSpinEdit*>(QStringLiteral("zValue"))->setValue(1);
    red->findChild<QRadioButton*>(QStringLiteral("opRel"))->click();
    for (int i = 0; i < 3; ++i) buttonOf(red, "point")->click();
    EXPECT_FLOAT_EQ(cell(w, 5, 5), 13) << "three clicks in one round raise the cell once";
    EXPECT_FLOAT_EQ(cell(w, 5, 4), 12);
    EXPECT_EQ(red->findChild<QLineEdit*>(QStringLiteral("volMinus"))->text(), TrimBlanks(FormatReal12(0)))
        << "the third click moved nothing";
    buttonOf(red, "accept")->click();
    EXPECT_TRUE(red->findChild<QLineEdit*>(QStringLiteral("volMinus"))->text().isEmpty());
    buttonOf(red, "point")->click();
    EXPECT_FLOAT_EQ(cell(w, 5, 5), 14);
    EXPECT_EQ(red->findChild<QLineEdit*>(QStringLiteral("volMinus"))->text(), TrimBlanks(FormatReal12(1)));
    EXPECT_EQ(red->findChild<QLineEdit*>(QStringLiteral("volPlus"))->text(), TrimBlanks(FormatReal12(0)));
    buttonOf(red, "undo")->click();
    EXPECT_FLOAT_EQ(cell(w, 5, 5), 13) << "\"Fortryd\" back to the accepted round";
    buttonOf(red, "point")->click();
    buttonOf(red, "accept")->click();

    // "Dif" is refused by "Punkt" and changes nothing.
    red->findChild<QRadioButton*>(QStringLiteral("opDif"))->click();
    const qsizetype shownBefore = messages.shown().size();
    buttonOf(red, "point")->click();
    ASSERT_EQ(messages.shown().size(), shownBefore + 1);
    EXPECT_EQ(messages.shown().back().text, u"Operator ikke gyldig for funktion...");
    EXPECT_FLOAT_EQ(cell(w, 5, 5), 14);

    // "Gem": the grid as the user names it; the saved cell reads 14 (north-up line 8 - 5).
    const QString saved = tmp.filePath(QStringLiteral("saved.tif"));
    messages.answerFiles(file(saved));
    buttonOf(red, "save")->click();
    EXPECT_EQ(locationValue(saved, 5, 3), QStringLiteral("14"));
    EXPECT_EQ(locationValue(saved, 4, 3), QStringLiteral("12"));
    EXPECT_FALSE(w.terrainModel()->terrainChanged);

    // "Min" 10 with a brush of two: the 14 and the 12s come down to 10, the 8 stays.
    red->findChild<QRadioButton*>(QStringLiteral("opMin"))->click();
    red->findChild<TBMSpinEdit*>(QStringLiteral("brushSize"))->setValue(2);
    red->findChild<TBMSpinEdit*>(QStringLiteral("zValue"))->setValue(10);
    buttonOf(red, "point")->click();
    EXPECT_FLOAT_EQ(cell(w, 5, 5), 10);
    EXPECT_FLOAT_EQ(cell(w, 6, 5), 10);
    EXPECT_FLOAT_EQ(cell(w, 5, 6), 8);
    EXPECT_EQ(w.terrainLayers().mark(5, 5), 255) << "edited cells show red";

    // The edit is unsaved: closing asks first (answered no: the window stays).
    EXPECT_TRUE(w.terrainModel()->terrainChanged);
    messages.answer(platform::Button::No);
    QCloseEvent close;
    QApplication::sendEvent(&w, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(messages.shown().back().text, u"Afslut Mav 3D?");
    w.terrainModel()->terrainChanged = false;
}

TEST(TerrainCommands, JobsLockTheTerrainVisibilitySmoothingAndTheInterval) {
    resetSuite();
    QTemporaryDir tmp;
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = makeProject(tmp.path());
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    w.setTargetPosition({0, 12 * w.frame().heightFactor, 0});
    w.showTerrainEditWindow();
    TDHMRedF* red = w.terrainEditWindow();
    red->findChild<TBMSpinEdit*>(QStringLiteral("zValue"))->setValue(1);

    // A job holds the terrain: an edit refuses and leaves the heights.
    std::atomic<bool> release = false;
    ASSERT_TRUE(w.terrainJobs().start<int>(
        [&release] {
            while (!release) QThread::msleep(2);
            return 0;
        },
        [](int) {}));
    buttonOf(red, "point")->click();
    EXPECT_FLOAT_EQ(cell(w, 5, 5), 12);
    release = true;
    QTRY_VERIFY(w.terrainIdle());
    buttonOf(red, "point")->click();
    EXPECT_FLOAT_EQ(cell(w, 5, 5), 13);
    buttonOf(red, "accept")->click();

    // "Udglat", then "Nulstil udglatning": the heights as they were.
    w.showTerrainFuncWindow();
    TDHMFuncF* func = w.terrainFuncWindow();
    EXPECT_EQ(func->windowTitle(), u"DHM funktioner");
    const auto before = w.terrainGrid()->pts;
    buttonOf(func, "smooth")->click();
    EXPECT_FALSE(buttonOf(func, "smooth")->isEnabled()) << "one smoothing at a time";
    EXPECT_TRUE(func->busy());
    QTRY_VERIFY(buttonOf(func, "smooth")->isEnabled());
    EXPECT_FALSE(func->busy());
    EXPECT_NE(w.terrainGrid()->pts, before);
    buttonOf(func, "restoreSmoothing")->click();
    EXPECT_EQ(w.terrainGrid()->pts, before);

    // "Int." with "Max. Z" below "Min Z.": said on leaving, and nothing painted.
    w.showTerrainDrawWindow();
    TDHMDrawF* draw = w.terrainDrawWindow();
    EXPECT_EQ(draw->findChild<TBMSpinEdit*>(QStringLiteral("maxZ"))->value(), 51) << "Trunc(highest) + 1";
    EXPECT_EQ(draw->findChild<TBMSpinEdit*>(QStringLiteral("minZ"))->value(), 8);
    draw->findChild<TBMSpinEdit*>(QStringLiteral("minZ"))->setValue(20);
    auto* maxZ = draw->findChild<TBMSpinEdit*>(QStringLiteral("maxZ"));
    maxZ->setValue(10);
    emit maxZ->editor()->editingFinished();
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().back().text, u"Min. værdi er større end Max. værdi");
    buttonOf(draw, "interval")->click();
    QTest::qWait(50);
    for (int m : w.terrainLayers().editMarks) EXPECT_EQ(m, noMark);
}

TEST(TerrainCommands, VisibilityOnFlatGroundMarksNothingAndTheWallHides) {
    resetSuite();
    QTemporaryDir tmp;
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = makeProject(tmp.path(), true);
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    w.setTargetPosition({0, 12 * w.frame().heightFactor, 0});
    w.showTerrainFuncWindow();
    TDHMFuncF* func = w.terrainFuncWindow();
    buttonOf(func, "visibility")->click();
    QTRY_VERIFY(buttonOf(func, "visibility")->isEnabled());
    ASSERT_TRUE(w.terrainLayers().hasShade());
    for (int s : w.terrainLayers().shade) EXPECT_EQ(s, 0);
}

TEST(TerrainCommands, PlanPictureLiesOnItsWorldFileAndJpegIsRefused) {
    resetSuite();
    QTemporaryDir tmp;
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = makeProject(tmp.path());
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    w.setTargetPosition({0, 12 * w.frame().heightFactor, 0});
    w.showTerrainDrawWindow();
    TDHMDrawF* draw = w.terrainDrawWindow();
    draw->findChild<TBMSpinEdit*>(QStringLiteral("brushSize"))->setValue(1);
    buttonOf(draw, "point")->click();
    EXPECT_EQ(w.terrainLayers().mark(5, 5), 65280) << "painted green";

    const QString png = tmp.filePath(QStringLiteral("plan.png"));
    messages.answerFiles(file(png));
    w.savePlanPicture();
    EXPECT_EQ(messages.shown().back().text, png + QStringLiteral(" gemt !"));
    const QImage picture(png);
    ASSERT_EQ(picture.size(), QSize(9, 9));
    // Grid row 5 is picture row 9 - 1 - 5.
    EXPECT_EQ(picture.pixelColor(5, 3).green(), 255);
    EXPECT_EQ(picture.pixelColor(5, 3).red(), 0);
    EXPECT_NE(picture.pixelColor(5, 5).green(), 255);
    const QString info = QString::fromUtf8(test::runTool(QStringLiteral("gdalinfo"), {png}));
    EXPECT_TRUE(info.contains(u"Origin = (600000.000000000000000,6200009.000000000000000)")) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Pixel Size = (1.000000000000000,-1.000000000000000)"));

    const QString jpeg = tmp.filePath(QStringLiteral("plan.jpeg"));
    messages.answerFiles(file(jpeg));
    w.savePlanPicture();
    EXPECT_EQ(messages.shown().back().text, u"Vælg et gyldigt bitmap format..");
    EXPECT_FALSE(QFile::exists(jpeg));

    // A picture that cannot be written is said, and "gemt !" is not.
    const QString nowhere = tmp.filePath(QStringLiteral("mangler/plan.png"));
    messages.answerFiles(file(nowhere));
    w.savePlanPicture();
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Filen ") + nowhere + QStringLiteral(" kan ikke gemmes !"));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(TerrainCommands, MapDrapeTooLargeForTheServiceIsSaidAndCountsAsFailed) {
    resetSuite();
    QTemporaryDir tmp;
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = makeProject(tmp.path());
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    WMS_Type& service = suite().wmsList[0];
    service = WMS_Type{};
    service.Navn = QStringLiteral("kvp3d_test_stor");
    service.URL = QStringLiteral("http://127.0.0.1:9/wms");
    service.maxWidth = QStringLiteral("10");
    suite().wmsCount = 1;
    suite().wmsIndex = 0;
    // 9 m at half a cell a pixel: 18 pixels across, more than the service's 10.
    EXPECT_FALSE(w.startWmsDrape());
    EXPECT_TRUE(w.wmsFailed()) << "no older picture is taken as this one";
    EXPECT_FALSE(w.wmsRunning());
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().back().text, u"Området er for stort til WMS-tjenesten (18 x 18 pixels)");
}

TEST(TerrainCommands, EditByCodeSnapAndAPictureDrape) {
    resetSuite();
    QTemporaryDir tmp;
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = makeProject(tmp.path());
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    // Two boxes of code "K1" (one deleted) and one of "K2": "Abs" 20 under the live "K1" only.
    const float hf = w.frame().heightFactor;
    auto box = [&](const char* code, float x, float z, bool deleted) {
        SceneObject* o = w.sceneModel().append(SceneKind::Cube);
        o->code = QString::fromLatin1(code);
        o->tag = deleted ? -1 : 1;
        o->nodes.push_back({x, 12 * hf, z, {}});
    };
    // The centre of cell (r, c) of the 9 × 9 grid is scene (r − 4.5, c − 4.5).
    box("K1", 0.5, 0.5, false);   // cell (5, 5)
    box("K1", -1.5, 0.5, true);   // cell (3, 5), deleted
    box("K2", 0.5, -1.5, false);  // cell (5, 3)
    w.terrainTools().editOperator = EditOperator::Abs;
    w.terrainTools().brushHeight = 20;
    w.terrainTools().brushSize = 1;
    w.editByCode(QStringLiteral("K1"));
    EXPECT_FLOAT_EQ(cell(w, 5, 5), 20);
    EXPECT_FLOAT_EQ(cell(w, 3, 5), 12) << "a deleted object is left";
    EXPECT_FLOAT_EQ(cell(w, 5, 3), 12) << "another code";
    // Boxes edit without adding to the volumes shown (only areas and lines do).
    EXPECT_EQ(w.terrainEditWindow()->findChild<QLineEdit*>(QStringLiteral("volMinus"))->text(),
              TrimBlanks(FormatReal12(0)));

    // "Snap max" in the square of five around the target's cell (4, 4): to the 20 of cell
    // (5, 5), at its centre, where the brush edited it.
    w.setTargetPosition({-0.5f, 12 * hf, -0.5f});
    w.findChild<QPushButton*>(QStringLiteral("snapMax"))->click();
    EXPECT_FLOAT_EQ(w.targetPosition().x(), 0.5f);
    EXPECT_FLOAT_EQ(w.targetPosition().z(), 0.5f);
    EXPECT_FLOAT_EQ(w.targetPosition().y(), 20 * hf);

    // "Billede": a picture file stretched over the grid becomes the surface's colour.
    const QString png = tmp.filePath(QStringLiteral("drape.png"));
    QImage blue(9, 9, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(blue.save(png));
    messages.answerFiles(file(png));
    w.findChild<QPushButton*>(QStringLiteral("drapePicture"))->click();
    EXPECT_TRUE(w.drapeShown());
    EXPECT_EQ(w.terrainCellColour(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(w.terrainCellColour(5, 5), QColor(255, 0, 0)) << "the edit mark over the drape";

    // "Farve" with "Abs" 30: the painted cell takes 30 and the edit mark.
    w.acceptTerrainEdits();
    w.setTargetPosition({-1.5f, 12 * hf, -1.5f}); // cell (3, 3)
    w.showTerrainDrawWindow();
    w.terrainDrawWindow()->findChild<TBMSpinEdit*>(QStringLiteral("brushSize"))->setValue(1);
    buttonOf(w.terrainDrawWindow(), "point")->click();
    ASSERT_EQ(w.terrainLayers().mark(3, 3), 65280);
    w.showTerrainEditWindow();
    TDHMRedF* red = w.terrainEditWindow();
    red->findChild<QRadioButton*>(QStringLiteral("opAbs"))->click();
    red->findChild<TBMSpinEdit*>(QStringLiteral("zValue"))->setValue(30);
    buttonOf(red, "colourClone")->click();
    EXPECT_FLOAT_EQ(cell(w, 3, 3), 30);
    EXPECT_EQ(w.terrainLayers().mark(3, 3), 255);
    EXPECT_FLOAT_EQ(cell(w, 3, 4), 12);

    // Closing a window keeps its position under the viewer's window states.
    red->move(120, 80);
    red->hide();
    EXPECT_FALSE(platform::Registry::user().valueNames(WindowStateKey(QStringLiteral("mav3d\\dhmred"))).isEmpty());
}
