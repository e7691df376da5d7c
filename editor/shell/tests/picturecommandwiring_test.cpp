// The picture commands of the main window and the picture manager, offscreen, through their
// menu entries and map clicks: the map window saved in each picture format with a world file
// that gdalinfo reads, a picture's cut-out by window pick, turning (typed angle and click)
// and reset, the image map and the texture lines of a picked area, and the 3D grid.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"

#include "editor/dialogs/picturemanager.h"
#include "editor/dialogs/picturescalewindow.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/pictureopen.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// The output of an outside tool, or a null string when it is not installed.
QString runTool(const QString& name, const QStringList& args, int* exitCode = nullptr) {
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, args);
    p.waitForFinished();
    if (exitCode) *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

int pointsIn(const DrawingState& d) {
    int n = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next) ++n;
    return n;
}

QJsonArray geoTransform(const QString& file) {
    const QString out = runTool(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), file});
    return QJsonDocument::fromJson(out.toUtf8()).object()[QStringLiteral("geoTransform")].toArray();
}

class PictureCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        loadProject(demoFolder);
        suite().axisOrder = QStringLiteral("NE");
        form = std::make_unique<TMavMainForm>();
        form->resize(700, 500);
        form->show();
        form->kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
        drawing().drawingFileName = tmp.filePath(QStringLiteral("kort.pkt"));
        form->mavKeys.autoAccept = true; // the picked point is taken without the dialog
    }
    void TearDown() override {
        drawing().drawingChanged = false;
        form.reset();
    }
    // A picture of w x h pixels, left half red and right half dark blue (or right), with 1 m
    // pixels and its upper-left corner at (east, north); the slot it opened into, made active.
    int picture(const QString& name, double east, double north, int w, int h, QRgb right = qRgb(0, 0, 128)) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        for (int y = 0; y < h; ++y)
            for (int x = w / 2; x < w; ++x)
                img.setPixel(x, y, right);
        const QString file = tmp.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(img.save(file));
        EXPECT_EQ(platform::writeTextFile(tmp.filePath(name + QStringLiteral(".pgw")),
                                          {"1", "0", "0", "-1", QString::number(east + 0.5, 'f', 3),
                                           QString::number(north - 0.5, 'f', 3)}),
                  platform::FileError::None);
        const int slot = openPictureFile(drawing(), file, {}, QStringLiteral("NE")).slot;
        form->Billede2Click(); // the window starts without an active picture
        drawing().activePict = slot;
        return slot;
    }
    void showArea(double west, double south, double east, double north) {
        currentView(drawing()) = view_type{-east, south, -west, north, 0};
        form->plotpunkter(0);
    }
    void click(double east, double north, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->Image1, button, {}, worldToScreen(drawing(), -east, north));
    }
    void save(const QString& file) { presenter.answerFiles(platform::FileChoice{{file}, 1}); }
    QAction* pictAction(const char* menu, const char* caption) {
        form->Billede2Click();
        return form->PictF->action(QString::fromUtf8(menu), QString::fromUtf8(caption));
    }
    QStringList errors() const {
        QStringList out;
        for (const auto& s : presenter.shown())
            if (s.kind == platform::ScriptedPresenter::Kind::Error) out << s.text;
        return out;
    }

    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    QTemporaryDir tmp;
    std::unique_ptr<TMavMainForm> form;
};

