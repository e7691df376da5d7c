// The main window's terrain-grid entries and the 3D viewer hand-off, offscreen: a grid opened
// and closed from the menu, the selection handed to a recording stand-in of the viewer.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewerlaunch.h"
#include "editor/procedures/viewtransform.h"
#include "editor/procedures/worldfile.h"
#include "editor/calc/terrainbitmapdialog.h"
#include "editor/calc/viewer3ddialog.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Checks what the main window leaves on disk and passes on when it opens a terrain grid or starts
// the 3D viewer. The fixture installs a recording launcher in place of the real one, so a start
// only stores its arguments and notes whether the files they name have content at that moment. The
// tests trigger an action or fill in a dialog, take the recorded start off the list and compare
// its arguments with the drawing, the project and the view. Taking it off matters, because the
// next round then has to produce a start of its own.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Records each start and whether the named catalogue was there when the viewer started.
class RecordingViewer final : public ViewerLauncher {
  public:
    QList<QStringList> starts;
    QList<bool> catalogueThere, pictureThere;
    // The result reported to the caller; set to false, it plays a viewer that fails to start.
    bool answer = true;
    bool startViewer(const QStringList& arguments, bool) override {
        starts << arguments;
        // The size is taken during the call, because a look afterwards could not tell whether the
        // file was written before or after the start. An argument of "-" names no file and so
        // counts as absent.
        catalogueThere << (arguments.size() > 3 && QFileInfo(arguments[3]).size() > 0);
        pictureThere << (arguments.size() > 2 && QFileInfo(arguments[2]).size() > 0);
        return answer;
    }
};

class GridCommands : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.scriptedMessages = true}; }
    // Messages from building the window are dropped, so the tests start with an empty record.
    void prepare(DrawingState&) override {
        presenter.clear();
        previous = setViewerLauncher(&viewer);
    }
    void cleanUp() override {
        // The launcher is a member of the fixture, so the earlier one must be back in place before
        // the fixture is destroyed.
        setViewerLauncher(previous);
    }
    QAction* entry(const QString& text) const {
        for (QAction* a : form->findChildren<QAction*>())
            if (a->text() == text) return a;
        return nullptr;
    }
    // Looks through the slots from 1 upwards, which leaves 0 free to mean that no used slot has
    // the name.
    static int slotNamed(const QString& name) {
        for (int i = 1; i < pictureSlotCount; ++i)
            if (drawing().pictures[std::size_t(i)].Used && drawing().pictures[std::size_t(i)].PictName == name) return i;
        return 0;
    }

    RecordingViewer viewer;
    ViewerLauncher* previous = nullptr;
};

TEST_F(GridCommands, AGridOpenedFromTheMenuIsTheTerrainModelUntilClosed) {
    const QString grid = project.path() + QStringLiteral("/dtm.asc");
    QFile f(grid);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ncols 3\nnrows 2\nxllcorner 1000\nyllcorner 2000\ncellsize 10\nNODATA_value -9999\n1 2 3\n4 5 6\n");
    f.close();

    QAction* open = entry(QStringLiteral("Åbn &grid-fil"));
    ASSERT_TRUE(open);
    presenter.answerFiles(platform::FileChoice{{grid}, 1});
    open->trigger();
    DrawingState& d = drawing();
    ASSERT_TRUE(d.terrainActive);
    const int slot = slotNamed(QStringLiteral("DHM_Pict"));
    ASSERT_GT(slot, 0);
    // Three columns of 10 from 1000 reach easting 1030, stored negated as the left edge -1030. Two
    // rows of 10 from 2000 give the top edge 2020.
    EXPECT_DOUBLE_EQ(d.pictures[std::size_t(slot)].Rect.xmin, -1030);
    EXPECT_DOUBLE_EQ(d.pictures[std::size_t(slot)].Rect.ymax, 2020);

    entry(QStringLiteral("&Luk grid-fil"))->trigger();
    EXPECT_FALSE(d.terrainActive);
    EXPECT_EQ(slotNamed(QStringLiteral("DHM_Pict")), 0);
}

