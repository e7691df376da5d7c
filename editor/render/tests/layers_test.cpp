// The redraw's spatial blocks, direction marks, triangle mesh and print frame, the vector font,
// and the tracing of texts and symbols into drawing points.
#include "platform/testmain/appenvironment.h"
#include "editor/render/groups.h"
#include "editor/render/renderer.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/tests/codedpoints.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <random>

namespace kvp {
namespace {

// Texts need fonts, and fonts a GUI application (offscreen).
using GuiEnvironment = AppEnvironment<QGuiApplication>;
testing::Environment* const guiEnvironment = testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Code rows: 1 a red line, 2 a green area with a blue edge, 3 a lone point (plain marker), 4 a
// text code (white), 5 a vector symbol "SQ".
class Layers : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        SuiteTables& s = suite();
        s.angleUnit = QStringLiteral("360 GRAD");
        const auto row = [](const char* code) {
            table_type r = DefaultCodeRow();
            r.kode = QString::fromLatin1(code);
            r.vis = true;
            return r;
        };
        table_type line = row("1100"), area = row("1200"), lone = row("1300"), text = row("1400"),
                   symbol = row("1500");
        line.lineColor1 = 3, line.lineWidth1 = 1;
        area.shapeFillColor = 14, area.shapeLineColor = 1, area.shapeLineWidth = 1, area.shapeFillStyle = 1;
        lone.symbColor = 4;
        text.textColor = 15;
        symbol.symbType = 3, symbol.cell = QStringLiteral("SQ"), symbol.symbSize = 10;
        symbol.shapeLineColor = 1, symbol.shapeFillColor = 14, symbol.shapeLineWidth = 1;
        s.codeTable[1] = line;
        s.codeTable[2] = area;
        s.codeTable[3] = lone;
        s.codeTable[4] = text;
        s.codeTable[5] = symbol;
        s.codeCount = 5;
        d.viewTable[1] = view_type{0, 0, 100, 100, 0};
        d.viewIdx = 1;
        image = QImage(100, 100, QImage::Format_RGB32);
    }

    punkttype* add(int row, int gkod, double x, double y) {
        return appendCodedPoint(d, row, gkod, x, y, ++number);
    }
    txt_type* addText(const QString& s, double x, double y, int size, int row = 4) {
        auto t = std::make_unique<txt_type>();
        t->txt = s;
        t->pkode = suite().codeTable[std::size_t(row)].kode;
        t->codeTableIdx = row;
        t->vis = true;
        t->xp = x;
        t->yp = y;
        t->size = size;
        t->rot = 180; // upright
        t->pcolor = 15;
        return d.appendText(std::move(t));
    }
    QColor at(int column, int row) const { return image.pixelColor(column, row); }
    Renderer renderer() {
        Renderer r(d);
        d.crossVisible = false;
        return r;
    }

    DrawingState d;
    QImage image;
    int number = 0;
};

// A large drawing drawn with and without blocks gives the same picture, though blocks leave
// most of it out unconverted; off again, or in a turned view, nothing is left out.
TEST_F(Layers, BlocksLeaveOutOnlyWhatCannotShow) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(0, 1000), step(-8, 8);
    for (int k = 0; d.pointCount < 6000; ++k) {
        const double x = pos(rng), y = pos(rng);
        switch (k % 3) {
        case 0:
            for (int i = 0; i < 6; ++i)
                add(1, i == 5 ? 9 : 1, x + step(rng), y + step(rng));
            break;
        case 1:
            add(2, 1, x, y), add(2, 1, x + 6, y), add(2, 1, x + 6, y + 6), add(2, 8, x, y + 6);
            break;
        default:
            add(3, 0, x, y);
            if (k % 4 == 2) addText(QStringLiteral("T"), x, y, 1000);
        }
    }
    // A window onto a wide image: the drawing area reaches past the square view window into
    // the next cell of the cell box (-120..1080, cells of 150 m at the third level).
    d.viewTable[1] = view_type{640, 520, 740, 620, 0};
    image = QImage(240, 160, QImage::Format_RGB32);
    d.cellsOutdated = true; // as a load leaves it
    Renderer r = renderer();
    const RenderResult plain = r.plotpunkter(image);
    EXPECT_FALSE(r.useBlocks) << "blocks count from the redraw after the one that found them";
    EXPECT_FALSE(d.cellsOutdated);
    EXPECT_TRUE(d.blockNumbering);
    const QImage expected = image.copy();
    ASSERT_GT(plain.objectsDrawn, 5);
    ASSERT_GT(plain.textsDrawn, 0);

    const RenderResult blocked = r.plotpunkter(image);
    EXPECT_TRUE(r.useBlocks);
    EXPECT_LT(blocked.visiblePoints, plain.visiblePoints / 4);
    EXPECT_EQ(blocked.objectsDrawn, plain.objectsDrawn);
    EXPECT_EQ(blocked.textsDrawn, plain.textsDrawn);
    EXPECT_TRUE(image == expected);

    r.settings.blocksAllowed = false;
    EXPECT_EQ(r.plotpunkter(image).visiblePoints, plain.visiblePoints);
    EXPECT_FALSE(r.useBlocks);
    r.settings.blocksAllowed = true;
    d.viewTable[1].rot = 10;
    r.plotpunkter(image);
    EXPECT_FALSE(r.useBlocks);
}

