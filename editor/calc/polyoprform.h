#pragma once
// "Polygon-operationer": the modal choice of the operation between two picked objects, with
// a picture of each operation on two overlapping squares beside its button.
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kvp {

class TPolyOprF : public QDialog {
  public:
    explicit TPolyOprF(QWidget* parent = nullptr);

    // The operation number (0 "Klip" .. 3 "Samlet") of the first checked button; `current`
    // when none is checked.
    int operation(int current) const;

    QLabel* Label1; // "Original"
    QLabel *Image1, *Image2, *Image3, *Image4, *Image5;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QPushButton* OKButton;
};

} // namespace kvp
