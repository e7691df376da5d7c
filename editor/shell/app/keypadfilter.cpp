#include "editor/shell/app/keypadfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace kvp {

namespace {
constexpr quint32 fullStopKeySym = 0x2e; // the X11 key symbol of the full stop
}

bool KeypadDecimalFilter::isKeypadDecimal(const QKeyEvent& key) {
    if (!(key.modifiers() & Qt::KeypadModifier)) return false;
    switch (key.key()) {
    case Qt::Key_Comma:
    case Qt::Key_Period:
        return true;
    case Qt::Key_Delete: // some layouts: Num Lock on gives Delete with the text ","
        return key.text() == QLatin1String(",");
    default:
        return false;
    }
}

bool KeypadDecimalFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isKeypadDecimal(*key)) return QObject::eventFilter(watched, event);

    // Off the keypad, so the full stop passes this filter untouched.
    QKeyEvent fullStop(key->type(), Qt::Key_Period, key->modifiers() & ~Qt::KeypadModifier,
                       key->nativeScanCode(), fullStopKeySym, key->nativeModifiers(), QStringLiteral("."),
                       key->isAutoRepeat(), key->count(), key->device());
    QCoreApplication::sendEvent(watched, &fullStop);
    // The full stop has been delivered (and passed to the parents when ignored); accepting the
    // decimal key stops it being delivered to the parents as well.
    key->accept();
    return true;
}

KeypadDecimalFilter* InstallKeypadDecimalFilter(QCoreApplication& app) {
    auto* filter = new KeypadDecimalFilter(&app);
    app.installEventFilter(filter);
    return filter;
}

} // namespace kvp
