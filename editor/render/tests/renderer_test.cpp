// The full redraw and its primitives on an offscreen image: areas, lines, code changes,
// scale visibility, transparent areas (their top row too), splines and arcs, and the styled
// anti-aliased line drawer, and points in their own colours.
#include "editor/render/renderer.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "editor/render/tests/codedpoints.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <numbers>

namespace kvp {
namespace {

// A 100 x 100 m view onto a 100 x 100 pixel image: one pixel per metre; world (x, y) is
// pixel (100 - x, 100 - y) since xp runs westward.
class Redraw : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        SuiteTables& s = suite();
        s.codeCount = 3;
        table_type line = DefaultCodeRow();
        line.kode = QStringLiteral("1100");
        line.vis = true;
        line.lineColor1 = 3; // red
        line.lineWidth1 = 3;
        table_type area = DefaultCodeRow();
        area.kode = QStringLiteral("1200");
        area.vis = true;
        area.shapeFillColor = 14; // green
        area.shapeLineColor = 1;  // blue
        area.shapeLineWidth = 1;
        area.shapeFillStyle = 1;
        table_type other = line;
        other.kode = QStringLiteral("1300");
        other.lineColor1 = 4; // yellow
        s.codeTable[1] = line;
        s.codeTable[2] = area;
        s.codeTable[3] = other;
        d.viewTable[1] = view_type{0, 0, 100, 100, 0};
        d.viewIdx = 1;
        image = QImage(100, 100, QImage::Format_RGB32);
    }

    void add(int row, int gkod, double x, double y) { appendCodedPoint(d, row, gkod, x, y, ++number); }
    QColor at(int column, int row) const { return image.pixelColor(column, row); }

    DrawingState d;
    QImage image;
    int number = 0;
};

TEST_F(Redraw, EmptyDrawingClearsToTheBackground) {
    image.fill(Qt::red);
    Renderer r(d);
    d.crossVisible = false; // the grid has its own test
    const RenderResult res = r.plotpunkter(image);
    EXPECT_EQ(at(50, 50), QColor(Qt::black));
    EXPECT_EQ(res.visiblePoints, 0);
    EXPECT_FALSE(res.scaleText.trimmed().isEmpty());
}

TEST_F(Redraw, LinesAndAreasByTheCodeTable) {
    add(1, 1, 90, 50); // a horizontal line from column 10 to 40 at row 50
    add(1, 9, 60, 50);
    add(2, 1, 30, 90); // an area: columns 70..90, rows 10..30
    add(2, 1, 10, 90);
    add(2, 1, 10, 70);
    add(2, 8, 30, 70);
    Renderer r(d);
    d.crossVisible = false; // the grid has its own test
    const RenderResult res = r.plotpunkter(image);
    EXPECT_EQ(res.objectsDrawn, 2);
    EXPECT_EQ(at(25, 50), QColor(255, 0, 0));
    EXPECT_EQ(at(25, 60), QColor(Qt::black));
    EXPECT_EQ(at(80, 20), QColor(0, 255, 0));
    EXPECT_EQ(at(70, 20), QColor(0, 0, 255)); // the outline
    EXPECT_EQ(d.pointHead->xs, 10);
    EXPECT_EQ(d.pointHead->ys, 50);
}

TEST_F(Redraw, ALineEndsWhereItsCodeChanges) {
    add(1, 1, 90, 50);
    add(1, 1, 60, 50); // the code changes after this point: the line ends here
    add(3, 1, 40, 50);
    add(3, 9, 10, 50);
    Renderer r(d);
    d.crossVisible = false; // the grid has its own test
    r.plotpunkter(image);
    EXPECT_EQ(at(25, 50), QColor(255, 0, 0));
    EXPECT_EQ(at(50, 50), QColor(Qt::black)) << "no segment joins the two codes";
    EXPECT_EQ(at(75, 50), QColor(255, 255, 0));
}

