#pragma once
// The numeric keypad's decimal key types "." whatever the keyboard layout, so that numbers
// typed on the keypad read with the decimal point the suite uses.
#include <QObject>

class QCoreApplication;
class QKeyEvent;

namespace kvp {

// An application event filter: a key press or release of the keypad's decimal key with Num
// Lock on (keypad Comma or Period, or keypad Delete carrying the text ",") goes to its receiver
// as the main keyboard's full stop (Key_Period, text "."); every other event passes.
class KeypadDecimalFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;

    static bool isKeypadDecimal(const QKeyEvent& key);
};

// Installs a filter owned by app on app.
KeypadDecimalFilter* InstallKeypadDecimalFilter(QCoreApplication& app);

} // namespace kvp
