// Drawing on the main window's map by mouse clicks and keys, offscreen: the objects drawn are
// saved, read back and converted to DXF, which GDAL reads as the clicked figures; typed points
// through the real coordinate dialog; and the window "Indtast Linie".
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "editor/dialogs/coordinatedialog.h"
#include "editor/dialogs/linesequencewindow.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/newobjectcommand.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Runs the real main window through synthetic mouse and key events and checks the drawing that
// results. The fixture loads a copy of the demo project and fixes the view, so a clicked pixel can
// be turned into its expected position with the same transform the window uses. The tests then
// look at the shared drawing() state directly, at a saved catalogue read back into a separate
// state, or at what ogrinfo prints for the converted DXF. Mouse events go to Image1 and command
// keys to the form. Prompts are caught by a scripted presenter.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class DrawingWindow : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so tests may rely on an exposed form
    // in State 100. The view is set after the window is up and drawn with plotpunkter(0) before
    // any click is converted by world().
    void SetUp() override {
        ASSERT_TRUE(project.isValid());
        loadProject(copyDemo(project));
        form = std::make_unique<TMavMainForm>();
        form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->resize(1000, 700);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->kvpplot(QString());
        DrawingState& d = drawing();
        // With snapping on, a click near an existing point could land on that point, and the
        // positions expected from world() would no longer hold.
        d.snapToPoints = false;
        currentView(d) = view_type{0, 0, 100, 70, 0};
        form->plotpunkter(0);
        ASSERT_EQ(form->machine.State, 100);
    }
    // drawing() is shared and outlives the form, so the flag is cleared first and the form is
    // destroyed with a drawing that counts as unchanged. reset() is harmless when SetUp stopped
    // before making the form.
    void TearDown() override {
        drawing().drawingChanged = false;
        form.reset();
    }

  public:
    // Sends one event straight to Image1 and returns when it has been handled. Qt's buttons()
    // holds what is still down after the event, so a release passes none while a press passes the
    // button itself. This and the two helpers below are public because drawFigures() is not a
    // member of the class.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        QMouseEvent e(type, QPointF(at), QPointF(form->Image1->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), modifiers);
        QApplication::sendEvent(form->Image1, &e);
    }
    // The move comes first, so the window has the pointer at the position before the button goes
    // down, as with a real mouse.
    void click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        mouse(QEvent::MouseMove, at, Qt::NoButton, modifiers);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
    }
    void escape() { QTest::keyClick(form.get(), Qt::Key_Escape); }
  protected:
    // Expected positions come from the current view, so call this while the view used for the
    // clicks is still set.
    static QPointF world(QPoint pixel) { return screenToWorldSnap(drawing(), pixel.x(), pixel.y()); }

    // The drawing saved and read back into a fresh state: the catalogue's points in order.
    struct Saved {
        QString digits;
        QStringList numbers;
        std::vector<QPointF> positions;
    };
    // Saves under the project directory and reads the file into a new DrawingState, so the result
    // shows what the file holds and not what is left in memory. Failures are EXPECTs because
    // ASSERT cannot be used in a function that returns a value; the caller then compares whatever
    // was read.
    Saved saveAndRead(const QString& name) {
        DrawingState& d = drawing();
        d.drawingFileName = project.path() + u'/' + name;
        EXPECT_TRUE(form->saveDrawing(saveToDrawingFile));
        DrawingState back;
        back.loadFileName = d.drawingFileName;
        EXPECT_TRUE(get_data(back, false, catalogueList, false));
        Saved s;
        for (const punkttype* p = back.pointHead; p; p = p->next) {
            // One geometry digit is added per point, so digits, numbers and positions stay
            // parallel by index.
            s.digits += SplitPktnrSuffix(p->pkode).geometry;
            s.numbers << p->pktnr.trimmed();
            s.positions.emplace_back(p->xp, p->yp);
        }
        return s;
    }

    // Members are destroyed in reverse order: the scoped presenter goes before the presenter it
    // refers to, and the directory is removed last, after whatever may still use its files.
    QTemporaryDir project;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    std::unique_ptr<TMavMainForm> form;
};

// A line, an area closed by Esc, a split line sequence closed by Esc and a circle, clicked on
// the map, as the saved catalogue holds them.
const QPoint lineClicks[] = {{100, 100}, {300, 150}};
const QPoint areaClicks[] = {{400, 100}, {600, 120}, {620, 300}, {420, 280}};
const QPoint sequenceClicks[] = {{100, 400}, {250, 450}, {400, 420}};
const QPoint circleClicks[] = {{700, 400}, {800, 500}, {700, 600}};

