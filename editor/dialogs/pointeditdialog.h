#pragma once
// The editor's dialog for one point of the drawing (TredPunkt): number, code, coordinates,
// height, origin and selection on the tab "Punkt", the info lines on "Info", rotation, group,
// running and object numbers and the four extra values on "Ekstra"; it can step to the
// previous or next point of the list.
//
// The dialog edits a copy. The caller:
//   1. loads the point: loadPoint(node) (or copies the node into workPoint itself; exec()
//      then fills the fields from workPoint);
//   2. sets the running number (setRunningNumber, Edit7);
//   3. shows "Rammepunkt" for a frame point (Label9) and "&DB" when the point's code has a
//      database entry (Button1); a caller that allows no stepping calls
//      setSteppingAllowed(false), which also hides "Rammepunkt";
//   4. runs exec(): Accepted for OK, Rejected for cancel.
// OK writes the fields into workPoint and, when editChanged is set, copies workPoint into
// the list node it stands for (node()), keeping that node's list links; so after an
// accepted dialog the list already holds the edit. A caller then only ends the command with
// a redraw when editChanged is set. navSaved tells that changes were saved while stepping
// (those stay even after cancel); node() is the point the dialog showed last, which after
// stepping is not the one it started with.
//
// Coordinates: xp, yp internal axes (metres); the fields show them in the project's axis
// order through formatCoordinate / parseCoordinate: Edit3 the plain kind of yp and Edit4
// the axis-signed kind of xp, the two exchanged under axis order "EN". Dashes are a
// missing value.
#include "editor/procedures/drawingstate.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace kvp {

class FieldKeys;

class TredPunkt : public QDialog {
    Q_OBJECT
  public:
    explicit TredPunkt(QWidget* owner = nullptr, DrawingState& d = drawing());

    // The working copy (list links included) and the dialog's state.
    punkttype workPoint;
    bool editChanged = false; // a field, the selection, the info grid or the photo link changed
    bool navSaved = false;    // changes were saved while stepping

    // workPoint := *node, editChanged cleared, fields filled.
    void loadPoint(const punkttype* node);
    // The list node workPoint stands for: the next of its previous point, else the head.
    punkttype* node() const;

    void setRunningNumber(int number);
    void setFramePointShown(bool on); // "Rammepunkt"
    void setDbShown(bool on);         // "&DB"
    // Off: "&<" and "&>" stay disabled and "Rammepunkt" is hidden.
    void setSteppingAllowed(bool on);

    // Fills the fields and the info grid from workPoint, sets the caption and the stepping
    // buttons.
    void UpdateDialog();
    // OK's work without closing the dialog (also run by stepping and the clipboard button).
    void applyEdits();
    // "&OK": applyEdits, then accept.
    void OKButtonClick();
    // "&<" / "&>": asks " Gem ændringer J/N ?" when there are changes (yes saves them), then
    // shows the previous / next point, centres the view on it and marks it on the map.
    // Nothing happens when there is no such point.
    void stepTo(bool forward);
    // "Sæt Aktiv kode" on the code field.
    void CodeButtonClick();
    // The photo button and "Fjern foto".
    void PhotoButtonClick();
    void delPhotoRelClick();
    // "Kopiér til udklipsholder": applyEdits, then the point as one fixed-column point line
    // on the clipboard. Gives the line.
    QString copyToClipboard();
    // "&DB".
    void Button1Click();

    int exec() override;

    QTabWidget* PageControl1;
    QLabel* Label1; // tovr.par entries 37..41, "Oprindelse"
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* Edit1;         // number
    QLineEdit* RzButtonEdit1; // code
    QToolButton* CodeButton;  // its button, "Sæt Aktiv kode"
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5; // height
    QLineEdit* Edit6; // origin
    QCheckBox* ValgtCheckBox;
    QToolButton* PhotoButton;
    QToolButton* delPhotoRel;
    QToolButton* PngSpeedButton1;
    QTableWidget* StringGrid1; // "Felt", "Værdi"
    QLineEdit* Edit9;          // rotation
    QLineEdit* Edit10;         // group
    QLineEdit* Edit7;          // running number (read-only)
    QLineEdit* Edit8;          // object number (read-only)
    QLabel* Label11;           // block number
    QLineEdit* Edit11;         // extra 1..3, scale
    QLineEdit* Edit12;
    QLineEdit* Edit13;
    QLineEdit* Edit14;
    QLabel* Label9;       // "Rammepunkt"
    QPushButton* Button1; // "&DB"
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* Button6; // "&<"
    QPushButton* Button7; // "&>"

  public slots:
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void updateCaption();
    void updatePhotoButtons();
    void markChanged() { editChanged = true; }

    DrawingState& d;
    FieldKeys* m_keys;
    bool m_steppingAllowed = true;
    bool m_filling = false;
    punkttype* m_savedCursor = nullptr;
};

// The caption of the point dialog for a point: "Punkt info - " and the description of its
// code's base when the code table holds it, "Punkt info - SLETTET" for a deleted point, else
// current unchanged.
QString pointDialogCaption(const punkttype& p, const QString& current);

} // namespace kvp
