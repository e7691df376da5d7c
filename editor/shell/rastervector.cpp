/*
 * Traces a patch of similar colour in the canvas image into a line of drawing points.
 * traceRasterPatch fills a mask from the click, boundaryPixels takes the edge of the patch, and
 * chainBoundary puts those pixels in walking order. The points are created as deleted, and
 * generalisation then revives the ones that carry the shape.
 */
#include "editor/shell/rastervector.h"

#include "common/data/codes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/generalise.h"
#include "editor/procedures/viewtransform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kvp {

// The outermost rows and columns are skipped so that all four neighbours exist. Diagonal
// neighbours do not count: a 3 x 3 patch gives its 8 outer pixels and drops the centre.
std::vector<QPoint> boundaryPixels(const WandMask& mask) {
    std::vector<QPoint> pixels;
    for (int y = 1; y <= mask.height - 2; ++y)
        for (int x = 1; x <= mask.width - 2; ++x) {
            if (!mask.marked(x, y)) continue;
            const bool inner =
                mask.marked(x - 1, y) && mask.marked(x + 1, y) && mask.marked(x, y - 1) && mask.marked(x, y + 1);
            if (!inner) pixels.emplace_back(x, y);
        }
    return pixels;
}

// Walks greedily from the first pixel, taking an unused one within the narrowest test that
// succeeds. Pixels more than 4 away from where the walk ends, such as the edge of a distant hole,
// are left out. The first index is not repeated at the end.
std::vector<std::size_t> chainBoundary(const std::vector<QPoint>& pixels) {
    std::vector<std::size_t> ring;
    if (pixels.empty()) return ring;
    std::vector<bool> used(pixels.size(), false);
    std::size_t firstUnused = 1; // every index below it is used (index 0 always is)
    std::size_t k = 0;
    used[0] = true;
    ring.push_back(0);
    // Straight steps are preferred to diagonal ones, and gaps are bridged only when no neighbour
    // is left. An offset of (3, 1) passes only the last test.
    const auto passes = [](int test, int dx, int dy) {
        switch (test) {
        case 0: return dx == 0 && dy <= 1;
        case 1: return dy == 0 && dx <= 1;
        case 2: return dx <= 1 && dy <= 1;
        case 3: return dx <= 2 && dy <= 2;
        default: return dx <= 4 && dy <= 4;
        }
    };
    for (;;) {
        while (firstUnused < pixels.size() && used[firstUnused]) ++firstUnused;
        // 0 can stand for "none found" because index 0 is used from the start.
        std::size_t next = 0;
        for (int test = 0; test < 5 && next == 0; ++test)
            for (std::size_t i = firstUnused; i < pixels.size(); ++i) {
                if (used[i]) continue;
                const int dx = std::abs(pixels[i].x() - pixels[k].x()), dy = std::abs(pixels[i].y() - pixels[k].y());
                if (passes(test, dx, dy)) {
                    next = i;
                    break;
                }
            }
        if (next == 0) break;
        used[next] = true;
        ring.push_back(next);
        k = next;
    }
    return ring;
}

RasterVectorResult traceRasterPatch(DrawingState& d, const QImage& canvas, QPoint click, int tolerance,
                                    double arrowHeight) {
    RasterVectorResult r;
    const QImage work = canvas.convertToFormat(QImage::Format_RGB32);
    WandMask mask(work.width(), work.height());
    if (!mask.inside(click.x(), click.y())) return r;
    const QRgb seed = work.pixel(click);
    magicWandFill(work, click.x(), click.y(), mask, tolerance, seed);
    const std::vector<QPoint> pixels = boundaryPixels(mask);
    r.boundaryCount = int(pixels.size());
    // One new number marks all points of this trace as deleted together.
    ++d.deleteGeneration;
    if (pixels.size() <= 3) return r;
    const std::vector<std::size_t> ring = chainBoundary(pixels);
    if (ring.size() < 3) return r;

    const int32_t countBefore = d.pointCount;
    for (const std::size_t i : ring) {
        const QPointF at = screenToWorldSnap(d, pixels[i].x(), pixels[i].y());
        punkttype* p = addCodedPoint(d, QLatin1Char('1'), QStringLiteral("-"), at.x(), at.y(), d.activeHeight);
        // Each ring point is deleted at once; generalisation brings back those it needs. The
        // count stays at 1 or more meanwhile, so that the numbers run on from the last point.
        p->slettet = d.deleteGeneration;
        p->vis = false;
        if (d.pointCount > 1) --d.pointCount;
        if (!r.first) r.first = p;
        r.last = p;
    }
    r.ringCount = int(ring.size());
    r.last->pkode = MakePktnr(PktnrBase(r.last->pkode), QLatin1Char('8'), QLatin1Char('0'));
    r.last->gkod = 8;
    for (punkttype* end : {r.first, r.last}) {
        end->slettet = 0;
        end->vis = true;
    }
    // Replaces what the loop left: before generalisation only the two ends are live.
    d.pointCount = countBefore + 2;
    // With an arrow height of 0 or less only the two ends remain.
    if (arrowHeight > 0) generaliseRun(d, r.first, r.last, arrowHeight);
    // Closes the outline when its ends nearly meet: at an arrow height of 2, ends 1.4 apart are
    // joined and ends 2 apart are not.
    if (std::hypot(r.last->xp - r.first->xp, r.last->yp - r.first->yp) < arrowHeight) {
        r.last->xp = r.first->xp;
        r.last->yp = r.first->yp;
    }
    d.drawingChanged = true;
    return r;
}

} // namespace kvp
