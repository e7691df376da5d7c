// A background job runs one at a time, hands its result back on the starting thread's loop,
// and drops it once its owner is gone.
#include "viewer3d/core/terrainjobs.h"

#include "viewer3d/core/terrainedit.h"
#include "viewer3d/core/terrainshading.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <random>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Static storage is needed because QCoreApplication takes argc by reference and keeps using argv
// for as long as it exists. If an application already exists, the pointer a stays null and that
// application is returned instead of a second one being created.
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "terrainjobs_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* a = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return a ? *a : *QCoreApplication::instance();
}

// Runs the loop until the flag is set, at most ten seconds.
void waitFor(const std::atomic<bool>& flag) {
    QEventLoop loop;
    QTimer tick;
    // The flag is plain atomic data and sends no signal, so the timer looks at it every 5 ms. The
    // same loop also delivers the jobs' results, so a flag set by a callback depends on this loop
    // running.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (flag) loop.quit();
    });
    tick.start(5);
    // This limit ends the wait even when the flag is still false, so callers have to check the
    // flag afterwards.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(TerrainJobs, SmoothingJobLocksUntilItsResultIsBack) {
    app();
    TGrd g;
    g.CreateBase(60, 50, 0, 0, 1, -9999);
    g.null = -9999;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> d(0, 30);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 60; ++c) g.pts[std::size_t(r)][std::size_t(c)] = d(rng);
    g.minz = 0;
    g.maxz = 30;
    TerrainLayers layers;
    layers.init(g);
    TerrainEditor editor(g, layers, QStringLiteral("NE"));
    const auto before = g.pts;
    // Computed directly from the untouched heights, before the job exists, as the reference for
    // its result.
    const auto expected = SmoothedHeights(g, 7);

    TerrainJobs jobs;
    std::atomic<bool> done = false;
    ASSERT_TRUE(startSmoothing(jobs, editor, g, 7, [&] { done = true; }));
    EXPECT_TRUE(jobs.busy());
    // A second job waits its turn: refused, nothing changes.
    EXPECT_FALSE(startSmoothing(jobs, editor, g, 5, [] {}));
    // The heights are written on this thread, after the job, never from the worker.
    EXPECT_EQ(g.pts, before);
    // No event loop has run since the job started, which is why the heights above must still be
    // the old ones. The result can arrive only in here.
    waitFor(done);
    ASSERT_TRUE(done);
    EXPECT_FALSE(jobs.busy());
    EXPECT_EQ(g.pts, expected);
    restoreFromBackup(g, layers);
    EXPECT_EQ(g.pts, before);
}

TEST(TerrainJobs, IntervalPaintingPaintsWhatTheDirectRunPaints) {
    app();
    TGrd g;
    g.CreateBase(40, 30, 0, 0, 1, -9999);
    g.null = -9999;
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 40; ++c) g.pts[std::size_t(r)][std::size_t(c)] = float(r + c);
    // This cell would have been 10 + 10 = 20, the upper end of the interval, and is now a hole
    // that both runs must treat alike.
    g.pts[10][10] = -9999;
    g.minz = 0;
    g.maxz = 68;
    TerrainLayers direct, background;
    direct.init(g);
    background.init(g);
    TerrainEditor d(g, direct, QStringLiteral("NE")), b(g, background, QStringLiteral("NE"));
    ASSERT_TRUE(d.paintInterval(10, 20));
    TerrainJobs jobs;
    std::atomic<bool> done = false;
    ASSERT_TRUE(startIntervalPaint(jobs, b, g, 10, 20, [&] { done = true; }));
    EXPECT_EQ(background.editMarks, std::vector<int>(background.editMarks.size(), noMark)); // not yet
    waitFor(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(background.editMarks, direct.editMarks);
    EXPECT_EQ(background.mark(5, 5), noMark); // exactly 10
    // Height 11 is painted while 10 is not, so the lower limit itself is excluded.
    EXPECT_EQ(background.mark(5, 6), 65280);
    // A reversed interval is refused before any job starts.
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope(messages);
    EXPECT_FALSE(startIntervalPaint(jobs, b, g, 20, 10, [] {}));
    EXPECT_FALSE(jobs.busy());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Min. værdi er større end Max. værdi"));
}

TEST(TerrainJobs, ResultDroppedWhenTheOwnerIsGoneAndFailuresUnlock) {
    app();
    std::atomic<bool> finished = false;
    {
        TerrainJobs jobs;
        ASSERT_TRUE(jobs.start<int>(
            [] {
                // The sleep keeps the worker busy while the block ends and jobs is destroyed.
                QThread::msleep(50);
                return 1;
            },
            [&](int) { finished = true; }));
    }
    // Gives a result that was posted anyway the chance to arrive. The flag is declared outside the
    // block, so even a wrong callback would write to a live variable.
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);

    TerrainJobs jobs;
    std::atomic<bool> failed = false;
    ASSERT_TRUE(jobs.start<int>([]() -> int { throw std::runtime_error("no"); }, [&](int) { failed = true; }));
    std::atomic<bool> unlocked = false;
    QTimer poll;
    // After an exception the result callback is not called, so there is no flag to wait for and
    // busy() is polled instead.
    QObject::connect(&poll, &QTimer::timeout, [&] { unlocked = !jobs.busy(); });
    poll.start(5);
    waitFor(unlocked);
    EXPECT_TRUE(unlocked);
    EXPECT_FALSE(failed);
}
