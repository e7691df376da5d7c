#pragma once
// The point filter that several conversion forms keep in the shell-wide interval lists
// (suite().pktnrIntervals and codeIntervals) and hand to their module as a filter file:
// "47 " lines of point-number entries, then "48 " lines of code entries, each a single value
// or "<first>><last>".
#include <QString>
#include <QStringList>

namespace kvp::shell {

// The lines of a filter dialog's memo as the user sees them: none for an empty memo, and no
// trailing empty line after a final line end.
QStringList MemoLines(const QString& memoText);

// The filter dialog's "&OK": writes file anew with "47 " and each point-number line as typed,
// then "48 " and each code line, and refills both interval lists from the trimmed lines (an
// empty line is written but adds no interval). False when the file cannot be written (the
// lists are refilled all the same).
bool SaveDialogFilter(const QStringList& numberLines, const QStringList& codeLines, const QString& file);

// At a module call: writes file from the interval lists as they stand, so that the module
// gets the filter last confirmed even when an earlier call's file has since been deleted.
// False when it cannot be written.
bool WriteSharedFilterFile(const QString& file);

// The interval lists as the filter dialog's memos show them ("<first>><last>" or the value).
QStringList SharedNumberLines();
QStringList SharedCodeLines();

} // namespace kvp::shell
