#pragma once
// The editor's dialog for one placed text (TredigerText, "Rediger tekst"): the text, its
// code, position, height, angle, size, justification, selection and info lines.
//
// The dialog edits a copy. The caller fills workText and runs exec() (which fills the
// fields; a caller that does not use exec() calls FormCreate() itself). After Accepted with
// editChanged set, the caller writes the copy into the text's list node with writeBack(node)
// and ends the command with a redraw; after cancel nothing is written and the drawing's
// lists are as they were (new info lines are made only by OK).
//
// Units: rot in degrees (180 horizontal), size in centimetres, just 0..15; xp, yp internal
// axes (metres), shown in the project's axis order as in the point dialog (Edit3 the plain
// kind of yp, Edit4 the axis-signed kind of xp, exchanged under "EN").
#include "editor/procedures/drawingstate.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kvp {

class FieldKeys;

// The step of the size field for a size (cm): 10 to the power (number of digits - 1).
int textSizeStep(int size);
// A size field after its value changed: 0 reached with step 10000, 1000, 100 or 10 becomes
// 9000, 900, 90 or 9 (stepping below a decade lands on the top of the one below), then the
// step follows the value. The field's change signal is not sent for the replacement.
void adaptTextSizeField(QSpinBox* field);
// The code table's description of the text's code (its base) under the code field; the
// label is hidden when the code is not in the table.
void showCodeDescription(QLabel* label, const QString& code);

class TredigerText : public QDialog {
    Q_OBJECT
  public:
    explicit TredigerText(QWidget* owner = nullptr, DrawingState& d = drawing());

    txt_type workText;
    bool editChanged = false;

    // Fills the fields from workText; an angle above 360 is reduced by 360 once (in workText
    // too); editChanged cleared.
    void FormCreate();
    // OK's work without closing: the fields into workText (see OKButtonClick).
    void applyEdits();
    // "&OK": applyEdits, then accept. The angle field's value is stored unless it still shows
    // the rounded angle the dialog opened with; then the angle stays exactly as it was.
    void OKButtonClick();
    // "&Info": the text's info lines in the memo of "Info linier"; OK there sets editChanged,
    // and its lines (unless the memo was emptied) become the text's new chain at OK.
    void Button3Click();
    // "Sæt Aktiv kode" on the code field.
    void CodeButtonClick();
    // The size field changed: 0 reached with step 10000, 1000, 100 or 10 becomes 9000, 900,
    // 90 or 9; the step follows the value.
    void SpinEdit3Change();

    // workText into node, node's list link kept; node's old info chain is freed when no
    // record carries it any more.
    void writeBack(txt_type* node);

    int exec() override;

    QLineEdit* Edit1;         // "Tekst"
    QLineEdit* RzButtonEdit1; // code
    QToolButton* CodeButton;  // "Sæt Aktiv kode"
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QSpinBox* SpinEdit2; // "Vinkel", 0..360, step 15
    QSpinBox* SpinEdit3; // "Størrelse", 0..1000000, adaptive step
    QSpinBox* SpinEdit1; // "Justif.", 0..15
    QCheckBox* ValgtCheckBox;
    QLabel* Label8; // the code's description
    QPushButton* Button3;
    QPushButton* OKButton;
    QPushButton* Button2;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateDescription();
    void markChanged() {
        if (!m_filling) editChanged = true;
    }

    DrawingState& d;
    FieldKeys* m_keys;
    bool m_filling = false;
    int m_shownAngle = 0;
    bool m_infoPending = false;
    QStringList m_pendingInfo;
};

} // namespace kvp
