#pragma once
// The code-table row editor: the symbology of one code-table row (codeRowEdit().row) on
// eight pages. The caller fills the row, may set the caption after creating the dialog
// ("Redigér kodelinie" in the text editor; otherwise "Ret symbologi - Kode: <code>"), shows
// it modally and takes the row back after OK (codeRowEdit().accepted). Cancel leaves the
// row untouched.
#include "common/dialogs/records/core/symbollists.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace kvp {

class FieldKeys;
class TColourSwatch;

class TredKodfrm : public QDialog {
    Q_OBJECT
  public:
    explicit TredKodfrm(QWidget* owner = nullptr);

    // Fills every control from codeRowEdit().row (done by the constructor).
    void loadRow();

    // Symbol types.
    enum SymbolType { symbolPoint, symbolFont, symbolBitmap, symbolMav, symbolSvg };
    void setSymbolType(int type);
    int symbolCount() const; // bitmap or SVG symbols of the current type

    void drawPreview();
    void chooseSymbolFont(); // "Symbol-font"
    void chooseTextFont();   // "Tekst-font"
    void chooseColour(TColourSwatch* sample, QSpinBox* spin);
    // The read-only 3D page from the project's 3D code table (tovr.par entry 237); hidden
    // when the file or the code's line is missing.
    void load3DPage();

    QTabWidget* PageControl1;
    // "&Kode"
    QLineEdit* EditKode;
    QLineEdit* EditBeskriv;
    QComboBox* MinScale;
    QComboBox* MaxScale;
    QComboBox* GeomType;
    QLineEdit* EditFeature;
    QCheckBox* SnapActive;
    QCheckBox* Locked;
    QSpinBox* Priority;
    // "&Punkt"
    std::array<QRadioButton*, 5> SymbolTypes{};
    QSpinBox* SymbColor;
    TColourSwatch* SymbColorSample;
    QDoubleSpinBox* SymbSize;
    QLineEdit* SymbFontNr;
    QPushButton* SymbFontButton;
    QLabel* SymbFontName;
    QLineEdit* SymbText;
    QPushButton* ChooseSymbolButton;
    QCheckBox* SymbolFontCheck;
    QSpinBox* SymbNr;
    std::array<QPushButton*, 4> SymbNav{}; // first, previous, next, last
    QLabel* SymbPreview;
    QLabel* SymbCount;
    QComboBox* SymbCode; // "Symbol-kode"
    QLabel* SymbolMessage;
    // The labels of the rows that the symbol type shows or hides.
    QLabel* SymbSizeLabel;
    QLabel* SymbFontLabel;
    QLabel* SymbTextLabel;
    QLabel* SymbNrLabel;
    QLabel* SymbCodeLabel;
    // "&Linie"
    QSpinBox* LineColor;
    TColourSwatch* LineColorSample;
    QSpinBox* LineWidth;
    QLabel* LineSample;
    QComboBox* LineStyle;
    // "&Flade"
    QSpinBox* ShapeLineColor;
    TColourSwatch* ShapeLineColorSample;
    QSpinBox* ShapeLineWidth;
    QLabel* ShapeLineSample;
    QComboBox* ShapeLineStyle;
    QSpinBox* ShapeFillColor;
    TColourSwatch* ShapeFillColorSample;
    QComboBox* ShapeFillStyle;
    QLabel* PatternSample;
    // "&Tekst"
    QSpinBox* TextColor;
    TColourSwatch* TextColorSample;
    QLineEdit* TextFontNr;
    QPushButton* TextFontButton;
    QLabel* TextFontName;
    QComboBox* TextBox;
    QCheckBox* TextOutline;
    QSpinBox* TextOutlineColor;
    TColourSwatch* TextOutlineColorSample;
    // "&CAD"
    QSpinBox* Level;
    QSpinBox* CadColor;
    QSpinBox* CadLineCode;
    QSpinBox* CadWeight;
    QLineEdit* CadFont;
    QLineEdit* TextHeight; // "TH"
    QLineEdit* TextWidth;  // "TW"
    QLineEdit* CadCell;
    // "&DSFL"
    QLineEdit* DsflK;
    QLineEdit* DsflU;
    QLineEdit* Accu;
    // "3D"
    QWidget* Page3D;
    QComboBox* Type3D;
    QLineEdit* Color3D;
    TColourSwatch* Color3DSample;
    QLineEdit* File3D;
    QLineEdit* Scale3D;
    QSlider* Transparency3D;
    QCheckBox* Transparent3D;
    QCheckBox* Cubemap3D;
    QCheckBox* Pickable3D;

    QPushButton* OKButton;     // "&OK"
    QPushButton* CancelButton; // "&Afbryd"

  public slots:
    void accept() override;

  private:
    void storeRow();
    void updateSymbolFont();
    void updateTextFont();
    void drawLineSample(QLabel* sample, int width);
    void drawPattern();
    void clampSymbolNumber();
    FieldKeys* m_keys;
    int m_symbolMax = 0;
    // The symbol number stays as the row held it unless the user changes it among loaded
    // symbols: with no symbols loaded the spin cannot show it.
    bool m_loading = false;
    bool m_symbolNumberChanged = false;
    int m_loadedType = 0;
};

// The font name of a font number in the font list (numbers compared as trimmed texts);
// empty when the list has no such number.
QString FontNameOfNumber(const QString& number);

// The scale texts of the editable scale lists.
const QStringList& codeScaleTexts();

} // namespace kvp
