// The light page of the main window: the light-height step moves LS1 up and down, the spot
// width stops at 5 and 180, brightness 100 gives attenuation 0, "Nat" checked twice with an
// uncheck between gives 1000 stars, a light switched on with the positions hidden keeps its
// ray hidden; the sun's "Az" and "Alt" at a UTM zone 32 place on 21 June at 13:00 in
// "GMT+01:00" (typed, and at the target of a zone 32 terrain) against PROJ's inverse with the
// viewer's formulas and the national oceanic agency's equations, below the horizon it does not
// shine; "Nu" takes the zone and time; the background picture; the light-6 window acts on
// light 6; the 3D mouse's label, button 1 and motion. Under Xvfb the page shows its texts, the
// camera light lights the scene, the sky and the background picture stand behind it.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/core/tests/sunreference.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/light6window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <osg/Light>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Plays two parts: set, it marks the run as the child under Xvfb, and its value is the folder the
// child saves its pictures in. Empty, the child test skips itself and the parent test goes ahead.
const char* childVariable = "KVP_XVFB_KVP3D_LIGHTS";

// Searches the whole widget tree below w by object name and type. A miss is recorded with the name
// through EXPECT_NE, since gtest's ASSERT macros need a function that returns void.
template <class T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// A main window on a fresh copy of the demo project, without terrain or catalogue.
struct Viewer {
    // The body runs after the members are made, so the scripted presenter is already in place when
    // the window is built and created. The "-" stands for no terrain file.
    Viewer() {
        resetSuite();
        EXPECT_TRUE(CopyDemoParameters(tmp.path()));
        StartValues v;
        v.projectFolder = tmp.path();
        v.gridFile = QStringLiteral("-");
        w = std::make_unique<TfrmMain>(v);
        EXPECT_TRUE(w->create());
    }
    // Members are destroyed in reverse order: the window goes first, while the presenter and its
    // scope still exist, and the folder it works in is removed last. Keep this order when adding
    // members.
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    std::unique_ptr<TfrmMain> w;
};

// Works through QAbstractButton, so push buttons, tool buttons and check boxes can all be named.
// Qt's click() does nothing on a disabled button, so a disabled one shows up as a missing effect.
void click(QWidget& w, const char* name, int times = 1) {
    auto* b = child<QAbstractButton>(w, name);
    for (int i = 0; i < times; ++i)
        b->click();
}

} // namespace

