#pragma once
// The terminal window on the port: what comes from the instrument is shown on a VT100
// character screen; keys typed go to the instrument (and to the screen in half duplex).
// Insert toggles the scroll-back view of the lines that left the top.
#include "tools/kvpcomm/core/vt100screen.h"

#include <QWidget>

#include <functional>

namespace kvp::comm {

class TTerminal : public QWidget {
    Q_OBJECT
  public:
    explicit TTerminal(QWidget* parent = nullptr);

    Vt100Screen& screen() { return m_screen; }
    const Vt100Screen& screen() const { return m_screen; }
    // Where typed keys and the screen's answers go.
    void setSender(std::function<void(const QByteArray&)> sender) { m_sender = std::move(sender); }

    bool Active() const { return m_active; }
    void setActive(bool on);
    bool HalfDuplex() const { return m_halfDuplex; }
    void setHalfDuplex(bool on) { m_halfDuplex = on; }
    bool ScrollbackMode() const { return m_scrollback; }
    void setScrollbackMode(bool on);
    QString CaptureFile = QStringLiteral("APRO.CAP");

    // Received bytes onto the screen.
    void write(QByteArrayView bytes);
    void clearAll();
    // The screen's text, lines joined with CR LF.
    QString screenText() const;
    // Sizes the window to columns × rows cells of its font.
    void sizeToCells(int columns = 80, int rows = 25);
    QSize cellSize() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    Vt100Screen m_screen;
    std::function<void(const QByteArray&)> m_sender;
    bool m_active = false;
    bool m_halfDuplex = false;
    bool m_scrollback = false;
    int m_scrollOffset = 0; // lines back into the history
};

} // namespace kvp::comm