// Objects whose vertices lie wholly off the drawing area are left out before they are curved
// and drawn; the picture is the one of the redraw that makes and tests every object, for
// objects across the window's edges (lines, areas, arcs and splines bulging past their
// vertices), symbols and texts, in windows inside the drawing, across its edges, at its whole
// extent and turned.
TEST_F(Layers, ObjectsLeftOutOffTheAreaChangeNoPixel) {
    table_type& symbol = suite().codeTable[5];
    symbol.symbType = 1, symbol.symb = QStringLiteral("T"), symbol.symbSize = 8, symbol.symbColor = 2;
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(-40, 300), step(-25, 25);
    for (int k = 0; k < 900; ++k) {
        const double x = pos(rng), y = pos(rng);
        switch (k % 6) {
        case 0: // a long line, often across an edge of the window
            for (int i = 0; i < 5; ++i)
                add(1, i == 4 ? 9 : 1, x + step(rng) * 2, y + step(rng) * 2);
            break;
        case 1:
            add(2, 1, x, y), add(2, 1, x + 30, y), add(2, 1, x + 30, y + 20), add(2, 8, x, y + 20);
            break;
        case 2: // an arc, bulging from its chord
            add(1, 3, x, y), add(1, 3, x + 12, y + 12), add(1, 9, x + 24, y);
            break;
        case 3: // a spline
            add(1, 2, x, y), add(1, 2, x + 10, y + 15), add(1, 2, x + 20, y - 5), add(1, 9, x + 30, y);
            break;
        case 4:
            add(5, 0, x, y);
            break;
        default:
            add(3, 0, x, y);
            if (k % 12 == 5) addText(QStringLiteral("Ab"), x, y, 400);
            break;
        }
    }
    const std::vector<std::pair<view_type, const char*>> windows = {
        {view_type{96, 96, 160, 160, 0}, "inside the drawing"},
        {view_type{-64, 160, 0, 224, 0}, "across its west edge"},
        {view_type{224, -32, 288, 32, 0}, "at a corner"},
        {view_type{-40, -40, 300, 300, 0}, "its whole extent"},
        {view_type{96, 96, 160, 160, 30}, "turned"},
    };
    for (const auto& [view, what] : windows) {
        for (const QSize size : {QSize(128, 128), QSize(200, 120)}) {
            Renderer r = renderer();
            d.viewTable[1] = view;
            image = QImage(size, QImage::Format_RGB32);
            r.cullOffArea = false;
            const RenderResult all = r.plotpunkter(image);
            const QImage expected = image.copy();
            d.viewTable[1] = view;
            r.cullOffArea = true;
            const RenderResult culled = r.plotpunkter(image);
            EXPECT_TRUE(image == expected) << what;
            EXPECT_EQ(culled.objectsDrawn, all.objectsDrawn) << what;
            EXPECT_GT(all.objectsDrawn, 3) << what;
            if (view.xmax - view.xmin < 100) {
                EXPECT_GT(r.objectsCulled, 100) << what;
            }
        }
    }
}

