// The main menu's saves: "Gem &DHM" only with a terrain and writing the chosen grid, "&Gem" the
// scene as a catalogue that builds the same objects again, "Gem &3D Scene" ten lines that read
// back as the start values; "Fuld skærm" only while the window is maximised.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "common/geometry/terrain_grid.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "platform/textfile.h"
#include "viewer3d/core/setupfile.h"
#include "viewer3d/scene/sceneview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Drives the main window's save commands through the menu's own actions while a scripted presenter
// answers the file dialogs, so enabling, captions, written files and change flags are checked
// together. An answer has to be queued before the trigger that asks for it, and a pending count of
// zero at the end shows that none was left over. What was saved is read back and compared with
// what the window started from. Full screen needs a window that is really shown, so that child
// test skips itself unless the variable below is set, and the last test runs it under Xvfb.
const char* childVariable = "KVP_XVFB_FULL_SCREEN";

void copyProject(const QString& to) {
    ASSERT_TRUE(CopyDemoParameters(to));
}

// Looks through the main menu's direct actions only, and the caption has to match exactly, the &
// of the shortcut included. A changed caption therefore gives null here, not a wrong entry.
QAction* menuEntry(TfrmMain& w, const QString& caption) {
    for (QAction* a : w.mainMenu()->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

// Wraps one name as the answer of a file dialog. A cancelled dialog is answered with std::nullopt
// instead.
platform::FileChoice file(const QString& name) {
    platform::FileChoice c;
    c.files = {name};
    return c;
}

// The file is closed when f goes out of scope, so the bytes are on disk before a window reads
// them.
void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(SaveCommands, TerrainSavesOnlyWithATerrainAndToTheChosenFile) {
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    const QString asc = tmp.filePath(QStringLiteral("terr.asc"));
    writeBytes(asc, "ncols 3\nnrows 2\nxllcorner 600000\nyllcorner 6200000\ncellsize 2\nNODATA_value -9999\n"
                    "1 2 3\n4 5 6\n");
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    {
        // The window without a terrain lives in its own block and is gone before the one with a
        // terrain is built.
        StartValues v;
        v.projectFolder = tmp.path();
        v.gridFile = QStringLiteral("-");
        TfrmMain w(v);
        ASSERT_TRUE(w.create());
        for (const char* caption : {"Gem &DHM", "Gem DHM (&fokus-omr.)"}) {
            QAction* a = menuEntry(w, QString::fromUtf8(caption));
            ASSERT_NE(a, nullptr) << caption;
            EXPECT_FALSE(a->isEnabled()) << caption << " without a terrain";
        }
    }
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = asc;
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    QAction* save = menuEntry(w, QStringLiteral("Gem &DHM"));
    ASSERT_TRUE(save && save->isEnabled());
    // Cancelled: nothing written.
    messages.answerFiles(std::nullopt);
    save->trigger();
    EXPECT_EQ(messages.lastFileRequest()->caption, u"Gem 3D DHM-fil");
    EXPECT_EQ(messages.lastFileRequest()->fileName, u"kvp3d.tif");
    const QString copy = tmp.filePath(QStringLiteral("kopi.asc"));
    EXPECT_FALSE(QFile::exists(copy));
    // Set by hand, so that finding it false after the save proves the save cleared it.
    w.terrainModel()->terrainChanged = true;
    messages.answerFiles(file(copy));
    save->trigger();
    TGrd back;
    ASSERT_EQ(back.Loadfromfile(copy), GridStatus::Ok);
    // The grid text lists its rows from the north, 1 2 3 and then 4 5 6, while pts[0] is the
    // southernmost row. The lower left cell is therefore 4, and a save that turned the rows over
    // would give 1.
    EXPECT_FLOAT_EQ(back.pts[0][0], 4);
    EXPECT_FALSE(w.terrainModel()->terrainChanged);
    // The saved copy becomes the window's grid file, so a later start from these values opens the
    // copy.
    EXPECT_EQ(w.startValues().gridFile, copy);
    EXPECT_EQ(messages.pending(), 0);
}

TEST(SaveCommands, SceneCatalogueAndStartUpFileReadBack) {
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    const QString catalogue = tmp.filePath(QStringLiteral("pkt.kpt"));
    QByteArray bytes = " 8 Punktkatalog\r\n";
    // Four corners of a 10 by 10 square in walking order: (512100, 6123100), (512110, 6123100),
    // (512110, 6123110), (512100, 6123110). The first three carry 140.1 and the last 140.8, which
    // ends the face, so they give one polygon and not four objects.
    for (int i = 0; i < 4; ++i)
        bytes += QStringLiteral(" 6 %1 140.%2 %3 %4 10.0\r\n")
                     .arg(i + 1)
                     .arg(i == 3 ? 8 : 1)
                     .arg(512100.0 + (i == 1 || i == 2) * 10, 0, 'f', 1)
                     .arg(6123100.0 + (i >= 2) * 10, 0, 'f', 1)
                     .toLatin1();
    // A single point with a code of its own, which comes out as the one box counted below.
    bytes += " 6 5 K 512120.0 6123120.0 11.0\r\n";
    writeBytes(catalogue, bytes);
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = QStringLiteral("-");
    v.pointFile = catalogue;
    v.startX = 512105;
    v.startY = 6123105;
    v.startZ = 12.5;
    v.argumentCount = 7;
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    const int faces = w.sceneModel().count(SceneKind::Polygon), boxes = w.sceneModel().count(SceneKind::Cube);
    ASSERT_EQ(faces, 1);
    ASSERT_EQ(boxes, 1);

    // "&Gem": the chosen name becomes the point file; the old one is kept as its backup.
    const QString saved = tmp.filePath(QStringLiteral("gemt.kpt"));
    // Raised by hand, since nothing was edited; the check after the save then shows that the save
    // lowers it.
    w.dataChanged = true;
    messages.answerFiles(file(saved));
    menuEntry(w, QStringLiteral("&Gem"))->trigger();
    EXPECT_EQ(messages.lastFileRequest()->caption, u"Gem data");
    EXPECT_FALSE(w.dataChanged);
    EXPECT_EQ(w.startValues().pointFile, saved);
    const platform::ReadLinesResult read = platform::readTextFile(saved);
    ASSERT_EQ(read.error, platform::FileError::None);
    // Only the point file differs from the first start, so equal counts in the second window can
    // come only from what was saved.
    StartValues again = v;
    again.pointFile = saved;
    TfrmMain reopened(again);
    ASSERT_TRUE(reopened.create());
    EXPECT_EQ(reopened.sceneModel().count(SceneKind::Polygon), faces);
    EXPECT_EQ(reopened.sceneModel().count(SceneKind::Cube), boxes);
    // The point's number has to survive the trip too; it is trimmed because the record may hold it
    // padded.
    EXPECT_EQ(reopened.sceneModel().list(SceneKind::Cube)[0].nodes[0].record.number.trimmed(), u"5");

    // "Gem &3D Scene": ten lines giving back the start values and the saved point file.
    const QString setup = tmp.filePath(QStringLiteral("scene.txt"));
    messages.answerFiles(file(setup));
    menuEntry(w, QStringLiteral("Gem &3D Scene"))->trigger();
    EXPECT_EQ(messages.lastFileRequest()->caption, u"Gem opsætning");
    const platform::ReadLinesResult lines = platform::readTextFile(setup);
    ASSERT_EQ(lines.lines.size(), 10);
    StartValues back;
    // The start coordinates are read into back, while the two file names come back in the result
    // and have to be tested for presence before they are dereferenced.
    const SetupFields fields = ReadSetupLines(lines.lines, back);
    ASSERT_TRUE(fields.projectFolder && fields.pointFile);
    EXPECT_EQ(*fields.projectFolder, tmp.path());
    EXPECT_EQ(*fields.pointFile, saved);
    EXPECT_FLOAT_EQ(back.startX, v.startX);
    EXPECT_FLOAT_EQ(back.startY, v.startY);
    EXPECT_FLOAT_EQ(back.startZ, v.startZ);
    EXPECT_EQ(messages.pending(), 0);
}

TEST(XvfbFullScreenChild, FullScreenOnlyWhileMaximised) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    resetSuite();
    QTemporaryDir tmp;
    copyProject(tmp.path());
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    v.projectFolder = tmp.path();
    v.gridFile = QStringLiteral("-");
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    w.resize(800, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Found by object name; the panel's visibility tells whether the ordinary layout is showing.
    QWidget* panel = w.findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    // The first call comes while the window is 800 by 600 and not maximised, so it must change
    // nothing.
    w.toggleFullScreen();
    EXPECT_FALSE(w.fullScreenShown()) << "a window that is not maximised";
    EXPECT_TRUE(panel->isVisible());
    w.showMaximized();
    // Runs the event loop briefly so that pending window events are handled before the state is
    // read.
    QTest::qWait(20);
    ASSERT_TRUE(w.isMaximized());
    w.toggleFullScreen();
    EXPECT_TRUE(w.fullScreenShown());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(w.statusBar()->isVisible());
    // The same call leads back, and both the panel and the status bar have to return.
    w.toggleFullScreen();
    EXPECT_FALSE(w.fullScreenShown());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(w.statusBar()->isVisible());
    w.close();
}

TEST(XvfbFullScreen, UnderARealXServer) {
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbFullScreenChild.*"), 1);
}