// "Gem som Bi&llede" writes every picture format with a world file that puts the canvas's
// upper-left corner and its pixel size where gdalinfo reads them.
TEST_F(PictureCommands, MapWindowSavedInEveryFormatWithItsWorldFile) {
    DrawingState& d = drawing();
    showArea(1000, 2000, 1300, 2200);
    const QPointF c1 = screenToWorld(d, 0, 0), c2 = screenToWorld(d, form->Image1->width(), form->Image1->height());
    const double pixel = std::fabs(c2.x() - c1.x()) / form->Image1->width();
    const struct {
        const char* name;
        const char* format;
    } cases[] = {{"kort.png", "PNG"}, {"kort.tif", "TIFF"}, {"kort.jpg", "JPEG"}, {"kort.bmp", "BMP3"}, {"kort.gif", "GIF"}};
    for (const auto& c : cases) {
        const QString file = tmp.filePath(QString::fromLatin1(c.name));
        save(file);
        form->GemsomBillede1Click();
        ASSERT_TRUE(QFile::exists(file)) << c.name;
        EXPECT_EQ(form->machine.State, 100);
        const QString format = runTool(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w"),
                                                                    file + QStringLiteral("[0]")});
        if (!format.isNull()) {
            EXPECT_EQ(format.trimmed(), QStringLiteral("%1 %2").arg(QLatin1String(c.format)).arg(form->Image1->width()));
        }
        const QJsonArray gt = geoTransform(file);
        if (runTool(QStringLiteral("gdalinfo"), {QStringLiteral("--version")}).isNull()) continue;
        ASSERT_EQ(gt.size(), 6) << c.name << " has no georeference";
        EXPECT_NEAR(gt[0].toDouble(), -c1.x(), 1e-3) << c.name;
        EXPECT_NEAR(gt[3].toDouble(), c1.y(), 1e-3) << c.name;
        EXPECT_NEAR(gt[1].toDouble(), pixel, 1e-6) << c.name;
        EXPECT_NEAR(gt[5].toDouble(), -pixel, 1e-6) << c.name;
    }
    EXPECT_TRUE(errors().isEmpty()) << errors().join(u'|').toStdString();
}

// "Gem &udsnit": two corners inside the active picture save its pixels between them with a
// world file of their place; "Gem &placeringsdata" writes the picture's own world file.
TEST_F(PictureCommands, CutOutAndPlacementOfTheActivePicture) {
    const int slot = picture(QStringLiteral("foto"), 1000, 2100, 100, 50);
    showArea(990, 2040, 1110, 2110);
    pictAction("Filer", "Gem &udsnit")->trigger();
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.SubState, 4);
    const QString file = tmp.filePath(QStringLiteral("udsnit.png"));
    save(file);
    click(1040, 2090);
    click(1080, 2060);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(form->machine.State, 100);
    const QImage cut(file);
    EXPECT_NEAR(cut.width(), 40, 1);
    EXPECT_NEAR(cut.height(), 30, 1);
    EXPECT_EQ(cut.pixel(2, 2), qRgb(255, 0, 0));                            // west of 1050: red
    EXPECT_EQ(cut.pixel(cut.width() - 2, cut.height() - 2), qRgb(0, 0, 128)); // east: blue
    const QJsonArray gt = geoTransform(file);
    if (gt.size() == 6) {
        EXPECT_NEAR(gt[0].toDouble(), 1040, 1.01);
        EXPECT_NEAR(gt[3].toDouble(), 2090, 1.01);
        EXPECT_NEAR(gt[1].toDouble(), 1, 1e-6);
    }

    ASSERT_TRUE(QFile::remove(tmp.filePath(QStringLiteral("foto.pgw"))));
    pictAction("Filer", "Gem &placeringsdata")->trigger();
    const QStringList world = platform::readTextFile(tmp.filePath(QStringLiteral("foto.pgw"))).lines;
    ASSERT_EQ(world.size(), 6);
    EXPECT_NEAR(world[4].toDouble(), 1000.5, 1e-3);
    EXPECT_NEAR(world[5].toDouble(), 2099.5, 1e-3);
    EXPECT_EQ(drawing().pictures[std::size_t(slot)].Bitmap->width(), 100);
}

