#pragma once
// "Cylinder/cone": the two radii (whole metres), the number of steps and the bottom and top
// faces of a cylinder or cone about a picked axis.
#include "editor/procedures/solids.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace kvp {

class Tcylinder1F : public QDialog {
  public:
    explicit Tcylinder1F(QWidget* parent = nullptr);
    CylinderSpec spec() const;

    QSpinBox *SpinEdit1, *SpinEdit2;  // "Radius 1", "Radius 2"
    QSpinBox* SpinEdit3;              // "Antal"
    QCheckBox *CheckBox1, *CheckBox2; // "Bund", "Top"
    QPushButton *OKButton, *Button2;
};

} // namespace kvp