TEST_F(Redraw, ScaleRangeIsStrict) {
    add(1, 1, 90, 50);
    add(1, 9, 60, 50);
    Renderer probe(d);
    const double scale = probe.plotpunkter(image).currentScale;
    struct Case {
        double min, max;
        bool drawn;
    };
    for (const Case c : {Case{0, 1e9, true}, Case{scale, 1e9, false}, Case{0, scale, false}}) {
        suite().codeTable[1].minScale = c.min;
        suite().codeTable[1].maxScale = c.max;
        Renderer r(d);
        d.crossVisible = false; // the grid has its own test
        r.plotpunkter(image);
        EXPECT_EQ(at(25, 50) == QColor(255, 0, 0), c.drawn) << c.min << " " << c.max;
    }
}

TEST_F(Redraw, TransparentAreaBlendsEveryRowOfItsBoxTheTopOneToo) {
    Renderer r(d);
    d.crossVisible = false; // the grid has its own test
    r.screenPolyline = {QPoint(10, 10), QPoint(30, 10), QPoint(30, 30), QPoint(10, 30), QPoint(10, 10)};
    struct Case {
        int transparency;
        QColor expected;
    };
    for (const Case c :
         {Case{0, QColor(0, 0, 200)}, Case{100, QColor(100, 100, 100)}, Case{50, QColor(50, 50, 150)}}) {
        image.fill(QColor(100, 100, 100));
        r.PaintPolyGon(image, QColor(0, 0, 200), c.transparency);
        EXPECT_EQ(at(20, 10), c.expected) << "top row, transparency " << c.transparency;
        EXPECT_EQ(at(20, 20), c.expected) << c.transparency;
        EXPECT_EQ(at(20, 5), QColor(100, 100, 100));
    }
    // More than 2000 vertices: left unblended.
    r.screenPolyline.assign(2001, QPoint(10, 10));
    image.fill(QColor(100, 100, 100));
    r.PaintPolyGon(image, QColor(0, 0, 200), 0);
    EXPECT_EQ(at(10, 10), QColor(100, 100, 100));
}

TEST_F(Redraw, SplineCurvesOnlyItsOwnSegmentAndThreeArcVerticesCloseACircle) {
    Renderer r(d);
    d.crossVisible = false; // the grid has its own test
    r.setupForTests();
    r.objectBuffer = {{1, 90, 50, 0}, {2, 70, 50, 0}, {1, 50, 60, 0}, {9, 30, 60, 0}};
    r.hasSplineVertex = true;
    r.screenPolyline = {QPoint(10, 50)};
    r.show_spline();
    // Straight first segment (one vertex at its end), samples between the second and third
    // vertex, straight last segment.
    ASSERT_GT(r.screenPolyline.size(), 5u);
    EXPECT_EQ(r.screenPolyline[1], QPoint(30, 50));
    EXPECT_EQ(r.screenPolyline.back(), QPoint(70, 40));
    EXPECT_EQ(r.screenPolyline[r.screenPolyline.size() - 2], QPoint(50, 40));

    r.objectBuffer = {{3, 70, 50, 0}, {3, 50, 70, 0}, {8, 30, 50, 0}};
    r.hasSplineVertex = false;
    r.screenPolyline = {QPoint(30, 50)};
    r.show_spline();
    ASSERT_GT(r.screenPolyline.size(), 20u);
    for (const QPoint& q : r.screenPolyline)
        EXPECT_NEAR(std::hypot(q.x() - 50.0, q.y() - 50.0), 20.0, 1.0) << q.x() << "," << q.y();
}

