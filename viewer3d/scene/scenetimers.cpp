/*
 * Turns single-shot QTimer ticks into repeated events and animation steps. AsyncTimer::fire emits
 * first and starts the next wait afterwards. Cadencer::progress answers that signal and measures
 * real elapsed time, so a late tick shows up as a larger delta.
 */
#include "viewer3d/scene/scenetimers.h"

namespace kvp::viewer3d {

AsyncTimer::AsyncTimer(int intervalMs, QObject* parent) : QObject(parent), m_interval(std::max(intervalMs, 1)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AsyncTimer::fire);
}

void AsyncTimer::setInterval(int ms) {
    m_interval = std::max(ms, 1);
    if (m_enabled) m_timer.start(m_interval);
}

void AsyncTimer::setEnabled(bool on) {
    m_enabled = on;
    if (on) m_timer.start(m_interval);
    else m_timer.stop();
}

void AsyncTimer::fire() {
    if (!m_enabled) return;
    emit timeout();
    // Re-armed after the handler, unless the handler switched the timer off (or on again).
    if (m_enabled && !m_timer.isActive()) m_timer.start(m_interval);
}

Cadencer::Cadencer(int stepMs, QObject* parent) : QObject(parent), m_timer(stepMs) {
    connect(&m_timer, &AsyncTimer::timeout, this, &Cadencer::progress);
}

void Cadencer::setEnabled(bool on) {
    // Only the first start sets the clock going; switching off leaves it running, so the reported
    // time counts on through a pause.
    if (on && !m_clock.isValid()) {
        m_clock.start();
        m_last = 0;
    }
    m_enabled = on;
    m_timer.setEnabled(on);
}

void Cadencer::progress() {
    // A step made by hand before any enabling starts the clock here, with a delta near zero.
    if (!m_clock.isValid()) m_clock.start();
    const qint64 now = m_clock.nsecsElapsed();
    const double delta = double(now - m_last) / 1e9;
    m_last = now;
    m_time = double(now) / 1e9;
    emit progressed(delta, m_time);
}

} // namespace kvp::viewer3d