// Draws the four figures in a fixed order, on which the expected digits, numbers and positions
// depend. The form is passed separately because it is a protected member of the fixture. No Esc
// follows the circle, so the caller still finds its command active.
void drawFigures(DrawingWindow& t, TMavMainForm& form) {
    form.Linie1Click();
    for (QPoint p : lineClicks)
        t.click(p);
    form.Flade1Click();
    for (QPoint p : areaClicks)
        t.click(p);
    t.escape();
    form.Linieflgedelt1Click();
    for (QPoint p : sequenceClicks)
        t.click(p);
    t.escape();
    form.Cirkel1Click();
    for (QPoint p : circleClicks)
        t.click(p);
}

TEST_F(DrawingWindow, ClickedObjectsAreSavedWithTheirDigitsNumbersAndPositions) {
    drawFigures(*this, *form);
    // The third circle click completes the figure but not the command: State is still 2, and one
    // Esc brings back the 100 that SetUp ended with.
    EXPECT_EQ(form->machine.State, 2);
    escape();
    EXPECT_EQ(form->machine.State, 100);
    const Saved s = saveAndRead(QStringLiteral("drawn.pkt"));
    // One group per command: a line as start 1 and end 9, four area corners with 1 and a closing
    // point with 8, two separate lines from three clicks, and a circle as 3, 3, 8. That is 2 + 5 +
    // 4 + 3 = 14 points.
    EXPECT_EQ(s.digits, QStringLiteral("19") + QStringLiteral("11118") + QStringLiteral("1919") + QStringLiteral("338"));
    // Numbers go on from the last point; 12 went with the split sequence's open start point,
    // which Esc removed (a removed point keeps its number until the drawing is saved).
    QStringList expectedNumbers;
    for (int i = 1; i <= 15; ++i)
        if (i != 12) expectedNumbers << QString::number(i);
    EXPECT_EQ(s.numbers, expectedNumbers);
    std::vector<QPointF> expected;
    for (QPoint p : lineClicks)
        expected.push_back(world(p));
    for (QPoint p : areaClicks)
        expected.push_back(world(p));
    // Closing the area adds a fifth point on top of its first corner.
    expected.push_back(world(areaClicks[0]));
    expected.push_back(world(sequenceClicks[0]));
    // The middle click counts twice, as the end of the first line and the start of the second,
    // because the split command stores each stretch as its own line.
    expected.push_back(world(sequenceClicks[1]));
    expected.push_back(world(sequenceClicks[1]));
    expected.push_back(world(sequenceClicks[2]));
    for (QPoint p : circleClicks)
        expected.push_back(world(p));
    // Must be an ASSERT, since the loop below indexes both lists with the same i.
    ASSERT_EQ(s.positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Rounding a coordinate to three decimals moves it by at most 0.0005, which this tolerance
        // admits.
        EXPECT_NEAR(s.positions[i].x(), expected[i].x(), 0.0006) << i;
        EXPECT_NEAR(s.positions[i].y(), expected[i].y(), 0.0006) << i;
    }
    // One undo copy per command; the drawing is marked changed until saved.
    EXPECT_FALSE(drawing().drawingChanged);
}

// ogrinfo -al: each feature's geometry kind and its vertices (x, y).
struct OgrFeature {
    QString kind;
    std::vector<QPointF> vertices;
};
// Starts ogrinfo and turns each printed geometry line into one feature, in the order printed. If
// the program fails or prints no geometry the list is empty, so callers must check the size before
// indexing.
std::vector<OgrFeature> ogrFeatures(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), file});
    p.waitForFinished(30000);
    std::vector<OgrFeature> out;
    // Anchored at both ends, so just lines that consist of a whole geometry match. The part before
    // the first parenthesis may hold a dimension mark: "LINESTRING Z (1 2 0,3 4 0)" matches with
    // the body "1 2 0,3 4 0".
    static const QRegularExpression geometry(QStringLiteral("^\\s*(LINESTRING|POLYGON|POINT|MULTILINESTRING)[^(]*\\((.*)\\)\\s*$"));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const auto m = geometry.match(line);
        if (!m.hasMatch()) continue;
        OgrFeature f;
        f.kind = m.captured(1);
        QString body = m.captured(2);
        // Dropping the inner parentheses puts the rings or parts of one geometry into a single
        // vertex list.
        body.remove(u'(').remove(u')');
        for (const QString& vertex : body.split(u',')) {
            const QStringList xy = vertex.trimmed().split(u' ', Qt::SkipEmptyParts);
            // A third number, the height, is ignored; a piece with fewer than two numbers adds no
            // vertex.
            if (xy.size() >= 2) f.vertices.emplace_back(xy[0].toDouble(), xy[1].toDouble());
        }
        out.push_back(f);
    }
    return out;
}

