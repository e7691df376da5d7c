// The magic wand over a uniform 3000 x 2500 picture (the whole picture is one patch: the
// largest pending frontier a fill meets) and over the same picture with a fine checker of
// near colours inside the tolerance, in wall-clock time and pixels a second.
#include "editor/render/magicwand.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

QImage picture(bool checker) {
    QImage image(3000, 2500, QImage::Format_RGB32);
    image.fill(qRgb(90, 140, 60));
    if (checker)
        for (int y = 0; y < image.height(); ++y)
            for (int x = (y & 1); x < image.width(); x += 2) image.setPixel(x, y, qRgb(92, 139, 61));
    return image;
}

void wand(benchmark::State& state, bool checker) {
    const QImage image = picture(checker);
    for (auto _ : state) {
        kvp::WandMask mask(image.width(), image.height());
        kvp::magicWandFill(image, 1500, 1250, mask, 5, image.pixel(1500, 1250));
        benchmark::DoNotOptimize(mask.cells.data());
    }
    state.counters["pixels/s"] =
        benchmark::Counter(double(image.width()) * image.height(), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_WandUniform(benchmark::State& state) { wand(state, false); }
void BM_WandChecker(benchmark::State& state) { wand(state, true); }

void BM_FastAntiAlias(benchmark::State& state) {
    const QImage big = picture(true);
    for (auto _ : state) benchmark::DoNotOptimize(kvp::fastAntiAlias(big).constBits());
    state.counters["pixels/s"] =
        benchmark::Counter(double(big.width()) * big.height(), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_WandUniform)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WandChecker)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastAntiAlias)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
