// The main window's point-cloud and path commands: a copy over the object limit is refused
// with its message before any catalogue line is written, one within it adds objects and lines;
// a run along a path of n points takes n - 1 steps and puts the picked box back exactly, also
// when the window closes during the run; a code without a cloud is said; the snaps; a catalogue
// imported at the target stands there; colouring takes the range confirmed in "3D Farver".
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"
#include "viewer3d/windows/importwindow.h"
#include "viewer3d/windows/pathwindow.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "common/dialogs/records/colourscale.h"
#include "common/dialogs/records/colourscaledialog.h"
#include "common/dialogs/records/swatch.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "viewer3d/scene/sceneview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <osg/MatrixTransform>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {


// Runs the main window's cloud commands on a small made-up scene and compares the model, the input
// lines and the scene nodes before and after. The fixture first gives the code table its entries
// and then feeds point records through addSceneLines, since the entry of a code decides what its
// points become. Tests set the window's shared inputs or its child windows' controls and then
// start the command; modal dialogs are answered by a timer armed beforehand. The record helper
// swaps its coordinates under axis order NE: y = 10, x = 3 is written as y = 3, x = 10.
QString point(int number, const QString& code, double y, double x, double z) {
    PointFields f;
    f.number = QString::number(number);
    f.code = code;
    f.origin = QStringLiteral("-");
    if (suite().axisOrder == u"NE") std::swap(y, x);
    f.y = y, f.x = x, f.z = z;
    return FormatPointRecordFixed(f);
}

void addEntry(Code3DTable& table, const char* type, const char* code) {
    table_data_3d e = Code3DTable::defaultEntry(table.count() + 1);
    e.mat_type = QString::fromLatin1(type);
    e.mat_code = QString::fromLatin1(code);
    e.mat_theme = QStringLiteral("Test");
    e.mat_filename = QStringLiteral("-");
    table.append(e);
}

// Members are destroyed in reverse order: the window goes first, while the presenter scope and the
// project folder it was given still exist. Keep w last when adding members.
class CloudCommands : public ::testing::Test {
protected:
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(CopyDemoParameters(tmp.path()));
        StartValues v;
        v.projectFolder = tmp.path();
        w = std::make_unique<TfrmMain>(v);
        ASSERT_TRUE(w->create());
        addEntry(w->codeTable(), "POINT", "500");
        addEntry(w->codeTable(), "SPHERE", "700");
        addEntry(w->codeTable(), "POINT", "501");
        QStringList lines;
        // Five points of one code, at y = 0, 10, 20, 30 and 40, become one cloud; the tests count
        // on five copies, four path steps and the spacing of 10.
        for (int i = 0; i < 5; ++i) lines << point(9000 + i, QStringLiteral("500.0"), 10.0 * i, 3, 1);
        lines << point(9100, QStringLiteral("999.0"), -20, -20, 2); // a box (no entry)
        w->addSceneLines(lines);
    }
    // Boxes are numbered from 0, so the last is count - 1; this needs at least one box, which the
    // 999 record in SetUp provides.
    ObjectRef lastBox() const { return {SceneKind::Cube, w->sceneModel().count(SceneKind::Cube) - 1}; }

    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    std::unique_ptr<TfrmMain> w;
};

} // namespace

