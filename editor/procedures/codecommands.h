#pragma once
// The active object code and what the editor does with codes as a whole: the entries of the
// main window's code box, choosing the active code, converting the drawing's codes when the
// code system changes between types 1 and 3, and giving the selected points colours of their
// own (kept in their spare values rval1..rval3 as red, green, blue 0..255, which the redraw
// uses while point colours are on). No windows: the main window asks and shows.
#include "editor/procedures/drawingstate.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

namespace kvp {

// Messages of these commands.
inline const QString codeAddedMessage = QStringLiteral("Kode er ikke i tabel! - Tilføjes");
inline const QString codeHiddenWarning = QStringLiteral("Advarsel: Kode er slukket!");
inline const QString codeScaleWarning = QStringLiteral("Advarsel: Aktuel kode vises ikke i denne skala!");
inline const QString flatHeightsMessage =
    QStringLiteral("De valgte punkter har samme kote - farveforløb kan ikke dannes !");

// Appends a code to the code table as a copy of its template row 0, shown. A full table
// refuses in the error window (codeTableFullMessage). Gives the new row, or 0 when refused.
int addCodeFromTemplate(const QString& code);

// One entry of the code box: the text shown and the bare code it stands for.
struct CodeBoxEntry {
    QString text;
    QString code;
};
struct CodeBoxEntries {
    QList<CodeBoxEntry> entries;
    int active = -1; // the entry of the active code
};

// The code box: "<kode> | <beskriv>" for every code-table row in table order, then each code
// the drawing uses that the table lacks (bare). An active code in neither gets an entry of
// its own and a row of the table (addCodeFromTemplate), also when the table is empty and no
// code is used: the box always offers the code new objects get. With addActiveRow false the
// entry is made without the row (opening a drawing must not change the code table). The
// drawing's used-code list is left empty.
CodeBoxEntries codeBoxEntries(DrawingState& d, bool addActiveRow = true);

// The code picker's answer made the active code: a code the table lacks is added
// (codeAddedMessage, then every record's attributes refreshed); a code it holds warns when it
// is switched off or not drawn at this scale. False, and the active code kept, for an empty
// code or a full table.
bool chooseActiveCode(DrawingState& d, const QString& code);

// --- Code systems ---------------------------------------------------------------------------

// A point's code in the other code system, for a change between types 1 and 3 only (any other
// pair gives the code unchanged). 1 -> 3: a code without "." gets "." after its first digits
// characters when it is longer, else ".0" appended; 3 -> 1: the first "." deleted.
QString convertPointCode(const QString& code, int from, int to, int digits);
// A text's code: 1 -> 3 its first digits characters + ".0"; 3 -> 1 the same + "0".
QString convertTextCode(const QString& code, int from, int to, int digits);
// Converts the code of every point and text (between types 1 and 3), then refreshes their
// attributes. Gives the number of records whose code changed.
int convertDrawingCodes(DrawingState& d, int from, int to, int digits);

// --- Point colours --------------------------------------------------------------------------

// The column of a colour ramp of width pixels for height z on the range zmin..zmax: the
// nearest of round(width (z - zmin) / (zmax - zmin)), kept inside 0..width - 1.
int rampColumn(double z, double zmin, double zmax, int width);
// The height range of the selected points that have a height; false when none has one.
bool selectedHeightRange(const DrawingState& d, double& zmin, double& zmax);
// Each selected single point (geometry digit 0, not deleted) whose screen position lies on
// the picture takes the picture's colour there. Gives the points coloured.
int colourPointsFromPicture(DrawingState& d, const QImage& picture);
// Each selected point with a height inside zmin..zmax takes the colour of row 1 of the ramp
// at rampColumn. Gives the points coloured; -1, nothing changed, when the range is empty
// (equal heights) or the ramp has no second row.
int colourPointsByHeight(DrawingState& d, const QImage& ramp, double zmin, double zmax);
// Every selected point takes the colour. Gives the points coloured.
int colourSelectedPoints(DrawingState& d, QRgb colour);

} // namespace kvp
