#include "shell/keypaddecimal.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace kvp::shell {

bool KeypadDecimalFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->modifiers().testFlag(Qt::KeypadModifier)) return false;
    // With Num Lock off the key is Delete, which stays as it is.
    const bool decimalKey = key->key() == Qt::Key_Comma || key->key() == Qt::Key_Period;
    if (!decimalKey || key->text() == QStringLiteral(".")) return false;
    QKeyEvent period(key->type(), Qt::Key_Period, key->modifiers(), key->nativeScanCode(),
                     key->nativeVirtualKey(), key->nativeModifiers(), QStringLiteral("."),
                     key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(watched, &period);
    return true;
}

} // namespace kvp::shell
