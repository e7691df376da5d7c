#pragma once
// The graphic editor's file side of the drawing: reading a point catalogue into the lists
// (replacing the drawing or adding to it), writing the lists back by one of six save methods,
// and the question to save changes with the Open and New commands built on it.
//
// Files beside a catalogue "<name>.pkt": the picture list "<name>.lis", the photo list
// "<name>.fli" and the backup "<name>.bak". A save first copies the old file to the backup,
// then writes the new file completely beside it and only then puts it in place: a failed write
// is reported ("Filen <name> kan ikke gemmes !") and leaves the old file as it was.
//
// Info lines. Each record carries the latest info sequence before it in the file; a save
// writes a sequence once, directly before the first record that carries it. Texts and points
// are written in list order, texts first, except that a text carrying the sequence of points
// written after it is written beside those points, so that a sequence shared by texts and
// points is written once and every record reads back with its own sequence. Sequences that no
// record carries (comments at the end of a file) are written at the end.
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <cstdint>

namespace kvp {

inline constexpr int64_t maxCataloguePoints = 10000000;

// The name of a drawing that has no file.
QString unnamedDrawingName(); // "uden_navn.pkt"

// saveMethod values.
inline constexpr int32_t saveToDrawingFile = 0; // Save: drawingFileName (3 when unnamed)
inline constexpr int32_t saveBeforeReplace = 1; // before Open recent, drop, Close, New
inline constexpr int32_t saveSelection = 2;     // Save Selected
inline constexpr int32_t saveAs = 3;            // Save As
inline constexpr int32_t saveForViewer = 4;     // the 3D hand-off: fixedFullTarget
inline constexpr int32_t copySelectionToClipboard = 5;

// List kinds of get_data.
inline constexpr int catalogueList = 0;
inline constexpr int coordinateList = 4;
inline constexpr int geographicList = 5;

// What a catalogue file is before it is loaded.
enum class CatalogueCheck {
    Readable,   // a line of it reads (or it holds only blank lines: an empty drawing)
    NotFound,   // there is no such file
    CannotOpen, // it cannot be opened (or is no file)
    Unreadable, // it has lines, and none reads as a record, info, header or view line
};
// Reads the file only as far as its first line that reads (all of it when none does).
CatalogueCheck checkCatalogueFile(const QString& path);
// The error for a check: "Filen <path> kan ikke åbnes !", "Der er fejl i punktfil", or empty
// (Readable, NotFound).
QString catalogueCheckMessage(CatalogueCheck check, const QString& path);

// Reads loadFileName into the drawing: kind 0 a catalogue, 4 and 5 plain coordinate lines
// (geographic for 5), 1..3 nothing. Without add the drawing is emptied first and the file
// becomes the drawing's (views from its view lines, or with fit from the data); with add the
// new records are the selection. Reading stops when the drawing holds maxPoints points
// ("Der er indlæst max. antal punkter (<maxPoints>)"); what was read stays. Rejected lines
// are skipped, the rest of the file is read, and they are reported once ("Der er fejl i
// data ..."; loadErrors). False when nothing was loaded and the drawing is as it was: a
// missing file (no message), or one that cannot be opened or of which no line reads
// (catalogueCheckMessage is shown).
bool get_data(DrawingState& d, bool add, int listKind, bool fit, int64_t maxPoints = maxCataloguePoints);

// Saves by saveMethod; saved tells whether something was written. backup: copy the old file
// to "<name>.bak" first (methods 0..3). A cancelled dialog saves nothing (an unnamed drawing
// keeps its name); a failed backup or write is reported and saves nothing.
void Save_win(DrawingState& d, bool& saved, bool backup);

// Asks to save a changed code table and a changed drawing. False when the calling command
// must end: the user cancelled the question, or chose to save and the save did not happen
// (dialog cancelled, write failed). The code table's changed flag is cleared when it was
// written or the user declined to save it.
bool askSaveChanges(DrawingState& d);

// The Open command: askSaveChanges, the open dialog "Indlæs", get_data, the picture list and
// the photo list beside the catalogue. False when nothing was opened (a file that cannot be
// read is reported and the drawing kept).
bool openCatalogue(DrawingState& d);
// The New command: askSaveChanges, then an empty drawing named "uden_navn.pkt". False when
// askSaveChanges ended the command.
bool newDrawing(DrawingState& d);

// The drawing's catalogue as Save_win writes it for a file (methods 0..4) or the clipboard
// (5), as Windows-1252 bytes with CR LF: for tests and tools that need no file.
QByteArray drawingCatalogueBytes(const DrawingState& d, int32_t method);

} // namespace kvp