// The redraw's mapping of positions gives worldToScreen's pixels, halves rounded to even,
// far positions limited, in plain and turned views.
TEST_F(Layers, ScreenMappingGivesWorldToScreenPixels) {
    Renderer r = renderer();
    for (const double rot : {0.0, 30.0}) {
        d.viewTable[1] = view_type{0, 0, 100, 100, rot};
        r.plotpunkter(image);
        const ScreenMapping mapping(d);
        for (const double x : {0.0, 0.5, 1.5, 2.5, -0.5, 49.75, 100.0, 1e7, -1e7, std::nan("")})
            for (const double y : {0.0, 0.5, 3.5, 99.5, -2.5, 1e9})
                EXPECT_EQ(mapping(x, y), worldToScreen(d, x, y)) << x << " " << y << " rot " << rot;
    }
}

// Every point of an object carries the cell that holds the object, a lone point its own cell,
// an orthogonal point the cell of its place computed from its base line, where it is drawn.
TEST_F(Layers, BlocksOfObjectsLonePointsTextsAndOrthogonalPoints) {
    d.extXmin = d.extYmin = 0;
    d.extXmax = d.extYmax = 100;
    punkttype* a = add(1, 1, 10, 10);
    punkttype* b = add(1, 9, 40, 60);
    punkttype* lone = add(3, 0, 90, 90);
    punkttype* base1 = add(3, 0, 20, 80);
    punkttype* base2 = add(3, 0, 20, 90);
    punkttype* ortho = add(3, 0, 5, 50); // 5 to the right of base1-base2, half way along
    ortho->orto = true;
    addOrthoRelation(d, *ortho, *base1, *base2);
    txt_type* t = addText(QStringLiteral("x"), 70, 20, 100);
    Renderer r = renderer();
    r.rebuildBlocks();
    const auto cell = [&](double x, double y) { return spatialCellIndex(d, y, x); };
    EXPECT_EQ(a->bloknr, b->bloknr);
    EXPECT_EQ(a->bloknr, commonCell(cell(10, 10), cell(40, 60)));
    EXPECT_NE(a->bloknr, 0);
    EXPECT_EQ(lone->bloknr, cell(90, 90));
    EXPECT_EQ(t->bloknr, cell(70, 20));
    double x = 0, y = 0;
    ASSERT_TRUE(getOrthoPoint(d, ortho->pktnr, 5, 50, x, y));
    EXPECT_EQ(ortho->bloknr, cell(x, y));
    // The redraw places it there too, and leaves it out once its base line is gone.
    r.plotpunkter(image);
    EXPECT_TRUE(ortho->inside);
    EXPECT_EQ(QPoint(ortho->xs, ortho->ys), worldToScreen(d, x, y));
    base2->slettet = 1;
    r.plotpunkter(image);
    EXPECT_FALSE(ortho->inside);
}

} // namespace
} // namespace kvp

