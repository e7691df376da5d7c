#pragma once
// "Skalering": three scale factors along the two plane axes and the height. With "Lås"
// ticked, leaving either plane field copies its text into the other, so the plane is scaled
// alike.
#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

class FieldKeys;

class TScaleFrm : public QDialog {
  public:
    explicit TScaleFrm(QWidget* parent = nullptr);

    // The three fields read as reals (undefReal where a field holds no number).
    std::array<double, 3> factors() const;

    std::array<QLabel*, 3> labels{};
    std::array<QLineEdit*, 3> edits{};
    QCheckBox* lockBox; // "Lås"
    QPushButton* okButton;
    FieldKeys* keys;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The dialog as the scale command runs it: each field 1.0, "Lås" ticked; the factors after
// "&OK", nullopt when the window was closed.
std::optional<std::array<double, 3>> askScaleFactors(QWidget* parent = nullptr);

} // namespace kvp
