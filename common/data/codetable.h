#pragma once
// The code table: the symbology of every point and line code (colours, line styles, symbols,
// text settings, scale range, DSFL codes, snapping), stored as a text file (.kod) in the
// code-table folder, and the line of the 3D code table.
//
// Two file forms are read. The fixed form (version 6, the one written) holds one row a line,
// its fields separated by blanks, the description a fixed slice of 19 characters. The keyword
// form of older tables holds lines "!TYP 001", "!COL 024" ... that give the 1-based column at
// which each field starts; a file with a "!TYP" line is read in that form.
//
// The table in use is SuiteTables::codeTable, rows 1..codeCount sorted by code; row 0 is the
// template row that a lookup of an unknown code returns. Every reader here takes any bytes:
// a damaged line becomes a row with defaults in place of the unreadable fields, never a crash,
// and never costs another line its row.
#include "common/data/records.h"
#include "common/data/suitestate.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace kvp {

using CodeTableRows = std::array<table_type, codeTableRows>;

// Rows a file may fill (1..499); one slot stays free for a code added while editing.
inline constexpr int maxCodeRowsRead = 499;

// Column positions (1-based) of the fields of a keyword-form file; 0 means the field is absent.
struct CodeColumns {
    int typ = 1;       // "!TYP" code
    int col = 24;      // "!COL" colour number
    int cel = 37;      // "!CEL" cell (symbol) name
    int bem = 60;      // "!BEM" description, 19 characters
    int sty = 28;      // "!STY" line style
    int wgt = 30;      // "!WGT" line width
    int txt = 44;      // "!TXT" symbol and text size
    int fon = 33;      // "!FON" font number
    int minScale = 84; // no keyword
    int maxScale = 94; // no keyword
    int dsf = 0;       // "!DSF" DSFL codes
};

// The template row 0: code "100", "Ikke i kodetabel", scale 0..10000000, widths and sizes 1,
// cells and symbols "----------", snapping on, everything else 0 or "-".
table_type DefaultCodeRow();

// Completes a row read from a fixed-form line: shown; drawing colours from the colour numbers
// (TranslateNumber), undefined colour numbers take color_org; unreadable styles, widths,
// sizes, fonts and scales take their defaults or follow the row's main values.
void NormaliseCodeRow(table_type& row, const SuiteTables& s = suite());

// The fixed-form line of a row. Codes, cells, symbols, feature and DSFL names are padded to
// their widths but never cut (a longer name is written whole, so no two codes merge); a text
// field that is empty or holds a separator is written in double quotes. The description is
// cut to its 19 characters.
QString FormatCodeEntry(const table_type& row);

// Reads a fixed-form line into row, which the caller has set to row 0 beforehand. A field
// that fails to read leaves the reader's failure value (undefInt, undefReal; "----------" for
// a missing cell, symbol or feature) for NormaliseCodeRow to replace, and gives false.
bool ParseCodeTableLine(const QString& line, table_type& row);

// Reads one row line of a keyword-form file at the given columns into row (set to row 0
// beforehand), including the keyword form's defaults. False when the line holds no row
// (its code is "0" or empty).
bool ParseKeywordCodeLine(const QString& line, const CodeColumns& columns, table_type& row,
                          const SuiteTables& s = suite());

// DSFL codes of a keyword-form DSFL text: "%D<u>" gives ("D", u); "%K<k>%?<u>" gives (k, u);
// anything else ("-", "-").
void SplitDsflText(const QString& text, QString& dsflK, QString& dsflU);

// What a read of code-table lines found.
struct CodeTableReadResult {
    int count = 0;            // rows stored, 1..count
    int rowsNotRead = 0;      // row lines beyond the table's room (reported by ReadCodeTable)
    int badLines = 0;         // row lines with fields that did not read (stored with defaults)
    int badKeywordLines = 0;  // keyword lines whose column did not read (column kept)
    bool keywordForm = false; // the lines held a "!TYP" line
};

// Fills rows 0..count of rows from the lines of a code-table file (either form): row 0 the
// template, rows 1..499 sorted by code. Colours are translated with s's colour map.
CodeTableReadResult ParseCodeTableLines(const QStringList& lines, CodeTableRows& rows,
                                        const SuiteTables& s = suite());

