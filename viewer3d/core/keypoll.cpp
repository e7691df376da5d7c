/*
 * Keeps which keys are down and runs a callback again and again on a single-shot timer.
 */
#include "viewer3d/core/keypoll.h"

namespace kvp::viewer3d {

void HeldKeys::press(int key) {
    m_held.insert(key);
}

void HeldKeys::release(int key) {
    m_held.erase(key);
    m_taken.erase(key);
}

bool HeldKeys::takePress(int key) {
    // A taken press stays taken until release() or clear(), so holding the key gives no second
    // one.
    if (!held(key) || m_taken.count(key) > 0) return false;
    m_taken.insert(key);
    return true;
}

void HeldKeys::clear() {
    m_held.clear();
    m_taken.clear();
}

KeyPoll::KeyPoll(std::function<void()> tick, int intervalMs, QObject* parent)
    : QObject(parent), m_tick(std::move(tick)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &KeyPoll::fire);
}

void KeyPoll::start() {
    m_running = true;
    m_timer.start();
}

void KeyPoll::stop() {
    m_running = false;
    m_timer.stop();
}

void KeyPoll::fire() {
    if (m_tick) m_tick();
    // Read after the tick, so a stop() called inside it holds.
    if (m_running) m_timer.start();
}

} // namespace kvp::viewer3d