TEST_F(GridCommands, TheSelectionGoesToTheViewerAfterItsCatalogueIsWritten) {
    DrawingState& d = drawing();
    // The blanks around the job name must not reach the file name, which is expected as
    // sag7_tmp.pkt.
    suite().currentJob = QStringLiteral(" sag7 ");
    d.activeHeight = undefReal;
    for (int i = 0; i < 3; ++i) addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), -10 - i, 20 + i, 1 + i);
    for (punkttype* p = d.pointHead; p; p = p->next) p->selected = true;
    // The count is kept apart from the flags, so setting the flags by hand means setting it too.
    d.selCount = 3;

    for (bool started : {true, false}) {
        SCOPED_TRACE(started);
        viewer.answer = started;
        entry(QStringLiteral("&Vis 3D-model"))->trigger();
        ASSERT_FALSE(viewer.starts.isEmpty());
        const QStringList a = viewer.starts.takeLast();
        ASSERT_EQ(a.size(), 7);
        EXPECT_EQ(a[1], QStringLiteral("-"));
        EXPECT_EQ(a[2], QStringLiteral("-"));
        EXPECT_EQ(a[3], GetTempDir() + QStringLiteral("sag7_tmp.pkt"));
        EXPECT_EQ(a[6].toDouble(), 0.0);
        // The viewer is given the middle of the visible map, worked out here from two opposite
        // canvas corners. The y value comes first, in argument 4, and x follows in argument 5.
        const QPointF c0 = screenToWorld(d, 0, 0);
        const QPointF c1 = screenToWorld(d, int(d.canvasWidth), int(d.canvasHeight));
        EXPECT_NEAR(a[4].toDouble(), (c0.y() + c1.y()) / 2, 0.001);
        EXPECT_NEAR(a[5].toDouble(), (c0.x() + c1.x()) / 2, 0.001);
        EXPECT_TRUE(viewer.catalogueThere.takeLast());
        // The catalogue watch runs again however the start went.
        EXPECT_TRUE(form->Timer2->isActive());
    }
}

TEST_F(GridCommands, TheTerrainViewerGetsTheOpenGridTheMapPictureAndTheData) {
    DrawingState& d = drawing();
    const QString grid = project.path() + QStringLiteral("/dtm.asc");
    QFile f(grid);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2\n3 4\n");
    f.close();
    form->getDTMFile(d, grid);
    ASSERT_TRUE(d.terrainActive);
    // The picture's file name is built from this name: survey.pkt leads to survey_1.bmp in the
    // temporary folder.
    d.drawingFileName = project.path() + QStringLiteral("/survey.pkt");
    suite().currentJob = QStringLiteral("sag9");
    form->plotpunkter(0);

    struct Case {
        bool extent;
        int pictureArgument; // 2: the map snapshot
    } cases[] = {{true, 2}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extent);
        // Each round gets a new dialog, so the clicks below start from its prepared state and not
        // from the previous round's choices.
        Tmav3dF dialog;
        form->prepareViewerDialog(dialog);
        EXPECT_EQ(dialog.RzMRUComboBox1->currentText(), grid);
        EXPECT_EQ(dialog.CheckBox1->isEnabled(), !c.extent); // selected by "Alle data" of the first run
        dialog.CheckBox6->click();                    // "Alle data"
        if (c.extent) {
            dialog.CheckBox3->click(); // "Aktuelt udsnit"
            dialog.CheckBox4->click(); // "Vindue"
        }
        ASSERT_TRUE(form->startTerrainViewer(dialog));
        ASSERT_FALSE(viewer.starts.isEmpty());
        const QStringList a = viewer.starts.takeLast();
        ASSERT_EQ(a.size(), 10);
        EXPECT_EQ(a[1], grid);
        EXPECT_EQ(a[3], GetTempDir() + QStringLiteral("sag9_tmp.pkt"));
        EXPECT_TRUE(viewer.catalogueThere.takeLast());
        EXPECT_EQ(a[6], QStringLiteral("------------"));
        if (c.extent) {
            EXPECT_EQ(a[2], GetTempDir() + QStringLiteral("survey_1.bmp"));
            EXPECT_TRUE(viewer.pictureThere.takeLast());
            EXPECT_TRUE(QFileInfo::exists(worldFileName(a[2])));
            EXPECT_NE(a[7], QStringLiteral("-"));
        } else {
            // Discards this round's entry so that the list stays in step with the starts.
            viewer.pictureThere.takeLast();
            EXPECT_EQ(a[2], QStringLiteral("-"));
            EXPECT_EQ(a.mid(7, 2), (QStringList{QStringLiteral("-"), QStringLiteral("-")}));
        }
        EXPECT_TRUE(form->Timer2->isActive());
    }
}

