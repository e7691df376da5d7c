#pragma once
// "Omdrejnings-objekt 3D": the angle step (gon) and the number of steps of a solid of
// revolution of the selection, with "400 gon" for a closed solid and the count of points the
// solid will get.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kvp {

// Round to the nearest integer, halves to even.
int roundHalfEven(double v);

class TOmdrejning3DF : public QDialog {
  public:
    // selectedCount: the selected points the solid turns.
    explicit TOmdrejning3DF(int selectedCount, QWidget* parent = nullptr);

    QSpinBox* SpinEdit1;  // "Vinkel " (gon, 1-399)
    QSpinBox* SpinEdit2;  // "Antal" (steps, 1-399)
    QCheckBox* CheckBox1; // "400 gon"
    QLabel* Label3;       // "Antal pkt.: " and the count
    QPushButton *OKButton, *Button2;

  private:
    void angleChanged();
    void stepsChanged();
    int m_selected;
    bool m_updating = false;
};

} // namespace kvp
