#pragma once
// "Matrix": the distances and counts of the copies of the selection in a grid, one row for
// each of the three axes in the user's order.
#include <QDialog>

#include <array>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace kvp {

class TMatrixF : public QDialog {
  public:
    explicit TMatrixF(QWidget* parent = nullptr);

    // The grid in internal axes: counts and distances along xp, yp and the height.
    std::array<int, 3> counts() const;
    std::array<double, 3> distances() const;

    QLabel *Label3, *Label4, *Label5;
    QDoubleSpinBox *RzNumericEdit2, *RzNumericEdit3, *RzNumericEdit4; // "Afstand"
    QSpinBox *RzSpinEdit2, *RzSpinEdit3, *RzSpinEdit4;                // "Antal"
};

} // namespace kvp