TEST_F(DrawingWindow, GdalReadsTheConvertedDrawingAsTheClickedFigures) {
    const QString kvprun = QStringLiteral(KVPRUN_PATH);
    if (QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty()) GTEST_SKIP() << "ogrinfo is not installed";
    form->Flade1Click();
    for (QPoint p : areaClicks)
        click(p);
    escape();
    // Unlike the split command in the test above, this one gives a single line through the three
    // clicks, which is why one feature with three vertices is expected below.
    form->TegnButtonClick();
    for (QPoint p : sequenceClicks)
        click(p);
    escape();
    form->Cirkel1Click();
    for (QPoint p : circleClicks)
        click(p);
    escape();
    saveAndRead(QStringLiteral("gdal.pkt"));

    QProcess run;
    // The drawing and DXF names passed below are relative, so the converter must run in the
    // project directory where saveAndRead() put the drawing.
    run.setWorkingDirectory(project.path());
    run.start(kvprun, {QStringLiteral("kvpdxf"), QStringLiteral("kvp2dxf"), QStringLiteral("1"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("gdal.pkt"), QStringLiteral("gdal.dxf"),
                       QStringLiteral("SDI.KOD"), project.path(), QStringLiteral("-"), QStringLiteral("-"),
                       QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(30000));
    const QString said = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
    ASSERT_EQ(run.exitCode(), 0) << said.toStdString();
    const std::vector<OgrFeature> f = ogrFeatures(project.path() + QStringLiteral("/gdal.dxf"));
    ASSERT_GE(f.size(), 3u) << said.toStdString();

    const OgrFeature& area = f[0];
    // Four clicked corners and the repeated first one: five vertices, in a feature that comes
    // first because the area was drawn first.
    ASSERT_EQ(area.vertices.size(), std::size(areaClicks) + 1) << area.kind.toStdString();
    EXPECT_EQ(area.vertices.front(), area.vertices.back());
    const OgrFeature& line = f[1];
    ASSERT_EQ(line.vertices.size(), std::size(sequenceClicks));
    // The clicked vertices keep their distances (whatever the axis order of the export).
    for (std::size_t i = 0; i + 1 < std::size(sequenceClicks); ++i) {
        const QPointF a = world(sequenceClicks[i]), b = world(sequenceClicks[i + 1]);
        const QPointF p = line.vertices[i], q = line.vertices[i + 1];
        // Each end may be off by 0.0005 per axis, about 0.0007 in all, so a distance can change by
        // about 0.0014 and still pass.
        EXPECT_NEAR(std::hypot(q.x() - p.x(), q.y() - p.y()), std::hypot(b.x() - a.x(), b.y() - a.y()), 0.002);
    }
    for (std::size_t i = 0; i + 1 < std::size(areaClicks); ++i) {
        const QPointF a = world(areaClicks[i]), b = world(areaClicks[i + 1]);
        const QPointF p = area.vertices[i], q = area.vertices[i + 1];
        EXPECT_NEAR(std::hypot(q.x() - p.x(), q.y() - p.y()), std::hypot(b.x() - a.x(), b.y() - a.y()), 0.002);
    }
    // The circle: its vertices lie on the circle through the three clicks (radius abc / 4K).
    ASSERT_EQ(f.size(), 3u);
    const OgrFeature& circle = f[2];
    ASSERT_GE(circle.vertices.size(), 8u) << circle.kind.toStdString();
    const QPointF a = world(circleClicks[0]), b = world(circleClicks[1]), c = world(circleClicks[2]);
    const double ab = std::hypot(b.x() - a.x(), b.y() - a.y()), bc = std::hypot(c.x() - b.x(), c.y() - b.y()),
                 ca = std::hypot(a.x() - c.x(), a.y() - c.y());
    const double twiceArea = std::fabs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y()));
    // The cross product is already 2K, so abc / 4K becomes abc / (2 * twiceArea). In pixels the
    // clicks give sides 141.4, 141.4 and 200 and a cross product of 20000: 141.4 * 141.4 * 200 /
    // 40000 = 100, the distance from (700, 500) to each click.
    const double radius = ab * bc * ca / (2 * twiceArea);
    QPointF centre;
    // A closed outline repeats its first vertex at the end. Counting it twice would pull the mean
    // towards that point, away from the centre.
    const std::size_t n = circle.vertices.front() == circle.vertices.back() ? circle.vertices.size() - 1
                                                                            : circle.vertices.size();
    centre = QPointF(0, 0);
    for (std::size_t i = 0; i < n; ++i)
        centre += circle.vertices[i];
    centre /= double(n);
    // The centre is the mean of the vertices, which fits when they are spread evenly round the
    // circle; the one per cent leaves room for small unevenness.
    for (const QPointF& v : circle.vertices)
        EXPECT_NEAR(std::hypot(v.x() - centre.x(), v.y() - centre.y()), radius, 0.01 * radius);
}

