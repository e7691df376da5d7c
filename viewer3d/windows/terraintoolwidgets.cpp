/*
 * Provides the pieces the terrain tool windows are built from: factories for buttons and spin
 * edits, a colour field and the window frame. A derived window creates its controls and then calls
 * finishLayout, which restores the position; each hide saves it again.
 */
#include "viewer3d/windows/terraintoolwidgets.h"

#include <QPushButton>

#include "common/dialogs/records/windowplacement.h"

#include <QColorDialog>
#include <QEvent>
#include <QPixmap>

namespace kvp::viewer3d {

QPushButton* TerrainButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    return b;
}

// The limits and precision are set before the value, so the value meets the final range.
TBMSpinEdit* TerrainSpin(QWidget* parent, const char* name, const QString& hint, double min, double max,
                         double step, int precision, double value) {
    auto* spin = new TBMSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setToolTip(hint);
    spin->setMinValue(min);
    spin->setMaxValue(max);
    spin->setIncrement(step);
    spin->setPrecision(precision);
    spin->setTrackBarEnabled(false);
    spin->setValue(value);
    return spin;
}

namespace {

// A Windows colour has red in the lowest byte, then green, then blue: 255 is pure red, 65280 pure
// green.
QColor qtColour(int windowsColour) {
    return QColor(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}

} // namespace

TerrainColourField::TerrainColourField(QWidget* parent) : QToolButton(parent) {
    setToolTip(QStringLiteral("Vælg farve"));
    setFixedSize(40, 22);
    setColour(m_colour);
    connect(this, &QToolButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(qtColour(m_colour), this);
        // Cancelling the dialog gives an invalid colour; the field stays as it was and chosen is
        // not emitted.
        if (!c.isValid()) return;
        setColour(c.red() | (c.green() << 8) | (c.blue() << 16));
        emit chosen(m_colour);
    });
}

// Emits nothing, so a window can load a stored colour without it counting as a choice.
void TerrainColourField::setColour(int windowsColour) {
    m_colour = windowsColour;
    QPixmap swatch(32, 14);
    swatch.fill(qtColour(windowsColour));
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
}

TerrainToolWindow::TerrainToolWindow(const QString& caption, const QString& placement, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      m_placement(placement) {
    setWindowTitle(caption);
}

void TerrainToolWindow::finishLayout() {
    // Read before the placement is restored, so a kept size cannot influence it.
    const QSize size = sizeHint();
    RestoreWindowPlacement(this, m_placement);
    // Only the position is kept: the size is the layout's.
    setFixedSize(size);
}

void TerrainToolWindow::hideEvent(QHideEvent* event) {
    SaveWindowPlacement(this, m_placement);
    QWidget::hideEvent(event);
}

bool TerrainToolWindow::event(QEvent* event) {
    // Only announces the activation; the event still goes on to QWidget.
    if (event->type() == QEvent::WindowActivate) emit activated();
    return QWidget::event(event);
}

} // namespace kvp::viewer3d
