#pragma once
// What the point and text dialogs share: the main window's parts they call (as callbacks
// the main window installs once; each does nothing until then), the code button "Sæt Aktiv
// kode", and the keys of their fields.
#include "common/data/codetable.h"
#include "editor/procedures/codecommands.h"
#include "editor/procedures/drawingstate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace kvp {

// The main window's side of the record dialogs. Undo copies, redraws and the point marker go
// through the drawing services (copyUndoData, plotpunkter, showKShape); these are the rest.
struct RecordDialogHooks {
    // Refills the main window's code box (updateCodeCombo) after a code was added to the
    // code table.
    std::function<void()> rebuildCodeList;
    // Shows base code in the code box and runs its change handler (ComboBoxEx1Change);
    // the drawing's activeCode is already set when this is called.
    std::function<void(const QString& baseCode)> setActiveCode;
    // Hides the map's hover label.
    std::function<void()> hideHoverLabel;
    // Shows a photo file in the photo window with the caption; quarterTurn: the picture's
    // metadata asks for it to be turned by 90 degrees.
    std::function<void(const QString& file, const QString& caption, bool quarterTurn)> showPhoto;
    // True while a database is open ("&DB"); none is open when unset.
    std::function<bool()> databaseOpen;
};
// The hooks in use (empty members: nothing happens).
RecordDialogHooks& recordDialogHooks();

// Texts of the dialogs.
inline const QString setActiveCodeHint = QStringLiteral("Sæt Aktiv kode");

// The code button: looks up the base of code in the code table; a code the table lacks is
// added after the message "Kode er ikke i tabel! - Tilføjes" (a copy of row 0 under the base
// code, shown; the table sorted and marked changed, the code box refilled). The table never
// grows past its 500 codes: a full table refuses with codeTableFullMessage and nothing else
// happens. Then every point and text takes its attributes from the table again, and the base
// becomes the active code. Gives false when refused (also for an empty code).
bool setActiveCodeFromField(DrawingState& d, const QString& code);

// The position fields of the point and text dialogs: the first shows yp (plain kind), the
// second xp (axis-signed kind), changing places under the axis order "EN"; the third the
// height (dashes when undefined). Reading gives the undefined real for dashes or bad text.
void showPositionFields(QLineEdit* first, QLineEdit* second, QLineEdit* height, double xp, double yp, double zp);
void readPositionFields(const QLineEdit* first, const QLineEdit* second, const QLineEdit* height, double& xp,
                        double& yp, double& zp);

} // namespace kvp
