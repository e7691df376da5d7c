#pragma once
// How the construction dialogs show and read positions and numbers: a plane pair in the
// project's display axis order (X, Y fields), the height beside it, dashes for a missing
// value, and number fields read with the suite's field reader.
#include <QString>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QLineEdit;
class QWidget;

namespace kvp {

class FieldKeys;

// Shows a stored position (internal axes) in the X, Y and Z fields: the pair in display
// order, coordinates as FormatCoord and the height as FormatReal12, trimmed; dashes for an
// undefined value (the pair is not turned then).
void showPosition(QLineEdit* x, QLineEdit* y, QLineEdit* z, double xp, double yp, double zp);
// Reads the three fields back into internal axes; false when X or Y is not a number (the
// outputs are then undefined). A height that is not a number reads as undefined.
bool readPosition(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z, double& xp, double& yp,
                  double& zp);
// The field's text as a real, undefReal when it is not a number.
double numberOf(const QLineEdit* field);
// "%<width>.<decimals>f" with the blanks trimmed.
QString trimmedNumber(int width, int decimals, double value);
// A line edit with the number-field keys (comma to point, Enter to the next field, a
// refused leave with "Indtast gyldigt tal").
QLineEdit* numberField(QWidget* parent, FieldKeys* keys, const QString& name);
// Black text for a point number that names a point, red for one that does not.
void markFound(QLineEdit* field, bool found);

// The result-log lines of the new-point dialogs: two blanks, the number padded to 12, then
// the texts of the Y, X and Z fields (a reference point, after a blank) or the code padded
// to 10 and the three texts (the new point).
QString listedPointLine(const QString& number, const QString& y, const QString& x, const QString& z);
QString listedNewPointLine(const QString& number, const QString& code, const QString& y, const QString& x,
                           const QString& z);
// The window placement of a construction window under Software\Kvp\winstate\mav.
QString calcPlacement(const QString& window);
// The column text of a tovr.par entry (37 number, 38 code, 39..41 the first, second and
// third coordinate), trimmed; fallback when the entry is empty.
QString columnLabel(int entry, const QString& fallback);

// The "Nyt punkt" group of the new-point dialogs: the number and code fields and the X, Y, Z
// number fields (PnPnrEdit, PnKodEdit, PnXEdit, PnYEdit, PnZEdit) under their column labels.
struct NewPointFields {
    QGroupBox* box = nullptr;
    QLineEdit *nr = nullptr, *code = nullptr, *x = nullptr, *y = nullptr, *z = nullptr;
};
NewPointFields newPointGroup(QWidget* parent, FieldKeys* keys);

// The "&OK" (default, accepts) and "&Afbryd" (rejects) buttons of a calculation window,
// right-aligned in the row returned.
QHBoxLayout* okCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel);

// The button row of the new-point dialogs: "&Udpeg", "&Beregn", "&Gem", then "&Luk" on the
// right as the cancel button of the keys; none is an auto default.
struct NewPointButtons {
    QPushButton *pick = nullptr, *compute = nullptr, *save = nullptr, *close = nullptr;
    QHBoxLayout* row = nullptr;
};
NewPointButtons newPointButtons(QWidget* parent, FieldKeys* keys);

} // namespace kvp
