#pragma once
// The observation, set-up, text and comment record editors. Each edits its part of the
// current record (currentRecord()); the caller fills it, shows the editor modally and uses
// the fields after OK. On closing, by OK or by Cancel, every field is read back.
#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace kvp {

class FieldKeys;

// "Indaterings Format" of the observation editor: eight check boxes.
class TindObsFormat : public QDialog {
    Q_OBJECT
  public:
    explicit TindObsFormat(QWidget* owner = nullptr);
    QGroupBox* GroupBox1; // "Vælg data"
    std::array<QCheckBox*, 8> CheckBoxes{};
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

// "Redigér polær obs": number, code, horizontal and zenith angle, target height, slope
// distance and the two eccentricities. The record type (3 or 4) passes through.
class TredigerPoObs : public QDialog {
    Q_OBJECT
  public:
    explicit TredigerPoObs(QWidget* owner = nullptr);
    void loadFields();
    void readBack();
    void setFormatButtonVisible(bool on);
    void formatFields();

    std::array<QLabel*, 8> Labels{};
    std::array<QLineEdit*, 8> Fields{}; // number, code, Hz, zenith, target h., slope, along, across
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* FormatButton;

  public slots:
    void done(int result) override;

  private:
    void showByFlags();
    FieldKeys* m_keys;
};

// "Redigér Opstilling": number, code, instrument height and the four repetition counts.
// A count the line did not hold shows "-" and stays undefined unless it is changed; a
// count can otherwise only be 0 to 9.
class TredigerSta : public QDialog {
    Q_OBJECT
  public:
    explicit TredigerSta(QWidget* owner = nullptr);
    void loadFields();
    void readBack();

    QLineEdit* EditNumber;
    QLineEdit* EditCode;
    QLineEdit* EditHeight;                  // "Instrument hd."
    QGroupBox* GroupBox1;                   // "Repetitioner"
    std::array<QSpinBox*, 4> Repetitions{}; // "Hz", "Zen", "Afs", "Niv"
    QPushButton* OKButton;
    QPushButton* CancelButton;

  public slots:
    void done(int result) override;

  private:
    FieldKeys* m_keys;
};

// "Redigér Tekst": text, code, coordinates, height, angle, size, alignment.
class TredigerTekst : public QDialog {
    Q_OBJECT
  public:
    explicit TredigerTekst(QWidget* owner = nullptr);
    void loadFields();
    void readBack();

    QLineEdit* EditText;
    QLineEdit* EditCode;
    QLineEdit* EditFirst;
    QLineEdit* EditSecond;
    QLineEdit* EditHeight;
    QLineEdit* EditAngle;                 // "Vinkel"
    QLineEdit* EditSize;                  // "Størrelse"
    QSpinBox* JustSpin;                   // "Justif." 1..15
    QCheckBox* OnArc;                     // "På bue", hidden
    std::array<QLabel*, 4> CoordLabels{}; // "Kode", "Y", "X", "Z"
    QPushButton* OKButton;
    QPushButton* CancelButton;

  public slots:
    void done(int result) override;

  private:
    FieldKeys* m_keys;
};

// The comment dialog: a memo and "Indsæt før linje".
class TredigerKom : public QDialog {
    Q_OBJECT
  public:
    explicit TredigerKom(QWidget* owner = nullptr);
    QPlainTextEdit* Memo1;
    QCheckBox* InsertBefore; // "Indsæt før linje"
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

} // namespace kvp
