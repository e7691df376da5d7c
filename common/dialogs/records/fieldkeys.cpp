/*
 * Filters the events of dialog fields on behalf of their dialog. add() installs the filter, and
 * addNumeric() also marks the line edit with a property. eventFilter() then handles the key
 * presses of both kinds and, for marked fields, calls check() when the focus leaves; check()
 * reports a bad text and brings the focus back.
 */
#include "common/dialogs/records/fieldkeys.h"

#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace kvp {

namespace {
const char* numericProperty = "kvpNumericField";

QLineEdit* lineEditOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->findChild<QLineEdit*>();
    return nullptr;
}
} // namespace

FieldKeys::FieldKeys(QObject* parent) : QObject(parent) {}

void FieldKeys::add(QWidget* field) {
    field->installEventFilter(this);
    // Keys typed in an editable combo box or spin box arrive at its inner line edit, so that needs
    // the filter too.
    if (QLineEdit* e = lineEditOf(field); e && e != field) e->installEventFilter(this);
}

void FieldKeys::addNumeric(QLineEdit* field) {
    field->setProperty(numericProperty, true);
    add(field);
}

bool FieldKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        // Runs before the key is looked at, so Enter and the arrow keys trigger it as well.
        if (onEdit) onEdit();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && !qobject_cast<QPlainTextEdit*>(w)) {
            // A combo box or spin box gets the key on its inner line edit: move on from the box.
            QWidget* from = w;
            if (w && w->parentWidget() &&
                (qobject_cast<QComboBox*>(w->parentWidget()) ||
                 qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
                from = w->parentWidget();
            FocusNextControl(from);
            return true;
        }
        if (key->text() == QLatin1String(",")) {
            if (QLineEdit* e = lineEditOf(w)) {
                // insert() replaces any selection as typing would, and returning true then
                // swallows the comma: 12,5 arrives as 12.5.
                e->insert(QStringLiteral("."));
                return true;
            }
            if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
                memo->insertPlainText(QStringLiteral("."));
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        auto* e = qobject_cast<QLineEdit*>(watched);
        if (e && e->property(numericProperty).toBool()) {
            if (onEdit) onEdit();
            // When FocusOut arrives, focusWidget() already names the widget gaining the focus,
            // which is how a move to the cancel button is recognised.
            const auto* focus = static_cast<QFocusEvent*>(event);
            // Closing the window, or cancelling it, is no reason to insist on a number.
            if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason &&
                (!m_cancel || QApplication::focusWidget() != m_cancel))
                check(e);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FieldKeys::check(QLineEdit* field) {
    // The error window can itself move the focus and bring another FocusOut; m_checking keeps that
    // from opening a second message.
    if (m_checking || IsNumberText(field->text())) return;
    m_checking = true;
    ShowError(invalidNumberMessage, false);
    QPointer<QLineEdit> f(field);
    // Deferred until the focus change now under way has finished, which could otherwise override
    // setFocus(); f guards against a field destroyed meanwhile.
    QTimer::singleShot(0, field, [f] {
        if (f) f->setFocus(Qt::OtherFocusReason);
    });
    m_checking = false;
}

} // namespace kvp
