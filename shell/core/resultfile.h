#pragma once
// The result file that a shell form writes itself (the new code table's overview): opened new
// or appended to with a header of the project's administration and its angle and coordinate
// systems, then lines with page breaks and page headers, dash lines, and the close.
//
// One result file is open at a time (module-wide state, from ResultFileOpen to
// ResultFileClose). The lines are kept in memory and the file is written whole at the close,
// through a temporary file that replaces it, so a failed run never leaves a half-written
// listing; appending keeps the file's present bytes in front.
//
// Settings: tovr.adm lines 1 to 5, 7 (journal number) and 8 (initials); the angle unit and
// the coordinate system; tovr.par entry 10 the page length and entry 35 the page breaks (on
// for "J", "JA", "1" or "S1").
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kvp::shell {

inline constexpr const char* resultFileVersion = "Kvp version: 2026.06.01";

// Opens the file (appended to with append, else replaced) and writes the header. A file that
// cannot be written shows "Fejl: Resultat fil ikke åbnet" and leaves the result file closed;
// gives whether it opened.
bool ResultFileOpen(const QString& fileName, bool append);
// The page check (a new page when forced with forcePage 1 or when the page is full), then the
// line; nothing while no file is open.
void ResultFileLine(const QString& text, int forcePage = 0);
// Two lines of one blank, the text, one line of one blank.
void ResultFileBlock(const QString& text);
// A line of 60 "-" (no page check); nothing while no file is open.
void ResultFileDashes();
// Writes the file and closes it; false after the suite's message when it could not be
// written. Nothing (true) when no file is open.
bool ResultFileClose();

// The state of the open file, for the callers' and tests' checks.
bool ResultFileIsOpen();
int32_t ResultFileLineCount(); // lines on the current page
int32_t ResultFilePage();
QStringList ResultFileLines(); // the lines written since the open

} // namespace kvp::shell
