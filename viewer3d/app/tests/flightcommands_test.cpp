// The eye and target lists, the flight and its video, measuring and the profile in the main
// window: a flight to the third eye point takes equal steps on the flight timer, a removed eye
// point stays away after saving and reopening, eye and target at one place are refused, the
// "Mål" fields follow the target, the profile needs a picked line and adds its records; under
// a real X server a recorded flight gives a video of the view's size with a frame a tick.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "common/dialogs/profilewindow.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/core/videorecorder.h"
#include "viewer3d/scene/scenetimers.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/flightpanel.h"
#include "viewer3d/windows/measurepage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const char* childVariable = "KVP_XVFB_FLIGHT";

class FlightWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(CopyDemoParameters(tmp.path()));
        // A line of two points 10 m apart.
        QFile f(catalogue);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" 8 Punktkatalog\r\n 6 1 200.1 512100.0 6123100.0 10.0\r\n 6 2 200.9 512110.0 6123100.0 10.0\r\n");
        f.close();
        start.projectFolder = tmp.path();
        start.gridFile = QStringLiteral("-");
        start.pointFile = catalogue;
        start.startX = 512105;
        start.startY = 6123100;
        start.argumentCount = 7;
    }
    QTemporaryDir tmp;
    QString catalogue = tmp.filePath(QStringLiteral("linje.kpt"));
    StartValues start;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
};

void place(TfrmMain& w, const osg::Vec3& eye, const osg::Vec3& target) {
    w.sceneView()->lookAt(eye, target);
}

void click(QListWidget* list, int row) {
    TFlightPanel::choose(list, row);
    emit list->itemClicked(list->item(row));
}

osg::Vec3 unit(const osg::Vec3& from, const osg::Vec3& to) {
    osg::Vec3 d = to - from;
    d.normalize();
    return d;
}

} // namespace