namespace kvp {
namespace {

// Label mode "L": an arrow head in the middle of each straight segment long enough for it,
// and a filled marker on the first vertex of each object.
TEST_F(Layers, DirectionMarksOnLongSegmentsAndFirstVertices) {
    d.viewTable[1] = view_type{0, 0, 200, 200, 0};
    image = QImage(200, 200, QImage::Format_RGB32);
    add(1, 1, 190, 150); // row 50, columns 10 .. 190: 180 pixels
    add(1, 9, 10, 150);
    add(1, 1, 190, 50); // row 150, columns 10 .. 70: too short for an arrow
    add(1, 9, 130, 50);
    Renderer r = renderer();
    r.settings.labelMode = QStringLiteral("I");
    r.plotpunkter(image);
    const QImage plain = image.copy();
    r.settings.labelMode = QStringLiteral("L");
    r.plotpunkter(image);
    const QColor red(255, 0, 0), black(Qt::black), white(Qt::white);
    EXPECT_EQ(at(90, 52), red) << "in the head, its tip at column 100";
    EXPECT_EQ(at(90, 56), black) << "beside the head";
    EXPECT_EQ(at(104, 52), black) << "past the tip";
    EXPECT_EQ(at(11, 49), white) << "the first vertex's marker";
    EXPECT_EQ(plain.pixelColor(11, 49), black);
    EXPECT_EQ(plain.pixelColor(11, 50), red);
    EXPECT_EQ(plain.pixelColor(90, 52), black);
    for (int x = 15; x < 70; ++x)
        EXPECT_EQ(at(x, 152), black) << "no head on the short segment, column " << x;
}

// The triangle mesh of the mesh code: filled cells with their edges, only while the code is
// in the table, shown and inside its scale range.
TEST_F(Layers, MeshDrawnByItsCode) {
    d.importVertices = {{90, 90, 0}, {10, 90, 0}, {90, 10, 0}, {10, 10, 0}};
    d.importFaces = {{0, 1, 2, -1}, {1, 3, 2, -1}};
    const QColor green(0, 255, 0), black(Qt::black);
    struct Case {
        const char* what;
        QString code;
        bool filled;
        double minScale;
        QColor inside;
    } cases[] = {
        {"filled", QStringLiteral("1200"), true, 0, green},
        {"not filled", QStringLiteral("1200"), false, 0, black},
        {"unknown code", QStringLiteral("7777"), true, 0, black},
        {"out of scale", QStringLiteral("1200"), true, 1e12, black},
        {"no code", QString(), true, 0, black},
    };
    for (const Case& c : cases) {
        suite().codeTable[2].minScale = c.minScale;
        suite().codeTable[2].maxScale = 1e13;
        Renderer r = renderer();
        r.settings.meshCode = c.code;
        r.settings.ftolk = c.filled;
        r.plotpunkter(image);
        EXPECT_EQ(at(30, 30), c.inside) << c.what;
        EXPECT_EQ(at(50, 10) == QColor(0, 0, 255), c.inside != black || !c.filled) << c.what << ": top edge";
    }
}

// The print frame on screen: white under, red edges and the yellow edge from the fourth to
// the second corner; the page furniture follows on every target unless switched off.
TEST_F(Layers, PrintFrameAndFurnitureHook) {
    Renderer r = renderer();
    r.plotBoxShown = true;
    r.plotBoxCorners = {QPointF(80, 80), QPointF(20, 80), QPointF(80, 20), QPointF(20, 20)};
    std::vector<UpdateType> furniture;
    r.pageFurniture = [&](QPainter&, UpdateType type) { furniture.push_back(type); };
    r.plotpunkter(image);
    const QColor red(Qt::red), yellow(Qt::yellow), white(Qt::white);
    EXPECT_EQ(at(20, 50), red);
    EXPECT_EQ(at(50, 80), red);
    EXPECT_EQ(at(50, 20), red);
    EXPECT_EQ(at(80, 50), yellow);
    EXPECT_EQ(at(22, 50), white);
    EXPECT_EQ(at(50, 50), QColor(Qt::black));
    r.exportWindow = {50, 50, 50, 50};
    r.plotpunkter(image, UpdateType::Bitmap);
    EXPECT_EQ(at(20, 50), QColor(Qt::black)) << "the frame shows on screen only";
    r.noPlotFurniture = true;
    r.plotpunkter(image);
    EXPECT_EQ(furniture, (std::vector<UpdateType>{UpdateType::Screen, UpdateType::Bitmap}));
}

// Texts in the vector font: strokes scaled by the text height, characters one height apart,
// anchored by the justification, a further quarter turn in the "EN" axis order.
TEST_F(Layers, VectorFontStrokesTexts) {
    // "L": down the left side, then along the foot (x runs against the reading direction).
    const auto stroke = [&](const char* code, double x, double y) {
        auto* s = new symbtype();
        s->pkode = QString::fromLatin1(code);
        s->xp = x;
        s->yp = y;
        FontStrokes& f = d.fontStrokes[std::size_t('L')];
        (f.last ? f.last->next : f.first) = s;
        f.last = s;
        ++f.count;
    };
    stroke("1L", 0, 1);
    stroke("1L", 0, 0);
    stroke("9L", -0.6, 0);
    d.vectorFontLoaded = true;
    struct Case {
        const char* text;
        int just;
        const char* axisOrder;
        std::vector<QPoint> on, off;
    } cases[] = {
        // Left-bottom at (50, 50): the side up column 50 to row 30, the foot to column 62.
        {"L", 2, "NW", {{50, 40}, {56, 50}}, {{45, 40}, {56, 40}}},
        {"LL", 2, "NW", {{50, 40}, {70, 40}, {76, 50}}, {{65, 40}}},
        // Centre-middle: the side 10 to the left, from 10 above to 10 below.
        {"L", 7, "NW", {{40, 45}, {46, 60}}, {{50, 40}}},
        // A quarter turn clockwise: the side runs right along row 50, the foot down.
        {"L", 2, "EN", {{60, 50}, {50, 56}}, {{50, 40}}},
    };
    for (const Case& c : cases) {
        suite().axisOrder = QString::fromLatin1(c.axisOrder);
        d.clearTexts();
        number = 0;
        addText(QString::fromLatin1(c.text), 50, 50, 2000)->just = c.just;
        Renderer r = renderer();
        const RenderResult res = r.plotpunkter(image);
        EXPECT_EQ(res.textsDrawn, 1) << c.text << " " << c.just;
        for (const QPoint& q : c.on)
            EXPECT_EQ(at(q.x(), q.y()), QColor(Qt::white))
                << c.text << " " << c.just << " " << c.axisOrder << " at " << q.x() << "," << q.y();
        for (const QPoint& q : c.off)
            EXPECT_EQ(at(q.x(), q.y()), QColor(Qt::black))
                << c.text << " " << c.just << " " << c.axisOrder << " at " << q.x() << "," << q.y();
    }
}

// A text traced into drawing points lies within its drawn extent, forms one new group, and
// ends with the closing digit; a vector symbol becomes the auxiliary points of its corners.
TEST_F(Layers, TextsAndSymbolsTracedIntoPoints) {
    add(3, 0, 5, 5)->grp = 4;
    txt_type* t = addText(QStringLiteral("L"), 80, 80, 4000, 0);
    t->font = QStringLiteral("DejaVu Sans");
    t->just = 0;
    Renderer r = renderer();
    ASSERT_EQ(r.plotpunkter(image).textsDrawn, 1);
    d.activeCode = QStringLiteral("1200");
    const int before = d.pointCount;
    const punkttype* last = d.pointTail;
    const int made = r.Vektor_txt(t, nullptr, true);
    ASSERT_GE(made, 6);
    EXPECT_EQ(d.pointCount, before + made);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const QPoint& c : t->txtExtend) {
        const QPointF w = screenToWorld(d, c.x(), c.y());
        x0 = std::min(x0, w.x()), x1 = std::max(x1, w.x()), y0 = std::min(y0, w.y()),
        y1 = std::max(y1, w.y());
    }
    int n = 0;
    for (const punkttype* p = last->next; p; p = p->next, ++n) {
        EXPECT_EQ(p->grp, 5);
        EXPECT_TRUE(p->xp >= x0 - 1 && p->xp <= x1 + 1 && p->yp >= y0 - 1 && p->yp <= y1 + 1)
            << p->xp << "," << p->yp << " outside " << x0 << ".." << x1 << ", " << y0 << ".." << y1;
        EXPECT_EQ(p->gkod, p->next ? 1 : 8) << "one closed figure";
        EXPECT_EQ(PktnrBase(p->pkode), QStringLiteral("1200"));
    }
    EXPECT_EQ(n, made);
    EXPECT_EQ(d.curGrp, 0);
    EXPECT_EQ(getMaxGroup(d), 5);

