#pragma once
// The line commands of the text editor window without the window: which record editor a
// line opens, reading a line into the current record and writing it back, new records,
// comments, the comment toggle, the column fill and the key list.
#include "common/data/records.h"

#include <QString>
#include <QStringList>

namespace kvp {

// What "Redigér linie" does with a line.
enum class LineEditKind {
    None,        // nothing (another record type, or a .KOD line starting "999")
    Setup,       // type 2
    Observation, // types 3 and 4
    Point,       // type 6
    Comment,     // type 8
    Text,        // types 10 and 12
    CodeRow,     // a line of a 2D code table (.KOD)
    CodeRow3D,   // a line of a 3D code table (.KOD with "#3D")
};
LineEditKind LineEditKindOf(const QString& line, bool kodFile, bool codeTable3D);

// Reads line into its part of the current record (currentRecord()), starting from empty
// fields so that nothing of an earlier record is carried over. A point's plane coordinates
// are left in the order the line holds them (exchanged back under the axis order "NE").
// Gives false when a required field did not read (the fields read are kept).
bool ReadLineIntoRecord(const QString& line, LineEditKind kind);
// The line of the current record's part of that kind: a set-up with its repetition counts,
// an observation of its own type (3 or 4), a point in the full fixed form, a text.
QString LineOfRecord(LineEditKind kind);

// The comment lines of a memo: " 8 " and each non-empty memo line.
QStringList CommentLines(const QStringList& memoLines);
// Editing a comment line: the line becomes " 8 " + the memo's first line; each further
// non-empty memo line follows as a comment line.
QStringList EditedCommentLines(const QStringList& memoLines);

// The comment toggle over whole lines: a type-8 line loses two characters from its first
// "8", any other line gets "8 " in front.
QStringList ToggleCommentLines(const QStringList& lines);

// The column fill: every character from column first up to (not including) column end
// (1-based) is replaced by fill; on a line shorter than a column, fill is appended.
QString FillLineColumns(const QString& line, int first, int end, QChar fill);

// Start values of new records (current record): a new point after a caret line that is a
// point record starts as its copy (true); otherwise number "1", code and text "----------",
// coordinates and height undefined, the rest kept (false).
bool StartNewPoint(const QString& caretLine);
// Number "1", code "----------", instrument height undefined, the four counts 1.
void StartNewSetup();
// Number "1", code "----------", all six values undefined.
void StartNewObservation();

// The key list of "&Tastaturgenveje" for the information window ("#" between lines).
QString KeyListText();

// The version shown by the about box.
inline const QString editorVersionText = QStringLiteral("Kvp Version 6.6.0 (2026.06.01)");

} // namespace kvp
