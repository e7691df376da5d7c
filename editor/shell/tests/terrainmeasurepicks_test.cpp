// Picks on the map for the terrain and measuring commands: "&Trekanter" (window pick 1/13)
// cutting triangles from the open grid, the rubber band of the polygon digitizing state with
// the distance window's running leg, and the right-angle readout of drawing.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/geometry/terrain_grid.h"
#include "editor/calc/distanceform.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/newobjectcommand.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class TerrainMeasurePicks : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.demoDrawing = true, .size = {1000, 700}, .scriptedMessages = true}; }
    void cleanUp() override {
        drawing().terrainGrid.reset();
        drawing().terrainActive = false;
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(form->Image1->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(form->Image1, &e);
    }
    void click(QPoint at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void moveTo(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    int overlayAlpha(QPoint at) const { return form->Image1->drawBitmap.pixelColor(at).alpha(); }
    // The status bar's labels; the prompt is one of them.
    QStringList statusTexts() const {
        QStringList texts;
        for (const QLabel* l : form->statusBar()->findChildren<QLabel*>())
            texts << l->text();
        return texts;
    }

};

// Without an open grid the command says so and stays at rest; with one, the window's cells
// become two triangles each at the asked cell size, heights from the grid.
TEST_F(TerrainMeasurePicks, TrianglesFromTheGridInAPickedWindow) {
    form->Gem3kanter1Click();
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_EQ(presenter.shown()[0].text, QStringLiteral("Der er ikke indlæst DHM-data"));
    EXPECT_EQ(form->machine.State, 100);

    // A grid of height 7 under the middle of the canvas, 40 cells of 1 m a side.
    DrawingState& d = drawing();
    const QPointF centre = screenToWorld(d, 500, 350);
    auto grid = std::make_shared<TGrd>();
    grid->CreateBase(40, 40, std::floor(-centre.x()) - 20, std::floor(centre.y()) - 20, 1, 7);
    d.terrainGrid = grid;
    d.terrainActive = true;
    form->Gem3kanter1Click();
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.SubState, 13);
    EXPECT_TRUE(statusTexts().contains(QStringLiteral(" Udpeg 1. punkt i DHM..."))) << statusTexts().join('|').toStdString();
    // Two corners a few metres apart around the centre, whatever the scale.
    const QPoint a = worldToScreen(d, centre.x() - 1.5, centre.y() - 1.5);
    const QPoint b = worldToScreen(d, centre.x() + 1.5, centre.y() + 1.5);
    ASSERT_NE(a.x(), b.x());
    ASSERT_NE(a.y(), b.y());
    const int before = d.pointCount;
    presenter.clear();
    presenter.answerText(QStringLiteral("1"));
    click(a);
    click(b);
    ASSERT_GE(presenter.shown().size(), 1);
    EXPECT_EQ(presenter.shown()[0].text, QStringLiteral(" Net celle-størrelse: "));
    const int made = d.pointCount - before;
    EXPECT_GT(made, 0);
    EXPECT_EQ(made % 8, 0); // two triangles of four points a cell
    int seen = 0;
    for (const punkttype* p = d.pointTail; p && seen < made; p = p->prev, ++seen)
        EXPECT_FLOAT_EQ(float(p->zp), 7);
    EXPECT_EQ(form->machine.State, 100);
}

// "Afstand": after a click the band runs from the vertex to the pointer, the window's distance
// field follows the pointer, and "&Afbryd" takes the band away.
TEST_F(TerrainMeasurePicks, DistanceBandFollowsThePointer) {
    form->Afstand1Click();
    ASSERT_EQ(form->machine.State, 201);
    click(QPoint(300, 300));
    ASSERT_EQ(form->machine.PointsTaken, 1);
    DrawingState& d = drawing();
    ASSERT_NE(d.auxTail, nullptr);
    const QPoint vertex = worldToScreen(d, d.auxTail->xp, d.auxTail->yp);
    const QPoint pointer = vertex + QPoint(200, 0);
    moveTo(pointer);
    EXPECT_GT(overlayAlpha(vertex + QPoint(100, 0)), 0);
    EXPECT_EQ(overlayAlpha(vertex + QPoint(100, 40)), 0);
    const QPointF at = screenToWorldSnap(d, pointer.x(), pointer.y());
    const double leg = std::hypot(at.x() - d.auxTail->xp, at.y() - d.auxTail->yp);
    EXPECT_EQ(form->distanceForm()->Edit1->text(), FormatRealWD(11, 3, leg).trimmed());
    // Moving on: the old band is gone, the new one is there.
    moveTo(vertex + QPoint(0, 200));
    EXPECT_EQ(overlayAlpha(vertex + QPoint(100, 0)), 0);
    EXPECT_GT(overlayAlpha(vertex + QPoint(0, 100)), 0);
    form->Afbryd1Click();
    EXPECT_EQ(overlayAlpha(vertex + QPoint(0, 100)), 0);
}

// visret: P1 → P2 eastward, the pointer C 3 m beyond P2 and 4 m to the north: the foot of C on
// the line lies 4 m from C, so the construction runs 4 m north from P2, its length in the prompt.
TEST_F(TerrainMeasurePicks, RightAngleReadout) {
    DrawingState& d = drawing();
    const QPoint pixel(420, 260);
    const QPointF c = screenToWorldSnap(d, pixel.x(), pixel.y());
    const double unit = 20 * std::fabs(screenToWorld(d, 1, 0).x() - screenToWorld(d, 0, 0).x()); // 20 pixels
    d.pickX1 = c.x() - 13 * unit;
    d.pickY1 = c.y() - 4 * unit;
    d.pickX2 = c.x() - 3 * unit;
    d.pickY2 = c.y() - 4 * unit;
    QLine line;
    ASSERT_TRUE(form->visret(pixel, line));
    EXPECT_EQ(line.p1(), worldToScreen(d, d.pickX2, d.pickY2));
    EXPECT_EQ(line.p2(), worldToScreen(d, d.pickX2, d.pickY2 + 4 * unit));
    EXPECT_TRUE(statusTexts().contains(QStringLiteral(" Længde  = ") + FormatRealWD(11, 3, 4 * unit)))
        << statusTexts().join('|').toStdString();
    // Mirrored to the south side of the line: the construction turns the other way.
    d.pickY1 = d.pickY2 = c.y() + 4 * unit;
    ASSERT_TRUE(form->visret(pixel, line));
    EXPECT_EQ(line.p2(), worldToScreen(d, d.pickX2, d.pickY2 - 4 * unit));
    // Without a direction there is no construction.
    d.pickX1 = d.pickX2;
    d.pickY1 = d.pickY2;
    EXPECT_FALSE(form->visret(pixel, line));
}

} // namespace
} // namespace kvp
