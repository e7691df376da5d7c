#pragma once
// "Tekst Parametre": the active text angle (degrees, with a turned sample letter), size and
// line spacing (cm) and justification, the last also as ten squares: a three-by-three grid
// and one for raised letters.
#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace kvp {

struct TextAttributes {
    int angle = 0;       // degrees
    int size = 100;      // cm
    int justification = 1;
    int lineSpacing = 0; // cm
};

class TtxtParF : public QDialog {
  public:
    explicit TtxtParF(QWidget* parent = nullptr);

    void setAttributes(const TextAttributes& a);
    TextAttributes attributes() const;
    // The square that is red (-1 none).
    int redSquare() const { return m_red; }
    // The sample letter's turn in degrees.
    int sampleAngle() const;

    QSpinBox *angleEdit, *sizeEdit, *spacingEdit, *justEdit;
    QLabel* sample; // "A", turned by the angle
    std::array<QPushButton*, 10> squares{};
    QPushButton *okButton, *cancelButton;

  private:
    void paintSquares(int red);
    void turnSample();
    int m_red = -1;
};

// Runs the dialog on the attributes; those chosen after "&OK".
std::optional<TextAttributes> askTextAttributes(const TextAttributes& current, QWidget* parent = nullptr);

} // namespace kvp
