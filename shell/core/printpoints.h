#pragma once
// The points of point catalogues written to a text file, in fixed columns that the project's
// settings place (tovr.par entries 190 to 197 the start columns, 198 to 205 the end columns)
// or as separated values, optionally after a heading line.
//
// Fields, in row order: point number, code, Y and X (the plane coordinates as the point
// parser gives them), Z, origin and the code text of the code table. A fixed line is 256
// characters. A coordinate or height whose digits do not fit its column fills the column
// with "*" and is counted, so a cut number is never taken for a value.
#include "common/data/codetable.h"
#include "common/data/suitestate.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

namespace kvp::shell {

inline constexpr int printFieldCount = 7;   // the fields written
inline constexpr int printColumnRows = 8;   // rows of the column settings (the eighth unused)
inline constexpr int printLineLength = 256; // a fixed line
inline constexpr int printMaxColumn = 132;  // the last column a field may end in

struct PrintColumn {
    bool on = true;
    int start = 1, end = 1;
    int width() const { return end - start + 1; }
};

struct PrintPointsOptions {
    bool separated = false; // separated values instead of fixed columns
    bool heading = false;   // a heading line first
    std::array<PrintColumn, printColumnRows> columns{};
    std::array<bool, printFieldCount> separatedFields{true, true, true, true, true, true, true};
    bool extra = false;                  // R1, R2, R3, I1, I2 after the separated fields
    QString separator = QStringLiteral(",");
    QChar decimal = u'.';                // the decimal sign of every number
    QString prefix;                      // put in front of every separated line
};

// The start and end columns of the eight rows from the settings (1 to 132 each).
std::array<PrintColumn, printColumnRows> PrintColumnsFromSettings(const SuiteTables& s = suite());
// Stores the start and end columns in entries 190 to 205 (to be written by SaveTovrPar).
void StorePrintColumns(const std::array<PrintColumn, printColumnRows>& columns, SuiteTables& s = suite());
// After a change of a start column (startChanged) or an end column: every row whose start is
// not below its end gets end := start + 1, or start := end - 1, within 1 to 132.
void KeepStartBeforeEnd(std::array<PrintColumn, printColumnRows>& columns, bool startChanged);

// Why the options cannot be written (empty when they can): a decimal sign equal to the
// separator would make the separated values ambiguous.
QString PrintPointsProblem(const PrintPointsOptions& options);

struct PrintPointsResult {
    QStringList lines; // the heading (when asked for) and one line per point
    int points = 0;
    int tooWide = 0;   // numbers that did not fit their column
};

// The lines for the catalogues (each completed with kind 8; missing ones skipped), in list
// and file order: every point line whose plane coordinates read. rows 1..codeCount give the
// code texts.
PrintPointsResult PrintPointLines(const QStringList& catalogues, const PrintPointsOptions& options,
                                  const CodeTableRows& codes, int codeCount, const SuiteTables& s = suite());

// The text file (completed with kind 4): replaced by the lines, or, with append, its present
// lines and then these. Written whole through a temporary file; false after the suite's
// message when it cannot be.
bool WritePrintPoints(const QString& fileName, bool append, const QStringList& lines,
                      const SuiteTables& s = suite());

// What is shown when numbers did not fit their columns.
inline const QString printTooWideMessage =
    QStringLiteral("Advarsel: Et eller flere tal kan ikke indplaceres i kolonne!");

} // namespace kvp::shell