TEST_F(CloudCommands, ACopyOverTheLimitIsRefusedBeforeAnyLineIsWritten) {
    CloudFunctionInputs& in = w->cloudInputs();
    in.heightInterval = true;
    in.minHeight = -1e6;
    in.maxHeight = 1e6;
    in.group = QStringLiteral("500");
    in.newCode = QStringLiteral("700");
    in.newType = QStringLiteral("SPHERE");
    const int spheres = w->sceneModel().count(SceneKind::Sphere);
    // With 9996 spheres in place the five copies would make 10001. The refusal is all or nothing:
    // afterwards the count must still be 9996, with no partial fill.
    for (int i = spheres; i < 9996; ++i) w->sceneModel().append(SceneKind::Sphere)->tag = 1;
    const qsizetype lines = w->inputList().size();
    EXPECT_FALSE(w->copyCloudPoints());
    EXPECT_EQ(w->inputList().size(), lines);
    EXPECT_EQ(w->sceneModel().count(SceneKind::Sphere), 9996);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().back().text, u"Der kan ikke oprettes 5 kugler.");

    // Room for them: five new spheres and five lines of the new code.
    w->sceneModel().list(SceneKind::Sphere).resize(std::size_t(spheres));
    EXPECT_TRUE(w->copyCloudPoints());
    ASSERT_EQ(w->inputList().size(), lines + 5);
    EXPECT_EQ(w->sceneModel().count(SceneKind::Sphere), spheres + 5);
    EXPECT_TRUE(w->inputList().back().contains(u"700.0")) << w->inputList().back().toStdString();
    // The fifth new sphere, counted from 0. A node here shows that the copies reached the scene
    // graph and not just the model.
    EXPECT_NE(w->nodeOf({SceneKind::Sphere, spheres + 4}), nullptr);
    EXPECT_TRUE(w->dataChanged);

    // The selection box at the target takes only what lies inside it.
    in.heightInterval = false;
    in.area = true;
    in.region = 0;
    // The points stand 10 apart, so a region of size 4 around the first one holds that point
    // alone: lines + 5 becomes lines + 6.
    in.size = 4;
    const SceneNode first = w->sceneModel().list(SceneKind::PointCloud).back().nodes.front();
    w->setTargetPosition({first.x, first.y, first.z});
    w->placeSelectionRegion();
    ASSERT_TRUE(Scene::isVisible(w->selectionBox()));
    EXPECT_TRUE(w->copyCloudPoints());
    EXPECT_EQ(w->inputList().size(), lines + 6);
    EXPECT_FALSE(Scene::isVisible(w->selectionBox()));
}

TEST_F(CloudCommands, APathRunPutsThePickedBoxBackExactly) {
    w->setPickedObject(lastBox());
    // OSG multiplies row vectors from the left, so rotations put in front of the old matrix act
    // first: the box turns about its own origin and keeps its place.
    auto* box = dynamic_cast<osg::MatrixTransform*>(w->nodeOf(lastBox()));
    ASSERT_NE(box, nullptr);
    // Turned, pitched and rolled before the run.
    box->setMatrix(osg::Matrixd::rotate(0.3, osg::Vec3d(0, 1, 0)) * osg::Matrixd::rotate(0.2, osg::Vec3d(1, 0, 0)) *
                   osg::Matrixd::rotate(0.1, osg::Vec3d(0, 0, 1)) * box->getMatrix());
    // Keeps the full matrix because the comparison after the run is exact; a box rebuilt from
    // position and angles could differ by rounding.
    const osg::Matrixd before = box->getMatrix();
    const osg::Vec3 eye = w->sceneView()->eye(), target = w->targetPosition();
    TpathF* path = w->pathWindow();
    path->show();
    path->codeList()->setCurrentIndex(path->codeList()->findText(QStringLiteral("500"), Qt::MatchStartsWith));
    ASSERT_EQ(path->pathCode(), u"500");

    path->startButton()->click();
    ASSERT_TRUE(w->pathRunning());
    EXPECT_TRUE(path->stopButton()->isEnabled());
    std::vector<double> xs;
    // The steps are called by hand, which fixes their number: from the first point the box needs
    // four steps to reach the fifth, and the run must still be on after the fourth.
    for (int step = 0; step < 4; ++step) {
        w->pathStep();
        ASSERT_TRUE(w->pathRunning()) << step;
        xs.push_back(box->getMatrix().getTrans().x());
    }
    for (int i = 1; i < 4; ++i) EXPECT_GT(xs[std::size_t(i)], xs[std::size_t(i - 1)]);
    w->pathStep(); // past the last of the five points: the stop
    EXPECT_FALSE(w->pathRunning());
    EXPECT_EQ(box->getMatrix(), before);
    EXPECT_EQ(w->sceneView()->eye(), eye);
    EXPECT_EQ(w->targetPosition(), target);
    EXPECT_TRUE(path->startButton()->isEnabled());
    EXPECT_FALSE(path->stopButton()->isEnabled());

    // The window closed during a run stops it the same way.
    path->cameraBox()->setChecked(true);
    path->startButton()->click();
    // Two steps leave the box in mid-path. The checks that box and eye have moved come before the
    // close, since otherwise the restore would prove nothing.
    w->pathStep();
    w->pathStep();
    EXPECT_NE(box->getMatrix(), before);
    EXPECT_NE(w->sceneView()->eye(), eye);
    path->close();
    EXPECT_FALSE(w->pathRunning());
    EXPECT_EQ(box->getMatrix(), before);
    EXPECT_EQ(w->sceneView()->eye(), eye);

    // Nothing picked: the sphere runs and is hidden at the stop.
    w->setPickedObject({});
    path->show();
    path->startButton()->click();
    w->pathStep();
    EXPECT_TRUE(Scene::isVisible(w->pathSphere()));
    path->stopButton()->click();
    EXPECT_FALSE(Scene::isVisible(w->pathSphere()));
}

