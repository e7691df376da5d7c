#pragma once
// "Til vektor": the colour tolerance of the magic wand and the maximum arrow height of the
// generalisation, asked before the raster-to-vector command takes its clicks.
#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace kvp {

struct VectorSettings {
    int tolerance = 5;         // 1..100
    double arrowHeight = 0.0;  // map units
};

class TToVektorF : public QDialog {
  public:
    explicit TToVektorF(QWidget* parent = nullptr);

    void setSettings(const VectorSettings& s);
    // The slider's tolerance and the field's arrow height (fallback when it holds no number).
    VectorSettings settings(double fallbackHeight) const;

    QSlider* TrackBar1;        // "Tolerence"
    QLabel* toleranceValue;    // the slider's value
    QLineEdit* RzNumericEdit1; // "Pil-højde", "0.000"
    QPushButton* okButton;     // "&OK"
    QPushButton* cancelButton; // "&Afbryd"
};

// The dialog with preset; the values after "&OK", nullopt after "&Afbryd" or closing.
std::optional<VectorSettings> askVectorSettings(QWidget* parent, const VectorSettings& preset);

} // namespace kvp
