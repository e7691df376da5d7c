#pragma once
// The point record editor and its field-format dialog. The editor edits the point fields of
// the current record (currentRecord().point); the caller fills them, shows the editor
// modally and uses the fields after OK. On closing, by OK or by Cancel, every field is read
// back into the current record.
#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

class FieldKeys;

// "Indaterings Format": eleven check boxes, one for each field of the point editor.
class TIndFormat : public QDialog {
    Q_OBJECT
  public:
    explicit TIndFormat(QWidget* owner = nullptr);
    QGroupBox* GroupBox1; // "Vælg data"
    std::array<QCheckBox*, 11> CheckBoxes{};
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

// "Rediger Punkt": number, code, the two plane coordinates, height, origin, I1, I2, R1..R3.
// Placement kept under winstate\redpunkt.
class TredigerPunktEx : public QDialog {
    Q_OBJECT
  public:
    explicit TredigerPunktEx(QWidget* owner = nullptr);
    ~TredigerPunktEx() override;

    // Fills every field from the current record and shows or hides it by its visibility flag.
    void loadFields();
    // Reads every field back into the current record (I3 and R4 pass through).
    void readBack();
    void setFormatButtonVisible(bool on);
    // "&Format": the field-format dialog (modal).
    void formatFields();

    std::array<QLabel*, 11> Labels{};
    QLineEdit* EditNumber;
    QLineEdit* EditCode;
    QLineEdit* EditFirst;
    QLineEdit* EditSecond;
    QLineEdit* EditHeight;
    QLineEdit* EditOrigin;
    QLineEdit* EditI1;
    QLineEdit* EditI2;
    QLineEdit* EditR1;
    QLineEdit* EditR2;
    QLineEdit* EditR3;
    std::array<QLineEdit*, 11> Fields{}; // in the order of the visibility flags
    QPushButton* OKButton;               // "&OK"
    QPushButton* CancelButton;           // "&Afbryd"
    QPushButton* FormatButton;           // "&Format", hidden unless the caller shows it

  public slots:
    void done(int result) override;

  private:
    void showByFlags();
    FieldKeys* m_keys;
};

} // namespace kvp
