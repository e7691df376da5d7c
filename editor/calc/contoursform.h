#pragma once
// "Højdekurver": the contour settings (interval, subdivisions, style, codes, height texts)
// over the selected triangles' height range and count.
#include "editor/procedures/heights.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvp {

class ThdKurverF : public QDialog {
  public:
    ThdKurverF(double zmin, double zmax, int triangles, QWidget* parent = nullptr);
    // "Kurve-tekster" enables the text-code field.
    void CheckBox1Click();
    // The options the controls hold (the interval 1 when it is no number); nullopt when the
    // subdivision is no whole number.
    std::optional<ContourOptions> options() const;

    QLineEdit* Edit4;      // "Højdekurve-interval"
    QComboBox* ComboBox1;  // "Under-inddeling (antal)"
    QLineEdit* Edit5;      // "Min Z" (shown only)
    QLineEdit* Edit6;      // "Max Z" (shown only)
    QRadioButton* RadioButton1; // "Splines"
    QRadioButton* RadioButton2; // "Linjer"
    QLineEdit* Edit1;      // "Kode for Højdekurver"
    QLineEdit* Edit2;      // "Kode for under-inddeling"
    QCheckBox* CheckBox1;  // "Kurve-tekster"
    QLineEdit* Edit3;      // "Kode for tekster (Højder)"
    QLabel* Label8;        // "Antal 3-kanter: <n>"
    QPushButton* OKButton;
    QPushButton* Button2;
};

} // namespace kvp
