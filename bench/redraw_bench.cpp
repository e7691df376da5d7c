// Full redraw of generated drawings into an offscreen 1920 x 1080 image: lines, areas, lone
// points with font symbols and texts, all by code table, viewed at their whole extent and at
// a 200 m window (where symbols and texts are large enough to be drawn). The drawing is
// prepared as a load leaves it (blocks to be made) and drawn once before timing, so the timed
// redraws use spatial blocks. The window in the middle crosses the first division of the cell
// box, so blocks leave nothing out there; the window at 30 % lies inside one cell of the
// second level, and the NoBlocks variant draws it without blocks.
#include "bench/guibenchmain.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/render/renderer.h"
#include "bench/generateddrawing.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

namespace {

using namespace kvp;
using bench::generate;
using bench::setUpCodeTable;

// window: the least coordinates of the 200 m window as a share of the site, or < 0 for the
// whole site.
void redraw(benchmark::State& state, double window, bool blocks) {
    setUpCodeTable();
    DrawingState d;
    generate(d, int(state.range(0)));
    d.cellsOutdated = true; // as a load of a large drawing leaves it
    const double side = d.viewTable[1].xmax;
    QImage image(1920, 1080, QImage::Format_RGB32);
    Renderer(d).plotpunkter(image);
    RenderResult last;
    for (auto _ : state) {
        if (window >= 0) {
            const double w = side * window;
            d.viewTable[1] = view_type{w, w, w + 200, w + 200, 0};
        }
        Renderer r(d);
        r.settings.blocksAllowed = blocks;
        last = r.plotpunkter(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = double(d.pointCount);
    state.counters["visible"] = last.visiblePoints;
    state.counters["objects"] = last.objectsDrawn;
    state.counters["symbols"] = last.symbolsDrawn;
    state.counters["texts"] = last.textsDrawn;
}

void BM_RedrawWhole(benchmark::State& state) {
    redraw(state, -1, true);
}
void BM_RedrawWindow200m(benchmark::State& state) {
    redraw(state, 0.5, true);
}
void BM_RedrawWindow200mInBlock(benchmark::State& state) {
    redraw(state, 0.3, true);
}
void BM_RedrawWindow200mInBlockNoBlocks(benchmark::State& state) {
    redraw(state, 0.3, false);
}

BENCHMARK(BM_RedrawWhole)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWindow200m)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWindow200mInBlock)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWindow200mInBlockNoBlocks)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

KVP_GUI_BENCHMARK_MAIN()
