// The view commands' arithmetic, checked through the renderer's own mapping: a window placed
// for a rectangle or a scale is drawn by a full redraw, and the pixels and the scale that the
// redraw gives are compared with what was asked.
#include "platform/testmain/appenvironment.h"
#include "editor/shell/viewnavigation.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <memory>

namespace {
using GuiApp = kvp::AppEnvironment<QGuiApplication>;
testing::Environment* const guiApp = testing::AddGlobalTestEnvironment(new GuiApp);
} // namespace

namespace kvp {
namespace {

class ViewNavigation : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        resetDrawing();
        setWindow(1000, 2000, 1200, 2200);
    }
    static void setWindow(double xmin, double ymin, double xmax, double ymax) {
        view_type& v = currentView(drawing());
        v.xmin = xmin, v.ymin = ymin, v.xmax = xmax, v.ymax = ymax, v.rot = 0;
    }
    static double width() { return currentView(drawing()).xmax - currentView(drawing()).xmin; }
    static double height() { return currentView(drawing()).ymax - currentView(drawing()).ymin; }
    // A full redraw of the (empty) drawing onto a canvas of that size: it sets the view
    // transform and the scale as the screen has them.
    static RenderResult redraw(QSize canvas) {
        Renderer r(drawing());
        QImage image(canvas, QImage::Format_RGB32);
        return r.plotpunkter(image);
    }
};

TEST_F(ViewNavigation, WheelUpThenDownLeavesNinetySixHundredthsOfTheWindow) {
    const double w = width(), h = height();
    const QPointF centre(1100, 2100);
    ASSERT_EQ(zoomInOut(drawing(), wheelInFactor, false), ZoomResult::Done);
    EXPECT_NEAR(width(), 0.8 * w, 1e-9);
    ASSERT_EQ(zoomInOut(drawing(), wheelOutFactor, false), ZoomResult::Done);
    EXPECT_NEAR(width(), 0.96 * w, 1e-9);
    EXPECT_NEAR(height(), 0.96 * h, 1e-9);
    const view_type& v = currentView(drawing());
    EXPECT_NEAR((v.xmin + v.xmax) / 2, centre.x(), 1e-9);
    EXPECT_NEAR((v.ymin + v.ymax) / 2, centre.y(), 1e-9);
}

TEST_F(ViewNavigation, ZoomByFactorRefusesWindowsTooSmallOrTooFar) {
    setWindow(0, 0, 0.05, 0.05);
    EXPECT_EQ(zoomInOut(drawing(), wheelInFactor, false), ZoomResult::TooSmall);
    EXPECT_DOUBLE_EQ(width(), 0.05);
    EXPECT_EQ(zoomInOut(drawing(), wheelOutFactor, false), ZoomResult::Done); // zooming out is fine
    setWindow(0, 0, 0.05, 0.05);
    EXPECT_EQ(zoomInOut(drawing(), wheelInFactor, true), ZoomResult::Done); // geographic degrees
    setWindow(9.8e6, 0, 9.99e6, 1e5);
    EXPECT_EQ(zoomInOut(drawing(), wheelOutFactor, false), ZoomResult::OutOfRange);
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmax, 9.99e6);
}

TEST_F(ViewNavigation, ZoomByTwoAboutAPositionTakesAQuarterOrTheWholeWidth) {
    // About the window's corner: the corner comes to the middle of the new window.
    ASSERT_TRUE(zoomByTwo(drawing(), 1200, 2200, true));
    const view_type& v = currentView(drawing());
    EXPECT_DOUBLE_EQ(v.xmin, 1150);
    EXPECT_DOUBLE_EQ(v.xmax, 1250);
    EXPECT_DOUBLE_EQ(v.ymin, 2150);
    EXPECT_DOUBLE_EQ(v.ymax, 2250);
    ASSERT_TRUE(zoomByTwo(drawing(), 1200, 2200, false));
    EXPECT_DOUBLE_EQ(width(), 200);
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmin, 1100);
    setWindow(-2e8, 0, 0, 100);
    EXPECT_FALSE(zoomByTwo(drawing(), 0, 0, true));
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmin, -2e8);
}