TEST_F(FlightWindow, FlightStepsRemovalSavedAndReopened) {
    TfrmMain w(start);
    ASSERT_TRUE(w.create());
    TFlightPanel* panel = w.flightPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(w.findChild<QWidget*>(QStringLiteral("KameraPage"))->findChild<TFlightPanel*>(), nullptr);
    EXPECT_EQ(panel->JvSpinEdit10->value(), 200);
    const osg::Vec3 target(0, 0, 0);
    const osg::Vec3 eyes[] = {{-20, 10, 0}, {-10, 10, 5}, {10, 30, 45}};
    for (const osg::Vec3& e : eyes) {
        place(w, e, target);
        QTest::mouseClick(panel->SpeedButton11, Qt::LeftButton);
    }
    ASSERT_EQ(panel->ListBox1->count(), 3);
    EXPECT_EQ(panel->ListBox1->item(2)->text(), u"VPO3");
    EXPECT_TRUE(w.dataChanged);
    EXPECT_EQ(w.inputList().size(), 6);

    // The flight on the flight timer: start at the second, the tick goes to the third in five steps.
    panel->JvSpinEdit1->setValue(4);
    TFlightPanel::choose(panel->ListBox1, 1);
    QTest::mouseClick(panel->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(w.flightRunning());
    EXPECT_EQ(w.flightTimer()->interval(), 200);
    std::vector<osg::Vec3> seen;
    auto conn = QObject::connect(&w, &TfrmMain::cameraChanged, [&] { seen.push_back(w.sceneView()->eye()); });
    w.flightTick();
    QObject::disconnect(conn);
    ASSERT_EQ(seen.size(), 5u);
    const osg::Vec3 step = (eyes[2] - eyes[1]) / 4;
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_LT((seen[k] - (eyes[1] + step * float(k))).length(), 1e-3) << k;
    EXPECT_LT((unit(w.sceneView()->eye(), w.sceneView()->target()) - unit(eyes[2], target)).length(), 1e-4);
    EXPECT_LT((w.sceneView()->target() - target).length(), 1e-3) << "the target where it stood";
    w.flightTick(); // past the last: the flight ends
    EXPECT_FALSE(w.flightRunning());
    EXPECT_EQ(TFlightPanel::chosen(panel->ListBox1), -1);

    // "Find" takes the point number whatever its letter case, "&Bund" the last entry.
    messages.answerText(QStringLiteral("vpo1"));
    panel->findChild<QAction*>(QStringLiteral("Find1"))->trigger();
    EXPECT_EQ(TFlightPanel::chosen(panel->ListBox1), 0);
    EXPECT_LT((w.sceneView()->eye() - eyes[0]).length(), 1e-3);
    panel->findChild<QAction*>(QStringLiteral("Bund1"))->trigger();
    EXPECT_EQ(TFlightPanel::chosen(panel->ListBox1), 2);
    EXPECT_LT((w.sceneView()->eye() - eyes[2]).length(), 1e-3);

    // "&Fjern" of the middle eye point; saved and reopened it stays away.
    TFlightPanel::choose(panel->ListBox1, 1);
    panel->findChild<QAction*>(QStringLiteral("Fjern1"))->trigger();
    ASSERT_EQ(panel->ListBox1->count(), 2);
    EXPECT_EQ(panel->ListBox1->item(1)->text(), u"VPO3");
    EXPECT_EQ(w.nodeOf({SceneKind::Cube, 1}), nullptr) << "its box left the scene";
    const QString saved = tmp.filePath(QStringLiteral("gemt.kpt"));
    ASSERT_TRUE(w.savePntData(saved, true));
    StartValues again = start;
    again.pointFile = saved;
    TfrmMain reopened(again);
    ASSERT_TRUE(reopened.create());
    QListWidget* list = reopened.flightPanel()->ListBox1;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), u"VPO1");
    EXPECT_EQ(list->item(1)->text(), u"VPO3");
    // Chosen by a click, the eye point gives back its view.
    place(reopened, {100, 100, 100}, {90, 90, 90});
    click(list, 1);
    EXPECT_LT((reopened.sceneView()->eye() - eyes[2]).length(), 2e-3);
    EXPECT_LT((unit(reopened.sceneView()->eye(), reopened.sceneView()->target()) - unit(eyes[2], target)).length(), 1e-4);
    EXPECT_EQ(messages.unanswered(), 0);
}

TEST_F(FlightWindow, EyePointsReadAtStartUpTurnByTheGridConvergence) {
    // An eye point far east of the zone's central meridian, where the convergence is large.
    QFile f(catalogue);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 8 Punktkatalog\r\n 6 VPO1 VPO 6200010.0 700005.0 10.0 100 12 30\r\n");
    f.close();
    start.startX = 6200000;
    start.startY = 700000;
    TfrmMain w(start);
    ASSERT_TRUE(w.create());
    ASSERT_GT(std::fabs(w.gridConvergence()), 1);
    ASSERT_EQ(w.sceneModel().eyePoints.size(), 1u);
    EXPECT_NEAR(w.sceneModel().eyePoints[0].turn, 30 + w.gridConvergence(), 1e-9);
    EXPECT_NEAR(w.sceneModel().eyePoints[0].pitch, 12, 1e-9);
    // One added now is stored without it and read back with it.
    w.sceneView()->lookAt({0, 5, 0}, {10, 5, 10});
    w.addEyePoint();
    const QString saved = tmp.filePath(QStringLiteral("gemt.kpt"));
    ASSERT_TRUE(w.savePntData(saved, true));
    StartValues again = start;
    again.pointFile = saved;
    TfrmMain reopened(again);
    ASSERT_TRUE(reopened.create());
    ASSERT_EQ(reopened.sceneModel().eyePoints.size(), 2u);
    // (The reopened target, and with it the convergence, moves a little with the added point.)
    EXPECT_NEAR(reopened.gridConvergence(), w.gridConvergence(), 1e-3);
    EXPECT_NEAR(reopened.sceneModel().eyePoints[1].turn, 45, 1e-3);
    EXPECT_NEAR(reopened.sceneModel().eyePoints[0].turn, 30 + reopened.gridConvergence(), 1e-9);
}

