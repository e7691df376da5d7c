// Spatial blocks of the redraw: every point and text carries the quadtree cell (bloknr) that
// holds it, or, for the points of a line or area, the cell that holds the whole object. A
// large drawing then leaves out, before any conversion, what lies in cells apart from the cell
// of the drawing area. Orthogonal points are placed from their base line here as well. The
// walk of the points by the drawing's runs (pointruns.h) passes over whole runs away from the
// drawing area.
#include "editor/procedures/creation.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"

#include <algorithm>
#include <cmath>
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
    for (const punkttype* p = d.pointHead.peek(); p; p = p->next) {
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
    for (const punkttype* p = d.pointHead.peek(); p; p = p->next) {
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

namespace kvp {

bool Renderer::runsInUse(bool printing) const {
    return useRunIndex && settings.blocksAllowed && d.blockNumbering && !printing &&
           !settings.codePriorityOn && cullOffArea;
}

void Renderer::beginRunWalk() {
    runsSkipped = 0;
    // How far outside the drawing area a point of each code row can still draw: its symbol
    // (plot_symb's reach), a selection mark, a direction arrow beside its segment; with room
    // for rounding. In an unturned view the test is made on the world box of each row's reach,
    // whose edges lie two pixels further out than the pixel test needs (rounding), unless the
    // reach passes the pixel limits of the screen mapping: then on the mapped corners.
    const view_type& view = currentView(d);
    const bool turned = view.rot > epsilon;
    runWorldTest = !turned && d.scaleX > 0 && d.scaleY > 0 && std::isfinite(d.scaleX) && std::isfinite(d.scaleY);
    runReach.assign(std::size_t(std::clamp(s.codeCount, 0, codeTableRows - 1)) + 1, RunReach());
    for (std::size_t i = 0; i < runReach.size(); ++i) {
        RunReach& e = runReach[i];
        if (i > 0) {
            const table_type& row = s.codeTable[i];
            const int symbol =
                row.symbType != 0 ? int(std::min(row.symbSize * pixelsPerMetre * 2, 1e6)) + 2 : 0;
            e.pixels = 16 + std::max({symbol, settings.selectedMarkSize, 0});
        }
        const double m = e.pixels + 2;
        const double ox = d.canvasOrigin.x(), oy = d.canvasOrigin.y();
        e.x0 = view.xmax - (areaRight + m - ox) / d.scaleX;
        e.x1 = view.xmax - (areaLeft - m - ox) / d.scaleX;
        e.y0 = view.ymax - (areaBottom + m - oy) / d.scaleY;
        e.y1 = view.ymax - (areaTop - m - oy) / d.scaleY;
    }
}

bool Renderer::passOverRun(PointRunIndex::Run& r, int prevCode, int& objectNumber, RenderResult& result) {
    const bool noObjectOpen = prevCode == 0 || prevCode == 8 || prevCode == 9;
    const table_type* row = rowOf(r.codeTableIdx);
    if (!r.skippable || !noObjectOpen || (row && row->geomType == 5)) {
        r.flagsSet = true;
        return false;
    }
    const RunReach& e = r.codeTableIdx >= 0 && std::size_t(r.codeTableIdx) < runReach.size()
                            ? runReach[std::size_t(r.codeTableIdx)]
                            : runReach[0];
    bool away;
    if (runWorldTest && e.pixels < 30000) {
        away = r.x0 > e.x1 || r.x1 < e.x0 || r.y0 > e.y1 || r.y1 < e.y0;
    } else {
        const ScreenMapping mapping(d);
        const QPoint corners[] = {mapping(r.x0, r.y0), mapping(r.x0, r.y1), mapping(r.x1, r.y0),
                                  mapping(r.x1, r.y1)};
        int x0 = corners[0].x(), x1 = x0, y0 = corners[0].y(), y1 = y0;
        for (const QPoint& c : corners) {
            x0 = std::min(x0, c.x()), x1 = std::max(x1, c.x());
            y0 = std::min(y0, c.y()), y1 = std::max(y1, c.y());
        }
        const int m = e.pixels;
        away = x1 + m < areaLeft || x0 - m > areaRight || y1 + m < areaTop || y0 - m > areaBottom;
    }
    if (!away) {
        r.flagsSet = true;
        return false;
    }
    // What the walk of the run would have done: nothing drawn, no object left open.
    const int n = int(r.end - r.begin);
    const bool shown = (!useBlocks || r.bloknr == 0 || blockInView(r.bloknr)) && rowVisibleAtScale(row);
    if (shown) {
        objectNumber += r.objectSteps;
        result.visiblePoints += n;
        if (settings.ktolk) objectsCulled += r.objectsClosed;
    } else {
        objectNumber += n;
    }
    if (r.flagsSet) {
        PointRunIndex& index = d.pointRuns;
        for (uint32_t i = r.begin; i < r.end; ++i) {
            punkttype* p = index.record(i);
            p->scaleOK = p->inside = false;
        }
        r.flagsSet = false;
    }
    ++runsSkipped;
    return true;
}

} // namespace kvp
