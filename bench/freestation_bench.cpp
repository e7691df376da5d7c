// Free stationing of 1,000 set-ups of 20 observations each: the Helmert start from the
// sightings' local coordinates, the adjustment (Friopst) and the detail points. Target:
// at most 0.5 s for all 1,000 set-ups.
#include "shell/geodesy/freestation.h"
#include "shell/geodesy/setupcomputations.h"

#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using namespace kvp;
using namespace kvp::geodesy;

constexpr int setupCount = 1000;
constexpr int observationsPerSetup = 20;
// The sightings are copied from the front of a set-up's observations, so this must not exceed
// observationsPerSetup.
constexpr int sightingsPerSetup = 8;

// Each set-up: a station with an unknown position and orientation, 8 sightings to fixed
// points and 12 detail observations, all with small noise.
SetupState MakeSurvey() {
    // The fixed seed gives the same survey in every run, which keeps the timings comparable.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    SetupState s;
    for (int k = 0; k < setupCount; ++k) {
        const double e = 500000 + 1000 * u(rng), n = 6200000 + 1000 * u(rng),
                     ori = 2 * std::numbers::pi * u(rng);
        Setup setup;
        setup.obsIdx1 = int(s.observations.size());
        for (int i = 0; i < observationsPerSetup; ++i) {
            const double t = 2 * std::numbers::pi * u(rng), d = 20 + 200 * u(rng);
            Observation o;
            o.pktnr = QString::number(k * 100 + i);
            // The bearing t and the orientation both lie between 0 and one full turn, so adding
            // one turn is enough to bring a negative direction into range: t = 1 and ori = 2 give
            // -1, then about 5.283.
            double r = t - ori;
            if (r < 0) r += 2 * std::numbers::pi;
            o.rph = RadToAngle(r) + 0.001 * (u(rng) - 0.5);
            o.vph = 100;
            o.aph = d + 0.002 * (u(rng) - 0.5);
            o.shph = 0;
            // Only the first 8 observations get fixed coordinates. They come from the noise-free t
            // and d, with the sine for east because t is counted from north, so the noise is only
            // in the measured values.
            if (i < sightingsPerSetup) {
                o.xp = e + d * std::sin(t);
                o.yp = n + d * std::cos(t);
                o.fiksIdx = i;
            }
            s.observations.push_back(o);
        }
        // Both indices are inclusive: set-up 0 holds observations 0 to 19, set-up 1 holds 20 to
        // 39.
        setup.obsIdx2 = int(s.observations.size()) - 1;
        s.setups.push_back(setup);
    }
    return s;
}

void BM_FreeStationing(benchmark::State& state) {
    resetSuite();
    SetupState survey = MakeSurvey();
    for (auto _ : state) {
        int failed = 0;
        for (int k = 0; k < setupCount; ++k) {
            survey.currentSetup = k;
            const Setup& setup = survey.setups[std::size_t(k)];
            survey.sightings.assign(survey.observations.begin() + setup.obsIdx1,
                                    survey.observations.begin() + setup.obsIdx1 + sightingsPerSetup);
            calcOpstLocal(survey, 0);
            double meanError = 0, scale = 0;
            if (!FitFreeStation(survey, meanError, scale)) ++failed;
            FreeStationSighting points[sightingsPerSetup];
            for (int i = 0; i < sightingsPerSetup; ++i) {
                const Observation& o = survey.sightings[std::size_t(i)];
                points[i] = {o.xp, o.yp, undefReal, o.rph, o.vph, o.aph};
            }
            double n = survey.stationN, e = survey.stationE, orientation = 0;
            const FreeStationResult r =
                Friopst(n, e, undefReal, points, sightingsPerSetup, 1, 1, orientation);
            // One set-up can add to the count twice, at the fit and here; the total is only tested
            // against zero.
            failed += r.failed;
            calcDetail(survey, true, false, true, e, n, undefReal, 0, orientation, undefReal);
        }
        benchmark::DoNotOptimize(failed);
        if (failed) state.SkipWithError("a free station failed");
    }
    // An item is one set-up, while the reported time is for one iteration, that is for all 1,000
    // set-ups.
    state.SetItemsProcessed(state.iterations() * setupCount);
}
BENCHMARK(BM_FreeStationing)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
