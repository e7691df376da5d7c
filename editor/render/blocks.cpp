// Spatial blocks of the redraw: every point and text carries the quadtree cell (bloknr) that
// holds it, or, for the points of a line or area, the cell that holds the whole object. A
// large drawing then leaves out, before any conversion, what lies in cells apart from the cell
// of the drawing area. Orthogonal points are placed from their base line here as well.
#include "editor/procedures/creation.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"

#include <algorithm>
#include <vector>

namespace kvp {

namespace {

// The bounding box of the object being collected.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    void take(double x, double y) {
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
            return;
        }
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
};

} // namespace

void Renderer::collectOrthoPositions() {
    orthoPositions.clear();
    if (!d.ortoHead) return;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->orto || p->slettet != 0) continue;
        double x = 0, y = 0;
        // An orthogonal point holds its offset from the base line in xp and its distance
        // along it in yp.
        if (getOrthoPoint(d, p->pktnr, p->xp, p->yp, x, y)) orthoPositions.emplace(p, QPointF(x, y));
    }
}

bool Renderer::blockInView(int32_t block) {
    // Points of one object share their block: one comparison serves the whole run.
    if (block != cachedBlock) {
        cachedBlock = block;
        cachedBlockMatch = cellsMatch(viewBlock, block);
    }
    return cachedBlockMatch;
}

void Renderer::computeViewBlock() {
    cachedBlock = 0;
    cachedBlockMatch = true;
    viewBlock = 0;
    if (!useBlocks) return;
    // The corners of the whole drawing area: on a screen wider than high the area reaches
    // beyond the square view window.
    const QPointF a = screenToWorld(d, 0, 0);
    const QPointF b = screenToWorld(d, areaRight - areaLeft, areaBottom - areaTop);
    viewBlock = commonCell(spatialCellIndex(d, a.y(), a.x()), spatialCellIndex(d, b.y(), b.x()));
}

void Renderer::rebuildBlocks() {
    collectOrthoPositions();
    // The cell box from extents that hold every position, so that cells divide the drawing.
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        double x, y;
        if (p->slettet == 0 && positionOf(p, x, y)) d.extendExtents(x, y, p->zp);
    }
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0) d.extendExtents(t->xp, t->yp, t->zp);
    computeCellBox(d);

    const auto cellOf = [&](double x, double y) { return spatialCellIndex(d, y, x); };
    std::vector<punkttype*> object; // the points of the line or area being collected
    Box box;
    // Every point of an object gets the cell that holds the object's box. An object is
    // closed by 8 or 9, or cut short by a point that cannot continue it; either way its
    // points share one block, which the line search relies on.
    const auto finish = [&]() {
        if (object.empty()) return;
        const int32_t cell = commonCell(cellOf(box.x0, box.y0), cellOf(box.x1, box.y1));
        for (punkttype* q : object)
            q->bloknr = cell;
        object.clear();
        box = Box();
    };
    for (punkttype* p = d.pointHead; p; p = p->next) {
        double x, y;
        if (!positionOf(p, x, y)) {
            p->bloknr = 0; // never left out by its block
            continue;
        }
        const int code = p->gkod;
        if (code == 1 || code == 2 || code == 3 || code == 6) {
            object.push_back(p);
            box.take(x, y);
        } else if ((code == 8 || code == 9) && !object.empty()) {
            object.push_back(p);
            box.take(x, y);
            finish();
        } else {
            // A lone point: code 0, a 9 that follows no vertex, a direction point.
            finish();
            p->bloknr = cellOf(x, y);
        }
    }
    finish();
    for (txt_type* t = d.textHead; t; t = t->next)
        t->bloknr = cellOf(t->xp, t->yp);
}

} // namespace kvp
