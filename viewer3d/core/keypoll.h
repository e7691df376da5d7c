#pragma once
// The viewer reads its keyboard by polling: the keys held down are kept as they are pressed and
// released, and a tick every interval reads them. The next wait starts when a tick has ended, so
// a slow tick (a dialog opened by a key) never lets ticks pile up.
#include <QObject>
#include <QTimer>

#include <functional>
#include <set>

namespace kvp::viewer3d {

class HeldKeys {
public:
    // Repeats of a held key change nothing.
    void press(int key);
    void release(int key);
    bool held(int key) const { return m_held.count(key) > 0; }
    // True once for each press of a held key: for commands that run once a press.
    bool takePress(int key);
    // Every key let go (the viewer lost the keyboard to another window).
    void clear();
    bool empty() const { return m_held.empty(); }
    const std::set<int>& keys() const { return m_held; }

private:
    std::set<int> m_held, m_taken;
};

class KeyPoll : public QObject {
    Q_OBJECT

public:
    explicit KeyPoll(std::function<void()> tick, int intervalMs = 50, QObject* parent = nullptr);

    void start();
    void stop();
    bool running() const { return m_running; }
    int interval() const { return m_timer.interval(); }

private:
    void fire();

    std::function<void()> m_tick;
    QTimer m_timer;
    bool m_running = false;
};

} // namespace kvp::viewer3d