TEST(LightPage, HeightStepSpotWidthBrightnessAndStars) {
    Viewer v;
    TfrmMain& w = *v.w;
    // The page is found by its title, so the test holds when tabs are moved. The -1 stays if no
    // tab is called "Lys", and the assert then stops the test before it is used as an index.
    int page = -1;
    for (int i = 0; i < w.pages()->count(); ++i)
        if (w.pages()->tabText(i) == u"Lys") page = i;
    ASSERT_GE(page, 0);
    EXPECT_TRUE(w.pages()->isTabEnabled(page));
    EXPECT_TRUE(w.pages()->widget(page)->isAncestorOf(w.findChild<QWidget*>(QStringLiteral("LysPage"))));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.lights().light[std::size_t(i)].shining, i == CameraLight) << i;
    EXPECT_FLOAT_EQ(w.sceneLights()->light(LS1)->getConstantAttenuation(), 0.5f);
    // Brightness turns into attenuation as 1 - percent / 100, so 20 percent gives 0.8. The sliders
    // further down follow the same rule: 100 gives 0, 0 gives 1 and 70 gives 0.3.
    EXPECT_FLOAT_EQ(w.lights().light[CameraLight].constantAttenuation, 0.8f) << "cameraLightPct 20";

    auto* step = child<QLineEdit>(w, "Edit14");
    EXPECT_EQ(step->toolTip(), u"Interval");
    EXPECT_EQ(step->text(), u"10");
    step->setText(QStringLiteral("25"));
    // Index 1 of a position is the height, although the status bar calls it Z. The start value is
    // read before the click so that the test doesn't depend on the default height.
    const float start = w.lights().light[LS1].position[1];
    click(w, "lightUp1");
    EXPECT_FLOAT_EQ(w.lights().light[LS1].position[1], start + 25);
    EXPECT_EQ(w.statusPanel(3), QStringLiteral("Lys1 Z = ") + QString::asprintf("%4.1f", double(start + 25)));
    // An empty box is not read as 0: the last valid step of 25 stays in force, so one click down
    // undoes the click up and lands on the start height.
    step->setText(QString());
    click(w, "lightDown1");
    EXPECT_FLOAT_EQ(w.lights().light[LS1].position[1], start) << "the empty box keeps the step of 25";
    // The sign is taken as typed. "Up" adds -5 to LS2, which starts at height 0, and so ends at
    // -5.
    step->setText(QStringLiteral("-5"));
    click(w, "lightUp2");
    EXPECT_FLOAT_EQ(w.lights().light[LS2].position[1], -5) << "a negative step turns the buttons round";
    EXPECT_TRUE(w.statusPanel(3).startsWith(u"Lys2 Z = "));

    // More clicks than needed, so that the lower limit is hit and held rather than just reached.
    click(w, "spotNarrower", 30);
    EXPECT_FLOAT_EQ(w.lights().light[CameraLight].spotCutoff, 5);
    // One click from the limit shows the step of 5 degrees. From 10 it takes (180 - 10) / 5 = 34
    // clicks to reach 180, so the 40 below run into the upper limit.
    click(w, "spotWider");
    EXPECT_FLOAT_EQ(w.lights().light[CameraLight].spotCutoff, 10);
    click(w, "spotWider", 40);
    EXPECT_FLOAT_EQ(w.lights().light[CameraLight].spotCutoff, 180);

    // Read from the osg light and not from the window's own light values, which shows that the
    // slider's change gets through to the scene.
    child<QSlider>(w, "lightBrightness1")->setValue(100);
    EXPECT_FLOAT_EQ(w.sceneLights()->light(LS1)->getConstantAttenuation(), 0);
    child<QSlider>(w, "lightBrightness1")->setValue(0);
    EXPECT_FLOAT_EQ(w.sceneLights()->light(LS1)->getConstantAttenuation(), 1);
    child<QSlider>(w, "sunBrightness")->setValue(70);
    EXPECT_FLOAT_EQ(w.lights().light[SunLight].constantAttenuation, 0.3f);

    // setChecked signals only when the state changes, so the uncheck between is what lets the
    // second check act. It must empty the list first: stars added to the old ones would make 2000.
    auto* night = child<QCheckBox>(w, "skyNight");
    night->setChecked(true);
    night->setChecked(false);
    EXPECT_TRUE(w.skyDome().stars.empty());
    night->setChecked(true);
    EXPECT_EQ(w.skyDome().stars.size(), 1000u);
    // The dome's data and the node that draws it are counted separately, as the node could
    // otherwise keep an older set.
    EXPECT_EQ(w.skyNode()->starCount(), 1000u);
    child<QCheckBox>(w, "skyOn")->setChecked(true);
    EXPECT_TRUE(w.skyNode()->visible());
    child<QCheckBox>(w, "skyOn")->setChecked(false);
    EXPECT_FALSE(w.skyNode()->visible());

    // Positions hidden: the light shines, its ray stays hidden.
    child<QCheckBox>(w, "lightOn3")->setChecked(true);
    EXPECT_TRUE(w.lights().light[LS3].shining);
    EXPECT_FALSE(w.sceneLights()->rayVisible(LS3));
    // A ray needs both conditions: positions shown and the light shining. LS3 was switched on
    // while they were hidden and gets its ray now; LS2 is off and gets none.
    w.showLightPositions(true);
    EXPECT_TRUE(w.sceneLights()->rayVisible(LS3)) << "the shining light's ray shows";
    EXPECT_FALSE(w.sceneLights()->rayVisible(LS2));
    // With the positions shown, the light's own check box is enough to bring the ray and take it
    // away again.
    child<QCheckBox>(w, "lightOn1")->setChecked(true);
    EXPECT_TRUE(w.sceneLights()->rayVisible(LS1));
    child<QCheckBox>(w, "lightOn1")->setChecked(false);
    EXPECT_FALSE(w.sceneLights()->rayVisible(LS1));
    // A light that is off is checked by its black diffuse colour, with the alpha left at 1.
    EXPECT_EQ(w.sceneLights()->light(LS1)->getDiffuse(), osg::Vec4(0, 0, 0, 1)) << "off gives no light";

    child<QCheckBox>(w, "fogOn")->setChecked(true);
    child<QSlider>(w, "fogDensity")->setValue(50);
    EXPECT_TRUE(w.sceneLights()->fogOn());
    // The density is carried in the alpha of the fog colour; 50 on the slider gives 0.005 there.
    EXPECT_FLOAT_EQ(w.sceneLights()->fog()->getColor().a(), 0.005f);
}

