#pragma once
// "Z-Intervaller": the height classes of "Dan net": the bounds, the number of classes and a
// table of each class's bounds and code.
#include "editor/calc/terrain/trianglenet.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kvp {

class TgridzintF : public QDialog {
  public:
    TgridzintF(double zmin, double zmax, const QString& currentCode, QWidget* parent = nullptr);
    // The table gets n + 1 rows (n the spin value), the class bounds from Min. Z and Max. Z;
    // codes typed in rows that stay are kept, new rows start without one.
    void SpinEdit1Change();
    // The classes the controls hold; nullopt when Min. Z or Max. Z is no number.
    std::optional<HeightClasses> classes() const;
    // The answer after "OK": the classes, or, when Min. Z or Max. Z is no number, the
    // conversion error shown and the end of the command.
    HeightClassChoice choice() const;

    QLineEdit* Edit1; // "Min. Z"
    QLineEdit* Edit2; // "Max. Z"
    QSpinBox* SpinEdit1; // "Antal intervaller"
    QTableWidget* StringGrid1;
    QPushButton* OKButton;
    QPushButton* Button2;
};

} // namespace kvp
