// Snapping a screen position to the grid: the node lies on the tenth-interval grid, within
// half a node spacing of the pointer, and a snapped position stays where it is.
#include "drawingfixture.h"

#include "editor/procedures/gridsnap.h"

#include <cmath>

namespace kvp {
namespace {

class GridSnap : public test::DrawingTest {};

TEST_F(GridSnap, PointerGoesToTheNearestTenthIntervalNode) {
    // 4 pixels per metre; interval 20 m: nodes every 2 m, 8 pixels apart.
    view(0, 0, 100, 100, 400, 400);
    d.crossInterval = 20;
    const QPoint pixels[] = {{0, 0}, {3, 5}, {4, 4}, {123, 77}, {399, 1}, {250, 398}};
    d.snapToGrid = QStringLiteral("N");
    for (const QPoint p : pixels)
        EXPECT_EQ(netlock(d, p), p);
    d.snapToGrid = QStringLiteral("J");
    for (const QPoint p : pixels) {
        const QPoint n = netlock(d, p);
        const QPointF w = screenToWorld(d, n.x(), n.y());
        EXPECT_NEAR(std::remainder(w.x(), 2.0), 0, 0.13) << p.x() << "," << p.y();
        EXPECT_NEAR(std::remainder(w.y(), 2.0), 0, 0.13) << p.x() << "," << p.y();
        EXPECT_LE(std::abs(n.x() - p.x()), 4);
        EXPECT_LE(std::abs(n.y() - p.y()), 4);
        EXPECT_EQ(netlock(d, n), n);
    }
}

} // namespace
} // namespace kvp