// Background pictures lie in their rectangle with their first pixel at the (xmax, ymax)
// corner; switched off, empty, fully transparent or keyed out they leave the map alone; on
// top they cover the drawing, under it they are covered.
TEST_F(Redraw, PicturesLieInTheirRectangleUnderOrOverTheDrawing) {
    const auto picture = [&](view_type rect, QImage img) {
        Picture_type& p = d.pictures[std::size_t(++d.pictureCount)];
        p.Bitmap = std::make_shared<QImage>(img.convertToFormat(QImage::Format_ARGB32));
        p.Rect = rect;
        p.Used = p.Vis = p.located = true;
        return &p;
    };
    QImage quarters(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            quarters.setPixelColor(x, y,
                                   y < 2 ? (x < 2 ? Qt::red : Qt::blue) : (x < 2 ? Qt::green : Qt::white));
    Picture_type* q = picture(view_type{20, 20, 60, 60, 0}, quarters); // columns and rows 40..80
    Renderer r(d);
    d.crossVisible = false;
    r.plotpunkter(image);
    EXPECT_EQ(at(45, 45), QColor(Qt::red));
    EXPECT_EQ(at(75, 45), QColor(Qt::blue));
    EXPECT_EQ(at(45, 75), QColor(Qt::green));
    EXPECT_EQ(at(75, 75), QColor(Qt::white));
    EXPECT_EQ(at(35, 45), QColor(Qt::black));
    EXPECT_EQ(at(45, 85), QColor(Qt::black));

    // The upper-left (red) and lower-right (white) quarters under each setting.
    struct Case {
        const char* what;
        std::function<void(Picture_type&)> set;
        QColor upperLeft, lowerRight;
    } cases[] = {
        {"switched off", [](Picture_type& p) { p.Vis = false; }, Qt::black, Qt::black},
        {"empty slot", [](Picture_type& p) { p.Used = false; }, Qt::black, Qt::black},
        {"fully transparent", [](Picture_type& p) { p.AlphaPct = 100; }, Qt::black, Qt::black},
        {"red keyed out", [](Picture_type& p) { p.TransP = true, p.TransPColor = 0x0000ff; }, Qt::black,
         Qt::white},
        {"grey", [](Picture_type& p) { p.Mono = true; }, QColor(85, 85, 85), Qt::white},
        {"brighter", [](Picture_type& p) { p.Light = 100; }, QColor(255, 100, 100), Qt::white},
        {"half transparent", [](Picture_type& p) { p.AlphaPct = 50; }, QColor(128, 0, 0),
         QColor(128, 128, 128)},
        {"keyed, the rest opaque",
         [](Picture_type& p) { p.TransP = true, p.TransPColor = 0x0000ff, p.AlphaPct = 50; }, Qt::black,
         Qt::white},
        {"not shown", [&](Picture_type&) { r.settings.showPictures = false; }, Qt::black, Qt::black},
    };
    for (const Case& c : cases) {
        Picture_type keep = *q;
        c.set(*q);
        r.plotpunkter(image);
        EXPECT_EQ(at(45, 45), c.upperLeft) << c.what;
        EXPECT_EQ(at(75, 75), c.lowerRight) << c.what;
        *q = keep;
        r.settings.showPictures = true;
    }

    // An area (green fill, columns 70..90, rows 10..30) and a magenta picture over its place.
    add(2, 1, 30, 90);
    add(2, 1, 10, 90);
    add(2, 1, 10, 70);
    add(2, 8, 30, 70);
    QImage magenta(8, 8, QImage::Format_RGB32);
    magenta.fill(Qt::magenta);
    Picture_type* m = picture(view_type{5, 65, 35, 95, 0}, magenta);
    r.plotpunkter(image);
    EXPECT_EQ(at(80, 20), QColor(0, 255, 0)) << "under the drawing";
    m->onTop = true;
    r.plotpunkter(image);
    EXPECT_EQ(at(80, 20), QColor(Qt::magenta)) << "on top";
}

// Contrast and brightness go through the picture's lookup tables: contrast 50 sends 0..49 to
// black and 206..255 to white; brightness -100 lowers white to 155 and keeps black; alpha is
// kept, also that of fully clear pixels.
TEST(PictureSettings, ContrastAndBrightness) {
    QImage piece(3, 1, QImage::Format_ARGB32);
    piece.setPixel(0, 0, qRgb(49, 206, 0));
    piece.setPixel(1, 0, qRgb(255, 0, 255));
    piece.setPixel(2, 0, qRgba(10, 10, 10, 0));
    Picture_type pic;
    pic.Contrast = 50;
    QImage c = piece.copy();
    applyPictureSettings(c, pic);
    EXPECT_EQ(QColor(c.pixel(0, 0)), QColor(0, 255, 0));
    EXPECT_EQ(qAlpha(c.pixel(2, 0)), 0);
    pic.Contrast = 0;
    pic.Light = -100;
    applyPictureSettings(piece, pic);
    EXPECT_EQ(QColor(piece.pixel(1, 0)), QColor(155, 0, 155));
    EXPECT_EQ(qAlpha(piece.pixel(2, 0)), 0);
}

// A cloud pixel and a lone point's marker take the point's own colour from its spare values
// with the point-colour switch on (rounded, clamped), else the code colour; one undefined
// value keeps the code colour, and the grey of unselected points under highlighting wins.
TEST_F(Redraw, PointColoursFromTheSpareValues) {
    SuiteTables& s = suite();
    table_type cloud = DefaultCodeRow();
    cloud.kode = QStringLiteral("1400");
    cloud.vis = true;
    cloud.geomType = 5;
    cloud.symbColor = 1; // blue
    table_type lone = DefaultCodeRow();
    lone.kode = QStringLiteral("1500");
    lone.vis = true;
    lone.symbColor = 14; // green
    s.codeTable[4] = cloud;
    s.codeTable[5] = lone;
    s.codeCount = 5;
    add(4, 0, 70, 50); // cloud pixel at (30, 50)
    add(5, 0, 30, 50); // marker square around (70, 50), its left edge at column 68
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), grey = colourOfIndex(9);
    struct Case {
        bool on, highlight;
        double r, g, b;
        QColor cloud, lone;
    };
    const Case cases[] = {
        {true, false, 255, 0, 0, red, red},
        {false, false, 255, 0, 0, blue, green},
        {true, false, 255, undefReal, 0, blue, green},
        {true, false, 300.2, -4, 0.4, red, red},
        {true, true, 255, 0, 0, grey, grey},
    };
    for (const Case& c : cases) {
        for (punkttype* p = d.pointHead; p; p = p->next)
            p->rval1 = c.r, p->rval2 = c.g, p->rval3 = c.b;
        Renderer r(d);
        d.crossVisible = false;
        r.settings.pointColoursOn = c.on;
        r.settings.highlightSelected = c.highlight;
        r.plotpunkter(image);
        EXPECT_EQ(at(30, 50), c.cloud) << "case " << (&c - cases);
        EXPECT_EQ(at(68, 50), c.lone) << "case " << (&c - cases);
    }
}

