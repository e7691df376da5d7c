#pragma once
// "3D objekt": how a picked object is extruded (the method, the value and a top face on
// areas).
#include "editor/procedures/figures.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kvp {

class Textrude3DF : public QDialog {
  public:
    explicit Textrude3DF(double value, QWidget* parent = nullptr);
    ExtrudeMethod method() const;
    // The number typed; undefReal when it is none.
    double value() const;

    QButtonGroup* Metode; // "Absolut" .. "Ortogonal" (ids 0..4)
    QLineEdit* Edit1;
    QCheckBox* CheckBox1; // "Generér top på flade-objekter"
    QPushButton *OKButton, *Button2;
};

} // namespace kvp
