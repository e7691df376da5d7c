/*
 * Holds the shared hook object of the record dialogs, makes a typed code the active one, and moves
 * coordinates between doubles and edit fields. Changes go to the suite tables and the drawing
 * first; the hooks then let the main window follow.
 */
#include "editor/dialogs/recorddialogcommon.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/viewtransform.h"

#include <QLineEdit>


#include <utility>

namespace kvp {

// One object, created at the first call and handed out by reference, so hooks assigned through it
// are seen by later callers.
RecordDialogHooks& recordDialogHooks() {
    static RecordDialogHooks hooks;
    return hooks;
}

bool setActiveCodeFromField(DrawingState& d, const QString& code) {
    const QString base = TrimBlanks(PktnrBase(TrimBlanks(code)));
    if (base.isEmpty()) return false;
    SuiteTables& s = suite();
    bool found = false;
    FindCode(base, found, s);
    if (!found) {
        // Checked before anything is changed, so a refusal leaves the table, the drawing and the
        // active code as they were.
        if (s.codeCount >= maxCodes) {
            ShowError(codeTableFullMessage);
            return false;
        }
        ShowError(codeAddedMessage);
        // The row is a copy, so setting the new code leaves row 0 itself untouched.
        table_type row = s.codeTable[0];
        row.kode = base;
        AppendCodeRow(row, s);
        if (const auto& rebuild = recordDialogHooks().rebuildCodeList) rebuild();
    }
    refreshCodeAttributes(d);
    d.activeCode = base;
    if (const auto& show = recordDialogHooks().setActiveCode) show(base);
    return true;
}

void showPositionFields(QLineEdit* first, QLineEdit* second, QLineEdit* height, double xp, double yp, double zp) {
    QString a = formatCoordinate(1, yp), b = formatCoordinate(2, xp);
    if (suite().axisOrder == QLatin1String("EN")) std::swap(a, b);
    first->setText(a);
    second->setText(b);
    height->setText(formatCoordinate(3, zp));
}

void readPositionFields(const QLineEdit* first, const QLineEdit* second, const QLineEdit* height, double& xp,
                        double& yp, double& zp) {
    QString a = first->text(), b = second->text();
    // Swaps the texts back before parsing, so each is read with the kind it was shown with: under
    // "EN" the first field holds xp, of kind 2.
    if (suite().axisOrder == QLatin1String("EN")) std::swap(a, b);
    yp = parseCoordinate(a, 1);
    xp = parseCoordinate(b, 2);
    zp = parseCoordinate(height->text(), 3);
}

} // namespace kvp
