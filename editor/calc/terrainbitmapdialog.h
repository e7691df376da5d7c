#pragma once
// "3D Terræn": the settings for turning the drawing's heights into a coloured height picture
// and a grid file (file names, spacing, interpolation, colour scale), with a preview of the
// colour scale it draws itself. The caller fills and reads the fields and does the rendering.
#include <QColor>
#include <QDialog>
#include <QImage>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kvp {

class Tdan3DBitmapF : public QDialog {
  public:
    explicit Tdan3DBitmapF(QWidget* parent = nullptr);

    QLineEdit* Edit7;  // "Bitmap filnavn"
    QLineEdit* Edit1;  // "Grid filnavn"
    QCheckBox* BmpCheckBox;
    QCheckBox* GridCheckBox;
    QCheckBox* CheckBox1; // "Start 3D-modul"
    QDoubleSpinBox* RzSpinEdit1; // "Afstand mellem punkter"
    QDoubleSpinBox* RzSpinEdit2; // "Maks. søgeafstand"
    QRadioButton* triangles;     // "3-kanter"
    QRadioButton* inverseDistance; // "Invers afstand"
    QCheckBox* CheckBox3;          // "Hurtig søgning"
    QRadioButton* twoColour;       // "2-farve forløb"
    QRadioButton* spectrum;        // "Spektrum"
    QPushButton* Shape1; // "Min. farve"
    QPushButton* Shape2; // "Maks. farve"
    QPushButton* Shape3; // "Mangler farve"
    QLineEdit* Edit2;    // "Min. dataværdi"
    QLineEdit* Edit3;    // "Max. dataværdi"
    QPushButton* Button1; // "Min."
    QPushButton* Button3; // "Max."
    QSpinBox* RzSpinEdit4;
    QSpinBox* RzSpinEdit5;
    QLabel* ImageScale;
    QLabel* Label10; // "Antal pkt: "
    QPushButton* okButton;
    QPushButton* cancelButton;

    QColor minColour = Qt::blue, maxColour = Qt::red, missingColour = Qt::white;
    int vmin = 380, vmax = 700; // the spectrum's lowest and highest colour values
    int pickMode = 0;           // 1 minimum, 2 maximum, 0 none
    double extentX = 0, extentY = 0; // the window the caller samples (metres)

    // The scale preview of width × height as the dialog shows it.
    QImage scalePreview(int width, int height) const;
    void redrawScale();
    // A click at column x of the scale in the pick modes.
    void pickScale(int x);
    // "Antal pkt.: <n>" for a positive spacing.
    void updateCount();

  private:
    void setSwatch(QPushButton* swatch, const QColor& colour);
    void methodChanged();
    void rampChanged();
};

} // namespace kvp
