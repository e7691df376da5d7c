// The key poll: a held key gives one command a press however many ticks it is held, and a tick
// that waits (a dialog opened by a key) lets no other tick start until it has ended.
#include "viewer3d/core/keypoll.h"

#include "platform/testmain/appenvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QCoreApplication>);
}

TEST(KeyPoll, OneCommandAPress) {
    HeldKeys keys;
    EXPECT_FALSE(keys.takePress(Qt::Key_X));
    keys.press(Qt::Key_X);
    keys.press(Qt::Key_X); // a repeat
    EXPECT_TRUE(keys.held(Qt::Key_X));
    EXPECT_TRUE(keys.takePress(Qt::Key_X));
    EXPECT_FALSE(keys.takePress(Qt::Key_X));
    keys.release(Qt::Key_X);
    EXPECT_FALSE(keys.held(Qt::Key_X));
    keys.press(Qt::Key_X);
    EXPECT_TRUE(keys.takePress(Qt::Key_X)) << "a new press";
    keys.clear();
    EXPECT_TRUE(keys.empty());
}

TEST(KeyPoll, ASlowTickHoldsTheNextOne) {
    int ticks = 0, inside = 0, overlapping = 0;
    KeyPoll* poll = nullptr;
    poll = new KeyPoll([&] {
        ++ticks;
        if (inside > 0) ++overlapping;
        ++inside;
        if (ticks == 1) {
            // A modal wait: events run, but the poll must not tick inside it.
            QEventLoop wait;
            QTimer::singleShot(200, &wait, &QEventLoop::quit);
            wait.exec();
        }
        --inside;
        if (ticks == 3) poll->stop();
    }, 20);
    EXPECT_EQ(poll->interval(), 20);
    QElapsedTimer clock;
    clock.start();
    poll->start();
    while (clock.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ticks, 3) << "stopped after the third";
    EXPECT_EQ(overlapping, 0);
    EXPECT_FALSE(poll->running());
    delete poll;
}
