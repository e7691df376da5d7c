// The scene's clocks: an asynchronous timer waits its interval after each handler has ended, and
// a handler may switch it off; a cadencer's steps add up to its time.
#include "viewer3d/scene/scenetimers.h"

#include "platform/testmain/appenvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

using namespace kvp::viewer3d;

namespace {
// The timers need an event loop but no window, so a QCoreApplication is enough and no X server is
// involved.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QCoreApplication>);
}

TEST(AsyncTimer, ReArmedAfterEachHandler) {
    AsyncTimer timer(20);
    QElapsedTimer clock;
    std::vector<qint64> starts, ends;
    QObject::connect(&timer, &AsyncTimer::timeout, [&] {
        starts.push_back(clock.elapsed());
        QThread::msleep(30); // slower than the interval
        ends.push_back(clock.elapsed());
        if (starts.size() == 5) timer.setEnabled(false);
    });
    clock.start();
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    // Five rounds of 20 ms waiting and 30 ms handling take about 250 ms; the rest leaves room for
    // a slow machine and for an unwanted sixth round to show.
    QTest::qWait(600);
    ASSERT_EQ(starts.size(), 5u) << "switched off by its handler after the fifth";
    EXPECT_FALSE(timer.isEnabled());
    // Measured from the end of one handler to the start of the next, with 1 ms of slack for timer
    // precision.
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - ends[i - 1], 19) << i;
}

TEST(Cadencer, StepsAddUpToItsTime) {
    Cadencer cadencer(10);
    double sum = 0, last = 0;
    int steps = 0;
    QObject::connect(&cadencer, &Cadencer::progressed, [&](double delta, double now) {
        EXPECT_GE(delta, 0);
        EXPECT_GE(now, last);
        sum += delta;
        last = now;
        ++steps;
    });
    cadencer.setEnabled(true);
    QTest::qWait(200);
    cadencer.setEnabled(false);
    // Taken after switching off, so any step during the next 60 ms is an error.
    const int before = steps;
    QTest::qWait(60);
    EXPECT_EQ(steps, before) << "stepped while off";
    EXPECT_GE(steps, 5);
    // The sum starts at 0 with the cadencer, so a lost or doubled step would part the two. The
    // time is in seconds: 200 ms of running must give over 0.15.
    EXPECT_NEAR(sum, cadencer.currentTime(), 1e-9);
    EXPECT_GT(cadencer.currentTime(), 0.15);
}
