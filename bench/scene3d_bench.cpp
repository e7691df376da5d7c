// One frame of the 3D viewer's scene: a 1,000,000-point cloud over a 1000 x 1000 terrain height
// field, rendered through the scene layer and read back. Needs an X server with OpenGL:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb ./build/bench/scene3d_bench
// Target: at most 200 ms a frame under Mesa's llvmpipe.
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/sceneview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cmath>
#include <cstdio>
#include <random>

using namespace kvp::viewer3d;

namespace {

void BM_CloudOverTerrainFrame(benchmark::State& state) {
    Scene scene;
    HeightFieldSpec spec;
    spec.rows = 1000;
    spec.columns = 1000;
    spec.height = [](int r, int c) { return float(20 * std::sin(r / 60.0) * std::cos(c / 45.0)); };
    spec.colour = [](float h) { return h > 0 ? QColor(150, 120, 70) : QColor(60, 140, 60); };
    if (state.range(0) == 0 || state.range(0) == 1) scene.addHeightField(spec);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-500, 500), up(25, 60);
    std::vector<osg::Vec3> points(1000000);
    std::vector<QColor> colours(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = {across(random), up(random), across(random)};
        colours[i] = QColor::fromHsv(int(i % 360), 200, 230);
    }
    if (state.range(0) == 0 || state.range(0) == 2) scene.addPoints(points, colours, 2);
    SceneView view(scene);
    view.resize(800, 600);
    view.lookAt({-900, 700, 900}, {0, 0, 0});
    view.show();
    QApplication::processEvents();
    (void)view.renderToImage(); // the first frame uploads the buffers
    // The renderer in the report: the target holds for Mesa's llvmpipe.
    view.makeCurrent();
    state.SetLabel(reinterpret_cast<const char*>(view.context()->functions()->glGetString(GL_RENDERER)));
    view.doneCurrent();
    for (auto _ : state) {
        const QImage frame = view.renderToImage();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
// 0: both (the target), 1: the terrain alone, 2: the cloud alone, 3: neither (the clear, the
// viewer's traversals and the read-back).
BENCHMARK(BM_CloudOverTerrainFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "scene3d_bench needs an X server: xvfb-run -a env QT_QPA_PLATFORM=xcb %s\n", argv[0]);
        return 0;
    }
    setSceneSurfaceFormat();
    QApplication application(argc, argv);
    (void)application;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
