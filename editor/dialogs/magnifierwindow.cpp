/*
 * Grabs a square of another widget and stretches it onto a 240 by 240 label, once on showing and
 * then every 100 ms or when the slider moves. Both signals and showEvent end in refresh, which
 * passes the cursor position and the slider value to magnified. The timer runs between showEvent
 * and hideEvent, so a hidden window grabs nothing.
 */
#include "editor/dialogs/magnifierwindow.h"

#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace kvp {

TzoomF::TzoomF(QWidget* map, QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), m_map(map) {
    setWindowTitle(QStringLiteral("Zoom"));
    view = new QLabel(this);
    view->setFixedSize(240, 240);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setRange(100, 500);
    TrackBar1->setTickInterval(20);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(300);
    timer = new QTimer(this);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &TzoomF::refresh);
    connect(TrackBar1, &QSlider::valueChanged, this, &TzoomF::refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(TrackBar1);
}

QImage TzoomF::magnified(QPoint mapPixel, int percent) const {
    const QSize out = view->size();
    QImage result(out, QImage::Format_RGB32);
    result.fill(Qt::black);
    // Without a map the picture stays black; testing percent also keeps the divisions below from
    // dividing by zero.
    if (!m_map || percent <= 0) return result;
    // The map's part that fills the view at this magnification.
    const int w = std::max(1, out.width() * 100 / percent), h = std::max(1, out.height() * 100 / percent);
    // At 300 percent w and h are 240 * 100 / 300 = 80, so the source starts 40 pixels left of and
    // above mapPixel.
    const QRect source(mapPixel.x() - w / 2, mapPixel.y() - h / 2, w, h);
    const QPixmap part = m_map->grab(source);
    QPainter p(&result);
    p.drawPixmap(QRect(QPoint(0, 0), out), part);
    // The cross-hair on the centre pixel.
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(out.width() / 2, 0, out.width() / 2, out.height());
    p.drawLine(0, out.height() / 2, out.width(), out.height() / 2);
    return result;
}

void TzoomF::refresh() {
    if (!m_map || !isVisible()) return;
    const QPoint at = m_map->mapFromGlobal(QCursor::pos());
    view->setPixmap(QPixmap::fromImage(magnified(at, TrackBar1->value())));
}

void TzoomF::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    TrackBar1->setValue(300);
    timer->start();
    refresh();
}

void TzoomF::hideEvent(QHideEvent* event) {
    timer->stop();
    QWidget::hideEvent(event);
}

} // namespace kvp
