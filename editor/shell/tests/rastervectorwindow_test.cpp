// "Til Vektor" in the main window over a GDAL-made GeoTIFF with a red 100 x 100 m square:
// a click inside the square traces an area whose corners are the square's corners as GDAL
// reads them from the cut-out of just the square, within one picture pixel.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "editor/dialogs/tovektordialog.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
// Runs the main window's raster tracing command against reference values made with GDAL's command
// line tools. The first test burns a square into a GeoTIFF, has GDAL cut it out and report the
// corners, opens the map in the form, starts the command from its menu entry, answers the dialog
// and clicks. It then walks the points added behind the old tail of the drawing's list and
// measures them against the corners. The second test cancels the dialog. Both work on the global
// drawing() and suite(), so the fixture loads the project before it builds the form.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// A timeout after 60 s, a program that does not start, a crash and a non-zero exit code all end in
// the failure branch with the program's error output. ADD_FAILURE does not stop the test, so
// callers wrap the call in ASSERT_TRUE. The output is handed over on success only.
bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << p.readAllStandardError().toStdString();
        return false;
    }
    if (out) *out = p.readAllStandardOutput();
    return true;
}

// Texts are compared whole, including the "&" of the shortcut letter, so "Editér" would not find
// "&Editér". The search goes through the named top menu and one level of submenus, takes the first
// match and gives nullptr when there is none.
QAction* menuEntry(QMenuBar* bar, const QString& menu, const QString& text) {
    for (QAction* m : bar->actions())
        if (m->text() == menu && m->menu())
            for (QAction* a : m->menu()->actions()) {
                if (a->text() == text) return a;
                if (a->menu())
                    for (QAction* b : a->menu()->actions())
                        if (b->text() == text) return b;
            }
    return nullptr;
}

class RasterToVectorWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(project.isValid());
        loadProject(copyDemo(project));
        form = std::make_unique<TMavMainForm>();
        form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->resize(1000, 700);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->kvpplot(project.path() + QStringLiteral("/demo.pkt"));
    }
    // The changed flag is cleared first, so the form closes on a drawing that counts as unchanged
    // even after a trace. The form can be null here, because GoogleTest runs TearDown also when an
    // assertion stopped SetUp early.
    void TearDown() override {
        drawing().drawingChanged = false;
        if (form) form->close();
        form.reset();
    }
    // Sends a left press without a release. sendEvent delivers it synchronously, so the command
    // has handled the click when this returns.
    void click(QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(form->Image1->mapToGlobal(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->Image1, &press);
    }
    // Internal x from an easting, as the suite places pictures.
    static double internalX(double east) {
        // With the axis order "NE" or "EN" the easting is negated: 500150 becomes -500150.
        // Expected corners, view and click must all pass through here, or they would lie on
        // opposite sides of zero.
        const QString& order = suite().axisOrder;
        return order == QLatin1String("NE") || order == QLatin1String("EN") ? -east : east;
    }

    QTemporaryDir project;
    // Declared before the scope object that refers to it, so it is destroyed after that object.
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    std::unique_ptr<TMavMainForm> form;
};