// circ: a full circle through three points, an arc that passes through its middle point
// whichever way round the points come, and nothing for collinear points or a small radius.
TEST_F(Redraw, CircleAndArcThroughThreePoints) {
    Renderer r(d);
    const auto draw = [&](QPoint a, QPoint b, QPoint c, bool arc) {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 1));
        return r.circ(painter, a, b, c, arc);
    };
    const auto lit = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(x + dx, y + dy) == QColor(Qt::white)) return true;
        return false;
    };
    // Centre (50, 50), radius 20.
    ASSERT_TRUE(draw({70, 50}, {50, 30}, {30, 50}, false));
    EXPECT_TRUE(lit(50, 70));
    EXPECT_FALSE(lit(50, 50));
    // The upper half through (50, 30), given either way round; never the lower half.
    for (const bool reversed : {false, true}) {
        ASSERT_TRUE(reversed ? draw({30, 50}, {50, 30}, {70, 50}, true)
                             : draw({70, 50}, {50, 30}, {30, 50}, true));
        EXPECT_TRUE(lit(50, 30)) << reversed;
        EXPECT_TRUE(lit(36, 36)) << reversed;
        EXPECT_FALSE(lit(50, 70)) << reversed;
    }
    // The lower half through (50, 70).
    ASSERT_TRUE(draw({70, 50}, {50, 70}, {30, 50}, true));
    EXPECT_TRUE(lit(50, 70));
    EXPECT_FALSE(lit(50, 30));
    EXPECT_FALSE(draw({10, 10}, {20, 20}, {30, 30}, false)) << "collinear";
    EXPECT_FALSE(draw({55, 50}, {50, 45}, {45, 50}, false)) << "radius 5";
}

