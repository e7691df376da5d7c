#pragma once
// "Stroke": the point distance, the least number of points between spline vertices and the
// five switches of the stroking of one object or of the selection.
#include "editor/procedures/parallelcopy.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace kvp {

class TstrokeF : public QDialog {
  public:
    // The fields show the settings given.
    explicit TstrokeF(const StrokeOptions& settings, QWidget* parent = nullptr);

    // The settings as the fields hold them (the group taken from settings). A distance that
    // does not read as a number above 0 keeps the one of settings, so that a stroke never runs
    // without a step.
    StrokeOptions settings(const StrokeOptions& settings) const;

    QLineEdit* Edit1;      // "Punktafstand"
    QSpinBox* RzSpinEdit1; // "Min. antal mellempkt. (>0)"
    QCheckBox* CheckBox1;  // "Stroke kun af Cirkel/Bue/Spline"
    QCheckBox* CheckBox2;  // "Bevar punktkode"
    QCheckBox* CheckBox3;  // "Gem kun nye punkter"
    QCheckBox* CheckBox4;  // "Gem som punkter"
    QCheckBox* CheckBox5;  // "Stroke 3D"
};

} // namespace kvp