TEST_F(RasterToVectorWindow, ClickInsideARedSquareTracesItsCorners) {
    const QString dir = project.path();
    QFile shape(dir + QStringLiteral("/square.geojson"));
    ASSERT_TRUE(shape.open(QIODevice::WriteOnly));
    shape.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":)"
                R"({"type":"Polygon","coordinates":[[[500100,6100100],[500200,6100100],[500200,6100200],)"
                R"([500100,6100200],[500100,6100100]]]}}]})");
    // Closing flushes the buffered text to disk, which must happen before the external program
    // reads the file.
    shape.close();
    // The cut-out window follows from the map's extent at 1 m per pixel: column 100 starts at
    // 500000 + 100 = 500100, row 100 at 6100300 - 100 = 6100200, and 100 x 100 pixels reach 500200
    // and 6100100.
    const QString map = dir + QStringLiteral("/map.tif"), square = dir + QStringLiteral("/square.tif");
    // A white 300 x 300 m map at 1 m with the square burnt in red, and its world file.
    ASSERT_TRUE(run(QStringLiteral("gdal_rasterize"),
                    {"-q", "-burn", "255", "-burn", "0", "-burn", "0", "-init", "255", "-ot", "Byte", "-te", "500000",
                     "6100000", "500300", "6100300", "-tr", "1", "1", "-a_srs", "EPSG:25832", "-co", "TFW=YES",
                     shape.fileName(), map}));
    // GDAL's own cut-out of the red pixels: its corners are the square's.
    ASSERT_TRUE(run(QStringLiteral("gdal_translate"), {"-q", "-srcwin", "100", "100", "100", "100", map, square}));
    QByteArray info;
    ASSERT_TRUE(run(QStringLiteral("gdalinfo"), {"-json", "-stats", square}, &info));
    const QJsonObject json = QJsonDocument::fromJson(info).object();
    const QJsonArray bands = json["bands"].toArray();
    ASSERT_EQ(bands.size(), 3);
    const double red[] = {255, 0, 0};
    // Equal minimum and maximum mean that the whole band has one value. With 255, 0, 0 in the
    // three bands the cut-out holds nothing but red, so its corners can stand for the square's.
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(bands[b].toObject()["minimum"].toDouble(), red[b]) << "band " << b + 1;
        EXPECT_EQ(bands[b].toObject()["maximum"].toDouble(), red[b]) << "band " << b + 1;
    }
    const QJsonObject corners = json["cornerCoordinates"].toObject();
    std::vector<QPointF> expected;
    for (const char* c : {"upperLeft", "upperRight", "lowerRight", "lowerLeft"}) {
        const QJsonArray en = corners[QLatin1String(c)].toArray();
        expected.emplace_back(internalX(en[0].toDouble()), en[1].toDouble());
    }

    DrawingState& d = drawing();
    ASSERT_EQ(form->openPicture(d, map), 0);
    // The picture just opened sits at index pictureCount itself, not one below it.
    ASSERT_TRUE(d.pictures[d.pictureCount].located);
    form->renderer.settings.showPictures = true;
    d.crossVisible = false;
    // A view inside the picture, the square in its middle.
    currentView(d) = view_type{internalX(500290), 6100010, internalX(500010), 6100290, 0};
    // Negated eastings already run upwards, from -500290 to -500010. Plain ones come out as 500290
    // and 500010 and need the swap to keep xmin below xmax.
    if (currentView(d).xmin > currentView(d).xmax) std::swap(currentView(d).xmin, currentView(d).xmax);
    form->plotpunkter(0);
    // Points traced later are appended behind this one. It is null when the drawing has no points,
    // and the walk below then starts at the head.
    punkttype* before = d.pointTail;

    QAction* entry = menuEntry(form->menuBar(), QStringLiteral("&Editér"), QStringLiteral("Til Vektor"));
    ASSERT_TRUE(entry && entry->isEnabled());
    QAction* raster = menuEntry(form->menuBar(), QStringLiteral("&Konstruktion"), QStringLiteral("Raster --> V&ektor"));
    ASSERT_TRUE(raster);
    EXPECT_FALSE(raster->isEnabled());
    bool shown = false;
    // Must be set up before the trigger, since the modal dialog holds trigger() until it is
    // closed. The captured flag proves that the dialog came up with the expected title and slider
    // value.
    onNextModal([&shown](QWidget* modal) {
        auto* dialog = dynamic_cast<TToVektorF*>(modal);
        if (!dialog) return;
        shown = dialog->windowTitle() == QStringLiteral("Til vektor") && dialog->TrackBar1->value() == 5;
        dialog->RzNumericEdit1->setText(QStringLiteral("0.300"));
        dialog->okButton->click();
    });
    entry->trigger();
    EXPECT_TRUE(shown);
    ASSERT_EQ(form->machine.State, 931);
    EXPECT_NEAR(form->VectorArrowHeight, 0.3, 1e-9);

    const QPoint inside = worldToScreen(d, internalX(500150), 6100150);
    // Confirms that the picture is drawn and that the click will hit the red patch; a trace from
    // another pixel would say nothing about the square.
    ASSERT_EQ(form->Image1->Bitmap.pixelColor(inside), QColor(255, 0, 0));
    click(inside);
    EXPECT_EQ(form->machine.State, 931); // the state waits for the next patch
    std::vector<const punkttype*> area;
    for (const punkttype* p = before ? before->next : d.pointHead; p; p = p->next)
        if (p->slettet == 0) area.push_back(p);
    ASSERT_GE(area.size(), 4u);
    EXPECT_EQ(area.back()->gkod, 8);
    for (const QPointF& corner : expected) {
        // The distance is the larger of the x and y deviations, so a vertex 0.5 and 0.8 away
        // counts as 0.8 and passes the limit of one 1 m pixel.
        double nearest = 1e9;
        for (const punkttype* p : area)
            nearest = std::min(nearest, std::max(std::fabs(p->xp - corner.x()), std::fabs(p->yp - corner.y())));
        EXPECT_LE(nearest, 1.0) << "corner " << corner.x() << ", " << corner.y();
    }
    // Every vertex lies on the square's outline, within a pixel.
    for (const punkttype* p : area) {
        // The absolute value undoes a possible negation, so the comparison works in either axis
        // order. A vertex at (500150, 6100100.5) is 0.5 off the lower side, while one in the
        // middle of the square would be 50 off.
        const double e = std::fabs(p->xp), n = p->yp;
        const double off = std::min({std::fabs(e - 500100), std::fabs(e - 500200), std::fabs(n - 6100100),
                                     std::fabs(n - 6100200)});
        EXPECT_LE(off, 1.0) << p->pktnr.toStdString();
    }
    EXPECT_TRUE(d.drawingChanged);
    // The right button ends the command.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(inside), QPointF(form->Image1->mapToGlobal(inside)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(form->Image1, &right);
    EXPECT_EQ(form->machine.State, 100);
}

TEST_F(RasterToVectorWindow, CancelLeavesTheStateAndTheDrawing) {
    const int points = drawing().pointCount;
    onNextModal([](QWidget* modal) {
        if (auto* dialog = dynamic_cast<TToVektorF*>(modal)) dialog->cancelButton->click();
    });
    // Called directly instead of through the menu, with no picture opened by this test.
    form->TilVektor2Click();
    EXPECT_EQ(form->machine.State, 100);
    EXPECT_EQ(drawing().pointCount, points);
    // The arrow height took its first value from the view's width all the same.
    const view_type& v = currentView(drawing());
    // The proposed height is 0.25 percent of the view's width, so a view 400 wide gives 1.0. It is
    // set before the dialog is answered, which is why cancelling does not prevent it.
    EXPECT_NEAR(form->VectorArrowHeight, 0.0025 * std::fabs(v.xmax - v.xmin), 1e-9);
}

} // namespace
} // namespace kvp