// The rectangle's centre comes to the canvas's middle and its extent along the shorter side
// fills that side, on a wide and on a high canvas.
TEST_F(ViewNavigation, ZoomRectangleFillsTheShorterSideAroundItsCentre) {
    struct Case {
        QSize canvas;
        QPointF a, b;
    };
    const Case cases[] = {
        {QSize(800, 600), QPointF(1050, 2080), QPointF(1010, 2100)},  // wider than high
        {QSize(600, 800), QPointF(1010, 2080), QPointF(1050, 2140)},  // higher than wide
        {QSize(900, 300), QPointF(1000, 2000), QPointF(1200, 2010)},  // cut at the sides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canvas.width() << "x" << c.canvas.height());
        setWindow(1000, 2000, 1200, 2200);
        ASSERT_TRUE(zoomToRectangle(drawing(), c.a, c.b, c.canvas, false));
        redraw(c.canvas);
        const DrawingState& d = drawing();
        const QPointF centre = (c.a + c.b) / 2;
        const QPoint mid = worldToScreen(d, centre.x(), centre.y());
        EXPECT_NEAR(mid.x(), c.canvas.width() / 2, 1);
        EXPECT_NEAR(mid.y(), c.canvas.height() / 2, 1);
        const QPoint pa = worldToScreen(d, c.a.x(), c.a.y()), pb = worldToScreen(d, c.b.x(), c.b.y());
        if (c.canvas.width() > c.canvas.height())
            EXPECT_NEAR(std::abs(pa.y() - pb.y()), c.canvas.height(), 1);
        else
            EXPECT_NEAR(std::abs(pa.x() - pb.x()), c.canvas.width(), 1);
    }
}

TEST_F(ViewNavigation, ZoomRectangleUnderATenthIsRefusedOutsideGeographic) {
    EXPECT_FALSE(zoomToRectangle(drawing(), {1000, 2000}, {1005, 2000.09}, QSize(800, 600), false));
    EXPECT_DOUBLE_EQ(width(), 200);
    EXPECT_FALSE(drawing().backTaken);
    EXPECT_TRUE(zoomToRectangle(drawing(), {10, 55}, {10.05, 55.01}, QSize(800, 600), true));
}

TEST_F(ViewNavigation, AReleaseIsADragOnlyBeyondTenPixelsBothWays) {
    const QPoint press(100, 100);
    struct Case {
        QPoint release;
        bool drag;
    };
    const Case cases[] = {{{111, 111}, true}, {{111, 110}, false}, {{110, 111}, false},
                          {{89, 89}, true},   {{100, 100}, false}, {{300, 105}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(isZoomDrag(press, c.release), c.drag) << c.release.x() << "," << c.release.y();
}

// A typed scale gives that scale in the redraw, on wide and high canvases; text that is no
// whole number above zero is refused.
TEST_F(ViewNavigation, TypedScaleIsTheScaleOfTheRedraw) {
    for (const QSize canvas : {QSize(800, 600), QSize(600, 800)})
        for (const int n : {500, 1000, 25000}) {
            SCOPED_TRACE(testing::Message() << canvas.width() << "x" << canvas.height() << " 1:" << n);
            setWindow(1000, 2000, 1200, 2200);
            zoomToScale(drawing(), n, int(std::lround(96 / 2.54)), canvas);
            const RenderResult r = redraw(canvas);
            EXPECT_NEAR(r.currentScale, n, n * 1e-9);
            const view_type& v = currentView(drawing());
            EXPECT_NEAR((v.xmin + v.xmax) / 2, 1100, 1e-6); // the centre is kept
        }
    struct Text {
        const char* typed;
        std::optional<int> value;
    };
    const Text texts[] = {{"500", 500}, {" 250 ", 250}, {"0", std::nullopt}, {"-500", std::nullopt},
                          {"abc", std::nullopt}, {"1.5", std::nullopt}, {"", std::nullopt}};
    for (const Text& t : texts) EXPECT_EQ(parsePositiveInteger(QString::fromLatin1(t.typed)), t.value) << t.typed;
}

TEST_F(ViewNavigation, PreviousWindowIsOneStepBackAndForward) {
    const view_type start = currentView(drawing());
    ASSERT_TRUE(zoomByTwo(drawing(), 1100, 2100, true));
    const view_type zoomed = currentView(drawing());
    EXPECT_FALSE(nextWindow(drawing())); // no step back taken yet
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmin, zoomed.xmin);
    ASSERT_TRUE(previousWindow(drawing()));
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmin, start.xmin);
    EXPECT_DOUBLE_EQ(currentView(drawing()).ymax, start.ymax);
    EXPECT_FALSE(previousWindow(drawing())); // twice goes back only once
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmin, start.xmin);
    ASSERT_TRUE(nextWindow(drawing()));
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmin, zoomed.xmin);
    EXPECT_DOUBLE_EQ(currentView(drawing()).ymax, zoomed.ymax);
    // A new window change makes its own starting window the previous one.
    ASSERT_TRUE(previousWindow(drawing()));
    zoomInOut(drawing(), wheelInFactor, false);
    EXPECT_FALSE(nextWindow(drawing()));
    ASSERT_TRUE(previousWindow(drawing()));
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmin, start.xmin);
}

