#pragma once
// Sorting and reformatting of the catalogue and observation lines in the text editor
// window. Each function takes the window's lines and gives the new lines; lines that are no
// records stay as they are.
#include <QString>
#include <QStringList>

namespace kvp {

// Sort by point number: the heading " 8 Punktnr-sorteret ...." goes in front, then a stable
// sort of all lines by key. A point record (type 6) that reads has its number as text key
// and, when it is a number, as numeric key; every other line (and a point whose number is no
// number) has the key of the line before it plus 0.1, so it travels with that line in the
// numeric sort. Blank lines have the text key "Z", other lines an empty text key (they
// gather at the top of the text sort). Text keys compare by character codes.
QStringList SortPktnrNumeric(const QStringList& lines);
QStringList SortPktnrAlpha(const QStringList& lines);

// Sort by code: the heading " 8 Kode-sorteret ...." in front, then the lines cut into runs
// that share a key and the runs sorted (stably, by character codes). A point or text record
// has the key "<second suffix digit><base code>" of its code; lines before the first record
// the key "!"; a later blank line "Z", any other line the key of the line before it. Fewer
// than two lines are left as they are.
QStringList SortKode(const QStringList& lines);

// The reformatting commands, by their menu tag.
enum ReformatTag {
    reformatFixed = 0,  // "&Formatering": points in the full fixed-column form
    reformatFull = 1,   // "Alle": the comma form "FULDT"
    reformat2D = 2,     // "2D"
    reformat3D = 3,     // "3D"
    reformatOrigin = 4, // "Oprindelse": "OPR"
    reformatExtra = 5,  // "Ekstra": "RVAL"
    reformatSwapXY = 10 // "Ombyt X-Y (Pkt)": plane coordinates exchanged, fixed form
};

// Set-ups (type 2, with their repetition counts), observations (types 3 and 4, each keeping
// its type), points (type 6, by the tag) and texts (10 and 12) are read and written again; a
// record line that does not read, and every other line, stays as it is.
QStringList ReformatLines(const QStringList& lines, int tag);

struct FormattedText {
    bool ok = false;
    QString text;  // the formatted text (ok)
    QString error; // the parser's message (not ok)
};
// An XML document written back with indentation.
FormattedText FormatXmlText(const QString& text);
// A JSON object written back with an indentation of 4, its members in their order.
FormattedText FormatJsonText(const QString& text);

} // namespace kvp
