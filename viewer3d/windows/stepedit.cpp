/*
 * Turns arrow keys and wheel movement into stepBy, which reads the text as a number, adds whole
 * steps and writes the result back with the field's decimals. Text that is no number is left alone
 * by stepping. The range binds stepping only; typed text and setNumber can go outside it.
 */
#include "viewer3d/windows/stepedit.h"

#include "viewer3d/core/objectops.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>

namespace kvp::viewer3d {

StepEdit::StepEdit(double min, double max, double step, int decimals, QWidget* parent)
    : QLineEdit(parent), m_min(min), m_max(max), m_step(step), m_decimals(decimals) {}

std::optional<double> StepEdit::number() const {
    double v = 0;
    if (!ReadFieldNumber(text(), v)) return std::nullopt;
    return v;
}

void StepEdit::setNumber(double v) {
    setText(QString::number(v, 'f', m_decimals));
}

void StepEdit::stepBy(int n) {
    const std::optional<double> now = number();
    if (!now || n == 0) return;
    // With step 5 a turn field goes from 0 down to 355, and from 355 up past 359 to 0.
    double v = *now + n * m_step;
    if (m_wrapsTurn) {
        if (v < 0) v = 360 - m_step;
        else if (v > 359) v = 0;
    }
    setNumber(std::clamp(v, m_min, m_max));
}

void StepEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void StepEdit::wheelEvent(QWheelEvent* event) {
    const int dy = event->angleDelta().y();
    if (dy != 0) stepBy(dy > 0 ? 1 : -1);
    event->accept();
}

} // namespace kvp::viewer3d