    // A square symbol of side 10 around (50, 50).
    const auto record = [&](const char* code, int gkod, double x, double y) {
        auto* s = new symbtype();
        s->pkode = QString::fromLatin1(code);
        s->gkod = gkod;
        s->xp = x;
        s->yp = y;
        (d.symbTail ? d.symbTail->next : d.symbHead) = s;
        d.symbTail = s;
        ++d.symbCount;
    };
    record("SQ.1", 1, -0.5, -0.5);
    record("SQ.1", 1, 0.5, -0.5);
    record("SQ.1", 1, 0.5, 0.5);
    record("SQ.8", 8, -0.5, 0.5);
    punkttype* p = add(5, 0, 50, 50);
    r.plotpunkter(image);
    ASSERT_EQ(r.Vektor_txt(nullptr, p, false), 4);
    ASSERT_EQ(d.auxCount, 4);
    const double corners[4][2] = {{45, 45}, {55, 45}, {55, 55}, {45, 55}};
    int i = 0;
    for (const punkttype* a = d.auxHead; a; a = a->next, ++i) {
        EXPECT_NEAR(a->xp, corners[i][0], 0.6);
        EXPECT_NEAR(a->yp, corners[i][1], 0.6);
        EXPECT_EQ(a->gkod, i == 3 ? 8 : 1);
        EXPECT_EQ(a->pktnr, QStringLiteral("1"));
    }
    EXPECT_EQ(d.pointCount, before + made + 1) << "the drawing itself is unchanged";
}

} // namespace
} // namespace kvp

