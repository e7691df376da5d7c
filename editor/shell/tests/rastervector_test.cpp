// Raster to vector without a window: boundary pixels of a wand mask, their chaining into a
// ring, and the area traced from a canvas picture into a drawing.
#include "editor/shell/rastervector.h"

#include "common/data/codes.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

namespace kvp {
namespace {

WandMask maskOf(const QStringList& rows) {
    WandMask m(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (rows[y][x] == u'#') m.mark(x, y);
    return m;
}

std::vector<QPoint> at(std::initializer_list<QPoint> points) { return points; }

TEST(BoundaryPixels, ScanOrderLinesAndTheBorder) {
    struct Case {
        const char* name;
        QStringList mask;
        std::vector<QPoint> expected;
    };
    const Case cases[] = {
        {"a filled block loses only its inner pixel",
         {".....", ".###.", ".###.", ".###.", "....."},
         at({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}})},
        {"every pixel of a one-pixel line is a boundary pixel", {".....", ".###.", "....."},
         at({{1, 1}, {2, 1}, {3, 1}})},
        {"a patch filling the picture has none: its edge lies in the outermost rows and columns",
         {"####", "####", "####", "####"},
         {}},
        {"a patch touching the left edge is open there", {"###..", "###..", "###..", "###.."},
         at({{2, 1}, {2, 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boundaryPixels(maskOf(c.mask)), c.expected);
    }
}

TEST(ChainBoundary, PrefersTheColumnThenTheRowAndStopsAtAWideGap) {
    struct Case {
        const char* name;
        std::vector<QPoint> pixels;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        // From (5,5) the same column, from (5,6) the same row, from (6,6) the column again,
        // whatever their order in the list.
        {"column before row before diagonal", at({{5, 5}, {6, 6}, {6, 5}, {5, 6}}), {0, 3, 1, 2}},
        {"a gap of four is bridged, one of five ends the ring", at({{0, 0}, {4, 4}, {9, 9}}), {0, 1}},
        {"a single pixel is a ring of one", at({{3, 3}}), {0}},
        {"no pixels, no ring", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chainBoundary(c.pixels), c.expected);
    }
}

class TracePatch : public ::testing::Test {
  protected:
    void SetUp() override {
        currentView(d) = view_type{0, 0, 100, 100, 0};
        d.canvasWidth = 200;
        d.canvasHeight = 200;
        setupViewTransform(d);
        d.activeCode = QStringLiteral("510");
        d.activeHeight = 12.5;
        canvas = QImage(200, 200, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        for (int y = 60; y < 120; ++y)
            for (int x = 40; x < 140; ++x) canvas.setPixel(x, y, qRgb(200, 0, 0));
    }
    std::vector<punkttype*> visiblePoints() const {
        std::vector<punkttype*> shown;
        for (punkttype* p = d.pointHead; p; p = p->next)
            if (p->slettet == 0) shown.push_back(p);
        return shown;
    }
    std::set<std::pair<double, double>> positions(const std::vector<punkttype*>& points) const {
        std::set<std::pair<double, double>> s;
        for (const punkttype* p : points) s.insert({p->xp, p->yp});
        return s;
    }
    std::pair<double, double> world(int column, int row) const {
        const QPointF w = screenToWorld(d, column, row);
        return {w.x(), w.y()};
    }
    DrawingState d;
    QImage canvas;
};

TEST_F(TracePatch, RectangleKeepsItsCornersAndTheRingEnd) {
    const RasterVectorResult r = traceRasterPatch(d, canvas, QPoint(90, 90), 5, 0.2);
    ASSERT_TRUE(r.first && r.last);
    EXPECT_EQ(r.boundaryCount, 2 * (100 + 60) - 4);
    EXPECT_EQ(r.ringCount, r.boundaryCount);
    const std::vector<punkttype*> shown = visiblePoints();
    // The ring starts at the top-left pixel, runs down the left side and comes back along
    // the top to the pixel beside its start (half a metre away, above the arrow height).
    const std::set<std::pair<double, double>> expected{world(40, 60), world(40, 119), world(139, 119),
                                                       world(139, 60), world(41, 60)};
    EXPECT_EQ(positions(shown), expected);
    EXPECT_EQ(d.pointCount, 5);
    ASSERT_EQ(shown.size(), 5u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        const bool last = i + 1 == shown.size();
        EXPECT_EQ(shown[i]->pkode, MakePktnr(QStringLiteral("510"), last ? u'8' : u'1', u'0'));
        EXPECT_EQ(shown[i]->gkod, last ? 8 : 1);
        EXPECT_EQ(shown[i]->zp, 12.5);
    }
    // The others wait in one deletion generation; the numbers run on.
    int hidden = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet != 0) {
            EXPECT_EQ(p->slettet, d.deleteGeneration);
            EXPECT_FALSE(p->vis);
            ++hidden;
        }
    EXPECT_EQ(hidden, r.ringCount - 5);
    EXPECT_EQ(d.pointHead->pktnr, QStringLiteral("1"));
    EXPECT_EQ(d.pointTail->pktnr, QString::number(r.ringCount));
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(TracePatch, ArrowHeightDecidesWhatComesBackAndClosesTheRing) {
    // No generalisation: only the two ends.
    RasterVectorResult r = traceRasterPatch(d, canvas, QPoint(90, 90), 5, 0);
    EXPECT_EQ(visiblePoints().size(), 2u);
    EXPECT_EQ(d.pointCount, 2);
    // An arrow height above the gap at the ring's end puts the last point on the first.
    DrawingState fresh;
    currentView(fresh) = view_type{0, 0, 100, 100, 0};
    fresh.canvasWidth = fresh.canvasHeight = 200;
    setupViewTransform(fresh);
    r = traceRasterPatch(fresh, canvas, QPoint(90, 90), 5, 0.75);
    ASSERT_TRUE(r.first && r.last);
    EXPECT_EQ(r.last->xp, r.first->xp);
    EXPECT_EQ(r.last->yp, r.first->yp);
}

TEST_F(TracePatch, TinyPatchOrClickOutsideMakesNothing) {
    QImage dot(200, 200, QImage::Format_RGB32);
    dot.fill(Qt::white);
    dot.setPixel(50, 50, qRgb(0, 0, 255));
    dot.setPixel(51, 50, qRgb(0, 0, 255));
    for (const auto& [image, click] : {std::pair{dot, QPoint(50, 50)}, std::pair{canvas, QPoint(250, 10)}}) {
        const RasterVectorResult r = traceRasterPatch(d, image, click, 5, 0.2);
        EXPECT_EQ(r.first, nullptr);
    }
    EXPECT_EQ(d.pointHead, nullptr);
    EXPECT_EQ(d.pointCount, 0);
}

} // namespace
} // namespace kvp
