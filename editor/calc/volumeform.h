#pragma once
// "Volumen-beregning": the codes of the two square nets whose difference is measured, and the
// codes of the cells where net 1 lies above (fill) and below (cut) net 2.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kvp {

class TVolumenF : public QDialog {
  public:
    explicit TVolumenF(QWidget* parent = nullptr);

    QLineEdit* Edit1; // "Kode for net 1"
    QLineEdit* Edit2; // "Kode for net 2"
    QLineEdit* Edit3; // "Kode for påfyldning "
    QLineEdit* Edit4; // "Kode for afgravning "
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

} // namespace kvp
