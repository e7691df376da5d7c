#pragma once
// Four plain-text exports of the drawing for other programs and authorities: the SK format
// (every text and point with its code), the GPF format (the selected objects as point counts
// and coordinate lines), the KMS digital coordinate list (the selected points with the
// descriptions of their codes) and a list of the drawing's texts.
//
// Coordinates are written in the catalogue's line order: under "EN" -xp then yp, under "NE"
// yp then -xp, otherwise yp then xp. Coordinates take the coordinate decimals, heights the
// height decimals of the project. Files are Windows-1252 with CR LF. An existing target is
// first kept as "<name>.bak". A target that cannot be written is reported ("Filen <name> kan
// ikke gemmes !") and counts as not saved.
#include "editor/procedures/drawingstate.h"

#include <QStringList>

namespace kvp {

// The lines of each format (no dialogs, no files).
// SK: header, one line per live text, one per live point, "99999".
QStringList skExportLines(const DrawingState& d);
// GPF: the selected live points; an object ends at geometry digit 8 or 9. Any number of
// objects.
QStringList gpfExportLines(const DrawingState& d);
// KMS list: the two identifications, the coordinate system, one line per selected live point.
QStringList kmsListLines(const DrawingState& d, const QString& requisitioner, const QString& journal);
// Text list: prefix + text (trailing blanks cut) + postfix per live text (with selectedOnly,
// per selected live text).
QStringList textListLines(const DrawingState& d, const QString& prefix, const QString& postfix,
                          bool selectedOnly = false);

// Keeps the backup and writes lines to target; false (reported) when it cannot be written.
bool writeExportFile(const QString& target, const QStringList& lines);

// Asks for the target ("Gem data") and writes the SK file; saved tells whether it was written.
void exportSK(DrawingState& d, bool& saved);
// Writes the GPF file to target; false when it could not be written (reported).
bool exportGPF(DrawingState& d, const QString& target);
// Asks "Indtast RekvirentId", "Indtast Journalnr." and the target, then writes the list.
void exportKMSList(DrawingState& d, bool& saved);
// Asks for the target ("Gem data i liste"), "Prefix-tekst: " and "Postfix-tekst: ", then
// writes the list.
void exportTextList(DrawingState& d, bool& saved);
// The same for the selected texts only.
void saveTextList(DrawingState& d, bool& saved);

} // namespace kvp
