#pragma once
// The keypad's decimal key types "." in every field of the program, whatever the keyboard
// layout or number format of the desktop gives it (a Danish layout gives ",").
#include <QObject>

namespace kvp::shell {

class KeypadDecimalFilter : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kvp::shell
