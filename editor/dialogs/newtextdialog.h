#pragma once
// The window for placing new texts (TnyTextF, "Ny tekst"): the text, typed or taken from the
// history of texts placed before, its code, position, height, angle, size and justification.
// It edits the drawing's new-text defaults (curText) and stays open, so that several texts can
// be placed one after the other; "&Luk" hides it.
//
// The caller prepares curText and shows the window, which then fills its fields from it.
// "&Placér" writes the fields back into curText, puts the text first in the history and calls
// onPlace, which places the text (at once, or at a click on the map when a plane coordinate is
// missing).
//
// History: TRegComboBox under the registry key "\Software\kvp\mav\newTxt". Units as in the
// text dialog: angle in degrees (180 horizontal), size in centimetres, justification 0..15;
// positions in the project's axis order (Edit3 the plain kind of yp, Edit4 the axis-signed
// kind of xp, exchanged under "EN"), dashes for a missing value.
#include "editor/procedures/drawingstate.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kvp {

class FieldKeys;
class TRegComboBox;

inline const QString newTextHistoryKey = QStringLiteral("\\Software\\kvp\\mav\\newTxt");

class TnyTextF : public QDialog {
    Q_OBJECT
  public:
    explicit TnyTextF(QWidget* owner = nullptr, DrawingState& d = drawing());

    // The fields from curText (also when the window is shown).
    void showDefaults();
    // The fields into curText.
    void readDefaults();
    // "&Placér".
    void PlaceButtonClick();
    // The size changed: the decade step rule of the text dialog; sizeChanged is set.
    void SpinEdit3Change();

    std::function<void()> onPlace;
    bool sizeChanged = false;

    TRegComboBox* ComboBox1; // "Tekst"
    QLineEdit* Edit2;        // code
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QSpinBox* SpinEdit2;      // "Vinkel", 0..360, step 15
    QSpinBox* SpinEdit3;      // "Størrelse", 0..1000000, adaptive step
    QSpinBox* SpinEdit1;      // "Justif.", 0..15
    QLabel* Label6;           // the code's description
    QCheckBox* ValgtCheckBox; // hidden, mirrors curText.selected
    QPushButton* PlaceButton;
    QPushButton* CloseButton;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void updateDescription();

    DrawingState& d;
    FieldKeys* m_keys;
    bool m_filling = false;
};

} // namespace kvp