// "&Rotér" turns the unturned picture: 90 twice is one quarter turn about the same centre;
// "R&eset" brings the original back. The map's "&Rotér billede" turns every click again.
TEST_F(PictureCommands, TurningByTypedAngleByClickAndReset) {
    DrawingState& d = drawing();
    const int slot = picture(QStringLiteral("foto"), 1000, 2100, 100, 50);
    Picture_type& pic = d.pictures[std::size_t(slot)];
    const view_type original = pic.Rect;
    showArea(950, 2000, 1150, 2150);
    for (int i = 0; i < 2; ++i) {
        presenter.answerText(QStringLiteral("90"));
        pictAction("Rediger", "&Rotér")->trigger();
    }
    EXPECT_EQ(pic.Bitmap->size(), QSize(50, 100));
    EXPECT_NEAR(pic.Rect.rot, -M_PI / 2, 1e-9); // clockwise as typed
    EXPECT_NEAR(pic.Rect.xmin + pic.Rect.xmax, original.xmin + original.xmax, 1e-6);
    EXPECT_NEAR(pic.Rect.ymin + pic.Rect.ymax, original.ymin + original.ymax, 1e-6);
    EXPECT_NEAR(pic.Rect.xmax - pic.Rect.xmin, 50, 1e-6);
    // The top left pixel was red; a clockwise quarter turn brings the red half to the top.
    EXPECT_EQ(pic.Bitmap->pixel(25, 5), qRgb(255, 0, 0));
    EXPECT_EQ(pic.Bitmap->pixel(25, 95), qRgb(0, 0, 128));

    pictAction("Rediger", "R&eset")->trigger();
    EXPECT_EQ(pic.Bitmap->size(), QSize(100, 50));
    EXPECT_EQ(pic.Rect.rot, 0);
    EXPECT_NEAR(pic.Rect.xmin, original.xmin, 1e-9);
    EXPECT_NEAR(pic.Rect.ymax, original.ymax, 1e-9);

    presenter.answerText(QStringLiteral("90"));
    form->Rotr2Click();
    EXPECT_EQ(form->machine.State, 912);
    click(1050, 2075);
    EXPECT_EQ(pic.Bitmap->size(), QSize(50, 100));
    EXPECT_EQ(pic.Bitmap->pixel(25, 5), qRgb(255, 0, 0));
    click(1050, 2075);
    EXPECT_EQ(pic.Bitmap->size(), QSize(100, 50)); // turned again: half a turn in all
    EXPECT_EQ(pic.Bitmap->pixel(95, 25), qRgb(255, 0, 0));
    EXPECT_EQ(form->machine.State, 912);
    click(1050, 2075, Qt::RightButton);
    EXPECT_EQ(form->machine.State, 100);
}

// "&Image Map" and "&Tekstur": a click on a closed area over the active picture adds its
// line; the right click saves the page, which xmllint accepts, or the code table.
TEST_F(PictureCommands, ImageMapAndTextureOfAPickedArea) {
    DrawingState& d = drawing();
    picture(QStringLiteral("mit foto"), 1000, 2100, 100, 50);
    showArea(990, 2040, 1110, 2110);
    addClosedQuadrangle(d, true, {FigurePoint{-1010, 2090, 0}, {-1030, 2090, 0}, {-1030, 2070, 0}, {-1010, 2070, 0}});
    form->plotpunkter(0);

    presenter.answerText(QStringLiteral("http://example.org/a")).answerText(QStringLiteral("Hjælp"));
    pictAction("Web", "&Image Map")->trigger();
    EXPECT_EQ(form->machine.State, 927);
    click(1030, 2070);
    const QString page = tmp.filePath(QStringLiteral("kort.htm"));
    save(page);
    click(1030, 2070, Qt::RightButton);
    EXPECT_EQ(form->machine.State, 100);
    const QStringList lines = platform::readTextFile(page).lines;
    const QString area = lines.filter(QStringLiteral("<AREA")).join(u'|');
    EXPECT_TRUE(area.contains(QStringLiteral("COORDS=\"10,10,30,10,30,30,10,30,10,10,10,10\""))) << area.toStdString();
    EXPECT_TRUE(area.contains(QStringLiteral("HREF=\"http://example.org/a\""))) << area.toStdString();
    int rc = -1;
    const QString lint = runTool(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), page}, &rc);
    if (!lint.isNull()) {
        EXPECT_EQ(rc, 0) << lint.toStdString();
    }

    presenter.answerText(QStringLiteral("1100"));
    pictAction("3D", "&Tekstur")->trigger();
    EXPECT_EQ(form->machine.State, 935);
    click(1030, 2070);
    const QString table = tmp.filePath(QStringLiteral("kort.kod"));
    save(table);
    click(1030, 2070, Qt::RightButton);
    const QStringList mesh = platform::readTextFile(table).lines;
    ASSERT_EQ(mesh.size(), 1);
    EXPECT_TRUE(mesh[0].startsWith(QStringLiteral("    MESH     1100 $00000000 "))) << mesh[0].toStdString();
    EXPECT_TRUE(mesh[0].contains(QStringLiteral("mit#foto.png"))) << mesh[0].toStdString();

    // Without an active picture both refuse.
    d.activePict = -1;
    pictAction("Web", "&Image Map")->trigger();
    pictAction("3D", "&Tekstur")->trigger();
    EXPECT_EQ(errors(), (QStringList{"Udpeg billede i liste først", "Udpeg billede i liste først"}));
    EXPECT_EQ(form->machine.State, 100);
}