// draw_objekt: an area drawn shifted or turned about a pixel, and in an inverting mode drawn
// twice it is gone again.
TEST_F(Redraw, ObjectDrawnShiftedTurnedAndErased) {
    // An area (blue outline) of columns 70..90, rows 10..30.
    add(2, 1, 30, 90);
    add(2, 1, 10, 90);
    add(2, 1, 10, 70);
    add(2, 8, 30, 70);
    Renderer r(d);
    r.setupForTests();
    r.settings.lineWidthsOn = false;
    const QColor blue(0, 0, 255);
    const auto draw = [&](int dx, int dy, double rot, QPainter::CompositionMode mode) {
        QPainter painter(&image);
        return r.draw_objekt(painter, d.pointHead, dx, dy, rot, mode);
    };
    image.fill(Qt::black);
    ASSERT_TRUE(draw(-50, 20, 0, QPainter::CompositionMode_SourceOver));
    EXPECT_EQ(at(20, 30), blue) << "the shifted left edge (column 20)";
    EXPECT_EQ(at(30, 50), blue) << "the shifted bottom edge (row 50)";
    EXPECT_EQ(at(70, 20), QColor(Qt::black)) << "nothing at the original place";
    // A quarter turn about the corner (70, 10) (screen rows grow downwards): the top edge
    // runs down column 70, the left edge along row 10 to the left; the corner stays.
    image.fill(Qt::black);
    ASSERT_TRUE(draw(70, 10, std::numbers::pi / 2, QPainter::CompositionMode_SourceOver));
    EXPECT_EQ(at(70, 20), blue);
    EXPECT_EQ(at(60, 10), blue);
    EXPECT_EQ(at(80, 10), QColor(Qt::black));
    // Not-xor twice: the picture as before.
    image.fill(QColor(40, 80, 120));
    const QImage before = image.copy();
    draw(0, 0, 0, QPainter::RasterOp_NotSourceXorDestination);
    EXPECT_NE(at(70, 20), QColor(40, 80, 120));
    draw(0, 0, 0, QPainter::RasterOp_NotSourceXorDestination);
    EXPECT_EQ(image, before);
    // A lone point is no object.
    add(1, 0, 50, 50);
    punkttype* lone = d.pointHead;
    while (lone->next)
        lone = lone->next;
    QPainter painter(&image);
    EXPECT_FALSE(r.draw_objekt(painter, lone, 0, 0, 0));
}

TEST(EZLine, WidthsStylesAndModes) {
    QImage img(40, 40, QImage::Format_RGB32);
    TEZLine ez;
    struct Case {
        const char* name;
        double width;
        EZPenStyle style;
        EZPenMode mode;
        int maxRed; // brightest red channel found along the line
    };
    const Case cases[] = {
        {"thin", 0.005, EZPenStyle::Solid, EZPenMode::Copy, 0},
        {"half pixel", 0.5, EZPenStyle::Solid, EZPenMode::Copy, 214 * 255 >> 8},
        {"two pixels", 2, EZPenStyle::Solid, EZPenMode::Copy, 255 * 255 >> 8},
        {"clear", 2, EZPenStyle::Clear, EZPenMode::Copy, 0},
        {"nop", 2, EZPenStyle::Solid, EZPenMode::Nop, 0},
    };
    for (const Case& c : cases) {
        img.fill(Qt::black);
        ez.SetProp(qRgb(255, 0, 0), c.width, 1, 5, true, false, c.style, c.mode);
        EXPECT_DOUBLE_EQ(ez.Line(10, 20, 30, 20, img), 25.0) << c.name;
        int maxRed = 0;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                maxRed = std::max(maxRed, qRed(img.pixel(x, y)));
        EXPECT_EQ(maxRed, c.maxRed) << c.name;
    }
    // A dashed polyline runs its pattern on across corners.
    ez.SetProp(qRgb(255, 0, 0), 2, 1, 0, true, false, EZPenStyle::Dash, EZPenMode::Copy);
    EXPECT_DOUBLE_EQ(ez.PolyLine({QPoint(5, 5), QPoint(25, 5), QPoint(25, 25)}, img), 40.0);
    EXPECT_DOUBLE_EQ(ez.StartDistance, 40.0);
    EXPECT_EQ(ezCoverage(4, 2), 0);
    EXPECT_EQ(ezCoverage(4, 0), 255);
    EXPECT_EQ(ezBlend(EZPenMode::Xor, 255, 255, 255), 0);
    EXPECT_EQ(ezBlend(EZPenMode::NotXor, 0, 0, 256), 255);
    EXPECT_EQ(ezBlend(EZPenMode::Copy, 200, 0, 255), 199);
}