TEST_F(FlightWindow, EmptyListsSameEyeAndTargetAndKeys) {
    TfrmMain w(start);
    ASSERT_TRUE(w.create());
    TFlightPanel* panel = w.flightPanel();
    QTest::mouseClick(panel->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(w.flightRunning());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().back().text, u"Der skal være mindst 1 punkt i listen med øjepunkter");

    // The keys D, T, V and Num + are the window's command keys; D adds a target point.
    for (int key : {int(Qt::Key_D), int(Qt::Key_T), int(Qt::Key_V), int(Qt::Key_Plus)})
        EXPECT_TRUE(w.keyCommands().count(key)) << key;
    place(w, {-20, 10, 0}, {1, 2, 3});
    w.keyCommands().at(Qt::Key_D)(Qt::NoModifier);
    ASSERT_EQ(panel->ListBox2->count(), 1);
    EXPECT_EQ(panel->ListBox2->item(0)->text(), u"TPO1");
    // Choosing it with the eye at its place is refused; a little away it is the target.
    place(w, {1, 2, 3.005f}, {5, 5, 5});
    click(panel->ListBox2, 0);
    EXPECT_EQ(messages.shown().back().text, u"Øje- og sigte-punkt må ikke være ens!");
    EXPECT_EQ(w.sceneView()->target(), osg::Vec3(5, 5, 5));
    place(w, {1, 2, 3.02f}, {5, 5, 5});
    click(panel->ListBox2, 0);
    EXPECT_LT((w.sceneView()->target() - osg::Vec3(1, 2, 3)).length(), 1e-3);
    EXPECT_EQ(w.sceneView()->eye(), osg::Vec3(1, 2, 3.02f));

    // "&Omdøb" asks for the new number; "Vis punkter" hides and shows the list's boxes.
    TFlightPanel::choose(panel->ListBox2, 0);
    messages.answerText(QStringLiteral("KIRKE"));
    panel->findChild<QAction*>(QStringLiteral("Omdb1"))->trigger();
    EXPECT_EQ(panel->ListBox2->item(0)->text(), u"KIRKE");
    osg::Node* box = w.nodeOf({SceneKind::Cube, w.sceneModel().targetPoints[0] - 1});
    ASSERT_NE(box, nullptr);
    panel->CheckBox12->setChecked(false);
    EXPECT_FALSE(Scene::isVisible(box));
    panel->CheckBox12->setChecked(true);
    EXPECT_TRUE(Scene::isVisible(box));

    // "Sigte&Punkt (T)" on the picked line: its middle.
    w.setPickedObject({SceneKind::Line, 0});
    place(w, {0, 50, 0}, {0, 0, 0});
    w.keyCommands().at(Qt::Key_T)(Qt::NoModifier);
    const SceneObject& line = w.sceneModel().list(SceneKind::Line)[0];
    const osg::Vec3 middle((line.nodes[0].x + line.nodes[1].x) / 2, (line.nodes[0].y + line.nodes[1].y) / 2,
                           (line.nodes[0].z + line.nodes[1].z) / 2);
    EXPECT_LT((w.targetPosition() - middle).length(), 1e-4);
}

