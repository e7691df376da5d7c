// The viewer's start: the set-up window's cancel and a project folder without parameter
// files end the program; under a real X server the main window made from a 40 x 20 GeoTIFF
// logs its frame, shows terrain and the target's axes, and leaves its settings on closing.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"
#include "viewer3d/app/startup_app.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/terrainmodel.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/setupwindow.h"

#include "common/dialogs/bmspinedit.h"

#include "common/data/suitestate.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <osg/Geode>
#include <osg/Geometry>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// The parent test passes this name to the Xvfb runner and skips itself when the variable is set;
// the child test skips when it is empty. The value is also the folder in which the child stores
// its screenshot.
const char* childVariable = "KVP_XVFB_KVP3D";

// Answers the set-up window once it is open.
void whenSetupOpens(std::function<void(Tmav3dF*)> act) {
    // Call this before the code that opens the window: the modal window blocks its caller, but its
    // event loop still fires the timer. The timer lives on the heap because this function has
    // returned by then. If no set-up window opens, it goes on polling every 20 ms.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<Tmav3dF*>(QApplication::activeModalWidget())) {
            // The timer stops before act runs, so that an event loop started inside act can't
            // answer a second time. Deletion is deferred because this lambda is running from the
            // timer's own signal, and its captures must last until it returns.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

// A log that can't be opened gives an empty string, so a missing file shows up as a failed
// contains() check in the caller.
QString logText(const QString& folder) {
    QFile f(QDir(folder).filePath(QStringLiteral("kvp3d_debug.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// ASSERT_TRUE returns only from this helper. A failed copy is reported, but the calling test runs
// on.
void copyProject(const QString& to) {
    ASSERT_TRUE(CopyDemoParameters(to));
}

} // namespace

TEST(ViewerStart, CancellingTheSetupWindowEndsTheProgram) {
    // suite() is state shared by the tests in this process, so it is reset before the viewer reads
    // a project into it.
    resetSuite();
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    // Armed before StartViewer, which doesn't return until the window has been answered.
    whenSetupOpens([](Tmav3dF* w) { w->reject(); });
    int code = -1;
    EXPECT_EQ(StartViewer({}, code), nullptr);
    bool told = false;
    // All shown messages are searched, so further messages before or after this one don't fail the
    // test.
    for (const auto& m : messages.shown()) told |= m.text == u"Kvp 3D afsluttes ...";
    EXPECT_TRUE(told);
}

TEST(ViewerStart, AFolderWithoutParameterFilesEndsTheProgram) {
    resetSuite();
    QTemporaryDir empty;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    whenSetupOpens([](Tmav3dF* w) { w->accept(); });
    // Starts at 0 so that the 1 expected below proves that StartViewer wrote the exit code.
    int code = 0;
    EXPECT_EQ(StartViewer({empty.path()}, code), nullptr);
    EXPECT_EQ(code, 1);
    bool told = false;
    for (const auto& m : messages.shown()) told |= m.text == QStringLiteral("Fejl ved Projekt mappe: ") + empty.path();
    EXPECT_TRUE(told);
}

TEST(ViewerStart, SplashAtItsCornerAndTheLoadingPanelUntilTheFirstFrame) {
    resetSuite();
    const std::unique_ptr<QWidget> splash = ShowViewerSplash({40, 30});
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->pos(), QPoint(40, 30));
    // The texts are gathered from all child labels, so the check doesn't depend on where the title
    // sits in the splash.
    QStringList texts;
    for (const QLabel* l : splash->findChildren<QLabel*>()) texts << l->text();
    EXPECT_TRUE(texts.contains(u"Kvp 3D")) << texts.join(u'|').toStdString();

    QTemporaryDir tmp;
    copyProject(tmp.path());
    StartValues v;
    v.projectFolder = tmp.path();
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    w.show();
    ASSERT_NE(w.loadingPanel(), nullptr);
    EXPECT_EQ(w.loadingPanel()->text(), u"Mav 3D - Indlæser ....");
    EXPECT_TRUE(w.loadingPanel()->isVisible());
    // Emitting the signal by hand stands for the first drawn frame. The panel must still be
    // visible just before, which shows that show() alone doesn't remove it.
    emit w.sceneView()->frameDrawn();
    EXPECT_FALSE(w.loadingPanel()->isVisible());
}

TEST(ViewerStart, SetupWindowFillsItsFieldsFromAStartUpFile) {
    resetSuite();
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    const QString file = tmp.filePath(QStringLiteral("scene.3ds"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One value a line, and the order is the format: folder, grid, picture and points come first,
    // the fifth line becomes startX and the last one the code table.
    f.write((tmp.path() + "\r\nterr.tif\r\nfoto.jpg\r\npkt.kpt\r\n600010\r\n6200020\r\n3\r\n100\r\n50\r\nkode3d.kod\r\n").toUtf8());
    // Closed before the click, so that the buffered text is on disk when the window reads the
    // file.
    f.close();
    StartValues v;
    // The window works on the caller's v: loading the file changes startX and boxLoad in it, as
    // checked below.
    Tmav3dF w(v);
    EXPECT_EQ(w.windowTitle(), u"Mav 3D");
    // The file choice is queued first because click() runs the load handler at once, and that
    // handler asks for the file.
    messages.answerFiles(platform::FileChoice{{file}, 1});
    w.loadButton()->click();
    EXPECT_EQ(w.projectField()->currentText(), tmp.path());
    EXPECT_EQ(w.gridField()->currentText(), u"terr.tif");
    EXPECT_EQ(w.pictureField()->currentText(), u"foto.jpg");
    EXPECT_EQ(w.pointField()->currentText(), u"pkt.kpt");
    EXPECT_EQ(w.codeField()->currentText(), u"kode3d.kod");
    // Compared as floats: near 600010 neighbouring floats lie 0.0625 apart, so the four steps this
    // check allows amount to 0.25.
    EXPECT_FLOAT_EQ(v.startX, 600010);
    EXPECT_TRUE(v.boxLoad);
    w.show();
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The grid field's text is drawn: dark pixels inside it.
    const QRect r = w.gridField()->geometry();
    int dark = 0;
    // QRect's bottom() and right() are the last pixels inside the rectangle, hence <= in both
    // loops. Each pixel with a grey value below 100 adds one.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 10);
}

TEST(ViewerStart, WithoutTerrainTheCatalogueViewExtentGivesTheCentre) {
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    const QString catalogue = tmp.filePath(QStringLiteral("pkt.kpt"));
    QFile f(catalogue);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The view runs from 512000 to 513000 and from 6123000 to 6124000, so its centre is (512500,
    // 6123500). The points below all lie at (512100, 6123100), so a centre taken from them would
    // give other numbers.
    f.write(" 8 Punktkatalog\r\n 8 V1==>   512000.000  6123000.000   513000.000  6124000.000\r\n");
    for (int i = 0; i < 10; ++i) f.write(QStringLiteral(" 6 %1 K 512100.0 6123100.0 10.0\r\n").arg(i + 1).toUtf8());
    f.close();
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    // The same start values are used twice: with one argument the 100 and 200 give way to the
    // catalogue's centre, with seven they are kept.
    for (int arguments : {1, 7}) {
        StartValues v;
        v.projectFolder = tmp.path();
        // With "-" as the grid file no terrain is loaded, which leaves the catalogue to supply the
        // centre.
        v.gridFile = QStringLiteral("-");
        v.pointFile = catalogue;
        v.startX = 100;
        v.startY = 200;
        v.argumentCount = arguments;
        TfrmMain w(v);
        ASSERT_TRUE(w.create());
        EXPECT_FALSE(w.terrainLoaded());
        // Seven arguments keep their own centre. The project's axis order is "NE": the centre's
        // second coordinate enters the frame negated, as every catalogue point's does.
        ASSERT_EQ(suite().axisOrder, u"NE");
        EXPECT_EQ(w.frame().m3_OriginX, arguments == 1 ? 512500 : 100) << arguments;
        EXPECT_EQ(w.frame().m3_OriginY, arguments == 1 ? -6123500 : -200) << arguments;
        EXPECT_FALSE(w.wmsAvailable()) << "no mavwms.par in the project";
        // Without a 3D code table the grid lines keep "GRD"; the view flies with cursor 1.
        EXPECT_EQ(w.gridLineCode(), u"GRD");
        EXPECT_EQ(w.sceneView()->cursor().shape(), Qt::BitmapCursor);
        EXPECT_FALSE(w.sceneView()->cursor().pixmap().isNull());
    }
}

TEST(ViewerClose, AChangedTerrainIsSavedWhenTheUserSaysSo) {
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    const QString asc = tmp.filePath(QStringLiteral("terr.asc"));
    QFile f(asc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ncols 3\nnrows 2\nxllcorner 600000\nyllcorner 6200000\ncellsize 2\nNODATA_value -9999\n1 2 3\n4 5 6\n");
    f.close();
    // The unsaved run must come first: the saved one overwrites the file both runs load, and the
    // unsaved check expects the original 4.
    for (const bool save : {false, true}) {
        platform::ScriptedPresenter messages;
        platform::ScopedPresenter scope{messages};
        // Answers are used in the order of the questions: first whether to close, then whether to
        // save the terrain.
        messages.answer(platform::Button::Yes).answer(save ? platform::Button::Yes : platform::Button::No);
        StartValues v;
        v.projectFolder = tmp.path();
        v.gridFile = asc;
        {
            TfrmMain w(v);
            ASSERT_TRUE(w.create());
            ASSERT_TRUE(w.terrainLoaded());
            // Turning to depth data flips the sign of the heights, so a saved file can be told
            // from the old one: 4 becomes -4.
            w.terrainModel()->toggleDepthData();
            w.terrainModel()->terrainChanged = true;
            // The window closes and is destroyed within this block, so the file is read back only
            // when the viewer is done with it.
            w.close();
        }
        QStringList questions;
        for (const auto& m : messages.shown()) questions << m.text;
        EXPECT_EQ(questions.join(u'|'), u"Afslut Mav 3D?|Gem rettet DHM?");
        TGrd back;
        ASSERT_EQ(back.Loadfromfile(asc), GridStatus::Ok);
        // Saved: the depth data went to the file; not saved: the file as it was.
        EXPECT_FLOAT_EQ(back.pts[0][0], save ? -4 : 4) << save;
    }
}

TEST(ViewerClose, ChangedDataIsSavedOnYesAndAFailedSaveKeepsTheWindowOpen) {
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    const QString saved = tmp.filePath(QStringLiteral("gemt.pkt"));
    // The folders in this path don't exist, so the file can't be created and the save has to fail.
    const QString blocked = tmp.filePath(QStringLiteral("mappe/findes/ikke.pkt"));
    struct Case {
        QString file;
        bool closed;
    };
    for (const Case& c : {Case{saved, true}, Case{blocked, false}}) {
        platform::ScriptedPresenter messages;
        platform::ScopedPresenter scope{messages};
        messages.answer(platform::Button::Yes).answer(platform::Button::Yes);
        messages.answerFiles(platform::FileChoice{{c.file}, 1});
        StartValues v;
        v.projectFolder = tmp.path();
        TfrmMain w(v);
        ASSERT_TRUE(w.create());
        w.show();
        w.dataChanged = true;
        // close() returns false when the window refuses to close. After a failed save it must stay
        // open with dataChanged still set, so that the user's changes aren't lost.
        EXPECT_EQ(w.close(), c.closed) << c.file.toStdString();
        QStringList questions;
        for (const auto& m : messages.shown()) questions << m.text;
        // Only the start is compared, which leaves room for messages that follow the two
        // questions.
        EXPECT_TRUE(questions.join(u'|').startsWith(u"Afslut Mav 3D?|Gem ændringer i data?")) << questions.join(u'|').toStdString();
        EXPECT_EQ(QFileInfo::exists(c.file), c.closed);
        EXPECT_EQ(w.dataChanged, !c.closed);
    }
}

namespace {

// Triangles drawn by the strips of a height field's geometries.
int triangles(osg::Node* node) {
    // A strip of n indices draws n - 2 triangles: two rows of 61 samples make 122 indices and 120
    // triangles. A null node, or one that isn't a geode, gives 0.
    int n = 0;
    auto* geode = node ? node->asGeode() : nullptr;
    for (unsigned i = 0; geode && i < geode->getNumDrawables(); ++i)
        if (auto* g = geode->getDrawable(i)->asGeometry())
            for (unsigned p = 0; p < g->getNumPrimitiveSets(); ++p) n += int(g->getPrimitiveSet(p)->getNumIndices()) - 2;
    return n;
}

} // namespace

TEST(TerrainPage, ThinningAndTheFocusArea) {
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    const QString asc = tmp.filePath(QStringLiteral("terr.asc"));
    QFile f(asc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ncols 61\nnrows 41\nxllcorner 600000\nyllcorner 6200000\ncellsize 1\nNODATA_value -9999\n");
    for (int r = 0; r < 41; ++r) f.write((QStringList(61, QStringLiteral("5")).join(u' ') + u'\n').toUtf8());
    f.close();
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = asc;
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    ASSERT_TRUE(w.terrainLoaded());
    // 61 × 41 samples enclose 60 × 40 cells of two triangles each, 4800 in all.
    const int full = 2 * 40 * 60;
    EXPECT_EQ(triangles(w.heightField()), full);
    auto* thinning = w.findChild<TBMSpinEdit*>(QStringLiteral("thinning"));
    ASSERT_NE(thinning, nullptr);
    EXPECT_EQ(thinning->value(), 1);
    thinning->setValue(4);
    // 60 and 40 are both multiples of 4, so the last column and row fall on the step and no
    // narrower cells arise at the edge.
    EXPECT_EQ(w.terrainSampling(), 4);
    // Samples 0, 4, ..., 40 and the last: 11 × 16 of them.
    EXPECT_EQ(triangles(w.heightField()), 2 * 10 * 15);

    // The focus area: 5 cells each way around the target at the centre, every cell.
    ParValues pv;
    // Starts from the window's current settings, so that applying them changes the focus size
    // alone.
    pv.settings = w.settings();
    pv.settings.detailDTMSize = 5;
    w.applySettings(pv);
    // Back to every sample before the focus area is shown, so that the cells left out of the
    // coarse field can be counted in full-size cells.
    thinning->setValue(1);
    w.findChild<QCheckBox*>(QStringLiteral("focusArea"))->setChecked(true);
    ASSERT_TRUE(w.focusAreaShown());
    ASSERT_NE(w.focusField(), nullptr);
    EXPECT_EQ(w.focusField()->getName(), "HeightField2");
    // Five cells on each side of the target give 2 * 5 + 1 = 11 samples, hence 10 × 10 cells.
    EXPECT_EQ(w.focusArea().rows(), 11);
    EXPECT_EQ(w.focusArea().columns(), 11);
    EXPECT_EQ(triangles(w.focusField()), 2 * 10 * 10);
    // The coarse field leaves out the cells strictly inside the window: 8 × 8 of them.
    EXPECT_EQ(triangles(w.heightField()), full - 2 * 8 * 8);
    w.findChild<QCheckBox*>(QStringLiteral("focusArea"))->setChecked(false);
    EXPECT_EQ(w.focusField(), nullptr);
    EXPECT_EQ(triangles(w.heightField()), full);
}

TEST(XvfbKvp3DChild, TerrainFromAGeoTiffShowsWithTargetAndAxes) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    const QString tif = tmp.filePath(QStringLiteral("terr.tif"));
    QProcess gdal;
    // The corners span 80 m by 40 m, so 40 × 20 pixels give square cells of 2 m. Every cell gets
    // 12.5, which a Float32 holds exactly; the no-data step at the end relies on that.
    gdal.start(QStringLiteral("gdal_create"),
               {"-of", "GTiff", "-ot", "Float32", "-outsize", "40", "20", "-a_ullr", "600000", "6200040", "600080",
                "6200000", "-a_nodata", "-9999", "-burn", "12.5", "-a_srs", "EPSG:25832", tif});
    ASSERT_TRUE(gdal.waitForFinished());
    ASSERT_EQ(gdal.exitCode(), 0) << gdal.readAllStandardError().toStdString();
    // The empty log file is put in place before the log is opened on this folder, and it is the
    // file logText reads. The temporary QFile closes it again at the end of the statement.
    QFile(tmp.filePath(QStringLiteral("kvp3d_debug.txt"))).open(QIODevice::WriteOnly);
    ASSERT_EQ(platform::DebugLog::instance().open(QStringLiteral("kvp3d"), tmp.path()),
              platform::DebugLog::OpenResult::Enabled);
    platform::Registry& registry = platform::Registry::user();
    // Without stored settings the window must log its registry read error, expected exactly once
    // below. It also means that the values counted at the end were written by this run.
    registry.deleteKey(viewerSettingsKey);
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};

    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = tif;
    {
        TfrmMain w(v);
        ASSERT_TRUE(w.create());
        EXPECT_EQ(w.windowTitle(), u"Kvp 3D");
        EXPECT_TRUE(w.terrainLoaded());
        ASSERT_NE(w.terrainModel(), nullptr);
        // Scene heights are multiplied by the frame's heightFactor, so the raster's 12.5 is scaled
        // before the comparison.
        EXPECT_FLOAT_EQ(w.terrainModel()->getTerrainZ(0, 0), 12.5f * w.frame().heightFactor);
        // Stays false both when no page is called "DHM" and when that page is disabled.
        bool terrainPage = false;
        for (int i = 0; i < w.pages()->count(); ++i)
            if (w.pages()->tabText(i) == u"DHM") terrainPage = w.pages()->isTabEnabled(i);
        EXPECT_TRUE(terrainPage);
        const QString log = logText(tmp.path());
        EXPECT_TRUE(log.contains(QStringLiteral("m3_width: 40"))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("m3_height: 20")));
        EXPECT_TRUE(log.contains(QStringLiteral("TerrainSampling 1")));
        EXPECT_EQ(log.count(QStringLiteral("Fejl ved indlæsning af reg. parametre")), 1);
        // With a terrain its saves are enabled.
        bool saveEntry = false;
        for (QAction* a : w.mainMenu()->actions())
            if (a->text() == u"Gem &DHM") saveEntry = a->isEnabled();
        EXPECT_TRUE(saveEntry);

        // Needed for the red and blue pixels counted below, and read back as "1" from the registry
        // after closing.
        w.findChild<QCheckBox*>(QStringLiteral("showAxis"))->setChecked(true); // "Vis akser"
        w.resize(900, 600);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.sceneView()->renderToImage();
        shot.save(QDir(shots).filePath(QStringLiteral("kvp3d_terrain.png")));
        const QColor background(108, 147, 180);
        // Up to 3 steps of difference in each channel still count as background.
        auto isBackground = [&](const QColor& c) {
            return std::abs(c.red() - background.red()) < 4 && std::abs(c.green() - background.green()) < 4 &&
                   std::abs(c.blue() - background.blue()) < 4;
        };
        EXPECT_TRUE(isBackground(shot.pixelColor(1, 1)));
        int terrain = 0, red = 0, blue = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The background has more blue than green, 180 against 147, so it can't pass the
                // green test for terrain.
                if (!isBackground(c) && c.green() > c.blue() + 20) ++terrain;
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
                if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++blue;
            }
        EXPECT_GT(terrain, 2000) << "terrain";
        EXPECT_GT(red, 20) << "the X axis";
        EXPECT_GT(blue, 20) << "the Z axis";
        // The settings dialog's changed no-data value reaches the grid: its cells become holes.
        ParValues pv;
        pv.settings = w.settings();
        pv.terrain = true;
        pv.noDataChanged = true;
        // The new no-data value equals the height of every cell, so the whole grid turns into
        // holes and the model answers 0 where it gave the scaled 12.5 before.
        pv.noData = 12.5f;
        w.applySettings(pv);
        EXPECT_EQ(w.terrainGrid()->null, 12.5f);
        EXPECT_EQ(w.terrainModel()->getTerrainZ(0, 0), 0);
        w.close();
    }
    // Read after the block has destroyed the window, when its settings have been written.
    EXPECT_EQ(registry.valueNames(viewerSettingsKey).size(), 26);
    EXPECT_EQ(registry.readText(viewerSettingsKey, QStringLiteral("showAxis")), QStringLiteral("1"));
    // The log is one shared instance writing into tmp, so it is closed before that folder is
    // removed.
    platform::DebugLog::instance().close();
}

TEST(XvfbKvp3D, MainWindowUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // The child asserts that gdal_create works, so a machine without it has to skip here, before
    // the child is started.
    if (QStandardPaths::findExecutable(QStringLiteral("gdal_create")).isEmpty()) GTEST_SKIP() << "gdal_create missing";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbKvp3DChild.*"), 1);
}

TEST(ViewerStart, ABoxLoadLiesAroundTheStartPointInCatalogueOrder) {
    if (QStandardPaths::findExecutable(QStringLiteral("gdal_translate")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("gdallocationinfo")).isEmpty())
        GTEST_SKIP() << "gdal tools missing";
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    // 40 columns by 20 rows of 2 m from (600000, 6200000), every cell its own height.
    QByteArray asc = "ncols 40\nnrows 20\nxllcorner 600000\nyllcorner 6200000\ncellsize 2\nNODATA_value -9999\n";
    for (int line = 0; line < 20; ++line) {
        // Each height tells its cell: a row adds 40 and a column 1. The first line written is the
        // northern row 19, from 860 to 899; the last is row 0, from 100 to 139.
        for (int c = 0; c < 40; ++c) asc += QByteArray::number(100 + (19 - line) * 40 + c) + ' ';
        asc += '\n';
    }
    QFile f(tmp.filePath(QStringLiteral("dhm.asc")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(asc);
    f.close();
    const QString tif = tmp.filePath(QStringLiteral("dhm.tif"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("gdal_translate"),
                                {"-q", "-of", "GTiff", "-ot", "Float32", f.fileName(), tif}),
              0);
    // The centre of cell (row 7, column 25): easting 600051, northing 6200015.
    QProcess gdal;
    // Asking gdal first checks the raster itself: 100 + 7 * 40 + 25 = 405. A wrong height from the
    // viewer further down then can't come from the test data.
    gdal.start(QStringLiteral("gdallocationinfo"), {"-valonly", "-geoloc", tif, "600051", "6200015"});
    ASSERT_TRUE(gdal.waitForFinished());
    const double expected = gdal.readAllStandardOutput().trimmed().toDouble();
    ASSERT_EQ(expected, 100 + 7 * 40 + 25);
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = tif;
    // Swapping these two would put the start point far outside the raster, so the test also covers
    // the axis order of the box.
    v.startX = 6200015; // the project is "NE": northing first
    v.startY = 600051;
    v.boxWidth = 10;
    v.boxHeight = 12;
    v.boxLoad = true;
    v.argumentCount = 9;
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    ASSERT_EQ(suite().axisOrder, u"NE");
    ASSERT_TRUE(w.terrainLoaded());
    const TGrd* g = w.terrainGrid();
    // The box spans the start point, and the start point's height is gdal's.
    EXPECT_LT(g->originX, 600051);
    // The cast makes the product and the sum double, so that rounding doesn't shift the far edge
    // at coordinates of this size.
    EXPECT_GT(g->originX + g->width * double(g->cellsize), 600051);
    EXPECT_LT(g->OriginY, 6200015);
    EXPECT_GT(g->OriginY + g->height * double(g->cellsize), 6200015);
    ScenePosition s;
    ASSERT_TRUE(WorldToScreen(w.frame(), suite().axisOrder, v.startX, v.startY, 0, s));
    // The model is asked at the scene's x and z, and dividing by heightFactor undoes the scaling.
    // A neighbouring cell would be off by at least 1, far beyond the tolerance.
    EXPECT_NEAR(w.terrainModel()->getTerrainZ(float(s.x), float(s.z)) / w.frame().heightFactor, expected, 1e-3);
}
