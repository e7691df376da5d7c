#pragma once
// The colour-scale dialog for heights ("3D Farver"). It works on a copy of colourScale()
// taken at creation and writes it back on OK.
#include "common/dialogs/records/colourscale.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kvp {

class TColourSwatch;

class Tdan3DBitmapPntF : public QDialog {
    Q_OBJECT
  public:
    explicit Tdan3DBitmapPntF(QWidget* owner = nullptr);

    enum class Wavelength { None, Shortest, Longest };

    // Draws the scale from the dialog's settings into ImageScale.
    void DrawColourScale();
    void chooseWavelength(Wavelength which); // "Min." / "Max."
    void scaleClicked(int x);
    void reset(); // "R"
    // "Åbn Skala-billede" / "Gem Skala-billede" with a chosen file.
    bool loadScalePicture(const QString& file);
    bool saveScalePicture(const QString& file);

    const ColourScaleSettings& settings() const { return m_s; }
    Wavelength chosen() const { return m_chosen; }

    QRadioButton* TwoColour; // "2-farve forløb"
    QRadioButton* Spectrum;  // "Spektrum"
    TColourSwatch* MinColour;
    TColourSwatch* MaxColour;
    TColourSwatch* Shape3; // "Mangler farve"
    QLabel* MinColourLabel;
    QLabel* MaxColourLabel;
    QLabel* ImageScale;
    QLineEdit* EditMin;
    QLineEdit* EditMax;
    QPushButton* MinButton;
    QPushButton* MaxButton;
    QSpinBox* SpinShortest;
    QSpinBox* SpinLongest;
    QPushButton* OpenButton;  // "Åbn Skala-billede"
    QPushButton* SaveButton;  // "Gem Skala-billede"
    QPushButton* ResetButton; // "R"
    QPushButton* OKButton;
    QPushButton* CancelButton;

  public slots:
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showWavelengths();
    void pickColour(TColourSwatch* swatch, int32_t& value, bool redraw);
    ColourScaleSettings m_s;
    Wavelength m_chosen = Wavelength::None;
};

} // namespace kvp