TEST_F(FlightWindow, MeasuringFollowsTheTargetAndTheProfileNeedsALine) {
    TfrmMain w(start);
    ASSERT_TRUE(w.create());
    TMeasurePage* page = w.measurePage();
    ASSERT_NE(page, nullptr);
    bool enabled = false;
    for (int i = 0; i < w.pages()->count(); ++i)
        if (w.pages()->tabText(i) == u"Mål") enabled = w.pages()->isTabEnabled(i) && w.pages()->widget(i) == page;
    EXPECT_TRUE(enabled);
    EXPECT_EQ(page->Edit3->text(), u"0.00");
    const osg::Vec3 t = w.targetPosition();
    QTest::mouseClick(page->Button23, Qt::LeftButton);
    w.setTargetPosition(t + osg::Vec3(3, 0, 4));
    EXPECT_EQ(page->Edit1->text(), u"0.000");
    EXPECT_EQ(page->Edit3->text(), u"5.000");
    EXPECT_EQ(page->Edit4->text(), u"5.000");
    EXPECT_EQ(page->Edit5->text(), u"0.000");
    EXPECT_TRUE(page->CheckBox22->isChecked()) << "no terrain in the way";
    page->CheckBox351->setChecked(true); // "Lås"
    w.setTargetPosition(t + osg::Vec3(0, 7, 0));
    EXPECT_EQ(page->Edit3->text(), u"5.000");
    page->CheckBox351->setChecked(false);
    w.setTargetPosition(t + osg::Vec3(0, 7, 0));
    EXPECT_EQ(page->Edit5->text(), u"90.000");

    // The measurement stands in the scene while "Aktiv" is ticked.
    auto measureNodes = [&w](bool visibleOnly) {
        int n = 0;
        for (unsigned i = 0; i < w.scene().root()->getNumChildren(); ++i) {
            const osg::Node* c = w.scene().root()->getChild(i);
            if (Scene::info(c).hint == u"Maal| |" && (!visibleOnly || Scene::isVisible(c))) ++n;
        }
        return n;
    };
    EXPECT_EQ(measureNodes(true), 7) << "straight above: no triangle";
    w.setTargetPosition(t + osg::Vec3(3, 2, 4));
    EXPECT_EQ(measureNodes(true), 8); // three legs, the triangle, three labels, the start
    page->CheckBox37->setChecked(false);
    EXPECT_EQ(measureNodes(true), 0);
    EXPECT_EQ(measureNodes(false), 8);
    EXPECT_FALSE(page->CheckBox351->isEnabled()) << "\"Lås\" only while \"Aktiv\"";
    page->CheckBox37->setChecked(true);

    // The step button of "Stroke-afstand" offers the increments and names the chosen one.
    QList<QAction*> steps = page->PngBitBtn2->menu()->actions();
    ASSERT_EQ(steps.size(), 5);
    EXPECT_EQ(steps[3]->text(), u"10");
    steps[3]->trigger();
    EXPECT_EQ(page->RzSpinEdit2->singleStep(), 10);
    EXPECT_EQ(page->PngBitBtn2->toolTip(), u"Step: 10");
    EXPECT_EQ(page->RzSpinEdit2->minimum(), 0.01);
    EXPECT_EQ(page->RzSpinEdit2->value(), 1.0);
    EXPECT_EQ(page->RzSpinEdit1->value(), 0.1);

    // "Profil" without a picked line.
    QTest::mouseClick(page->Button35, Qt::LeftButton);
    EXPECT_EQ(messages.shown().back().text, u"Udpeg først profil-linje ...");
    EXPECT_EQ(w.profileView(), nullptr);

    // On the 10 m line at stroke 3: five records, a second line, the profile view.
    w.setPickedObject({SceneKind::Line, 0});
    page->RzSpinEdit2->setValue(3);
    const qsizetype before = w.inputList().size();
    QTest::mouseClick(page->Button35, Qt::LeftButton);
    ASSERT_EQ(w.inputList().size(), before + 5);
    EXPECT_TRUE(w.inputList().back().contains(QStringLiteral("100.9")));
    EXPECT_EQ(w.sceneModel().count(SceneKind::Line), 2);
    EXPECT_EQ(w.sceneModel().count(SceneKind::HUDText), 2);
    ASSERT_NE(w.profileView(), nullptr);
    EXPECT_TRUE(w.profileView()->isVisible());
    EXPECT_EQ(w.profileView()->Label3->text(), u"Længde: 10.000 m");
    EXPECT_EQ(w.profileView()->profile().samples.size(), 5u);
}