// The lines of the fixed-form file: the header "999   Kvp kodetabel V6 (<date>) #2D", "999",
// then, with rows, rows 1..count.
QStringList FormatCodeTableLines(const CodeTableRows& rows, int count, bool withRows,
                                 const QDate& date = QDate::currentDate());

// Reads the code table of file name (a bare name is completed with the code-table folder;
// the file is found without regard to case) into s.codeTable and s.codeCount. A missing
// file shows "Kodetabel: <name> eksisterer ikke!" and leaves an empty table; an unreadable
// one "Fejl ved filen: <name>"; rows beyond the table's room are reported, not dropped
// silently. Gives true when the whole file was read into the table.
bool ReadCodeTable(const QString& name, SuiteTables& s = suite());

// As ReadCodeTable, for a full path that needs no completion.
bool ReadCodeTableFile(const QString& path, SuiteTables& s = suite());

// Writes rows 1..codeCount (with rows set) of s's code table to file name (completed as for
// reading; an existing file is replaced under its own spelling, atomically). On success
// clears s.codeTableChanged and gives true; a failure shows "Fejl ved filen: <name>", keeps
// the flag and gives false.
bool WriteCodeTable(const QString& name, bool withRows, SuiteTables& s = suite());
bool WriteCodeTableFile(const QString& path, bool withRows, SuiteTables& s = suite());

// Sorts rows first..last by trimmed code in character-code order ("10" before "9"), whole
// rows moving. Bounds outside 0..500 are clamped.
void SortCodeTable(CodeTableRows& rows, int first, int last);
void SortCodeTable(int first, int last, SuiteTables& s = suite());

// The most codes the table holds (rows 1..500).
inline constexpr int maxCodes = codeTableRows - 1;
// What a command that would add a code to a full table says.
inline const QString codeTableFullMessage = QStringLiteral("Kodetabellen er fuld! - Koden tilføjes ikke");

// Appends row under its trimmed code as a new code, shown, sorts rows 1..codeCount and marks
// the table changed. Gives the row's index after sorting, or 0 when the table already holds
// maxCodes codes (nothing changes; the caller reports codeTableFullMessage).
int AppendCodeRow(table_type row, SuiteTables& s = suite());

// Derives a row's drawing colours again from its colour numbers (the _org fields) through the
// colour map: code, symbol, text, area outline, area fill, first line and text outline.
void TranslateRowColours(table_type& row, const SuiteTables& s = suite());

// Binary search of the sorted rows 1..count for the trimmed code, compared exactly (the
// caller upper-cases codes it reads). Gives the row, or 0 with found false.
int FindCode(const CodeTableRows& rows, int count, const QString& code, bool& found);
int FindCode(const QString& code, bool& found, const SuiteTables& s = suite());

// Linear search comparing upper-cased trimmed codes (Danish letters included); logs
// "hkode #<CODE>#". Gives the first matching row, or 0 with found false.
int FindCodeNoCase(const CodeTableRows& rows, int count, const QString& code, bool& found);
int FindCodeNoCase(const QString& code, bool& found, const SuiteTables& s = suite());

// --- 3D code table line --------------------------------------------------------------------

// Folders put in front of bare 3D file names: modelFolder for type "3DS", textureFolder for
// every other type. Each is a prefix (ending with a separator) or empty, which keeps names bare.
struct Code3DFolders {
    QString modelFolder;
    QString textureFolder;
};

// Reads one 3D code line into row, which the caller has pre-filled: type, code, colour
// (decimal or "$" hexadecimal), file name ("#" for blank; a bare name gets its folder and is
// then found without regard to case), scale (an empty field keeps the pre-filled one), three
// direction and eight texture values, pickable ("0" false), theme. Reading stops at the
// first missing or unreadable field (a missing field is logged as "col <position>"). True
// when the pickable flag was read; a missing theme keeps the pre-filled one.
bool Parse3DCodeLine(const QString& line, table_data_3d& row, const Code3DFolders& folders = {});

// The 3D code line of row: type and code right-aligned in 8, "$" and 8 hexadecimal digits,
// the file name lower-cased with "#" for blanks and without its folder when that is the
// texture folder ("-" for none), the scale with 3 decimals (8 significant digits), the
// three direction and the first eight texture values with 2 decimals (5 significant digits;
// larger whole parts in exponent form), 1 or 0, the theme right-aligned in 10.
QString Format3DCodeLine(const table_data_3d& row, const Code3DFolders& folders = {});

} // namespace kvp
