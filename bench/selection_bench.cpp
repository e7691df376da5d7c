// Selecting and moving on the generated 1,000,000-point drawing: the window selection over
// the middle quarter of the site (without and with cutting at its border; each round's
// window lies a little aside, so that every round cuts anew), the selection in a 50-vertex
// star, and moving and copying 100,000 selected points, each with and without the undo copy
// of the whole drawing that the command takes first. The window selection must stay within
// 100 ms on one core.
#include "bench/generateddrawing.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionedit.h"
#include "editor/procedures/selectiontransform.h"
#include "editor/procedures/selectionwindow.h"
#include "editor/shell/undostore.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace kvp;

constexpr int drawingPoints = 1000000;
constexpr int movedPoints = 100000;

// The drawing, made once; every benchmark starts from no selection.
DrawingState& scene() {
    static DrawingState* d = [] {
        bench::setUpCodeTable();
        auto* s = new DrawingState();
        bench::generate(*s, drawingPoints);
        for (punkttype* p = s->pointHead; p; p = p->next)
            p->scaleOK = true; // as a redraw at this scale leaves them
        for (txt_type* t = s->textHead; t; t = t->next)
            t->scaleOK = true;
        return s;
    }();
    selectAll(*d, false);
    return *d;
}

double siteSide(const DrawingState& d) {
    return d.viewTable[1].xmax;
}

void selectInWindowBench(benchmark::State& state, bool cut) {
    DrawingState& d = scene();
    const double side = siteSide(d);
    int round = 0;
    for (auto _ : state) {
        const double aside = 0.37 * (++round % 1000);
        selectInWorldWindow(d, true, false, cut,
                            WindowBox{side * 0.25 + aside, side * 0.25, side * 0.75 + aside, side * 0.75});
        benchmark::DoNotOptimize(d.selCount);
        state.PauseTiming();
        state.counters["selected"] = d.selCount;
        selectAll(d, false);
        state.ResumeTiming();
    }
    state.counters["points"] = d.pointCount;
    state.SetItemsProcessed(state.iterations() * int64_t(d.pointCount));
}
BENCHMARK_CAPTURE(selectInWindowBench, plain, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(selectInWindowBench, cutAtBorder, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void selectInPolygonBench(benchmark::State& state) {
    DrawingState& d = scene();
    const double side = siteSide(d);
    for (auto _ : state) {
        for (int i = 0; i <= 50; ++i) { // a star of 50 vertices round the middle, closed
            const double a = 2 * std::numbers::pi * (i % 50) / 50, r = side * (i % 2 ? 0.15 : 0.35);
            makeTempPoint(d, QString::number(i + 1), side / 2 + r * std::cos(a), side / 2 + r * std::sin(a), 0);
        }
        selectInArea(d, true, false);
        benchmark::DoNotOptimize(d.selCount);
        state.PauseTiming();
        state.counters["selected"] = d.selCount;
        selectAll(d, false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(d.pointCount));
}
BENCHMARK(selectInPolygonBench)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first movedPoints points selected.
void selectFirst(DrawingState& d) {
    int n = 0;
    for (punkttype* p = d.pointHead; p && n < movedPoints; p = p->next, ++n) {
        p->selected = true;
        ++d.selCount;
    }
}

void moveSelectedBench(benchmark::State& state, bool undo) {
    DrawingState& d = scene();
    selectFirst(d);
    for (auto _ : state) {
        if (undo) copyUndoData(d, QStringLiteral("Flyt"));
        moveSelected(d, 0.001, -0.001, 0);
        benchmark::DoNotOptimize(d.pointHead->xp);
        if (undo) {
            state.PauseTiming();
            freeAllUndoLevels(d);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * movedPoints);
}
BENCHMARK_CAPTURE(moveSelectedBench, withoutUndo, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(moveSelectedBench, withUndo, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// Removes the points after `last` (the copies of a round).
void dropAfter(DrawingState& d, punkttype* last) {
    while (d.pointTail != last) {
        punkttype* p = d.pointTail;
        d.pointTail = p->prev;
        d.pointTail->next = nullptr;
        if (p->selected) --d.selCount;
        delete p;
        --d.pointCount;
    }
}

void copySelectionBench(benchmark::State& state, bool undo) {
    DrawingState& d = scene();
    selectFirst(d);
    punkttype* const last = d.pointTail;
    for (auto _ : state) {
        if (undo) copyUndoData(d, QStringLiteral("Kopiér"));
        copySelection(d, true);
        benchmark::DoNotOptimize(d.pointTail);
        state.PauseTiming();
        if (undo) freeAllUndoLevels(d);
        dropAfter(d, last);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * movedPoints);
}
BENCHMARK_CAPTURE(copySelectionBench, withoutUndo, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(copySelectionBench, withUndo, true)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
