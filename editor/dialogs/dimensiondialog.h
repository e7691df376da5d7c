#pragma once
// "Dimensionering": the arrow and dimension-line settings of the distance window (length,
// width, filled, double, length text) and its parallel line (on, distance: negative to the
// left, helper lines). The dialog only carries the fields and checks the three numbers when
// they are left.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kvp {

class FieldKeys;

class TdimenF : public QDialog {
  public:
    explicit TdimenF(QWidget* parent = nullptr);

    QLineEdit *lengthEdit, *widthEdit, *distanceEdit; // "Længde", "Bredde", "Afstand"
    QCheckBox *filledBox, *doubleBox, *lengthTextBox;  // "Udfyldt pil", "Dobbelt pil", "Længdemål"
    QCheckBox *parallelBox, *helperBox;                // "Parallel", "Hjælpe-linjer"
    QPushButton *okButton, *cancelButton;
    FieldKeys* keys;
};

} // namespace kvp
