#pragma once
// The point filter the CAD conversion forms (DSFL, DXF, MicroStation export) share: the
// suite's two interval lists (point numbers, kind 47; codes, kind 48) written as the filter
// file "<project folder>/filter.tmp" that the conversion modules read. The file is written at
// every start with the filter on, so a module never gets the name of a filter file that is
// gone, and removed after the call.
#include "common/data/suitestate.h"

#include <QString>
#include <QStringList>

namespace kvp::shell {

// "<project folder>/filter.tmp".
QString SharedFilterPath(const SuiteTables& s = suite());

// The interval lists as the filter dialog's memos show them ("<first>><last>" or the value).
QStringList SharedNumberLines(const SuiteTables& s = suite());
QStringList SharedCodeLines(const SuiteTables& s = suite());

// The filter file's lines from the shared lists: "47 " and each point-number interval, then
// "48 " and each code interval.
QStringList SharedFilterLines(const SuiteTables& s = suite());

// At a module call: writes SharedFilterLines to path, so that the module gets the filter last
// confirmed even when an earlier call's file has since been deleted. False when it cannot be
// written.
bool WriteSharedFilterFile(const QString& path, const SuiteTables& s = suite());

// Replaces the shared lists by the memo lines of the filter dialog (each trimmed; blank lines
// add nothing).
void SetSharedFilterLists(const QStringList& numberLines, const QStringList& codeLines);

// The lines of a filter dialog's memo as the user sees them: none for an empty memo, and no
// trailing empty line after a final line end.
QStringList MemoLines(const QString& memoText);

// The filter dialog's "&OK": writes file anew with "47 " and each point-number line as typed,
// then "48 " and each code line, and refills both interval lists from the trimmed lines (an
// empty line is written but adds no interval). False when the file cannot be written (the
// lists are refilled all the same).
bool SaveDialogFilter(const QStringList& numberLines, const QStringList& codeLines, const QString& file);

} // namespace kvp::shell