TEST_F(GridCommands, TerrainPictureFilesExistWhenTheViewerStartsAndItsWorldFileCoversTheWindow) {
    DrawingState& d = drawing();
    // Eleven points lie on the diagonal of the window from a to b with heights 0 to 10, the range
    // the dialog is expected to propose in Edit2 and Edit3.
    for (int i = 0; i <= 10; ++i) addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), 100 + i, 200 + i, i);
    const QPointF a(100, 200), b(110, 210);
    // The expected world file is the same for both axis orders, so the user's order must not turn
    // the picture.
    for (const char* order : {"NE", "EN"}) {
        SCOPED_TRACE(order);
        suite().axisOrder = QString::fromLatin1(order);
        Tdan3DBitmapF dialog;
        ASSERT_TRUE(form->prepareTerrainBitmap(dialog, a, b));
        EXPECT_TRUE(dialog.inverseDistance->isChecked()); // nothing selected
        EXPECT_EQ(dialog.Edit2->text().toDouble(), 0);
        EXPECT_EQ(dialog.Edit3->text().toDouble(), 10);
        dialog.RzSpinEdit2->setValue(3);
        const QString bitmap = project.path() + QStringLiteral("/t.png");
        dialog.Edit7->setText(bitmap);
        dialog.Edit1->setText(project.path() + QStringLiteral("/t.asc"));
        dialog.CheckBox1->setChecked(true);
        presenter.answer(platform::Button::Yes);
        ASSERT_TRUE(form->runTerrainBitmap(dialog, a, b));
        ASSERT_FALSE(viewer.starts.isEmpty());
        const QStringList args = viewer.starts.takeLast();
        ASSERT_EQ(args.size(), 7);
        EXPECT_EQ(args.mid(3, 3), (QStringList{QStringLiteral("-"), QStringLiteral("0.0"), QStringLiteral("0.0")}));
        EXPECT_TRUE(viewer.pictureThere.takeLast());
        EXPECT_TRUE(QFileInfo(args[1]).size() > 0);
        QFile w(worldFileName(bitmap));
        ASSERT_TRUE(w.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(w.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 6);
        const double ps = lines[0].trimmed().toDouble();
        // A world file gives the centre of the upper left pixel, so half a pixel is taken off to
        // reach the picture's edge. Eastings 100 to 110 are negated, which makes -110 the left
        // edge; the top edge is northing 210.
        EXPECT_NEAR(lines[4].trimmed().toDouble() - ps / 2, -110, 1e-3);
        EXPECT_NEAR(lines[5].trimmed().toDouble() + ps / 2, 210, 1e-3);
        EXPECT_TRUE(form->Timer2->isActive());
    }

    // A picture that cannot be written: the viewer is not started on it.
    Tdan3DBitmapF dialog;
    ASSERT_TRUE(form->prepareTerrainBitmap(dialog, a, b));
    dialog.Edit7->setText(project.path() + QStringLiteral("/missing/t.png"));
    dialog.Edit1->setText(project.path() + QStringLiteral("/t.asc"));
    dialog.CheckBox1->setChecked(true);
    presenter.answer(platform::Button::Yes);
    EXPECT_FALSE(form->runTerrainBitmap(dialog, a, b));
    // The loop above took each of its starts off the list, so an entry here could only come from
    // this failed run.
    EXPECT_TRUE(viewer.starts.isEmpty());
}

} // namespace
} // namespace kvp