namespace kvp {
namespace {

// Bright pixels (ink of white on the black ground, smoothed edges too) outside the 5 x 5 box
// around (50, 50), where a plain marker stands in for what is too small to show.
int inkAwayFromTheMiddle(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((std::abs(x - 50) > 2 || std::abs(y - 50) > 2) && qGray(image.pixel(x, y)) > 100) ++n;
    return n;
}

// One pixel per metre: a text of 6 pixels and a symbol of 9 pixels are too small to show and
// leave only their plain marker; at 7 and 10 pixels they are drawn.
TEST_F(Layers, TextsAndSymbolsShowFromTheirSmallestSize) {
    table_type symbol = DefaultCodeRow();
    symbol.kode = QStringLiteral("1600");
    symbol.vis = true;
    symbol.symbType = 1;
    symbol.symb = QStringLiteral("M");
    symbol.symbColor = 15;
    suite().codeTable[6] = symbol;
    suite().codeCount = 6;
    const struct {
        const char* what;
        int textSize;       // hundredths of a metre: pixels x 100
        double symbolSize;  // metres: pixels
        bool drawn;
    } cases[] = {
        {"text of 6 pixels", 600, 0, false},
        {"text of 7 pixels", 700, 0, true},
        {"symbol of 9 pixels", 0, 9, false},
        {"symbol of 10 pixels", 0, 10, true},
    };
    for (const auto& c : cases) {
        d.clearTexts();
        d.clearPoints();
        number = 0;
        if (c.textSize > 0) {
            addText(QStringLiteral("WWW"), 50, 50, c.textSize)->just = 7;
        } else {
            suite().codeTable[6].symbSize = c.symbolSize;
            add(6, 0, 50, 50);
        }
        Renderer r = renderer();
        r.settings.symbolFont = QStringLiteral("DejaVu Sans");
        r.settings.smallPunkt = true;
        const RenderResult res = r.plotpunkter(image);
        EXPECT_EQ(c.textSize > 0 ? res.textsDrawn : res.symbolsDrawn, c.drawn ? 1 : 0) << c.what;
        const int away = inkAwayFromTheMiddle(image);
        if (c.drawn) {
            EXPECT_GT(away, 5) << c.what;
        } else {
            EXPECT_EQ(away, 0) << c.what;
        }
        // What is too small leaves its marker (an outlined square of half side 2).
        if (!c.drawn) {
            EXPECT_EQ(at(52, 50), QColor(Qt::white)) << c.what;
        }
    }
}

// Point labels are written in the label font's colour and size: twice the size, about twice
// the height of the written number.
TEST_F(Layers, PointLabelsTakeTheLabelFontsSizeAndColour) {
    add(3, 0, 50, 60)->pktnr = QStringLiteral("8");
    const QColor green(0, 255, 0);
    const auto inkRows = [&](int points) {
        Renderer r = renderer();
        r.settings.labelMode = QStringLiteral("P");
        r.settings.labelFont = QStringLiteral("DejaVu Sans");
        r.settings.labelFontSize = points;
        r.settings.labelFontColour = green;
        r.plotpunkter(image);
        int top = image.height(), bottom = -1, white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(x - 50) <= 3 && std::abs(y - 60) <= 3) continue; // the point's marker
                white += c == QColor(Qt::white);
                if (c.green() > 128 && c.red() < 40 && c.blue() < 40) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        EXPECT_EQ(white, 0) << points << " pt: no label in another colour";
        return bottom - top + 1;
    };
    const int small = inkRows(10), large = inkRows(20);
    EXPECT_GE(small, 7);
    EXPECT_GE(large, small * 17 / 10);
    EXPECT_LE(large, small * 23 / 10);
}

} // namespace
} // namespace kvp
