/*
 * Holds a single field that is applied while it is being typed in, with square icon buttons to its
 * right. Each text change by the user goes to the subclass through takeText, and showSetting
 * brings back settingText when the window is shown or the field is left. The m_quiet flag
 * separates the two directions, so that refilling the field does not set anything. A subclass adds
 * its buttons first and then calls layOut, which places them and fixes the window size.
 */
#include "editor/dialogs/onefieldwindow.h"

#include "editor/dialogs/toolwindow.h"
#include "editor/shell/floatingrules.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

namespace kvp {

OneFieldWindow::OneFieldWindow(const QString& caption, const QString& fieldHint, QWidget* owner)
    : QWidget(owner, Qt::Tool) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    Edit1 = new QLineEdit(this);
    Edit1->setMaxLength(12);
    Edit1->setToolTip(fieldHint);
    Edit1->installEventFilter(this);
    focusField = new QLineEdit(this);
    focusField->setGeometry(0, 0, 1, 1);
    // textChanged is also emitted for setText, hence the test of m_quiet.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_quiet) takeText(t);
    });
}

QToolButton* OneFieldWindow::addButton(const QString& hint) {
    auto* b = new QToolButton(this);
    // The tooltip is more than a hint: layOut passes it to toolButtonIcon to get the button's
    // picture.
    b->setToolTip(hint);
    b->setText(hint);
    m_buttons << b;
    return b;
}

// Buttons added later would be neither placed nor counted in the width. With two buttons the small
// layout puts them at x = 104 and 128 in a window of 158 by 29; the large one gives 290 by 55.
void OneFieldWindow::layOut(bool large) {
    const QSize field = large ? QSize(180, 50) : QSize(100, 24);
    const int button = large ? 50 : 24;
    if (large) {
        QFont f = Edit1->font();
        f.setPointSize(10);
        Edit1->setFont(f);
    }
    Edit1->setGeometry(2, 2, field.width(), field.height());
    int x = 2 + field.width() + 2;
    for (QToolButton* b : m_buttons) {
        b->setIcon(toolButtonIcon(b->toolTip(), button - 6));
        b->setIconSize(QSize(button - 6, button - 6));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (large) {
            QFont f = b->font();
            f.setPointSize(9);
            b->setFont(f);
        }
        b->setGeometry(x, 2, button, button);
        x += button;
    }
    setFixedSize(field.width() + int(m_buttons.size()) * button + 10, field.height() + 5);
}

void OneFieldWindow::setFieldQuietly(const QString& text) {
    m_quiet = true;
    // The signal is emitted inside setText, so the flag needs to be set only around this call.
    Edit1->setText(text);
    m_quiet = false;
}

void OneFieldWindow::showSetting() {
    setFieldQuietly(settingText());
}

void OneFieldWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example after minimizing; only a
    // showing by the program moves the window.
    if (!event->spontaneous()) keepOnDesktop(*this);
    showSetting();
}

bool OneFieldWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Edit1) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Moving the focus away also triggers FocusOut below, which shows the setting as it
            // was accepted.
            if (QWidget* owner = parentWidget()) {
                owner->activateWindow();
                owner->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
        if (key->text() == QLatin1String(",")) {
            // insert replaces a selection and emits textChanged like normal typing, so takeText
            // sees "12.5" when "12,5" is typed. Returning true keeps the comma itself out of the
            // field.
            Edit1->insert(QStringLiteral("."));
            return true;
        }
        break;
    }
    case QEvent::Leave: showSetting(); break;
    case QEvent::FocusIn:
        if (onFieldFocus) onFieldFocus(true);
        break;
    case QEvent::FocusOut:
        if (onFieldFocus) onFieldFocus(false);
        showSetting();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kvp
