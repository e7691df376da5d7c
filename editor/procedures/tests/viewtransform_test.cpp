/*
 * Checks the transform between world and pixels, the fit of a view to the drawing, the quadtree
 * cells, the user axes and the pixel buffers, by round trips and by fixed expected values. The
 * tests share the fixture's drawing state d: the view helper gives it a world box, a canvas size
 * in pixels and an optional rotation, and the transforms then read the scale and rotation kept
 * there. The current view lies in viewTable[1]; a test that writes that entry itself has to call
 * setupViewTransform before the transform could follow. Without rotation a column is (xmax - xp)
 * times the scale and a row is (ymax - yp) times the scale.
 */
#include "drawingfixture.h"

#include "editor/procedures/viewtransform.h"

#include <cmath>

namespace kvp::test {
namespace {

using ViewTransform = DrawingTest;

// Screen -> world -> screen gives the same pixel, and world -> screen -> world lands within
// half a pixel, for plain and rotated views (rotation about the view centre).
TEST_F(ViewTransform, RoundTripsExactlyForPlainAndRotatedViews) {
    struct Case {
        const char* name;
        double rot;
    };
    for (const Case c :
         {Case{"plain", 0}, Case{"rotated 30", 30}, Case{"rotated 90", 90}, Case{"rotated 247.5", 247.5}}) {
        SCOPED_TRACE(c.name);
        // 200 by 150 m on 800 by 600 pixels gives 0.25 m a pixel in both directions. The
        // coordinates are large beside the pixel, so a loss of precision in the offsets would show
        // as a wrong pixel.
        view(-720400, 6177800, -720200, 6177950, 800, 600, c.rot);
        for (int col : {0, 1, 399, 400, 799})
            for (int row : {0, 17, 300, 599}) {
                // Starting from whole pixels, the way back has to absorb nothing but
                // floating-point error, which is why the test can ask for equality here and needs
                // a tolerance for the world points below.
                const QPointF w = screenToWorld(d, col, row);
                EXPECT_EQ(worldToScreenXY(d, w.x(), w.y()), QPoint(col, row)) << col << "," << row;
            }
        const double pixel = 200.0 / 800;
        for (const auto& [x, y] : {std::pair{-720350.123, 6177812.5}, std::pair{-720201.0, 6177949.0}}) {
            const QPoint s = worldToScreen(d, x, y);
            const QPointF back = screenToWorld(d, s.x(), s.y());
            // Rounding moves a point at most half a pixel along each screen axis, so the distance
            // is at most half the pixel's diagonal: 0.5 * 1.414 * 0.25 = 0.177 m. The 1e-9 covers
            // floating-point error.
            EXPECT_LE(std::hypot(back.x() - x, back.y() - y), 0.5 * std::sqrt(2.0) * pixel + 1e-9);
        }
    }
}

// A point typed in the user's order under each axis order comes back in that order after a
// trip to the screen and back, within half a pixel.
TEST_F(ViewTransform, UserCoordinatesSurviveTheScreenUnderEveryAxisOrder) {
    for (const char* order : {"EN", "NE", "NW"}) {
        SCOPED_TRACE(order);
        axes(order);
        double first = 6177890.0, second = 720345.0; // as typed, in the user's order
        // The pair is converted in place: the second typed coordinate goes in the first argument,
        // and after fromUserAxes a and b hold xp and yp.
        double a = second, b = first;
        fromUserAxes(a, b);
        // 100 by 80 m on 1000 by 800 pixels makes a pixel 0.1 m. Under the rotation of 12.5
        // degrees both half-pixel errors can fall on one axis, 0.05 * 1.414 = 0.071 m, hence the
        // limit of 0.08 below.
        view(a - 50, b - 40, a + 50, b + 40, 1000, 800, 12.5);
        const QPoint s = worldToScreen(d, a + 3.21, b - 7.65);
        const QPointF w = screenToWorld(d, s.x(), s.y());
        double backA = w.x(), backB = w.y();
        toUserAxes(backA, backB);
        const double typedA = a + 3.21, typedB = b - 7.65;
        // The expected point takes the same conversion as the one read back, so the comparison is
        // made in the user's order.
        double userA = typedA, userB = typedB;
        toUserAxes(userA, userB);
        EXPECT_NEAR(backA, userA, 0.08);
        EXPECT_NEAR(backB, userB, 0.08);
    }
}

// The corners land where the axes say: xp grows to the left, yp upwards.
TEST_F(ViewTransform, MapsCornersByTheInternalAxes) {
    // Two pixels a metre: (100, 50) has the largest xp and yp and lands at the top left, while (0,
    // 0) lands at column (100 - 0) * 2 = 200 and row (50 - 0) * 2 = 100.
    view(0, 0, 100, 50, 200, 100);
    EXPECT_EQ(worldToScreen(d, 100, 50), QPoint(0, 0));
    EXPECT_EQ(worldToScreen(d, 0, 0), QPoint(200, 100));
    // The canvas origin is added to the finished pixel, so it takes effect without setting up the
    // view again.
    d.canvasOrigin = QPoint(7, -3);
    EXPECT_EQ(worldToScreen(d, 100, 50), QPoint(7, -3));
}

// Half a view turn maps every point to the place its mirror through the centre takes
// without rotation; zero and negative rotations are not applied.
TEST_F(ViewTransform, HalfTurnMirrorsThroughTheCentreAndNegativeRotationIsIgnored) {
    view(0, 0, 100, 100, 400, 400);
    // At 4 pixels a metre the mirror point (80, 65) lands at (80, 140). Unrotated, (20, 35) lands
    // at (320, 260), and the half turn about pixel (200, 200) takes that to (80, 140) as well.
    const QPoint mirror = worldToScreen(d, 100 - 20, 100 - 35);
    view(0, 0, 100, 100, 400, 400, 180);
    EXPECT_EQ(worldToScreen(d, 20, 35), mirror);
    view(0, 0, 100, 100, 400, 400, 0);
    const QPoint plain = worldToScreen(d, 20, 35);
    const QPointF plainBack = screenToWorld(d, 123, 45);
    // Both directions are compared with rotation 0, because a sign test made in just one of the
    // two transforms would break the round trip.
    view(0, 0, 100, 100, 400, 400, -30);
    EXPECT_EQ(worldToScreen(d, 20, 35), plain);
    EXPECT_EQ(screenToWorld(d, 123, 45), plainBack);
}

// At one pixel a metre a column is 100 - xp. worldToScreen holds the result within the signed
// 16-bit range, -32768 to 32767, while worldToScreenXY gives the full 1000100 for xp = -1e6.
TEST_F(ViewTransform, FarPointsAreLimitedOnlyByTheLimitedTransform) {
    view(0, 0, 100, 100, 100, 100);
    EXPECT_EQ(worldToScreen(d, -1e9, 1e9), QPoint(32767, -32768));
    EXPECT_EQ(worldToScreenXY(d, -1e6, 0), QPoint(1000100, 100));
}

TEST_F(ViewTransform, ViewWithTinySideKeepsThePreviousTransform) {
    view(0, 0, 100, 100, 100, 100, 30);
    const double cosBefore = d.viewCos, scaleBefore = d.scaleX;
    // The box is 0.005 wide and the rotation differs from the 30 degrees set before, so a setup
    // that went through would change both the cosine and the scale.
    d.viewTable[1] = view_type{0, 0, 0.005, 100, 60};
    setupViewTransform(d);
    EXPECT_EQ(d.viewCos, cosBefore);
    EXPECT_EQ(d.scaleX, scaleBefore);
}

// Grid snapping rounds to tenths of the cross interval, halves to even as the platform did.
TEST_F(ViewTransform, GridSnapRoundsToTenthsOfTheCrossIntervalHalvesToEven) {
    d.snapToGrid = QStringLiteral("J");
    d.crossInterval = 10;
    // Pixel (0, 0) lies at xmax, here 1234.56. With a cross interval of 10 the snap step is 1,
    // which gives 1235; the next view puts the corner on the half, 1234.5, and the even neighbour
    // 1234 wins.
    view(234.56, 0, 1234.56, 1000, 1000, 1000);
    EXPECT_DOUBLE_EQ(screenToWorldSnap(d, 0, 0).x(), 1235);
    view(234.5, 0, 1234.5, 1000, 1000, 1000);
    EXPECT_DOUBLE_EQ(screenToWorldSnap(d, 0, 0).x(), 1234);
    d.snapToGrid = QStringLiteral("N");
    EXPECT_DOUBLE_EQ(screenToWorldSnap(d, 0, 0).x(), 1234.5);
}

// ---- Fitting the view ------------------------------------------------------------------------

TEST_F(ViewTransform, FittingAnEmptyDrawingGivesTheDefaultBoxSquaredWithMargins) {
    struct Case {
        const char* order;
        double xmin, xmax;
    };
    // Expected is a square of side 110 with a margin of 1 %, 1.1, on each side: -1.1 to 111.1. Of
    // the three orders "NE" has the box on the negative side of xp.
    for (const Case c : {Case{"NW", -1.1, 111.1}, Case{"EN", -1.1, 111.1}, Case{"NE", -111.1, 1.1}}) {
        SCOPED_TRACE(c.order);
        axes(c.order);
        computeExtents(d, false);
        const view_type& v = d.viewTable[1];
        EXPECT_NEAR(v.xmin, c.xmin, 1e-9);
        EXPECT_NEAR(v.xmax, c.xmax, 1e-9);
        EXPECT_NEAR(v.ymin, -1.1, 1e-9);
        EXPECT_NEAR(v.ymax, 111.1, 1e-9);
        EXPECT_EQ(v.rot, 0);
    }
}

// A single point has no size, so the fit makes a square of side 10 with a margin of 0.1 on each
// side. The point is not centred: it lies 0.1 inside the smallest xp and yp.
TEST_F(ViewTransform, FittingOnePointGivesASquareOfSide10Point2) {
    point("1", "100.0", -512.3, 6100.7, 12);
    computeExtents(d, false);
    const view_type& v = d.viewTable[1];
    EXPECT_NEAR(v.xmax - v.xmin, 10.2, 1e-9);
    EXPECT_NEAR(v.ymax - v.ymin, 10.2, 1e-9);
    EXPECT_NEAR(-512.3 - v.xmin, 0.1, 1e-9);
    EXPECT_NEAR(6100.7 - v.ymin, 0.1, 1e-9);
    EXPECT_EQ(d.extZmin, 12);
}

// Only point 1 and the text may count. The text brings height 0, so extZmin falls to 0; a point
// wrongly included would show in extZmax as 60 or 70.
TEST_F(ViewTransform, FitTakesTextsWithHeightZeroAndSkipsDeletedAndOrthogonalPoints) {
    point("1", "100.0", 10, 10, 50);
    point("2", "100.0", 500, 500, 60)->orto = true;
    deletePoint(d, *point("3", "100.0", -500, -500, 70), true);
    text("T", "100", 20, 30);
    d.viewTable[1] = view_type{1, 2, 3, 4, 0};
    computeExtents(d, false);
    EXPECT_EQ(d.extXmin, 10);
    EXPECT_EQ(d.extXmax, 20);
    EXPECT_EQ(d.extZmin, 0);
    EXPECT_EQ(d.extZmax, 50);
    // The previous view went to entry 6 first.
    EXPECT_EQ(d.viewTable[6].xmin, 1);
    EXPECT_EQ(d.viewTable[6].ymax, 4);
}

// A fit of the selection with nothing selected gives the default box, not the inverted
// box of empty extents.
TEST_F(ViewTransform, FitOfAnEmptySelectionGivesTheDefaultBox) {
    // The point lies far outside the default box, so a fit that fell back on the whole drawing
    // would be noticed.
    point("1", "100.0", 5000, 5000);
    computeExtents(d, true);
    EXPECT_NEAR(d.viewTable[1].xmin, -1.1, 1e-9);
    EXPECT_NEAR(d.viewTable[1].xmax, 111.1, 1e-9);
}

TEST_F(ViewTransform, FitTakesUsedPicturesUpToTheLastSlot) {
    // Picture slots are counted from 1, so the last one has the index pictureSlotCount itself and
    // a loop has to include its upper bound.
    d.pictureCount = pictureSlotCount;
    Picture_type& last = d.pictures[pictureSlotCount];
    last.Used = true;
    last.Rect = view_type{100, 200, 300, 400, 0};
    computeExtents(d, false);
    EXPECT_EQ(d.extXmin, 100);
    EXPECT_EQ(d.extYmax, 400);
}

// The view is 50 wide: an interval of 20 keeps the cross, one of 60 turns crossVisible off in the
// state. Each call also passes the result on to the menu check, whether it changed or not.
TEST_F(ViewTransform, CrossIsHiddenWhenItsIntervalExceedsTheView) {
    view(0, 0, 50, 50, 100, 100);
    d.crossVisible = true;
    d.crossInterval = 20;
    checkGridVisibility(d);
    EXPECT_TRUE(d.crossVisible);
    d.crossInterval = 60;
    checkGridVisibility(d);
    EXPECT_FALSE(d.crossVisible);
    EXPECT_EQ(fake.crossMenuChecks, (QList<bool>{true, false}));
}

TEST_F(ViewTransform, PanMovesHalfAViewOrATwentiethWithCtrl) {
    struct Case {
        uint16_t key, shift;
        double dx, dy;
    };
    // The box is 100 by 20, so half a view is 50 or 10 and a twentieth of the height is 1. Left
    // raises xmin because xp grows to the left. Shift, alone or with Ctrl, and other keys such as
    // 65 leave the view alone.
    for (const Case c : {Case{keyLeft, 0, 50, 0}, Case{keyPad6, 0, -50, 0}, Case{keyUp, shiftCtrl, 0, 1},
                         Case{keyPad2, 0, 0, -10}, Case{keyUp, shiftShift, 0, 0},
                         Case{keyUp, shiftCtrl | shiftShift, 0, 0}, Case{65, 0, 0, 0}}) {
        // The box is put back for each case, otherwise the pans would add up.
        d.viewTable[1] = view_type{0, 0, 100, 20, 0};
        panViewByKey(d, c.key, c.shift);
        EXPECT_DOUBLE_EQ(d.viewTable[1].xmin, c.dx) << c.key << " " << c.shift;
        EXPECT_DOUBLE_EQ(d.viewTable[1].ymax, 20 + c.dy) << c.key << " " << c.shift;
    }
}

// ---- Cells ----------------------------------------------------------------------------------

TEST_F(ViewTransform, CellIndexIsAFourLevelQuadtreePath) {
    // Each level halves the cell: 120 / 16 = 7.5 after four levels, so -11 lies in the lowest
    // strip and 107 in the highest. The digit is 1 with both coordinates in the low half, 2 with y
    // high, 3 with x high and 4 with both high. spatialCellIndex takes y before x.
    d.extXmin = d.extYmin = 0;
    d.extXmax = d.extYmax = 100;
    computeCellBox(d); // -12 .. 108 in both directions
    EXPECT_EQ(spatialCellIndex(d, -11, -11), 1111);
    EXPECT_EQ(spatialCellIndex(d, 107, 107), 4444);
    // y first: north-west quadrant (x small, y large) is digit 2.
    EXPECT_EQ(spatialCellIndex(d, 107, -11), 2222);
    EXPECT_EQ(spatialCellIndex(d, -11, 107), 3333);
    // A box with almost no width cannot be divided, and the index becomes 0, the value that
    // cellsMatch accepts against any cell.
    d.extXmax = 0.005;
    computeCellBox(d);
    EXPECT_EQ(spatialCellIndex(d, 1, 0.001), 0);
}

TEST_F(ViewTransform, CommonCellsAndMatches) {
    EXPECT_EQ(commonCell(1342, 1342), 1342);
    EXPECT_EQ(commonCell(1342, 1344), 1340);
    // Digits count from the left up to the first difference: 1342 and 1312 share 13, and the equal
    // last digit 2 is dropped, giving 1300.
    EXPECT_EQ(commonCell(1342, 1312), 1300);
    EXPECT_EQ(commonCell(1342, 1442), 1000);
    EXPECT_EQ(commonCell(1342, 2342), 0);
    EXPECT_TRUE(cellsMatch(1300, 1342));
    EXPECT_TRUE(cellsMatch(1342, 1340));
    EXPECT_TRUE(cellsMatch(0, 4321));
    EXPECT_FALSE(cellsMatch(1300, 1442));
    EXPECT_FALSE(cellsMatch(1342, 1343));
    // A coarse cell matches every finer cell inside it: the common cell of two cells matches both.
    for (int a : {1111, 1342, 2413, 4444})
        for (int b : {1112, 1341, 2443, 4144})
            if (const int c = commonCell(a, b); c != 0) {
                EXPECT_TRUE(cellsMatch(c, a));
                EXPECT_TRUE(cellsMatch(c, b));
            }
}

// ---- Extents and user axes ------------------------------------------------------------------

TEST_F(ViewTransform, SelectedExtentsTakeStoredHeightsAndDataExtentsOnlyDefinedOnes) {
    // b gets no height. The selected extents take its undefReal as it stands, so zmin becomes
    // undefReal, while the data extents pass over it and keep 10.
    punkttype* a = point("1", "100.0", 1, 2, 10);
    punkttype* b = point("2", "100.0", 5, 7);
    a->selected = b->selected = true;
    bool found = false;
    const Extents sel = getSelectedExtents(d, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(sel.zmin, undefReal);
    const Extents all = getDataExtents(d);
    EXPECT_EQ(all.zmin, 10);
    EXPECT_EQ(all.xmax, 5);
    double zmin = 0, zmax = 0;
    getHeightRangeInBox(d, 0, 0, 4, 4, zmin, zmax, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(zmax, 10);
    // The second box holds just b, and a point without height does not count as found.
    getHeightRangeInBox(d, 4, 4, 9, 9, zmin, zmax, found);
    EXPECT_FALSE(found);
}

// The internal axes hold the negated easting under "NE" and "EN"; the user's order is
// northing, easting under "NE" and easting, northing under "EN".
TEST_F(ViewTransform, UserAxesFollowTheAxisOrderAndRoundTrip) {
    const double east = 720345.5, north = 6177890.25;
    struct Case {
        const char* order;
        double xp, yp, first, second;
    };
    for (const Case c : {Case{"NE", -east, north, north, east}, Case{"EN", -east, north, east, north},
                         Case{"NW", 10, 20, 20, 10}}) {
        SCOPED_TRACE(c.order);
        axes(c.order);
        double a = c.xp, b = c.yp;
        // In place, a goes from xp to the second user coordinate and b from yp to the first. Under
        // "NE" that negates a; under "EN" it negates and swaps; under "NW" both stay. No step
        // rounds, so equality can be tested.
        toUserAxes(a, b);
        EXPECT_EQ(b, c.first);
        EXPECT_EQ(a, c.second);
        double s = c.second, f = c.first;
        fromUserAxes(s, f);
        EXPECT_EQ(s, c.xp);
        EXPECT_EQ(f, c.yp);
    }
}

TEST_F(ViewTransform, CoordinateTextsAndTheirReading) {
    for (int kind : {1, 2, 3})
        EXPECT_EQ(formatCoordinate(kind, undefReal), QStringLiteral("-----------"));
    axes("NE");
    // Under "NE" kind 1 shows xp as stored and kind 2 shows it with the sign turned.
    // parseCoordinate turns the sign back for kind 2, and text that is no number gives undefReal.
    EXPECT_EQ(formatCoordinate(1, -720345.5), QStringLiteral("-720345.500"));
    EXPECT_EQ(formatCoordinate(2, -720345.5), QStringLiteral("720345.500"));
    EXPECT_NEAR(parseCoordinate(formatCoordinate(2, -720345.5), 2), -720345.5, 1e-9);
    EXPECT_EQ(parseCoordinate(QStringLiteral("abc"), 2), undefReal);
    axes("NW");
    EXPECT_NEAR(parseCoordinate(QStringLiteral("12.5"), 2), 12.5, 1e-9);
}

// ---- Buffers --------------------------------------------------------------------------------

TEST_F(ViewTransform, PolylineCountsEveryVertexButStoresOnlyTheCapacity) {
    addPolylineVertex(d, 1, 1);
    addPolylineVertex(d, 1, 1); // the second vertex is kept even when repeated
    addPolylineVertex(d, 1, 1); // then repeats are dropped
    EXPECT_EQ(d.polyCount, 2);
    clearPolyline(d);
    // One vertex more than the capacity. Column i % 1000 and row i / 1000 differ between
    // neighbours, so none is dropped as a repeat. The expected row 125 ties the test to a capacity
    // from 125000 to 125999.
    for (int i = 0; i <= objBufferCapacity; ++i)
        addPolylineVertex(d, i % 1000, i / 1000);
    EXPECT_EQ(d.polyCount, objBufferCapacity + 1);
    EXPECT_EQ(d.polyBuf.size(), std::size_t(objBufferCapacity));
    EXPECT_EQ(d.polyMax, QPoint(999, 125));
}

// 2.5 goes to 2 and 3.5 to 4; in y, 0.625 * 4 = 2.5 also goes to 2.
TEST_F(ViewTransform, ToPixelsRoundsHalvesToEven) {
    d.devPixPerUnitX = 1;
    d.devPixPerUnitY = 4;
    EXPECT_EQ(toPixelsX(d, 2.5), 2);
    EXPECT_EQ(toPixelsX(d, 3.5), 4);
    EXPECT_EQ(toPixelsY(d, 0.625), 2);
}

} // namespace
} // namespace kvp::test