// "&Skalér" scales by three picks: the zero point stays where it was on the map and the
// scaling point's place in the picture comes to the third pick, along both axes.
TEST_F(PictureCommands, ThreePointScalingKeepsTheZeroPoint) {
    DrawingState& d = drawing();
    const int slot = picture(QStringLiteral("foto"), 1000, 2100, 100, 50);
    showArea(950, 2000, 1250, 2200);
    pictAction("Rediger", "&Skalér")->trigger();
    form->PictF->scaleWindow->hide();
    EXPECT_EQ(form->machine.State, 12);
    EXPECT_EQ(form->machine.SubState, 19);
    click(1200, 2150); // outside the picture: ignored
    EXPECT_EQ(form->machine.ClickStep, 1);
    click(1010, 2060);
    click(1060, 2090);
    click(1110, 2120);
    const view_type& r = d.pictures[std::size_t(slot)].Rect;
    // In map eastings: the zero point 1010 at a tenth of the width from the west edge, the
    // scaling point 1060 at six tenths; northings 2060 at a fifth, 2090 at four fifths.
    const double west = -r.xmax, east = -r.xmin;
    const double pixel = (east - west) / 100;
    EXPECT_NEAR(west + 0.1 * (east - west), 1010, 2 * pixel);
    EXPECT_NEAR(west + 0.6 * (east - west), 1110, 2 * pixel);
    EXPECT_NEAR(r.ymin + 0.2 * (r.ymax - r.ymin), 2060, 1.5);
    EXPECT_NEAR(r.ymin + 0.8 * (r.ymax - r.ymin), 2120, 1.5);
    EXPECT_NEAR(r.xmax - r.xmin, 200, 3);
    EXPECT_NEAR(r.ymax - r.ymin, 100, 3);
    EXPECT_EQ(d.pictures[std::size_t(slot)].RectOrig.xmin, r.xmin);
    EXPECT_EQ(form->machine.ClickStep, 1); // ready for the next scaling
}

// "3D-Grid" makes one point per spacing over the picture, heights from its two greys; red
// and bright blue are one grey ((R + G + B) / 3 = 85), whose heights cannot be scaled.
TEST_F(PictureCommands, GridOfPointsFromThePicturesGreys) {
    DrawingState& d = drawing();
    const int before = pointsIn(d);
    const int oneGrey = picture(QStringLiteral("grå"), 1000, 2100, 100, 50, qRgb(0, 0, 255));
    presenter.answerText(QStringLiteral("10")).answerText(QStringLiteral("0")).answerText(QStringLiteral("10"));
    pictAction("3D", "3D-Grid")->trigger();
    EXPECT_EQ(pointsIn(d), before);
    EXPECT_EQ(errors().size(), 1);

    d.pictures[std::size_t(oneGrey)].Vis = false;
    picture(QStringLiteral("foto"), 1000, 2100, 100, 50);
    presenter.answerText(QStringLiteral("10")).answerText(QStringLiteral("0")).answerText(QStringLiteral("10"));
    presenter.answer(platform::Button::Yes);
    pictAction("3D", "3D-Grid")->trigger();
    EXPECT_EQ(pointsIn(d) - before, 10 * 5);
    // Heights: red (grey 85) and dark blue (42) scaled by 10 / (85 - 42).
    QSet<long> heights;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (std::fabs(-p->xp - 1050) < 50 && p->yp >= 2050 && p->yp < 2100) heights.insert(std::lround(p->zp * 1000));
    EXPECT_TRUE(heights.contains(std::lround(85 * 10.0 / 43 * 1000)));
    EXPECT_TRUE(heights.contains(std::lround(42 * 10.0 / 43 * 1000)));
}

} // namespace
} // namespace kvp
