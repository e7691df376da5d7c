#pragma once
// "Koordinat": up to three numbers for a command (a window centre, a box, an offset, a typed
// point, scale factors). The caller puts its caption and labels and the three shared values
// in; the fields show them, and when the window closes, however it closes, the values are read
// back from the fields. The callers use them only after "&OK". An undefined third value hides
// the third field and stays undefined.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

class FieldKeys;

// The three values the dialog exchanges with its caller (metres or factors).
struct CoordValues {
    double first = 0, second = 0, third = 0;
};

class TgetCoordF : public QDialog {
  public:
    // Fills the fields from values (which the dialog writes back when it closes).
    explicit TgetCoordF(CoordValues& values, QWidget* parent = nullptr);

    // Relabels the fields (an empty text keeps a label).
    void setLabels(const QString& first, const QString& second, const QString& third = QString());

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *okButton, *cancelButton;
    FieldKeys* keys;

    void done(int result) override;

  private:
    CoordValues& m_values;
    bool m_thirdShown;
};

} // namespace kvp