// Turning: 0 changes nothing; north on the screen turns by the angle (counter-clockwise), and a quarter or half
// turn keeps the window centre on the canvas middle.
TEST_F(ViewNavigation, TurningTheViewAboutItsCentre) {
    const QSize canvas(600, 600);
    redraw(canvas);
    turnView(drawing(), 0);
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmin, 1000);
    EXPECT_DOUBLE_EQ(currentView(drawing()).xmax, 1200);
    for (const double angle : {30.0, 90.0, 180.0, 200.0}) {
        SCOPED_TRACE(angle);
        setWindow(1000, 2000, 1200, 2200);
        redraw(canvas);
        turnView(drawing(), angle);
        redraw(canvas);
        const DrawingState& d = drawing();
        EXPECT_DOUBLE_EQ(currentView(d).rot, angle);
        const view_type& v = currentView(d);
        const double cx = (v.xmin + v.xmax) / 2, cy = (v.ymin + v.ymax) / 2;
        const QPoint c = worldToScreen(d, cx, cy), n = worldToScreen(d, cx, cy + 100);
        // North on the screen, clockwise from straight up: a positive angle turns the map
        // counter-clockwise.
        const double north = std::atan2(n.x() - c.x(), -(n.y() - c.y())) * 180 / M_PI;
        EXPECT_NEAR(std::remainder(north + angle, 360.0), 0, 1.0) << north;
        if (angle == 90 || angle == 180) {
            const QPoint m = worldToScreen(d, 1100, 2100);
            EXPECT_NEAR(m.x(), 300, 1.5);
            EXPECT_NEAR(m.y(), 300, 1.5);
        }
    }
}

TEST_F(ViewNavigation, TwoPointAngleIsTheDirectionTurnedHalfRound) {
    struct Case {
        QPointF a, b;
        std::optional<double> degrees;
    };
    const Case cases[] = {{{0, 0}, {10, 0}, 180.0},
                          {{0, 0}, {0, 10}, 270.0},
                          {{0, 0}, {-10, 0}, 0.0},
                          {{5, 5}, {5, 0}, 90.0},
                          {{1, 1}, {1.00005, 1.00005}, std::nullopt}};
    for (const Case& c : cases) {
        const std::optional<double> got = viewAngleOfTwoPoints(c.a, c.b);
        ASSERT_EQ(got.has_value(), c.degrees.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.degrees, 1e-9);
        }
    }
}

} // namespace
} // namespace kvp
