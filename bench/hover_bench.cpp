// One hover scan (a tick of the 100 ms hover timer) and one snap search on the generated
// 1,000,000-point drawing, viewed through 200 m and 1 km windows after a redraw (which gives
// the points their blocks and scale flags): the mouse rests in the middle of the window, where
// the scan finds points, and on an empty spot, where the snap search walks the whole list.
// Both must stay well below the timer's 100 ms.
#include "bench/guibenchmain.h"
#include "bench/generateddrawing.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"
#include "editor/shell/hoverscan.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

namespace {

using namespace kvp;

struct Scene {
    DrawingState d;
    Renderer renderer{d};
    QImage image{1920, 1080, QImage::Format_RGB32};
    QPoint busy, empty; // canvas pixels with and without a point in the pick box

    Scene(int points, double window, bool blocks) {
        bench::setUpCodeTable();
        bench::generate(d, points);
        d.cellsOutdated = true;
        renderer.settings.blocksAllowed = blocks;
        renderer.plotpunkter(image); // blocks made
        const double side = d.viewTable[1].xmax, w = side * 0.3;
        d.viewTable[1] = view_type{w, w, w + window, w + window, 0};
        renderer.plotpunkter(image);
        d.pickTolerance = 4;
        busy = empty = QPoint(-100, -100);
        for (const punkttype* p = d.pointHead; p && busy.x() < 0; p = p->next)
            if (p->vis && p->scaleOK) {
                const QPoint s = worldToScreen(d, p->xp, p->yp);
                if (QRect(0, 0, d.canvasWidth, d.canvasHeight).contains(s)) busy = s;
            }
    }
};

void hoverScan(benchmark::State& state, bool blocks, bool afterRedraw = false) {
    Scene scene(int(state.range(0)), double(state.range(1)), blocks);
    HoverScan scan;
    HoverContext c;
    c.mouseX = scene.busy.x();
    c.mouseY = scene.busy.y();
    c.useBlocks = scene.renderer.useBlocks;
    c.viewBlock = scene.renderer.viewBlock;
    int found = 0;
    for (auto _ : state) {
        if (afterRedraw) scan.invalidate();
        found = scan.tick(scene.d, c).found;
        benchmark::DoNotOptimize(scan.labelText);
    }
    state.counters["found"] = found;
    state.counters["blocks"] = c.useBlocks;
}

void BM_HoverScan(benchmark::State& state) {
    hoverScan(state, true);
}
void BM_HoverScanNoBlocks(benchmark::State& state) {
    hoverScan(state, false);
}
// The first tick after a redraw gathers the points near the canvas from the whole list.
void BM_HoverScanFirstAfterRedraw(benchmark::State& state) {
    hoverScan(state, true, true);
}

// Points and lines searched where there is nothing to snap to (the whole list walked).
void BM_SnapSearch(benchmark::State& state) {
    Scene scene(int(state.range(0)), double(state.range(1)), true);
    DrawingState& d = scene.d;
    d.snapToPoints = d.snapToLines = true;
    const QPoint e(-30000, -30000); // beyond the site: nothing near
    const QPointF w = screenToWorld(d, e.x(), e.y());
    int snapped = 0;
    for (auto _ : state) {
        snapped = snapPosition(d, e.x(), e.y(), w.x(), w.y()).found ? 1 : 0;
        benchmark::DoNotOptimize(snapped);
    }
    state.counters["snapped"] = snapped;
}

BENCHMARK(BM_HoverScan)
    ->Args({1000000, 200})
    ->Args({1000000, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HoverScanNoBlocks)->Args({1000000, 200})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HoverScanFirstAfterRedraw)
    ->Args({1000000, 200})
    ->Args({1000000, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SnapSearch)
    ->Args({1000000, 200})
    ->Args({1000000, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

KVP_GUI_BENCHMARK_MAIN()
