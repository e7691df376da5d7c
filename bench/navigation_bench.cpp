// The view steps of the editor on the generated 1,000,000-point drawing of the redraw
// benchmark, each as its command does it: the new window (wheel zoom about the centre, Page
// Down and Page Up by two about a pointer off the middle, the release of a pan drag of
// 100 x 50 pixels) followed by the full redraw into a 1920 x 1080 canvas. Windows 200 m,
// 500 m and 1 km across (first argument), centred in the middle of the 4 km site, where the
// redraw's blocks leave nothing out, or at 30 % of it, inside one block of the second level
// (second argument: the centre in percent of the site); each step starts from that window.
#include "bench/guibenchmain.h"
#include "bench/generateddrawing.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"
#include "editor/shell/viewnavigation.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>


namespace {

using namespace kvp;

enum class Step { WheelIn, WheelOut, PageDown, PageUp, PanRelease };

void navigate(benchmark::State& state, Step step) {
    bench::setUpCodeTable();
    DrawingState d;
    bench::generate(d, 1000000);
    d.cellsOutdated = true; // as a load of a large drawing leaves it
    const double side = d.viewTable[1].xmax, across = double(state.range(0));
    const double c = side * double(state.range(1)) / 100;
    const view_type start{c - across / 2, c - across / 2, c + across / 2, c + across / 2, 0};
    QImage image(1920, 1080, QImage::Format_RGB32);
    const QPoint pointer(700, 400), grab(960, 540), release(1060, 590);
    Renderer first(d);
    first.plotpunkter(image); // blocks made, as after the first redraw of a load
    RenderResult last;
    for (auto _ : state) {
        state.PauseTiming();
        d.viewTable[1] = start;
        Renderer r(d);
        r.plotpunkter(image); // the transform of the window the step starts from
        state.ResumeTiming();
        switch (step) {
        case Step::WheelIn: zoomInOut(d, wheelInFactor, false); break;
        case Step::WheelOut: zoomInOut(d, wheelOutFactor, false); break;
        case Step::PageDown:
        case Step::PageUp: {
            const QPointF p = screenToWorldSnap(d, pointer.x(), pointer.y());
            zoomByTwo(d, p.x(), p.y(), step == Step::PageDown);
            break;
        }
        case Step::PanRelease: panViewByDrag(d, grab, release); break;
        }
        last = r.plotpunkter(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = double(d.pointCount);
    state.counters["visible"] = last.visiblePoints;
    state.counters["objects"] = last.objectsDrawn;
}

void BM_WheelZoomIn(benchmark::State& state) { navigate(state, Step::WheelIn); }
void BM_WheelZoomOut(benchmark::State& state) { navigate(state, Step::WheelOut); }
void BM_PageDown(benchmark::State& state) { navigate(state, Step::PageDown); }
void BM_PageUp(benchmark::State& state) { navigate(state, Step::PageUp); }
void BM_PanRelease(benchmark::State& state) { navigate(state, Step::PanRelease); }

#define KVP_NAV_BENCH(name)                                                                          \
    BENCHMARK(name)                                                                                  \
        ->ArgsProduct({{200, 500, 1000}, {50, 30}})                                                  \
        ->ArgNames({"across_m", "centre_pct"})                                                       \
        ->Unit(benchmark::kMillisecond)                                                              \
        ->UseRealTime()
KVP_NAV_BENCH(BM_WheelZoomIn);
KVP_NAV_BENCH(BM_WheelZoomOut);
KVP_NAV_BENCH(BM_PageDown);
KVP_NAV_BENCH(BM_PageUp);
KVP_NAV_BENCH(BM_PanRelease);

} // namespace

KVP_GUI_BENCHMARK_MAIN()