TEST(LightPage, SunAtAUtmPlaceOnMidsummerAndTheTimeOfNow) {
    // The northing comes first and the easting second, the same order as the boxes "latedt" and
    // "longedt" are filled in below. The reference is worked out before a window is built, so a
    // machine without the tool skips early.
    const auto geo = test::utm32ToGeo(6232728.280, 595254.044);
    if (!geo) GTEST_SKIP() << "cs2cs is not installed";
    Viewer v;
    TfrmMain& w = *v.w;
    auto* zone = child<QComboBox>(w, "timeZone");
    // Item 15 is the GMT+01:00 entry. The "Nu" part below relies on the same index.
    EXPECT_EQ(zone->currentIndex(), 15);
    EXPECT_TRUE(zone->currentText().startsWith(u"GMT+01:00 "));
    EXPECT_EQ(child<QDateEdit>(w, "sunDate")->date(), QDate::currentDate());
    EXPECT_EQ(child<QDateEdit>(w, "sunDate")->displayFormat(), u"dd-MM-yyyy");
    EXPECT_EQ(child<QTimeEdit>(w, "sunTime")->displayFormat(), u"HH:mm");
    EXPECT_FALSE(child<QLineEdit>(w, "latedt")->text().isEmpty()) << "the target's place";

    // Place, date and time are all set before the sun is switched on, so checking the box has to
    // calculate from the values in the fields.
    child<QLineEdit>(w, "latedt")->setText(QStringLiteral("6232728.280000"));
    child<QLineEdit>(w, "longedt")->setText(QStringLiteral("595254.044000"));
    child<QDateEdit>(w, "sunDate")->setDate(QDate(2026, 6, 21));
    child<QTimeEdit>(w, "sunTime")->setTime(QTime(13, 0));
    child<QCheckBox>(w, "sunOn")->setChecked(true);
    // 21 June 2026 is day 172: 151 days up to the end of May, plus 21.
    const int n = QDate(2026, 6, 21).dayOfYear();
    // The 1 is the zone's offset from GMT and 13 the local hour, matching the zone item and the
    // time set above.
    const auto [az, alt] = test::viewerSun(n, 1, 13, geo->first, geo->second);
    const QString azText = child<QLabel>(w, "sunAz")->text(), altText = child<QLabel>(w, "sunAlt")->text();
    // The text must match to the character, padding included: "%5.1f" writes 57.2 with a leading
    // space, so the label then has two spaces after "Alt".
    EXPECT_EQ(azText, QStringLiteral("Az ") + QString::asprintf("%5.1f", az));
    EXPECT_EQ(altText, QStringLiteral("Alt ") + QString::asprintf("%5.1f", alt));
    // The exact comparison above uses the viewer's own formulas and can't reveal an error in them.
    // These independent equations can, within 1.5 degrees. mid(3) and mid(4) cut off "Az " and
    // "Alt " before the number is read.
    const auto [naz, nalt] = test::noaaSun(n, 1, 13, geo->first, geo->second);
    EXPECT_NEAR(azText.mid(3).toDouble(), naz, 1.5);
    EXPECT_NEAR(altText.mid(4).toDouble(), nalt, 1.5);
    EXPECT_TRUE(w.lights().light[SunLight].shining);
    EXPECT_TRUE(w.sceneLights()->sunPictureVisible());
    EXPECT_NE(w.sceneLights()->light(SunLight)->getDiffuse(), osg::Vec4(0, 0, 0, 1));

    // With the sun on, a new time is enough to move it. 01:00 in GMT+01:00 is midnight UTC, when
    // the sun at this place is under the horizon, so its height is negative. The picture stays
    // visible while the light itself goes black.
    child<QTimeEdit>(w, "sunTime")->setTime(QTime(1, 0));
    EXPECT_FALSE(w.lights().light[SunLight].shining) << "below the horizon";
    EXPECT_LT(w.lights().light[SunLight].position[1], 0);
    EXPECT_TRUE(w.sceneLights()->sunPictureVisible());
    EXPECT_EQ(w.sceneLights()->light(SunLight)->getDiffuse(), osg::Vec4(0, 0, 0, 1));

    // "Nu": the zone's item and daylight saving, the pickers without a new sun.
    const QString before = child<QLabel>(w, "sunAz")->text();
    // Moved away from 15 on purpose, so that finding 15 again proves that the call chose the item.
    zone->setCurrentIndex(0);
    // A fixed moment in UTC stands in for the clock. Copenhagen is two hours ahead in July: one
    // from the zone's item and one shown as daylight saving, so 10:30 becomes 12:30.
    const QDateTime summer(QDate(2026, 7, 1), QTime(10, 30), Qt::UTC);
    w.setSunTimeToNow(QTimeZone("Europe/Copenhagen"), summer);
    EXPECT_EQ(zone->currentIndex(), 15);
    EXPECT_EQ(child<QLabel>(w, "daylightSaving")->text(), u"+1");
    EXPECT_EQ(child<QTimeEdit>(w, "sunTime")->time(), QTime(12, 30));
    EXPECT_EQ(child<QDateEdit>(w, "sunDate")->date(), QDate(2026, 7, 1));
    // The date and time fields have changed, yet the sun's label has not: setting the fields to
    // now doesn't recalculate the sun.
    EXPECT_EQ(child<QLabel>(w, "sunAz")->text(), before);
    // A default-constructed QTimeZone is invalid, which leads to the message. The assert comes
    // before back(), which needs a list that isn't empty.
    w.setSunTimeToNow(QTimeZone(), summer);
    ASSERT_FALSE(v.messages.shown().isEmpty());
    EXPECT_EQ(v.messages.shown().back().text, u"Time zone information not available in this system");

    // The overlay still shows the July values, so the failed call with the invalid zone left the
    // date and time as they were.
    child<QCheckBox>(w, "showDateText")->setChecked(true);
    auto* text = w.sceneView()->findChild<QLabel*>(QStringLiteral("dateText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), u"01-07-2026 + 12 30");
    EXPECT_EQ(text->pos(), QPoint(20, 20));

    child<QCheckBox>(w, "sunOn")->setChecked(false);
    EXPECT_FALSE(w.lights().light[SunLight].shining);
    EXPECT_TRUE(w.sceneLights()->sunPictureVisible()) << "the picture stays";

    // A place that is no number: the message, and the sun as it was.
    child<QTimeEdit>(w, "sunTime")->setTime(QTime(13, 0));
    // The decimal comma makes the text no number here; the point used earlier is accepted.
    child<QLineEdit>(w, "longedt")->setText(QStringLiteral("595254,044"));
    // Read after the time was changed with the sun off, so an equal text afterwards shows that the
    // failed switch-on calculated nothing.
    const QString azBefore = child<QLabel>(w, "sunAz")->text();
    child<QCheckBox>(w, "sunOn")->setChecked(true);
    EXPECT_EQ(v.messages.shown().back().text, u"'595254,044' is not a valid floating point value");
    EXPECT_FALSE(w.lights().light[SunLight].shining);
    EXPECT_EQ(child<QLabel>(w, "sunAz")->text(), azBefore);
}

TEST(LightPage, SunAtTheTargetOfAUtmZone32Terrain) {
    // The reference is taken at the middle of the terrain made below: (595000 + 595400) / 2 =
    // 595200 east and (6233000 + 6232400) / 2 = 6232700 north.
    const auto geo = test::utm32ToGeo(6232700, 595200);
    if (!geo || QStandardPaths::findExecutable(QStringLiteral("gdal_create")).isEmpty())
        GTEST_SKIP() << "PROJ's or GDAL's tools are not installed";
    resetSuite();
    QTemporaryDir tmp;
    ASSERT_TRUE(CopyDemoParameters(tmp.path()));
    // 400 m east by 600 m north around (595200, 6232700), 10 m cells.
    const QString tif = tmp.filePath(QStringLiteral("dhm.tif"));
    QProcess gdal;
    // Makes a flat terrain with height 20 in every cell. 40 by 60 cells over 400 by 600 m gives
    // the 10 m cells, and EPSG:25832 is what places the grid in UTM zone 32.
    gdal.start(QStringLiteral("gdal_create"),
               {"-of", "GTiff", "-ot", "Float32", "-outsize", "40", "60", "-a_ullr", "595000", "6233000",
                "595400", "6232400", "-burn", "20", "-a_srs", "EPSG:25832", tif});
    ASSERT_TRUE(gdal.waitForFinished());
    ASSERT_EQ(gdal.exitCode(), 0) << gdal.readAllStandardError().toStdString();
    platform::ScriptedPresenter messages;
    // Put in place before the window exists, so that messages during loading go to the script and
    // not to a dialog.
    platform::ScopedPresenter scope{messages};
    StartValues start;
    start.projectFolder = tmp.path();
    start.gridFile = tif;
    TfrmMain w(start);
    ASSERT_TRUE(w.create());
    ASSERT_TRUE(w.terrainLoaded());
    // The target stands at the terrain's middle, within a cell.
    EXPECT_NEAR(child<QLineEdit>(w, "latedt")->text().toDouble(), 6232700, 10);
    EXPECT_NEAR(child<QLineEdit>(w, "longedt")->text().toDouble(), 595200, 10);
    EXPECT_TRUE(child<QComboBox>(w, "timeZone")->currentText().startsWith(u"GMT+01:00 "));
    // No place is typed in this test; the sun has to use the target's position that the window
    // filled in itself.
    child<QDateEdit>(w, "sunDate")->setDate(QDate(2026, 6, 21));
    child<QTimeEdit>(w, "sunTime")->setTime(QTime(13, 0));
    child<QCheckBox>(w, "sunOn")->setChecked(true);
    const int n = QDate(2026, 6, 21).dayOfYear();
    const auto [az, alt] = test::viewerSun(n, 1, 13, geo->first, geo->second);
    // The text can match exactly although the target may lie up to 10 m from the reference point:
    // 10 m is about 0.0001 degrees on the ground, far below the one decimal shown.
    EXPECT_EQ(child<QLabel>(w, "sunAz")->text(), QStringLiteral("Az ") + QString::asprintf("%5.1f", az));
    EXPECT_EQ(child<QLabel>(w, "sunAlt")->text(), QStringLiteral("Alt ") + QString::asprintf("%5.1f", alt));
    const auto [naz, nalt] = test::noaaSun(n, 1, 13, geo->first, geo->second);
    EXPECT_NEAR(child<QLabel>(w, "sunAz")->text().mid(3).toDouble(), naz, 1.5);
    EXPECT_NEAR(child<QLabel>(w, "sunAlt")->text().mid(4).toDouble(), nalt, 1.5);
    EXPECT_TRUE(w.lights().light[SunLight].shining);
}

TEST(LightPage, LightSixWindowAndTheSpaceMouse) {
    Viewer v;
    TfrmMain& w = *v.w;
    click(w, "light6Window");
    // Asserted because the lines below use the window through this pointer.
    ASSERT_NE(w.light6Window(), nullptr);
    EXPECT_TRUE(w.light6Window()->isVisible());
    // The search starts at the light-6 window, so the slider found is its own and not one on the
    // main window's light page.
    child<QSlider>(*w.light6Window(), "brightness")->setValue(100);
    EXPECT_FLOAT_EQ(w.sceneLights()->light(Light6)->getConstantAttenuation(), 0);
    child<QCheckBox>(w, "lightOn6")->setChecked(true);
    EXPECT_TRUE(w.lights().light[Light6].shining);
    // Puts light 6 where the camera stands, so its position must equal the eye in all three
    // components.
    click(w, "placeLight6");
    const osg::Vec3 eye = w.sceneView()->eye();
    EXPECT_EQ(w.lights().light[Light6].position, (LightVec{eye.x(), eye.y(), eye.z()}));

    auto* label = child<QLabel>(w, "Label26");
    EXPECT_EQ(label->text(), u"3D-navigator ikke tilsluttet") << "no daemon here";
    // The window takes ownership through the unique_ptr, while the plain pointer is kept to play
    // movements and keys. It may only be used as long as the window holds the source.
    auto* source = new ScriptedSpaceMouse(true, 6);
    w.init_3Dx(std::unique_ptr<SpaceMouseSource>(source));
    EXPECT_EQ(label->text(), u"Space Navigator - OK");
    EXPECT_TRUE(source->connected);

    const osg::Vec3 e0 = w.sceneView()->eye(), t0 = w.sceneView()->target();
    osg::Vec3 forward = t0 - e0;
    // normalize() returns the length before scaling, so d0 is the old distance from eye to target
    // and forward becomes a unit vector.
    const float d0 = forward.normalize();
    source->move({0, 100, 0}, {});
    const osg::Vec3 e1 = w.sceneView()->eye(), t1 = w.sceneView()->target();
    // The * between two osg vectors is the dot product, here the part of the target's movement
    // that lies along the view. A reading of 100 moves it by 1.
    EXPECT_NEAR((t1 - t0) * forward, 1, 1e-3) << "the target one unit along the view";
    // The distance is divided by 1.01 as well: a distance of 10 would become about 9.9.
    EXPECT_NEAR((e1 - t1).length(), d0 / 1.01f, 1e-2 * d0) << "and the distance zoomed";
    // The window's target and its text box must follow the mouse, not only the view.
    EXPECT_EQ(w.targetPosition(), t1);
    EXPECT_EQ(child<QLineEdit>(w, "TarPosX")->text(), QString::number(double(t1.x()), 'f', 1));

    // Neither a press of another key nor the release of key 1 may move the view; only the press of
    // key 1 resets it to the fixed eye and target below.
    source->press(2, SpaceMouseKeyState::Pressed);
    source->press(1, SpaceMouseKeyState::Released);
    EXPECT_EQ(w.sceneView()->eye(), e1) << "other keys and releases do nothing";
    source->press(1, SpaceMouseKeyState::Pressed);
    EXPECT_EQ(w.sceneView()->eye(), osg::Vec3(0, 2, 10));
    EXPECT_EQ(w.sceneView()->target(), osg::Vec3(0, 0, 0));

    w.free_3Dx();
    EXPECT_FALSE(source == nullptr);
    // With the source given up, a device change finds none, and the label returns to its first
    // text.
    w.spaceMouseDeviceChanged();
    EXPECT_EQ(label->text(), u"3D-navigator ikke tilsluttet");
}

TEST(LightPage, BackgroundPictureFromTheSuiteChooser) {
    Viewer v;
    TfrmMain& w = *v.w;
    const QString good = v.tmp.filePath(QStringLiteral("himmel.png")),
                  bad = v.tmp.filePath(QStringLiteral("skadet.png"));
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(green.save(good));
    // The file exists and can be opened but holds no image data, so the refusal below comes from
    // reading the picture and not from a missing file.
    QFile junk(bad);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no picture");
    junk.close();

    // The answer has to be ready before the click, because the chooser is asked during it.
    v.messages.answerFiles(platform::FileChoice{{good}, 1});
    click(w, "chooseBackgroundPicture");
    // Asserted because the lines below read the request out of the optional.
    ASSERT_TRUE(v.messages.lastFileRequest().has_value());
    EXPECT_EQ(v.messages.lastFileRequest()->caption, u"Fil med baggrundsbillede");
    EXPECT_TRUE(v.messages.lastFileRequest()->filter.startsWith(
        u"Alle billeder|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif|"));
    EXPECT_TRUE(v.messages.lastFileRequest()->mustExist);
    EXPECT_TRUE(w.backgroundPicture()->hasPicture());
    // Loading and showing are separate: the picture is held but stays hidden until its check box
    // is set.
    EXPECT_FALSE(w.backgroundPicture()->visible());
    child<QCheckBox>(w, "backgroundPicture")->setChecked(true);
    EXPECT_TRUE(w.backgroundPicture()->visible());
    EXPECT_FALSE(w.loadBackgroundPicture(bad)) << "an unreadable picture leaves the previous one";
    // The "-" for no file is refused too, and it doesn't clear the picture already loaded.
    EXPECT_FALSE(w.loadBackgroundPicture(QStringLiteral("-")));
    EXPECT_TRUE(w.backgroundPicture()->hasPicture());
}

TEST(XvfbKvp3DLightsChild, LightPageAndALitScene) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    w.resize(1000, 980);
    // The page has to be the current tab, since widgets on a hidden tab are not visible and the
    // checks for texts and buttons below would fail.
    for (int i = 0; i < w.pages()->count(); ++i)
        if (w.pages()->tabText(i) == u"Lys") w.pages()->setCurrentIndex(i);
    QWidget* page = w.findChild<QWidget*>(QStringLiteral("LysPage"));
    // The filter limits the text check to enabled widgets on the light page; other pages and
    // greyed-out controls are left out.
    test::expectCaptionAndTexts(&w, QStringLiteral("Kvp 3D"),
                                QDir(shots).filePath(QStringLiteral("kvp3d_lightpage.png")),
                                [page](const QWidget* c) { return page->isAncestorOf(c) && c->isEnabled(); });
    for (const char* text : {"Kamera lyskilde", "Vis dato og tid", "Lys nr 6", "Tåge", "Himmel", "Nat"}) {
        // Several buttons may be looked through, and one visible match is enough. fromUtf8 is
        // needed for texts such as "Tåge" that are not plain ASCII.
        bool shown = false;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            shown = shown || (b->text() == QString::fromUtf8(text) && b->isVisible());
        EXPECT_TRUE(shown) << text;
    }

    // Sums the lightness of every pixel, from 0 to 255 each, as one measure of how bright the
    // whole picture is.
    auto total = [](const QImage& shot) {
        long long sum = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                sum += QColor(shot.pixel(x, y)).lightness();
        return sum;
    };
    // Both pictures are taken from the same view with only the camera light changed, so they can
    // be compared pixel by pixel. It is the one light that shines at the start.
    const QImage lit = w.sceneView()->renderToImage();
    lit.save(QDir(shots).filePath(QStringLiteral("kvp3d_camera_light.png")));
    child<QCheckBox>(w, "cameraLightOn")->setChecked(false);
    const QImage unlit = w.sceneView()->renderToImage();
    unlit.save(QDir(shots).filePath(QStringLiteral("kvp3d_no_light.png")));
    // Counts pixels that lost more than 20 steps of lightness: from 100 lit, 79 counts and 80 does
    // not. The margin keeps small differences in rendering out of the count.
    int darker = 0;
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x)
            darker += QColor(unlit.pixel(x, y)).lightness() + 20 < QColor(lit.pixel(x, y)).lightness();
    EXPECT_GT(darker, 500) << "the objects darken without the camera light";
    EXPECT_GT(total(lit), total(unlit));
    // The pixel at (3, 3) near the corner serves as background throughout this test: lighting must
    // leave it alone, while the sky and the picture must change it.
    EXPECT_EQ(lit.pixel(3, 3), unlit.pixel(3, 3)) << "the background is no object";

    child<QCheckBox>(w, "skyOn")->setChecked(true);
    const QImage sky = w.sceneView()->renderToImage();
    sky.save(QDir(shots).filePath(QStringLiteral("kvp3d_sky.png")));
    EXPECT_NE(sky.pixel(3, 3), lit.pixel(3, 3)) << "the sky stands behind the scene";

    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    const QString file = v.tmp.filePath(QStringLiteral("baggrund.png"));
    ASSERT_TRUE(green.save(file));
    ASSERT_TRUE(w.loadBackgroundPicture(file));
    // The sky is still switched on here, so the corner also shows that the picture wins over it.
    child<QCheckBox>(w, "backgroundPicture")->setChecked(true);
    const QImage picture = w.sceneView()->renderToImage();
    picture.save(QDir(shots).filePath(QStringLiteral("kvp3d_background_picture.png")));
    // The limits leave room around the picture's colour of (0, 200, 0) for small changes in
    // drawing.
    const QColor corner(picture.pixel(3, 3));
    EXPECT_LT(corner.red(), 20);
    EXPECT_GT(corner.green(), 180) << "the picture behind the scene";
    // The centre pixel must not be the picture's green, which takes both a high green and a low
    // red; an object covers it there.
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)).green() > 180 &&
                  QColor(picture.pixel(picture.width() / 2, picture.height() / 2)).red() < 20,
              false)
        << "the objects stand in front of it";
}

TEST(XvfbKvp3DLights, UnderARealXServer) {
    // The child run has the variable set. Skipping here keeps it from starting another X server of
    // its own.
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // The filter names only the child suite, which does the actual checks; this test passes on its
    // result.
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbKvp3DLightsChild.*"), 1);
}