TEST_F(DrawingWindow, ConfirmedTypedValuesPutThePointUnderTheMouse) {
    suite().axisOrder = QStringLiteral("NE");
    form->TegnButtonClick();
    click({100, 100});
    const QPoint pointer(350, 260);
    mouse(QEvent::MouseMove, pointer, Qt::NoButton);
    for (const char* key : {"I", "V"}) {
        // The handler must be in place before the key is sent, because keyClick() does not return
        // until the modal dialog has closed. Accepting without typing keeps the proposed values,
        // so the new point should land where the mouse was last moved.
        onNextModal([](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->accept();
        });
        QTest::keyClick(form.get(), key[0] == 'I' ? Qt::Key_I : Qt::Key_V);
        const punkttype* last = drawing().pointTail;
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(last->xp, world(pointer).x(), 0.0006) << key;
        EXPECT_NEAR(last->yp, world(pointer).y(), 0.0006) << key;
    }
    // One clicked point and one from each of the two keys.
    EXPECT_EQ(form->machine.PointsTaken, 3);
    escape();

    // Outside drawing there is nothing to type.
    escape();
    // Forgets earlier messages, so back() below can come from this command alone.
    presenter.clear();
    form->Indtast1Click();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Indtastning ikke understøttet"));
}

TEST_F(DrawingWindow, IndtastLinieBuildsTheLineInTheShownOrder) {
    DrawingState& d = drawing();
    form->Punkt1Click();
    for (QPoint p : {QPoint(100, 100), QPoint(200, 100), QPoint(300, 200), QPoint(400, 100)})
        click(p);
    escape();
    ASSERT_EQ(d.pointCount, 4);
    form->IndtastLinieflge1Click();
    TIndtastLinieF* w = form->IndtastLinieF;
    ASSERT_TRUE(w->isVisible());
    w->rebuild();
    EXPECT_EQ(w->ListBox1->count(), 4);
    // Enter moves the typed number's entry to ListBox2 and empties the field for the next one. The
    // list then reads 3, 1, 4 in typing order.
    for (const char* n : {"3", "1", "4"}) {
        QTest::keyClicks(w->Edit1, QString::fromLatin1(n));
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        EXPECT_TRUE(w->Edit1->text().isEmpty());
    }
    // A number that only starts an entry selects nothing and adds nothing.
    QTest::keyClicks(w->Edit1, QStringLiteral("9"));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    ASSERT_EQ(w->ListBox2->count(), 3);
    // "4" up before "1": the line 3, 4, 1.
    w->ListBox2->setCurrentRow(2);
    w->moveUp();
    w->ListBox2->setCurrentRow(0);
    w->moveUp(); // the first stays first
    // The chosen points are to be removed once the line has been made from them; point 2 was not
    // chosen and must stay.
    w->sletOprindelige->setChecked(true);
    QTest::mouseClick(w->createButton, Qt::LeftButton);

    QStringList numbers;
    QString digits;
    // Removed points are still in the linked list, marked by slettet, so they are skipped to see
    // just the current drawing.
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0) {
            numbers << p->pktnr;
            digits += SplitPktnrSuffix(p->pkode).geometry;
        }
    EXPECT_EQ(numbers, (QStringList{"2", "3", "4", "1"}));
    // Point 2 keeps digit 0, and the new line follows as 1, 1, 9 for the points 3, 4, 1.
    EXPECT_EQ(digits, QStringLiteral("0119"));
    EXPECT_TRUE(d.drawingChanged);
    w->close();
}

} // namespace
} // namespace kvp
