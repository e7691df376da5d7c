#pragma once
// The dialog "Kodesystem": the new code system type (1..4) and whether the codes of the
// drawing are converted with it.
#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kvp {

class TkodeSystemF : public QDialog {
    Q_OBJECT
  public:
    // type: the code system in use (1..4), preset in the radio group.
    explicit TkodeSystemF(int type, QWidget* owner = nullptr);
    // The chosen type (1..4).
    int chosenType() const;
    bool convertData() const;

    QGroupBox* RadioGroup1; // "Ny kodesystem type"
    std::array<QRadioButton*, 4> Types{};
    QCheckBox* CheckBox1; // "Ret koder i data"
    QPushButton *OKButton, *CancelButton;
};

} // namespace kvp
