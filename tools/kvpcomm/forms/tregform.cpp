/*
 * Carries a window's placement between runs: Restore reads it from the registry and applies it to
 * the owner, and OwnerCloseQuery writes it back when the window may close. Both do nothing without
 * an owner or with RegEnabled off.
 */
#include "tools/kvpcomm/forms/tregform.h"

#include "tools/kvpcomm/core/asciioptions.h"

#include <QWidget>

namespace kvp::comm {

TRegForm::TRegForm(QWidget* owner, const QString& regKey, platform::Registry& registry)
    : QObject(owner), m_owner(owner), m_registry(registry) {
    setRegKey(regKey);
}

void TRegForm::setRegKey(const QString& key) {
    // Thus "\Software\Kvp\" and "\Software\Kvp" name the same key.
    m_key = key.endsWith(u'\\') ? key.chopped(1) : key;
}

void TRegForm::setZOrder(ZOrderMode mode) {
    m_zOrder = mode;
    if (!m_owner) return;
    // Read before the flag changes, because afterwards the window is hidden and would not be shown
    // again.
    const bool visible = m_owner->isVisible();
    m_owner->setAttribute(Qt::WA_ShowWithoutActivating, true);
    m_owner->setWindowFlag(Qt::WindowStaysOnTopHint, mode == ZOrderMode::StayOnTop);
    if (visible) m_owner->show(); // changing a flag hides the window
    m_owner->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void TRegForm::Restore() {
    if (!m_owner || !RegEnabled) return;
    const WindowPlacement p = ReadWindowPlacement(m_key, m_registry);
    if (p.state == 2) {
        m_owner->setWindowState(Qt::WindowMaximized);
        return;
    }
    if (p.hasGeometry) m_owner->setGeometry(p.left, p.top, p.width, p.height);
    if (p.state == 1) m_owner->setWindowState(Qt::WindowMinimized);
    if (p.zOrder == 1) setZOrder(ZOrderMode::StayOnTop);
}

void TRegForm::OwnerCloseQuery(bool canClose) {
    if (!m_owner || !RegEnabled || !canClose || !m_owner->winId()) return;
    WindowPlacement p;
    // A maximized or minimized window stores its normal rectangle, so that it does not come back
    // with the size of the full screen.
    const QRect g = m_owner->isMaximized() || m_owner->isMinimized() ? m_owner->normalGeometry() : m_owner->geometry();
    p.left = g.left();
    p.top = g.top();
    p.width = g.width();
    p.height = g.height();
    p.state = m_owner->isMaximized() ? 2 : m_owner->isMinimized() ? 1 : 0;
    p.zOrder = static_cast<int>(m_zOrder);
    WriteWindowPlacement(m_key, p, m_registry);
}

} // namespace kvp::comm