TEST(XvfbFlightChild, ARecordedFlightGivesAFrameATick) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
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
    w.resize(1000, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TFlightPanel* panel = w.flightPanel();
    for (const osg::Vec3& e : {osg::Vec3(-20, 10, 0), osg::Vec3(-10, 10, 5), osg::Vec3(10, 30, 45)}) {
        w.sceneView()->lookAt(e, {0, 0, 0});
        QTest::mouseClick(panel->SpeedButton11, Qt::LeftButton);
    }
    const QString video = tmp.filePath(QStringLiteral("flyv.avi"));
    messages.answerFiles(platform::FileChoice{{video}, 1});
    QTest::mouseClick(panel->BitBtn3, Qt::LeftButton);
    ASSERT_TRUE(w.recording());
    EXPECT_EQ(panel->BitBtn3->text(), u"stop");
    EXPECT_TRUE(panel->CheckBox9->isChecked());
    QTest::mouseClick(panel->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(w.flightRunning());
    int ticks = 0;
    QObject::connect(w.flightTimer(), &AsyncTimer::timeout, [&] { ++ticks; });
    QTRY_VERIFY_WITH_TIMEOUT(!w.flightRunning(), 10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(w.videoRecorder()->frames(), 2) << "the two ticks that moved";
    const QImage last = w.sceneView()->renderToImage();
    last.save(QDir(shots).filePath(QStringLiteral("kvp3d_flight.png")));
    // The camera stands at the last eye point: it sees the other two eye points' red boxes on
    // the background, not the inside of its own box.
    auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; };
    EXPECT_FALSE(red(last.pixelColor(1, 1)));
    int boxes = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x)
            if (red(last.pixelColor(x, y))) ++boxes;
    EXPECT_GT(boxes, 100);
    EXPECT_LT(boxes, last.width() * last.height() / 10);
    QTest::mouseClick(panel->BitBtn3, Qt::LeftButton);
    EXPECT_FALSE(w.recording());
    EXPECT_EQ(panel->BitBtn3->text(), u"rec");
    EXPECT_EQ(panel->BitBtn3->toolTip(), u"Start optagelse");
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                            "stream=width,height,nb_read_frames", "-of", "csv=p=0", video});
    ASSERT_TRUE(probe.waitForFinished());
    EXPECT_EQ(QString::fromLatin1(probe.readAllStandardOutput().trimmed()),
              QStringLiteral("%1,%2,2").arg(last.width()).arg(last.height()));

    // The "Kamera" page shows the lists and the group "Flyv / Video", the "Mål" page its two
    // groups, every caption readable.
    // Enabled controls only: greyed ones (other groups on these pages) are not dark text.
    auto within = [](QWidget* area) {
        return [area](const QWidget* c) { return area->isAncestorOf(c) && c->isEnabled(); };
    };
    w.resize(1000, 1150); // the whole page in view
    for (int i = 0; i < w.pages()->count(); ++i)
        if (w.pages()->tabText(i) == u"Kamera") w.pages()->setCurrentIndex(i);
    EXPECT_EQ(panel->ListBox1->count(), 3);
    test::expectCaptionAndTexts(&w, QStringLiteral("Kvp 3D"), QDir(shots).filePath(QStringLiteral("kvp3d_kamera_flight.png")),
                                within(panel));
    for (int i = 0; i < w.pages()->count(); ++i)
        if (w.pages()->tabText(i) == u"Mål") w.pages()->setCurrentIndex(i);
    test::expectCaptionAndTexts(&w, QStringLiteral("Kvp 3D"), QDir(shots).filePath(QStringLiteral("kvp3d_maal.png")),
                                within(w.measurePage()));
    w.close();
}

TEST(XvfbFlight, RecordingUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty()) GTEST_SKIP() << "ffmpeg missing";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbFlightChild.*"), 1);
}
