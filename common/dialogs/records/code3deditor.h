#pragma once
// The 3D code row editor ("Ret symbologi"): one row of the 3D code table
// (codeRowEdit().row3D). The caller fills the row, may enable the type list (ComboBox5),
// shows the dialog modally and takes the row back after OK (codeRowEdit().accepted3D).
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

namespace kvp {

class FieldKeys;
class TColourSwatch;

class Tred3DKodfrm : public QDialog {
    Q_OBJECT
  public:
    explicit Tred3DKodfrm(QWidget* owner = nullptr);

    // Fills the controls from codeRowEdit().row3D (done by the constructor).
    void loadRow();
    // The field rules of the keyword: which file and scale fields are editable.
    void applyFieldRules(const QString& keyword);
    // The keyword of the chosen type ("-" when none is chosen).
    QString chosenKeyword() const;
    void chooseColour();
    void chooseFile(QLineEdit* field, int kind);

    QTabWidget* PageControl1;
    QComboBox* CodeList;   // "Punktkode"
    QLineEdit* EditTheme;  // "Tema"
    QComboBox* ComboBox5;  // "Geometritype", disabled unless the caller enables it
    QLineEdit* EditColour; // "$%8.8x"
    TColourSwatch* ColourSample;
    QSlider* Transparency; // "Gennemsigtighed" 0..100
    QDoubleSpinBox* Size;  // "Størrelse"
    QCheckBox* Pickable;   // "Lokalisérbar"
    QLineEdit* SymbolFile; // "3D-symbol"
    QPushButton* SymbolChoose;
    QPushButton* SymbolClear;
    QDoubleSpinBox* SymbolScale; // "Skalering / Størrelse"
    QLineEdit* TextureFile;      // "Tekstur"
    QPushButton* TextureChoose;
    QPushButton* TextureClear;
    QCheckBox* Cubemap;
    QDoubleSpinBox* TileSize; // "Tile-størrelse (0.0 for fuldt billede)"
    QPushButton* OKButton;
    QPushButton* CancelButton;

  public slots:
    // Stores the row; a colour text that is not a number is reported and the dialog stays.
    void accept() override;

  private:
    FieldKeys* m_keys;
};

// A colour text: decimal, or "$" and hexadecimal digits; nullopt when it is neither.
std::optional<int32_t> ParseColourText(const QString& text);
// "$%8.8x".
QString ColourText(int32_t colour);

} // namespace kvp