TEST_F(CloudCommands, ACodeWithoutACloudIsSaidAndNothingStarts) {
    TpathF* path = w->pathWindow();
    path->show();
    // 501 has an entry in the code table but no points in this test, so it can be chosen in the
    // list and still has no path to follow.
    path->codeList()->setCurrentIndex(path->codeList()->findText(QStringLiteral("501"), Qt::MatchStartsWith));
    path->startButton()->click();
    EXPECT_FALSE(w->pathRunning());
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().back().text, u"Sti er ikke defineret, kode=501");
    EXPECT_TRUE(path->startButton()->isEnabled());
}

TEST_F(CloudCommands, SnapMaxAndMinMoveTheTargetToTheHighestAndLowestPointWithinTheDistance) {
    auto* group = w->findChild<QWidget*>(QStringLiteral("PntCloudGroup"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isEnabled());
    // Around (100, 100): a low point near, a high one farther, a higher one out of reach.
    w->addSceneLines({point(9200, QStringLiteral("501.0"), 100.5, 100, 4), point(9201, QStringLiteral("501.0"), 102, 100, 9),
                      point(9202, QStringLiteral("501.0"), 100, 101, 2), point(9203, QStringLiteral("501.0"), 110, 100, 50)});
    // A reference into the model's list, to be used only while no further cloud is added.
    const SceneObject& cloud = w->sceneModel().list(SceneKind::PointCloud).back();
    ASSERT_EQ(cloud.nodes.size(), 4u);
    w->setTargetPosition({cloud.nodes[0].x - 0.5f, 0, cloud.nodes[0].z});
    w->findChild<QDoubleSpinBox*>(QStringLiteral("snapDistance2D"))->setValue(3);
    // In plan the four points are 0.5, 2, 1 and 10 from the target. With a reach of 3 the last
    // drops out, and of the heights 4, 9 and 2 the 9 wins.
    w->findChild<QPushButton*>(QStringLiteral("Button224"))->click();
    EXPECT_EQ(w->targetPosition(), osg::Vec3(cloud.nodes[1].x, cloud.nodes[1].y, cloud.nodes[1].z));
    // The search starts from the new target at y = 102: the distances are now 1.5, 0, about 2.24
    // and 8, so the point of height 2 is still within 3.
    w->findChild<QPushButton*>(QStringLiteral("Button225"))->click();
    EXPECT_EQ(w->targetPosition(), osg::Vec3(cloud.nodes[2].x, cloud.nodes[2].y, cloud.nodes[2].z));
    // Nothing within reach: the target stays.
    w->setTargetPosition({cloud.nodes[0].x + 500, 0, cloud.nodes[0].z});
    const osg::Vec3 away = w->targetPosition();
    w->findChild<QPushButton*>(QStringLiteral("Button225"))->click();
    EXPECT_EQ(w->targetPosition(), away);
}

TEST_F(CloudCommands, ImportedDataPlacedAtTheTargetStandsThere) {
    const QString file = tmp.filePath(QStringLiteral("model.pkt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((point(1, QStringLiteral("12.0"), 0, 0, 10) + "\r\n" + point(2, QStringLiteral("12.0"), 2, 2, 20) + "\r\n").toLatin1());
    // Closed before the dialog reads it, because QFile buffers writes and the records might not be
    // on disk yet.
    f.close();
    QAction* entry = nullptr;
    for (QAction* a : w->mainMenu()->actions())
        if (a->text() == u"I&ndlæs data") entry = a;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    const SceneNode anchor = w->sceneModel().list(SceneKind::PointCloud).front().nodes[2];
    w->setTargetPosition({anchor.x, anchor.y, anchor.z});
    const int boxes = w->sceneModel().count(SceneKind::Cube);
    const qsizetype lines = w->inputList().size();
    // Armed before the menu entry is triggered: the modal dialog blocks the test there, and its
    // own event loop is what lets the timer fire and fill it in.
    QTimer::singleShot(50, [file] {
        auto* d = qobject_cast<TimportDataF*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->fileField()->setEditText(file);
        d->updateButton()->click();
        d->placeBox()->setChecked(true);
        d->centreButton(1)->setChecked(true); // "( 0, 0, Zmin)"
        d->loadButton()->click();
    });
    entry->trigger();
    ASSERT_EQ(w->sceneModel().count(SceneKind::Cube), boxes + 2);
    EXPECT_EQ(w->inputList().size(), lines + 2);
    const SceneNode& low = w->sceneModel().list(SceneKind::Cube)[std::size_t(boxes)].nodes.front();
    const SceneNode& high = w->sceneModel().list(SceneKind::Cube)[std::size_t(boxes + 1)].nodes.front();
    // The plan centre on the target, the lowest height at the target's.
    EXPECT_NEAR((low.x + high.x) / 2, anchor.x, 1e-3);
    // The records at (0, 0) and (2, 2) have their centre at (1, 1), so on each axis one box stands
    // 1 before the target and the other 1 beyond it.
    EXPECT_NEAR((low.z + high.z) / 2, anchor.z, 1e-3);
    EXPECT_NEAR(low.y, anchor.y, 1e-3);
    // The heights 10 and 20 keep their difference of 10, scaled to scene height, although the low
    // box has moved to the target's height.
    EXPECT_NEAR(high.y - low.y, 10 * w->frame().heightFactor, 1e-3);
}

TEST_F(CloudCommands, ColouringTakesTheConfirmedScaleAndCancelChangesNothing) {
    w->addSceneLines({point(9300, QStringLiteral("501.0"), 50, 50, 0), point(9301, QStringLiteral("501.0"), 51, 50, 10),
                      point(9302, QStringLiteral("501.0"), 52, 50, 11)});
    const int last = w->sceneModel().count(SceneKind::PointCloud) - 1;
    const SceneObject& cloud = w->sceneModel().list(SceneKind::PointCloud)[std::size_t(last)];
    // A copy, while cloud is a reference: colouring changes what cloud shows and leaves this list
    // as it was.
    const std::vector<uint32_t> before = cloud.colours;
    // The user narrows the range to the heights 0 .. 10.
    auto answer = [](bool ok) {
        // The limits are typed before Cancel too, so that round shows that typed values alone
        // colour nothing.
        QTimer::singleShot(50, [ok] {
            auto* d = qobject_cast<Tdan3DBitmapPntF*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), u"3D Farver");
            EXPECT_FALSE(d->Shape3->isEnabled());
            d->EditMin->setText(QStringLiteral("0"));
            d->EditMax->setText(QStringLiteral("10"));
            (ok ? d->OKButton : d->CancelButton)->click();
        });
    };
    w->cloudInputs().group = QStringLiteral("501");
    answer(false);
    w->colourCloudPoints();
    EXPECT_EQ(cloud.colours, before);
    answer(true);
    w->colourCloudPoints();
    const ColourScaleSettings& s = colourScale();
    ASSERT_NEAR(s.dataMax, 10, 1e-9);
    const QImage scale = s.scale.isNull() ? DrawColourScale(s) : s.scale;
    // Packs red into the lowest byte, the reverse of QRgb: red 255, green 128, blue 0 gives 255 +
    // 128 * 256 = 33023.
    auto pixel = [&](int x) {
        const QRgb p = scale.pixel(x, 1);
        return uint32_t(qRed(p)) | uint32_t(qGreen(p)) << 8 | uint32_t(qBlue(p)) << 16;
    };
    // The lowest height takes the first column, the highest the last; one above keeps its colour.
    EXPECT_EQ(cloud.colours[0], pixel(0));
    EXPECT_EQ(cloud.colours[1], pixel(scale.width() - 1));
    EXPECT_EQ(cloud.colours[2], before[2]);
}