// A half-transparent pen over a corner: with the cut-off every pixel at the joint is blended
// by one segment only, without it the two round ends blend the corner twice.
TEST(EZLine, JointCutOffBlendsTheCornerOnce) {
    const int once = ezBlend(EZPenMode::Copy, 255, 0, 127);     // alpha trunc(255 * 0.5)
    const int twice = ezBlend(EZPenMode::Copy, 255, once, 127); // a second blend over it
    ASSERT_GT(twice, once);
    const struct {
        const char* name;
        std::vector<QPoint> points;
        bool ring;
        QPoint joint; // a corner of the figure
    } figures[] = {
        {"open corner", {QPoint(10, 30), QPoint(30, 30), QPoint(30, 10)}, false, QPoint(30, 30)},
        {"ring, its closing corner", {QPoint(10, 10), QPoint(30, 10), QPoint(30, 30), QPoint(10, 30)}, true,
         QPoint(10, 10)},
        {"straight on", {QPoint(5, 20), QPoint(20, 20), QPoint(35, 20)}, false, QPoint(20, 20)},
    };
    for (const auto& f : figures)
        for (const bool cutOff : {true, false}) {
            QImage img(40, 40, QImage::Format_RGB32);
            img.fill(Qt::black);
            TEZLine ez;
            ez.SetProp(qRgb(255, 0, 0), 4, 0.5, 0, true, cutOff, EZPenStyle::Solid, EZPenMode::Copy);
            if (f.ring)
                ez.PolyPolyLine(f.points, {int(f.points.size())}, img);
            else
                ez.PolyLine(f.points, img);
            int brightest = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    brightest = std::max(brightest, qRed(img.pixel(x, y)));
            EXPECT_EQ(qRed(img.pixel(f.joint)), cutOff ? once : twice) << f.name << " cut " << cutOff;
            EXPECT_EQ(brightest, cutOff ? once : twice) << f.name << " cut " << cutOff;
            // Between the joints the segments are drawn either way.
            const QPoint middle = (f.points[0] + f.points[1]) / 2;
            EXPECT_EQ(qRed(img.pixel(middle)), once) << f.name << " cut " << cutOff;
        }
}

} // namespace
} // namespace kvp

namespace kvp {
namespace {

// The grid over an empty drawing: lines at every interval, node crosses with a millimetre
// arm, and no grid when its interval is under 10 pixels.
TEST_F(Redraw, GridLinesCrossesAndTooFineAGrid) {
    Renderer r(d);
    d.crossVisible = false; // the grid has its own test
    d.crossVisible = true;
    r.settings.gridColour = 15; // white on the black background
    r.settings.gridLines = true;
    d.crossInterval = 10;
    r.plotpunkter(image);
    const QColor white(Qt::white), black(Qt::black);
    EXPECT_EQ(at(50, 25), white); // world x 50
    EXPECT_EQ(at(25, 30), white); // world y 70
    EXPECT_EQ(at(55, 25), black);

    r.settings.gridLines = false;
    r.plotpunkter(image);
    EXPECT_EQ(at(50, 50), white); // a node
    EXPECT_EQ(at(50, 48), white); // its arm (3.8 pixels at 96 pixels per inch)
    EXPECT_EQ(at(50, 45), black); // beyond the arm
    EXPECT_EQ(at(55, 55), black);

    d.crossInterval = 5; // 5 pixels
    r.plotpunkter(image);
    EXPECT_EQ(at(50, 50), black);
}

} // namespace
} // namespace kvp
