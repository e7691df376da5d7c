/*
 * Shows the target's position as world coordinates and moves the target to typed ones, with all
 * access to the scene going through the functions in m_host. fillFromTarget converts from scene to
 * world, and moveToPosition converts back after adding the offsets. Both use the host's frame and
 * axis order with the same fallback to "NW", so the numbers shown and the numbers typed mean the
 * same. The event filter checks the coordinate fields as they are left.
 */
#include "viewer3d/windows/targetwindow.h"

#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"
#include "platform/debuglog.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvp::viewer3d {

TgetCoordF::TgetCoordF(TargetWindowHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(std::move(host)) {
    setObjectName(QStringLiteral("getCoordF"));
    setWindowTitle(QStringLiteral("Sigtepunkt"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 3));
        edit->setMaxLength(12);
        edit->installEventFilter(this);
        // A comma typed is a point: numbers here always have "." as decimal mark.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            // setText does not emit textEdited, so this does not call itself. It does put the
            // cursor at the end, hence the restore; the old index still fits because one character
            // replaces one: "12,5" becomes "12.5".
            if (!text.contains(u',')) return;
            const int cursor = edit->cursorPosition();
            edit->setText(QString(text).replace(u',', u'.'));
            edit->setCursorPosition(cursor);
        });
        m_fields[std::size_t(i)] = edit;
        grid->addWidget(edit, i, 0);
    }
    // Labels take rows 3, 5 and 7 and spin boxes rows 4, 6 and 8, which leaves 9 and 10 for the
    // buttons.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Flytning - %1. akse").arg(i + 1), this), 3 + 2 * i, 0);
        auto* spin = new QDoubleSpinBox(this);
        spin->setObjectName(QStringLiteral("JvSpinEdit%1").arg(i + 1));
        spin->setRange(-10000, 10000);
        spin->setDecimals(3);
        spin->setValue(0);
        m_offsets[std::size_t(i)] = spin;
        grid->addWidget(spin, 4 + 2 * i, 0);
    }
    m_move = new QPushButton(QStringLiteral("Flyt til position"), this);
    m_move->setObjectName(QStringLiteral("Button1"));
    m_clear = new QPushButton(QStringLiteral("0-stil flytning"), this);
    m_clear->setObjectName(QStringLiteral("Button2"));
    grid->addWidget(m_move, 9, 0);
    grid->addWidget(m_clear, 10, 0);
    connect(m_move, &QPushButton::clicked, this, &TgetCoordF::moveToPosition);
    connect(m_clear, &QPushButton::clicked, this, &TgetCoordF::clearOffsets);
}

// The scene's y is the height, so x and z go in as the plane pair and y last. When the conversion
// fails the fields keep their text. The fields hold 12 characters, so 6123456.123456 is cut to
// 6123456.1234.
void TgetCoordF::fillFromTarget() {
    const ScenePosition t = m_host.target();
    WorldPosition w;
    QString order = m_host.axisOrder();
    if (!KnownAxisOrder(order)) order = QStringLiteral("NW");
    if (!ScreenToWorld(m_host.frame(), order, t.x, t.z, t.y, w)) return;
    const double values[] = {w.first, w.second, w.height};
    for (int i = 0; i < 3; ++i) m_fields[std::size_t(i)]->setText(QString::asprintf("%f", values[i]));
}

// All three fields are read before anything moves; the first one without a number gets the focus
// and ends the call.
void TgetCoordF::moveToPosition() {
    double a[3];
    for (int i = 0; i < 3; ++i) {
        QLineEdit* field = m_fields[std::size_t(i)];
        bool ok = false;
        a[i] = TrimBlanks(field->text()).toDouble(&ok);
        // A field that is no number would send the target to the grid's origin: it stays.
        if (!ok) {
            ShowError(QStringLiteral("Indtast gyldigt tal"));
            field->setFocus();
            return;
        }
        // The offset is added to the value, not to the field. With 500 typed and offset 10 the
        // target goes to 510, and once the host reports that position the field shows 510 too. The
        // offset stays, so a second press goes to 520.
        a[i] += m_offsets[std::size_t(i)]->value();
    }
    // Any axis order the scene does not know is taken as "NW": first to first, second to second.
    QString order = m_host.axisOrder();
    if (!KnownAxisOrder(order)) order = QStringLiteral("NW");
    ScenePosition s;
    if (!WorldToScreen(m_host.frame(), order, a[0], a[1], a[2], s)) return;
    platform::logWrite(QStringLiteral("Target x %1").arg(s.x, 0, 'f', 3));
    platform::logWrite(QStringLiteral("Target z %1").arg(s.z, 0, 'f', 3));
    m_host.moveTarget(s);
    fillFromTarget();
    // focusScene is the one host function that may be left empty; the others are called without a
    // test.
    if (m_host.focusScene) m_host.focusScene();
}

void TgetCoordF::clearOffsets() {
    for (QDoubleSpinBox* spin : m_offsets) spin->setValue(0);
}

// The target can move while the window is hidden, so the fields are read anew before each showing.
void TgetCoordF::showEvent(QShowEvent* event) {
    fillFromTarget();
    QWidget::showEvent(event);
}

// Installed on the three coordinate fields, not on the offsets. Return and Enter move on to the
// next control and are swallowed here, so the field itself never sees them.
bool TgetCoordF::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FocusNextControl(edit);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && isVisible() && !IsNumberText(edit->text())) {
        // The visibility test keeps a field that loses focus because the window is hidden from
        // being reported. Otherwise the focus returns to the field with the bad text.
        ShowError(QStringLiteral("Indtast gyldigt tal"));
        edit->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kvp::viewer3d
