#pragma once
// The scene's clocks on the main thread. An AsyncTimer runs its handler every interval, the next
// wait counted from the end of the handler (a slow handler never piles up events). A Cadencer
// drives animation: while enabled it reports the time gone since the last step and the time
// since it was started.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kvp::viewer3d {

class AsyncTimer : public QObject {
    Q_OBJECT

public:
    explicit AsyncTimer(int intervalMs = 50, QObject* parent = nullptr);

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

signals:
    void timeout();

private:
    void fire();

    QTimer m_timer;
    int m_interval;
    bool m_enabled = false;
};

class Cadencer : public QObject {
    Q_OBJECT

public:
    explicit Cadencer(int stepMs = 16, QObject* parent = nullptr);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // One step now, whether enabled or not (for a frame drawn by hand).
    void progress();
    double currentTime() const { return m_time; }
    // The smallest time between two steps.
    void setStepInterval(int ms) { m_timer.setInterval(ms); }
    int stepInterval() const { return m_timer.interval(); }

signals:
    // Seconds since the last step, seconds since the start.
    void progressed(double deltaTime, double newTime);

private:
    AsyncTimer m_timer;
    QElapsedTimer m_clock;
    double m_time = 0;
    qint64 m_last = 0;
    bool m_enabled = false;
};

} // namespace kvp::viewer3d
