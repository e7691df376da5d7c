/*
 * Draws a character screen and turns keys into bytes for the serial line. Received bytes enter
 * through write, which feeds m_screen and asks for a repaint; typed bytes and the screen's own
 * answers leave through m_sender. In scrollback mode m_scrollOffset counts how many history lines
 * stand above the live screen, and keys and wheel move it.
 */
#include "tools/kvpcomm/forms/tterminal.h"

#include "platform/cp1252.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace kvp::comm {

TTerminal::TTerminal(QWidget* parent) : QWidget(parent) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    setFont(f);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, QColor(192, 192, 192));
    setPalette(p);
    m_screen.setAnswer([this](const QByteArray& a) {
        if (m_sender) m_sender(a);
    });
}

void TTerminal::setActive(bool on) {
    m_active = on;
    update();
}

void TTerminal::setScrollbackMode(bool on) {
    m_scrollback = on;
    // Starts half a screen back, or less with a short history: with 24 rows, 100 history lines
    // give 12 and 5 give 5. Leaving the mode returns to the live screen.
    m_scrollOffset = on ? std::min<int>(static_cast<int>(m_screen.history().size()), m_screen.rows() / 2) : 0;
    update();
}

void TTerminal::write(QByteArrayView bytes) {
    m_screen.feed(bytes);
    update();
}

void TTerminal::clearAll() {
    m_screen.clear();
    m_scrollOffset = 0;
    update();
}

QString TTerminal::screenText() const {
    return m_screen.lines().join(QStringLiteral("\r\n"));
}

QSize TTerminal::cellSize() const {
    const QFontMetrics m(font());
    return {std::max(1, m.horizontalAdvance(u'M')), std::max(1, m.height())};
}

void TTerminal::sizeToCells(int columns, int rows) {
    const QSize c = cellSize();
    // The extra 4 pixels are the margin of 2 on each side that paintEvent leaves around the text.
    setFixedSize(c.width() * columns + 4, c.height() * rows + 4);
}

void TTerminal::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QSize c = cellSize();
    const QFontMetrics m(font());
    const QStringList& history = m_screen.history();
    const int rows = m_screen.rows();
    for (int r = 0; r < rows; ++r) {
        const int back = m_scrollOffset - r; // > 0: a history line
        const QString text = back > 0 ? history.value(history.size() - back) : m_screen.line(r - m_scrollOffset);
        p.drawText(2, 2 + r * c.height() + m.ascent(), text);
    }
    if (m_active && !m_scrollback) {
        // A cursor standing past the last column is drawn in that column.
        const int col = std::min(m_screen.cursorColumn(), m_screen.columns() - 1);
        p.fillRect(2 + col * c.width(), 2 + m_screen.cursorRow() * c.height() + c.height() - 3, c.width(), 2,
                   palette().color(QPalette::WindowText));
    }
}

void TTerminal::keyPressEvent(QKeyEvent* e) {
    if (m_scrollback && (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_Up || e->key() == Qt::Key_PageDown ||
                         e->key() == Qt::Key_Down)) {
        const int step = (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) ? m_screen.rows() : 1;
        const int dir = (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_Up) ? 1 : -1;
        m_scrollOffset = std::clamp(m_scrollOffset + dir * step, 0, static_cast<int>(m_screen.history().size()));
        update();
        return;
    }
    if (!m_active) return QWidget::keyPressEvent(e);
    QByteArray bytes;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: bytes = "\r"; break;
    case Qt::Key_Backspace: bytes = "\b"; break;
    case Qt::Key_Escape: bytes = "\x1b"; break;
    case Qt::Key_Up: bytes = "\x1b[A"; break;
    case Qt::Key_Down: bytes = "\x1b[B"; break;
    case Qt::Key_Right: bytes = "\x1b[C"; break;
    case Qt::Key_Left: bytes = "\x1b[D"; break;
    default: bytes = platform::encodeCp1252(e->text()); break;
    }
    // Keys without text, such as Shift alone, are left to the base class.
    if (bytes.isEmpty()) return QWidget::keyPressEvent(e);
    if (m_sender) m_sender(bytes);
    // The local echo of Return gets a line feed added, which only the screen sees; the line
    // receives the bare carriage return.
    if (m_halfDuplex) write(bytes == "\r" ? QByteArray("\r\n") : bytes);
}

void TTerminal::wheelEvent(QWheelEvent* e) {
    if (!m_scrollback) return QWidget::wheelEvent(e);
    // A usual wheel notch of 120 moves 3 lines; a delta below 40 moves none.
    const int lines = e->angleDelta().y() / 40;
    m_scrollOffset = std::clamp(m_scrollOffset + lines, 0, static_cast<int>(m_screen.history().size()));
    update();
}

} // namespace kvp::comm
